// The pieces of the parts placement below the step: the registration text, the search's
// exclusion patterns, the placement panels' size section and turns, the base-point lists, the
// component file reader and the placement read back from a component's outline.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include "ACD/ACMDSBST.h"
#include "cif_subset_im.h"
#include "ACC_CnvParm.h"
#include "corekit.h"
#include "figure_maker.h"
#include "drawing_maker.h"
#include "ACC_SbsFitWork.h"
#include "ACD_DPitch.h"
#include "ACD_SBDR.h"
#include "AIF_Sub1.h"
#include "cif_lgnm.h"
#include "cif_subset_sel.h"
#include "dialog_player.h"
#include "figplace.h"
#include "figstore.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "framekit.h"
#include "geomkit.h"
#include "host_test.h"
#include "library_fixture.h"
#include "member_msgs.h"
#include "temp_folder.h"
#include "ventui.h"
#include "win32/win32_internal.h"
#include "zco_compdisp.h"

namespace {

// ---- registration text ----------------------------------------------------------------------

TEST(SubsetRegData, ReadsAndWritesItsEightWords) {
  CIF_SUBSET_REGDATA r;
  ASSERT_TRUE(r.Load("120 3 2 1 0 N 4 ASS0000007"));
  EXPECT_EQ(r.listWidth, 120);
  EXPECT_EQ(r.cls[0], 3);
  EXPECT_EQ(r.cls[1], 2);
  EXPECT_EQ(r.cls[2], 1);
  EXPECT_EQ(r.sortKey, 'N');
  EXPECT_STREQ(r.deskCode, "ASS0000007");
  EXPECT_EQ(std::string(r.Save()), "120 3 2 1 0 N 4 ASS0000007");
}

TEST(SubsetRegData, RefusesTextOfAnotherShapeAndKeepsWhatItHad) {
  const char* bad[] = {"", "100 0 1 0 1 F 0", "100 0 1 0 1 F 0 ASS0000001 X", "100 0 1 0 1 7 0 ASS0000001",
                       "100 0 1 0 1 F 0 ASS000001", "99999 0 1 0 1 F 0 ASS0000001", "100 300 1 0 1 F 0 ASS0000001",
                       "100 -1 1 0 1 F 0 ASS0000001", "1e2 0 1 0 1 F 0 ASS0000001"};
  for (const char* text : bad) {
    CIF_SUBSET_REGDATA r;
    r.Load("120 3 2 1 0 N 4 ASS0000007");
    EXPECT_FALSE(r.Load(text)) << text;
    EXPECT_EQ(std::string(r.Save()), "120 3 2 1 0 N 4 ASS0000007") << text;
  }
  CIF_SUBSET_REGDATA r;
  EXPECT_FALSE(r.Load(nullptr));
}

// ---- exclusion patterns -----------------------------------------------------------------------

TEST(SubsetExclude, StarNamesTheLargeClassificationAfterTheLibraryCode) {
  const std::vector<CString> pq{CString("*P"), CString("*Q")};
  const std::vector<CString> lib{CString("ASS009")};
  struct Case {
    const std::vector<CString>* list;
    const char* text;
    int start;
    bool match;
  } cases[] = {
      {&pq, "ASS0000001Q11", -1, true},   {&pq, "ASS0000001A11", -1, false},
      {&pq, "ASS000000Q1A11", -1, false},  // a Q inside the library code is no classification
      {&pq, "ASS00000", -1, false},        {&lib, "ASS0090000A11", -1, true},
      {&lib, "XASS009000A11", -1, false},  {&lib, "ASS0090000A11", 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(aifMatchExcludePattern(*c.list, CString(c.text), c.start), c.match) << c.text;
}

// ---- placement read back from an outline ----------------------------------------------------

TEST(SubsetDisposition, TurnAndMirrorFromTheAxisPoints) {
  struct Case {
    tagRPT p[3];
    double angle;
    int normal;
  } cases[] = {
      {{{10, 20}, {11, 20}, {10, 21}}, 0, 1},
      {{{10, 20}, {10, 21}, {9, 20}}, 90, 1},
      {{{0, 0}, {0, -1}, {-1, 0}}, 270, 0},
      {{{0, 0}, {-1, 0}, {0, 1}}, 180, 0},
  };
  for (const Case& c : cases) {
    tagBCO_DisposInfo info;
    ASSERT_EQ(bcompDispositionInfo(c.p, &info), 1);
    EXPECT_NEAR(info.angle, c.angle, 1e-9);
    EXPECT_EQ(info.normal, c.normal);
    EXPECT_EQ(info.origin.x, c.p[0].x);
  }
  const tagRPT flat[3] = {{0, 0}, {1, 0}, {2, 0}};
  tagBCO_DisposInfo info;
  EXPECT_EQ(bcompDispositionInfo(flat, &info), 0);
}

TEST(SubsetDisposition, ReflectionAboutALine) {
  struct Case {
    tagRLINE axis;
    tagRPT in, out;
  } cases[] = {
      {{{0, 0}, {0, 5}}, {1, 2}, {-1, 2}},
      {{{0, 0}, {3, 3}}, {1, 0}, {0, 1}},
      {{{5, 1}, {7, 1}}, {6, 4}, {6, -2}},
  };
  for (const Case& c : cases) {
    LFG_CMtrans scope;
    lmtransSetRev(&c.axis);
    tagRPT out;
    lmtransPt(&c.in, &out);
    EXPECT_NEAR(out.x, c.out.x, 1e-9);
    EXPECT_NEAR(out.y, c.out.y, 1e-9);
  }
}

TEST(SubsetScaleClass, ByTheScaleRatio) {
  EXPECT_EQ(acmdScaleClassIndex(1, 69.9), 0);
  EXPECT_EQ(acmdScaleClassIndex(1, 70), 1);
  EXPECT_EQ(acmdScaleClassIndex(1, 149), 1);
  EXPECT_EQ(acmdScaleClassIndex(1, 150), 2);
  EXPECT_EQ(acmdScaleClassIndex(2, 150), 1);
  EXPECT_EQ(acmdScaleClassIndex(0, 150), 0);
}

// ---- a loaded part ----------------------------------------------------------------------------

class SubsetPart : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_FALSE(dir.path.empty());
    subset_fixture::writeComponents(file(), {{"EDGE-01", 0, -100, 200, 0, 0}, {"FAN-01", -500, -300, 500, 300, 300}},
                                    {{"FAN-01", -500, 0, 150, -1, 0, 0, 2, "DDCT", 400, 300}});
  }
  std::string file() const { return dir.file("T.NCP"); }
  TempFolder dir{"hs_subset_part"};
};

TEST_F(SubsetPart, ComponentFileRefusesWhatItCannotPlace) {
  ZCO_CCompDisp disp;
  EXPECT_EQ(disp.SeqFileToNodeLink("FAN-01", dir.file("NONE.NCP").c_str()), 0);
  EXPECT_EQ(disp.SeqFileToNodeLink("NONE-01", file().c_str()), 0);
  EXPECT_EQ(disp.GetPartNode(), nullptr);
  // A port beyond the drawing's range makes the part unreadable, not a figure far away.
  subset_fixture::writeComponents(dir.file("BIG.NCP"), {{"BIG-01", 0, 0, 1, 1, 1}},
                                  {{"BIG-01", 1e300, 0, 0, 1, 0, 0, 2, "DDCT", 1, 1}});
  EXPECT_EQ(disp.SeqFileToNodeLink("BIG-01", dir.file("BIG.NCP").c_str()), 0);
  ASSERT_EQ(disp.SeqFileToNodeLink("FAN-01", file().c_str()), 1);
  ASSERT_NE(disp.GetPartNode(), nullptr);
  // The loaded part lives in the display's own drawing, not in the user's.
  EXPECT_NE(bfigGetNodeZum(disp.GetPartNode()), bgbZidToPtr(BGB_sCSys.curZid));
}

TEST_F(SubsetPart, BaseListsOfAPartWithoutPortsAndOfZeroWidth) {
  ZCO_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("EDGE-01", file().c_str()), 1);
  std::vector<tagRPT> ports, outline;
  acmdSubsetBuildSnapLists(disp.GetPartNode(), &ports, &outline, nullptr);
  EXPECT_TRUE(ports.empty());
  // (0, y2) and (x1, 0) are one point: the outline keeps (0, 0), (0, -100), (200, 0).
  ASSERT_EQ(outline.size(), 3u);
  EXPECT_EQ(outline[0].x, 0);
  EXPECT_EQ(outline[0].y, 0);
  EXPECT_EQ(outline[1].y, -100);
  EXPECT_EQ(outline[2].x, 200);
  ASSERT_EQ(disp.SeqFileToNodeLink("FAN-01", file().c_str()), 1);
  acmdSubsetBuildSnapLists(disp.GetPartNode(), &ports, &outline, nullptr);
  ASSERT_EQ(ports.size(), 1u);
  EXPECT_EQ(ports[0].x, -500);
  EXPECT_EQ(outline.size(), 4u);
}

