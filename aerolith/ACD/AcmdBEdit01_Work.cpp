// The work drawing of the member insertion of "bedit" 501: the previews are built there, never in
// the user's drawing (the part where it would lie, or the picked member split in two for the
// flange mark), and the drawing goes with what was built in it when the insertion ends. Also the
// snap of a plan point onto the picked member.
#include "AcmdBEdit01.h"

#include "bgb_sheetcontrol.h"
#include "corekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "binitsheet.h"
#include "propkit.h"
#include "zco_compdisp.h"

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// The work drawing's sheet of the picked member's sheet name; null without one.
BGB_CSheet* workSheet() {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  BGB_CZum* work = w.workZumId ? bgbZidToPtr(w.workZumId) : nullptr;
  if (!work || !w.pickSheet) return nullptr;
  return BGB_CZumSheet(work).GetSameNameSheet(w.pickSheet->GetSheetName());
}

// A side piece of the picked member made in the work drawing from `form`, its points copied into
// `into` (its first two, and its third when it has more) and its drawing forms into `forms`.
bool sidePiece(BGB_CSheet* sheet, B_CFormVctPt* form, tagACD_BziEndMatch* into, B_CListForm* forms) {
  tagACD_BziSideForm req{};
  req.fig = acmdBziSounyuWork.pickNode;
  req.mode = 3;
  req.form = form;
  B_FigNode* piece = bobjCreate(sheet, FIG_KIND_MEMBER, FIT_MSG_NEW_FORM, &req, 1);
  if (!alive(piece)) return false;
  B_CFormVctPt made;
  if (!bobjGetForm(piece, &made) || made.GetNum() < 2) return false;
  *into = {};
  into->join = made.GetPt(0);
  into->port = made.GetPt(1);
  if (made.GetNum() > 2) into->side = made.GetPt(2);
  ZCO_DrawFormsRec r;
  r.sheet = sheet;
  r.position = {made.GetPt(0).x, made.GetPt(0).y};
  r.forms = forms;
  return bobjSend(piece, ZCO_MSG_DRAW_FORMS, &r) == 0;
}

}  // namespace

int acmdBziSounyuSnapPick(tagRPT* p) {
  const tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  if (!p || !alive(w.pickNode)) return 0;
  BGB_CZum* zum = w.pickSheet ? w.pickSheet->zum : nullptr;
  const tagRPT3 at{p->x, p->y, 0};
  BRV_CEntRev snap;
  tagRPT3 on;
  if (snap.Set(zum ? zum->zid : 0, zum ? int16_t(zum->pickWindow) : 0, &at, 14, w.pickNode, 0, nullptr) != 1 ||
      snap.GetPt(&on) != 1)
    return 0;
  *p = {on.x, on.y};
  return 1;
}

int acmdBziSounyuWorkZumOpen(int16_t zid) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  w.workZumId = 0;
  w.previewNode = nullptr;
  const int16_t work = binitZumInit(zid);
  if (work == 0) {
    ldbgSetErr(acmdBEditSourceInfo.base() | 3640);
    return 0;
  }
  w.workZumId = work;
  return 1;
}

int acmdBziSounyuWorkZumClose() {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  // (what was built there goes with the drawing)
  w.previewNode = nullptr;
  if (w.workZumId == 0) return 0;
  const int answer = binitZumExit(w.workZumId);
  w.workZumId = 0;
  return answer;
}

int acmdBziSounyuSplitPreview(B_CListForm* drag) {
  tagACD_BziSounyuWork& w = acmdBziSounyuWork;
  if (w.redoPieces) w.cnctList.push_back(w.pickNode);
  w.redoPieces = 0;
  if (alive(w.previewNode)) bobjDelete(w.previewNode, 0);
  w.previewNode = nullptr;
  BGB_CSheet* sheet = workSheet();
  B_CFormVctPt own;
  if (!drag || !sheet || !alive(w.pickNode) || !bobjGetForm(w.pickNode, &own) || own.GetNum() < 2) return 1;
  // The piece before the start: the member's form up to the start.
  B_CFormVctPt first(own);
  first.SetPt(1, w.insStart);
  if (!sidePiece(sheet, &first, &w.endMatchA, drag)) return 1;
  // The piece after it: from the start on, its orientation point carried with its first point.
  B_CFormVctPt second(own);
  if (second.GetNum() > 2) {
    const tagRPT3 o = second.GetPt(2), f = second.GetPt(0);
    second.SetPt(2, {o.x + w.insStart.x - f.x, o.y + w.insStart.y - f.y, o.z + w.insStart.z - f.z});
  }
  second.SetPt(0, w.insStart);
  B_CListForm rest;
  if (!sidePiece(sheet, &second, &w.endMatchB, &rest)) return 1;
  *drag += rest;
  return 0;
}
