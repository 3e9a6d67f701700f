#include <benchmark/benchmark.h>
#include "baseline/RawLow.h"
#include "high/High.h"