// The outline answer of a placed part: its plan box as a box region (the held-by region, when
// given, wins), owned blocks given back once; a figure that is no part answers nothing and has
// no outline points.
TEST_F(SubsetPart, OutlineAnswerOfAPartAndItsRegionAndBlocks) {
  ZCO_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("FAN-01", file().c_str()), 1);
  BOB_CMakeCnvParm answer;
  ASSERT_EQ(bobjSend(disp.GetPartNode(), BOB_MSG_MAKE_CNV_PARM, &answer), 0);
  const B_CEntRegion& r = acdCnvParmRegion(answer);
  EXPECT_EQ(&r, &answer.region1);
  EXPECT_EQ(r.GetType(), BENT_REGION_BOX);
  tagRAREA box;
  ASSERT_TRUE(r.GetArea(&box));
  EXPECT_EQ(box.x1, -500);
  EXPECT_EQ(box.y1, -300);
  EXPECT_EQ(box.x2, 500);
  EXPECT_EQ(box.y2, 300);
  answer.region2.Add(0, 0);
  EXPECT_EQ(&acdCnvParmRegion(answer), &answer.region2);
  answer.count1 = 3;
  answer.buffer1 = lmemAlloc(24);
  void* none = nullptr;
  uint32_t zero = 0;
  acdFreeOwnedBuffer(&zero, &none);   // a count of 0 owns nothing
  acdCnvParmFree(&answer);
  EXPECT_EQ(answer.count1, 0u);
  EXPECT_EQ(answer.buffer1, nullptr);
  EXPECT_EQ(answer.region1.GetNum(), 0);
  EXPECT_EQ(answer.region2.GetNum(), 0);

  B_FigNode* line = hs::test::makeFigure(hs::test::drawing()->firstSheet, 0x10);
  std::vector<tagRPT> ports, outline{{1, 1}};
  acmdSubsetBuildSnapLists(line, &ports, &outline, nullptr);
  EXPECT_TRUE(outline.empty());
}

