// The member picture bulk registration of the developer build: a list of member codes in the
// working folder, each drawn in a work drawing and registered as "A0111" + code in the duct or
// pipe component file of the common-data folder; the failures logged; the closing messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Acmdbzfg.h"
#include "ACMDSRCH.h"
#include "bgbsys.h"
#include "bgb_layername.h"
#include "codekit.h"
#include "zgb_dyotokro.h"
#include "drawing_view.h"
#include "figstore.h"
#include "dao/jet.h"
#include "parts_library.h"
#include "route_session.h"
#include "session.h"
#include "temp_folder.h"
#include "ventui.h"
#include "wizard.h"

namespace {

namespace wz = hs::wizard;

int bzifigDriver(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdBziFigStepTable); }
const tagACMD_CmdEntry kTable[] = {{"bzifig", bzifigDriver}};
int16_t g_state = 0;
int bzifigSearch(BCD_CmdSearchItem* r) {
  return acmdSearchTable(reinterpret_cast<tagACMD_SearchItem*>(r), kTable, 1, &g_state);
}

// A part registered in a component file: its plan box and the points of its figures.
struct Registered {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::vector<std::string> figures;
};

class BziFig : public RouteSessionTest {
 protected:
  void SetUp() override {
    RouteSessionTest::SetUp();
    wz::addLookup("bzifig", bzifigSearch);
    folder = std::make_unique<TempFolder>("bzifig");
    dir = folder->path + "/";
    BGB_sCSys.pathData.SetDir_Work(dir);
    BGB_sCSys.pathData.SetDirs(dir, dir);
    for (const char* f : {ACMD_BZIFIG_DUCT_FILE, ACMD_BZIFIG_PIPE_FILE}) {
      parts_library::writeComponents(dir + f, {}, {});
      parts_library::writeFigures(dir + f, {});
    }
    ASSERT_TRUE(run("new\n")) << last;
  }
  void TearDown() override {
    acmdBziFigStepTable.stepNo = 0;
    acmdBziFigStepTable.status = 1;
    RouteSessionTest::TearDown();
  }
  bool run(const std::string& text) {
    std::ostringstream err;
    const bool ok = session->runText("bzifig", text, err);
    last = err.str();
    return ok;
  }
  void writeList(const std::string& text) { std::ofstream(dir + ACMD_BZIFIG_LIST, std::ios::binary) << text; }
  std::string read(const char* name) const {
    std::ifstream in(dir + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  bool exists(const char* name) const { return std::filesystem::exists(dir + name); }
  // The parts of a component file by code.
  std::map<std::string, Registered> parts(const char* file) const {
    std::map<std::string, Registered> out;
    hs::dao::Database db;
    db.open(dir + file, true);
    hs::dao::Recordset b(db);
    b.open(dbOpenSnapshot, "[部品]", 0);
    for (; !b.isEOF(); b.moveNext()) {
      Registered& r = out[b.getField("部品コード").asText()];
      r.x1 = b.getField("X1").asDouble(), r.y1 = b.getField("Y1").asDouble();
      r.x2 = b.getField("X2").asDouble(), r.y2 = b.getField("Y2").asDouble();
    }
    hs::dao::Recordset g(db);
    g.open(dbOpenSnapshot, "[図形]", 0);
    for (; !g.isEOF(); g.moveNext()) out[g.getField("部品コード").asText()].figures.push_back(g.getField("点").asText());
    db.close();
    return out;
  }
  static std::vector<std::string> boxes() {
    std::vector<std::string> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "msgbox") out.push_back(e.text);
    return out;
  }
  std::unique_ptr<TempFolder> folder;
  std::string dir;
  std::string last;
};

constexpr const char* kRun = "run bzifig 501\nanswer ok\nanswer ok\nkey enter\nkey escape\nexpect idle\n";

// A comment, a code in lower case between blanks, codes the part tables do not hold and an empty
// line are logged as picture errors, the others registered; the closing message asks for the log.
TEST_F(BziFig, RegistersEachCodeAndLogsTheFailures) {
  writeList("# pictures of the duct and pipe members\r\n"
            "  dspid01stt  \r\n"
            "PIPEPSGP\r\n"
            "DFLXDFL001\r\n"
            "DSNTD01SED\r\n"
            "ZPMPT01SEP\r\n"
            "dsntdiff00\r\n"
            "XXXXNOCODE\r\n"
            "   \r\n");
  std::ofstream(dir + ACMD_BZIFIG_LOG, std::ios::binary) << "an old log\r\n";
  ASSERT_TRUE(run(kRun)) << last;
  const std::vector<std::string> shown = boxes();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "部材絵柄一括登録を行ないます。よろしいですか。");
  EXPECT_EQ(shown[1], "エラーの発生した部材コードがありました。bzifig.logを確認してください。");
  EXPECT_EQ(read(ACMD_BZIFIG_LOG), "DSNTDIFF00 は部材絵柄取得エラーで登録失敗しました。\r\n"
                                   "XXXXNOCODE は部材絵柄取得エラーで登録失敗しました。\r\n"
                                   " は部材絵柄取得エラーで登録失敗しました。\r\n");
  const auto ducts = parts(ACMD_BZIFIG_DUCT_FILE);
  const auto pipes = parts(ACMD_BZIFIG_PIPE_FILE);
  // Ducts and sleeves in the duct file, pipes in the pipe file, each as "A0111" + code.
  EXPECT_EQ(ducts.count("A0111DSPID01STT"), 1u);
  EXPECT_EQ(ducts.count("A0111DFLXDFL001"), 1u);
  EXPECT_EQ(ducts.count("A0111DSNTD01SED"), 1u);
  EXPECT_EQ(ducts.count("A0111PIPEPSGP"), 0u);
  EXPECT_EQ(pipes.count("A0111PIPEPSGP"), 1u);
  EXPECT_EQ(pipes.count("A0111ZPMPT01SEP"), 1u);   // a pipe support: its picture, in the pipe file
  EXPECT_EQ(pipes.size(), 2u);
  // The round straight of 500 is laid from -0.75 t to 0.75 t of its layout size t = 500, the
  // pipe straight of 100 from -1.25 t to 1.25 t; the pictures are plain figures.
  const Registered& duct = ducts.at("A0111DSPID01STT");
  EXPECT_NEAR(duct.x1, -375, 1e-6);
  EXPECT_NEAR(duct.x2, 375, 1e-6);
  EXPECT_NEAR(duct.y1, -250, 1e-6);
  EXPECT_NEAR(duct.y2, 250, 1e-6);
  EXPECT_FALSE(duct.figures.empty());
  const Registered& pipe = pipes.at("A0111PIPEPSGP");
  EXPECT_NEAR(pipe.x1, -125, 1e-6);
  EXPECT_NEAR(pipe.x2, 125, 1e-6);
  // The flexible duct runs through its four route points.
  const Registered& flex = ducts.at("A0111DFLXDFL001");
  EXPECT_LE(flex.x1, -825 + 1e-6);
  EXPECT_GE(flex.x2, 825 - 1e-6);
  // The support's picture is centred on the origin.
  const Registered& support = ducts.at("A0111DSNTD01SED");
  EXPECT_NEAR(support.x1 + support.x2, 0, 1e-6);
  EXPECT_NEAR(support.y1 + support.y2, 0, 1e-6);
  // The current drawing is left as it was; the work drawing is gone.
  EXPECT_TRUE(hs::test::figures().empty());
}

