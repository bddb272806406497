// The annotation command's small shared pieces: the selection check of the host's selection
// object, the records whose copy operators the library exports, the helpers of the steps.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <vector>
#include <cstring>
#include <string>

#include "ACD_BAT2.h"
#include "ACD_BATC.h"
#include "ACD_BATC_SIZE.h"
#include "ACMDBATD.h"
#include "bgb_colorlayer.h"
#include "bgb_layername.h"
#include "zgb_bokiset.h"
#include "AcmdAiso.h"
#include "AcdFormSegment.h"
#include "AcmdSelCheck.h"
#include "codekit.h"
#include "zgb_bokistr.h"
#include "zgb_bokitext.h"
#include "framekit.h"
#include "host_test.h"
#include "part_drawing.h"
#include "session.h"
#include "zbl_connect.h"
#include "zlm_trans3d.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "drawing_maker.h"
#include "win32/win32_internal.h"

namespace {

int acceptAll(B_FigNode*, void*) { return 1; }

TEST(AnnotSelCheck, SettingTheCheckMarksTheConditionOnlyUnderTheMarkWord) {
  struct Case {
    int markWord;
    int markedAfterSet;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 1}}) {
    SCOPED_TRACE(c.markWord);
    BGB_CSel sel;
    sel.markWord = c.markWord;
    sel.SetSelCheckFunc(0, acceptAll, 1);
    EXPECT_EQ(sel.checkOn, 1);
    EXPECT_EQ(sel.checkFunc, acceptAll);
    EXPECT_EQ(sel.pickModeMarked, c.markedAfterSet);
    EXPECT_EQ(sel.markWord, c.markWord);   // the mark word keeps its value
    sel.pickModeMarked = 0;
    sel.ClearSelCheckFunc();
    EXPECT_EQ(sel.checkOn, 0);
    EXPECT_EQ(sel.checkFunc, nullptr);
    EXPECT_EQ(sel.pickModeMarked, c.markedAfterSet);
    EXPECT_EQ(sel.markWord, 0);   // cleared in every case
  }
}

TEST(AnnotSelCheck, SegmentsDifferUnlessStartMeetsStartAndEndMeetsEnd) {
  const tagRPT3 s[2] = {{0, 0, 0}, {100, 50, 10}};
  const tagRPT3 same[2] = {{0, 0, 0}, {100, 50, 10}};
  const tagRPT3 reversed[2] = {{100, 50, 10}, {0, 0, 0}};
  const tagRPT3 moved[2] = {{0, 0, 0}, {100, 50, 11}};
  EXPECT_EQ(acdSeg3Differs(s, s), 0);
  EXPECT_EQ(acdSeg3Differs(s, same), 0);
  EXPECT_EQ(acdSeg3Differs(s, reversed), 1);
  EXPECT_EQ(acdSeg3Differs(s, moved), 1);
}