class SubsetPanel : public SubsetPart {
 protected:
  void SetUp() override {
    SubsetPart::SetUp();
    ASSERT_EQ(disp.SeqFileToNodeLink("FAN-01", file().c_str()), 1);
    part = disp.GetPartNode();
  }
  void TearDown() override {
    if (stamp.HasWindow()) stamp.DestroyWindow();
    SubsetPart::TearDown();
  }
  void open() { ASSERT_TRUE(stamp.Create(ACD_SBDR_TEMPLATE, bwndGetMainFrame())); }
  static size_t keyed(int64_t code) {
    size_t n = 0;
    for (const hs::Event& e : hs::events()) n += e.kind == "keyed" && e.code == code;
    return n;
  }
  ZCO_CCompDisp disp;
  B_FigNode* part = nullptr;
  ACD_CSubsetDrag stamp;
};

TEST_F(SubsetPanel, TurnsStayNormalised) {
  stamp.m_mode = 0;
  open();
  stamp.SetAngle(90, 2);   // step 180
  stamp.RotateLeft();
  EXPECT_EQ(stamp.m_curAngle, 270);
  stamp.RotateLeft();
  EXPECT_EQ(stamp.m_curAngle, 90);
  stamp.SetAngle(0, 0);    // step 45
  stamp.RotateRight();
  EXPECT_EQ(stamp.m_curAngle, 315);
}

TEST_F(SubsetPanel, AnAngleOutOfRangeIsRefusedAndTheDefaultComesBack) {
  stamp.m_mode = 0;
  open();
  stamp.SetAngle(45, 0);
  stamp.UserFocus(IDC_SBS_ANGLE);
  stamp.UserSetText(IDC_SBS_ANGLE, "400");
  stamp.UserFocus(IDC_SBS_L);
  EXPECT_EQ(keyed(0x500400CF), 1u);
  EXPECT_EQ(stamp.CtlText(IDC_SBS_ANGLE), "45");
  EXPECT_EQ(stamp.m_defAngle, 45);
  stamp.UserFocus(IDC_SBS_ANGLE);
  stamp.UserSetText(IDC_SBS_ANGLE, "120");
  stamp.UserFocus(IDC_SBS_L);
  EXPECT_EQ(keyed(0x500400CF), 1u);
  EXPECT_EQ(stamp.m_defAngle, 120);
}

