// The JSON export of the drawing.
#include <gtest/gtest.h>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>
#include <nlohmann/json.hpp>
#include "drawing_fixture.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"
#include "host_test.h"
#include "textout.h"

namespace {

// UTF-8 literals as plain strings, to compare with the export.
std::string U(const char8_t* s) { return reinterpret_cast<const char*>(s); }

using nlohmann::json;

class Exports : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    s.build();
  }
  SampleDrawing s;
};

// The figure with this id among the top-level figures.
const json* figureOf(const json& j, uint32_t id) {
  for (const json& f : j["figures"])
    if (f["id"] == id) return &f;
  return nullptr;
}

TEST_F(Exports, JsonListsFiguresWithTheirData) {
  const json j = json::parse(hs::fig::drawingJson());
  ASSERT_EQ(j["figures"].size(), 3u);
  EXPECT_EQ(figureOf(j, 1), nullptr);   // the deleted figure is gone
  // The member: extended kind, part code, axis from its path child, ports with sizes, partner.
  const json* duct = figureOf(j, s.duct->id);
  ASSERT_NE(duct, nullptr);
  EXPECT_EQ((*duct)["kind"], "0x500");
  EXPECT_EQ((*duct)["code"], "DDCTD01STT");
  EXPECT_EQ((*duct)["sheet"], 1);
  EXPECT_EQ((*duct)["layer"], 12);
  EXPECT_EQ((*duct)["axis"], json::parse("[[0,0,2800],[2000,0,2800]]"));
  ASSERT_EQ((*duct)["ports"].size(), 2u);
  EXPECT_EQ((*duct)["ports"][1], json::parse("{\"pos\":[2000,0,2800],\"dir\":[1,0,0],\"size\":[400,300,0,0],"
                                             "\"family\":\"JTMR\",\"joint\":2,\"partner\":" +
                                             std::to_string(s.elbow->id) + ",\"partnerPort\":0}"));
  EXPECT_EQ((*duct)["connected"], json::array({s.elbow->id}));
  EXPECT_EQ((*duct)["attributes"], json::parse("[{\"kind\":1280,\"size\":4},{\"kind\":1283,\"size\":48}]"));
  EXPECT_EQ((*duct)["alternates"], json::parse("[{\"kind\":1312,\"size\":3}]"));
  EXPECT_FALSE(duct->contains("display"));
  const json* elbow = figureOf(j, s.elbow->id);
  ASSERT_NE(elbow, nullptr);
  EXPECT_EQ((*elbow)["connected"], json::array({s.duct->id}));
  EXPECT_EQ(elbow->at("axis"), json::parse("[[2000,0,2800],[2300,300,2800]]"));
  // The label: extension kept in the kind, CP932 text as UTF-8, on the second sheet.
  const json* label = figureOf(j, s.label->id);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ((*label)["kind"], "0x50070");
  EXPECT_EQ((*label)["sheet"], 2);
  EXPECT_EQ((*label)["flags"], "0x1000");
  EXPECT_EQ((*label)["points"], json::parse("[[100,200,0]]"));
  EXPECT_EQ((*label)["text"], U(u8"ｽﾄｯｸ分類 \"A\""));
  EXPECT_EQ(j["drawing"]["sheets"][0]["name"], U(u8"1階平面"));
  EXPECT_EQ(j["drawing"]["sheets"][1]["name"], U(u8"断面"));
  // A figure in temporary display says so.
  s.label->kind |= STDATTR_TEMPORARY;
  const json t = json::parse(hs::fig::drawingJson());
  EXPECT_EQ((*figureOf(t, s.label->id))["display"], "temporary");
  EXPECT_EQ((*figureOf(t, s.label->id))["kind"], "0x50070");
}

TEST_F(Exports, JsonCarriesTheSessionLog) {
  hs::logEvent({"keyed", 0x50040076, "部材を選択して下さい", "6", ""});
  hs::Event box{"msgbox", 0, "保存しますか", "no", ""};
  box.byDefault = true;
  hs::logEvent(box);
  hs::logEvent({"dialog", 4229, "ﾗｲﾌﾞﾗﾘ", "ok", ""});
  hs::logEvent({"posted", 1724, "route 501", "", ""});
  hs::logEvent({"beep", 0, "", "", ""});
  hs::logEvent({"diag", 0x12340005, "0x12340005", "", "error"});
  hs::logEvent({"picture", 1664, "DDCTDMP0VD", "", "3 figures from (0, -200) to (300, 200)"});
  const json j = json::parse(hs::fig::drawingJson());
  // a keyed message: the host's text for its number, the insert after it, and the inserts
  EXPECT_EQ(j["messages"], json::parse(std::string("[{\"kind\":\"keyed\",\"code\":\"0x50040076\",\"text\":\"") +
                                       U(u8"部材を作成できませんでした。部材を選択して下さい") + "\",\"inserts\":[\"" +
                                       U(u8"部材を選択して下さい") +
                                       "\"],\"answer\":\"6\"},{\"kind\":\"msgbox\",\"code\":\"0x0\",\"text\":\"" +
                                       U(u8"保存しますか") + "\",\"answer\":\"no\",\"default\":true}]"));
  EXPECT_EQ(j["dialogs"], json::parse(std::string("[{\"kind\":\"dialog\",\"code\":4229,\"text\":\"") + U(u8"ﾗｲﾌﾞﾗﾘ") +
                                      "\",\"answer\":\"ok\"}]"));
  EXPECT_EQ(j["posted"], json::parse("[{\"kind\":\"posted\",\"code\":1724,\"text\":\"route 501\",\"detail\":\"\"}]"));
  EXPECT_EQ(j["diagnostics"],
            json::parse("[{\"kind\":\"diag\",\"code\":\"0x12340005\",\"text\":\"0x12340005\",\"detail\":\"error\"}]"));
  // what a picture control of a dialog drew
  EXPECT_EQ(j["pictures"], json::parse("[{\"kind\":\"picture\",\"code\":1664,\"text\":\"DDCTDMP0VD\",\"detail\":"
                                       "\"3 figures from (0, -200) to (300, 200)\"}]"));
  EXPECT_EQ(j.dump().find("beep"), std::string::npos);
}

