// The take-off words of members and components (see acmd_hiroi.h): the kind text in the form the
// take-off lists, a figure's member class, the take-off kind and stock class of a component, and
// the drainage-box test.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "acmd_hiroi.h"
#include "agb_hiroi.h"
#include "buser.h"
#include "figstore.h"
#include "framekit.h"
#include "lstr_trim.h"
#include "win32/win32.h"
#include "zco_compattr.h"
#include "partengine.h"
#include "zfg_reibai.h"

namespace {

constexpr uint32_t kKindMember = 0x500, kKindComponent = 0x120;

uint32_t kindOf(B_FigNode* f) { return f && bfigIsAlive(f) ? (bfigHandleID(f) & 0xFFFFu) : 0u; }

std::string componentCode(B_FigNode* f) { return kindOf(f) == kKindComponent ? Z_CComp(f, 0).GetCompCode() : ""; }

// The code from its third character, and the three characters from there.
std::string takeOffName(const std::string& code) { return code.size() > 2 ? code.substr(2) : ""; }
std::string takeOffKey(const std::string& code) { return takeOffName(code).substr(0, 3); }

bool inTable(int n, const std::string& key) {
  CString value;
  AGB_HiroiEntryTable* t = agbHiroiEntryTable(n);
  return t && !key.empty() && t->GetValue(key.c_str(), value) != 0;
}

// Half-width katakana U+FF61 to U+FF9F as their full-width forms (the marks standing alone).
constexpr char16_t kFullForms[] =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";

// The kana a voiced (U+FF9E) or semi-voiced (U+FF9F) mark joins with, or 0.
char16_t withMark(char16_t kana, char16_t mark) {
  static constexpr std::u16string_view kVoiced = u"カキクケコサシスセソタチツテトハヒフヘホ";
  static constexpr std::u16string_view kSemiVoiced = u"ハヒフヘホ";
  if (mark == 0xFF9E) {
    if (kana == u'ウ') return u'ヴ';
    return kVoiced.find(kana) != std::u16string_view::npos ? char16_t(kana + 1) : 0;
  }
  if (mark == 0xFF9F) return kSemiVoiced.find(kana) != std::u16string_view::npos ? char16_t(kana + 2) : 0;
  return 0;
}

}  // namespace

int acmdHConvertSyurui(char* text, int bytes) {
  if (!text) return 0;
  const int n = int(std::strlen(text));
  if (n > 0) {
    std::u16string wide(size_t(n) + 1, u'\0');
    const int w = MultiByteToWideChar(932, 0, text, n, reinterpret_cast<LPWSTR>(wide.data()), n + 1);
    if (w > 0) {
      wide.resize(size_t(w));
      std::u16string out;
      bool changed = false;
      for (char16_t c : wide) {
        if (c < 0xFF61 || c > 0xFF9F) {
          out.push_back(c);
          continue;
        }
        changed = true;
        if ((c == 0xFF9E || c == 0xFF9F) && !out.empty())
          if (char16_t joined = withMark(out.back(), c)) {
            out.back() = joined;
            continue;
          }
        out.push_back(kFullForms[c - 0xFF61]);
      }
      if (changed) {
        std::string narrow(out.size() * 2 + 1, '\0');
        const int m = WideCharToMultiByte(932, 0, reinterpret_cast<LPCWSTR>(out.data()), int(out.size()),
                                          narrow.data(), int(narrow.size()), nullptr, nullptr);
        // The full-width text may be longer than the buffer the caller gave: it is cut to the
        // limit below, and never written past the text's own length when no limit is given.
        if (m > 0) {
          narrow.resize(size_t(m));
          const size_t room = bytes >= 0 ? size_t(bytes) : size_t(n);
          lstrTrimLeft(narrow.data(), int(std::min(room, narrow.size())));
          std::memcpy(text, narrow.c_str(), std::strlen(narrow.c_str()) + 1);
        }
      }
    }
  }
  if (bytes >= 0) lstrTrimLeft(text, bytes);
  return int(std::strlen(text));
}

int acmdIsHiroiBuzai(B_FigNode* figure, uint16_t* unitCode) {
  const uint32_t kind = kindOf(figure);
  if (kind != kKindMember && kind != kKindComponent) return 0;
  if (unitCode) *unitCode = kind == kKindComponent ? 3 : 1;
  const int product = kind == kKindComponent ? (BGB_sCSys.curEquip == 6 ? 6 : 5) : 5;
  int32_t size = 0;
  if (const void* p = buserGetAttr(figure, product * 1000 + 800, &size); p && size == 2) {
    uint16_t stored = 0;
    std::memcpy(&stored, p, 2);
    return stored;
  }
  if (kind == kKindMember) return 1;
  const std::string code = componentCode(figure);
  if (inTable(12, takeOffName(code))) return 0;
  for (int t = 4; t <= 11; ++t)
    if (inTable(t, takeOffKey(code))) return 14;
  return 23;
}

int acmdHCompGetStockBunruiKey(B_FigNode* figure, int* stockClass) {
  if (kindOf(figure) != kKindComponent) return 0;
  ZCO_CompClass cls{};
  if (bobjSend(figure, ZCO_MSG_CLASS_GET, &cls) != 0) return 0;
  if (stockClass) *stockClass = cls.mark == 0 ? 1 : cls.mark;
  return 1;
}

int acmdHGetKiguHiroi(B_FigNode* figure, CString* kind) {
  const std::string key = takeOffKey(componentCode(figure));
  if (key.empty()) return 0;
  int stock = 1;
  acmdHCompGetStockBunruiKey(figure, &stock);
  const bool sanitary = BGB_sCSys.curEquip == 6;
  const int first = sanitary ? (stock != 2 ? 6 : 7) : (stock != 2 ? 4 : 5);
  CString value;
  for (int t : {first, first + 4}) {
    AGB_HiroiEntryTable* table = agbHiroiEntryTable(t);
    if (table && table->GetValue(key.c_str(), value)) {
      if (kind) *kind = value;
      return 1;
    }
  }
  return 0;
}

bool acmdHIsMasu(B_FigNode* figure, int check) {
  (void)check;
  const std::string code = componentCode(figure);
  return code.size() > 2 && code[2] == 'M';
}

int acmdHIs16t(B_FigNode* member, int mode) {
  (void)mode;
  if (kindOf(member) != kKindMember) return 0;
  char code[32] = {};
  if (!zfigBziGetBziCode(member, code)) return 0;
  return std::strlen(code) >= 10 && std::strncmp(code + 7, "T16", 3) == 0 ? 1 : 0;
}
