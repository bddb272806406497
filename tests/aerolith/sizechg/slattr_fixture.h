// The fixture of the "slattr" tests: a fresh host and session engine per test, runs drawn by the
// route command, and the drawing's members.
#pragma once
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "ACD/ACMDSLAT.h"
#include "ACD/AcmdRootData.h"
#include "ACD/AcmdRootRun.h"
#include "ACD/AcmdRootSub.h"
#include "ACD/Acd_RotD.h"
#include "ACMDSRCH.h"
#include "bzicreate.h"
#include "figstore.h"
#include "partengine.h"
#include "session.h"
#include "wizard.h"
#include "drawing_view.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "../../support/route_reset.h"

namespace sizechg {

namespace wz = hs::wizard;

inline std::string codeOf(B_FigNode* n) {
  // Zero-filled, so a code of up to 12 characters stays terminated, and the result is an empty
  // string if the call writes nothing.
  char buf[13] = {};
  zfigBziGetBziCode(n, buf);
  return buf;
}

inline double dist(const tagRPT3& a, const tagRPT3& b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z)); }

class SlattrSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hs::resetAll();
    acmdSlatReset();
    routeResetRecords();
    Acd_RootBaseDlg::SetSwitchCode(0);
    session = std::make_unique<hs::app::Session>();
    if (!wz::hasLookup()) wz::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
  }
  void TearDown() override {
    // The command and its panel are ended while the session still exists. The step counters are
    // globals that outlive the fixture, so a test that stops mid-command would otherwise pass its
    // step on to the next.
    wz::end();
    acmdSlatReset();
    acmdRouteDestroyPanel();
    acmdSteps_route.stepNo = 0;
    acmdSteps_slattr.stepNo = 0;
    session.reset();
    routeResetRecords();
    hs::resetAll();
  }

  // A failed script is recorded as a non-fatal failure and also returned, so the caller decides
  // whether to stop. The drawing is fetched again after each script, because one containing "new"
  // can change it.
  bool play(const std::string& text) {
    std::ostringstream err;
    const bool ok = session->runText("test", text, err);
    if (!ok) ADD_FAILURE() << err.str();
    zum = hs::test::drawing();
    return ok;
  }
  // A run drawn by "route" through plan points: kind "#0" rectangular (w x h), "#1" round (w),
  // "#2" pipe (w); straights laid whole.
  void draw(const std::string& kind, const std::vector<tagRPT>& pts, int w, int h = 0, bool fresh = true) {
    std::ostringstream s;
    if (fresh) s << "new\nset divideStraight 0\n";
    s << "run route\npanel 1039 \"" << kind << "\"\n";
    if (kind == "#0") s << "panel 1031 " << w << "\npanel 1032 " << h << "\n";
    if (kind == "#1") s << "panel 1040 " << w << "\n";
    if (kind == "#2") s << "panel 1669 " << w << "\n";
    for (size_t i = 0; i < pts.size(); ++i) {
      // The first point has no move before it: (0,0) and (1000,0) give "point 0 0", "move 1000 0",
      // "point 1000 0".
      if (i) s << "move " << pts[i].x << " " << pts[i].y << "\n";
      s << "point " << pts[i].x << " " << pts[i].y << "\n";
    }
    s << "key escape\nkey escape\nexpect idle\n";
    // A fatal failure here returns from draw only; the calling test runs on unless it checks for
    // it.
    ASSERT_TRUE(play(s.str()));
  }
  // Compares only the low 16 bits of the kind, so flags in the higher bits do not hide a member.
  std::vector<B_FigNode*> members() const {
    std::vector<B_FigNode*> out;
    for (B_FigNode* n : hs::test::figures(zum))
      if ((n->kind & 0xFFFF) == FIG_KIND_MEMBER) out.push_back(n);
    return out;
  }

  std::unique_ptr<hs::app::Session> session;
  // Null until the first play.
  BGB_CZum* zum = nullptr;
};

}  // namespace sizechg
