// The set of a drawing's node addresses, against a plain ordered set of the same addresses.
#include <gtest/gtest.h>
#include <cstdint>
#include <new>
#include <random>
#include <set>
#include <vector>
#include "../../../host/figstore/src/store.h"

namespace {

using hs::fig::detail::NodeBox;
using hs::fig::detail::NodeSet;

// Blocks of a node's size from operator new, as nodes are made, freed when the test ends.
struct Blocks {
  std::vector<void*> all;
  explicit Blocks(size_t n) {
    for (size_t i = 0; i < n; ++i) all.push_back(::operator new(sizeof(NodeBox)));
  }
  ~Blocks() {
    for (void* p : all) ::operator delete(p);
  }
  NodeBox* at(size_t i) const { return static_cast<NodeBox*>(all[i]); }
};

const B_FigNode* offset(const void* p, ptrdiff_t by) {
  return reinterpret_cast<const B_FigNode*>(reinterpret_cast<uintptr_t>(p) + uintptr_t(by));
}

void expectSame(const NodeSet& s, const std::set<NodeBox*>& model, const Blocks& b) {
  ASSERT_EQ(s.size(), model.size());
  std::set<NodeBox*> seen;
  s.forEach([&](NodeBox* n) { EXPECT_TRUE(seen.insert(n).second) << "a node twice"; });
  EXPECT_EQ(seen, model);
  for (void* p : b.all) {
    const bool in = model.count(static_cast<NodeBox*>(p)) > 0;
    EXPECT_EQ(s.contains(static_cast<const B_FigNode*>(p)), in);
    // No address inside a node or just before it answers as one, whether the node is in or not.
    for (ptrdiff_t by : {ptrdiff_t(-16), ptrdiff_t(-8), ptrdiff_t(1), ptrdiff_t(8), ptrdiff_t(16), ptrdiff_t(48),
                         ptrdiff_t(sizeof(NodeBox) - 16)})
      if (!model.count(reinterpret_cast<NodeBox*>(const_cast<B_FigNode*>(offset(p, by))))) {
        EXPECT_FALSE(s.contains(offset(p, by))) << "offset " << by;
      }
  }
}

// Enough nodes to span hundreds of pages and grow the table several times; added, removed and
// added again at random (a page emptied and filled again among them), with addresses asked
// that are none of the nodes.
TEST(NodeAddresses, AnswerAsASetOfTheSameAddressesDoes) {
  Blocks b(40000);
  NodeSet s;
  std::set<NodeBox*> model;
  EXPECT_FALSE(s.contains(static_cast<const B_FigNode*>(b.all[0])));
  std::mt19937 rng(7);
  for (int round = 0; round < 4; ++round) {
    for (int k = 0; k < 30000; ++k) {
      NodeBox* n = b.at(rng() % b.all.size());
      if (rng() % 3 != 0) {
        s.insert(n);
        model.insert(n);
      } else {
        s.erase(n);
        model.erase(n);
      }
    }
    expectSame(s, model, b);
  }
  // Every node out, then a few back: emptied pages hold nodes again.
  for (void* p : b.all) s.erase(static_cast<NodeBox*>(p));
  model.clear();
  expectSame(s, model, b);
  for (size_t i = 0; i < b.all.size(); i += 997) {
    s.insert(b.at(i));
    model.insert(b.at(i));
  }
  expectSame(s, model, b);
  NodeSet moved = std::move(s);
  expectSame(moved, model, b);
}

}  // namespace
