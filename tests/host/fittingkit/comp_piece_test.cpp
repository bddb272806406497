// The member pieces of a component: read from the component file, made again as members of the
// part engine under the placed component (turned and carried with it, joined to each other,
// the run joined to the component's own ports), kept with the drawing, carried by the
// component's move and level, deleted with it; the piece at a port; refused additions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "figstore.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "partengine.h"
#include "parts_library.h"
#include "temp_folder.h"
#include "bco_compbase.h"
#include "bfg_nodeseq.h"
#include "cellkit_rows.h"
#include "dao/jet.h"
#include "zco_comp.h"
#include "zco_compdisp.h"
#include "zco_comppiece.h"

namespace {

// The valve unit "VUNIT" (box -200..800 x -150..150, height 200): pipe ports of 65 at
// (-200, 0, 100) facing -x and (800, 0, 100) facing +x; three pipe pieces of 65 between them,
// meeting at 100 and 500.
const std::vector<parts_library::Piece> kPieces = {{"VUNIT", "PIPEPSGP", "-200 0 100", "100 0 100", 65},
                                                   {"VUNIT", "PIPEPSGP", "100 0 100", "500 0 100", 65},
                                                   {"VUNIT", "PIPEPSGP", "500 0 100", "800 0 100", 65}};
const double kEnds[4] = {-200, 100, 500, 800};

tagRPT3 placed(double x, double y, double z, const tagRPT& at, double angle) {
  const double a = angle * M_PI / 180.0;
  return {at.x + std::cos(a) * x - std::sin(a) * y, at.y + std::sin(a) * x + std::cos(a) * y, z};
}

void expectNear(const tagRPT3& got, const tagRPT3& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-6) << what;
  EXPECT_NEAR(got.y, want.y, 1e-6) << what;
  EXPECT_NEAR(got.z, want.z, 1e-6) << what;
}

std::vector<B_FigNode*> pieces(B_FigNode* comp) {
  std::vector<B_FigNode*> out;
  for (B_FigNode* k : hs::fig::children(comp))
    if (bfigHandleID(k) == 1280) out.push_back(k);
  return out;
}

class CompPiece : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    ncp = dir.file("YSS.NCP");
    parts_library::writeComponents(ncp, {{"VUNIT", -200, -150, 800, 150, 200}, {"BARE", -100, -100, 100, 100, 100}},
                                   {{"VUNIT", -200, 0, 100, -1, 0, 0, 0, "PIPE", 65, 0},
                                    {"VUNIT", 800, 0, 100, 1, 0, 0, 0, "PIPE", 65, 0}});
    parts_library::writePieces(ncp, kPieces);
  }
  // The pieces of a component lie where the file puts them for the placement, in file order,
  // each of the pipe's code and kind, joined to its neighbours inside and open at the ports.
  void expectPieces(B_FigNode* comp, const tagRPT& at, double angle, double level, const std::string& what) {
    const std::vector<B_FigNode*> ps = pieces(comp);
    ASSERT_EQ(ps.size(), 3u) << what;
    B_FigNode* plain = part("PIPEPSGP", {0, 5000, 0}, {1000, 5000, 0}, 65, 0, 4);
    ASSERT_NE(plain, nullptr);
    for (size_t i = 0; i < ps.size(); ++i) {
      const std::string at_ = what + " piece " + std::to_string(i);
      char code[16] = {};
      ASSERT_EQ(zfigBziGetBziCode(ps[i], code), 1) << at_;
      EXPECT_STREQ(code, "PIPEPSGP") << at_;
      EXPECT_EQ(zfigBziGetSubID(ps[i]), zfigBziGetSubID(plain)) << at_;
      const auto& ports = hs::fig::data(ps[i])->ports;
      ASSERT_EQ(ports.size(), 2u) << at_;
      expectNear(ports[0].pos, placed(kEnds[i], 0, 100 + level, at, angle), at_ + " start");
      expectNear(ports[1].pos, placed(kEnds[i + 1], 0, 100 + level, at, angle), at_ + " end");
      EXPECT_EQ(ports[0].size[0], 65) << at_;
      // Inside the unit each piece is joined to the next one; its outer ends are the unit's.
      EXPECT_EQ(ports[0].partner, i == 0 ? 0u : ps[i - 1]->id) << at_;
      EXPECT_EQ(ports[1].partner, i + 1 == ps.size() ? 0u : ps[i + 1]->id) << at_;
    }
    bobjDelete(plain, 0);
  }
  TempFolder dir;
  std::string ncp;
};

