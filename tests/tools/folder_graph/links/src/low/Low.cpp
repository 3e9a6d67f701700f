#include "low/Low.h"
#include <fake/fake.h>
