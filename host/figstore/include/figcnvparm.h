// The outline answer of a part (figure message 0x54E39): the part's outline in its own plan
// coordinates as two regions (the first its body, the second, when the part has one, the outline
// it is held by; an empty second region leaves the first to be used) and two blocks the answer
// may own (a count and a host memory block each, given back with lmemFree).
#pragma once
#include <cstdint>

#include "bform.h"

constexpr uint32_t BOB_MSG_MAKE_CNV_PARM = 0x54E39u;

class BOB_CMakeCnvParm {
 public:
  BOB_CMakeCnvParm() = default;
  BOB_CMakeCnvParm(const BOB_CMakeCnvParm&) = delete;
  BOB_CMakeCnvParm& operator=(const BOB_CMakeCnvParm&) = delete;
  // Gives back the blocks still owned.
  virtual ~BOB_CMakeCnvParm();

  B_CEntRegion region1;
  B_CEntRegion region2;
  uint32_t count1 = 0;
  void* buffer1 = nullptr;
  uint32_t count2 = 0;
  void* buffer2 = nullptr;
};
