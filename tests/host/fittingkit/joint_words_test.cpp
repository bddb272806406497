// The port list of the joint information: a caller hands the numbers of the ports to join as a
// list that carries its own count (the flange check's changed ports), with the engine's mode word
// 0; only those ports are joined, an empty list joins none, and no list joins every open port.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "figstore.h"
#include "figstore_internal.h"
#include "part_drawing.h"
#include "partengine.h"

namespace {

class JointWords : public PartDrawing {
 protected:
  // A straight with a straight laid up to each of its ends, none of them joined yet.
  void SetUp() override {
    PartDrawing::SetUp();
    left = duct({-2000, 0, 0}, {0, 0, 0});
    mid = duct({0, 0, 0}, {3000, 0, 0});
    right = duct({3000, 0, 0}, {5000, 0, 0});
    ASSERT_TRUE(left && mid && right);
    for (B_FigNode* n : {left, mid, right})
      for (const FigPort& p : hs::fig::data(n)->ports) ASSERT_EQ(p.partner, 0u);
  }
  // The port of the middle straight at x, and the member joined there (0 none).
  int portAt(double x) const {
    const std::vector<FigPort>& ports = hs::fig::data(mid)->ports;
    for (size_t i = 0; i < ports.size(); ++i)
      if (ports[i].pos.x == x) return static_cast<int>(i);
    return -1;
  }
  uint32_t partnerAt(double x) const { return hs::fig::data(mid)->ports[static_cast<size_t>(portAt(x))].partner; }
  B_FigNode* left = nullptr;
  B_FigNode* mid = nullptr;
  B_FigNode* right = nullptr;
};

TEST_F(JointWords, TheListedPortsAreJoinedWithTheModeWordZero) {
  ASSERT_GE(portAt(3000), 0);
  const std::vector<uint16_t> far{static_cast<uint16_t>(portAt(3000))};
  EXPECT_EQ(zfigSetBziSetugoInfo(mid, 0, 0, nullptr, &far), 1);
  EXPECT_EQ(partnerAt(3000), right->id);
  EXPECT_EQ(partnerAt(0), 0u);
  // The rest of the ports with no list.
  EXPECT_EQ(zfigSetBziSetugoInfo(mid, 0, 0, nullptr, nullptr), 1);
  EXPECT_EQ(partnerAt(0), left->id);
}

TEST_F(JointWords, AnEmptyListJoinsNothingAndNoListJoinsEveryPort) {
  const std::vector<uint16_t> none;
  EXPECT_EQ(zfigSetBziSetugoInfo(mid, 0, 0, nullptr, &none), 1);
  EXPECT_EQ(partnerAt(0), 0u);
  EXPECT_EQ(partnerAt(3000), 0u);
  EXPECT_EQ(zfigSetBziSetugoInfo(mid, 0, 0, nullptr, nullptr), 1);
  EXPECT_EQ(partnerAt(0), left->id);
  EXPECT_EQ(partnerAt(3000), right->id);
}

}  // namespace