TEST_F(BziFig, AListThatAllSucceedsLeavesNoLog) {
  writeList("DSPID01STT\r\nPIPEPSGP\r\n");
  std::ofstream(dir + ACMD_BZIFIG_LOG, std::ios::binary) << "an old log\r\n";
  ASSERT_TRUE(run(kRun)) << last;
  const std::vector<std::string> shown = boxes();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], "全て正常に終了しました。");
  EXPECT_FALSE(exists(ACMD_BZIFIG_LOG));
}

TEST_F(BziFig, AMissingListIsAReadingError) {
  ASSERT_TRUE(run(kRun)) << last;
  const std::vector<std::string> shown = boxes();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], "テキストファイルの読み込みでエラーが発生しました。");
}

TEST_F(BziFig, CancelAtTheQuestionDoesNothing) {
  writeList("DSPID01STT\r\n");
  std::ofstream(dir + ACMD_BZIFIG_LOG, std::ios::binary) << "an old log\r\n";
  ASSERT_TRUE(run("run bzifig 501\nanswer cancel\nkey enter\nkey escape\nexpect idle\n")) << last;
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_EQ(read(ACMD_BZIFIG_LOG), "an old log\r\n");
  EXPECT_TRUE(parts(ACMD_BZIFIG_DUCT_FILE).empty());
}

