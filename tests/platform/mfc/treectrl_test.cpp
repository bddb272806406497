// The tree view: items with their values, expanding and collapsing, removal with the items below
// and the selection that goes with them.
#include <gtest/gtest.h>

#include "mfc/afxcmn.h"

namespace {

// Two top-level items, duct and pipe. Below duct are fan and grille, and box lies below fan, which
// makes five items on three levels.
struct Tree {
  CTreeCtrl tree;
  HTREEITEM duct, fan, box, grille, pipe;
  Tree() {
    duct = tree.InsertItem("ダクト");
    fan = tree.InsertItem("送風機", duct);
    box = tree.InsertItem("ファンボックス", fan);
    grille = tree.InsertItem("制気口", duct);
    pipe = tree.InsertItem("配管");
  }
};

TEST(TreeCtrl, ItemDataIsKeptPerItem) {
  Tree t;
  EXPECT_EQ(t.tree.GetItemData(t.box), 0u);   // a new item
  EXPECT_TRUE(t.tree.SetItemData(t.box, 0x1234));
  EXPECT_TRUE(t.tree.SetItemData(t.pipe, 7));
  EXPECT_EQ(t.tree.GetItemData(t.box), 0x1234u);
  EXPECT_EQ(t.tree.GetItemData(t.pipe), 7u);
  EXPECT_EQ(t.tree.GetItemData(t.grille), 0u);
  // The address of a local object serves as a handle the tree never gave out. Setting its data is
  // refused and reading gives 0, the same value a new item has, so 0 alone does not prove that an
  // item exists.
  HTREEITEM unknown = reinterpret_cast<HTREEITEM>(&t);
  EXPECT_FALSE(t.tree.SetItemData(unknown, 1));
  EXPECT_EQ(t.tree.GetItemData(unknown), 0u);
}

TEST(TreeCtrl, ExpandCodes) {
  struct Case {
    bool before;
    UINT code;
    BOOL answer;
    bool after;
  } cases[] = {
      {false, TVE_EXPAND, TRUE, true},    {true, TVE_EXPAND, TRUE, true},
      {true, TVE_COLLAPSE, TRUE, false},  {false, TVE_COLLAPSE, TRUE, false},
      {false, TVE_TOGGLE, TRUE, true},    {true, TVE_TOGGLE, TRUE, false},
      {true, 0x7, FALSE, true},           // an unknown code changes nothing
  };
  // A fresh tree for each case keeps one case's expanded state out of the next. Expanding an open
  // item or collapsing a closed one still answers TRUE.
  for (const Case& c : cases) {
    Tree t;
    if (c.before) t.tree.Expand(t.duct, TVE_EXPAND);
    EXPECT_EQ(t.tree.Expand(t.duct, c.code), c.answer) << c.code;
    EXPECT_EQ(bool(t.tree.IsExpanded(t.duct)), c.after) << c.code;
  }
  Tree t;
  EXPECT_FALSE(t.tree.Expand(t.pipe, TVE_EXPAND));   // no children
  EXPECT_FALSE(t.tree.IsExpanded(t.pipe));
}

TEST(TreeCtrl, EnsureVisibleOpensEveryParent) {
  Tree t;
  // The box lies two levels down, so both fan and duct have to open; pipe is not above it and
  // stays closed.
  EXPECT_TRUE(t.tree.EnsureVisible(t.box));
  EXPECT_TRUE(t.tree.IsExpanded(t.fan));
  EXPECT_TRUE(t.tree.IsExpanded(t.duct));
  EXPECT_FALSE(t.tree.IsExpanded(t.pipe));
}

TEST(TreeCtrl, DeleteTakesTheItemsBelowAndTheirSelection) {
  Tree t;
  ASSERT_EQ(t.tree.GetCount(), 5u);
  t.tree.SelectItem(t.box);
  EXPECT_TRUE(t.tree.DeleteItem(t.fan));
  // Five items less fan and the box below it leave three. The selection was on the box, and it is
  // cleared, not moved to a neighbour.
  EXPECT_EQ(t.tree.GetCount(), 3u);
  EXPECT_EQ(t.tree.GetSelectedItem(), nullptr);
  EXPECT_EQ(t.tree.GetChildItem(t.duct), t.grille);
  EXPECT_EQ(t.tree.FindItem("ファンボックス"), nullptr);
  // A slash separates the levels of a path, from the top-level item down.
  EXPECT_EQ(t.tree.FindItem("ダクト/制気口"), t.grille);
  EXPECT_FALSE(t.tree.DeleteItem(t.fan));   // gone already

  // A selection elsewhere stays.
  t.tree.SelectItem(t.pipe);
  EXPECT_TRUE(t.tree.DeleteItem(t.grille));
  EXPECT_EQ(t.tree.GetSelectedItem(), t.pipe);
  // Both children are gone by now, fan with the first deletion and grille with the second.
  EXPECT_FALSE(t.tree.ItemHasChildren(t.duct));
  // A top-level item.
  EXPECT_TRUE(t.tree.DeleteItem(t.duct));
  // With duct deleted, pipe moves up to be the first top-level item and has no sibling left.
  EXPECT_EQ(t.tree.GetRootItem(), t.pipe);
  EXPECT_EQ(t.tree.GetNextSiblingItem(t.pipe), nullptr);
}

}  // namespace
