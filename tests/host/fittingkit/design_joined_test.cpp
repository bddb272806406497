// The design-mode connection query (figure message 0xC00527A1): members made in design mode,
// with data 1 only when they are joined.
#include <gtest/gtest.h>

#include "member_msgs.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "temp_folder.h"
#include "ventui.h"

namespace {

class DesignJoined : public PartDrawing {
 protected:
  static int ask(B_FigNode* n, uintptr_t data) {
    return bobjSend(n, ZFG_MSG_IS_DESIGN_JOINED, reinterpret_cast<void*>(data));
  }
};

TEST_F(DesignJoined, DesignModeMembersAnswerAndWithData1OnlyWhenJoined) {
  B_FigNode* plain = part("DSPID01STT", {0, 0, 0}, {1000, 0, 0}, 250);
  AGB_sCSys.SetSekkeiMode(1);
  B_FigNode* alone = part("DSPID01STT", {0, 5000, 0}, {1000, 5000, 0}, 0);
  B_FigNode* first = part("DSPID01STT", {0, 9000, 0}, {1000, 9000, 0}, 0);
  B_FigNode* second = part("DSPID01STT", {1000, 9000, 0}, {2000, 9000, 0}, 0);
  AGB_sCSys.SetSekkeiMode(0);
  ASSERT_TRUE(plain && alone && first && second);
  zfigSetBziSetugoInfo(second, 0, 0, nullptr, nullptr);
  ASSERT_EQ(hs::fig::data(first)->ports[1].partner, second->id);
  const struct {
    B_FigNode* node;
    int data0, data1;
  } cases[] = {{plain, 0, 0}, {alone, 1, 0}, {first, 1, 1}, {second, 1, 1},
               {hs::fig::createFigure(sheet, FIG_KIND_TEXT), 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(ask(c.node, 0), c.data0) << c.node->id;
    EXPECT_EQ(ask(c.node, 1), c.data1) << c.node->id;
  }
  // The joint's partner goes: the query follows.
  bobjDelete(second, 0);
  EXPECT_EQ(ask(first, 1), 0);
  // Reopened, the members still know they were made in design mode.
  const uint32_t id = first->id;
  TempFolder dir("design_joined");
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(dir.file("d.db"), &err)) << err;
  hs::fig::newDrawing();
  ASSERT_TRUE(hs::fig::openDrawing(dir.file("d.db"), &err)) << err;
  EXPECT_EQ(ask(bfigNode(hs::fig::currentDrawing(), id), 0), 1);
}

}  // namespace
