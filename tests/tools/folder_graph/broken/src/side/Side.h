#pragma once
#include "Side2.h"
