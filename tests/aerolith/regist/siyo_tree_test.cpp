// The item-choice dialog of design-data items on masters of its own: an item of a class chosen
// with its name, a user item under the user's name, a class head or a unit group refused with
// their messages, the unit's symbol taken, and the item tree disabled without a master.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ACD_SiIt.h"
#include "bfiledlg.h"
#include "framekit.h"
#include "host_test.h"
#include "temp_folder.h"
#include "win32/win32_internal.h"
#include "dialog_player.h"

namespace {

using A = hs::DialogAction;

using Ui = hs::test::ScriptedUser;

A act(A::Kind k, int control = 0, const std::string& v = "") {
  A a;
  a.kind = k;
  a.control = control;
  a.value = v;
  return a;
}

class SiyoTree : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    hs::setUiSession(&ui);
    std::filesystem::create_directories(dir.path + "/Bzi_kmt");
    BGB_sCSys.pathData.SetDirs(dir.path + "/", dir.path + "/");
    BGB_sCSys.curEquip = 5;
    write("Bzi_kmt/SIYOITEM.KMT", "1,0,0,一般\r\n1,1,0,型式\r\n9,0,0,ユーザ項目\r\n9,1,1,ユーザ項目１\r\n");
    write("Bzi_kmt/SIYOUNIT.KMT", "1,0,,風量\r\n1,1,m3/h,立方メートル毎時\r\n");
    write("AsAtUsr.kmt", "1,予備品\r\n");
  }
  void TearDown() override {
    hs::setUiSession(nullptr);
    HostTest::TearDown();
  }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(dir.path + "/" + name, std::ios::binary) << text;
  }
  std::vector<int64_t> keyed() {
    std::vector<int64_t> out;
    for (const hs::Event& e : hs::events())
      if (e.kind == "keyed") out.push_back(e.code);
    hs::clearEvents();
    return out;
  }
  TempFolder dir{"hs_siyotree"};
  Ui ui;
};

TEST_F(SiyoTree, AnItemAndItsUnitAreChosen) {
  struct Case {
    const char* item;
    bool unit;
    const char* unitPath;
    INT_PTR result;
    const char* name;
    const char* unitName;
    std::vector<int64_t> messages;
  } cases[] = {
      {"一般/型式", false, "", IDOK, "型式", "", {}},
      {"ユーザ項目/予備品", false, "", IDOK, "予備品", "", {}},
      {"一般/型式", true, "風量/[m3/h] 立方メートル毎時", IDOK, "型式", "m3/h", {}},
      {"一般", false, "", IDCANCEL, "", "", {ACD_SIYOTREE_MSG_NO_ITEM}},
      {"一般/型式", true, "風量", IDCANCEL, "型式", "", {ACD_SIYOTREE_MSG_BAD_UNIT}},
  };
  for (const Case& c : cases) {
    ui.actions = {act(A::Set, IDC_SIYOTREE_ITEMS, c.item)};
    if (c.unit) {
      ui.actions.push_back(act(A::Press, IDC_SIYOTREE_UNIT_ON));
      ui.actions.push_back(act(A::Set, IDC_SIYOTREE_UNITS, c.unitPath));
    }
    ui.actions.push_back(act(A::Ok));
    ui.actions.push_back(act(A::Cancel));
    ACD_CSiyoTreeDlg dlg;
    EXPECT_EQ(dlg.DoModal(), c.result) << c.item;
    if (c.result == IDOK) {
      EXPECT_STREQ(dlg.m_attr.itemName, c.name) << c.item;
      EXPECT_STREQ(dlg.m_attr.unitName, c.unitName) << c.item;
    }
    EXPECT_EQ(keyed(), c.messages) << c.item;
  }
}

// "ﾕｰｻﾞ項目(&U)" names the user items; the tree shows the new name at once and the names are kept.
TEST_F(SiyoTree, UserItemsAreNamedAndKept) {
  ui.actions = {act(A::Press, IDC_SIYOTREE_USER), act(A::Set, IDC_SIYOUSR_NAME, "交換部品"), act(A::Ok),
                act(A::Set, IDC_SIYOTREE_ITEMS, "ユーザ項目/交換部品"), act(A::Ok)};
  ACD_CSiyoTreeDlg dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_STREQ(dlg.m_attr.itemName, "交換部品");
  std::ifstream in(dir.path + "/AsAtUsr.kmt", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "1,交換部品\r\n");
}

// The user's names saved as a user-item file and read back from another one.
TEST_F(SiyoTree, UserItemFilesAreSavedAndLoaded) {
  BGB_sCSys.pathData.SetDir_Work(dir.path);
  const std::string saved = dir.path + "/mine.sau", other = dir.path + "/other.sau";
  write("other.sau", "1,他社部品\r\n");
  // A user-item file kept read-only still gives a working file that can be written.
  namespace fs = std::filesystem;
  fs::permissions(other, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  ui.actions = {act(A::Press, IDC_SIYOTREE_USER), act(A::Press, IDC_SIYOUSR_SAVE)};
  hs::DialogAction name = act(A::Set, BFL_FILEDLG_NAME, saved);
  ui.actions.push_back(name);
  ui.actions.push_back(act(A::Ok));
  ui.actions.push_back(act(A::Press, IDC_SIYOUSR_LOAD));
  ui.actions.push_back(act(A::Set, BFL_FILEDLG_NAME, other));
  ui.actions.push_back(act(A::Ok));
  ui.actions.push_back(act(A::Set, IDC_SIYOTREE_ITEMS, "ユーザ項目/他社部品"));
  ui.actions.push_back(act(A::Ok));
  ACD_CSiyoTreeDlg dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_STREQ(dlg.m_attr.itemName, "他社部品");
  std::ifstream in(saved, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "1,予備品\r\n");
  // Saved (told so), then asked before the names are replaced.
  EXPECT_EQ(keyed(), (std::vector<int64_t>{0x140461, 0x505400BD}));
  EXPECT_NE(fs::status(dir.path + "/AsAtUsr.kmt").permissions() & fs::perms::owner_write, fs::perms::none);
  fs::permissions(other, fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(SiyoTree, WithoutAnItemMasterTheTreeIsDisabled) {
  std::filesystem::remove(dir.path + "/Bzi_kmt/SIYOITEM.KMT");
  ui.actions = {act(A::Cancel)};
  ACD_CSiyoTreeDlg dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(keyed(), std::vector<int64_t>{ACD_SIYOTREE_MSG_NO_MASTER});
}

}  // namespace
