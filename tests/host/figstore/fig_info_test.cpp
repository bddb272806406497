// The figure information message: the layers, colours and line types a figure and the live
// figures below it are drawn with, each once in the order met, and the host's names of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bob_figinfo.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

class FigInfo : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    zum = hs::fig::newDrawing();
  }
  B_FigNode* figure(B_FigNode* parent, int32_t layer, uint32_t color, int32_t lineType) {
    B_FigNode* n = hs::fig::createFigure(zum->firstSheet, 56, parent);
    FigData* d = hs::fig::data(n);
    d->layer = layer, d->color = color, d->lineType = lineType;
    return n;
  }
  BGB_CZum* zum = nullptr;
};

template <class T>
std::vector<T> values(const CArray<T>& a) {
  std::vector<T> v;
  for (int i = 0; i < a.GetSize(); ++i) v.push_back(a[i]);
  return v;
}
std::vector<std::string> names(const CStringArray& a) {
  std::vector<std::string> v;
  for (int i = 0; i < a.GetSize(); ++i) v.push_back(static_cast<const char*>(a[i]));
  return v;
}

TEST_F(FigInfo, EachValueOnceInTheOrderMetBelowTheFigure) {
  B_FigNode* top = figure(nullptr, 1, 0, 0);
  B_FigNode* a = figure(top, 1, 3, 2);
  figure(top, 2, 3, 0);
  figure(a, 2, 5, 2);
  B_FigNode* gone = figure(top, 7, 9, 4);
  ASSERT_TRUE(hs::fig::deleteFigure(gone));
  BOB_CFigInfoParm info;
  info.colors.Add(77);   // what the record held before is not kept
  ASSERT_EQ(bobjSend(top, BOB_MSG_FIG_INFO, &info), 0);
  EXPECT_EQ(values(info.layers), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(values(info.colors), (std::vector<uint32_t>{0, 3, 5}));
  EXPECT_EQ(values(info.lineTypes), (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(names(info.colorNames), (std::vector<std::string>{"標準", "色3", "色5"}));
  EXPECT_EQ(names(info.lineTypeNames), (std::vector<std::string>{"実線", "線種2"}));
  // a figure below answers for itself and what lies below it only
  ASSERT_EQ(bobjSend(a, BOB_MSG_FIG_INFO, &info), 0);
  EXPECT_EQ(values(info.colors), (std::vector<uint32_t>{3, 5}));
  EXPECT_EQ(bobjSend(top, BOB_MSG_FIG_INFO, nullptr), FIG_MSG_REFUSED);
}

TEST(FigInfoNames, ColoursAndLineTypes) {
  const struct {
    uint32_t color;
    const char* name;
  } colors[] = {{0, "標準"}, {1, "色1"}, {255, "色255"}};
  for (const auto& c : colors) EXPECT_EQ(bgbColorName(c.color), c.name) << c.color;
  const struct {
    int32_t type;
    const char* name;
  } types[] = {{0, "実線"}, {1, "線種1"}, {12, "線種12"}};
  for (const auto& t : types) EXPECT_EQ(bgbLineTypeName(t.type), t.name) << t.type;
}

}  // namespace
