// accepted by the known line
#include "high/High.h"