TEST_F(SubsetPanel, SizesFromThePartAndBackIntoIt) {
  stamp.m_mode = 0;
  open();
  stamp.ReadPartSize(part, &disp);
  EXPECT_EQ(stamp.m_L, 1000);
  EXPECT_EQ(stamp.m_W, 600);
  EXPECT_EQ(stamp.m_H, 300);
  EXPECT_EQ(stamp.CtlText(IDC_SBS_L), "1000");
  // A saved record equal to the part's rounded sizes changes nothing; another one is taken.
  tagACD_SubsetSizeSet same{1000, 600, 300, 0, 0};
  stamp.m_changed = 0;
  stamp.RestorePartSize(part, &disp, &same);
  EXPECT_EQ(stamp.m_changed, 0);
  tagACD_SubsetSizeSet other{1200, 600, 300, 2500, 0};
  stamp.RestorePartSize(part, &disp, &other);
  EXPECT_EQ(stamp.m_changed, 1);
  EXPECT_EQ(stamp.m_L, 1200);
  EXPECT_EQ(stamp.m_FL, 2500);
  stamp.ApplyPartSize(part, &disp);
  ZCO_CCompArea area(part, &disp);
  EXPECT_DOUBLE_EQ(area.Length(), 1200);
  EXPECT_DOUBLE_EQ(area.Width(), 600);
  double level = 0;
  bobjSend(part, ZCO_MSG_LEVEL_GET, &level);
  EXPECT_EQ(level, 2500);
}

TEST_F(SubsetPanel, EditsTakeOnlyValuesInRange) {
  stamp.m_mode = 0;
  open();
  stamp.ReadPartSize(part, &disp);
  struct Case {
    int id;
    const char* text;
    int32_t ACD_CSubsetSizePanel::*field;
    int32_t want;
  } cases[] = {
      {IDC_SBS_L, "99999", &ACD_CSubsetSizePanel::m_L, 99999},
      {IDC_SBS_L, "100000", &ACD_CSubsetSizePanel::m_L, 10000},   // the edit takes five characters
      {IDC_SBS_W, "0", &ACD_CSubsetSizePanel::m_W, 600},       {IDC_SBS_W, "12a", &ACD_CSubsetSizePanel::m_W, 600},
      {IDC_SBS_FL, "-99999", &ACD_CSubsetSizePanel::m_FL, -99999},
      {IDC_SBS_FL, "999999", &ACD_CSubsetSizePanel::m_FL, 999999},
  };
  for (const Case& c : cases) {
    stamp.UserSetText(c.id, c.text);
    stamp.ReadSizeEdits();
    EXPECT_EQ(stamp.*c.field, c.want) << c.text;
  }
  EXPECT_EQ(stamp.m_changed, 1);
}

TEST_F(SubsetPanel, AZeroWidthIsShownAsZeroAndKept) {
  ZCO_CCompDisp edge;
  ASSERT_EQ(edge.SeqFileToNodeLink("EDGE-01", file().c_str()), 1);
  stamp.m_mode = 0;
  open();
  stamp.ReadPartSize(edge.GetPartNode(), &edge);
  stamp.EnableSizeEdits(edge.GetPartNode());
  EXPECT_TRUE(stamp.IsCtlEnabled(IDC_SBS_L));
  EXPECT_FALSE(stamp.IsCtlEnabled(IDC_SBS_H));   // height 0
  EXPECT_EQ(stamp.CtlText(IDC_SBS_H), "0");
  stamp.m_L = 400;
  stamp.ApplyPartSize(edge.GetPartNode(), &edge);
  ZCO_CCompArea area(edge.GetPartNode(), &edge);
  EXPECT_DOUBLE_EQ(area.Length(), 400);
  EXPECT_DOUBLE_EQ(area.Height(), 0);
}

TEST_F(SubsetPanel, DesignModeShowsNoFloorLevel) {
  AGB_sCSys.SetSekkeiMode(1);
  stamp.m_mode = 0;
  open();
  EXPECT_EQ(stamp.m_FL, 0);
  EXPECT_FALSE(stamp.IsCtlVisible(IDC_SBS_FL));
  EXPECT_TRUE(stamp.IsCtlVisible(IDC_SBS_FL_NONE));
  EXPECT_EQ(stamp.CtlText(IDC_SBS_FL_NONE), "設定なし");
}

TEST_F(SubsetPanel, MirrorCheckReflectsThePartOnce) {
  stamp.m_mode = 0;
  open();
  stamp.m_part = part;
  EXPECT_EQ(acdSubsetIsMirrored(part), 0);
  stamp.UserClick(IDC_SBS_MIRROR);
  EXPECT_EQ(acdSubsetIsMirrored(part), 1);
  EXPECT_EQ(stamp.m_changed, 1);
  ZFG_PortListReply reply;
  ASSERT_EQ(bobjSend(part, ZFG_MSG_PORT_LIST, &reply), 0);
  EXPECT_EQ(reply.ports.GetAt(0)->point.x, 500);   // the port at -500 is now at +500
  stamp.UserClick(IDC_SBS_MIRROR);
  EXPECT_EQ(acdSubsetIsMirrored(part), 0);
}

}  // namespace

