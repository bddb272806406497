// The host's message table: every message number the plug-ins send has its text, and the text
// the user sees has the command's inserts filled in.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
// g++ 12 warns inside its own <regex> under the sanitizers (a false positive of its flow analysis).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <set>
#include <sstream>
#include "figstore.h"
#include "figstore_internal.h"
#include "framekit.h"
#include "framekit_internal.h"
#include "win32/win32_internal.h"

namespace {

// The message numbers written in the plug-ins' sources: keyed-message numbers (0x50......) and
// every number handed to bmsgSet as it stands.
std::set<uint32_t> numbersTheCodeSends() {
  std::set<uint32_t> out;
  const std::regex keyed(R"(\b0[xX]50[0-9A-Fa-f]{6}\b)");
  const std::regex set(R"(bmsgSet\((0[xX][0-9A-Fa-f]+|[0-9]+)\s*,)");
  for (const char* dir : {"aerolith", "aerodraft", "bimport", "bimequip"}) {
    for (const auto& f : std::filesystem::recursive_directory_iterator(std::string(HS_TEST_SOURCE_DIR) + "/" + dir)) {
      const std::string ext = f.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(f.path());
      std::stringstream ss;
      ss << in.rdbuf();
      const std::string text = ss.str();
      for (std::sregex_iterator it(text.begin(), text.end(), keyed), end; it != end; ++it)
        out.insert(uint32_t(std::stoul(it->str(), nullptr, 16)));
      for (std::sregex_iterator it(text.begin(), text.end(), set), end; it != end; ++it)
        out.insert(uint32_t(std::stoul((*it)[1].str(), nullptr, 0)));
    }
  }
  return out;
}

TEST(MessageTable, EveryNumberThePlugInsSendHasItsText) {
  const std::set<uint32_t> sent = numbersTheCodeSends();
  ASSERT_GT(sent.size(), 50u);   // the walk found the sources
  for (uint32_t code : sent) {
    const char* text = hs::frame::catalogueText(code);
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", code);
    EXPECT_TRUE(text && *text) << "message " << hex << " has no text";
  }
}

TEST(MessageTable, InsertsAreFilledAndNoneIsLost) {
  struct Case {
    uint32_t code;
    std::vector<std::string> inserts;
    std::string want;
  } cases[] = {
      // the missing master names the master and says what is wrong
      {0x500A00B9, {"自動管径設定マスタ"},
       "マスタファイル「自動管径設定マスタ」が見つかりません。データフォルダを確認してください。"},
      // two inserts in their places
      {0x5004007B, {"1.0", "25.0"}, "1.0 から 25.0 の範囲で入力してください。"},
      // an insert the text does not name follows it
      {0x50040130, {"\n"}, "接続が外れた部材があります。\n"},
      {0x5004001D, {"x"}, "サイズは 0 から 9999 の範囲で入力してください。x"},
      // a message whose whole text is the command's
      {0x500400AF, {"以下のエラーが発生しました。\n"}, "以下のエラーが発生しました。\n"},
      // no text in the table: the inserts alone
      {0x7FFF0001, {"a", "b"}, "ab"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hs::frame::messageText(c.code, c.inserts), c.want) << std::hex << c.code;
}

TEST(MessageTable, TheDrawingsJsonCarriesTheTextTheUserSees) {
  hs::resetAll();
  hs::fig::newDrawing();
  const std::string name = "配管設定";
  const char* inserts[] = {name.c_str(), nullptr};
  ASSERT_EQ(bmsgSet(0x500A00B9, 4, inserts, 0), 1);
  bmsgDispMsgBox(0);
  ASSERT_EQ(bmsgSet(0x500400DA, 4, nullptr, 0), 1);
  bmsgDispStsBar(0);
  const auto j = nlohmann::json::parse(hs::fig::drawingJson());
  ASSERT_EQ(j["messages"].size(), 2u);
  EXPECT_EQ(j["messages"][0]["text"], hs::cp932ToUtf8("マスタファイル「配管設定」が見つかりません。データフォルダを確認してください。"));
  EXPECT_EQ(j["messages"][0]["inserts"], nlohmann::json::array({hs::cp932ToUtf8("配管設定")}));
  EXPECT_EQ(j["messages"][1]["text"], hs::cp932ToUtf8("設定がロックされているため変更できません。"));
}

}  // namespace
