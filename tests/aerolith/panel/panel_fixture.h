// A route panel opened in the host's command bar on a fresh host and drawing, driven through
// its controls as a session drives it.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ACD_ROT1.h"
#include "AcmdRootSub.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "hostapp.h"
#include "kmt_fixture.h"
#include "ventui.h"
#include "drawing_view.h"
#include "drawing_maker.h"
#include "win32/win32_internal.h"
#include "host_test.h"

class PanelTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    BGB_CZum* z = hs::test::newDrawing();
    BGB_sCSys.curZid = z->zid;
    BGB_sCSys.levelStep = 100;
    data = tempDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
    BGB_sCSys.pathData.SetDirs(data.string() + "/", data.string() + "/");
  }
  void TearDown() override {
    acmdRouteDestroyPanel();
    std::filesystem::remove_all(data);
    HostTest::TearDown();
  }

  ZGB_CShoki* shoki() { return ZGB_sCSys.GetShoki(bgbZidToPtr(BGB_sCSys.curZid)); }

  // Opens the panel window as the route step does.
  ACD_ROT1* open() {
    acmdRouteCreatePanel();
    ACD_ROT1* p = acmdRoutePanel();
    EXPECT_TRUE(p->Create(ACD_ROT1_TEMPLATE, hs::app::mainFrame()));
    ShowWindow(p->GetSafeHwnd(), SW_SHOWNOACTIVATE);
    return p;
  }

  // The standard-length master of the current equipment.
  void writeMaster(const std::string& bytes) { writeFile(data / "Bzi_kmt" / "TEIJAKMS.KMT", bytes); }

  // What a session's "panel CONTROL VALUE" does.
  bool set(int id, const std::string& value) {
    HWND panel = hs::app::openPanel();
    if (!panel) return false;
    HWND c = hs::findControl(panel, id);
    return c && hs::setControlValue(c, value);
  }

  std::filesystem::path data;
};