namespace {

// ---- the searches into the desk ---------------------------------------------------------------

class SearchProbe : public AIF_Subset_Sel {
 public:
  using AIF_Subset_Sel::Query;
};

class SubsetSearch : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_FALSE(dir.path.empty());
    subset_fixture::writeLibrary(dir.file("ASS0000001.MDB"), {{{"A", "1", "1"}, "FAN-01", "送風機", "FAN"},
                                                              {{"Q", "1", "1"}, "GRL-01", "送風口", "FANGRL"}});
    subset_fixture::writeLibrary(dir.file("ASS0000002.MDB"), {{{"B", "2", "1"}, "FAN-02", "送風機小", "FAN2"}});
    ASSERT_TRUE(CIF_SDB::CreateFile(dir.file("DESK.MDB").c_str()));
  }
  CIF_SUBSETKANRIINFO lib(const char* code) const {
    CIF_SUBSETKANRIINFO k;
    k.type = code[2];
    std::snprintf(k.code, sizeof k.code, "%s", code);
    std::snprintf(k.path, sizeof k.path, "%s", dir.file(std::string(code) + ".MDB").c_str());
    return k;
  }
  struct Hit {
    std::string code, cls, fileKey;
    int no;
  };
  std::vector<Hit> hitsOf() const {
    std::vector<Hit> out;
    CIF_SDB d;
    if (!d.Open(dir.file("DESK.MDB").c_str(), 0, 0, nullptr)) return out;
    for (d.MoveFirst(); !d.IsEOF(); d.MoveNext())
      out.push_back({std::string(d.m_PartCode), std::string(d.m_BunruiName), std::string(d.m_FileKey), d.m_No});
    return out;
  }
  TempFolder dir{"hs_subset_search"};
  SearchProbe dlg;
};

TEST_F(SubsetSearch, NameSearchLeavesOutExcludedClassificationsAndNumbersOnAcrossLibraries) {
  dlg.m_aExclude = {CString("*P"), CString("*Q"), CString("*R")};
  const std::string desk = dir.file("DESK.MDB");
  EXPECT_EQ(dlg.Query(desk.c_str(), lib("ASS0000001"), "*送風*", 8, 1), 1);
  EXPECT_EQ(dlg.Query(desk.c_str(), lib("ASS0000002"), "*送風*", 8, 2), 1);
  const std::vector<Hit> hits = hitsOf();
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].code, "FAN-01");
  EXPECT_EQ(hits[0].no, 1);
  EXPECT_EQ(hits[0].cls, "A/1/1");   // no classification table: the letters
  EXPECT_EQ(hits[0].fileKey, "ASS0000001");
  EXPECT_EQ(hits[1].code, "FAN-02");
  EXPECT_EQ(hits[1].no, 2);
  // The call-code search has no exclusion: the grille of classification Q is found.
  EXPECT_EQ(dlg.Query(desk.c_str(), lib("ASS0000001"), "*GRL*", 5, 3), 1);
  EXPECT_EQ(hitsOf().back().code, "GRL-01");
  EXPECT_EQ(dlg.Query(desk.c_str(), lib("ASS0000001"), "*", 3, 1), -1);   // no such search
  EXPECT_EQ(dlg.Query(desk.c_str(), lib("NOSUCHLIB0"), "*", 8, 1), 0);
}

// A part whose short name does not match is found by its long name in a library that has the
// long-name table, and its long name goes with it into the desk; the call-code search copies it
// as well.
TEST_F(SubsetSearch, APartIsFoundByItsLongNameWhichGoesWithItIntoTheDesk) {
  {
    CIF_SDB l;
    ASSERT_TRUE(l.Open(dir.file("ASS0000001.MDB").c_str(), 1, 0, nullptr));
    ASSERT_TRUE(cifLgNmRegLongName(l, "GRL-01", "天井用ユニバーサル形吹出口"));
  }
  const std::string desk = dir.file("DESK.MDB");
  EXPECT_EQ(dlg.Query(desk.c_str(), lib("ASS0000001"), "*ユニバーサル*", 8, 1), 1);
  EXPECT_EQ(dlg.Query(desk.c_str(), lib("ASS0000002"), "*ユニバーサル*", 8, 2), 0);   // no long names
  const std::vector<Hit> hits = hitsOf();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].code, "GRL-01");
  CIF_SDB d;
  ASSERT_TRUE(d.Open(desk.c_str(), 0, 0, nullptr));
  CString name;
  ASSERT_TRUE(cifLgNmGetLongName(d, "GRL-01", name));
  EXPECT_EQ(std::string(name), "天井用ユニバーサル形吹出口");
}

