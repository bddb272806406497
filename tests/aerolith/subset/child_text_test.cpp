// Whether an annotation stands by a straight laid anew over a stretch: its text point lies along
// the straight within half the straight's length of the stretch's middle (the ends count); any
// other point, another middle, a figure that is gone or a member that is no straight does not.
#include <gtest/gtest.h>

#include "ACD/ACMDSBST.h"
#include "figstore.h"
#include "figure_maker.h"
#include "part_drawing.h"

namespace {

class ChildText : public PartDrawing {};

TEST_F(ChildText, AnAnnotationStandsByTheStretchItsStraightWasLaidOver) {
  B_FigNode* duct = part("DDCTD01STT", {0, 0, 0}, {2000, 0, 0}, 400, 300, 2);
  ASSERT_TRUE(duct);
  struct Case {
    double textX, midX;
    int answer;
  } cases[] = {
      {1000, 1000, 1}, {0, 1000, 1}, {2000, 1000, 1}, {-1, 1000, 0}, {2100, 1000, 0}, {1000, 3000, 0}, {3500, 3000, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.textX);
    B_FigNode* text = hs::test::makeFigure(sheet, 0x50070);
    hs::test::setPoints(text, {{c.textX, 400, 0}});
    const tagRPT mid{c.midX, 0};
    EXPECT_EQ(acmdGetChildTextForm(text, duct, &mid, 0), c.answer);
  }
  B_FigNode* text = hs::test::makeFigure(sheet, 0x50070);
  hs::test::setPoints(text, {{1000, 400, 0}});
  const tagRPT mid{1000, 0};
  EXPECT_EQ(acmdGetChildTextForm(text, duct, nullptr, 0), 0);
  B_FigNode* elbow = part("DDCTD01E90", {0, 0, 0}, {500, 500, 0}, 400, 300, 2);
  if (elbow) {
    EXPECT_EQ(acmdGetChildTextForm(text, elbow, &mid, 0), 0);
  }
  ASSERT_EQ(bobjDelete(duct, 0), 0);
  EXPECT_EQ(acmdGetChildTextForm(text, duct, &mid, 0), 0);
}

}  // namespace
