// Equipment-number figures (see bkiban.h).
#include "bkiban.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"

namespace {

// Creates equipment-number labels, reads and changes their texts and kind, and writes them as
// JSON. The texts and the angle share one alternate attribute, BKB_ALT_TEXT, which writeText
// stores and readText and angleOf read back. writeText also rebuilds the text the figure displays,
// so a change of the texts has to go through it. New and changed texts must pass bkbTextValid
// before a figure is touched. The static s_registrar binds the handlers to both label kinds.
size_t boundedLen(const char* s, size_t cap) {
  size_t n = 0;
  while (n < cap && s[n]) ++n;
  return n;
}

bool isLabel(B_FigNode* n) {
  if (!n || bfigIsAlive(n) != 1) return false;
  const uint32_t k = n->kind & 0xFFFFu;
  return k == BKB_KIND_AC || k == BKB_KIND_SAN;
}

bool readText(B_FigNode* n, tagACD_KibanText* out) {
  BFG_AttrInfo info;
  const void* p = bfigAttr(n, BKB_ALT_TEXT, &info);
  // An attribute that ends after the texts is accepted here; angleOf then gives 0 for the missing
  // angle.
  if (!p || info.length < sizeof(tagACD_KibanText)) return false;
  std::memcpy(out, p, sizeof *out);
  return true;
}

double angleOf(B_FigNode* n) {
  BFG_AttrInfo info;
  const auto* p = static_cast<const uint8_t*>(bfigAttr(n, BKB_ALT_TEXT, &info));
  double a = 0;
  if (p && info.length >= sizeof(tagACD_KibanText) + sizeof(double))
    std::memcpy(&a, p + sizeof(tagACD_KibanText), sizeof a);
  return a;
}

void writeText(B_FigNode* n, const tagACD_KibanText& t, double angle) {
  // The angle follows the raw struct directly. angleOf reads it at that same offset, so the two
  // must change together.
  uint8_t blob[sizeof(tagACD_KibanText) + sizeof(double)];
  std::memcpy(blob, &t, sizeof t);
  std::memcpy(blob + sizeof t, &angle, sizeof angle);
  BFG_AttrInfo info;
  info.kind = BKB_ALT_TEXT;
  info.length = sizeof blob;
  bfigAltAttrAdd(n, &info, blob);
  // What the label reads, as a text of the figure.
  std::string s = t.symbol;
  // Symbol AC, number 1 and count 2 read "AC-1×2"; an empty number drops the dash and count 1
  // drops the multiplier. The count is compared as text, so "01" is still shown.
  if (t.number[0]) s += std::string("-") + t.number;
  if (std::strcmp(t.count, "1") != 0) s += std::string("\x81\x7E") + t.count;   // "×"
  hs::fig::data(n)->text = s;
}

// The texts of a record, each cut at its field's end.
tagACD_KibanText textOf(const char* symbol, const char* number, const char* count, int sanitary) {
  tagACD_KibanText t{};
  // t starts zeroed and each copy stops one byte short of its field, which leaves a terminator in
  // place.
  std::memcpy(t.symbol, symbol, boundedLen(symbol, sizeof t.symbol - 1));
  std::memcpy(t.number, number, boundedLen(number, sizeof t.number - 1));
  std::memcpy(t.count, count, boundedLen(count, sizeof t.count - 1));
  t.sanitary = sanitary;
  return t;
}

bool createOk(uint32_t kind, const tagACD_KibanCreate* r) {
  const uint32_t k = kind & 0xFFFFu;
  if (!r || (k != BKB_KIND_AC && k != BKB_KIND_SAN)) return false;
  if (!hs::fig::coordinateOk(r->x) || !hs::fig::coordinateOk(r->y) || !std::isfinite(r->angle)) return false;
  // the texts are read within their fields only
  char sym[16] = {}, num[8] = {}, cnt[7] = {};
  // Whole fields are copied, terminated or not. Each zeroed buffer must stay larger than its
  // field, so that a zero always follows the text.
  std::memcpy(sym, r->symbol, sizeof r->symbol);
  std::memcpy(num, r->number, sizeof r->number);
  std::memcpy(cnt, r->count, sizeof r->count);
  return bkbTextValid(sym, num, cnt);
}

B_FigNode* create(BGB_CSheet* sheet, uint32_t kind, uint32_t, void* rec, int) {
  auto* r = static_cast<tagACD_KibanCreate*>(rec);
  // The record is checked before createFigure, so a refused one leaves no figure on the sheet.
  if (!sheet || !createOk(kind, r)) return nullptr;
  B_FigNode* f = hs::fig::createFigure(sheet, kind & 0xFFFFu);
  if (!f) return nullptr;
  hs::fig::data(f)->points = {tagRPT3{r->x, r->y, 0}};
  char sym[16] = {}, num[8] = {}, cnt[7] = {};
  std::memcpy(sym, r->symbol, sizeof r->symbol);
  std::memcpy(num, r->number, sizeof r->number);
  std::memcpy(cnt, r->count, sizeof r->count);
  // The sanitary flag is derived from the kind, here as in onSetText and onSetKind, so the stored
  // flag and the figure's kind agree.
  writeText(f, textOf(sym, num, cnt, (kind & 0xFFFFu) == BKB_KIND_SAN ? 1 : 0), r->angle);
  hs::fig::touch(f);
  return f;
}

// The frame of a new label (the default style's circle, 10 on paper) as a closed outline of 32
// sides around the position, at the sheet's scale.
void frameOutline(const tagACD_KibanCreate& r, const BGB_CSheet* sheet, B_CListForm* out) {
  // Without a sheet, a drawing or a positive scale the outline is drawn at 1:1. A scaleDen of 50
  // gives a radius of 250.
  const double scale = sheet && sheet->zum && sheet->zum->scaleDen > 0 ? sheet->zum->scaleDen : 1.0;
  const double radius = 5.0 * scale;
  constexpr int kSides = 32;
  B_CFormVctPt form;
  // The loop includes kSides itself: 33 points, the last one returning to the first to close the
  // outline.
  for (int i = 0; i <= kSides; ++i) {
    const double a = 2 * M_PI * i / kSides;
    form.Add(tagRPT3{r.x + radius * std::cos(a), r.y + radius * std::sin(a), 0});
  }
  out->Entry(form);
}

int staticForm(uint32_t kind, BGB_CSheet* sheet, uint32_t, void* data) {
  auto* req = static_cast<tagACD_KibanFormReq*>(data);
  if (!req || !createOk(kind, &req->rec)) return FIG_MSG_REFUSED;
  // Without a list in forms the call only checks the record, and still returns 0 when it is valid.
  if (req->forms) frameOutline(req->rec, sheet, req->forms);
  return 0;
}

int onGetText(B_FigNode* n, uint32_t, void* data) {
  if (!data || !isLabel(n)) return FIG_MSG_REFUSED;
  return readText(n, static_cast<tagACD_KibanText*>(data)) ? 0 : FIG_MSG_REFUSED;
}

int onSetText(B_FigNode* n, uint32_t, void* data) {
  if (!data || !isLabel(n)) return FIG_MSG_REFUSED;
  tagACD_KibanText in{};
  std::memcpy(&in, data, sizeof in);
  // The caller's bytes may lack terminators, so the last byte of each field is forced to zero
  // before the texts are read as strings.
  in.symbol[sizeof in.symbol - 1] = in.number[sizeof in.number - 1] = in.count[sizeof in.count - 1] = 0;
  if (!bkbTextValid(in.symbol, in.number, in.count)) return FIG_MSG_REFUSED;
  // Placed after the last refusal and ahead of the write, so a refused request notes no change.
  hs::fig::noteChange(n);
  // angleOf is evaluated before writeText replaces the attribute, which is how a change of text
  // keeps the label's angle.
  writeText(n, textOf(in.symbol, in.number, in.count, (n->kind & 0xFFFFu) == BKB_KIND_SAN ? 1 : 0), angleOf(n));
  return 0;
}

int onSetKind(B_FigNode* n, uint32_t, void* data) {
  if (!data || !isLabel(n)) return FIG_MSG_REFUSED;
  int32_t k = 0;
  std::memcpy(&k, data, sizeof k);
  if (k != int32_t(BKB_KIND_AC) && k != int32_t(BKB_KIND_SAN)) return FIG_MSG_REFUSED;
  tagACD_KibanText t{};
  // Read before the kind is altered: a label without stored texts is refused and keeps its old
  // kind.
  if (!readText(n, &t)) return FIG_MSG_REFUSED;
  hs::fig::noteChange(n);
  // Only the low 16 bits name the kind; the upper bits are carried over unchanged.
  n->kind = (n->kind & ~0xFFFFu) | uint32_t(k);
  t.sanitary = k == int32_t(BKB_KIND_SAN) ? 1 : 0;
  writeText(n, t, angleOf(n));
  return 0;
}

void writeJson(B_FigNode* n, std::string& o) {
  tagACD_KibanText t{};
  if (!readText(n, &t)) return;
  auto quoted = [](const char* s) {
    std::string q = "\"";
    for (; *s; ++s) {
      if (*s == '"' || *s == '\\') q += '\\';
      q += *s;
    }
    return q + "\"";
  };
  char buf[64];
  // The brace at the end of this format closes the kiban object that is opened in the next
  // statement.
  std::snprintf(buf, sizeof buf, ",\"sanitary\":%d,\"angle\":%.10g}", t.sanitary, angleOf(n));
  o += ",\"kiban\":{\"symbol\":" + quoted(t.symbol) + ",\"number\":" + quoted(t.number) +
       ",\"count\":" + quoted(t.count) + buf;
}

struct Registrar {
  Registrar() {
    hs::fig::registerCreate(BKB_CREATE, create);
    for (uint32_t k : {BKB_KIND_AC, BKB_KIND_SAN}) {
      hs::fig::registerKindStatic(k, BKB_STATIC_FORM, staticForm);
      hs::fig::registerKindMsg(k, BKB_MSG_GET_TEXT, onGetText);
      hs::fig::registerKindMsg(k, BKB_MSG_SET_TEXT, onSetText);
      hs::fig::registerKindMsg(k, BKB_MSG_SET_KIND, onSetKind);
    }
    hs::fig::registerJsonAlternate(BKB_ALT_TEXT, writeJson);
  }
} s_registrar;

}  // namespace

bool bkbTextValid(const char* symbol, const char* number, const char* count) {
  if (!symbol || !number || !count) return false;
  // Each cap is one above the longest text allowed, so an overlong or unterminated text is noticed
  // without reading further: a symbol of 20 characters gives 15 and is refused.
  const size_t ls = boundedLen(symbol, 15), ln = boundedLen(number, 7), lc = boundedLen(count, 6);
  if (ls < 1 || ls > 14 || ln > 6 || lc < 1 || lc > 4) return false;
  // At most four digits reach this sum, so it cannot overflow. "0012" gives 12 and passes; "0000"
  // gives 0 and fails.
  int v = 0;
  for (size_t i = 0; i < lc; ++i) {
    if (count[i] < '0' || count[i] > '9') return false;
    v = v * 10 + (count[i] - '0');
  }
  return v >= 1 && v <= 9999;
}