// The hits' pictures go with them from the library's picture store into the desk's; a hit
// without a picture, and a library without a store, add none.
TEST_F(SubsetSearch, HitsTakeTheirPicturesIntoTheDesk) {
  {
    CIF_Subset_Im store;
    ASSERT_EQ(store.OpenDB(dir.file("ASS0000001.MDB").c_str()), 1);
    ASSERT_EQ(store.Upd("FAN-01", CString("<svg>fan</svg>")), 1);
  }
  const std::string desk = dir.file("DESK.MDB");
  EXPECT_EQ(dlg.Query(desk.c_str(), lib("ASS0000001"), "*送風*", 8, 1), 2);
  EXPECT_EQ(dlg.Query(desk.c_str(), lib("ASS0000002"), "*送風*", 8, 3), 1);   // no store
  CIF_Subset_Im got;
  ASSERT_EQ(got.OpenDB(desk.c_str()), 1);
  CString picture;
  ASSERT_EQ(got.Find("FAN-01", &picture), 1);
  EXPECT_EQ(std::string(picture), "<svg>fan</svg>");
  EXPECT_EQ(got.Find("GRL-01", &picture), 0);
  EXPECT_EQ(got.Find("FAN-02", &picture), 0);
  // The call-code search copies the picture too, replacing the one the desk has.
  {
    CIF_Subset_Im store;
    ASSERT_EQ(store.OpenDB(dir.file("ASS0000001.MDB").c_str()), 1);
    ASSERT_EQ(store.Upd("FAN-01", CString("<svg>fan 2</svg>")), 1);
  }
  got.Close();
  EXPECT_EQ(dlg.Query(desk.c_str(), lib("ASS0000001"), "FAN", 5, 4), 1);
  ASSERT_EQ(got.OpenDB(desk.c_str()), 1);
  ASSERT_EQ(got.Find("FAN-01", &picture), 1);
  EXPECT_EQ(std::string(picture), "<svg>fan 2</svg>");
}

TEST_F(SubsetSearch, ClassificationTextOfTheDesk) {
  // A library that is itself a search desk keeps its records' text; a long text is cut to 254
  // bytes where byte 254 starts a double-byte character, else to 255.
  {
    hs::dao::Database db;
    db.open(dir.file("ASS0000002.MDB"), false);
    hs::dao::FieldDef name;
    name.name = "名称";
    name.size = 50;
    name.allowZeroLength = true;
    db.createTable("ﾏｽﾀ", {name});
    db.execute("INSERT INTO [ﾏｽﾀ] ([名称]) VALUES ('検索結果ﾃﾞｽｸ')");
  }
  struct Case {
    std::string text, kept;
  } cases[] = {
      {"分類/小", "分類/小"},
      {std::string(254, 'a') + "分類", std::string(254, 'a')},
      {std::string(255, 'a') + "分類", std::string(255, 'a')},
  };
  for (const Case& c : cases) {
    {
      hs::dao::Database db;
      db.open(dir.file("ASS0000002.MDB"), false);
      db.execute("UPDATE [ｻﾌﾞｾｯﾄ] SET [分類名称] = '" + c.text + "'");
    }
    const std::string desk = dir.file("DESK.MDB");
    std::filesystem::remove(desk);
    ASSERT_TRUE(CIF_SDB::CreateFile(desk.c_str()));
    ASSERT_EQ(dlg.Query(desk.c_str(), lib("ASS0000002"), "*送風*", 8, 1), 1);
    const std::vector<Hit> hits = hitsOf();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].cls, c.kept) << c.text.size();
  }
}

}  // namespace

namespace {

// ---- the fit work record ----------------------------------------------------------------------

class SubsetFitWork : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    w.Init();
  }
  void TearDown() override {
    w.Release();
    HostTest::TearDown();
  }
  tagACC_SbsFitWork w;
};

TEST_F(SubsetFitWork, PlacementTurnsBackWhenMirroredAndNeedsALiveMember) {
  double a = 0;
  tagRPT p;
  EXPECT_EQ(w.GetPlacement(&p, &a), 0);
  w.member = hs::test::makeFigure(hs::test::drawing()->firstSheet, FIG_KIND_MEMBER);
  w.place = {100, 200};
  struct Case {
    double angle;
    int mirrored;
    double want;
  } cases[] = {{200, 1, 20}, {90, 1, 270}, {180, 1, 0}, {90, 0, 90}};
  for (const Case& c : cases) {
    w.angle = c.angle;
    w.mirrored = c.mirrored;
    ASSERT_EQ(w.GetPlacement(&p, &a), 1);
    EXPECT_EQ(a, c.want) << c.angle;
    EXPECT_EQ(p.x, 100);
  }
  bobjDelete(w.member, 0);
  EXPECT_EQ(w.GetPlacement(&p, &a), 0);
}