// A drawn picture is plain figures in the colour B of its figure kind (5 for a pipe, 174 for a
// duct), the member itself gone; a fitting the engine gives no picture of is not drawn.
TEST_F(BziFig, APictureIsPlainFiguresInItsColours) {
  BGB_CZum* zum = hs::test::drawing();
  const struct {
    const char* code;
    uint32_t colour;
  } cases[] = {{"PIPEPSGP", 5}, {"DSPID01STT", 174}, {"PFLXPFL001", 3}, {"DFLXDFL001", 174}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_EQ(acmdBziFigDraw(c.code, zum->zid), 1);
    const std::vector<B_FigNode*> figs = hs::test::figures(zum);
    ASSERT_FALSE(figs.empty());
    for (B_FigNode* f : figs) {
      EXPECT_TRUE((f->kind & 0xFFFFu) == 56 || (f->kind & 0xFFFFu) == 72) << f->kind;
      EXPECT_EQ(hs::test::colourOf(f), c.colour);
      bobjDelete(f, 0);
    }
  }
  EXPECT_EQ(acmdBziFigDraw("DSPID91S00", zum->zid), 0);
  EXPECT_TRUE(hs::test::figures(zum).empty());
}

// A picture of a part of the rectangular-duct group (the supports, the hangers), of a refrigerant
// part (a copper tee, a refrigerant line) or of a sheath or refrigerant flexible pipe lies on the
// layer the drawing's settings name for that class (codes 2, 4 and 5), and on "通常" of group 4
// while the settings name none. Each picture is centred on the origin.
TEST_F(BziFig, PicturesLieOnTheLayerOfTheirClass) {
  BGB_CZum* zum = hs::test::drawing();
  ZGB_CDyotoKroLayer* rec = zgbDyotoKroLayer(ZGB_sCSys.GetShoki(zum));
  ASSERT_NE(rec, nullptr);
  const int32_t rect = bgbLayerAdd(zum, 4, "角ダクト部材");
  const int32_t reibai = bgbLayerAdd(zum, 4, "冷媒部材");
  const int32_t sheath = bgbLayerAdd(zum, 4, "さや管部材");
  const struct {
    const char* code;
    int32_t want;
  } cases[] = {{"DSNTD01SED", rect},   {"DSNTSIJIC0", rect},   {"DSNTBRKTL0", rect},  {"ZCU1T92S00", reibai},
               {"ZCU1HFK001", reibai}, {"ZFLXRFL001", sheath}, {"PFLXCDP001", sheath}};
  for (bool named : {false, true}) {
    if (named) {
      rec->SetLayer(ZGB_DYOTO_KRO_RECT, rect);
      rec->SetLayer(ZGB_DYOTO_KRO_REIBAI, reibai);
      rec->SetLayer(ZGB_DYOTO_KRO_SHEATH, sheath);
    }
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.code) + (named ? " named" : " none"));
      ASSERT_EQ(acmdBziFigDraw(c.code, zum->zid), 1);
      const std::vector<B_FigNode*> figs = hs::test::figures(zum);
      ASSERT_FALSE(figs.empty());
      double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
      for (B_FigNode* f : figs) {
        const char* name = bgbLayerName(zum, hs::test::layerOf(f));
        ASSERT_NE(name, nullptr);
        EXPECT_STREQ(name, named ? bgbLayerName(zum, c.want) : "通常");
        for (const tagRPT3& p : hs::test::axisOf(f))
          x1 = std::min(x1, p.x), y1 = std::min(y1, p.y), x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
        bobjDelete(f, 0);
      }
      EXPECT_GT(x2 - x1, 0);
      EXPECT_NEAR(x1 + x2, 0, 1e-6);
      EXPECT_NEAR(y1 + y2, 0, 1e-6);
    }
  }
}

