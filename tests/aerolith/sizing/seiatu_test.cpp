// "seiatu" through the session engine: the calculation program started with an argument vector
// (a recording stand-in runs it), the rows of free runs and picked ducts handed over pick by pick,
// a pick taken back, the single-row dialog and the last-row state.
#include <gtest/gtest.h>

#include <fstream>

#include "ACD_Sei1.h"
#include "calculator_fixture.h"
#include "figcopy.h"
#include "figstore.h"
#include "formprops_internal.h"
#include "drawing_view.h"
#include "figure_maker.h"
#include "part_record.h"
#include "stepkit.h"
#include "win32/winsys_internal.h"

namespace {

class Seiatu : public Calculator {
 protected:
  void SetUp() override {
    Calculator::SetUp();
    std::ofstream(dir.file("SeiatuCalc.exe")) << "stand-in";
    hs::setProgramRunner([this](const hs::ProgramRun& run) -> std::optional<int> {
      runs.push_back(run.argv);
      return 0;
    });
  }
  void TearDown() override {
    acmdSeiatuClear();
    acmdSteps_seiatu.stepNo = 0;
    Calculator::TearDown();
  }
  // The program's rows as "code name length shape".
  static std::vector<std::string> rows() {
    std::vector<std::string> out;
    for (const ZTPB_CIfFormData& r : hs::formprops::programRows())
      out.push_back(std::string(r.m_code.GetString()) + " " + r.m_name.GetString() + " " + r.m_length.GetString() + " " +
                    std::to_string(r.m_shape));
    return out;
  }
  // A 400 x 300 rectangular straight duct from s to e on the current drawing's first sheet.
  static B_FigNode* duct(tagRPT3 s, tagRPT3 e) {
    BGB_CZum* zum = hs::test::drawing();
    tagACD_BziCreateParm rec;
    tagACD_BziAttrRec attr;
    partRecord(&rec, &attr, zum, zum->firstSheet, "DDCTD01STT", s, {e, {s.x, s.y, s.z + 1}});
    attr.sysKind = 2;
    for (auto& wh : attr.wh) wh[0] = 400, wh[1] = 300;
    return bobjCreate(zum->firstSheet, FIG_KIND_MEMBER, 6, &rec, 1);
  }
  void start() { run("new\nrun seiatu 501\nkey enter\nexpect status 0x2000022\nkey escape\nexpect idle\n"); }
  std::vector<std::vector<std::string>> runs;
};

TEST_F(Seiatu, StartsTheProgramWithAnArgumentVector) {
  start();
  ASSERT_EQ(runs.size(), 1u);
  ASSERT_EQ(runs[0].size(), 1u);
  EXPECT_EQ(runs[0][0], dir.path + "\\SeiatuCalc.exe");
  EXPECT_TRUE(hs::formprops::programRunning());
}

TEST_F(Seiatu, FreeRunsByTheLastRowState) {
  start();
  // Free points (0,0) -> (2500,0) -> (2500,1000) -> (2500,1000): one straight, then an elbow
  // before the next straight (the last row was a straight), then a straight of no length.
  run("run seiatu 502\npoint 0 0\npoint 2500 0\nexpect status 0xC300000\npoint 2500 1000\npoint 2500 1000\n");
  EXPECT_EQ(rows(), (std::vector<std::string>{"0001 直管 2.5 1", "1006 角ダクトエルボ  1", "0001 直管 1.0 1",
                                              "1006 角ダクトエルボ  1", "0001 直管  1"}));
  // Back takes the last pick's two rows out of the program.
  run("key back\nexpect status 0x2000001\n");
  EXPECT_EQ(rows().size(), 3u);
  bool deleted2 = false;
  for (const hs::Event& e : hs::events()) deleted2 |= e.kind == "formprops" && e.text == "DeleteRowFoward" && e.code == 2;
  EXPECT_TRUE(deleted2);
  EXPECT_EQ(acmdSeiatuState.picks.size(), 3u);   // the first free point and two runs
  run("key escape\nexpect idle\n");
  EXPECT_EQ(acmdSeiatuState.picks.size(), 0u);
  EXPECT_EQ(rows().size(), 3u);   // what was handed over stays in the program
}

TEST_F(Seiatu, PicksAlongOneStraightDuct) {
  start();
  B_FigNode* a = duct({0, 0, 2800}, {4000, 0, 2800});
  ASSERT_NE(a, nullptr);
  // Picks at 1000 and 3500 along the duct: one row for the 2.5 m between them, measured from
  // its first end; then a free point 2000 beyond the end: the elbow after the straight row, then
  // the straight of 2.5 m from the last pick.
  run("run seiatu 502\npoint 1000 0\nexpect status 0xC300001\npoint 3500 0\nexpect status 0xC300000\n"
      "point 6000 0\n");
  ASSERT_EQ(acmdSeiatuState.system.size(), 1u);
  EXPECT_EQ(acmdSeiatuState.system[0].segments.size(), 1u);
  EXPECT_EQ(acmdSeiatuState.system[0].segments[0].member, a);
  EXPECT_EQ(rows(), (std::vector<std::string>{"0001 直管 2.5 1", "1006 角ダクトエルボ  1", "0001 直管 2.5 1"}));
  const ZTPB_CIfFormData& r = hs::formprops::programRows()[0];
  EXPECT_EQ(r.m_tap1, 0);
  EXPECT_EQ(r.m_tap2, 0);
  EXPECT_DOUBLE_EQ(r.m_len1, 1000);
  EXPECT_DOUBLE_EQ(r.m_len2, 3500);
  run("key escape\nkey escape\nexpect idle\n");
}

TEST_F(Seiatu, PicksAlongARunOfJoinedStraights) {
  start();
  // A rectangular run of 5000 cut at the standard length 1820: pieces 0-1820, 1820-3640, 3640-5000.
  run("set divideStraight 1\nrun route\npanel 1031 400\npanel 1032 300\npoint 0 0\nmove 5000 0\npoint 5000 0\n"
      "key escape\nkey escape\nexpect idle\n");
  // The run's axis lies 200 to the side of the drawn line (its width's half).
  run("run seiatu 502\npoint 500 200\nexpect status 0xC300001\npoint 4500 200\nexpect status 0xC300000\n");
  ASSERT_EQ(acmdSeiatuState.system.size(), 1u);
  EXPECT_EQ(acmdSeiatuState.system[0].segments.size(), 3u);
  // The rest of the first piece from the pick (1.32 m), the whole middle piece (1.82 m), the
  // third piece up to the pick (0.86 m): together the 4 m between the picks.
  EXPECT_EQ(rows(), (std::vector<std::string>{"0001 直管 1.3 1", "0001 直管 1.8 1", "0001 直管 0.9 1"}));
  ASSERT_EQ(acmdSeiatuState.picks.size(), 2u);
  EXPECT_EQ(acmdSeiatuRowCount(acmdSeiatuState.picks[1]), 3);
  // Back: the three rows leave the program again.
  run("key back\n");
  EXPECT_TRUE(rows().empty());
  run("key escape\nexpect idle\n");
}

TEST_F(Seiatu, AFreeRunOntoAnotherSystem) {
  start();
  B_FigNode* a = duct({0, 0, 2800}, {4000, 0, 2800});
  B_FigNode* b = duct({0, 5000, 2800}, {4000, 5000, 2800});
  ASSERT_TRUE(a && b);
  // On A at 1000, a free point 2500 to the side, then onto B: A's rest toward its nearer end
  // (1.0 m), the free straight and its elbow, then the free straight onto B (2.5 m) and B from
  // its nearer end to the pick (1.0 m). B's system takes the place of A's.
  run("run seiatu 502\npoint 1000 0\npoint 1000 2500\npoint 1000 5000\nexpect status 0xC300000\n");
  EXPECT_EQ(rows(), (std::vector<std::string>{"0001 直管 1.0 1", "0001 直管 2.5 1", "1006 角ダクトエルボ  1",
                                              "0001 直管 2.5 1", "0001 直管 1.0 1"}));
  ASSERT_EQ(acmdSeiatuState.system.size(), 1u);
  ASSERT_EQ(acmdSeiatuState.system[0].segments.size(), 1u);
  EXPECT_EQ(acmdSeiatuState.system[0].segments[0].member, b);
  run("key escape\nkey escape\nexpect idle\n");
}

TEST_F(Seiatu, TargetsAreDuctsAndAirOutlets) {
  run("new\n");
  B_FigNode* a = duct({0, 0, 2800}, {4000, 0, 2800});
  EXPECT_EQ(acmdSeiatuIsTarget(a), 1);
  EXPECT_EQ(acmdSeiatuMemberKind(a), SEIATU_STRAIGHT);
  EXPECT_EQ(acmdSeiatuMemberKind(nullptr), SEIATU_FREE);
  // Air-conditioning part figures by their outlet attribute: a nonzero first byte and a second
  // byte of 0 to 3.
  struct Case {
    std::vector<uint8_t> attr;
    int target;
  } cases[] = {{{1, 0}, 1}, {{1, 3}, 1}, {{1, 4}, 0}, {{0, 1}, 0}, {{}, 0}};
  for (const Case& c : cases) {
    B_FigNode* n = hs::test::makeFigure(hs::test::drawing()->firstSheet, 0x120);
    n->kind |= 5u << 18;   // the air-conditioning product's part figure
    if (!c.attr.empty()) hs::test::setAttrGroup(n, 0x503, c.attr);
    EXPECT_EQ(acmdSeiatuIsTarget(n), c.target);
  }
}

TEST_F(Seiatu, AnAirOutletIsShownAsACopyThatPicksPassBy) {
  run("new\n");
  BGB_CZum* zum = hs::test::drawing();
  B_FigNode* outlet = hs::test::makeFigure(zum->firstSheet, 0x50120);
  hs::test::setAttrGroup(outlet, 0x503, {1, 0});
  hs::test::setPoints(outlet, {{0, 0, 2500}, {600, 0, 2500}});
  hs::test::setColour(outlet, 5);
  hs::test::setLineWidth(outlet, 3);
  acmdSeiatuState.window = zum->zid;
  BGB_CSheet* sheet = acmdSeiatuCreateSheet(static_cast<uint16_t>(zum->zid));
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(acmdSeiatuCreateSheet(static_cast<uint16_t>(zum->zid)), sheet);   // found, not made again
  SeiatuSegment s;
  s.kind = acmdSeiatuMemberKind(outlet);
  s.member = outlet;
  // Without rows nothing is drawn; with one the copy in the colour at the normal width.
  acmdSeiatuDrawSegment(static_cast<uint16_t>(zum->zid), s, SEIATU_COLOR_SENT);
  EXPECT_EQ(s.highlight, nullptr);
  s.rows.push_back(ZTPB_CIfFormData());
  acmdSeiatuDrawSegment(static_cast<uint16_t>(zum->zid), s, SEIATU_COLOR_SENT);
  ASSERT_NE(s.highlight, nullptr);
  EXPECT_EQ(bfigGetNodeSheet(s.highlight), sheet);
  EXPECT_EQ(hs::test::colourOf(s.highlight), SEIATU_COLOR_SENT);
  EXPECT_EQ(hs::test::lineWidthOf(s.highlight), 0);
  EXPECT_EQ(hs::test::colourOf(outlet), 5u);
  EXPECT_EQ(bobjGetLink(s.highlight), 0);
  // Drawn once: a segment that has its highlight keeps it.
  B_FigNode* first = s.highlight;
  acmdSeiatuDrawSegment(static_cast<uint16_t>(zum->zid), s, SEIATU_COLOR_SYSTEM);
  EXPECT_EQ(s.highlight, first);
  // The copy carries the outlet attribute, but picks there meet the outlet alone.
  EXPECT_EQ(acmdSeiatuPickMember(zum, 10, {300, 0}), outlet);
  BCLB_CPickOut2 out(1);
  ASSERT_EQ(out.Set(zum->zid, 10, {300, 0}), 1);
  tagBCLB_PickFig hit, again;
  ASSERT_EQ(out.Get(&hit, 0), 1);
  ASSERT_EQ(out.Get(&again, 0), 1);
  EXPECT_EQ(hit.fig, outlet);
  EXPECT_EQ(again.fig, outlet);   // round again: no second candidate
  SeiatuPick p;
  p.segments.push_back(s);
  acmdSeiatuErasePick(static_cast<uint16_t>(zum->zid), p);
  EXPECT_FALSE(bfigIsAlive(first));
  acmdSeiatuDeleteSheet(static_cast<uint16_t>(zum->zid));
  EXPECT_EQ(acmdSeiatuFindSheet(static_cast<uint16_t>(zum->zid)), nullptr);
}

TEST_F(Seiatu, RowStateSetsTheElbowOfTheNextFreeRun) {
  start();
  // 0 and 0: not a straight, round: the next free run from a free point starts with its straight
  // only; from a point after a straight row the round elbow "1001" comes first.
  run("run seiatu 505\nvalue 0\nvalue 0\nkey enter\nexpect status 0x2000022\nkey escape\nexpect idle\n");
  EXPECT_EQ(acmdSeiatuState.straightFlag, 0);
  EXPECT_EQ(acmdSeiatuState.shape, 2);
  run("run seiatu 505\nvalue 1\nvalue 1\nkey enter\nkey escape\n");
  EXPECT_EQ(acmdSeiatuState.straightFlag, 1);
  EXPECT_EQ(acmdSeiatuState.shape, 1);
}

TEST_F(Seiatu, SingleRowDialog) {
  start();
  run("dialog 7110 ok\nrun seiatu 503\nkey enter\nexpect status 0x2000022\nkey escape\n");
  ASSERT_EQ(hs::formprops::programRows().size(), 1u);
  const ZTPB_CIfFormData& r = hs::formprops::programRows()[0];
  EXPECT_STREQ(r.m_code.GetString(), "0001");
  EXPECT_EQ(r.m_shape, 2);
  EXPECT_STREQ(r.m_text28.GetString(), "350");
  EXPECT_EQ(acmdSeiatuState.straightFlag, 1);
  EXPECT_EQ(acmdSeiatuState.shape, 2);
  // Cancelled: nothing is sent.
  run("dialog 7110 cancel\nrun seiatu 503\nkey enter\nkey escape\n");
  EXPECT_EQ(hs::formprops::programRows().size(), 1u);
}

TEST_F(Seiatu, NothingGoesOutWithoutTheProgram) {
  run("new\nrun seiatu 502\npoint 0 0\npoint 1000 0\nexpect status 0x8300000\nkey escape\n");
  EXPECT_TRUE(hs::formprops::programRows().empty());
}

// The command table hands "seiatu" to its own driver, which refuses a step the command does not
// have (506) and a step number the analysis cannot place, reporting with its own file's base.
TEST_F(Seiatu, DriverReportsWithItsOwnBase) {
  const tagACMD_CmdEntry* row = nullptr;
  for (const tagACMD_CmdEntry& e : acmdCmdTable)
    if (std::string(e.name) == "seiatu") row = &e;
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->driver, &acmdSeiatu);
  const uint32_t base = LDE_CSourceInfo(".\\ACD\\AcmdSei1.cpp").base();
  hs::clearEvents();
  tagBCD_IF_Item item{};
  item.counter = 1600;
  item.reqStep = 506;
  EXPECT_EQ(acmdSeiatu(&item), 0);
  EXPECT_EQ(item.counter, 1601);
  std::vector<uint32_t> errors;
  for (const auto& e : hs::events())
    if (e.kind == "diag" && e.detail == "error") errors.push_back(uint32_t(e.code));
  EXPECT_EQ(errors, (std::vector<uint32_t>{base | 0x58u}));
}

}  // namespace
