// "subset 509" through the host's session engine with the built module loaded as the host loads
// it: the colours chosen reach the current drawing and the plan drawings its view lists, and no
// other drawing.
#include <gtest/gtest.h>

#include <sstream>

#include "codekit.h"
#include "figstore.h"
#include "drawing_maker.h"
#include "drawing_view.h"
#include "framekit.h"
#include "host_test.h"
#include "session.h"

namespace {

class Com6Linked : public HostTest {};

TEST_F(Com6Linked, ColoursReachEveryLinkedDrawingAndNoOther) {
  hs::app::Session session;
  std::ostringstream err;
  ASSERT_TRUE(session.runText("setup", "load aerolith\n", err)) << err.str();
  BGB_CZum* current = hs::test::drawing();
  BGB_CZum* linked = hs::test::addDrawing();
  BGB_CZum* other = hs::test::addDrawing();
  ASSERT_TRUE(current && linked && other);
  tagBGB_Heimen entry;
  entry.zid = linked->zid;
  current->GetSide()->AddHeimenInf(entry);
  current->GetSide()->AddHeimenInf(entry);   // listed twice: written once, the same
  BGB_sCSys.curZid = current->zid;
  ASSERT_TRUE(session.runText("com6",
                              "dialog 4586 set 3366 \"#12\"\n"
                              "dialog 4586 set 3378 \"#5\"\n"
                              "dialog 4586 ok\n"
                              "run subset 509\nkey enter\nexpect status 0x2000022\nkey escape\n",
                              err))
      << err.str();
  for (BGB_CZum* z : {current, linked}) {
    const ZGB_CCompColorWidth& s = ZGB_sCSys.GetShoki(z)->compColorWidth;
    EXPECT_EQ(s.GetColor(3), 12u) << z->zid;
    EXPECT_EQ(s.GetColorFlag(3), 1) << z->zid;
    EXPECT_EQ(s.GetWidth(3, 2), 70) << z->zid;   // 1:50 shows the third range
    EXPECT_EQ(s.GetWidthFlag(3, 2), 1) << z->zid;
    EXPECT_TRUE(z->changed) << z->zid;
  }
  const ZGB_CCompColorWidth& untouched = ZGB_sCSys.GetShoki(other)->compColorWidth;
  EXPECT_EQ(untouched.GetColorFlag(3), 0);
  EXPECT_EQ(untouched.GetWidthFlag(3, 2), 0);
}

}  // namespace
