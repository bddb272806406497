// The selection of a drawing deleted at once: the selected figures go with their children, the
// others stay, the selection is freed; a drawing that does not exist is refused.
#include <gtest/gtest.h>

#include "bclb_selobj.h"
#include "bgbsys.h"
#include "bsel.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "part_drawing.h"

namespace {

class SelObjDelete : public PartDrawing {
 protected:
  B_FigNode* line(double x) {
    B_FigNode* n = figure(0x10);
    hs::fig::data(n)->points = {{x, 0, 0}, {x + 100, 0, 0}};
    return n;
  }
};

TEST_F(SelObjDelete, DeletesTheSelectedFiguresAndFreesTheSelection) {
  B_FigNode* a = line(0);
  B_FigNode* b = line(200);
  B_FigNode* kept = line(400);
  B_FigNode* member = duct({0, 500, 0}, {2000, 500, 0});
  ASSERT_NE(member, nullptr);
  ASSERT_EQ(bselExecSelect(zum->zid, a, 1), 1);
  ASSERT_EQ(bselExecSelect(zum->zid, b, 1), 1);
  ASSERT_EQ(bselExecSelect(zum->zid, member, 1), 1);
  EXPECT_EQ(bclbSelObjDelete(zum->zid, 0), 3);
  EXPECT_NE(bfigIsAlive(a), 1);
  EXPECT_NE(bfigIsAlive(b), 1);
  EXPECT_NE(bfigIsAlive(member), 1);
  EXPECT_EQ(bfigIsAlive(kept), 1);
  EXPECT_EQ(bselGetSelCount(zum->zid), 0);
  // Nothing selected: nothing deleted.
  EXPECT_EQ(bclbSelObjDelete(zum->zid, 0), 0);
  EXPECT_EQ(bfigIsAlive(kept), 1);
}

TEST_F(SelObjDelete, RefusesADrawingThatDoesNotExist) {
  B_FigNode* a = line(0);
  ASSERT_EQ(bselExecSelect(zum->zid, a, 1), 1);
  EXPECT_EQ(bclbSelObjDelete(int16_t(zum->zid + 100), 0), -1);
  EXPECT_EQ(bfigIsAlive(a), 1);
  EXPECT_EQ(bselGetSelCount(zum->zid), 1);
}

}  // namespace