TEST_F(CompPiece, PiecesAreMadeWithTheLoadedAndThePlacedComponent) {
  ZCO_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("VUNIT", ncp.c_str()), 1);
  expectPieces(disp.GetPartNode(), {0, 0}, 0, 0, "loaded");
  const struct {
    tagRPT at;
    double angle;
  } places[] = {{{0, 0}, 0}, {{1000, 2000}, 90}, {{-3000, 500}, 180}, {{4000, 4000}, 30}};
  for (const auto& pl : places) {
    const std::string what = "placed turned " + std::to_string(pl.angle);
    B_FigNode* comp = disp.DrawProc(sheet, pl.at, pl.angle);
    ASSERT_NE(comp, nullptr) << what;
    expectPieces(comp, pl.at, pl.angle, 0, what);
    // The piece at each of the component's ports, and the end there.
    const auto& cports = hs::fig::data(comp)->ports;
    ASSERT_EQ(cports.size(), 2u);
    int tap = -1;
    EXPECT_EQ(zcoCompPieceAt(comp, cports[0].pos, &tap), pieces(comp)[0]) << what;
    EXPECT_EQ(tap, 0) << what;
    EXPECT_EQ(zcoCompPieceAt(comp, cports[1].pos, &tap), pieces(comp)[2]) << what;
    EXPECT_EQ(tap, 1) << what;
    EXPECT_EQ(zcoCompPieceAt(comp, placed(300, 0, 100, pl.at, pl.angle), nullptr), nullptr) << what;
  }
  // A part without pieces has none.
  ASSERT_EQ(disp.SeqFileToNodeLink("BARE", ncp.c_str()), 1);
  EXPECT_TRUE(pieces(disp.DrawProc(sheet, {0, 0}, 0)).empty());
}

TEST_F(CompPiece, TheRunJoinsTheComponentsPortsAndThePiecesStayWithTheDrawing) {
  // A pipe run ending where the unit's first port comes.
  B_FigNode* run = part("PIPEPSGP", {-2200, 0, 100}, {-200, 0, 100}, 65, 0, 4);
  ASSERT_NE(run, nullptr);
  ZCO_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("VUNIT", ncp.c_str()), 1);
  B_FigNode* comp = disp.DrawProc(sheet, {0, 0}, 0);
  ASSERT_NE(comp, nullptr);
  EXPECT_EQ(hs::fig::data(comp)->ports[0].partner, run->id);
  EXPECT_EQ(hs::fig::data(run)->ports[1].partner, comp->id);
  const uint32_t id = comp->id;
  std::vector<uint32_t> ids;
  for (B_FigNode* k : pieces(comp)) ids.push_back(k->id);
  std::string err;
  const std::string file = dir.file("unit.db");
  ASSERT_TRUE(hs::fig::saveDrawing(file, &err)) << err;
  hs::fig::newDrawing();
  ASSERT_TRUE(hs::fig::openDrawing(file, &err)) << err;
  zum = hs::fig::currentDrawing();
  sheet = zum->firstSheet;
  B_FigNode* again = bfigNode(zum, id);
  ASSERT_NE(again, nullptr);
  expectPieces(again, {0, 0}, 0, 0, "reopened");
  std::vector<uint32_t> back;
  for (B_FigNode* k : pieces(again)) back.push_back(k->id);
  EXPECT_EQ(back, ids);
}

