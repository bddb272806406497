// The usage combo of the size bars (see aif_yotocombo.h).
#include "aif_yotocombo.h"

#include <cstring>
#include <string>

#include "codekit.h"

namespace {

// Lists the rows in use of the duct or pipe table in a combo and selects or reads back a row. Each
// item carries its row number as data, because skipped rows shift list positions: with rows 0 and
// 3 in use, row 3 sits at position 1.
template <class Row>
std::string nameOf(const Row& r) {
  // A name that fills its whole field has no terminator, so the length is bounded by the field
  // size.
  return std::string(r.name, strnlen(r.name, sizeof r.name));
}

}  // namespace

int AIF_CYotoNameComboBox::SetBziGrp(int group) {
  m_group = group;
  if (!m_dlg) return 0;
  m_dlg->ComboReset(m_id);
  if (!m_shoki) return 0;
  if (group == 11) {
    for (int i = 0; i < 20; ++i)
      if (m_shoki->ductYoto[i].inUse == 1) m_dlg->ComboAdd(m_id, nameOf(m_shoki->ductYoto[i]), uintptr_t(i));
  } else if (group == 12) {
    for (int i = 0; i < 60; ++i)
      if (m_shoki->pipeYoto[i].inUse == 1) m_dlg->ComboAdd(m_id, nameOf(m_shoki->pipeYoto[i]), uintptr_t(i));
  }
  return m_dlg->ComboCount(m_id);
}

int AIF_CYotoNameComboBox::SetSelYoto(int16_t yoto, int) {
  if (!m_dlg) return 0;
  for (int k = 0; k < m_dlg->ComboCount(m_id); ++k)
    if (m_dlg->ComboItemData(m_id, k) == uintptr_t(yoto)) {
      m_dlg->ComboSetCurSel(m_id, k);
      return 1;
    }
  // An unlisted row leaves the current selection as it was.
  return 0;
}

int16_t AIF_CYotoNameComboBox::GetSelYoto() const {
  const int sel = GetCurSel();
  return sel < 0 ? int16_t(-1) : static_cast<int16_t>(m_dlg->ComboItemData(m_id, sel));
}
