// The attribute record of equipment-number labels: read, written where flagged, refused as a
// whole for a bad flagged value, undone with the drawing, and shown in the JSON.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "bkiban.h"
#include "bkiban_attr.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "host_test.h"

namespace {

class KibanAttr : public HostTest {
 protected:
  B_FigNode* label() {
    tagACD_KibanCreate c;
    c.x = 100;
    c.y = 200;
    std::strcpy(c.symbol, "AHU");
    std::strcpy(c.number, "1");
    std::strcpy(c.count, "1");
    return bobjCreate(hs::fig::currentDrawing()->firstSheet, BKB_KIND_AC, BKB_CREATE, &c, 1);
  }
  static tagACD_KibanFigAttr read(B_FigNode* f) {
    tagACD_KibanFigAttr a;
    EXPECT_EQ(bobjSend(f, BKB_MSG_GET_ATTR, &a), 0);
    return a;
  }
};

TEST_F(KibanAttr, NewLabelHasTheDefaultsAndNoFlags) {
  B_FigNode* f = label();
  ASSERT_NE(f, nullptr);
  const tagACD_KibanFigAttr a = read(f);
  EXPECT_EQ(a.frame, 0);
  EXPECT_EQ(a.sizeA, 10);
  EXPECT_EQ(a.sizeB, 0);
  EXPECT_EQ(a.height, 3);
  EXPECT_EQ(a.slant, 0);
  EXPECT_STREQ(a.font.GetString(), "ＭＳ ゴシック");
  for (uint8_t fl : a.flags) EXPECT_EQ(fl, 0);
}

TEST_F(KibanAttr, OnlyFlaggedValuesAreWritten) {
  B_FigNode* f = label();
  tagACD_KibanFigAttr w;
  w.color = 5;
  w.frame = 2;
  w.sizeA = 30, w.sizeB = 40, w.sizeC = 15;
  w.height = 9;   // not flagged
  w.flags[BKB_F_COLOR] = 1;
  w.flags[BKB_F_FRAME] = 1;
  ASSERT_EQ(bobjSend(f, BKB_MSG_SET_ATTR, &w), 0);
  const tagACD_KibanFigAttr a = read(f);
  EXPECT_EQ(a.color, 5u);
  EXPECT_EQ(a.frame, 2);
  EXPECT_EQ(a.sizeC, 15);
  EXPECT_EQ(a.height, 3);
  EXPECT_EQ(a.layer, 0);
  const auto j = nlohmann::json::parse(hs::fig::drawingJson());
  EXPECT_EQ(j["figures"][0]["kibanStyle"]["frame"], 2);
  EXPECT_EQ(j["figures"][0]["kibanStyle"]["c"], 15);
  EXPECT_EQ(j["figures"][0]["color"], 5);
}

TEST_F(KibanAttr, RefusalsAtTheirLimitsWriteNothing) {
  struct Case {
    const char* what;
    void (*set)(tagACD_KibanFigAttr&);
    bool ok;
  } cases[] = {
      {"no flag", [](tagACD_KibanFigAttr&) {}, false},
      {"circle 0.01", [](tagACD_KibanFigAttr& a) { a.frame = 0, a.sizeA = 0.01, a.flags[BKB_F_FRAME] = 1; }, true},
      {"circle 0.009", [](tagACD_KibanFigAttr& a) { a.frame = 0, a.sizeA = 0.009, a.flags[BKB_F_FRAME] = 1; }, false},
      {"circle 10000", [](tagACD_KibanFigAttr& a) { a.frame = 0, a.sizeA = 10000, a.flags[BKB_F_FRAME] = 1; }, true},
      {"circle 10000.5", [](tagACD_KibanFigAttr& a) { a.frame = 0, a.sizeA = 10000.5, a.flags[BKB_F_FRAME] = 1; }, false},
      {"ellipse without B", [](tagACD_KibanFigAttr& a) { a.frame = 1, a.sizeA = 5, a.flags[BKB_F_FRAME] = 1; }, false},
      {"hexagon without C",
       [](tagACD_KibanFigAttr& a) { a.frame = 2, a.sizeA = 5, a.sizeB = 6, a.flags[BKB_F_FRAME] = 1; }, false},
      {"frame 3", [](tagACD_KibanFigAttr& a) { a.frame = 3, a.sizeA = 5, a.flags[BKB_F_FRAME] = 1; }, false},
      {"height 0", [](tagACD_KibanFigAttr& a) { a.height = 0, a.flags[BKB_F_HEIGHT] = 1; }, false},
      {"peculiar colour", [](tagACD_KibanFigAttr& a) { a.flags[BKB_F_COLOR] = 1; }, false},
      {"undefined layer", [](tagACD_KibanFigAttr& a) { a.flags[BKB_F_LAYER] = 1; }, false},
      {"empty font", [](tagACD_KibanFigAttr& a) { a.flags[BKB_F_FONT] = 1; }, false},
      {"bad height with a good colour",
       [](tagACD_KibanFigAttr& a) { a.color = 4, a.flags[BKB_F_COLOR] = 1, a.flags[BKB_F_HEIGHT] = 1; }, false},
  };
  for (const Case& c : cases) {
    B_FigNode* f = label();
    tagACD_KibanFigAttr w;
    c.set(w);
    EXPECT_EQ(bobjSend(f, BKB_MSG_SET_ATTR, &w) == 0, c.ok) << c.what;
    if (!c.ok) {
      const tagACD_KibanFigAttr a = read(f);
      EXPECT_EQ(a.frame, 0) << c.what;
      EXPECT_EQ(a.sizeA, 10) << c.what;
      EXPECT_EQ(a.color, 0u) << c.what;
    }
  }
}

}  // namespace
