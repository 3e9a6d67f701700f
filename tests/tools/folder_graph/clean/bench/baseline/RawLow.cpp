#include "baseline/RawLow.h"
#include <SDL.h>
#include "low/detail/LowImpl.h"
