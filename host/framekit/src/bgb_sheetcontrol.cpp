// framekit: sheet groups (bgb_sheetcontrol.h).
#include "bgb_sheetcontrol.h"

#include "framekit.h"

B_UID BGB_CSheetControl::GetActiveGrp() const {
  return m_zum && m_zum->firstSheet ? m_zum->firstSheet->grpId : B_UID{};
}

int BGB_CSheetControl::GetGrpSheetNum(const B_UID& group) const {
  int n = 0;
  for (BGB_CSheet* s = m_zum ? m_zum->firstSheet : nullptr; s; s = s->next) n += s->grpId == group ? 1 : 0;
  return n;
}

BGB_CSheet* binitSheetCreate(BGB_CZum* zum, bool current, const B_UID& group) {
  BGB_CSheet* sheet = binitSheetCreate(zum, current, static_cast<const char*>(nullptr));
  if (sheet) sheet->grpId = group;
  return sheet;
}

BGB_CSheet* BGB_CZumSheet::GetSameNameSheet(const char* name) const {
  if (!m_zum || !name) return nullptr;
  for (BGB_CSheet* s = m_zum->firstSheet; s; s = s->next)
    if (s->name == name) return s;
  return nullptr;
}

int BGB_CZumSheet::SetCurSheet(BGB_CSheet* sheet) {
  if (!m_zum || !sheet || sheet->zum != m_zum) return 0;
  BGB_CSheet** at = &m_zum->firstSheet;
  while (*at && *at != sheet) at = &(*at)->next;
  if (!*at) return 0;
  *at = sheet->next;
  sheet->next = m_zum->firstSheet;
  m_zum->firstSheet = sheet;
  return 1;
}
