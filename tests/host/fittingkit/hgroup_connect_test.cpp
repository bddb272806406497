// The hidden-group connector: members added to it take the anchor's hidden group when the
// connection scope ends; an anchor without one gets the next group of its drawing.
#include <gtest/gtest.h>

#include <cstring>

#include "figstore_internal.h"
#include "part_drawing.h"
#include "temp_folder.h"
#include "zfg_hgroup.h"
#include "zfg_hgroupconn.h"

namespace {

class HGroupConnect : public PartDrawing {
 protected:
  static uint32_t groupOf(B_FigNode* n) {
    BFG_AttrInfo info;
    const void* p = bfigAttr(n, ZFG_ALT_HGROUP, &info);
    uint32_t w = 0;
    if (p && info.length >= 4) std::memcpy(&w, p, 4);
    return w;
  }
  // A connector anchored at `anchor` with `added`, entered inside a connection scope.
  static void connect(B_FigNode* anchor, std::vector<B_FigNode*> added) {
    BFG_CConnectMng scope;
    scope.Begin();
    auto* c = new ZFG_CSetHGroupConnect;
    bfigConnectTblEntry(c, 1);
    c->Set(anchor, 0);
    for (B_FigNode* n : added) c->Add(n);
    // Nothing is given before the scope ends.
    for (B_FigNode* n : added) EXPECT_NE(groupOf(n), groupOf(anchor) ? groupOf(anchor) : 1u);
    scope.End();
  }
};

TEST_F(HGroupConnect, AddedMembersTakeTheAnchorsGroup) {
  B_FigNode* m[4];
  for (int i = 0; i < 4; ++i) m[i] = part("DSPID01STT", {1000.0 * i, 0, 0}, {1000.0 * i + 900, 0, 0}, 250);
  for (B_FigNode* n : m) ASSERT_NE(n, nullptr);
  const struct {
    const char* what;
    int anchor;
    std::vector<int> added;
    uint32_t after[4];
  } cases[] = {
      {"an anchor without a group gets group 1", 0, {1}, {1, 1, 0, 0}},
      {"a second anchor gets group 2", 2, {3}, {1, 1, 2, 2}},
      {"a member moves over to the anchor's group", 0, {3}, {1, 1, 2, 1}},
      {"a member gone before the end is skipped", 2, {}, {1, 1, 2, 1}},
  };
  for (const auto& c : cases) {
    std::vector<B_FigNode*> added;
    for (int i : c.added) added.push_back(m[i]);
    connect(m[c.anchor], added);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(groupOf(m[i]), c.after[i]) << c.what << ", member " << i;
  }
  // A member deleted while the scope is open is not touched; the block survives the file.
  {
    BFG_CConnectMng scope;
    scope.Begin();
    auto* c = new ZFG_CSetHGroupConnect;
    bfigConnectTblEntry(c, 1);
    c->Set(m[2], 0);
    c->Add(m[1]);
    bobjDelete(m[1], 0);
    scope.End();
  }
  const uint32_t id = m[3]->id;
  TempFolder dir("hgroup_connect");
  std::string err;
  ASSERT_TRUE(hs::fig::saveDrawing(dir.file("h.db"), &err)) << err;
  hs::fig::newDrawing();
  ASSERT_TRUE(hs::fig::openDrawing(dir.file("h.db"), &err)) << err;
  EXPECT_EQ(groupOf(bfigNode(hs::fig::currentDrawing(), id)), 1u);
}

}  // namespace
