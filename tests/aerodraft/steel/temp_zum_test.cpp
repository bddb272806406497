// The temporary sheet holder: ready only with colours and a sheet (and the drawing it needs); an
// attached sheet stays in the drawing when the holder goes, an owned one is deleted with it.
#include <gtest/gtest.h>
#include "ACD_TempZum.h"
#include "bgb_sheetcontrol.h"
#include "binitsheet.h"
#include "figstore.h"
#include "drawing_view.h"
#include "host_test.h"

namespace {

class TempZum : public HostTest {};

int sheetCount(BGB_CZum* zum) {
  int n = 0;
  for (BGB_CSheet* s = zum->firstSheet; s; s = s->next) ++n;
  return n;
}

TEST_F(TempZum, ReadyWithColoursAndASheet) {
  BGB_CZum* zum = hs::test::drawing();
  BGB_CSheet* extra = binitSheetCreate(zum, true, B_UID{});
  ASSERT_NE(extra, nullptr);
  const int before = sheetCount(zum);
  {
    ACD_CTempZum holder;
    EXPECT_EQ(holder.Ready(), 0);
    holder.AttachSheet(extra);
    EXPECT_EQ(holder.Ready(), 0);
    holder.SetColors(1, 2);
    EXPECT_EQ(holder.Ready(), 1);
    holder.needsDrawing = 1;
    EXPECT_EQ(holder.Ready(), 0);
  }
  EXPECT_EQ(sheetCount(zum), before);
  {
    ACD_CTempZum owner;
    owner.sheet = extra;
    owner.SetColors(1, 2);
  }
  EXPECT_EQ(sheetCount(zum), before - 1);
}

}  // namespace
