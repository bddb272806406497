// corekit: rounding of values to a number of decimals.
#pragma once

// The value rounded to `decimals` places (0 = whole numbers), halves away from zero.
double lcalcRoundDouble(double value, int decimals);
