// The classification tree of library parts, filled from its master: the levels by key, the item
// chosen by its codes, and what the selection gives back.
#include <gtest/gtest.h>

#include "aif_cmpclastree.h"
#include "zsa_cmpclasaccess.h"
#include "temp_folder.h"

namespace {

// Large 1 with middle 1 (small 1 and 2) and middle 2; large 2 alone. Keys of no shape, a
// middle class without its large class, a NUL line and a second "100" are left out.
const char kMaster[] =
    "100空調機器\r\n"
    "110送風機\r\n"
    "111ファンボックス\r\n"
    "112シロッコファン\r\n"
    "120空調機\r\n"
    "200制気口\r\n"
    "010不正な鍵\r\n"
    "101小分類だけ\r\n"
    "310親のない中分類\r\n"
    "100重複\r\n"
    "\0\0\0空行\r\n"
    "1\r\n";

struct Fixture {
  TempFolder dir{"clastree"};
  AIF_CCmpClasTree tree;
  std::string master() {
    dir.write("AcmpClas.mst", std::string(kMaster, sizeof kMaster - 1));
    return dir.file("AcmpClas.mst");
  }
};

std::string tree(const CTreeCtrl& t) {
  std::string out;
  for (HTREEITEM h : t.AllItems()) {
    int depth = 0;
    for (HTREEITEM p = t.GetParentItem(h); p; p = t.GetParentItem(p)) ++depth;
    out += std::string(size_t(depth), '>') + t.GetItemText(h).str() + ";";
  }
  return out;
}

TEST(CmpClasTree, LevelsByKey) {
  Fixture f;
  ASSERT_TRUE(f.tree.InitCtrl(f.master().c_str(), "", 1));
  EXPECT_EQ(tree(f.tree), "空調機器;>送風機;>>ファンボックス;>>シロッコファン;>空調機;制気口;");
  EXPECT_EQ(f.tree.GetSelectedItem(), nullptr);
}

TEST(CmpClasTree, ChoiceByJoinedCodes) {
  struct Case {
    const char* select;
    const char* shown;   // empty: nothing selected
    const char* codes[3];
    const char* names[3];
  } cases[] = {
      {"112", "シロッコファン", {"1", "1", "2"}, {"空調機器", "送風機", "シロッコファン"}},
      {"12", "空調機", {"1", "2", ""}, {"空調機器", "空調機", ""}},
      {"2", "制気口", {"2", "", ""}, {"制気口", "", ""}},
      {"120", "", {}, {}},   // the stored key is not the joined codes
      {"9", "", {}, {}},
  };
  for (const Case& c : cases) {
    Fixture f;
    ASSERT_TRUE(f.tree.InitCtrl(f.master().c_str(), c.select, 1));
    HTREEITEM h = f.tree.GetSelectedItem();
    CString code[3], name[3];
    if (!*c.shown) {
      EXPECT_EQ(h, nullptr) << c.select;
      EXPECT_FALSE(f.tree.GetSelectedItemData(&code[0], &name[0], &code[1], &name[1], &code[2], &name[2]));
      continue;
    }
    ASSERT_NE(h, nullptr) << c.select;
    EXPECT_EQ(f.tree.GetItemText(h).str(), c.shown);
    for (HTREEITEM p = f.tree.GetParentItem(h); p; p = f.tree.GetParentItem(p)) EXPECT_TRUE(f.tree.IsExpanded(p));
    ASSERT_TRUE(f.tree.GetSelectedItemData(&code[0], &name[0], &code[1], &name[1], &code[2], &name[2]));
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(code[i].str(), c.codes[i]) << c.select << " level " << i;
      EXPECT_EQ(name[i].str(), c.names[i]) << c.select << " level " << i;
    }
  }
}

TEST(CmpClasTree, MasterThatCannotServe) {
  Fixture f;
  EXPECT_FALSE(f.tree.InitCtrl(f.dir.file("none.mst").c_str(), "1", 1));
  f.dir.write("empty.mst", "");
  EXPECT_FALSE(f.tree.InitCtrl(f.dir.file("empty.mst").c_str(), "1", 1));
  f.dir.write("bad.mst", "010x\r\n");   // no class of any level
  EXPECT_FALSE(f.tree.InitCtrl(f.dir.file("bad.mst").c_str(), "1", 1));
  EXPECT_EQ(f.tree.GetCount(), 0u);
}

TEST(CmpClasTree, LongNamesAreCut) {
  Fixture f;
  // 43 bytes of name: the name is cut to 36 bytes, not inside a double-byte character.
  f.dir.write("long.mst", "100" + std::string(35, 'a') + "空調" + "xxxx\r\n");
  ASSERT_TRUE(f.tree.InitCtrl(f.dir.file("long.mst").c_str(), "1", 0));
  EXPECT_EQ(f.tree.GetItemText(f.tree.GetRootItem()).str(), std::string(35, 'a'));
}

}  // namespace

// The master read as a table of names: every level by its three codes, the first of two lines
// with one key, a key the master lacks answered with an empty name, and a master that cannot
// be read leaving no names behind from an earlier read.
TEST(CmpClasAccess, NamesByCodes) {
  Fixture f;
  ZSA_CCmpClasAccess access;
  ASSERT_TRUE(access.ReadMasterFile(f.master().c_str()));
  struct Case {
    char l, m, s;
    const char* name;
  } cases[] = {
      {'1', '0', '0', "空調機器"}, {'1', '1', '0', "送風機"},     {'1', '1', '2', "シロッコファン"},
      {'1', '2', '0', "空調機"},   {'2', '0', '0', "制気口"},     {'1', '1', '3', ""},
      {'3', '0', '0', ""},         {'3', '1', '0', "親のない中分類"}, {'0', '1', '0', "不正な鍵"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(access.GetBunruiName(c.l, c.m, c.s).str(), c.name) << c.l << c.m << c.s;
  EXPECT_FALSE(access.ReadMasterFile(f.dir.file("missing.mst").c_str()));
  EXPECT_EQ(access.GetBunruiName('1', '0', '0').str(), "");
}
