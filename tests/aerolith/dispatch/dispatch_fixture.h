// A scripted caller of the segment dispatcher as the route point step drives it: the run's start
// at a free point, then one call per picked point, first as the per-point preview (mode 1) and
// then as the commit when the point is fixed (mode 0), with the step's bookkeeping between
// segments (the run under way, the member at the current end).
#pragma once
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>
#include "../fittings/fit_fixture.h"
#include "ACC_FigNode.h"
#include "AcmdRootPoint.h"
#include "AcmdRouteDispatch.h"
#include "AcmdSteel.h"
#include "Acmdrolb.h"
#include "geomkit.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "AcmdRouteTempObj.h"
#include "../../support/route_reset.h"
#include "drawing_view.h"

class Dispatcher : public Fittings {
 protected:
  // Counts the heap objects the work record's temporary slots hold until the dispatcher frees them.
  struct Probe : ACD_CRouteTempObj {
    explicit Probe(int* n) : count(n) {}
    ~Probe() override { ++*count; }
    int* count;
  };

  void SetUp() override {
    Fittings::SetUp();
    reset();
    ratio = acmdSheetScaleRatio(sheet);
  }
  // A fresh run: the route records as the point step sets them up, the drawing empty.
  void reset() {
    for (B_FigNode* n : hs::test::figures(zum)) bobjDelete(n, 0);
    routeResetRecords();
    for (auto& m : acmdRootRun.member) acmdRouteEndInit(&m);
    routeContextBound();
    acmdRootData.upAxis = {{0, 0, 0}, {0, 0, 1}};
    acmdRootData.buildFromStart = 1;
    acmdRootData.jointSize = -1;
    AGB_sCSys.levelRef = 0;
    setFamily(0, "JNEJ");
  }
  void TearDown() override {
    for (auto*& o : acmdRootRun.groups) {
      delete o;
      o = nullptr;
    }
    routeContextAtLoad();
    routeResetRecords();
  }

  // The run starts at a free point of the panel's kind and size, with the end record as the point
  // step's start classification leaves it: the panel's kind and size, the automatic start's state.
  void start(uint8_t runKind, tagACD_RouteSize s, tagRPT p, double fl = 0) {
    kind = runKind;
    panelSize = s;
    if (kind != ACD_RUN_RECT && kind != ACD_RUN_REFR) panelSize.size2 = 0;
    level = fl;
    tagACD_RootMember& e = end();
    acmdRouteEndInit(&e);
    e.sheet = sheet;
    e.runKind = kind;
    e.size = e.runSize = panelSize;
    e.state = 3;
    e.usageRow = -1;
    e.sysKind = kind == ACD_RUN_RECT ? ACD_SYS_RECT : kind == ACD_RUN_ROUND ? ACD_SYS_ROUND : ACD_SYS_PIPING;
    const tagRPT3 at{p.x, p.y, fl * ratio};
    e.seg = e.seg2 = {at, at};
    e.axisVectors.axisUp = {0, 0, 1};
    e.continuation = 1;
    acmdRootData.curSize[0] = panelSize.size1;
    acmdRootData.curSize[1] = panelSize.size2;
  }
  tagACD_RootMember& end() { return acmdRootRun.member[0]; }

  // One call of the dispatcher for a point; in commit mode the step's bookkeeping follows.
  void dispatch(tagRPT p, int32_t mode) {
    B_CListForm form, form2;
    tagACD_RouteSize s = panelSize;
    // The step hands the route state's side to every segment; the first segment of a
    // rectangular run sets it.
    acmdRouteDispatchSegment(acmdRootContext, sheet, kind, 0, &s, level, p, &end(), &form, 0, mode, &segOut, &usedOut,
                             static_cast<uint8_t>(acmdRootData.variantLow), &form2);
    previewFigures = form.GetEntryNum() + form2.GetEntryNum();
    if (mode != ACD_BUILD_COMMIT) return;
    // The step's bookkeeping after the segment, through the step's own code: the run is under
    // way and goes on from what the segment left at its end.
    tagACD_RootMember& e = end();
    acmdRootData.startMarker = 3;
    e.runKind = kind;
    e.sheet = sheet;
    acmdRouteStartAfterSegment(&e, true);
    e.size = panelSize;
  }
  // The preview of a point, then its commit.
  void fix(tagRPT p) {
    dispatch(p, ACD_BUILD_PREVIEW);
    dispatch(p, ACD_BUILD_COMMIT);
  }

  std::vector<B_FigNode*> parts() { return hs::test::figures(zum); }
  // Every port of every part that meets another part's port is joined to it.
  void expectMeetingPortsJoined() {
    const auto figs = parts();
    for (B_FigNode* a : figs)
      for (B_FigNode* b : figs) {
        if (a == b) continue;
        for (const hs::test::PortView& p : hs::test::portsOf(a))
          for (const hs::test::PortView& q : hs::test::portsOf(b))
            if (dist(p.pos, q.pos) < 0.01) {
              EXPECT_EQ(p.partner, b->id) << "figure " << a->id << " and " << b->id << dumpParts();
            }
      }
  }
  // The drawing's parts and their ports, for a failure's trace.
  std::string dumpParts() {
    std::string r;
    for (B_FigNode* n : parts()) {
      r += "\n" + std::to_string(n->id) + " " + hs::test::codeOf(n);
      for (const hs::test::PortView& q : hs::test::portsOf(n)) {
        char b[96];
        std::snprintf(b, sizeof b, " (%.1f,%.1f,%.1f)->%u", q.pos.x, q.pos.y, q.pos.z, q.partner);
        r += b;
      }
    }
    return r;
  }
  // The open ports of the drawing.
  std::vector<tagRPT3> openPorts() {
    std::vector<tagRPT3> r;
    for (B_FigNode* n : parts())
      for (const hs::test::PortView& p : hs::test::portsOf(n))
        if (!p.partner) r.push_back(p.pos);
    return r;
  }

  uint8_t kind = 0;
  tagACD_RouteSize panelSize;
  double level = 0;
  double ratio = 1;
  tagRVCT3 segOut{};
  tagRPT usedOut{};
  uint32_t previewFigures = 0;
};