// A region made from an area is its box whatever it held before, reads back as the area's four
// corners and encloses exactly the area (also when the area was given corner to corner backwards).
TEST(AnnotSelCheck, AreaRegionsHoldTheBoxOfTheAreaAndReadItBack) {
  struct Case {
    const char* what;
    tagRAREA area;
    tagRAREA enclosing;
  } cases[] = {
      {"plain", {10, 20, 110, 70}, {10, 20, 110, 70}},
      {"backwards", {110, 70, 10, 20}, {10, 20, 110, 70}},
      {"a point", {5, 5, 5, 5}, {5, 5, 5, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    B_CEntRegion r;
    const tagRPT old[5] = {{0, 0}, {300, 0}, {300, 300}, {150, 400}, {0, 300}};
    r.Set(5, old);
    ASSERT_EQ(acdAreaMsgInit(&r, c.area), &r);
    EXPECT_EQ(r.GetType(), BENT_REGION_BOX);
    const tagRPOLY poly = acdEntRegionData(r);
    ASSERT_EQ(poly.num, 4);
    const double want[4][2] = {{c.area.x1, c.area.y1}, {c.area.x2, c.area.y1}, {c.area.x2, c.area.y2}, {c.area.x1, c.area.y2}};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(poly.pts[i].x, want[i][0]) << i;
      EXPECT_EQ(poly.pts[i].y, want[i][1]) << i;
    }
    tagRAREA got{-1, -1, -1, -1};
    ASSERT_EQ(acdEntRegionArea(r, &got), &got);
    EXPECT_EQ(got.x1, c.enclosing.x1);
    EXPECT_EQ(got.y1, c.enclosing.y1);
    EXPECT_EQ(got.x2, c.enclosing.x2);
    EXPECT_EQ(got.y2, c.enclosing.y2);
  }
  // the region array keeps copies in order and answers each new index
  CArray<B_CEntRegion> regions;
  acdEntRegionArrayInit(&regions);
  B_CEntRegion r;
  EXPECT_EQ(acdEntRegionArrayAdd(&regions, *acdAreaMsgInit(&r, tagRAREA{0, 0, 2, 2})), 0);
  EXPECT_EQ(acdEntRegionArrayAdd(&regions, *acdAreaMsgInit(&r, tagRAREA{10, 10, 12, 12})), 1);
  tagRAREA firstArea{};
  acdEntRegionArea(regions[0], &firstArea);
  EXPECT_EQ(firstArea.x2, 2);   // the first copy kept its own corners
  acdEntRegionArrayFree(&regions);
  EXPECT_EQ(regions.GetSize(), 0);
  // a region without corners reads as an empty polygon and an empty area
  const B_CEntRegion empty;
  EXPECT_EQ(acdEntRegionData(empty).num, 0);
  EXPECT_EQ(acdEntRegionData(empty).pts, nullptr);
  tagRAREA got{-1, -1, -1, -1};
  acdEntRegionArea(empty, &got);
  EXPECT_EQ(got.x1, 0);
  EXPECT_EQ(got.x2, 0);
  EXPECT_EQ(acdAreaMsgInit(nullptr, tagRAREA{0, 0, 1, 1}), nullptr);
}

TEST(AnnotRecords, CopyOperatorsCopyEveryWordAndLeaveASelfAssignmentAlone) {
  ZBL_CBuzaiToBokiLeadMoveConnect a, b;
  a.field = 7;
  for (int i = 0; i < 18; ++i) a.block[i] = 100 + i;
  b = a;
  EXPECT_EQ(b.field, 7);
  EXPECT_EQ(std::memcmp(a.block, b.block, sizeof a.block), 0);
  ZBL_CBuzaiToBokiLeadMoveConnect& self = b;
  b = self;
  EXPECT_EQ(b.block[17], 117);

  ZBL_CBuzaiToBokiLeadRemakeConnect r, s;
  for (int i = 0; i < 255; ++i) r.words[i] = i * 3;
  s = r;
  EXPECT_EQ(s.words[0], 0);
  EXPECT_EQ(s.words[254], 762);
  ZBL_CBuzaiToBokiLeadRemakeConnect& selfR = s;
  s = selfR;
  EXPECT_EQ(s.words[254], 762);

  ZLM_Trans3d t, u;
  for (int i = 0; i < 34; ++i) t.words[i] = -i;
  u = t;
  EXPECT_EQ(std::memcmp(t.words, u.words, sizeof t.words), 0);
  ZLM_Trans3d& selfT = u;
  u = selfT;
  EXPECT_EQ(u.words[33], -33);
}

TEST(AnnotRecords, LibraryExportsTheCopyOperators) {
  const char* dir = std::getenv("HS_LIB_DIR");
  ASSERT_NE(dir, nullptr);
  void* lib = dlopen((std::string(dir) + "/libaerolith.so").c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);   // its static registrations stay valid
  ASSERT_NE(lib, nullptr) << dlerror();
  for (const char* n : {"_ZN31ZBL_CBuzaiToBokiLeadMoveConnectaSERKS_", "_ZN33ZBL_CBuzaiToBokiLeadRemakeConnectaSERKS_",
                        "_ZN11ZLM_Trans3daSERKS_"})
    EXPECT_NE(dlsym(lib, n), nullptr) << n;
  dlclose(lib);
}

TEST(AnnotHelpers, SelectionFlagsTellAUsableSelection) {
  struct Case {
    uint32_t word;
    int usable;
  };
  for (const Case& c : {Case{3, 1}, Case{2, 1}, Case{1, 1}, Case{0, 0}, Case{4, 0}}) {
    uint8_t object[232] = {};
    std::memcpy(object + 228, &c.word, sizeof c.word);
    EXPECT_EQ(acdTestFlags12(object), c.usable) << c.word;
  }
}

// Without settings a text is shown as it is; with them its letters and digits take the width of
// the drawing's annotation texts, single-byte or double-byte.
TEST(AnnotHelpers, TextsTakeTheDigitWidthOfTheSettings) {
  auto shoki = std::make_unique<ZGB_CShoki>();
  struct Case {
    int settings;   // -1 none, else the single-byte flag stored in them
    const char* text;
    const char* want;
  } cases[] = {{-1, "３００x250", "３００x250"}, {1, "３００x２５０", "300x250"}, {0, "300x250", "３００ｘ２５０"},
               {1, "ＳＡ", "SA"}, {0, "給気", "給気"}};
  for (const Case& c : cases) {
    ZGB_CBoki_String_Attr a(static_cast<const ZGB_CShoki*>(shoki.get()));
    a.SetSingleByteFlg(c.settings == 1 ? 1 : 0);
    zgbStoreBokiText(shoki.get(), a);
    CString out("old");
    acmdBatdConvertWidth(c.settings < 0 ? nullptr : shoki.get(), out, CString(c.text));
    EXPECT_STREQ(out.GetString(), c.want) << c.settings << " " << c.text;
  }
}

TEST(AnnotHelpers, AnglesComeToReadingDirection) {
  struct Case {
    double in, out;
  };
  for (const Case& c : {Case{0, 0}, Case{90, 90}, Case{135, -45}, Case{180, 0}, Case{225, 45}, Case{270, 90},
                        Case{300, -60}, Case{359, -1}})
    EXPECT_DOUBLE_EQ(acmdBatdReadingAngle(c.in), c.out) << c.in;
}

class AnnotBlocks : public HostTest {};

TEST_F(AnnotBlocks, SanitaryFiguresTakeTheSecondSettingsBlock) {
  BGB_CZum* zum = hs::test::drawing();
  BGB_CSheet* sheet = hs::test::sheetsOf(zum).at(0);
  B_FigNode* air = hs::test::makeFigure(sheet, 0x500);
  B_FigNode* sanitary = hs::test::makeFigure(sheet, 0x600);
  B_FigNode* part = hs::test::makeFigure(sheet, 0x60120);
  ZGB_CZZumGblPair* pair = ZGB_sCSys.GetZZumGbl(zum, 0);
  ASSERT_NE(pair, nullptr);
  ASSERT_NE(pair->first, nullptr);
  ASSERT_NE(pair->second, nullptr);
  auto at520 = [](const void* g) { return static_cast<const void*>(static_cast<const uint8_t*>(g) + 520); };
  EXPECT_EQ(acmdBatdSettingsBlock(air, false), at520(pair->first));
  EXPECT_EQ(acmdBatdSettingsBlock(sanitary, false), at520(pair->second));
  EXPECT_EQ(acmdBatdSettingsBlock(part, false), at520(pair->first));   // parts only for the leader step
  EXPECT_EQ(acmdBatdSettingsBlock(part, true), at520(pair->second));
  ZGB_CZZumGbl* keep = pair->second;
  pair->second = nullptr;
  EXPECT_EQ(acmdBatdSettingsBlock(sanitary, false), nullptr);   // null, not 520
  pair->second = keep;
}

}  // namespace

