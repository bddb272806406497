// Sheet groups: the active group of a drawing, sheets made in a group, the edit switch that keeps
// a sheet's figures out of picks, and the groups coming back with the reopened drawing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bgb_sheetcontrol.h"
#include "binitsheet.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "host_test.h"
#include "stepkit.h"
#include "temp_folder.h"
#include "figstore_internal.h"

namespace {

class SheetGroups : public HostTest {};

B_UID group(uint32_t w) {
  B_UID g;
  g.w[1] = w;
  return g;
}

TEST_F(SheetGroups, SheetsAreMadeInAGroupAndTheFirstSheetsGroupIsActive) {
  BGB_CZum* zum = hs::fig::currentDrawing();
  BGB_CZumSheet sheets(zum);
  BGB_CSheetControl* control = sheets.SheetControl();
  EXPECT_EQ(control->GetActiveGrp(), B_UID{});
  // Each call, then the active group and the number of sheets of group 7 and of the empty group.
  const struct {
    const char* what;
    B_UID first;   // the first sheet's group before the call
    B_UID made;    // the group a new sheet is made in
    uint32_t active;
    int in7, inEmpty;
  } steps[] = {
      {"a sheet of group 7", {}, group(7), 0, 1, 1},
      {"another of the empty group", {}, {}, 0, 1, 2},
      {"the first sheet moved to group 7", group(7), group(7), 7, 3, 1},
  };
  for (const auto& s : steps) {
    zum->firstSheet->grpId = s.first;
    BGB_CSheet* made = binitSheetCreate(zum, true, s.made);
    ASSERT_NE(made, nullptr) << s.what;
    EXPECT_EQ(made->GetGrpID(), s.made) << s.what;
    EXPECT_EQ(control->GetActiveGrp().w[1], s.active) << s.what;
    EXPECT_EQ(control->GetGrpSheetNum(group(7)), s.in7) << s.what;
    EXPECT_EQ(control->GetGrpSheetNum(B_UID{}), s.inEmpty) << s.what;
  }
  EXPECT_EQ(binitSheetCreate(nullptr, true, group(7)), nullptr);
  EXPECT_EQ(BGB_CZumSheet(nullptr).SheetControl()->GetActiveGrp(), B_UID{});
  // The groups come back with the drawing.
  TempFolder dir("sheet_groups");
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(dir.file("g.db"), &err)) << err;
  hs::fig::newDrawing();
  ASSERT_TRUE(hs::fig::openDrawing(dir.file("g.db"), &err)) << err;
  BGB_CZum* again = hs::fig::currentDrawing();
  EXPECT_EQ(BGB_CZumSheet(again).SheetControl()->GetActiveGrp().w[1], 7u);
  EXPECT_EQ(BGB_CZumSheet(again).SheetControl()->GetGrpSheetNum(group(7)), 3);
}

TEST_F(SheetGroups, FiguresOfASheetNotOpenToEditingAreNotPicked) {
  BGB_CZum* zum = hs::fig::currentDrawing();
  BGB_CSheet* other = binitSheetCreate(zum, true, B_UID{});
  ASSERT_NE(other, nullptr);
  B_CFormVctPt point;
  point.SetDefault(8);
  point.Add({100, 100, 0});
  B_FigNode* onFirst = bobjCreate(zum->firstSheet, 8, 5, &point, 1);
  B_FigNode* onOther = bobjCreate(other, 8, 5, &point, 1);
  ASSERT_TRUE(onFirst && onOther);
  auto picked = [&] {
    std::vector<B_FigNode*> found;
    BCLB_CPickOut2 out(1);
    if (!out.Set(zum->zid, 10, {100, 100})) return found;
    tagBCLB_PickFig hit;
    for (int i = 0; i < 4 && out.Get(&hit, 0); ++i)
      if (std::find(found.begin(), found.end(), hit.fig) == found.end()) found.push_back(hit.fig);
    return found;
  };
  EXPECT_EQ(picked(), (std::vector<B_FigNode*>{onFirst, onOther}));
  other->EditEnable(0);
  EXPECT_EQ(picked(), (std::vector<B_FigNode*>{onFirst}));
  const nlohmann::json j = nlohmann::json::parse(hs::fig::drawingJson());
  EXPECT_FALSE(j["drawing"]["sheets"][0].contains("editable"));
  EXPECT_EQ(j["drawing"]["sheets"][1]["editable"], false);
  other->EditEnable(1);
  EXPECT_EQ(picked().size(), 2u);
}

// The current sheet is the drawing's first: a sheet made current comes first, the others keep
// their order and every sheet its number; a sheet of another drawing is refused.
TEST_F(SheetGroups, ASheetMadeCurrentComesFirst) {
  BGB_CZum* zum = hs::fig::currentDrawing();
  BGB_CSheet* first = zum->firstSheet;
  BGB_CSheet* second = binitSheetCreate(zum, false, B_UID{});
  BGB_CSheet* third = binitSheetCreate(zum, false, B_UID{});
  ASSERT_TRUE(second && third);
  const int number = third->sheetNo;
  BGB_CZumSheet sheets(zum);
  EXPECT_EQ(sheets.SetCurSheet(third), 1);
  EXPECT_EQ(zum->firstSheet, third);
  EXPECT_EQ(third->next, first);
  EXPECT_EQ(first->next, second);
  EXPECT_EQ(third->sheetNo, number);
  EXPECT_EQ(sheets.SetCurSheet(third), 1);
  EXPECT_EQ(zum->firstSheet, third);
  BGB_CSheet other;
  EXPECT_EQ(sheets.SetCurSheet(&other), 0);
  EXPECT_EQ(sheets.SetCurSheet(nullptr), 0);
  EXPECT_EQ(zum->firstSheet, third);
}

}  // namespace
