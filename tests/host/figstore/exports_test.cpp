// JSON and SVG exports of the drawing.
#include <gtest/gtest.h>
#include <cctype>
#include "drawing_fixture.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"
#include "host_test.h"

namespace {

// UTF-8 literals as plain strings, to compare with the export.
std::string U(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// A strict JSON syntax check: true when the whole text is one JSON value.
class JsonCheck {
 public:
  explicit JsonCheck(const std::string& s) : m_s(s) {}
  bool ok() {
    bool v = value();
    ws();
    return v && m_i == m_s.size();
  }

 private:
  void ws() {
    while (m_i < m_s.size() && std::isspace((unsigned char)m_s[m_i])) ++m_i;
  }
  bool lit(const char* t) {
    size_t n = std::char_traits<char>::length(t);
    if (m_s.compare(m_i, n, t) != 0) return false;
    m_i += n;
    return true;
  }
  bool string() {
    if (m_s[m_i] != '"') return false;
    for (++m_i; m_i < m_s.size(); ++m_i) {
      unsigned char c = (unsigned char)m_s[m_i];
      if (c == '"') return ++m_i, true;
      if (c < 0x20) return false;
      if (c == '\\') ++m_i;
    }
    return false;
  }
  bool number() {
    size_t start = m_i;
    while (m_i < m_s.size() && (std::isdigit((unsigned char)m_s[m_i]) || std::strchr("+-.eE", m_s[m_i]))) ++m_i;
    return m_i > start;
  }
  bool value() {
    ws();
    if (m_i >= m_s.size()) return false;
    char c = m_s[m_i];
    if (c == '{' || c == '[') {
      char close = c == '{' ? '}' : ']';
      ++m_i;
      ws();
      if (m_s[m_i] == close) return ++m_i, true;
      for (;;) {
        if (c == '{') {
          ws();
          if (!string()) return false;
          ws();
          if (m_s[m_i++] != ':') return false;
        }
        if (!value()) return false;
        ws();
        if (m_s[m_i] == ',') {
          ++m_i;
          continue;
        }
        return m_s[m_i++] == close;
      }
    }
    if (c == '"') return string();
    return lit("true") || lit("false") || lit("null") || number();
  }
  const std::string& m_s;
  size_t m_i = 0;
};

class Exports : public HostTest {
 protected:
  void SetUp() override {
    HostTest::SetUp();
    s.build();
  }
  SampleDrawing s;
};

TEST_F(Exports, JsonListsFiguresWithTheirData) {
  std::string j = hs::fig::drawingJson();
  ASSERT_TRUE(JsonCheck(j).ok()) << j;
  std::string duct = std::to_string(s.duct->id), elbow = std::to_string(s.elbow->id);
  // The member: extended kind, part code, axis from its path child, ports with sizes, partner.
  EXPECT_NE(j.find("{\"id\":" + duct + ",\"kind\":\"0x500\",\"code\":\"DDCTD01STT\",\"sheet\":1,\"layer\":12,"
                   "\"axis\":[[0,0,2800],[2000,0,2800]]"),
            std::string::npos)
      << j;
  EXPECT_NE(j.find("{\"pos\":[2000,0,2800],\"dir\":[1,0,0],\"size\":[400,300,0,0],\"family\":\"JTMR\","
                   "\"joint\":2,\"partner\":" + elbow + ",\"partnerPort\":0}"),
            std::string::npos);
  EXPECT_NE(j.find("\"connected\":[" + elbow + "],\"attributes\":[{\"kind\":1280,\"size\":4},"
                   "{\"kind\":1283,\"size\":48}],\"alternates\":[{\"kind\":1312,\"size\":3}]"),
            std::string::npos);
  EXPECT_NE(j.find("\"connected\":[" + duct + "]"), std::string::npos);
  // The label: extension kept in the kind, CP932 text as UTF-8 and escaped, on the second sheet.
  EXPECT_NE(j.find(std::string("\"kind\":\"0x50070\",\"sheet\":2,\"layer\":0,\"flags\":\"0x1000\","
                               "\"points\":[[100,200,0]],\"text\":\"") +
                   U(u8"ｽﾄｯｸ分類 \\\"A\\\"") + "\""),
            std::string::npos)
      << j;
  EXPECT_NE(j.find(std::string("\"name\":\"") + U(u8"1階平面") + "\""), std::string::npos);
  EXPECT_EQ(j.find("\"id\":1,"), std::string::npos);   // the deleted figure is gone
}

TEST_F(Exports, JsonCarriesTheSessionLog) {
  hs::logEvent({"keyed", 0x50040076, "部材を選択して下さい", "6", ""});
  hs::logEvent({"msgbox", 0, "保存しますか", "7", ""});
  hs::logEvent({"posted", 1724, "route 501", "", ""});
  hs::logEvent({"beep", 0, "", "", ""});
  hs::logEvent({"diag", 0x12340005, "0x12340005", "", "error"});
  std::string j = hs::fig::drawingJson();
  ASSERT_TRUE(JsonCheck(j).ok()) << j;
  EXPECT_NE(j.find(std::string("\"messages\":[{\"kind\":\"keyed\",\"code\":\"0x50040076\",\"text\":\"") +
                   U(u8"部材を選択して下さい") + "\",\"answer\":\"6\"},{\"kind\":\"msgbox\",\"code\":\"0x0\",\"text\":\"" +
                   U(u8"保存しますか") + "\",\"answer\":\"7\"}]"),
            std::string::npos)
      << j;
  EXPECT_NE(j.find("\"posted\":[{\"kind\":\"posted\",\"code\":1724,\"text\":\"route 501\",\"detail\":\"\"}]"),
            std::string::npos);
  EXPECT_NE(j.find("\"diagnostics\":[{\"kind\":\"diag\",\"code\":\"0x12340005\",\"text\":\"0x12340005\","
                   "\"detail\":\"error\"}]"),
            std::string::npos);
  EXPECT_EQ(j.find("beep"), std::string::npos);
}

TEST_F(Exports, SvgDrawsEachSheetInPlan) {
  std::string svg = hs::fig::drawingSvg();
  EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"", 0), 0u);
  EXPECT_EQ(svg.find("viewBox=\"0.00 0.00"), std::string::npos);
  size_t sheets = 0;
  for (size_t p = 0; (p = svg.find("<g class=\"sheet\"", p)) != std::string::npos; ++p) ++sheets;
  EXPECT_EQ(sheets, 2u);
  // The member drawn along its axis (y up, so -y in the picture), its two ports as circles.
  EXPECT_NE(svg.find("class=\"member\" data-id=\"" + std::to_string(s.duct->id) +
                     "\" points=\"0.00,0.00 2000.00,0.00\""),
            std::string::npos)
      << svg;
  size_t ports = 0;
  for (size_t p = 0; (p = svg.find("class=\"port\"", p)) != std::string::npos; ++p) ++ports;
  EXPECT_EQ(ports, 4u);
  EXPECT_NE(svg.find(U(u8"ｽﾄｯｸ分類 &quot;A&quot;</text>")), std::string::npos);
  EXPECT_NE(svg.find(U(u8"<title>断面</title>")), std::string::npos);
}

TEST_F(Exports, EmptyDrawingStillExports) {
  hs::resetAll();
  std::string j = hs::fig::drawingJson();
  EXPECT_TRUE(JsonCheck(j).ok());
  EXPECT_NE(j.find("\"figures\":[]"), std::string::npos);
  EXPECT_NE(hs::fig::drawingSvg().find("</svg>"), std::string::npos);
}

}  // namespace
