// The size record of a run end or of a run.
#pragma once
#include <cstddef>
#include <cstdint>

// Size of a run end or of a run (24 bytes): width and height, or diameter / nominal size and 0;
// for a refrigerant run the two doubles are the gas and liquid diameters. Creators take it by
// pointer and rewrite it to the sizes the fitting really has.
struct tagACD_RouteSize {
  int16_t size1 = 0;
  int16_t size2 = 0;
  int32_t reserved4 = 0;
  union {             // refrigerant: gas (first) diameter
    double sizeA = 0;
    double gas;
  };
  union {             // refrigerant: liquid (second) diameter
    double sizeB = 0;
    double liquid;
  };
};
static_assert(sizeof(tagACD_RouteSize) == 24);
static_assert(offsetof(tagACD_RouteSize, size2) == 2 && offsetof(tagACD_RouteSize, sizeA) == 8 &&
              offsetof(tagACD_RouteSize, sizeB) == 16);
