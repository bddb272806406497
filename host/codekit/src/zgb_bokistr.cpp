// The hide settings of a drawing's annotation strings (see zgb_bokistr.h).
#include "zgb_bokistr.h"

#include "lstr_trim.h"
#include "zgb_bokiset.h"
#include "zgb_bokitext.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

// Moves an annotation text style between ZGB_CBoki_String_Attr and its block in the settings
// record, and gives access to the hide settings and designation words of the string set block. The
// constructors load the style into members once, whereas hide settings and words are read from the
// record at each call. SetFont changes the object alone; zgbStoreBokiText writes the style to the
// record. The setters for hide settings and words write through m_edit and do nothing when it is
// null.
static_assert(ZGB_OFS_BOKI_TEXT >= 18704, "the annotation text block lies inside the reserved block");

ZGB_CBokiText* zgbBokiText(ZGB_CShoki* shoki) {
  return shoki ? reinterpret_cast<ZGB_CBokiText*>(reinterpret_cast<uint8_t*>(shoki) + ZGB_OFS_BOKI_TEXT) : nullptr;
}
const ZGB_CBokiText* zgbBokiText(const ZGB_CShoki* shoki) {
  return shoki ? reinterpret_cast<const ZGB_CBokiText*>(reinterpret_cast<const uint8_t*>(shoki) + ZGB_OFS_BOKI_TEXT)
               : nullptr;
}

void zgbStoreBokiText(ZGB_CShoki* shoki, const ZGB_CBoki_String_Attr& a) {
  ZGB_CBokiText* t = zgbBokiText(shoki);
  if (!t) return;
  std::memset(static_cast<void*>(t), 0, sizeof *t);
  // Marks the block as filled; load() ignores it unless this is exactly 1.
  t->stored = 1;
  t->colorFlg = a.GetColorFlg();
  t->italics = a.GetItalics();
  t->singleByte = static_cast<uint8_t>(a.IsSingleByte() ? 1 : 0);
  t->color = a.GetColor();
  t->szType = a.GetSzType();
  // Cuts a long name to the field and always ends it with a zero.
  std::snprintf(t->font, sizeof t->font, "%s", a.GetFont());
  t->height = a.GetHeight();
  t->width = a.GetWidth();
  t->coluSpc = a.GetColuSpc();
  t->rowSpc = a.GetRowSpc();
  t->kouSpc = a.GetKouSpc();
  for (int i = 0; i < 4; ++i) {
    t->center[i] = a.GetCenterFlg(i);
    t->bziSpc[i] = a.GetBziSpc(i);
  }
}

ZGB_CBoki_String_Attr::ZGB_CBoki_String_Attr(const ZGB_CShoki* shoki) : m_shoki(shoki) { load(); }

ZGB_CBoki_String_Attr::ZGB_CBoki_String_Attr(ZGB_CShoki* shoki) : m_shoki(shoki), m_edit(shoki) { load(); }

void ZGB_CBoki_String_Attr::load() {
  const ZGB_CBokiText* t = zgbBokiText(m_shoki);
  // Without a stored block the members keep their initial values, so the zeros of an unset block
  // never replace them.
  if (!t || t->stored != 1) return;
  m_colorFlg = t->colorFlg ? 1 : 0;
  m_italics = t->italics;
  m_singleByte = t->singleByte ? 1 : 0;
  m_color = t->color;
  m_szType = t->szType;
  // The stored name may fill its field without a terminator; strnlen bounds the read and the
  // temporary string supplies the ending zero.
  SetFont(std::string(t->font, strnlen(t->font, sizeof t->font)).c_str());
  m_height = t->height;
  m_width = t->width;
  m_coluSpc = t->coluSpc;
  m_rowSpc = t->rowSpc;
  m_kouSpc = t->kouSpc;
  for (int i = 0; i < 4; ++i) {
    m_center[i] = t->center[i] ? 1 : 0;
    m_bziSpc[i] = t->bziSpc[i];
  }
}

uint8_t ZGB_CBoki_String_Attr::GetHideSpcMode() const {
  const ZGB_CBokiStrSet* t = m_shoki ? zgbBokiStrSet(m_shoki) : nullptr;
  // The fallback without a record matches what zgbBokiSetDefaults stores: mode 1 here and width
  // 1.0 in GetHideSpc.
  return t ? t->hideSpcMode : 1;
}

double ZGB_CBoki_String_Attr::GetHideSpc() const {
  const ZGB_CBokiStrSet* t = m_shoki ? zgbBokiStrSet(m_shoki) : nullptr;
  return t ? t->hideSpc : 1.0;
}

void ZGB_CBoki_String_Attr::SetHideSpcMode(uint8_t mode) {
  if (ZGB_CBokiStrSet* t = m_edit ? zgbBokiStrSet(m_edit) : nullptr) t->hideSpcMode = mode;
}

void ZGB_CBoki_String_Attr::SetHideSpc(double width) {
  if (ZGB_CBokiStrSet* t = m_edit ? zgbBokiStrSet(m_edit) : nullptr) t->hideSpc = width;
}

void ZGB_CBoki_String_Attr::SetFont(const char* font) { std::snprintf(m_font, sizeof m_font, "%s", font ? font : ""); }

// Returns a pointer into this object's own buffer for the row, so the text lasts until the next
// call for the same row or the end of the object. The row must lie within the table.
const char* ZGB_CBoki_String_Attr::kosyo(int row) const {
  const ZGB_CBokiStrSet* t = m_shoki ? zgbBokiStrSet(m_shoki) : nullptr;
  if (!t) return "";
  // The word is kept in its row without a terminator when it fills the row.
  std::memcpy(m_kosyo[row], t->kosyo[row], sizeof t->kosyo[row]);
  m_kosyo[row][sizeof m_kosyo[row] - 1] = 0;
  return m_kosyo[row];
}

uint8_t ZGB_CBoki_String_Attr::front(int row) const {
  const ZGB_CBokiStrSet* t = m_shoki ? zgbBokiStrSet(m_shoki) : nullptr;
  return t && t->kosyoFront[row] ? 1 : 0;
}

void ZGB_CBoki_String_Attr::setKosyo(int row, const char* word) {
  ZGB_CBokiStrSet* t = m_edit ? zgbBokiStrSet(m_edit) : nullptr;
  if (!t) return;
  // Clears the whole row so that no tail of a longer old word remains: "XY" stored over "ABCD" is
  // followed by zeros only.
  std::memset(t->kosyo[row], 0, sizeof t->kosyo[row]);
  std::string w = word ? word : "";
  // Cut at 15 bytes, never inside a double-byte character.
  lstrTrimLeft(w.data(), int(sizeof t->kosyo[row] - 1));
  // The cut is made in the string's buffer and does not change its size, so the size is set again
  // from the first zero.
  w.resize(std::strlen(w.c_str()));
  // Copies at most 15 bytes, so the last byte of the row stays zero from the memset.
  std::memcpy(t->kosyo[row], w.data(), std::min(w.size(), sizeof t->kosyo[row] - 1));
}

void ZGB_CBoki_String_Attr::setFront(int row, uint8_t on) {
  if (ZGB_CBokiStrSet* t = m_edit ? zgbBokiStrSet(m_edit) : nullptr) t->kosyoFront[row] = on ? 1 : 0;
}
