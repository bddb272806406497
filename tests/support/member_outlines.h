// The outlines members are drawn with, for tests that hold a preview against what a command
// made: each line of a member's outline as one form, sorted so that two sets compare as equal
// whatever order they were drawn in.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bfigelem.h"
#include "figstore.h"

namespace hs::test {

inline std::vector<std::vector<tagRPT3>> sortedForms(std::vector<std::vector<tagRPT3>> forms) {
  auto before = [](const tagRPT3& p, const tagRPT3& q) {
    if (std::fabs(p.x - q.x) > 1e-6) return p.x < q.x;
    if (std::fabs(p.y - q.y) > 1e-6) return p.y < q.y;
    return p.z < q.z - 1e-6;
  };
  std::sort(forms.begin(), forms.end(), [&](const std::vector<tagRPT3>& a, const std::vector<tagRPT3>& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), before);
  });
  return forms;
}

// Appends each line of the member's outline.
inline void addOutline(B_FigNode* n, std::vector<std::vector<tagRPT3>>* out) {
  for (int32_t i = 0;; ++i) {
    const B_FigElem e{n, i, 0};
    B_CForm f;
    if (bobjGetForm(&e, &f) != 1) break;
    if (f.Poly3().size() >= 2) out->push_back(f.Poly3());
  }
}

// The two sets of forms hold the same lines, point by point.
inline void expectSameForms(const std::vector<std::vector<tagRPT3>>& made, const std::vector<std::vector<tagRPT3>>& shown) {
  const std::vector<std::vector<tagRPT3>> a = sortedForms(made), b = sortedForms(shown);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i].size(), b[i].size()) << i;
    for (size_t k = 0; k < a[i].size(); ++k) {
      EXPECT_NEAR(a[i][k].x, b[i][k].x, 1e-6) << i << " " << k;
      EXPECT_NEAR(a[i][k].y, b[i][k].y, 1e-6) << i << " " << k;
      EXPECT_NEAR(a[i][k].z, b[i][k].z, 1e-6) << i << " " << k;
    }
  }
}

}  // namespace hs::test
