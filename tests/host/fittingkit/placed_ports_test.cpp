// The port figures of a library part loaded into the component display and placed: each reads
// as its port (a point ZFG_PORT_LEAD back inside the part, then the connection point, turned and
// moved with the placement), and a placed part stored again in a node sequence keeps its ports.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "bco_compbase.h"
#include "bfg_nodeseq.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"
#include "part_drawing.h"
#include "parts_library.h"
#include "temp_folder.h"
#include "zco_comp.h"
#include "zco_compdisp.h"
#include "zfg_portattach.h"
#include "zfg_portstate.h"

namespace {

// The part "UNIT" (box -500..500 x -300..300, height 300): a duct port on its left facing -x, a
// round duct port on its top edge facing +y, and a duct port rising from its roof.
const std::vector<parts_library::Port> kPorts = {{"UNIT", -500, 0, 150, -1, 0, 0, 2, "DDCT", 400, 300},
                                                 {"UNIT", 200, 300, 150, 0, 1, 0, 3, "DSPI", 200, 0},
                                                 {"UNIT", 0, 0, 300, 0, 0, 1, 2, "DDCT", 300, 200}};

struct Place {
  tagRPT at;
  double angle;
};

// A port of the fixture as it lies once placed: turned about the base point, then moved.
struct Expect {
  tagRPT3 pos, dir;
};
Expect placedPort(const parts_library::Port& p, const Place& pl, double fx = 1, double fy = 1, double fz = 1) {
  const double a = pl.angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  const double x = p.x * fx, y = p.y * fy;
  return {{pl.at.x + c * x - s * y, pl.at.y + s * x + c * y, p.z * fz}, {c * p.dx - s * p.dy, s * p.dx + c * p.dy, p.dz}};
}

void expectNear(const tagRPT3& got, const tagRPT3& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-6) << what;
  EXPECT_NEAR(got.y, want.y, 1e-6) << what;
  EXPECT_NEAR(got.z, want.z, 1e-6) << what;
}

// The port figures (kind 0x540) of a figure, in order.
std::vector<B_FigNode*> portFigures(B_FigNode* owner) {
  std::vector<B_FigNode*> out;
  for (B_FigNode* k : hs::fig::children(owner))
    if ((bfigHandleID(k) & 0xFFFF) == FIG_KIND_PORT) out.push_back(k);
  return out;
}

// Every port figure of the figure reads as the expected port: its two points, the first
// ZFG_PORT_LEAD back from the connection point against the way the port faces.
void expectPortLines(B_FigNode* owner, const std::vector<Expect>& want, const std::string& what) {
  const std::vector<B_FigNode*> figs = portFigures(owner);
  ASSERT_EQ(figs.size(), want.size()) << what;
  for (size_t i = 0; i < figs.size(); ++i) {
    const std::string at = what + " port " + std::to_string(i + 1);
    B_CFormVctPt form;
    ASSERT_EQ(bobjGetForm(figs[i], &form), 1) << at;
    ASSERT_EQ(form.GetNum(), 2u) << at;
    const Expect& e = want[i];
    const tagRPT3 tail{e.pos.x - e.dir.x * ZFG_PORT_LEAD, e.pos.y - e.dir.y * ZFG_PORT_LEAD,
                       e.pos.z - e.dir.z * ZFG_PORT_LEAD};
    expectNear(form.GetPt(0), tail, at + " tail");
    expectNear(form.GetPt(1), e.pos, at + " point");
  }
}

class PlacedPorts : public PartDrawing {
 protected:
  void SetUp() override {
    PartDrawing::SetUp();
    ncp = dir.file("LIB.NCP");
    std::vector<parts_library::Port> ports = kPorts;
    ports.push_back({"GRILLE", 0, 0, 0, 0, 0, -1, 3, "DSPI", 150, 0});
    parts_library::writeComponents(ncp, {{"UNIT", -500, -300, 500, 300, 300}, {"GRILLE", -50, -50, 50, 50, 50}},
                                   ports);
    ASSERT_EQ(BCO_CComp::CreateFile(copy.c_str(), 100, 0), 1);
  }

  // The figure stored into a new part file under the code through a node sequence; the
  // sequence's ports.
  std::vector<BFG_SeqPort> store(B_FigNode* fig, const char* code) {
    BCO_CComp file;
    if (!file.OpenFile(copy.c_str())) {
      ADD_FAILURE() << "the part file to store into does not open";
      return {};
    }
    BFG_CNodeSeq seq(0x90000003u, &file, bfigGetNodeZum(fig));
    EXPECT_EQ(seq.StoreStart(), 1);
    EXPECT_EQ(bobjSend(fig, BFG_MSG_STORE_SEQ, &seq), 0);
    std::vector<BFG_SeqPort> out = seq.ports;
    EXPECT_EQ(seq.StoreEnd(), 1);
    BCO_CompBase base;
    std::memset(&base, 0, sizeof base);
    std::snprintf(base.code, sizeof base.code, "%s", code);
    base.method = 1;
    EXPECT_EQ(file.AddBase(base), 1);
    file.CloseFile();
    return out;
  }

  TempFolder dir;
  std::string ncp;
  std::string copy = dir.file("COPY.NCP");
};

