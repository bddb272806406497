// The unit library maintenance dialog (see AIF_UnitUselCustom.h).
#include "AIF_UnitUselCustom.h"

#include "ACD_UnitLib.h"

AIF_Unit_Custom::AIF_Unit_Custom(HWND parent, int help1, int help2) : CIF_Subset_Custom(parent, UINT(help1), UINT(help2)) {
  m_cProduct = ACD_UNIT_KEY;
  m_cKey = ACD_UNIT_KEY;
  m_strFolder = acdUnitFolder();
}
