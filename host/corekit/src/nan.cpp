// The host's not-a-number test.
#include "corekit_nan.h"

#include <cmath>

int lsysIsDoubleNaN(double v) { return std::isnan(v) ? 1 : 0; }