// ---- the text-change dialogs, answered as a session answers them ---------------------------

namespace {

class AnnotDialogs : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    session = std::make_unique<hs::app::Session>();
  }
  void TearDown() override {
    session.reset();
    PartDrawing::TearDown();
  }
  void queue(const std::string& lines) {
    std::ostringstream err;
    ASSERT_TRUE(session->runText("dialogs", lines, err)) << err.str();
  }
  // The keyed messages shown so far, by code.
  std::vector<std::pair<int64_t, std::string>> keyed() {
    std::vector<std::pair<int64_t, std::string>> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed") out.emplace_back(e.code, e.text);
    return out;
  }
  std::unique_ptr<hs::app::Session> session;
};

TEST_F(AnnotDialogs, FlowDialogShowsTwoDecimalsAndTakesOnlyItsRange) {
  struct Case {
    double value;          // the current value (-1: none)
    const char* typed;     // null: left as shown
    double expected;       // the record's new value after the dialog
    int64_t refusal;       // the message of a refused OK (0: accepted)
  };
  const Case cases[] = {
      {-1.0, nullptr, 0.0, 0},
      {12.5, nullptr, 12.5, 0},
      {12.5, "9999999.99", 9999999.99, 0},
      {12.5, "9999999.995", 12.5, 0x500400AF},
      {12.5, "-1", 12.5, 0x500400AF},
      {12.5, "12a", 12.5, 0x5004000C},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed ? c.typed : "as shown");
    hs::clearEvents();
    std::string lines;
    if (c.typed) lines += std::string("dialog 4128 set 1312 ") + c.typed + "\n";
    lines += "dialog 4128 ok\n";
    if (c.refusal) lines += "dialog 4128 cancel\n";
    queue(lines);
    ACD_BATC_RYOU dlg;
    tagACD_BatcRyouParm p;
    p.kind = 1;
    p.value = c.value;
    const INT_PTR r = dlg.Run(ACD_BATC_RYOU_TEMPLATE, nullptr, &p);
    EXPECT_EQ(r, c.refusal ? IDCANCEL : IDOK);
    EXPECT_DOUBLE_EQ(p.newValue, c.expected);
    if (!c.typed) {
      EXPECT_STREQ(dlg.valueText, c.value < 0 ? "0.0" : "12.50");
    }
    const auto msgs = keyed();
    if (c.refusal) {
      ASSERT_EQ(msgs.size(), 1u);
      EXPECT_EQ(msgs[0].first, c.refusal);
      if (c.refusal == 0x500400AF) {
        EXPECT_EQ(msgs[0].second, "0.0 から 9999999.99の数値を入力してください。");
      }
    } else {
      EXPECT_TRUE(msgs.empty());
    }
  }
}

