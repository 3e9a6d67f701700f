#include "low/detail/LowImpl.h"
