// The insert block of the initial settings and its defaults.
#include "zgb_insert.h"

#include <cstring>

#include "codekit.h"

static_assert(ZGB_OFS_INSERT >= 18704 && ZGB_OFS_INSERT + sizeof(ZGB_CInsertBlock) <= 18704 + 12736,
              "the insert block lies inside the reserved block of the initial settings");

ZGB_CInsertBlock* zgbInsertBlock(ZGB_CShoki* shoki) {
  if (!shoki) return nullptr;
  return reinterpret_cast<ZGB_CInsertBlock*>(reinterpret_cast<uint8_t*>(shoki) + ZGB_OFS_INSERT);
}

const ZGB_CInsertBlock* zgbInsertBlock(const ZGB_CShoki* shoki) {
  if (!shoki) return nullptr;
  return reinterpret_cast<const ZGB_CInsertBlock*>(reinterpret_cast<const uint8_t*>(shoki) + ZGB_OFS_INSERT);
}

namespace {

void setTable(ZGB_CInsertSizeTable& t, int count, const int16_t (&limit)[3], const int16_t (&pitch)[4]) {
  std::memset(&t, 0, sizeof t);
  for (int i = 0; i < 3; ++i) t.limit[i] = limit[i];
  for (int i = 0; i < 4; ++i) t.pitch[i] = pitch[i];
  t.count = count;
}

void setDist(ZGB_CInsertDist& d, int16_t joint, int16_t bend, int16_t end, int16_t minPitch, int16_t hanare) {
  std::memset(&d, 0, sizeof d);
  d.jointGap = joint;
  d.bendGap = bend;
  d.endGap = end;
  d.minPitch = minPitch;
  d.ductHanare = hanare;
}

}  // namespace

// Starting values of a new drawing, to be replaced by the office's own on the settings pages:
// rectangular ducts by width and round ducts by diameter every 3000 (2500 and 2000 for the large
// ones), steel pipes 2000 up to 40A and 3000 above, copper 1000 / 1500 / 2000, vinyl 1000 / 1200 /
// 1500, refrigerant pipes 1500 / 2000 / 2500; 300 from fittings, bends and ends, 500 at least;
// units hung from two points 50 outside their sides, 100 in from their ends for four.
void ZGB_CInsertBlock::SetDefaults() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  setTable(sizes[ZGB_INSERT_RECT], 2, {750, 1500, 0}, {3000, 2500, 2000, 0});
  setTable(sizes[ZGB_INSERT_ROUND], 2, {500, 1000, 0}, {3000, 2500, 2000, 0});
  setTable(sizes[ZGB_INSERT_PIPE1], 1, {40, 0, 0}, {2000, 3000, 0, 0});
  setTable(sizes[ZGB_INSERT_PIPE2], 2, {20, 40, 0}, {1000, 1500, 2000, 0});
  setTable(sizes[ZGB_INSERT_PIPE3], 2, {40, 80, 0}, {1000, 1200, 1500, 0});
  setDist(rectDist, 300, 300, 300, 500, 50);
  for (ZGB_CInsertDist& d : roundDist) setDist(d, 300, 300, 300, 500, 0);
  for (ZGB_CInsertDist& d : pipeDist) setDist(d, 300, 300, 300, 500, 0);
  // Units hang from two points 50 outside their sides (dampers and units across their middle).
  for (ZGB_CInsertHang& h : hanging) {
    h.tsuriPos = 100;
    h.hanare = 50;
    h.count = 2;
  }
  std::memset(pipeClass, 1, sizeof pipeClass);
  reibai.limit[0] = 19.05;
  reibai.limit[1] = 44.45;
  reibai.pitch[0] = 1500;
  reibai.pitch[1] = 2000;
  reibai.pitch[2] = 2500;
  reibai.count = 2;
  setDist(reibaiDist, 300, 300, 300, 500, 0);
}
