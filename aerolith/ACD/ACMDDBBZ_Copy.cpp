// Rotated-copies step of the developer table (519): test data for rotation, the first figure of
// every sheet copied 23 times in 15-degree steps and laid out one beyond the other towards the
// upper right, on the current drawing or on every open drawing, under a progress window.
#include <vector>
#include "ACD_SheetIter.h"
#include "ACMDDBBZ.h"
#include "bgn_scalehold.h"
#include "figregion.h"
#include "framekit.h"
#include "geomkit.h"
#include "mfc/afxwin.h"

namespace {

tagRAREA areaOf(B_FigNode* f) {
  tagRAREA a{};
  bfigDietArea(f, &a);
  lfigAreaAdjust(&a);
  return a;
}

// The sheet's first figure: the first top-level figure of its drawing that lies on it.
B_FigNode* firstFigure(BGB_CSheet* sheet) {
  BFG_CWalkTop walk(sheet->zum);
  for (B_FigNode* n = walk.Current(); n; n = walk.Next())
    if (bfigIsAlive(n) == 1 && bfigGetNodeSheet(n) == sheet) return n;
  return nullptr;
}

void processDrawing(BGB_CZum* zum) {
  // The first sheet, then the chain after it.
  if (zum->firstSheet) acmdDebugRotateCopiesOfSheet(zum->firstSheet);
  ACD_CSheetIter it(zum);
  for (BGB_CSheet* s = it.Next(); s; s = it.Next()) acmdDebugRotateCopiesOfSheet(s);
}

int32_t rotatedCopiesWork() {
  const int answer = AfxMessageBox("全図面をサーチしますか？\n(いいえ:カレント図面のみ)", MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDCANCEL) return ACMD_ANS_EXEC;
  std::vector<int16_t> ids;
  if (answer == IDYES) {
    for (BGB_CZum* z = BGB_sCSys.GetNextZum(nullptr); z; z = BGB_sCSys.GetNextZum(z)) ids.push_back(z->zid);
  } else {
    ids.push_back(BGB_sCSys.curZid);
  }
  BGB_CFileAccessGrow grow;
  grow.Start("", "コピーデータ作成中", 100, reinterpret_cast<void*>(&acmdAskCancel), 0, 0, 1);
  const int n = static_cast<int>(ids.size());
  int shown = 0;
  for (int i = 0; i < n; ++i) {
    if (BGB_CZum* zum = bgbZidToPtr(ids[i])) processDrawing(zum);
    if (grow.IsCanceled(1)) break;
    const int p = (i + 1) * 100 / n / 10;
    if (p > shown) {
      shown = p;
      grow.Grow(unsigned(p * 10), 1);
    }
  }
  return ACMD_ANS_EXEC;
}

int32_t rotatedCopiesPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return 0x42000021;
    case BCD_PHASE_INPUT:
      // The one input taken, the work runs at 1300.
      return rec->inputGiven == 0 ? BCD_TAKE_NEXT : rotatedCopiesWork();
    case BCD_PHASE_EXEC: return rotatedCopiesWork();
    default: return acmdPhaseAnswer(phase);
  }
}

AcmdStepRecord<1> s_rec519;
[[maybe_unused]] const bool s_built519 =
    acmdBuildStepRecord(s_rec519, acmdDebugStepTable, {.optionWord = 178}, {acmdDebugInputRow(0x1, 1, 0x42, 0x1000001, 0, 0x100)});

}  // namespace

tagRPT acmdDebugNextCopyCorner(B_FigNode* figure) {
  const tagRAREA a = areaOf(figure);
  return {a.x2 + 200.0, a.y2 + 200.0};
}

B_FigNode* acmdDebugCopyFigureToOrigin(B_FigNode* figure) {
  BGB_CSheet* sheet = figure ? bfigGetNodeSheet(figure) : nullptr;
  if (!sheet || !sheet->zum) return nullptr;
  const tagRAREA a = areaOf(figure);
  BGN_CScaleHold hold(sheet->zum->zid, 0, -1);
  BGN_CopyRec rec;
  rec.move = {-a.x1, -a.y1};
  return hold.Copy(figure, &rec);
}

void acmdDebugRotateCopiesOfSheet(BGB_CSheet* sheet) {
  B_FigNode* f = sheet ? firstFigure(sheet) : nullptr;
  if (!f) return;
  tagRPT q = acmdDebugNextCopyCorner(f);
  for (int angle = 15; angle < 360; angle += 15) {
    B_FigNode* copy = acmdDebugCopyFigureToOrigin(f);
    if (!copy) return;
    {
      LFG_CMtrans scope;
      lmtransSetIdentity();
      lmtransOpeTurn(angle, nullptr);
      bobjSend(copy, FIG_MSG_TRANSFORM, nullptr);
    }
    const tagRAREA a = areaOf(copy);
    {
      LFG_CMtrans scope;
      const tagRPT move{q.x - a.x1, q.y - a.y1};
      lmtransSetMove(&move, 1);
      bobjSend(copy, FIG_MSG_TRANSFORM, nullptr);
    }
    q = acmdDebugNextCopyCorner(copy);
  }
}

int acmdDebugStepRotatedCopies(tagBCD_IF_Item* item) {
  return acmdDebugWizardStep(item, &s_rec519.host, rotatedCopiesPhase, nullptr);
}

[[maybe_unused]] static const bool s_filled519 = acmdSetStep(acmdDebugStepTable, 519, &acmdDebugStepRotatedCopies);
