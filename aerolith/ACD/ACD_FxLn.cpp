// The long flexible-duct length field (see ACD_FxLn.h).
#include "ACD_FxLn.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ACC_Geom.h"
#include "ACC_RecInit.h"
#include "adl_dialog.h"
#include "figstore.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "ventui.h"
#include "zbzi.h"

namespace {

constexpr double kMin = 500, kMax = 10000, kDefault = 5000, kStep = 500;

// Gives null for a null window or one of another class; the methods below then skip their work on
// the controls.
ADL_CDialog* dlgOf(CWnd* w) { return dynamic_cast<ADL_CDialog*>(w); }

// Cuts the fraction off rather than rounding: 1234.7 shows as "1234". ReadEdit allows for this.
std::string whole(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d", static_cast<int>(v));
  return buf;
}

// A NaN fails both comparisons and would pass through, so the callers turn values that are not
// finite into 0 first.
double clamp(double v) { return v < kMin ? kMin : v > kMax ? kMax : v; }

}  // namespace

void ACD_CFlexLenEdit::Init(CWnd* dlg, int32_t edit, int32_t first, int32_t second) {
  dialog = dlg;
  editId = edit;
  companionId1 = first;
  companionId2 = second;
}

// Every command other than SW_HIDE shows the controls. An id of 0 means there is no such control
// and is skipped.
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
  // Written as a negated range test so that a NaN setting also falls back to the default.
  if (!(v >= kMin && v <= kMax)) {
    v = kDefault;
    AGB_sCSys.flexLongLength = v;
  }
  if (ADL_CDialog* d = dlgOf(dialog)) d->SetCtlText(editId, whole(v));
  length = v;
  return v;
}

// The text replaces the kept length only if it differs from what that length would show. With
// 1234.7 kept and "1234" in the box, 1234.7 stays; typing "1300" gives 1300, and "200" is raised
// to 500.
void ACD_CFlexLenEdit::ReadEdit() {
  ADL_CDialog* d = dlgOf(dialog);
  if (!d) return;
  const std::string t = d->CtlText(editId);
  // Returns before the shared setting is written, so the unset mark never gets into it from here.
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

// Has the side effects of ReadEdit: the box may be rewritten and the shared setting updated.
double ACD_CFlexLenEdit::GetLength() {
  ReadEdit();
  return length;
}

// Only lengths of 500 to 10000 go into the shared setting as given. With allowEmpty, another value
// is kept in length behind an empty box, and the next ReadEdit turns it into the unset mark.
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

// Moves to the next multiple of 500: from 5200, up gives 5500 and down gives 5000, while from 5000
// up gives 5500. The result is clamped, so 10000 stepped up stays at 10000, and an empty box ends
// at 500 either way.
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



double acdBziVertexPathLength(const Z_CBziComn& member) {
  const int n = member.GetVectPoiNum();
  if (n < 2) return 0;
  double sum = 0;
  tagRPT3 a{}, b{};
  member.GetVectPoi(0, &a);
  for (int i = 1; i < n; ++i) {
    // A vertex that cannot be read ends the sum, and the length up to that point is used.
    if (!member.GetVectPoi(i, &b)) break;
    sum += lfig3dLengPtPt(&a, &b);
    a = b;
  }
  // A sheet of its own scale measures at that scale against its drawing's.
  BGB_CSheet* sheet = member.GetSheet();
  // Without a usable drawing scale the divisor is 1, so a scale of 0 is never divided by. Without
  // a sheet both factors are 1 and the sum is unchanged; a view scale of 50 against a drawing
  // scale of 100 halves it.
  const double d = sheet && sheet->zum && sheet->zum->scale2 != 0 ? sheet->zum->scale2 : 1.0;
  const double s = sheet ? accViewScale2(sheet) : d;
  return sum * s / d;
}

double acmdFlexPathLength(const Z_CBziComn& member) { return acdBziVertexPathLength(member); }

// The route attributes' first real, the three after it kept.
void acmdFlexWriteLength(B_FigNode* node, double length) {
  tagACC_BziAttrQuery q;
  int32_t flags[1] = {1};
  // The -1.0 entries stand for the three values to be kept. The array and the flags live on this
  // stack frame, so they are valid only while bobjSend runs.
  double value[19] = {length, -1.0, -1.0, -1.0};   // 152 bytes, the rest zero
  q.code = BZA_ROUTE;
  q.count = 1;
  q.flags = flags;
  q.data = value;
  bobjSend(node, ZFG_MSG_ATTR_WRITE, q.AsHost());
  q.data = nullptr;   // the block is this function's, not a reply
}