TEST_F(AnnotDialogs, RValueMustExceedHalfTheCheckSizeOnARoundDuct) {
  B_FigNode* round = part("DSPID01STT", {0, 0, 0}, {2000, 0, 0}, 200, 0, 3);
  B_FigNode* rect = duct({0, 1000, 0}, {2000, 1000, 0});
  struct Case {
    B_FigNode* member;
    const char* typed;
    int16_t check;
    int64_t refusal;
  };
  const Case cases[] = {
      {round, "100", 200, 0x5004007A},   // 100 / 200 is not above one half: 101 is the least
      {round, "101", 200, 0},
      {rect, "100", 200, 0},             // only round ducts are held to it
      {round, "5", 0, 0},                // no check size: only the range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " / " + std::to_string(c.check));
    hs::clearEvents();
    queue(std::string("dialog 4126 set 1311 ") + c.typed + "\ndialog 4126 ok\n" + (c.refusal ? "dialog 4126 cancel\n" : ""));
    ACD_BATC_LSUN dlg;
    tagACD_BatcLsunParm p;
    p.member = c.member;
    p.value = 300;
    p.checkSize = c.check;
    p.mode = 1;
    const INT_PTR r = dlg.Run(ACD_BATC_LSUN_TEMPLATE, nullptr, &p);
    EXPECT_EQ(r, c.refusal ? IDCANCEL : 1);
    const auto msgs = keyed();
    if (c.refusal) {
      ASSERT_EQ(msgs.size(), 1u);
      EXPECT_EQ(msgs[0].first, c.refusal);
      EXPECT_EQ(msgs[0].second, "101");
    } else {
      EXPECT_TRUE(msgs.empty());
      EXPECT_DOUBLE_EQ(p.newValue, std::atof(c.typed));
    }
  }
}

