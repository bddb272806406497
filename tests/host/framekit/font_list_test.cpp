// The font list of the text settings: the family names of the machine's font files, a Japanese
// font under its Japanese name, each family once; files that are no fonts are passed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "bform.h"
#include "bwo_ttfont.h"
#include "framekit.h"
#include "framekit_internal.h"
#include "host_test.h"

namespace {

namespace fs = std::filesystem;

class FontList : public HostTest {};

// The names as the host lists them (CP932, as the literals here are written).
std::vector<std::string> fontNames() { return BGB_sCSys.word.CreateFontList(0, 1); }

fs::path findFontFile(const char* name) {
  std::error_code ec;
  for (fs::recursive_directory_iterator it("/usr/share/fonts", ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename() == name) return it->path();
  return {};
}

TEST_F(FontList, ListsTheMachinesJapaneseGothicByItsJapaneseNameOnce) {
  const std::vector<std::string> names = fontNames();
  // fonts-ipafont-gothic: IPA Gothic and its proportional face, two families
  EXPECT_EQ(std::count(names.begin(), names.end(), std::string("IPAゴシック")), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), std::string("IPA Pゴシック")), 1);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

TEST_F(FontList, ReadsTheFontFolderAndPassesOverFilesThatAreNoFonts) {
  const fs::path ipag = findFontFile("ipag.ttf");
  ASSERT_FALSE(ipag.empty()) << "fonts-ipafont-gothic is not installed (scripts/setup)";
  const fs::path dir = fs::temp_directory_path() / ("font_list_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "sub");
  fs::copy_file(ipag, dir / "sub" / "ipag.ttf");
  fs::copy_file(ipag, dir / "IPAG-COPY.TTF");   // the same family twice, an upper-case name
  std::ofstream(dir / "broken.ttf") << "not a font";
  std::ofstream(dir / "readme.txt") << "fonts";
  hs::frame::setFontListRoot(dir.string());
  EXPECT_EQ(fontNames(), std::vector<std::string>{std::string("IPAゴシック")});
  hs::frame::setFontListRoot((dir / "missing").string());
  EXPECT_TRUE(fontNames().empty());
  fs::remove_all(dir);
}

// A TrueType multi-font holds double-byte characters: the default text font (drawn with the
// host's Japanese TrueType font) and a Japanese family of the font folder are; a Latin family, a
// font the machine lacks and no name are not.
TEST_F(FontList, OnlyFontsWithJapaneseGlyphsAreTrueTypeMultiFonts) {
  const fs::path ipag = findFontFile("ipag.ttf");
  ASSERT_FALSE(ipag.empty()) << "fonts-ipafont-gothic is not installed (scripts/setup)";
  const fs::path dejavu = findFontFile("DejaVuSans.ttf");
  const fs::path dir = fs::temp_directory_path() / ("font_multi_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(ipag, dir / "ipag.ttf");
  if (!dejavu.empty()) fs::copy_file(dejavu, dir / "DejaVuSans.ttf");
  hs::frame::setFontListRoot(dir.string());
  EXPECT_TRUE(bwoIsTTMulti("ＭＳ ゴシック"));
  EXPECT_TRUE(bwoIsTTMulti("IPAゴシック"));
  if (!dejavu.empty()) {
    EXPECT_FALSE(bwoIsTTMulti("DejaVu Sans"));
  }
  EXPECT_FALSE(bwoIsTTMulti("ＭＳ 明朝"));
  EXPECT_FALSE(bwoIsTTMulti(""));
  EXPECT_FALSE(bwoIsTTMulti(nullptr));
  // another folder is read afresh
  hs::frame::setFontListRoot((dir / "missing").string());
  EXPECT_FALSE(bwoIsTTMulti("IPAゴシック"));
  EXPECT_TRUE(bwoIsTTMulti("ＭＳ ゴシック"));
  fs::remove_all(dir);
}

}  // namespace
