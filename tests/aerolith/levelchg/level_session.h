// The level change tests that run commands through the host's session engine: a fresh host and
// session for each test, aerolith's commands looked up, and session text run as a file of verbs.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "ACMDSRCH.h"
#include "session.h"
#include "wizard.h"

class LevelSession : public ::testing::Test {
 protected:
  void SetUp() override {
    hs::resetAll();
    session = std::make_unique<hs::app::Session>();
    if (!hs::wizard::hasLookup()) hs::wizard::addLookup("aerolith", reinterpret_cast<BCD_SearchFunc>(&Aerolith_Search));
  }
  void TearDown() override {
    hs::wizard::end();
    session.reset();
    hs::resetAll();
  }
  // Runs the session text; false (and a failure naming the step) when a step fails.
  bool run(const std::string& text) {
    std::ostringstream err;
    const bool ok = session->runText("run", text, err);
    EXPECT_TRUE(ok) << err.str();
    return ok;
  }
  std::unique_ptr<hs::app::Session> session;
};
