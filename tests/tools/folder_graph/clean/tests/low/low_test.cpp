// a service test sees its library and its detail/
#include <SDL.h>
#include "low/detail/LowImpl.h"
#include "LowFixture.h"