TEST_F(PlacedPorts, PortFiguresOfALoadedAndPlacedPartReadAsItsPortsAndAreStoredAgain) {
  ZCO_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("UNIT", ncp.c_str()), 1);
  B_FigNode* loaded = disp.GetPartNode();
  ASSERT_NE(loaded, nullptr);
  {
    std::vector<Expect> want;
    for (const auto& p : kPorts) want.push_back(placedPort(p, {{0, 0}, 0}));
    expectPortLines(loaded, want, "loaded");
  }
  // Placements along the axes, a quarter turn each way, half a turn and a turn off the axes.
  const Place places[] = {{{0, 0}, 0}, {{1000, 2000}, 90}, {{-3000, 500}, -90}, {{250, -750}, 180}, {{4000, 4000}, 30}};
  int n = 0;
  for (const Place& pl : places) {
    const std::string what = "at " + std::to_string(pl.at.x) + "," + std::to_string(pl.at.y) + " turned " +
                             std::to_string(pl.angle);
    B_FigNode* placed = disp.DrawProc(sheet, pl.at, pl.angle);
    ASSERT_NE(placed, nullptr) << what;
    std::vector<Expect> want;
    for (const auto& p : kPorts) want.push_back(placedPort(p, pl));
    expectPortLines(placed, want, what);

    // Stored again: the ports about the base point as they lie, with their kinds and sizes.
    const std::string code = "COPY" + std::to_string(++n);
    const std::vector<BFG_SeqPort> seqPorts = store(placed, code.c_str());
    ASSERT_EQ(seqPorts.size(), kPorts.size()) << what;
    for (size_t i = 0; i < kPorts.size(); ++i) {
      const Expect about = placedPort(kPorts[i], {{0, 0}, pl.angle});
      expectNear(seqPorts[i].pos, about.pos, what + " stored position " + std::to_string(i + 1));
      expectNear(seqPorts[i].dir, about.dir, what + " stored direction " + std::to_string(i + 1));
      EXPECT_EQ(seqPorts[i].kind, kPorts[i].kind) << what;
      EXPECT_EQ(seqPorts[i].family, kPorts[i].family) << what;
      EXPECT_EQ(seqPorts[i].size1, kPorts[i].s1) << what;
      EXPECT_EQ(seqPorts[i].size2, kPorts[i].s2) << what;
    }
    // The stored part loads again with the same ports, where the placed part had them.
    ZCO_CCompDisp again;
    ASSERT_EQ(again.SeqFileToNodeLink(code.c_str(), copy.c_str()), 1) << what;
    B_FigNode* back = again.DrawProc(sheet, pl.at, 0);
    ASSERT_NE(back, nullptr) << what;
    expectPortLines(back, want, what + " stored and placed again");
    const auto& ports = hs::fig::data(back)->ports;
    ASSERT_EQ(ports.size(), kPorts.size());
    for (size_t i = 0; i < ports.size(); ++i) {
      EXPECT_EQ(std::string(ports[i].family, strnlen(ports[i].family, sizeof ports[i].family)), kPorts[i].family);
      EXPECT_EQ(ports[i].size[0], kPorts[i].s1);
      EXPECT_EQ(ports[i].size[1], kPorts[i].s2);
    }
  }
}

// A part whose sizes are scaled keeps its port figures on its ports.
TEST_F(PlacedPorts, PortFiguresFollowTheScaledPorts) {
  ZCO_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("UNIT", ncp.c_str()), 1);
  const Place pl{{1000, 2000}, 90};
  B_FigNode* placed = disp.DrawProc(sheet, pl.at, pl.angle);
  ASSERT_NE(placed, nullptr);
  ZCO_ScaleRec r;
  r.fx = 2, r.fy = 0.5, r.fz = 1.5;
  ASSERT_EQ(bobjSend(placed, ZCO_MSG_SCALE, &r), 0);
  std::vector<Expect> want;
  for (const auto& p : kPorts) want.push_back(placedPort(p, pl, r.fx, r.fy, r.fz));
  expectPortLines(placed, want, "scaled");
}

// An outlet put into its box is drawn with its own port figures; the box stored again keeps its
// own ports only.
TEST_F(PlacedPorts, AnInnerPartsPortsStayItsOwn) {
  ZCO_CCompDisp disp;
  ASSERT_EQ(disp.SeqFileToNodeLink("GRILLE", ncp.c_str(), 0), 1);
  B_FigNode* grille = disp.GetPartNode();
  ASSERT_EQ(disp.SeqFileToNodeLink("UNIT", ncp.c_str(), 0), 1);
  B_FigNode* unit = disp.GetPartNode();
  ASSERT_EQ(bobjSend(unit, ZFG_MSG_PORT_ATTACH, grille), 0);
  const Place pl{{500, 500}, 90};
  B_FigNode* placed = disp.DrawProc(sheet, pl.at, pl.angle);
  ASSERT_NE(placed, nullptr);
  B_FigNode* inner = nullptr;
  for (B_FigNode* k : hs::fig::children(placed))
    if (bfigHandleID(k) == 0x50120) inner = k;
  ASSERT_NE(inner, nullptr);
  expectPortLines(inner, {{{500, 500, 0}, {0, 0, -1}}}, "inner");
  const std::vector<BFG_SeqPort> seqPorts = store(placed, "BOX");
  ASSERT_EQ(seqPorts.size(), kPorts.size());
  for (size_t i = 0; i < kPorts.size(); ++i)
    expectNear(seqPorts[i].pos, placedPort(kPorts[i], {{0, 0}, pl.angle}).pos, "box port " + std::to_string(i + 1));
}

}  // namespace
