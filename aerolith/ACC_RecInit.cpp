// Record initialisers.
#include "ACC_RecInit.h"

void accFillHeights(double* heights, double x, int a) {
  if (a < 0 || a >= ACC_HEIGHT_COUNT) return;
  for (int i = a; i < ACC_HEIGHT_COUNT; ++i) heights[i] = x;
}
