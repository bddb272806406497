// The set-up of a rebuilt section from the old one, through the section switch itself: the old
// section's sheets keep their properties in the new drawing, its layers come without the
// groups other drawings brought in, its grid settings with the layers they name; the cut of a
// section on its plan and its frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "ACC_ZumWick.h"
#include "ACD_Danmen.h"
#include "bfig_altattr.h"
#include "bgb_danmen.h"
#include "bgb_zumdispprint.h"
#include "binitsheet.h"
#include "bgb_layername.h"
#include "bgb_layertable.h"
#include "bgb_sheetcontrol.h"
#include "bgbwick.h"
#include "drawing_maker.h"
#include "drawing_view.h"
#include "forms.h"
#include "framekit.h"
#include "host_test.h"
#include "win32/win32_internal.h"

namespace {

class DanmenSetup : public HostTest {
 protected:
  // A front section of a plan holding one line at y = 300, level 2000.
  static BGB_CZum* frontOfPlan() {
    BGB_CZum* plan = hs::test::drawing();
    B_CFormVctPt f;
    f.Add({0, 300, 2000});
    f.Add({4000, 300, 2000});
    bobjCreate(plan->firstSheet, 56, 5, &f, 1);
    tagBGB_Danmen d;
    d.kind = 1;
    d.p1 = {0, -1000};
    return bgbDanmenCut(plan, d);
  }
  static bool hasLayer(BGB_CZum* zum, const char* name) {
    for (const BGB_LayerEntry& l : BGB_CZumLayer(zum).GetLayerTable().layers)
      if (l.name == name) return true;
    return false;
  }
};

TEST_F(DanmenSetup, TheSheetsKeepTheirPropertiesInTheNewSection) {
  BGB_CZum* s = frontOfPlan();
  ASSERT_TRUE(s);
  BGB_CSheet* sheet = s->firstSheet;
  const std::string firstName = sheet->name;
  sheet->SetSheetBasePt({120, -40}, 0);
  sheet->SetSheetBasePtOffset({5, 6}, 0, 0);
  sheet->civilAngle = -30;
  BGB_CSheet::FloorLevelInfo floor;
  floor.floorNo = 3;
  floor.kind = 1;
  floor.level = 7200;
  floor.reserved[1] = 9;
  sheet->SetFloorLebelInfo(floor);
  sheet->SetColor(0x00FF8000);
  sheet->EditEnable(0);
  sheet->SetScale(1, 100);
  // A second sheet without a colour or scale of its own, shown but not editable.
  BGB_CSheet* second = binitSheetCreate(s, true, B_UID{});
  ASSERT_TRUE(second);
  second->SetSheetName("二階", 1, 0);
  second->civilAngle = 400;
  BGB_CZum* n = acmdDanmenChangeView(s, 1, nullptr);
  ASSERT_TRUE(n);
  BGB_CZumSheet sheets(n);
  BGB_CSheet* a = sheets.GetSameNameSheet(firstName.c_str());
  BGB_CSheet* b = sheets.GetSameNameSheet("二階");
  ASSERT_TRUE(a && b);
  EXPECT_DOUBLE_EQ(a->basePt.x, 120);
  EXPECT_DOUBLE_EQ(a->basePt.y, -40);
  EXPECT_DOUBLE_EQ(a->basePtOffset.y, 6);
  EXPECT_DOUBLE_EQ(a->civilAngle, 330);
  BGB_CSheet::FloorLevelInfo got;
  a->GetFloorLebelInfo(&got);
  EXPECT_EQ(got.floorNo, 3);
  EXPECT_EQ(got.kind, 1);
  EXPECT_DOUBLE_EQ(got.level, 7200);
  EXPECT_EQ(got.reserved[1], 9);
  uint32_t colour = 0;
  EXPECT_EQ(a->GetColor(1, &colour), 1);
  EXPECT_EQ(colour, 0x00FF8000u);
  EXPECT_TRUE(a->IsStaticDispOn());
  EXPECT_FALSE(a->IsStaticEditOn());
  EXPECT_TRUE(a->flagA && a->flagB);
  EXPECT_DOUBLE_EQ(a->own2, 100);
  EXPECT_DOUBLE_EQ(b->civilAngle, 40);
  EXPECT_EQ(b->GetColor(1, &colour), 0) << "a sheet without a colour stays without one";
  EXPECT_FALSE(b->flagA && b->flagB) << "and goes with its drawing's scale";
}

TEST_F(DanmenSetup, TheGroupsOtherDrawingsBroughtInStayBehind) {
  BGB_CZum* s = frontOfPlan();
  ASSERT_TRUE(s);
  ASSERT_GE(bgbLayerAdd(s, 5, "断面ダクト"), 0);
  ASSERT_GE(bgbLayerAdd(s, 7, "参照壁"), 0);
  ASSERT_GE(bgbLayerAdd(s, 7, "参照柱"), 0);
  ASSERT_EQ(bgbLayerGrpSetRef(s, 7, 2), 1);
  // The copy of the table knows the group as a reference group that may not go while counted.
  BGB_CLayerTable t = BGB_CZumLayer(s).GetLayerTable();
  BGB_CLayerGrp* g = nullptr;
  for (int i = 0; i < t.GetGrpNum(); ++i)
    if (t.GetGrp(i)->GetGrpID(0) == 7) g = t.GetGrp(i);
  ASSERT_TRUE(g);
  EXPECT_TRUE(g->IsRefGrp());
  EXPECT_EQ(t.DelGrp(7), 0);
  g->ClearRefCnt();
  EXPECT_EQ(t.DelGrp(7), 1);
  EXPECT_EQ(t.GetGrp(t.GetGrpNum()), nullptr);
  // Through the switch: the section's own layers come, the referred ones do not.
  BGB_CZum* n = acmdDanmenChangeView(s, 1, nullptr);
  ASSERT_TRUE(n);
  EXPECT_TRUE(hasLayer(n, "断面ダクト"));
  EXPECT_FALSE(hasLayer(n, "参照壁"));
  EXPECT_FALSE(hasLayer(n, "参照柱"));
  for (const BGB_CLayerGrp& grp : BGB_CZumLayer(n).GetLayerTable().groups) EXPECT_FALSE(grp.IsRefGrp());
}

TEST_F(DanmenSetup, TheLayerCopyTellsTheHostOnlyTheOutcome) {
  BGB_CZum* from = hs::test::drawing();
  bgbLayerAdd(from, 5, "断面ダクト");
  BGB_CZum* to = hs::test::addDrawing();
  const size_t before = hs::events().size();
  acmdDanmenCopyLayers(from, to);
  std::vector<int> codes;
  for (size_t i = before; i < hs::events().size(); ++i)
    if (hs::events()[i].kind == "notify") codes.push_back(hs::events()[i].code);
  EXPECT_EQ(codes, (std::vector<int>{1034, 1070}));
  // Locks nest: a notification is dropped until the last unlock.
  bgbMsgNotifyLock();
  bgbMsgNotifyLock();
  EXPECT_EQ(bgbMsgNotify(16, 0, 0), 0);
  EXPECT_EQ(bgbMsgNotifyUnLock(), 1);
  EXPECT_EQ(bgbMsgNotify(16, 0, 0), 0);
  EXPECT_EQ(bgbMsgNotifyUnLock(), 0);
  EXPECT_EQ(bgbMsgNotify(16, 0, 0), 1);
  EXPECT_EQ(bgbMsgNotifyUnLock(), 0) << "an unlock without a lock changes nothing";
}

TEST_F(DanmenSetup, TheGridSettingsComeWithTheLayersTheyName) {
  BGB_CZum* from = hs::test::drawing();
  BGB_ZumWick w = BGB_ZumWick::Of(from);
  ASSERT_TRUE(acdSetWickLayer4(from, w, "X通り芯"));
  ASSERT_TRUE(acdSetWickLayer5(from, w, "X通り符号"));
  w.tagHeight = 500;
  w.lineWidth = 0x120;   // a peculiar width
  w.WidenDrawArea({0, 0, 100, 200});
  BGB_ZumWick::Set(from, w);
  EXPECT_EQ(std::string(BGB_CIfLayerSysData(from, BWICK_SYS_LINE).GetLayerName()), "X通り芯");
  BGB_CZum* to = hs::test::addDrawing();
  acmdDanmenCopyLayers(from, to);
  acmdDanmenCopyWickSettings(from, to);
  CString line;
  acdGetSysLayer4Name(to, &line);
  EXPECT_EQ(std::string(line), "X通り芯");
  EXPECT_EQ(std::string(acmdDanmenGetSysLayer5Name(to)), "X通り符号");
  const BGB_ZumWick got = BGB_ZumWick::Of(to);
  EXPECT_EQ(std::string(got.lineLayer), "X通り芯");
  EXPECT_EQ(std::string(got.tagLayer), "X通り符号");
  EXPECT_DOUBLE_EQ(got.tagHeight, 500);
  EXPECT_EQ(got.lineWidth, 0) << "a peculiar width becomes the normal one";
  EXPECT_DOUBLE_EQ(got.drawArea.y2, 200);
  EXPECT_TRUE(to->changed);
  // An empty name sets nothing.
  BGB_ZumWick again = got;
  EXPECT_FALSE(acdSetWickLayer4(to, again, ""));
  EXPECT_EQ(std::string(again.lineLayer), "X通り芯");
}

TEST_F(DanmenSetup, TheCutLiesAcrossThePlansPaperOrRunsEndless) {
  BGB_CZum* plan = hs::test::drawing();
  plan->SetPaperArea({0, 0, 20000, 10000}, false);
  struct Case {
    const char* name;
    int32_t kind;
    tagRPT p1, p2;
    uint32_t form;
    tagRPT s, e;   // for a segment: its ends
  };
  const Case cases[] = {
      {"front: across the paper along x", 1, {500, 3000}, {}, ACD_DANMEN_CUT_SEG, {0, 3000}, {20000, 3000}},
      {"right side: across the paper along y", 2, {7000, 100}, {}, ACD_DANMEN_CUT_SEG, {7000, 0}, {7000, 10000}},
      // From the crossing with the top edge (15000, 10000) down to the bottom edge's (5000, 0).
      {"along a line running down left: the segment runs so too", 3, {10000, 5000}, {9000, 4000},
       ACD_DANMEN_CUT_SEG, {15000, 10000}, {5000, 0}},
      {"a point off the paper: the endless line", 1, {-5, 3000}, {}, ACD_DANMEN_CUT_LINE, {0, 3000}, {100, 3000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    B_CForm cut;
    ASSERT_EQ(acmdDanmenCutLine(plan, c.kind, c.p1, c.p2, &cut), 1);
    EXPECT_EQ(cut.Kind(), c.form);
    EXPECT_NEAR(cut.Seg().s.x, c.s.x, 1e-6);
    EXPECT_NEAR(cut.Seg().s.y, c.s.y, 1e-6);
    EXPECT_NEAR(cut.Seg().e.x, c.e.x, 1e-6);
    EXPECT_NEAR(cut.Seg().e.y, c.e.y, 1e-6);
    EXPECT_EQ((cut.Attr().flags & STDATTR_TEMPORARY) != 0, c.form == ACD_DANMEN_CUT_LINE);
  }
  B_CForm none;
  EXPECT_EQ(acmdDanmenCutLine(plan, 4, {0, 0}, {1, 1}, &none), 0);
  EXPECT_EQ(acmdDanmenCutLine(plan, 3, {1, 1}, {1, 1}, &none), 0) << "a line without length";
  // A form that is neither a segment nor a line selects nothing.
  none.Set(24);
  EXPECT_EQ(acmdDanmenSelectWicks(plan, none), -1);
}

TEST_F(DanmenSetup, PlacesAlongAndAcrossTheCutAreTakenFromTheReferencePointsFoot) {
  struct Case {
    const char* name;
    tagRSEG cut;
    tagRPT ref, pt;
    double along, across;
  };
  const Case cases[] = {
      // Foot (5, 0); the reference point below the line: the line runs toward +x.
      {"reference below a cut along x", {{0, 0}, {10, 0}}, {5, -3}, {8, 2}, 3, -3},
      // Above it: the line turns round, toward -x.
      {"reference above it", {{0, 0}, {10, 0}}, {5, 3}, {8, 2}, -3, 3},
      // The cut's own direction does not matter, only the side of the reference point.
      {"the same cut drawn the other way", {{10, 0}, {0, 0}}, {5, -3}, {8, 2}, 3, -3},
      // A cut along y with the reference point on its left: the line runs toward -y.
      {"reference left of a cut along y", {{4, 0}, {4, 10}}, {1, 6}, {9, 2}, 4, -4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(acmdDanmenAlongCut(c.cut, c.ref, c.pt), c.along, 1e-9);
    EXPECT_NEAR(acmdDanmenAcrossCut(c.cut, c.ref, c.pt), c.across, 1e-9);
  }
}

TEST_F(DanmenSetup, AnAlternateAttributeIsRewrittenOnlyWhereItIs) {
  BGB_CZum* zum = hs::test::drawing();
  B_CFormVctPt form;
  form.Add({0, 0, 0});
  form.Add({100, 0, 0});
  B_FigNode* f = bobjCreate(zum->firstSheet, 56, 5, &form, 1);
  ASSERT_TRUE(f);
  const int32_t first[2] = {12, 0x1000001}, second = 40;
  BFG_AttrInfo info;
  info.kind = 258;
  info.length = sizeof first;
  EXPECT_EQ(bfigAltAttr(f, &info, first), 0) << "no attribute 258 yet";
  EXPECT_EQ(bfigAttr(f, 258, nullptr), nullptr);
  ASSERT_EQ(bfigAltAttrAdd(f, &info, first), 1);
  info.length = sizeof second;
  EXPECT_EQ(bfigAltAttr(f, &info, &second), 1);
  BFG_AttrInfo got;
  const void* a = bfigAttr(f, 258, &got);
  ASSERT_TRUE(a);
  EXPECT_EQ(got.length, sizeof second);
  int32_t v = 0;
  std::memcpy(&v, a, sizeof v);
  EXPECT_EQ(v, 40);
  EXPECT_EQ(bfigAltAttr(f, nullptr, &second), 0);
  ASSERT_EQ(bobjDelete(f, 0), 0);
  EXPECT_EQ(bfigAltAttr(f, &info, &second), 0) << "a deleted figure";
}

TEST_F(DanmenSetup, ADrawingInAWindowHasOneWindowAndAWorkDrawingNone) {
  BGB_CZum* shown = hs::test::drawing();
  const BGB_CZumDispPrint windows(shown);
  BWD_CWnd* first = windows.GetNextWin(nullptr);
  ASSERT_TRUE(first);
  EXPECT_EQ(first, bgbWidToPtr(shown->zid, bgbZumCurWid(shown)));
  EXPECT_EQ(windows.GetNextWin(first), nullptr);
  const int16_t work = binitZumInit(shown->zid);
  ASSERT_NE(work, 0);
  EXPECT_EQ(BGB_CZumDispPrint(bgbZidToPtr(work)).GetNextWin(nullptr), nullptr);
  binitZumExit(work);
  EXPECT_EQ(BGB_CZumDispPrint(nullptr).GetNextWin(nullptr), nullptr);
}

}  // namespace