TEST_F(SubsetFitWork, ReverseOfTheFirstCandidate) {
  EXPECT_EQ(w.FindReverse(1), 0);
  w.candidates.Add(tagACC_SbsPortPair{3, 7});
  EXPECT_EQ(w.FindReverse(1), 0);   // one candidate
  w.candidates.Add(tagACC_SbsPortPair{1, 2});
  w.candidates.Add(tagACC_SbsPortPair{7, 3});
  EXPECT_EQ(w.FindReverse(1), 2);
  EXPECT_EQ(w.FindReverse(0), 0);
  w.Clear();
  EXPECT_EQ(w.candidates.GetSize(), 0u);
  EXPECT_EQ(w.FindReverse(1), 0);
}

TEST(SubsetNodeQuery, InitClearsEveryByte) {
  tagACC_SbsNodeQuery q;
  std::memset(static_cast<void*>(&q), 0xAB, sizeof q);
  accSbsNodeQueryInit(&q);
  const unsigned char* b = reinterpret_cast<const unsigned char*>(&q);
  for (size_t i = 0; i < sizeof q; ++i) EXPECT_EQ(b[i], 0) << i;
}

}  // namespace

// The pitch sizes open with "すべて同サイズ" only when ② equals ① and ③ and ④ equal it or are not
// set (0 or less); for a rectangular duct the heights too.
TEST(PitchSizes, AllTheSameWhenTheLaterPairsFollowTheFirst) {
  struct Case {
    int32_t size[8];
    bool rect;
    bool same;
  };
  const Case cases[] = {
      {{300, 0, 300, 0, 0, 0, 0, 0}, false, true},
      {{300, 0, 300, 0, 250, 0, 0, 0}, false, false},
      {{300, 0, 250, 0, 0, 0, 0, 0}, false, false},
      {{300, 0, 300, 0, -1, 0, 300, 0}, false, true},
      {{400, 300, 400, 300, 400, 300, 400, 300}, true, true},
      {{400, 300, 400, 200, 0, 0, 0, 0}, true, false},
      {{400, 300, 400, 200, 0, 0, 0, 0}, false, true},
  };
  for (const Case& c : cases) EXPECT_EQ(ACD_DPitch::AllSame(c.size, c.rect), c.same) << c.size[2] << " " << c.size[4];
}

// ---- the list display of the library dialog ----------------------------------------------------

namespace {

// The dialog with its list display counted.
class ListProbe : public AIF_Subset_Sel {
 public:
  explicit ListProbe(int mode) : AIF_Subset_Sel(nullptr, mode) {}
  void DisplayListbox() override {
    ++shown;
    AIF_Subset_Sel::DisplayListbox();
  }
  int shown = 0;
};

class SubsetListDisplay : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&player);
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  DialogPlayer player;
};

// Button 502 "リスト表示" shows the list again through the list display a product may override;
// a method chosen from the menu shows it too and is the method the dialog answers.
TEST_F(SubsetListDisplay, TheListButtonAndAMethodFromTheMenuShowTheListAgain) {
  ListProbe dlg(1);
  player.queued[AIF_SUBSET_SEL_TEMPLATE] = {playPress(CIF_IDC_LIST_BUTTON), playPress(CIF_IDC_LIST_BUTTON),
                                            playCancel()};
  dlg.DoModal();
  EXPECT_TRUE(player.done());
  EXPECT_EQ(dlg.shown, 1 + 2);   // at the start, then once a press
  int fromMenu = -1;
  EXPECT_EQ(dlg.GetHaitiMode(fromMenu), 0);
  EXPECT_EQ(fromMenu, 0);
  dlg.OnCommandArea();
  EXPECT_EQ(dlg.shown, 4);
  EXPECT_EQ(dlg.GetHaitiMode(fromMenu), 2);
  EXPECT_EQ(fromMenu, 1);
}