// The size dialog's two remembered values: a refrigerant pipe in the G/L notation (forms 1 and 8)
// needs the gas size at least the liquid size, a sheathed pipe an inner size above 0 and at most
// the sheath size. Accepted values join the remembered lists, which hold the current values
// from the opening on.
TEST_F(AnnotDialogs, RefrigerantAndSheathedSizesAreCheckedAgainstEachOther) {
  struct Case {
    int16_t kind, form;
    const char* first;
    const char* second;
    int64_t refusal;   // 0: accepted
  };
  const Case cases[] = {
      {4, 1, "15.88", "9.52", 0},
      {4, 1, "9.52", "15.88", 0x5004000A},
      {6, 8, "9.52", "9.52", 0},
      {6, 8, "6.35", "9.52", 0x5004000A},
      {5, 0, "20", "30", 0},
      {5, 0, "30", "30", 0},
      {5, 0, "30", "20", 0x5004000B},
      {5, 0, "0", "20", 0x50040009},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.form) + " " + c.first + " " + c.second);
    hs::clearEvents();
    queue(std::string("dialog 4129 set 1683 ") + c.first + "\ndialog 4129 set 1682 " + c.second +
          "\ndialog 4129 ok\n" + (c.refusal ? "dialog 4129 cancel\n" : ""));
    B_CAEAR<double> firsts(10, 10), seconds(10, 10);
    B_CAEAR<int16_t> inners(10, 10), sheaths(10, 10);
    tagACD_BatcSizeParm p;
    p.memberKind = c.kind;
    p.form = c.form;
    p.size1 = 12.7;
    p.size2 = 6.35;
    p.list1 = &firsts;
    p.list2 = &seconds;
    p.shortList1 = &inners;
    p.shortList2 = &sheaths;
    ACD_BATC_SIZE dlg;
    EXPECT_EQ(dlg.Run(ACD_BATC_SIZE_TEMPLATE, nullptr, &p, 0), c.refusal ? IDCANCEL : IDOK);
    const auto msgs = keyed();
    if (c.refusal) {
      ASSERT_EQ(msgs.size(), 1u);
      EXPECT_EQ(msgs[0].first, c.refusal);
    } else {
      EXPECT_TRUE(msgs.empty());
    }
    auto values = [](auto& list) {
      std::vector<double> out;
      for (uint32_t i = 0; i < list.GetSize(); ++i) out.push_back(*list.GetAt(i));
      return out;
    };
    const double s1 = std::atof(c.first), s2 = std::atof(c.second);
    if (c.kind == 5) {
      // the sheathed pipe opens at 0 and 0
      EXPECT_EQ(p.newInner, c.refusal ? 0 : s1);
      EXPECT_EQ(p.newSheath, c.refusal ? 0 : s2);
      std::vector<double> inner{0}, sheath{0};
      if (!c.refusal) inner.push_back(s1), sheath.push_back(s2);
      EXPECT_EQ(values(inners), inner);
      EXPECT_EQ(values(sheaths), sheath);
      EXPECT_EQ(values(firsts), std::vector<double>{});
    } else {
      EXPECT_DOUBLE_EQ(p.newSize1, c.refusal ? 12.7 : s1);
      EXPECT_DOUBLE_EQ(p.newSize2, c.refusal ? 6.35 : s2);
      // kept in ascending order
      std::vector<double> gases{12.7}, liquids{6.35};
      if (!c.refusal) gases.push_back(s1), liquids.push_back(s2);
      std::sort(gases.begin(), gases.end());
      std::sort(liquids.begin(), liquids.end());
      EXPECT_EQ(values(firsts), gases);
      EXPECT_EQ(values(seconds), liquids);
      EXPECT_EQ(values(inners), std::vector<double>{});
    }
  }
}

#ifdef HS_EXAMPLE_DATA
// A flexible pipe's size is chosen among the flexible pipe sizes of its part code (the example
// data's master lists 10, 15, 20, 25 and 32 for "PFLXPFL001") instead of the standard lengths.
TEST_F(AnnotDialogs, AFlexiblePipeTakesItsSizeAmongItsFlexibleSizes) {
  session->setDataDir(HS_EXAMPLE_DATA);
  B_FigNode* flex = part("PFLXPFL001", {0, 0, 0}, {1000, 0, 0}, 15, 0, 0);
  ASSERT_NE(flex, nullptr);
  EXPECT_TRUE(acdBatcIsFlexiblePipe(flex));
  EXPECT_FALSE(acdBatcIsFlexiblePipe(part("PFLXCDP001", {0, 500, 0}, {1000, 500, 0}, 16, 0, 0)));   // a sheath pipe
  EXPECT_FALSE(acdBatcIsFlexiblePipe(part("DDCTD01STT", {0, 900, 0}, {1000, 900, 0}, 400, 300)));
  EXPECT_FALSE(acdBatcIsFlexiblePipe(nullptr));
  hs::clearEvents();
  queue("dialog 4129 set 1685 25\ndialog 4129 ok\n");
  tagACD_BatcSizeParm p;
  p.memberKind = 3;
  p.member = flex;
  p.size1 = 15;
  ACD_BATC_SIZE dlg;
  EXPECT_EQ(dlg.Run(ACD_BATC_SIZE_TEMPLATE, nullptr, &p, 0), IDOK);
  EXPECT_EQ(p.newSize1, 25);
  EXPECT_EQ(dlg.flexCombo.Sizes(), (std::vector<double>{10, 15, 20, 25, 32}));
  EXPECT_TRUE(keyed().empty());
}
#endif

