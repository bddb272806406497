// The usage change of a member: the member takes the new row, keeps it through a later rebuild
// of the part (a size change, a reshape), and rows outside the tables or figures that are no
// duct or pipe are refused.
#include <gtest/gtest.h>

#include <vector>

#include "bziattr.h"
#include "partengine_internal.h"
#include "part_drawing.h"
#include "zbzi.h"
#include "zfg_chgyoto.h"

namespace {

class ChgYoto : public PartDrawing {
 protected:
  int16_t routeUsage(B_FigNode* n) {
    ZBA_Route r{};
    EXPECT_TRUE(bzaRead(hs::fig::data(n)->attrs[BZA_ROUTE], &r));
    return r.usage;
  }
};

TEST_F(ChgYoto, TheMemberKeepsItsNewUsageThroughARebuild) {
  B_FigNode* d = duct({0, 0, 2500}, {3000, 0, 2500});
  ASSERT_NE(d, nullptr);
  std::vector<B_FigNode*> changed;
  ASSERT_EQ(zfgBziChgYoto(d, 2, nullptr, &changed, 0), 1);
  EXPECT_EQ(changed, std::vector<B_FigNode*>{d});
  EXPECT_EQ(routeUsage(d), 2);
  EXPECT_EQ(Z_CBziComn(d).GetBziYoto(), 2);
  // The part made again from what the engine keeps of it: the usage is the new one.
  ASSERT_TRUE(hs::fit::rebuild(d, hs::fit::partOf(d)->in));
  EXPECT_EQ(routeUsage(d), 2);
  EXPECT_EQ(Z_CBziComn(d).GetBziYoto(), 2);
}

TEST_F(ChgYoto, RowsOutsideTheTablesAndOtherFiguresAreRefused) {
  B_FigNode* d = duct({0, 0, 2500}, {3000, 0, 2500});
  B_FigNode* p = part("PIPEPSGP", {0, 2000, 2500}, {3000, 2000, 2500}, 50, 0, 0, 0);
  ASSERT_NE(p, nullptr);
  struct Case {
    B_FigNode* n;
    int usage;
    int result;
  } cases[] = {{d, 19, 1}, {d, 20, 0}, {d, -1, 0}, {p, 59, 1}, {p, 60, 0}, {figure(16), 0, 0}, {nullptr, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(zfgBziChgYoto(c.n, c.usage, nullptr, nullptr, 0), c.result) << c.usage;
  EXPECT_EQ(Z_CBziComn(d).GetBziYoto(), 19);
  EXPECT_EQ(Z_CBziComn(p).GetBziYoto(), 59);
}

}  // namespace
