// "flexlong": the length of long flexible ducts already in the drawing. The user selects
// members (only long flexible ducts stay selected); the length dialog asks for one length at
// least as long as the longest selected duct's path, and every selected duct takes it. The same
// source holds the path length of a member.
#include <cmath>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RecInit.h"
#include "ACD_FlexLong.h"
#include "ACD_FxLn.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "bsel.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "zbzi.h"

// Runs one wizard step: acmdFlexLongStep501 hands the current phase to stepWork and reports the
// answer to the wizard. The selection hooks filter the picks through acmdFlexLongIsLongFlex. The
// input phase scans the selection and opens the dialog, and the execution phase writes the result
// to the ducts. The accepted length passes between the two in s_newLength, so input has to come
// before execution.
ACMD_SOURCE_INFO(".\\ACD\\AcmdFlex.cpp");

int acmdFlexLongIsLongFlex(B_FigNode* node, void*);
int acmdFlexLongSelInit(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);
int acmdFlexLongSelEnd(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec);
double acmdFlexLongScanSelection(double* longest);

namespace {

struct FlexRecord {
  tagBCD_WIZD_Save host;
  uint8_t own[64];
};
constexpr int kInputs = 1;
AcmdStepTables<kInputs> s_tables;

FlexRecord s_rec = [] {
  FlexRecord r{};
  acmdBuildStepRecord(r.host, acmdSteps_flexlong, sizeof(FlexRecord),
                      {.selMode = 5, .selStart = &acmdFlexLongSelInit, .selEnd = &acmdFlexLongSelEnd},
                      {{.kind = 4, .pick = {1, 1, 3, 1}, .selMode = 1}}, s_tables);
  return r;
}();

double s_newLength = ACD_FLEXLEN_UNSET;


int32_t askLength() {
  double longest = 500.0;
  const double common = acmdFlexLongScanSelection(&longest);
  ACD_FlexLong dlg(accMainWnd());
  dlg.length = common;
  // Rounded up to a whole millimetre; a path that is whole but for the rounding of its points
  // asks for that whole length.
  const double whole = std::round(longest);
  // A path of 1234.3 rounds to 1234, which is too short, so the minimum becomes 1235; 1234.7
  // rounds to 1235 and is kept.
  dlg.minimum = lfigCmpr1D(whole, longest) >= 0 ? whole : std::ceil(longest);
  // Leaving before the assignment keeps s_newLength as it was.
  if (dlg.DoModal() != IDOK) return ACMD_ANS_CANCELLED;
  s_newLength = dlg.length;
  return BCD_TAKE_NEXT;
}

// Gathers the ducts first and changes them only after the enumeration is closed, so no figure is
// altered while the selection is being walked. When the enumeration cannot start, nothing is
// written.
int32_t writeLengths() {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 0, nullptr) != 0) return ACMD_ANS_EXEC;
  std::vector<B_FigNode*> ducts;
  B_FigNode* f = nullptr;
  while (bselGetSelFigInf(h, 1, &f, nullptr) == 0)
    if (acmdFlexLongIsLongFlex(f, nullptr)) ducts.push_back(f);
  bselGetSelFigEnd(h);
  {
    ACC_CMainDataGuard guard(0, 1);
    for (B_FigNode* d : ducts) acmdFlexWriteLength(d, s_newLength);
  }
  burPartition();
  bselExecSelFreeAll();
  return ACMD_ANS_EXEC;
}

int32_t stepWork(tagBCD_IF_Item* item, tagBCD_WIZD_Save*) {
  switch (item->counter) {
    case BCD_PHASE_START: return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) return ACMD_ANS_CANCELLED;
      if (bselGetSelCount(0) == 0) return BCD_ASK_AGAIN;
      return askLength();
    case BCD_PHASE_EXEC: return writeLengths();
    case BCD_PHASE_END:
      // The check function sits on the shared selection object, so it is removed here; left in
      // place it would go on filtering selections made after this step.
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      bselExecSelFreeAll();
      return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND: return ACMD_ANS_SUSPEND;
    case BCD_PHASE_RESUME: return ACMD_ANS_RESUME;
    default: return 0;
  }
}

}  // namespace

int acmdFlexLongIsLongFlex(B_FigNode* node, void*) {
  if (!node || bfigIsAlive(node) != 1 || (accFigNodeKindEx(node) & 0xFFFF) != FIG_KIND_MEMBER) return 0;
  char code[13] = {};
  if (!zfigBziGetBziCode(node, code)) return 0;
  Z_CBziSrch srch(code);
  return srch.Found() && zfigIsFlexLBuzai(srch.Data().kindNo) ? 1 : 0;
}

int acmdFlexLongSelInit(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  // The selection conditions are rebuilt only on a reset, whereas the check function below is
  // installed on each call.
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.SetActSelCndLock(1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  }
  // Only long flexible ducts are taken into the selection.
  BGB_sCSel.SetSelCheckFunc(0, &acmdFlexLongIsLongFlex, 1);
  return 0;
}

int acmdFlexLongSelEnd(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  if (BGB_sCSys.curZid == 0) return BCD_ASK_AGAIN;
  return bselGetSelCount(0) > 0 ? 0 : BCD_ASK_AGAIN;
}

// Returns the nominal length the selected members share, or ACD_FLEXLEN_UNSET when they differ or
// none gave one. The longest value is measured along the path instead and starts at 500, so paths
// of 320 and 450 leave it at 500.
double acmdFlexLongScanSelection(double* longest) {
  if (longest) *longest = 500.0;
  double common = 0;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 0, nullptr) != 0) {
    ldbgSetErr(acmdSourceInfo.base() | 0x206);
    bselExecSelFreeAll();
    return ACD_FLEXLEN_UNSET;
  }
  B_FigNode* f = nullptr;
  while (bselGetSelFigInf(h, 1, &f, nullptr) == 0) {
    if ((accFigNodeKindEx(f) & 0xFFFF) != FIG_KIND_MEMBER) continue;
    Z_CBziComn m(f);
    const double nominal = m.GetLength_OfDbl(0);
    // Zero means no length seen yet, and ACD_FLEXLEN_UNSET sticks once set: 800, 800, 900, 800
    // ends unset although the last value matches the first.
    if (common == 0) common = nominal;
    else if (common != ACD_FLEXLEN_UNSET && lfigCmpr1D(common, nominal) != 0) common = ACD_FLEXLEN_UNSET;
    const double p = acmdFlexPathLength(m);
    if (longest && lfigCmpr1D(p, *longest) > 0) *longest = p;
  }
  if (bselGetSelFigEnd(h) != 0) {
    ldbgSetErr(acmdSourceInfo.base() | 0x24F);
    return ACD_FLEXLEN_UNSET;
  }
  return common == 0 ? ACD_FLEXLEN_UNSET : common;
}

int acmdFlexLongStep501(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* w = &s_rec.host;
  const int v = bclbWizdStart(item, w);
  if (v == -1) return bclbWizdEndFalse(item, w, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, w, v, 0, 0);
  const int32_t answer = stepWork(item, w);
  // A zero answer, as for a phase stepWork does not handle, returns without calling
  // bclbWizdEndTrue.
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, w, answer, 0, 0);
}

ACMD_STEP(flexlong, 501, acmdFlexLongStep501);
ACMD_STEP_SOURCE(flexlong);