TEST_F(AnnotDialogs, LDimensionOpensRoundedAndNameTakesTwentyBytes) {
  B_FigNode* member = duct({0, 0, 0}, {2000, 0, 0});
  queue("dialog 4126 ok\n");
  ACD_BATC_LSUN l;
  tagACD_BatcLsunParm lp;
  lp.member = member;
  lp.value = 1499.6;
  EXPECT_EQ(l.Run(ACD_BATC_LSUN_TEMPLATE, nullptr, &lp), 1);
  EXPECT_DOUBLE_EQ(lp.newValue, 1500);
  // no value: the edit opens with 0, which the range refuses
  queue("dialog 4126 ok\ndialog 4126 cancel\n");
  ACD_BATC_LSUN none;
  tagACD_BatcLsunParm np;
  np.member = member;
  EXPECT_EQ(none.Run(ACD_BATC_LSUN_TEMPLATE, nullptr, &np), IDCANCEL);
  EXPECT_DOUBLE_EQ(np.newValue, 0);

  queue("dialog 4127 set 1299 ABCDEFGHIJKLMNOPQRST\ndialog 4127 ok\n");
  ACD_BATC_NAME name;
  CString pair[2] = {"OLD", ""};
  EXPECT_EQ(name.Run(ACD_BATC_NAME_TEMPLATE, nullptr, pair), IDOK);
  EXPECT_STREQ(pair[1], "ABCDEFGHIJKLMNOPQRST");
  // a member's name edit takes no more than 20 bytes
  queue("dialog 4127 set 1299 ABCDEFGHIJKLMNOPQRSTU\ndialog 4127 ok\n");
  ACD_BATC_NAME tooLong;
  CString pair2[2] = {"OLD", ""};
  EXPECT_EQ(tooLong.Run(ACD_BATC_NAME_TEMPLATE, nullptr, pair2), IDOK);
  EXPECT_STREQ(pair2[1], "ABCDEFGHIJKLMNOPQRST");
  queue("dialog 4127 set 1299 ABCDEFGHIJKLMNOPQRSTU\ndialog 4127 ok\n");
  ACD_BATC_NAME part;
  part.partMode = 1;   // a part's name may be longer
  CString pair3[2] = {"", ""};
  EXPECT_EQ(part.Run(ACD_BATC_NAME_TEMPLATE, nullptr, pair3), IDOK);
  EXPECT_STREQ(pair3[1], "ABCDEFGHIJKLMNOPQRSTU");
}

}  // namespace

namespace {

TEST_F(AnnotDialogs, DetailSettingsKeepEachEndNumberingAndTheFirstFourLevelBytes) {
  struct Case {
    const char* actions;
    int32_t rect, round, pipe;   // in
    int32_t rectOut, roundOut, pipeOut;
    const char* level;
  };
  const Case cases[] = {
      // untouched: every value comes back as it went in, 3 being "なし" for a rectangular duct
      // and "中心" for the others
      {"", 3, 3, 3, 3, 3, 3, "FL"},
      // the fourth row is "なし" in every combo: 3 for a rectangular duct, 0 for the others
      {"dialog 4107 set 1069 \"#3\"\ndialog 4107 set 1072 \"#3\"\n", 0, 1, 1, 3, 1, 0, "FL"},
      // a value no item has leaves its combo without a selection: saved as -1
      {"dialog 4107 set 1068 ABCDE\n", 7, 2, 2, -1, 2, 2, "ABCD"},
      {"dialog 4107 set 1068 \"\"\n", 1, 0, 0, 1, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.actions);
    queue(std::string(c.actions) + "dialog 4107 ok\n");
    ACD_BAT2 dlg;
    std::strcpy(dlg.levelRef, "FL");
    dlg.rectEnd = c.rect;
    dlg.roundEnd = c.round;
    dlg.pipeEnd = c.pipe;
    dlg.parenSize = 1;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.rectEnd, c.rectOut);
    EXPECT_EQ(dlg.roundEnd, c.roundOut);
    EXPECT_EQ(dlg.pipeEnd, c.pipeOut);
    EXPECT_STREQ(dlg.levelRef, c.level);
    EXPECT_EQ(dlg.parenSize, 1);
    EXPECT_EQ(dlg.parenName, 0);
  }
}

// The leader settings with the samples' colour read when the user ends the dialog.
class LeadSetSeen : public ACD_CBokiLeadSet {
 public:
  using ACD_CBokiLeadSet::ACD_CBokiLeadSet;
  uint32_t typeColour = 0, widthColour = 0;

