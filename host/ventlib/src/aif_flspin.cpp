// The floor-level spin (aif_flspin.h) over its dialog's buddy edit.
#include "aif_flspin.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "adl_dialog.h"

// Keeps no height of its own: the text of the buddy edit is the value, read and rewritten by each
// operation. Until a dialog is given here, heights read as 0 and writes do nothing.
void AIF_CFloorLevelSpinButton::SubclassDlgItem(ADL_CDialog* dlg, int spinId, int buddyId) {
  m_dlg = dlg;
  m_spin = spinId;
  m_buddy = buddyId;
}

void AIF_CFloorLevelSpinButton::SetHeight(double height, int decimals) {
  if (!m_dlg) return;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals < 0 ? 0 : decimals, height);
  m_dlg->SetCtlText(m_buddy, buf);
}

double AIF_CFloorLevelSpinButton::GetHeight() const {
  return m_dlg ? std::atof(m_dlg->CtlText(m_buddy).c_str()) : 0;
}

void AIF_CFloorLevelSpinButton::SetHBaseOffset(double ductHeight, int oldIndex, int newIndex) {
  // The old base's shift is taken out before the new one goes in: 1000 with a 400 duct becomes
  // 1200 from index 0 to 1, then 800 from 1 to 2.
  auto offset = [&](int i) { return i == 1 ? ductHeight / 2 : i == 2 ? -ductHeight / 2 : 0.0; };
  SetHeight(GetHeight() - offset(oldIndex) + offset(newIndex), 0);
}

void AIF_CFloorLevelSpinButton::SpinData(int up, int, int count, int floorSetting) {
  const double pitch = floorSetting > 0 ? floorSetting : 1;
  double v = GetHeight();
  for (int i = 0; i < (count > 0 ? count : 1); ++i) {
    const double k = v / pitch;
    const double r = std::round(k);
    const bool onStep = std::fabs(k - r) < 1e-9;
    // Between steps it goes to the nearest one that way: pitch 50 takes 120 up to 150 or down to
    // 100.
    if (up) v = onStep ? (r + 1) * pitch : std::ceil(k) * pitch;
    else v = onStep ? (r - 1) * pitch : std::floor(k) * pitch;
  }
  SetHeight(v, 0);
}