// The browser's layout gives the find button room only in the contexts that search, and the
// method label room only when the method is shown; the list takes what the row leaves.
TEST_F(SubsetListDisplay, TheLayoutGivesHiddenControlsNoRoom) {
  const struct {
    UINT context;
    int mode;
    bool find, label;
  } cases[] = {{4105, 1, true, true}, {4194, 0, true, false}, {4227, 1, false, true}, {4557, 0, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.context);
    ListProbe dlg(c.mode);
    dlg.m_nContextId = c.context;
    player.queued[AIF_SUBSET_SEL_TEMPLATE] = {playCancel()};
    dlg.DoModal();
    const RECT* find = dlg.WinMgr().GetRect(CIF_IDC_FIND);
    const RECT* label = dlg.WinMgr().GetRect(IDC_AIF_METHOD_LABEL);
    const RECT* list = dlg.WinMgr().GetRect(CIF_IDC_PARTS);
    const RECT* cancel = dlg.WinMgr().GetRect(IDCANCEL);
    ASSERT_TRUE(find && label && list && cancel);
    EXPECT_EQ(find->right - find->left > 0, c.find);
    EXPECT_EQ(label->right - label->left > 0, c.label);
    // The buttons stand in the last row under the list, the help button at its right.
    EXPECT_GE(cancel->top, list->bottom);
    EXPECT_GT(list->right - list->left, 0);
    EXPECT_GT(list->bottom - list->top, 0);
  }
}

}  // namespace

namespace {

// A symbol part drawn in three sizes (registration method 4 with its three factors, for sheets
// of scale ratio below 70, below 150 and from 150 on): a port at (-500, 0), a box of 1000 x 600.
void writeSymbolPart(const std::string& ncp, double big, double mid, double small) {
  using hs::dao::columnOf;
  hs::dao::Database db;
  db.create(ncp);
  std::vector<hs::dao::FieldDef> pf{columnOf("部品コード", dbText)};
  for (const char* n : {"X1", "Y1", "X2", "Y2", "H"}) pf.push_back(columnOf(n, dbDouble));
  pf.push_back(columnOf("登録方法", dbLong));
  for (const char* n : {"倍率大", "倍率中", "倍率小"}) pf.push_back(columnOf(n, dbDouble));
  db.createTable("部品", pf);
  hs::dao::Recordset b(db);
  b.open(dbOpenDynaset, "[部品]", 0);
  b.addNew();
  b.setField("部品コード", "SYM-01");
  b.setField("X1", -500.0);
  b.setField("Y1", -300.0);
  b.setField("X2", 500.0);
  b.setField("Y2", 300.0);
  b.setField("H", 300.0);
  b.setField("登録方法", 4);
  b.setField("倍率大", big);
  b.setField("倍率中", mid);
  b.setField("倍率小", small);
  b.update();
  db.close();
}

}  // namespace

// The base points of a symbol part follow the size it shows at on the sheet it is placed on: at
// 1:100 (the middle band, factor 1.0) the part drawn for its own drawing's scale is scaled by
// 100 over that drawing's ratio (1:50: twice the size); at 1:200 (the small band, factor 0.25) by
// a quarter of 200 over it, which is the size the part has.
TEST_F(SubsetPart, BasePointsOfASymbolPartFollowTheSheetsScaleBand) {
  ZCO_CCompDisp disp;
  writeSymbolPart(dir.file("S.NCP"), 2.0, 1.0, 0.25);
  ASSERT_EQ(disp.SeqFileToNodeLink("SYM-01", dir.file("S.NCP").c_str()), 1);
  B_FigNode* part = disp.GetPartNode();
  ASSERT_NE(part, nullptr);
  double c = 0, d = 0;
  bgbSheetScalePair(bfigGetNodeSheet(part), &c, &d);
  ASSERT_GT(c, 0);
  const double own = d / c;   // the ratio of the drawing that holds the part
  ASSERT_DOUBLE_EQ(own, 50);
  BGB_CZum* zum = hs::test::drawing();
  std::vector<tagRPT> ports, outline;
  struct Case {
    double denominator, factor;
  };
  for (const Case& k : {Case{100, 1.0}, Case{200, 0.25}}) {
    zum->SetZumenScale(1.0 / k.denominator);
    acmdSubsetBuildSnapLists(part, &ports, &outline, zum->firstSheet);
    const double s = k.denominator * k.factor / own;
    ASSERT_EQ(outline.size(), 4u);
    EXPECT_NEAR(outline[0].y, 300 * s, 1e-6) << k.denominator;   // top
    EXPECT_NEAR(outline[1].x, -500 * s, 1e-6) << k.denominator;  // left
    EXPECT_NEAR(outline[3].x, 500 * s, 1e-6) << k.denominator;   // right
  }
  // A part registered at actual size keeps its points.
  ASSERT_EQ(disp.SeqFileToNodeLink("FAN-01", file().c_str()), 1);
  acmdSubsetBuildSnapLists(disp.GetPartNode(), &ports, &outline, zum->firstSheet);
  ASSERT_EQ(ports.size(), 1u);
  EXPECT_EQ(ports[0].x, -500);
  EXPECT_EQ(outline[1].x, -500);
}