 protected:
  void OnOK() override {
    typeColour = m_lineType.GetDrawColor();
    widthColour = m_width.GetDrawColor();
    ACD_CBokiLeadSet::OnOK();
  }
};

TEST_F(AnnotDialogs, LeaderSamplesTakeTheChosenColourAndByLayerTheCurrentLayers) {
  const int32_t layer = bgbLayerAdd(zum, 0, "引出線");
  ASSERT_GT(layer, 0);
  hs::test::LayerView coloured;
  ASSERT_TRUE(hs::test::findLayer(zum, layer, &coloured));
  coloured.color = 6;
  ASSERT_TRUE(hs::test::writeLayer(zum, coloured));
  ASSERT_EQ(bgbLayerSetActive(zum, layer), 1);
  struct Case {
    const char8_t* actions;   // session lines (UTF-8)
    uint32_t colour;          // the record's colour when the dialog opens
    uint32_t drawn;           // the samples' colour at the end
    uint32_t colourOut;
    int16_t typeOut, widthOut;
  } cases[] = {
      // a by-layer colour: samples in the current layer's colour 6; the record keeps by-layer
      {u8"", BGB_COLOR_BY_LAYER, 6, BGB_COLOR_BY_LAYER, 2, 35},
      // a plain colour is drawn as it stands
      {u8"", 3, 3, 3, 2, 35},
      // choosing another colour recolours both samples; type and width are taken as chosen
      {u8"dialog 4658 set 3788 \"色 9\"\ndialog 4658 set 3789 \"5\"\ndialog 4658 set 3790 \"0.50\"\n", BGB_COLOR_BY_LAYER,
       9, 9, 5, 50},
      // choosing the by-layer entry again brings the layer's colour back
      {u8"dialog 4658 set 3788 \"色 9\"\ndialog 4658 set 3788 \"色 256\"\n", BGB_COLOR_BY_LAYER, 6, BGB_COLOR_BY_LAYER, 2, 35},
  };
  for (const Case& c : cases) {
    const std::string actions = reinterpret_cast<const char*>(c.actions);
    SCOPED_TRACE(actions);
    queue(actions + "dialog 4658 ok\n");
    tagZGB_Boki_String_Attr_Flx_v2 rec{c.colour, 2, 35};
    LeadSetSeen dlg(&rec);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.typeColour, c.drawn);
    EXPECT_EQ(dlg.widthColour, c.drawn);
    EXPECT_EQ(rec.color, c.colourOut);
    EXPECT_EQ(rec.lineType, c.typeOut);
    EXPECT_EQ(rec.lineWidth, c.widthOut);
  }
}

// The layer new isometric figures go to: the current layer while the drawing defines it, else
// the first layer the drawing defines, never an undefined one.
TEST_F(AnnotDialogs, DrawingLayerIsTheCurrentOneOrElseTheFirstDefined) {
  const int32_t first = bgbLayerNumbers(zum).front();
  const int32_t a = bgbLayerAdd(zum, 0, "設備");
  const int32_t b = bgbLayerAdd(zum, 0, "配管");
  ASSERT_GT(a, 0);
  ASSERT_GT(b, a);
  struct Case {
    const char* what;
    int32_t current;
    bool blankCurrent;   // the current layer loses its name (the drawing no longer defines it)
    bool blankFirst;     // so does the drawing's first layer
    int32_t want;
  } cases[] = {
      {"current", b, false, false, b},
      {"current undefined", b, true, false, first},
      {"first undefined too", b, true, true, a},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(bgbLayerSetActive(zum, c.current), 1);
    std::vector<std::pair<int32_t, std::string>> kept;
    for (hs::test::LayerView l : hs::test::layersOf(zum))
      if ((c.blankCurrent && l.number == c.current) || (c.blankFirst && l.number == first)) {
        kept.emplace_back(l.number, l.name);
        l.name.clear();
        ASSERT_TRUE(hs::test::writeLayer(zum, l));
      }
    BGB_CIfLayerSysData sys;
    EXPECT_EQ(acdLayerSysDataOfZum(zum, sys, BGB_LAYER_KEY_CURRENT).GetLayerNo(), c.current);
    const BGB_CIfLayer got = acdLayerOfZum(zum);
    EXPECT_EQ(got.GetNumber(), c.want);
    EXPECT_EQ(got.GetZum(), zum);
    EXPECT_FALSE(got.IsUndefined());
    for (hs::test::LayerView l : hs::test::layersOf(zum))
      for (const auto& [n, name] : kept)
        if (l.number == n) {
          l.name = name;
          ASSERT_TRUE(hs::test::writeLayer(zum, l));
        }
  }
}

