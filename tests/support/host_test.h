// The base of fixtures that work on the host: every test starts from a fresh host and gives it
// back fresh, so that a failing assertion leaves nothing (drawings, settings, queued answers,
// hooks, the event log) behind for the tests after it, whatever order they run in.
#pragma once
#include <gtest/gtest.h>
#include "win32/win32_internal.h"

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override { hs::resetAll(); }
  void TearDown() override { hs::resetAll(); }
};
