// The outline polygons of a text figure's characters (bdspstringpoly.h), drawn with FreeType from
// a Japanese TrueType font of the machine.
#include "bdspstringpoly.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>

#include "figstore_internal.h"
#include "stringpoly_internal.h"
#include "win32/win32_internal.h"

namespace {

const char kDefaultRoot[] = "/usr/share/fonts";
// The font files taken, best first: IPA Gothic (fixed pitch, a half-width character half as
// wide as a full-width one, as the host's text cells are) under its own name or the name the
// system gives its Japanese Gothic font.
const char* const kFontNames[] = {"ipag.ttf", "fonts-japanese-gothic.ttf"};

std::mutex g_fontLock;
std::string g_root = kDefaultRoot;
std::string g_foundRoot, g_found;   // the last folder searched with a font in it, and that font

const bool g_reset = (hs::registerReset([] {
                        std::lock_guard<std::mutex> hold(g_fontLock);
                        g_root = kDefaultRoot;
                        g_foundRoot.clear();
                        g_found.clear();
                      }),
                      true);

std::string findFont(const std::string& root) {
  std::error_code ec;
  std::string found[std::size(kFontNames)];
  namespace fs = std::filesystem;
  for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code fileEc;
    if (!it->is_regular_file(fileEc) || fileEc) continue;
    const std::string name = it->path().filename().string();
    for (size_t i = 0; i < std::size(kFontNames); ++i)
      if (name == kFontNames[i] && found[i].empty()) found[i] = it->path().string();
  }
  for (const std::string& f : found)
    if (!f.empty()) return f;
  return {};
}

// A CP932 character (one or two bytes) as a code point; 0 when it has none.
char32_t codePoint(const std::string& cp932) {
  const std::string u = hs::cp932ToUtf8(cp932);
  if (u.empty()) return 0;
  const auto b = [&](size_t i) { return static_cast<unsigned char>(u[i]); };
  const unsigned char c = b(0);
  if (c < 0x80) return c;
  const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
  if (n == 0 || u.size() < n) return 0;
  char32_t v = c & (0x7F >> n);
  for (size_t i = 1; i < n; ++i) v = (v << 6) | (b(i) & 0x3F);
  return v;
}

bool leadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// One glyph's outline in the drawing: font units mapped by the scales onto the pen point, the
// curves cut into pieces no further than the tolerance from them.
struct Outline {
  double penX = 0, baseY = 0, sx = 1, sy = 1, z = 0, tolerance = 1;
  std::vector<std::vector<tagRPT3>>* polys = nullptr;
  std::vector<tagRPT3> cur;

  tagRPT3 at(const FT_Vector* v) const { return {penX + double(v->x) * sx, baseY + double(v->y) * sy, z}; }
  void close() {
    if (cur.size() >= 3) {
      const tagRPT3 first = cur.front();
      if (std::hypot(cur.back().x - first.x, cur.back().y - first.y) > 0) cur.push_back(first);
      if (cur.size() >= 4) polys->push_back(cur);
    }
    cur.clear();
  }
  // Pieces enough for a curve whose control points bend by `bend` (the largest second difference).
  int pieces(double bend) const { return std::clamp(int(std::ceil(std::sqrt(bend / (4 * tolerance)))), 1, 64); }

  static int moveTo(const FT_Vector* to, void* user) {
    auto* o = static_cast<Outline*>(user);
    o->close();
    o->cur.push_back(o->at(to));
    return 0;
  }
  static int lineTo(const FT_Vector* to, void* user) {
    auto* o = static_cast<Outline*>(user);
    o->cur.push_back(o->at(to));
    return 0;
  }
  static int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* o = static_cast<Outline*>(user);
    if (o->cur.empty()) return 1;
    const tagRPT3 p0 = o->cur.back(), p1 = o->at(control), p2 = o->at(to);
    const int n = o->pieces(std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y));
    for (int i = 1; i <= n; ++i) {
      const double t = double(i) / n, u = 1 - t;
      o->cur.push_back({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y, o->z});
    }
    return 0;
  }
  static int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* o = static_cast<Outline*>(user);
    if (o->cur.empty()) return 1;
    const tagRPT3 p0 = o->cur.back(), p1 = o->at(c1), p2 = o->at(c2), p3 = o->at(to);
    const double bend = std::max(std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y),
                                 std::hypot(p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y));
    const int n = o->pieces(1.5 * bend);
    for (int i = 1; i <= n; ++i) {
      const double t = double(i) / n, u = 1 - t;
      const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
      o->cur.push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y, o->z});
    }
    return 0;
  }
};

