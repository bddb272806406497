// The hide settings of a drawing's annotation strings (see zgb_bokistr.h).
#include "zgb_bokistr.h"

#include "zgb_bokiset.h"

#include <cstdio>

uint8_t ZGB_CBoki_String_Attr::GetHideSpcMode() const {
  const ZGB_CBokiStrSet* t = m_shoki ? zgbBokiStrSet(m_shoki) : nullptr;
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
