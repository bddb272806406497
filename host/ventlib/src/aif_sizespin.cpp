// The spins of the size bars (see aif_sizespin.h).
#include "aif_sizespin.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "codekit.h"

namespace {

// The step of a size from `v` on: the rounding steps of the drawing's initial settings (a
// rectangular side below or from its threshold, a diameter in its three ranges); 50 without
// settings or where they give no step.
long sizeStep(const ZGB_CShoki* shoki, int type, long v) {
  long step = 0;
  if (shoki && type == 0) {
    const ZGB_CMarume& m = shoki->marume;
    step = v < m.rectThreshold ? m.rectStepBelow : m.rectStepFrom;
  } else if (shoki && type == 1) {
    const ZGB_CMarume& m = shoki->marume;
    step = v < m.roundThreshold1 ? m.roundStep1 : v < m.roundThreshold2 ? m.roundStep2 : m.roundStep3;
  }
  return step > 0 ? step : 50;
}

}  // namespace

long AIF_CSizeBarSpin::BuddyValue() const {
  if (!m_dlg) return 0;
  const std::string t = m_dlg->CtlText(m_buddy);
  return t.empty() ? 0 : std::strtol(t.c_str(), nullptr, 10);
}

void AIF_CSizeBarSpin::SetBuddyValue(long v) {
  if (!m_dlg) return;
  char b[24];
  std::snprintf(b, sizeof b, "%ld", v);
  m_dlg->SetCtlText(m_buddy, b);
}

void AIF_CFloorLevelSpinButton::SetHeight(double level) { SetBuddyValue(std::lround(level)); }

int AIF_CFloorLevelSpinButton::Step(double step, int up) {
  const double v = GetHeight() + (up ? step : -step);
  if (v > 1000000.0 || v < -1000000.0) return 0;
  SetHeight(v);
  return 1;
}

void AIF_CDuctSizeSpinButton::HideSpinOnly() {
  if (m_dlg) m_dlg->ShowCtl(m_id, false);
}

void AIF_CDuctSizeSpinButton::ShowSpin() {
  if (m_dlg) m_dlg->ShowCtl(m_id, true);
}

int16_t AIF_CDuctSizeSpinButton::Step(int up) {
  const long v = BuddyValue();
  if (m_type != 0 && m_type != 1) return static_cast<int16_t>(v);
  // To the next whole step that way (the step of the size it leaves from).
  const long step = sizeStep(m_shoki, m_type, up ? v : v - 1);
  long next = up ? (v / step + 1) * step : ((v + step - 1) / step - 1) * step;
  if (next < 0 || next > 32767) next = v;
  if (next != v) SetBuddyValue(next);
  return static_cast<int16_t>(next);
}
