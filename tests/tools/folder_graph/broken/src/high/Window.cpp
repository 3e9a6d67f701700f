#include "high/High.h"
#include <SDL.h>
