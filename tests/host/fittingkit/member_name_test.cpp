// The "name" a member shows in the drawing's JSON: only a name given by hand, that is one that
// differs from the name its own part has in the part tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "figstore_internal.h"
#include "part_drawing.h"
#include "partindex.h"

namespace {

class MemberNames : public PartDrawing {
 protected:
  // Writes a member's part code and name into its common block.
  static void label(B_FigNode* n, const char* code, const char* name) {
    ZBA_Common c{};
    ASSERT_TRUE(bzaRead(hs::fig::data(n)->attrs[BZA_COMMON], &c));
    std::snprintf(c.code, sizeof c.code, "%s", code);
    std::snprintf(c.name, sizeof c.name, "%s", name);
    hs::fig::data(n)->attrs[BZA_COMMON] = bzaBlock(c);
  }
  // The "name" each figure shows in the export, by figure number ("-" when it shows none).
  static std::map<uint32_t, std::string> exportedNames() {
    std::map<uint32_t, std::string> out;
    const auto doc = nlohmann::json::parse(hs::fig::drawingJson());
    for (const auto& f : doc["figures"]) out[f["id"].get<uint32_t>()] = f.value("name", std::string("-"));
    return out;
  }
};

TEST_F(MemberNames, OnlyANameOtherThanThePartsOwnShows) {
  // Members of two parts side by side, in an order where each code follows the other: a name is
  // compared with the name of the member's own part, never with that of the member before it.
  const struct {
    const char* code;
    const char* name;
    const char* shown;
  } cases[] = {
      {"DDCTD01STT", "角ダクト直管", "-"},                        // its part's own name
      {"DSPID01STT", "角ダクト直管", "角ダクト直管"},             // another part's name
      {"DSPID01STT", "スパイラルダクト直管", "-"},
      {"DDCTD01STT", "SA-1", "SA-1"},
      {"DDCTD01STT", "", "-"},                                  // no name at all shows none
      {"XXXXXXXXXX", "排気", "排気"},                             // a code the tables lack
      {"DSPID01STT", "SA-1", "SA-1"},
  };
  std::map<uint32_t, std::string> expected;
  for (size_t i = 0; i < std::size(cases); ++i) {
    B_FigNode* n = duct({0, double(1000 * i), 0}, {2000, double(1000 * i), 0});
    ASSERT_NE(n, nullptr);
    label(n, cases[i].code, cases[i].name);
    expected[n->id] = hs::cp932ToUtf8(cases[i].shown);   // the export writes UTF-8
  }
  EXPECT_EQ(exportedNames(), expected);
  // A second export reads the same, and notes the codes it found in the search's head table
  // again after the table was cleared, as its first did.
  sZBZ_Headtbl.ClearAll();
  EXPECT_EQ(exportedNames(), expected);
  EXPECT_TRUE(sZBZ_Headtbl.Holds("DDCTD01STT"));
  EXPECT_TRUE(sZBZ_Headtbl.Holds("DSPID01STT"));
}

}  // namespace
