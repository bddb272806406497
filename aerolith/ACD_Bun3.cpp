// Branch targets of route step 506.
#include "ACD_Bun3.h"

#include "ACD_Bun2.h"
#include "ACD_BunD.h"
#include "bform.h"
#include "framekit.h"
#include "codekit.h"
#include "figstore.h"
#include "geomkit.h"

int acdBunkiPortClassifyForm(const tagACD_BunkiPort& port) {
  const uint32_t n = port.form.GetNum();
  if (n == 1) return 2;
  if (n != 2) return 1;
  const tagRPT3 a = port.form.GetPt(0), b = port.form.GetPt(1);
  if (lchkpos3dPtPt(&a, &b) == 1) return 1;
  if (lfigCmpr1D(a.x, b.x) == 0 && lfigCmpr1D(a.y, b.y) == 0) return a.z < b.z ? 3 : 4;
  return 5;
}

bool acdBunkiPortMatchesPattern(const ACD_CBunkiSrcRun* run, const tagACD_BunkiPort& port, const ACD_CBkPattern& p,
                                int strict) {
  if (p.GetDirection() == 2) {
    const int c = acdBunkiPortClassifyForm(port);
    return c == 3 || c == 4;
  }
  if (p.GetDirection() != 1 || port.form.GetNum() < 2) return false;
  const tagRPT3 a = port.form.GetPt(0), b = port.form.GetPt(1);
  if (lfigCmpr1D(a.z, b.z) != 0) return false;
  const int c = acdBunkiRunClassifySeg(run, {a.x, a.y}, {b.x, b.y}, 1);
  if (c == 0) return false;
  switch (p.GetPicture()) {
    case 1: {
      const uint8_t v = p.GetEffectiveVariant();
      return (v == 3 || v == 4) ? c == 2 : c == 4;
    }
    case 2:
      if (c != 5 && c != 6) return false;
      return !(strict == 1 && ((p.IsOddVariant() && c == 5) || (p.IsEvenVariant() && c == 6)));
    case 4: return c == 2;
    default: return true;
  }
}

bool acdBunkiPortIsVertOrAway(const ACD_CBunkiSrcRun* run, const tagACD_BunkiPort& port) {
  const int f = acdBunkiPortClassifyForm(port);
  if (f == 3 || f == 4) return true;
  if (f != 5) return false;
  const tagRPT3 a = port.form.GetPt(0), b = port.form.GetPt(1);
  const int c = acdBunkiRunClassifySeg(run, {a.x, a.y}, {b.x, b.y}, 1);
  return c != 0 && c != 3;
}

int acdBunkiTargetBuild(tagACD_BunkiTarget* t, ACD_CBunkiSrcRun* run, double x, double y, B_FigNode* equipment,
                        ACD_CBunkiDlg*) {
  t->point = {x, y};
  t->equipment = equipment;
  t->run = run;
  t->sheet = run && run->node ? bfigGetNodeSheet(run->node) : nullptr;
  t->zid = t->sheet && t->sheet->zum ? t->sheet->zum->zid : 0;
  t->shoki = t->sheet && t->sheet->zum ? ZGB_sCSys.GetShoki(t->sheet->zum) : nullptr;
  t->refPoint = t->point;
  t->ports.clear();
  if (equipment) {
    // The stand-in's equipment carries no port figures that a branch can be aimed at yet.
    return -1;
  }
  t->kindFlags = 0;
  if (run && acdBunkiRunClass(run) == ACD_BUNKI_RECT) t->kindFlags |= 2;
  t->patternFlags = -1;
  return 1;
}

void acdBunkiTargetHighlight(tagACD_BunkiTarget* t, uint32_t mode) {
  if (t->zid == 0 || !bgbZidToPtr(t->zid)) return;
  if (t->equipment) {
    bdspVivid(t->equipment, mode, 0);
    return;
  }
  if (t->mark != 0 && t->mark != 1) bdspTempDel(&t->mark);
  t->mark = 0;
  if (mode != 0x10001 && mode != 0x20002 && mode != 0x40004) return;
  B_CFormVctPt mark;
  mark.SetCurrent(8, bgbZidToPtr(t->zid), 1);
  mark.flags |= STDATTR_TEMPORARY;
  const double z = t->run && t->run->node ? acdBunkiRunHeight(t->run) : 0;
  mark.Add({t->point.x, t->point.y, z});
  B_CListForm list;
  list.Entry(mark);
  BDP_CTempInf info;
  info.SetLockColor(2131755025u);
  t->mark = bdspTempFig(t->zid, &info, &list, 0);
}

bool acdBunkiTargetIsAlive(const tagACD_BunkiTarget& t) { return !t.equipment || bfigIsAlive(t.equipment); }

bool acdBunkiTargetHasNode(const tagACD_BunkiTarget& t, B_FigNode* node) { return t.equipment == node; }

uint32_t acdBunkiTargetsPatternFlags(const std::vector<tagACD_BunkiTarget>& list) {
  uint32_t f = 0;
  for (const tagACD_BunkiTarget& t : list) f |= static_cast<uint32_t>(t.patternFlags);
  return f;
}

uint8_t acdBunkiTargetsKindFlags(const std::vector<tagACD_BunkiTarget>& list) {
  uint8_t f = 0;
  for (const tagACD_BunkiTarget& t : list) f |= t.kindFlags;
  return f;
}

void acdBunkiTargetsClear(std::vector<tagACD_BunkiTarget>* list) {
  for (tagACD_BunkiTarget& t : *list)
    if (t.mark != 0 && t.mark != 1) bdspTempDel(&t.mark);
  list->clear();
}
