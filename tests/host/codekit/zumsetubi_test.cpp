// The equipment records of a drawing: one per equipment kind, 2700 mm ceiling and 3800 mm floor
// above in a new drawing,
// kept per drawing and dropped when the host starts afresh.
#include <gtest/gtest.h>

#include "zgb_zumsetubi.h"
#include "win32/win32_internal.h"

namespace {

BGB_CZum* fakeDrawing(int n) {
  static char storage[4];
  return reinterpret_cast<BGB_CZum*>(storage + n);
}

TEST(ZumSetubi, OneRecordPerEquipmentKind) {
  hs::resetAll();
  struct Case {
    int kind;
    bool has;
  };
  for (const Case c : {Case{5, true}, Case{6, true}, Case{4, true}, Case{1, false}, Case{7, false}, Case{0, false}}) {
    ZGB_CZumSetubi* s = zgbZumSetubiOf(fakeDrawing(0), c.kind);
    EXPECT_EQ(s != nullptr, c.has) << c.kind;
    if (s) {
      EXPECT_DOUBLE_EQ(s->GetCeilLevel(), 2700.0) << c.kind;
      EXPECT_DOUBLE_EQ(s->GetUpperLevel(), 3800.0) << c.kind;
    }
  }
  EXPECT_EQ(zgbZumSetubiOf(nullptr, 5), nullptr);
}

TEST(ZumSetubi, CeilingKeptPerDrawingAndKind) {
  hs::resetAll();
  zgbZumSetubiOf(fakeDrawing(0), 5)->SetCeilLevel(3000);
  zgbZumSetubiOf(fakeDrawing(0), 6)->SetUpperLevel(4200);
  EXPECT_DOUBLE_EQ(zgbZumSetubiOf(fakeDrawing(0), 5)->GetCeilLevel(), 3000.0);
  EXPECT_DOUBLE_EQ(zgbZumSetubiOf(fakeDrawing(0), 6)->GetUpperLevel(), 4200.0);
  EXPECT_DOUBLE_EQ(zgbZumSetubiOf(fakeDrawing(0), 5)->GetUpperLevel(), 3800.0);
  EXPECT_DOUBLE_EQ(zgbZumSetubiOf(fakeDrawing(0), 6)->GetCeilLevel(), 2700.0);
  EXPECT_DOUBLE_EQ(zgbZumSetubiOf(fakeDrawing(1), 5)->GetCeilLevel(), 2700.0);
  hs::resetAll();
  EXPECT_DOUBLE_EQ(zgbZumSetubiOf(fakeDrawing(0), 5)->GetCeilLevel(), 2700.0);
}

}  // namespace
