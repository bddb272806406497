// The member-group combo of the riser panel (see aif_yotogrp.h).
#include "aif_yotogrp.h"

#include <cstdint>

namespace {

// Offers five fixed member groups in a combo, where a group's number is its index in this table, 0
// to 4, carried as item data.
const char* const kGroups[5] = {"角ダクト", "丸ダクト", "配管１", "配管２", "冷媒配管"};

}  // namespace

int AIF_CYotoGrpComboBox::Fill() {
  if (!m_dlg) return 0;
  // Filling only an empty combo keeps a repeated call from adding duplicates.
  if (m_dlg->ComboCount(m_id) == 0)
    for (int g = 0; g < 5; ++g) m_dlg->ComboAdd(m_id, kGroups[g], uintptr_t(g));
  return m_dlg->ComboCount(m_id);
}

int AIF_CYotoGrpComboBox::SetYotoGrp(int group) {
  if (!m_dlg) return 0;
  for (int k = 0; k < m_dlg->ComboCount(m_id); ++k)
    if (m_dlg->ComboItemData(m_id, k) == uintptr_t(group)) {
      m_dlg->ComboSetCurSel(m_id, k);
      return 1;
    }
  // An unknown group clears the selection, so GetYotoGrp then answers -1.
  m_dlg->ComboSetCurSel(m_id, -1);
  return 0;
}

int AIF_CYotoGrpComboBox::GetYotoGrp() const {
  const int sel = GetCurSel();
  return sel < 0 ? -1 : int(m_dlg->ComboItemData(m_id, sel));
}
