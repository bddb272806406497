// The height-base combo of the size panels (see aif_hbasecombo.h).
#include "aif_hbasecombo.h"

// The height-base code lives in m_code and in the combo; a code outside 0 to 2 becomes 2, and
// m_code answers while the combo has no usable selection.
void AIF_CHBaseComboBox::SetDdct(int duct) {
  m_duct = duct ? 1 : 0;
  if (m_dlg) m_dlg->EnableCtl(m_id, m_duct == 1);
}

int AIF_CHBaseComboBox::SetHBase(int code) {
  m_code = static_cast<uint8_t>(code >= 0 && code <= 2 ? code : 2);
  if (!m_dlg) return 0;
  m_dlg->ComboSetCurSel(m_id, m_code);
  return 1;
}

uint8_t AIF_CHBaseComboBox::GetHBase() const {
  const int sel = GetCurSel();
  return sel >= 0 && sel <= 2 ? static_cast<uint8_t>(sel) : m_code;
}