TEST_F(CompPiece, PiecesMoveAndRiseWithTheComponentAndGoWithIt) {
  ZCO_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("VUNIT", ncp.c_str()), 1);
  B_FigNode* comp = disp.DrawProc(sheet, {1000, 0}, 90);
  ASSERT_NE(comp, nullptr);
  // A loose pipe of the drawing joined to the outer end of the first piece does not follow.
  B_FigNode* loose = part("PIPEPSGP", {1000, -1200, 100}, {1000, -200, 100}, 65, 0, 4);
  ASSERT_NE(loose, nullptr);
  ASSERT_TRUE(hs::fig::connect(pieces(comp)[0], 0, loose, 1));
  tagRPT3 d{500, 250, 0};
  ASSERT_EQ(bobjSend(comp, ZCO_MSG_MOVE, &d), 0);
  expectPieces(comp, {1500, 250}, 90, 0, "moved");
  EXPECT_EQ(hs::fig::data(loose)->ports[1].partner, 0u);
  ZCO_LevelRec lv;
  lv.level = 400;
  ASSERT_EQ(bobjSend(comp, ZCO_MSG_LEVEL_SET, &lv), 0);
  expectPieces(comp, {1500, 250}, 90, 400, "raised");
  const std::vector<B_FigNode*> ps = pieces(comp);
  ASSERT_EQ(bobjDelete(comp, 0), 0);
  for (B_FigNode* k : ps) EXPECT_NE(bfigIsAlive(k), 1);
  EXPECT_EQ(bfigIsAlive(loose), 1);
}

// A scaled component carries its pieces in its own frame: each piece's ends lie where the scale
// puts them, the pieces stay joined to each other, and the outer ends meet the component's ports.
TEST_F(CompPiece, PiecesAreScaledWithTheComponent) {
  ZCO_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("VUNIT", ncp.c_str()), 1);
  const tagRPT at{1000, 2000};
  B_FigNode* comp = disp.DrawProc(sheet, at, 90);
  ASSERT_NE(comp, nullptr);
  ZCO_ScaleRec r;
  r.fx = 1.5;
  r.fy = 0.5;
  r.fz = 2;
  ASSERT_EQ(bobjSend(comp, ZCO_MSG_SCALE, &r), 0);
  const std::vector<B_FigNode*> ps = pieces(comp);
  ASSERT_EQ(ps.size(), 3u);
  for (size_t i = 0; i < ps.size(); ++i) {
    const std::string what = "piece " + std::to_string(i);
    const auto& ports = hs::fig::data(ps[i])->ports;
    ASSERT_EQ(ports.size(), 2u) << what;
    expectNear(ports[0].pos, placed(kEnds[i] * 1.5, 0, 200, at, 90), what + " start");
    expectNear(ports[1].pos, placed(kEnds[i + 1] * 1.5, 0, 200, at, 90), what + " end");
    EXPECT_EQ(ports[0].size[0], 65) << what;
    EXPECT_EQ(ports[0].partner, i == 0 ? 0u : ps[i - 1]->id) << what;
    EXPECT_EQ(ports[1].partner, i + 1 == ps.size() ? 0u : ps[i + 1]->id) << what;
  }
  const auto& cports = hs::fig::data(comp)->ports;
  ASSERT_EQ(cports.size(), 2u);
  expectNear(cports[0].pos, hs::fig::data(ps[0])->ports[0].pos, "first port");
  expectNear(cports[1].pos, hs::fig::data(ps[2])->ports[1].pos, "second port");
}

