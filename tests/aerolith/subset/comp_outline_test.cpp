// The outline that the size change of a placed component shows: the component's plan box as it
// is placed (turned with it), and the names of the two sizes along two of its sides by the second
// character of its part code.
#include <gtest/gtest.h>

#include <string>

#include "ACMDSBST.h"
#include "bform.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "host_test.h"
#include "library_fixture.h"
#include "temp_folder.h"
#include "zco_compdisp.h"
#include "drawing_view.h"

namespace {

class CompOutline : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    ASSERT_FALSE(dir.path.empty());
    subset_fixture::writeComponents(dir.file("T.NCP"),
                                    {{"B0X-01", -500, -250, 500, 250, 300}, {"BXX-01", -500, -250, 500, 250, 300},
                                     {"B3X-01", -500, -250, 500, 250, 300}},
                                    {});
  }
  B_FigNode* place(const char* code, tagRPT at, double angle) {
    if (disp.SeqFileToNodeLink(code, dir.file("T.NCP").c_str()) != 1) return nullptr;
    return disp.DrawProc(hs::test::drawing()->firstSheet, at, angle);
  }
  static std::vector<tagRPT> corners(const B_CListForm& list) {
    std::vector<tagRPT> out;
    const B_CFormVctPt* f = list.GetFirstNode() ? list.GetFirstNode()->form : nullptr;
    for (uint32_t i = 0; f && i < f->GetNum(); ++i) out.push_back({f->GetPt(i).x, f->GetPt(i).y});
    return out;
  }
  TempFolder dir{"hs_comp_outline"};
  ZCO_CCompDisp disp;
};

TEST_F(CompOutline, BoxTurnedWithTheComponentAndItsSizeNames) {
  // A box 1000 by 500 about its base point, placed at (1000, 2000) turned by 90 degrees: its
  // length runs up the drawing, its width across.
  B_FigNode* comp = place("B0X-01", {1000, 2000}, 90);
  ASSERT_NE(comp, nullptr);
  B_CListForm list;
  B_CFormString labels[2];
  ASSERT_EQ(acmdSbsCompOutline(bfigGetNodeSheet(comp), comp, &list, labels), 1);
  const std::vector<tagRPT> c = corners(list);
  ASSERT_EQ(c.size(), 5u);
  const tagRPT want[5] = {{1250, 1500}, {1250, 2500}, {750, 2500}, {750, 1500}, {1250, 1500}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(c[size_t(i)].x, want[i].x, 1e-6) << i;
    EXPECT_NEAR(c[size_t(i)].y, want[i].y, 1e-6) << i;
  }
  // "Ｌ" on the upright side to the right, read upward; "Ｗ" on the lower side, read across.
  EXPECT_EQ(labels[0].text, std::string("Ｌ"));
  EXPECT_NEAR(labels[0].str.x, 1250, 1e-6);
  EXPECT_NEAR(labels[0].str.y, 2000, 1e-6);
  EXPECT_NEAR(labels[0].str.angle, 90, 1e-9);
  EXPECT_EQ(labels[1].text, std::string("Ｗ"));
  EXPECT_NEAR(labels[1].str.x, 1000, 1e-6);
  EXPECT_NEAR(labels[1].str.y, 1500, 1e-6);
  EXPECT_NEAR(labels[1].str.angle, 0, 1e-9);
}

TEST_F(CompOutline, LabelNamesFollowThePartCode) {
  struct Case {
    const char* code;
    const char* first;
    const char* second;
  };
  const Case cases[] = {{"B0X-01", "Ｌ", "Ｗ"}, {"B3X-01", "Ｗ", "Ｈ"}, {"BXX-01", "", ""}};
  for (const Case& k : cases) {
    B_FigNode* comp = place(k.code, {0, 0}, 0);
    ASSERT_NE(comp, nullptr) << k.code;
    B_CListForm list;
    B_CFormString labels[2];
    ASSERT_EQ(acmdSbsCompOutline(nullptr, comp, &list, labels), 1) << k.code;
    EXPECT_EQ(list.GetEntryNum(), 1u) << k.code;
    EXPECT_EQ(labels[0].text, std::string(k.first)) << k.code;
    EXPECT_EQ(labels[1].text, std::string(k.second)) << k.code;
  }
  B_CListForm list;
  EXPECT_EQ(acmdSbsCompOutline(nullptr, nullptr, &list, nullptr), 0);
}

}  // namespace
