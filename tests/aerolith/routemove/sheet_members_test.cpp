// The boxes and sleeves a route move keeps joined to the runs it moves: those of every sheet of
// the drawing drawn at the moved member's scale, none of a sheet of another scale, and no other
// member.
#include <gtest/gtest.h>

#include <algorithm>

#include "ACD/ACMDROOT2.h"
#include "framekit.h"
#include "part_drawing.h"

namespace {

class SheetMembers : public PartDrawing {
 protected:
  B_FigNode* on(BGB_CSheet* s, const char* code, double x, uint16_t w, uint16_t h) {
    BGB_CSheet* keep = sheet;
    sheet = s;
    B_FigNode* n = part(code, {x, 0, 0}, {x + 200, 0, 0}, w, h);
    sheet = keep;
    return n;
  }
  static bool has(const CArray<B_FigNode*>& list, B_FigNode* n) {
    for (int i = 0; i < list.GetSize(); ++i)
      if (list.GetAt(i) == n) return true;
    return false;
  }
};

TEST_F(SheetMembers, TheBoxesAndSleevesOfTheSheetsAtTheMembersScale) {
  BGB_CSheet* same = binitSheetCreate(zum, false, "2");
  BGB_CSheet* other = binitSheetCreate(zum, false, "3");
  ASSERT_TRUE(same && other);
  // The third sheet is drawn at a scale of its own.
  other->flagA = other->flagB = 1;
  other->own1 = zum->scale1 * 2;
  B_FigNode* run = duct({0, 0, 0}, {6000, 0, 0});
  B_FigNode* box = on(sheet, "SLEBDCT000", 1000, 500, 400);
  B_FigNode* real = on(same, "SLEBDCT160", 2000, 400, 300);
  B_FigNode* round = on(same, "SLEBSPIS00", 3000, 300, 0);
  B_FigNode* far = on(other, "SLEBDCT000", 4000, 500, 400);
  B_FigNode* straight = on(same, "DDCTD01STT", 5000, 400, 300);
  ASSERT_TRUE(run && box && real && round && far && straight);
  CArray<B_FigNode*> list;
  list.Add(run);   // emptied first
  EXPECT_EQ(acmdRouteMoveSheetMembers(run, &list), 1);
  EXPECT_EQ(list.GetSize(), 3);
  EXPECT_TRUE(has(list, box));
  EXPECT_TRUE(has(list, real));
  EXPECT_TRUE(has(list, round));
  EXPECT_FALSE(has(list, far));
  EXPECT_FALSE(has(list, straight));
  EXPECT_FALSE(has(list, run));
}

}  // namespace
