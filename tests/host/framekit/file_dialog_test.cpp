// The host's file dialog as the session answers it: one name or, in multiple choice, several
// names joined by "|", each taken relative to the initial folder and checked as it is typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bfiledlg.h"
#include "framekit.h"
#include "host_test.h"
#include "platform/mfc/session.h"
#include "temp_folder.h"

namespace {

class FileDialog : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&session);
    for (const char* n : {"a.dxf", "b.dxf"}) dir.write(n, "0\nEOF\n");
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  FakeSession session;
  TempFolder dir;
};

TEST_F(FileDialog, NamesTypedIntoTheDialog) {
  struct Case {
    DWORD flags;
    std::string typed;
    std::vector<std::string> paths;   // empty: the dialog is cancelled after OK was refused
  };
  const Case cases[] = {
      {OFN_FILEMUSTEXIST, "a.dxf", {"a.dxf"}},
      {OFN_FILEMUSTEXIST, "b", {"b.dxf"}},
      // Without multiple choice a bar is part of the one name, which does not exist.
      {OFN_FILEMUSTEXIST, "a.dxf|b.dxf", {}},
      {OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT, "a.dxf|b.dxf", {"a.dxf", "b.dxf"}},
      {OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT, " b.dxf | a | ", {"b.dxf", "a.dxf"}},
      {OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT, "a.dxf", {"a.dxf"}},
      // One missing name refuses the whole choice.
      {OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT, "a.dxf|c.dxf", {}},
      {OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT, " | ", {}},
  };
  for (const Case& c : cases) {
    session.actions.clear();
    session.set(BFL_FILEDLG_TEMPLATE, BFL_FILEDLG_NAME, c.typed);
    session.ok(BFL_FILEDLG_TEMPLATE);
    session.cancel(BFL_FILEDLG_TEMPLATE);
    B_CFileDialog dlg(TRUE, "dxf", "", c.flags, "DXF (*.dxf)|*.dxf||", nullptr, 0);
    dlg.SetInitialDir(dir.path.c_str());
    const INT_PTR r = dlg.DoModal();
    if (c.paths.empty()) {
      EXPECT_EQ(r, IDCANCEL) << c.typed;
      continue;
    }
    ASSERT_EQ(r, IDOK) << c.typed;
    ASSERT_EQ(dlg.GetPathNames().size(), c.paths.size()) << c.typed;
    for (size_t i = 0; i < c.paths.size(); ++i) {
      const std::string got = dlg.GetPathNames()[i].str();
      ASSERT_GT(got.size(), c.paths[i].size()) << c.typed;
      EXPECT_EQ(got.substr(got.size() - c.paths[i].size() - 1), "\\" + c.paths[i]) << c.typed;
      EXPECT_NE(GetFileAttributesA(got.c_str()), INVALID_FILE_ATTRIBUTES) << got;
    }
    EXPECT_EQ(dlg.GetPathName().str(), dlg.GetPathNames().front().str());
  }
}

}  // namespace