// A placed component stored back into a part file keeps its pieces there ("[部材]", about its
// base point) and not as figures or ports of its own: loaded from that file it has them again.
TEST_F(CompPiece, PiecesAreStoredWithTheComponentIntoAPartFile) {
  ZCO_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("VUNIT", ncp.c_str()), 1);
  B_FigNode* comp = disp.DrawProc(sheet, {1000, 2000}, 0);
  ASSERT_NE(comp, nullptr);
  // Into a part file that has no table of pieces yet, and into the part's own file again.
  const std::string fresh = dir.file("NEW.NCP");
  ASSERT_EQ(BCO_CComp::CreateFile(fresh.c_str(), 100, 0), 1);
  for (const std::string& file : {fresh, ncp}) {
    ZCO_CComp dest;
    ASSERT_EQ(dest.OpenFile(file.c_str()), 1) << file;
    BFG_CNodeSeq seq(0x90000003u, &dest, zum);
    ASSERT_EQ(seq.StoreStart(), 1);
    ASSERT_EQ(bobjSend(comp, BFG_MSG_STORE_SEQ, &seq), 0);
    EXPECT_EQ(seq.ports.size(), 2u) << "the pieces' ends are no ports of the component";
    for (const BFG_SeqFigure& f : seq.figures) EXPECT_NE(f.kind, 1280) << "a piece stored as a figure";
    ASSERT_EQ(seq.StoreEnd(), 1);
    BCO_CompBase base{};
    std::snprintf(base.code, sizeof base.code, "VSTORED");
    ASSERT_EQ(dest.AddBase(base), 1) << file;
    dest.CloseFile();
    ZCO_CCompDisp again;
    ASSERT_EQ(again.SeqFileToNodeLink("VSTORED", file.c_str()), 1) << file;
    expectPieces(again.GetPartNode(), {0, 0}, 0, 0, "stored into " + file);
  }
  // Copied into another part file, the part takes its pieces along.
  const std::string copy = dir.file("COPY.NCP");
  ASSERT_EQ(BCO_CComp::CreateFile(copy.c_str(), 100, 0), 1);
  ASSERT_EQ(bcompCompAddFileToFile(fresh.c_str(), copy.c_str(), "VSTORED"), 1);
  ZCO_CCompDisp copied;
  ASSERT_EQ(copied.SeqFileToNodeLink("VSTORED", copy.c_str()), 1);
  expectPieces(copied.GetPartNode(), {0, 0}, 0, 0, "copied");
  // Its definition removed, its pieces go too: a part stored again under the code has only its own.
  ZCO_CComp own;
  ASSERT_EQ(own.OpenFile(ncp.c_str()), 1);
  ASSERT_EQ(own.DelBase("VSTORED"), 1);
  own.CloseFile();
  hs::dao::Database db;
  db.open(ncp, true);
  EXPECT_EQ(hs::cellkit::countRows(db, "部材", "部品コード", "VSTORED"), 0);
}

TEST_F(CompPiece, APieceIsAddedOnlyToAComponentAndOnlyOfAPartTheEngineMakes) {
  ZCO_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("BARE", ncp.c_str()), 1);
  B_FigNode* comp = disp.DrawProc(sheet, {0, 0}, 0);
  ASSERT_NE(comp, nullptr);
  B_FigNode* pipe = part("PIPEPSGP", {0, 3000, 0}, {1000, 3000, 0}, 65, 0, 4);
  ASSERT_NE(pipe, nullptr);
  EXPECT_EQ(zcoCompPieceAdd(pipe, "PIPEPSGP", {0, 0, 0}, {100, 0, 0}, 65), nullptr);
  EXPECT_EQ(zcoCompPieceAdd(nullptr, "PIPEPSGP", {0, 0, 0}, {100, 0, 0}, 65), nullptr);
  EXPECT_EQ(zcoCompPieceAdd(comp, "NOSUCHCODE", {0, 0, 0}, {100, 0, 0}, 65), nullptr);
  EXPECT_EQ(zcoCompPieceAdd(comp, "", {0, 0, 0}, {100, 0, 0}, 65), nullptr);
  EXPECT_EQ(zcoCompPieceAdd(comp, "PIPEPSGP", {0, 0, 0}, {0, 0, 0}, 65), nullptr);
  EXPECT_TRUE(pieces(comp).empty());
  // Two pieces meeting end to end are joined there; their other ends stay open.
  B_FigNode* a = zcoCompPieceAdd(comp, "pipepsgp", {-100, 0, 50}, {0, 0, 50}, 65);
  B_FigNode* b = zcoCompPieceAdd(comp, "PIPEPSGP", {0, 0, 50}, {100, 0, 50}, 65);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(hs::fig::data(a)->ports[1].partner, b->id);
  EXPECT_EQ(hs::fig::data(b)->ports[0].partner, a->id);
  EXPECT_EQ(hs::fig::data(a)->ports[0].partner, 0u);
  EXPECT_EQ(pieces(comp), (std::vector<B_FigNode*>{a, b}));
}

}  // namespace
