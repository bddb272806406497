// geomkit: the real roots of a quadratic equation. The route library solves the bend angle of
// an offset made of two bends with it.
#pragma once
#include <cstddef>
#include <cstdint>

// The solution of a x^2 + b x + c = 0: how many real roots there are (a double root counts as
// two equal roots), and the roots in rising order.
struct tagLFG_EquSolu {
  int32_t num = 0;       // 0, 1 (a linear equation) or 2
  int32_t reserved = 0;
  double disc = 0;       // the discriminant b^2 - 4 a c (0 for a linear equation)
  double x1 = 0;         // the smaller root (the only one of a linear equation)
  double x2 = 0;         // the larger root (the same as x1 for a linear equation)
};
static_assert(offsetof(tagLFG_EquSolu, x2) == 24);

// Solves a x^2 + b x + c = 0 into `out`: the number of real roots. With a = 0 the linear
// equation's root (1), or 0 when b is 0 too; a negative discriminant gives 0. Nothing is written
// to the roots when there are none.
int lfigEqu2D(double a, double b, double c, tagLFG_EquSolu* out);
