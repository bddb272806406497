// A fixture for the pipe-size table dialogs: a fresh folder whose "common" and "user" folders are
// the host's common-data and per-user folders, the session that answers the dialogs, and an
// empty list of known tables before and after each test.
#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include "ACD_FlowSizeTableDlg.h"
#include "framekit.h"
#include "host_test.h"
#include "platform/mfc/session.h"

class TableFolderTest : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&session);
    std::string tmpl = (std::filesystem::temp_directory_path() / "adft-tables-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    std::filesystem::create_directories(dir + "/common");
    std::filesystem::create_directories(dir + "/user");
    BGB_sCSys.pathData.SetDirs(dir + "/common/", dir + "/program/");
    BGB_sCSys.pathData.SetHostDirs(dir + "/base/", dir + "/other/", dir + "/user/");
    acmdFlowKnownTables.RemoveAll();
  }
  void TearDown() override {
    acmdFlowKnownTables.RemoveAll();
    hs::setUiSession(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    HostTest::TearDown();
  }
  FakeSession session;
  std::string dir;
};
