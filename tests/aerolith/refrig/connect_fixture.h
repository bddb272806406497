// Step 504 of "route" run as the host runs it: looked up by name, driven through its driver by the
// wizard engine, on a fresh drawing whose members the tests lay through the part engine.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "ACD_ROT1.h"
#include "ACMDSRCH.h"
#include "AcmdReib.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRouteWork.h"
#include "AcmdRootPoint.h"
#include "AcmdRootSub.h"
#include "AcmdRouteConnect.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Relayout.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "part_view.h"
#include "ventui.h"
#include "wizard.h"
#include "../route/route_drawing.h"
#include "host_test.h"
#include "drawing_view.h"
#include "win32/win32_internal.h"
#include "../../support/route_reset.h"

// Answers every message box with a set reply and counts them.
class BoxAnswer : public hs::UiSession {
 public:
  int answerMessageBox(const std::string&, const std::string&, UINT) override {
    ++asked;
    return reply;
  }
  bool nextDialogAction(int id, hs::DialogAction& out) override {
    if (id != dialog || actions.empty()) return false;
    out = actions.front();
    actions.erase(actions.begin());
    return true;
  }
  int reply = IDYES;
  int asked = 0;
  int dialog = 0;                            // the template whose actions are queued
  std::vector<hs::DialogAction> actions;
};

class ConnectStep : public HostTest, protected RouteDrawing {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    open();
    resetRecords();
    if (!hs::wizard::hasLookup()) hs::wizard::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
  }
  void TearDown() override {
    hs::wizard::end();
    hs::setUiSession(nullptr);
    acmdRouteDestroyPanel();
    resetRecords();
    HostTest::TearDown();
  }
  static void resetRecords() {
    routeResetRecords();
    acmdRouteWorkInit(&acmdRouteWork);
    acmdRouteConnectState = tagACD_RouteConnectState{};
    acmdRouteConnectInputs = 0;
    Acd_RootBaseDlg::SetSwitchCode(0);
  }
  static bool start() { return hs::wizard::start("route 504"); }
  static bool pick(double x, double y, double z = 0) { return hs::wizard::pickAt({x, y, z}); }
  static int32_t status() { return hs::wizard::lastStatus(); }
  static int input() { return hs::wizard::currentInput(); }

  // The live members of the drawing with a part code, in creation order.
  std::vector<B_FigNode*> members() const {
    std::vector<B_FigNode*> r;
    for (B_FigNode* n : hs::test::figures(zum))
      if (bfigIsAlive(n) && !hs::test::codeOf(n).empty()) r.push_back(n);
    return r;
  }
  std::vector<B_FigNode*> membersOf(const std::string& code) const {
    std::vector<B_FigNode*> r;
    for (B_FigNode* n : members())
      if (hs::test::codeOf(n) == code) r.push_back(n);
    return r;
  }
  static std::vector<hs::test::PortView> ports(B_FigNode* n) { return hs::test::portsOf(n); }
  static double dist(const tagRPT3& a, const tagRPT3& b) { return a.Sub(b).Length(); }
  // The number of keyed messages of a code shown so far.
  static int keyed(uint32_t code) {
    int n = 0;
    for (const auto& ev : hs::events())
      if (ev.kind == "keyed" && ev.code == int64_t(code)) ++n;
    return n;
  }
  // True when every port of every member is joined to a live member, except ports lying at one
  // of the given open points.
  bool allJoinedBut(const std::vector<tagRPT3>& open) const {
    for (B_FigNode* m : members())
      for (const hs::test::PortView& p : ports(m)) {
        bool free = false;
        for (const tagRPT3& o : open) free |= dist(p.pos, o) < 0.01;
        B_FigNode* other = p.partner ? bfigNode(zum, p.partner) : nullptr;
        const bool joined = other && bfigIsAlive(other);
        if (free == joined) return false;
      }
    return true;
  }
};
