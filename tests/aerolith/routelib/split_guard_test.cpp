// The split stops when the part engine answers a piece without length (an answer the seed
// engine never gives, so the engine's request is answered here for the sanitary kind only).
#include <cstdlib>
#include <cstring>

#include "Acmdrolb.h"
#include "part_drawing.h"
#include "member_msgs.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "win32/win32_internal.h"

namespace {

int zeroPiece(uint32_t, BGB_CSheet*, uint32_t, void* req) {
  auto* q = static_cast<ZFG_PreBziQuery*>(req);
  const auto* parm = static_cast<const tagACD_BziCreateParm*>(q->parm);
  q->points.block = static_cast<uint8_t*>(std::calloc(1, 24 + 2 * sizeof(tagRPT3)));
  int32_t n = 2;
  std::memcpy(q->points.block + 16, &n, 4);
  tagRPT3 pts[2] = {parm->start, parm->start};
  std::memcpy(q->points.block + 24, pts, sizeof pts);
  return 0;
}

TEST(SplitGuard, ZeroLengthPieceEndsTheSplit) {
  hs::resetAll();
  hs::test::handleStaticMessage(FIG_KIND_MEMBER_600, ZFG_MSG_PRE_BZI, zeroPiece);
  BGB_CSheet* sheet = hs::test::drawing()->firstSheet;
  tagACD_BziCreateParm p{};
  std::strncpy(p.code, "PIPEPVPD", 12);
  p.start = {0, 0, 0};
  p.pts[0] = {10000, 0, 0};
  p.sheet = sheet;
  B_CAEAR<double> out(10, 10);
  EXPECT_EQ(acmdRouteSplitStandardLengths(p, &out, FIG_KIND_MEMBER_600), 1);
  ASSERT_EQ(out.GetSize(), 1u);
  EXPECT_DOUBLE_EQ(out.data[0], 10000);
}

}  // namespace
