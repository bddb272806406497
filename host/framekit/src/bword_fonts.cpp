// The fonts of the machine for the font choices of the text settings (BGB_CWord::CreateFontList):
// the TrueType and OpenType files under the font folder, read with FreeType; and which of them
// hold double-byte characters (bwoIsTTMulti).
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "bform.h"
#include "bwo_ttfont.h"
#include "framekit_internal.h"
#include "win32/win32_internal.h"

namespace {

const char kDefaultRoot[] = "/usr/share/fonts";
std::string g_root = kDefaultRoot;

// The families with a glyph for "あ", read once for the folder in `g_multiRoot`.
std::set<std::string> g_multi;
std::string g_multiRoot;
bool g_multiRead = false;

const bool g_reset = (hs::registerReset([] {
                        g_root = kDefaultRoot;
                        g_multiRead = false;
                      }),
                      true);

bool isFontFile(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".ttf" || ext == ".otf" || ext == ".ttc";
}

// UTF-16 big-endian bytes as UTF-8.
std::string utf16beToUtf8(const FT_Byte* s, FT_UInt len) {
  std::string out;
  for (FT_UInt i = 0; i + 1 < len; i += 2) {
    char32_t c = char32_t(s[i]) << 8 | s[i + 1];
    if (c >= 0xD800 && c <= 0xDBFF && i + 3 < len) {
      const char32_t lo = char32_t(s[i + 2]) << 8 | s[i + 3];
      c = 0x10000 + ((c - 0xD800) << 10) + (lo - 0xDC00);
      i += 2;
    }
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6)), out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12)), out += char(0x80 | ((c >> 6) & 0x3F)), out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18)), out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F)), out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// The name a font choice shows for a face: its Japanese family name when the font has one (as a
// Japanese system lists it), else its family name; CP932. Empty for a face without a name.
std::string faceName(FT_Face face) {
  const FT_UInt n = FT_Get_Sfnt_Name_Count(face);
  for (FT_UInt i = 0; i < n; ++i) {
    FT_SfntName name;
    if (FT_Get_Sfnt_Name(face, i, &name) != 0) continue;
    if (name.platform_id == TT_PLATFORM_MICROSOFT && name.language_id == TT_MS_LANGID_JAPANESE_JAPAN &&
        name.name_id == TT_NAME_ID_FONT_FAMILY && name.string_len > 0)
      return hs::utf8ToCp932(utf16beToUtf8(name.string, name.string_len));
  }
  return face->family_name ? std::string(face->family_name) : std::string();
}

// Each scalable named face of the font files under the folder, with its name.
template <class Visit>
void eachFace(const std::string& root, Visit visit) {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) return;
  std::error_code ec;
  namespace fs = std::filesystem;
  for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc) || fileEc || !isFontFile(it->path())) continue;
    const std::string file = it->path().string();
    FT_Long faces = 1;
    for (FT_Long i = 0; i < faces; ++i) {
      FT_Face face = nullptr;
      if (FT_New_Face(lib, file.c_str(), i, &face) != 0) break;
      faces = face->num_faces;
      if (FT_IS_SCALABLE(face))
        if (std::string name = faceName(face); !name.empty()) visit(face, name);
      FT_Done_Face(face);
    }
  }
  FT_Done_FreeType(lib);
}

}  // namespace

namespace hs::frame {
void setFontListRoot(const std::string& folder) {
  g_root = folder;
  g_multiRead = false;
}
}  // namespace hs::frame

std::vector<std::string> BGB_CWord::CreateFontList(int vertical, int vector) const {
  (void)vertical;
  (void)vector;
  std::set<std::string> names;
  eachFace(g_root, [&](FT_Face, const std::string& name) { names.insert(name); });
  return std::vector<std::string>(names.begin(), names.end());
}

bool bwoIsTTMulti(const char* name) {
  if (!name || !*name) return false;
  if (std::string(name) == "ＭＳ ゴシック") return true;
  if (!g_multiRead || g_multiRoot != g_root) {
    g_multi.clear();
    eachFace(g_root, [](FT_Face face, const std::string& n) {
      if (FT_Get_Char_Index(face, 0x3042) != 0) g_multi.insert(n);
    });
    g_multiRoot = g_root;
    g_multiRead = true;
  }
  return g_multi.count(name) > 0;
}
