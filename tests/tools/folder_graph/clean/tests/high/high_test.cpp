#include "high/High.h"
#include "support/World.h"
