#pragma once
// end-to-end fixtures see every folder
#include "high/High.h"
#include "low/Low.h"
