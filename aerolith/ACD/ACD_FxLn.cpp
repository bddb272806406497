// The long flexible-duct length field (see ACD_FxLn.h).
#include "ACD_FxLn.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "adl_dialog.h"
#include "ventui.h"

namespace {

constexpr double kMin = 500, kMax = 10000, kDefault = 5000, kStep = 500;

ADL_CDialog* dlgOf(CWnd* w) { return dynamic_cast<ADL_CDialog*>(w); }

std::string whole(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d", static_cast<int>(v));
  return buf;
}

double clamp(double v) { return v < kMin ? kMin : v > kMax ? kMax : v; }

}  // namespace

void ACD_CFlexLenEdit::Init(CWnd* dlg, int32_t edit, int32_t first, int32_t second) {
  dialog = dlg;
  editId = edit;
  companionId1 = first;
  companionId2 = second;
}

void ACD_CFlexLenEdit::Show(int cmd) {
  ADL_CDialog* d = dlgOf(dialog);
  if (!d) return;
  for (int32_t id : {editId, companionId1, companionId2})
    if (id) d->ShowCtl(id, cmd != SW_HIDE);
}

void ACD_CFlexLenEdit::Enable(int enable) {
  ADL_CDialog* d = dlgOf(dialog);
  if (!d) return;
  for (int32_t id : {editId, companionId1, companionId2})
    if (id) d->EnableCtl(id, enable != 0);
}

double ACD_CFlexLenEdit::LoadSetting() {
  double v = AGB_sCSys.flexLongLength;
  if (!(v >= kMin && v <= kMax)) {
    v = kDefault;
    AGB_sCSys.flexLongLength = v;
  }
  if (ADL_CDialog* d = dlgOf(dialog)) d->SetCtlText(editId, whole(v));
  length = v;
  return v;
}

void ACD_CFlexLenEdit::ReadEdit() {
  ADL_CDialog* d = dlgOf(dialog);
  if (!d) return;
  const std::string t = d->CtlText(editId);
  if (t.empty() && allowEmpty) {
    length = ACD_FLEXLEN_UNSET;
    return;
  }
  // The box shows a kept length truncated: read again unchanged, it keeps the whole length.
  if (IsUnset() || t != whole(length)) {
    double v = std::strtod(t.c_str(), nullptr);
    if (!std::isfinite(v)) v = 0;
    length = clamp(v);
  }
  d->SetCtlText(editId, whole(length));
  AGB_sCSys.flexLongLength = length;
}

double ACD_CFlexLenEdit::GetLength() {
  ReadEdit();
  return length;
}

void ACD_CFlexLenEdit::SetLength(double x) {
  ADL_CDialog* d = dlgOf(dialog);
  length = x;
  if (x >= kMin && x <= kMax) {
    if (d) d->SetCtlText(editId, whole(x));
    AGB_sCSys.flexLongLength = x;
  } else if (allowEmpty) {
    if (d) d->SetCtlText(editId, "");
  } else {
    length = kDefault;
    if (d) d->SetCtlText(editId, whole(kDefault));
    AGB_sCSys.flexLongLength = kDefault;
  }
}

void ACD_CFlexLenEdit::OnSpin(int delta) {
  ADL_CDialog* d = dlgOf(dialog);
  if (!d) return;
  double v = std::strtod(d->CtlText(editId).c_str(), nullptr);
  if (!std::isfinite(v)) v = 0;
  const bool multiple = std::fmod(v, kStep) == 0;
  if (delta < 0) v = multiple ? v + kStep : std::ceil(v / kStep) * kStep;
  else v = multiple ? v - kStep : std::floor(v / kStep) * kStep;
  length = clamp(v);
  d->SetCtlText(editId, whole(length));
  AGB_sCSys.flexLongLength = length;
}