// Numbers are written as std::to_chars writes them at their shortest, on both sides of the
// whole-number shortcut's bounds, for negative zero and for what is not a number.
TEST_F(Exports, NumbersAreWrittenAtTheirShortest) {
  const double values[] = {0.0, -0.0, 1.0, -1.0, 9.0, 10.0, -10.0, 99.0, 100.0, 999.0, 1000.0, -9999.0, 10000.0,
                           2800.0, 99999.0, -99999.0, 100000.0, -100000.0, 1e5 + 1, 948000.0, -948000.0,
                           1e6, 1.2e6, 1.2e7, 4294967296.0, 9007199254740991.0, 9007199254740992.0,
                           123456789.0, 1e15, 1e21, 0.5, -0.25, 2800.5, 99999.5, 1.0 / 3, 1e-7,
                           std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
  B_FigNode* node = hs::fig::createFigure(hs::fig::currentDrawing()->firstSheet, 8);
  std::vector<tagRPT3>& pts = hs::fig::data(node)->points;
  std::string expected = "\"points\":[";
  for (size_t i = 0; i < std::size(values); ++i) {
    pts.push_back({values[i], 0, 0});
    char buf[64];
    std::string v = std::isfinite(values[i]) ? std::string(buf, std::to_chars(buf, buf + sizeof buf, values[i]).ptr)
                                             : "null";
    expected += (i ? ",[" : "[") + v + ",0,0]";
  }
  expected += "]";
  hs::fig::touch(node);
  const std::string text = hs::fig::drawingJson();
  EXPECT_NE(text.find(expected), std::string::npos) << text;
}

// A figure's text as a JSON string: plain ASCII as it is, the characters JSON escapes escaped
// (wherever they stand in the text), CP932 as UTF-8.
TEST_F(Exports, TextsAreEscapedAndConverted) {
  struct Case {
    std::string text, json;
  };
  const Case cases[] = {
      {"DDCTD01STT", "\"DDCTD01STT\""},
      {"\"", "\"\\\"\""},
      {"say \"A\"", "\"say \\\"A\\\"\""},
      {"C:\\dir\\", "\"C:\\\\dir\\\\\""},
      {"tab\tnew\nline\rend", "\"tab\\tnew\\nline\\rend\""},
      {std::string("\x01x\x1f", 3), "\"\\u0001x\\u001f\""},
      {"\x83\x58\x83\x67 \"1\"", "\"" + U(u8"スト") + " \\\"1\\\"\""},
      {"\x82\xa0", "\"" + U(u8"あ") + "\""},
  };
  for (const Case& c : cases) {
    hs::resetAll();
    B_FigNode* node = hs::fig::createFigure(hs::fig::currentDrawing()->firstSheet, FIG_KIND_TEXT);
    hs::fig::data(node)->text = c.text;
    hs::fig::touch(node);
    const std::string text = hs::fig::drawingJson();
    EXPECT_NE(text.find(",\"text\":" + c.json + ","), std::string::npos) << c.json << "\n" << text;
  }
}

// Whole numbers of a figure's own fields, at the ends of their ranges, as std::to_chars writes them.
TEST_F(Exports, WholeNumbersAtTheEndsOfTheirRanges) {
  struct Case {
    int32_t layer;
    uint32_t color;
    int32_t lineType;
  };
  const Case cases[] = {{INT32_MIN, UINT32_MAX, INT32_MAX}, {-1, 1, -100}, {99, 4294967295u / 10, 1000000000}};
  for (const Case& c : cases) {
    hs::resetAll();
    B_FigNode* node = hs::fig::createFigure(hs::fig::currentDrawing()->firstSheet, 8);
    FigData& d = *hs::fig::data(node);
    d.layer = c.layer;
    d.color = c.color;
    d.lineType = c.lineType;
    hs::fig::touch(node);
    const std::string expected = "\"layer\":" + std::to_string(c.layer) + ",\"color\":" + std::to_string(c.color) +
                                 ",\"lineType\":" + std::to_string(c.lineType);
    const std::string text = hs::fig::drawingJson();
    EXPECT_NE(text.find(expected), std::string::npos) << text;
  }
}

// A drawing larger than the export's first guess of its size comes out whole, every figure once.
TEST_F(Exports, LargeDrawingComesOutWhole) {
  hs::resetAll();
  BGB_CSheet* sheet = hs::fig::currentDrawing()->firstSheet;
  for (int i = 0; i < 3000; ++i) {
    B_FigNode* node = hs::fig::createFigure(sheet, 8);
    // the later figures are much larger than the first: the size guessed from the first ones
    // falls short
    hs::fig::data(node)->points.assign(i < 100 ? 1 : 40, tagRPT3{double(i), 0.5, -1});
    hs::fig::touch(node);
  }
  const json j = json::parse(hs::fig::drawingJson());
  ASSERT_EQ(j["figures"].size(), 3000u);
  EXPECT_EQ(j["figures"][2999]["points"].size(), 40u);
  EXPECT_EQ(j["figures"][2999]["points"][39], json::parse("[2999,0.5,-1]"));
}

// The picture's numbers with two decimals: as printf writes the value rounded to hundredths
// (halves away from zero), never "-0.00", up to the shortcut's bound of 10^12.
TEST(TextOut, HundredthsAsPrintfWritesThem) {
  auto printf2 = [](double v) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.2f", std::round(v * 100) / 100 + 0.0);
    return std::string(buf);
  };
  auto fixed2 = [](double v) {
    char buf[32];
    return std::string(buf, hs::text::fixed2(buf, v));
  };
  std::vector<double> values = {0, -0.0, 0.004, -0.004, 0.005, -0.005, 0.015, 1.005, 2.675, 123.455, -123.455,
                                99.995, 999999.999, -1e-300, 1e12 - 0.01, -(1e12 - 0.01), 5e11 + 0.125, 4503.599,
                                0.125, -0.125, 0.625, -0.0025, 0.004999999999999999, -0.004999999999999999,
                                42949672.95, 42949672.96, -42949672.965};
  uint64_t x = 88172645463325252ull;
  for (int i = 0; i < 20000; ++i) {   // spread over every size up to the bound
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    const double mag = std::pow(10.0, double(x % 1300) / 100.0 - 1);   // 0.1 .. 1e12
    values.push_back((x & 1 ? -1 : 1) * mag * double(x % 1000003) / 1000003.0);
  }
  for (double v : values) {
    ASSERT_TRUE(hs::text::fixed2Fits(v));
    ASSERT_EQ(fixed2(v), printf2(v)) << v;
  }
  EXPECT_FALSE(hs::text::fixed2Fits(1e12));
  EXPECT_FALSE(hs::text::fixed2Fits(-1e12));
}

