#include "low/Low.h"
#include "low/detail/LowImpl.h"
