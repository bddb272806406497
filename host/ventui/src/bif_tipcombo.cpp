/*
 * Fills and reads a dialog's combo box whose items each carry a kind and a style. InsertFixedItem
 * packs the pair into the item's data and GetItem unpacks it.
 */
#include "bif_tipcombo.h"

#include <string>

void BIF_CTipComboBox::Set(int a, int b, int c, int d, const void*, const void*, int e, int f) {
  const int v[6] = {a, b, c, d, e, f};
  for (int i = 0; i < 6; ++i) m_options[i] = v[i];
}

void BIF_CTipComboBox::ResetContent() {
  if (m_dlg) m_dlg->ComboReset(m_id);
}

int BIF_CTipComboBox::InsertFixedItem(int kind, int style, int, int, int pos) {
  if (!m_dlg || !m_dlg->Ctl(m_id) || !m_dlg->HasWindow()) return -1;
  const std::string text = "tip " + std::to_string(kind) + "/" + std::to_string(style);
  // Kind takes the upper 16 bits and style the lower: 2 and 3 give 0x00020003. A style of -1 is
  // stored as 0xFFFF, and the int16_t cast in GetItem restores it.
  const uintptr_t data = (static_cast<uintptr_t>(static_cast<uint16_t>(kind)) << 16) | static_cast<uint16_t>(style);
  return pos < 0 || pos >= GetCount() ? m_dlg->ComboAdd(m_id, text, data) : m_dlg->ComboInsert(m_id, pos, text, data);
}

bool BIF_CTipComboBox::GetItem(int index, int* kind, int* style) const {
  if (!m_dlg || index < 0 || index >= GetCount()) return false;
  const uintptr_t data = m_dlg->ComboItemData(m_id, index);
  if (kind) *kind = static_cast<int16_t>(data >> 16);
  if (style) *style = static_cast<int16_t>(data & 0xFFFF);
  return true;
}