TEST_F(AnnotDialogs, DesignationsAreSetThroughTheirButtonOnlyWhileTheyAreOn) {
  // on: the designation dialog offers the drawing's own texts; "なし" stores an empty text
  queue("dialog 4621 set 1670 \"#0\"\ndialog 4621 press 3655\ndialog 4621 ok\n"
        "dialog 4107 press 3652\ndialog 4107 ok\n");
  ACD_BAT2 on;
  on.kosyoOn = 1;
  on.kosyo[0] = "SGP";
  on.kosyo[1] = "SPR";
  ASSERT_EQ(on.DoModal(), IDOK);
  EXPECT_STREQ(on.kosyo[0], "SGP");   // not in the host's list, still offered and kept
  EXPECT_STREQ(on.kosyo[1], "");
  EXPECT_EQ(on.kosyoFront[2], 1);
  // switched off: the button is disabled at once and the texts stay as they were
  hs::clearEvents();
  queue("dialog 4107 press 1065\ndialog 4107 press 3652\ndialog 4107 ok\n");
  ACD_BAT2 off;
  off.kosyoOn = 1;
  off.kosyo[0] = "SGP";
  ASSERT_EQ(off.DoModal(), IDOK);
  EXPECT_EQ(off.kosyoOn, 0);
  EXPECT_STREQ(off.kosyo[0], "SGP");
  for (const hs::Event& e : hs::events()) EXPECT_FALSE(e.kind == "dialog" && e.code == ACD_BAT_KOSYO_TEMPLATE);
}

}  // namespace

namespace {

TEST(AnnotHelpers, SettingsValuesAreRoundedToFourDecimalsAndKeepOne) {
  struct Case {
    double in;
    const char* out;
  };
  for (const Case& c : {Case{1.23456, "1.2346"}, Case{0, "0.0"}, Case{0.5, "0.5"}, Case{2, "2.0"},
                        Case{-3.25, "-3.25"}, Case{1.99999, "2.0"}, Case{1234.00004, "1234.0"}}) {
    CString s;
    EXPECT_STREQ(acdFormatRounded(s, c.in), c.out) << c.in;
  }
}

// A picked segment, horizontal line or vertical line read as the segment between its ends, with
// the form's attribute; any other form is a zero segment.
TEST(FormToSegment, EachLineKindBecomesTheSegmentBetweenItsEndsAndOtherFormsAZeroSegment) {
  struct Case {
    uint32_t kind;
    std::vector<tagRPT3> in;
    tagRPT3 a, b;
  };
  const Case cases[] = {
      {16, {{1, 2, 5}, {5, 9, 5}}, {1, 2, 0}, {5, 9, 0}},
      {24, {{10, 40, 0}, {30, 40, 0}}, {10, 40, 0}, {30, 40, 0}},
      {32, {{7, -5, 0}, {7, 15, 0}}, {7, -5, 0}, {7, 15, 0}},
      {56, {{3, 3, 0}, {4, 4, 0}, {5, 3, 0}}, {0, 0, 0}, {0, 0, 0}},
      {64, {{3, 3, 0}, {4, 3, 0}}, {0, 0, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    B_CFormVctPt in;
    in.SetDefault(c.kind);
    in.kind = c.kind;
    in.color = 9;
    in.layer = 4;
    in.lineType = 2;
    for (const tagRPT3& p : c.in) in.Add(p);
    B_CFormVctPt out;
    acdFormToSegment(&out, &in);
    EXPECT_EQ(out.kind, 16u);
    EXPECT_EQ(out.color, 9u);
    EXPECT_EQ(out.layer, 4);
    EXPECT_EQ(out.lineType, 2);
    ASSERT_EQ(out.GetNum(), 2u);
    EXPECT_DOUBLE_EQ(out.GetPt(0).x, c.a.x);
    EXPECT_DOUBLE_EQ(out.GetPt(0).y, c.a.y);
    EXPECT_DOUBLE_EQ(out.GetPt(1).x, c.b.x);
    EXPECT_DOUBLE_EQ(out.GetPt(1).y, c.b.y);
    EXPECT_DOUBLE_EQ(out.GetPt(0).z, 0);
  }
}

}  // namespace