// The export's numbers at their shortest: the bytes std::to_chars writes, for whole numbers
// on both sides of each bound of the integer shortcut (five trailing zeros, where the exponent
// form can be the shorter one; ties, where the fixed form is kept; 2^32; 2^53) and for numbers
// with decimals, tiny and huge ones.
TEST(TextOut, ShortestAsToCharsWritesIt) {
  auto toChars = [](double v) {
    char buf[64];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
  };
  auto shortest = [](double v) {
    char buf[32];
    return std::string(buf, hs::text::shortest(buf, v));
  };
  const double p53 = 9007199254740992.0;
  std::vector<double> values = {0.0, -0.0, 1, -1, 9, 10, 99999, -99999, 100000, -100000, 100001, 199999, 200000,
                                948000, -948000, 900000, 1e6, -1e6, 1.2e6, 1.2e7, 1234500000, 12345600000,
                                120000000, 1200000, 1000010, 4294967295.0, 4294967296.0, -4294967295.0,
                                -4294967296.0, 4294967300.0, p53 - 1, -(p53 - 1), p53, -p53, p53 + 2, 1e15, 1e16,
                                1e21, 1e22, 123456789012345680.0, 0.5, -0.25, 1e-7, 2800.5, 99999.5, 100000.5,
                                1.0 / 3, 4294967295.5, std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::lowest(), std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min()};
  uint64_t x = 88172645463325252ull;
  auto next = [&] { return x ^= x << 13, x ^= x >> 7, x ^= x << 17; };
  for (int i = 0; i < 20000; ++i) {
    // whole numbers of every length, with up to nine trailing zeros
    uint64_t u = next() % 100000000000000ull;
    for (uint64_t z = next() % 10; z--;) u *= 10;
    const double w = double(u % (uint64_t(1) << 53));
    values.push_back(next() & 1 ? -w : w);
    // and numbers with decimals
    values.push_back(w / double(1 + next() % 1000) * (next() & 1 ? 1 : -1));
  }
  for (double v : values) ASSERT_EQ(shortest(v), toChars(v)) << v;
}

TEST_F(Exports, EmptyDrawingStillExports) {
  hs::resetAll();
  const json j = json::parse(hs::fig::drawingJson());
  EXPECT_EQ(j["figures"], json::array());
  EXPECT_EQ(j["messages"], json::array());
}

}  // namespace