// The FreeType library and one face, released when it goes.
struct Font {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
  explicit Font(const std::string& file) {
    if (FT_Init_FreeType(&lib) != 0) {
      lib = nullptr;
      return;
    }
    if (FT_New_Face(lib, file.c_str(), 0, &face) != 0) face = nullptr;
    if (face && (!FT_IS_SCALABLE(face) || face->units_per_EM == 0 || FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0)) {
      FT_Done_Face(face);
      face = nullptr;
    }
  }
  ~Font() {
    if (face) FT_Done_Face(face);
    if (lib) FT_Done_FreeType(lib);
  }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
};

bool near(double a, double b, double span) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(span)); }

}  // namespace

namespace hs::fig {

void setFontRoot(const std::string& folder) {
  std::lock_guard<std::mutex> hold(g_fontLock);
  g_root = folder;
}

std::string fontFile() {
  std::lock_guard<std::mutex> hold(g_fontLock);
  if (!g_found.empty() && g_foundRoot == g_root) return g_found;
  std::string f = findFont(g_root);
  if (!f.empty()) g_foundRoot = g_root, g_found = f;
  return f;
}

}  // namespace hs::fig

int bdspStringToPoly(B_FigNode* text, double scaleFraction, std::vector<std::vector<tagRPT3>>* polys) {
  if (!polys) return 0;
  polys->clear();
  if (!text || !bfigIsAlive(text) || (text->kind & 0xFFFF) != FIG_KIND_TEXT || !std::isfinite(scaleFraction) ||
      !(scaleFraction > 0))
    return 0;
  const FigData* d = hs::fig::data(text);
  if (!d || d->points.size() < 3) return 0;
  const std::string s = d->text;
  const tagRPT3 at = d->points[0];
  const double x0 = std::min(d->points[1].x, d->points[2].x), x1 = std::max(d->points[1].x, d->points[2].x);
  const double y0 = std::min(d->points[1].y, d->points[2].y), y1 = std::max(d->points[1].y, d->points[2].y);
  // the lines and the bytes of the longest one: the box holds that many cells across
  std::vector<std::string> lines(1);
  for (char c : s) {
    if (c == '\n') lines.emplace_back();
    else if (c != '\r') lines.back() += c;
  }
  size_t longest = 0;
  for (const std::string& l : lines) longest = std::max(longest, l.size());
  if (longest == 0 || !(x1 > x0) || !(y1 > y0)) return 0;

  const std::string file = hs::fig::fontFile();
  if (file.empty()) {
    hs::logEvent({"diag", 0, "bdspStringToPoly", "", "no Japanese TrueType font (ipag.ttf) found under the font folder"});
    return 0;
  }
  Font font(file);
  if (!font.face) {
    hs::logEvent({"diag", 0, "bdspStringToPoly", "", "the font file " + file + " could not be read"});
    return 0;
  }
  FT_Face face = font.face;
  const double em = face->units_per_EM;
  const double cell = (x1 - x0) / double(longest), band = (y1 - y0) / double(lines.size());
  const double height = band / 1.5;   // the character height: a line's band is 1.5 characters
  // the em square stands in the middle of the band, its descent below the baseline
  const double asc = face->ascender > 0 ? face->ascender : 0.88 * em, desc = face->descender < 0 ? -face->descender : 0.12 * em;
  const double descent = height * desc / (asc + desc);
  const bool right = near(at.x, x1, x1 - x0), centre = !right && near(at.x, (x0 + x1) / 2, x1 - x0);

  Outline o;
  o.polys = polys;
  o.z = at.z;
  o.tolerance = 0.02 / scaleFraction;
  o.sy = height / em;
  FT_Outline_Funcs funcs{};
  funcs.move_to = &Outline::moveTo;
  funcs.line_to = &Outline::lineTo;
  funcs.conic_to = &Outline::conicTo;
  funcs.cubic_to = &Outline::cubicTo;
  for (size_t li = 0; li < lines.size(); ++li) {
    const std::string& line = lines[li];
    const double width = double(line.size()) * cell;
    double pen = right ? x1 - width : centre ? (x0 + x1) / 2 - width / 2 : x0;
    o.baseY = y1 - double(li + 1) * band + (band - height) / 2 + descent;
    for (size_t i = 0; i < line.size();) {
      const size_t n = leadByte(static_cast<unsigned char>(line[i])) && i + 1 < line.size() ? 2 : 1;
      const char32_t cp = codePoint(line.substr(i, n));
      const double cells = double(n) * cell;
      i += n;
      const FT_UInt glyph = cp >= 0x20 ? FT_Get_Char_Index(face, FT_ULong(cp)) : 0;
      if (glyph && FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0 &&
          face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        // the glyph's advance fills its cells
        const double advance = double(face->glyph->metrics.horiAdvance);
        o.sx = advance > 0 ? cells / advance : cells / (em * double(n) / 2);
        o.penX = pen;
        o.cur.clear();
        if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &o) == 0) o.close();
        o.cur.clear();
      }
      pen += cells;
    }
  }
  return int(polys->size());
}