// The refrigerant and sheath parts' pictures are drawn at the first pipe size of the settings:
// a copper tee is a run of four sizes and a branch rising 1.5 sizes beyond its side.
TEST_F(BziFig, ARefrigerantTeeIsDrawnAtTheFirstPipeSize) {
  BGB_CZum* zum = hs::test::drawing();
  const int16_t kept = AGB_sCSys.block.pipe[0];
  for (int16_t size : {int16_t(20), int16_t(50)}) {
    SCOPED_TRACE(size);
    AGB_sCSys.block.pipe[0] = size;
    ASSERT_EQ(acmdBziFigDraw("ZCU1T92S00", zum->zid), 1);
    double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
    for (B_FigNode* f : hs::test::figures(zum)) {
      for (const tagRPT3& p : hs::test::axisOf(f))
        x1 = std::min(x1, p.x), y1 = std::min(y1, p.y), x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
      bobjDelete(f, 0);
    }
    EXPECT_NEAR(x2 - x1, 4.0 * size, 1e-6);
    EXPECT_NEAR(y2 - y1, 2.5 * size, 1e-6);
  }
  AGB_sCSys.block.pipe[0] = kept;
}

TEST(BziFigRules, ColoursSteelClassesShapeBytesAndFiles) {
  const struct {
    uint16_t kind;
    uint32_t a, b;
  } colours[] = {{0x1050, 1, 174}, {0x2050, 3, 3}, {0x2000, 54, 5}, {0x2F00, 54, 5},
                 {0x1000, 54, 174}, {0x1150, 54, 174}, {0x0010, 54, 174}, {0x3000, 54, 174}};
  for (const auto& c : colours) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(acmdBziFigColours(c.kind).a, c.a);
    EXPECT_EQ(acmdBziFigColours(c.kind).b, c.b);
  }
  const std::map<int, int> steel = {{1444, 0}, {1445, 1}, {1447, 1}, {1448, 0}, {1450, 0},
                                    {1451, 1}, {1461, 1}, {1462, 0}, {0, 0}};
  for (const auto& [cls, is] : steel) EXPECT_EQ(acmdIsSteelClass(cls), is) << cls;
  EXPECT_EQ(acmdBziFigShapeByte("DSNTDIFF00"), 3);
  EXPECT_EQ(acmdBziFigShapeByte("DSNTBLEZ01"), 2);
  EXPECT_EQ(acmdBziFigShapeByte("DSNTCRML01"), 2);
  EXPECT_EQ(acmdBziFigShapeByte("DSNTD01SED"), 1);
  for (int family = 0; family < 16; ++family) {
    const bool duct = family == 0 || family == 1 || family == 4 || family == 5 || family == 6;
    EXPECT_STREQ(acmdBziFigCompFile(family), duct ? "ZssDuct.ncp" : "ZssHaikan.ncp") << family;
  }
  // A straight of the duct and pipe families reads as the family's straight kind.
  EXPECT_EQ(acmdBziFigKind("DSPID01STT"), 0x1000);
  EXPECT_EQ(acmdBziFigKind("PIPEPSGP"), 0x2000);
  EXPECT_EQ(acmdBziFigKind("DFLXDFL001"), 0x1050);
  EXPECT_EQ(acmdBziFigKind("XXXXNOCODE"), 0xFFFF);
}

}  // namespace
