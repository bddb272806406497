// A test of plug-in steps driven through the host's session engine on runs drawn by "route": each
// test starts from a fresh host, the route records as at load and the aerolith lookup, and leaves
// no wizard, route panel or route step behind for the next one.
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include "ACMDSRCH.h"
#include "AcmdRootSub.h"
#include "Acd_RotD.h"
#include "session.h"
#include "wizard.h"
#include "win32/win32_internal.h"
#include "route_reset.h"

class RouteSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hs::resetAll();
    routeResetRecords();
    Acd_RootBaseDlg::SetSwitchCode(0);
    session = std::make_unique<hs::app::Session>();
    if (!hs::wizard::hasLookup())
      hs::wizard::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
  }
  void TearDown() override {
    hs::wizard::end();
    acmdRouteDestroyPanel();
    acmdSteps_route.stepNo = 0;   // the next "route" starts at its drawing step again
    session.reset();
    routeResetRecords();
    hs::resetAll();
  }
  std::unique_ptr<hs::app::Session> session;
};
