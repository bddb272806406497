// Equipment-number figures: creation from the creation record, the text record read and written,
// the product change, and the label in the drawing's JSON.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "bkiban.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"
#include "host_test.h"

namespace {

class Kiban : public HostTest {
 protected:
  BGB_CSheet* sheet() { return hs::fig::currentDrawing()->firstSheet; }
  // A record's text field as the dialog fills it: zero-padded, and unterminated when the text
  // takes the whole field.
  template <size_t N>
  static void field(char (&dst)[N], const char* text) {
    std::memset(dst, 0, N);
    std::memcpy(dst, text, strnlen(text, N));
  }
  static tagACD_KibanCreate rec(const char* symbol, const char* number, const char* count) {
    tagACD_KibanCreate c;
    c.x = 100;
    c.y = 200;
    c.angle = 30;
    field(c.symbol, symbol);
    field(c.number, number);
    field(c.count, count);
    return c;
  }
};

TEST_F(Kiban, TextRulesAtTheirLimits) {
  struct Case {
    const char* symbol;
    const char* number;
    const char* count;
    bool ok;
  } cases[] = {
      {"AHU", "12", "1", true},          {"AHU", "", "9999", true},       {"", "1", "1", false},
      {"ABCDEFGHIJKLMN", "1", "1", true}, {"ABCDEFGHIJKLMNO", "1", "1", false},
      {"AHU", "123456", "1", true},       {"AHU", "1234567", "1", false},  {"AHU", "1", "0", false},
      {"AHU", "1", "10000", false},       {"AHU", "1", "1a", false},       {"AHU", "1", "", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(bkbTextValid(c.symbol, c.number, c.count), c.ok) << c.symbol << " " << c.number << " " << c.count;
}

TEST_F(Kiban, CreatedLabelReadsBackAndShowsInTheJson) {
  tagACD_KibanCreate c = rec("AHU", "12", "2");
  B_FigNode* f = bobjCreate(sheet(), BKB_KIND_AC, BKB_CREATE, &c, 1);
  ASSERT_NE(f, nullptr);
  tagACD_KibanText t{};
  EXPECT_EQ(bobjSend(f, BKB_MSG_GET_TEXT, &t), 0);
  EXPECT_STREQ(t.symbol, "AHU");
  EXPECT_STREQ(t.number, "12");
  EXPECT_STREQ(t.count, "2");
  EXPECT_EQ(t.sanitary, 0);
  const auto j = nlohmann::json::parse(hs::fig::drawingJson());
  const auto& fig = j["figures"][0];
  EXPECT_EQ(fig["kiban"]["symbol"], "AHU");
  EXPECT_EQ(fig["kiban"]["count"], "2");
  EXPECT_EQ(fig["kiban"]["angle"], 30);
  EXPECT_EQ(fig["points"][0][0], 100);
}

TEST_F(Kiban, BadRecordsMakeNoLabel) {
  tagACD_KibanCreate empty = rec("", "1", "1"), zero = rec("AHU", "1", "0");
  tagACD_KibanCreate good = rec("AHU", "1", "1");
  EXPECT_EQ(bobjCreate(sheet(), BKB_KIND_AC, BKB_CREATE, &empty, 1), nullptr);
  EXPECT_EQ(bobjCreate(sheet(), BKB_KIND_AC, BKB_CREATE, &zero, 1), nullptr);
  EXPECT_EQ(bobjCreate(sheet(), 0x120, BKB_CREATE, &good, 1), nullptr);
  good.x = 1e300;
  EXPECT_EQ(bobjCreate(sheet(), BKB_KIND_AC, BKB_CREATE, &good, 1), nullptr);
  EXPECT_TRUE(hs::fig::figures(hs::fig::currentDrawing()).empty());
}

TEST_F(Kiban, TextWriteAndProductChange) {
  tagACD_KibanCreate c = rec("FCU", "3", "1");
  B_FigNode* f = bobjCreate(sheet(), BKB_KIND_AC, BKB_CREATE, &c, 1);
  ASSERT_NE(f, nullptr);
  tagACD_KibanText t{};
  std::strcpy(t.symbol, "T");
  std::strcpy(t.number, "A7");
  std::strcpy(t.count, "4");
  int32_t kind = BKB_KIND_SAN;
  EXPECT_EQ(bobjSend(f, BKB_MSG_SET_KIND, &kind), 0);
  EXPECT_EQ(bobjSend(f, BKB_MSG_SET_TEXT, &t), 0);
  EXPECT_EQ(f->kind & 0xFFFFu, BKB_KIND_SAN);
  tagACD_KibanText back{};
  EXPECT_EQ(bobjSend(f, BKB_MSG_GET_TEXT, &back), 0);
  EXPECT_STREQ(back.symbol, "T");
  EXPECT_STREQ(back.number, "A7");
  EXPECT_EQ(back.sanitary, 1);
  // a bad text or kind is refused and the label stays as it was
  std::strcpy(t.count, "0");
  EXPECT_EQ(bobjSend(f, BKB_MSG_SET_TEXT, &t), FIG_MSG_REFUSED);
  kind = 0x120;
  EXPECT_EQ(bobjSend(f, BKB_MSG_SET_KIND, &kind), FIG_MSG_REFUSED);
  EXPECT_EQ(bobjSend(f, BKB_MSG_GET_TEXT, &back), 0);
  EXPECT_STREQ(back.count, "4");
}


// The preview form: for a record that would make a label, the frame of a new label (a circle of
// 10 on paper) around the position at the drawing's scale; a record that would not is refused
// and leaves the list empty; without a list the record is only checked.
TEST_F(Kiban, PreviewFormIsTheNewLabelsFrame) {
  sheet()->zum->scaleDen = 100;
  struct Case {
    const char* symbol;
    const char* count;
    bool ok;
  } const cases[] = {{"AHU", "1", true}, {"", "1", false}, {"AHU", "0", false}, {"AHU", "10000", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.symbol) + "/" + c.count);
    for (uint32_t kind : {BKB_KIND_AC, BKB_KIND_SAN}) {
      B_CListForm forms;
      tagACD_KibanFormReq req;
      req.rec = rec(c.symbol, "1", c.count);
      req.forms = &forms;
      EXPECT_EQ(bobjSendStatic(kind, sheet(), BKB_STATIC_FORM, &req) == 0, c.ok);
      ASSERT_EQ(forms.GetEntryNum(), c.ok ? 1u : 0u);
      if (!c.ok) continue;
      const std::vector<tagRPT3> pts = forms.GetFirstNode()->form->Points();
      ASSERT_EQ(pts.size(), 33u);
      for (const tagRPT3& p : pts) EXPECT_NEAR(std::hypot(p.x - 100, p.y - 200), 500, 1e-6);
      req.forms = nullptr;
      EXPECT_EQ(bobjSendStatic(kind, sheet(), BKB_STATIC_FORM, &req), 0);
    }
  }
  EXPECT_EQ(nlohmann::json::parse(hs::fig::drawingJson())["figures"].size(), 0u);
}

}  // namespace
