// "kiban": equipment numbers (機番), labels of a symbol, a number and a count that the host draws
// in a frame (air-conditioning labels of kind 0x550, sanitary ones of 0x650).
//   501  places new labels with the values of the panel in the command bar: a picked point
//        places one at the coordinate angle; the direction input takes a picked point, a
//        finishing key (angle 0) or a typed angle;
//   502  edits the text (and the product) of one label in the dialog "機番";
//   503  changes the layer, colour, line width, frame and text style of the selected labels in
//        the dialog "機番変更"; "属性取得" there takes the values of a label picked next.
#include <cstring>

#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACD_CDrawSheet.h"
#include "ACD_CKbnAttrDlg.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdEquipShare.h"
#include "AcmdRouteShared.h"
#include "Acd_Insert3.h"
#include "acd_kibn.h"
#include "bkiban.h"
#include "bkiban_attr.h"
#include "zgb_kiban.h"
#include "bsel.h"
#include "bsel_reorg.h"
#include "codekit.h"
#include "propkit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "stepkit.h"
#include "bclb_wizdcb.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdKibn");

namespace {

constexpr uint32_t kCancel = 0x20000, kPoint = 0x1, kFinish = 0x400, kTyped = 0x4 | 0x10;
constexpr uint32_t kMsgNotEditable = 0x50040138;
constexpr uint32_t kCreateFailed = 0x2103000F;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
bool isLabel(B_FigNode* n) {
  const uint32_t k = n->kind & 0xFFFFu;
  return k == BKB_KIND_AC || k == BKB_KIND_SAN;
}

int32_t finish(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int32_t answer) {
  return bclbWizdEndTrue(item, rec, answer, 0, 0);
}

// The equipment-number settings of a product in a drawing, from the drawing-global settings:
// the first record for air conditioning (5), the second for sanitary (6); null when the drawing
// keeps none.
const ZGB_CKiban* productKiban(BGB_CZum* zum, int16_t product) {
  ZGB_CZZumGblPair* gbl = zum ? acdZumGblOf(ZGB_sCSys, zum->zid) : nullptr;
  if (!gbl) return nullptr;
  const ZGB_CZZumGbl* rec = product == 6 ? gbl->second : gbl->first;
  return rec ? zgbKiban(&rec->shoki) : nullptr;
}

// The creation record of a label of the texts at a point and angle in a drawing.
tagACD_KibanCreate creationRecord(const tagACD_KibanRec& text, const tagRPT& at, double angle, BGB_CZum* zum) {
  tagACD_KibanCreate c;
  c.x = at.x;
  c.y = at.y;
  c.angle = angle;
  std::memcpy(c.symbol, text.symbol, sizeof c.symbol);
  std::memcpy(c.number, text.number, sizeof c.number);
  std::memcpy(c.count, text.count, sizeof c.count);
  c.product = text.sanitary ? 6 : 5;
  c.shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  c.settings = productKiban(zum, c.product);
  return c;
}

// ---- step 501: place ------------------------------------------------------------------------

struct PlaceState {
  tagACD_KibanRec text{};
  tagRPT point{};
  bool hasPoint = false;
  double angle = 0;
  int16_t zid = 0;
  ACD_KIBN2* panel = nullptr;
  bool panelOpen = false;
};
PlaceState s_place;

constexpr int kPlaceInputs = 2;
AcmdStepTables<kPlaceInputs> s_plTables;

int acmdKibanPreview(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
int acmdKibanDragAngle(tagBCD_IF_Item*, tagBCD_WIZD_Save*);

tagBCD_WIZD_Save s_plRec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_kiban, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 1, .promptWord = 0x09000201, .guidance = 0x13, .pick = {},
                        .inputMode = 0x100, .drag = &acmdKibanPreview},
                       {.kind = 1, .promptWord = 0x09000605, .guidance = 0x14, .pick = {},
                        .inputMode = 0x100, .drag = &acmdKibanDragAngle}}, s_plTables);
  return w;
}();

void closePanel() {
  if (s_place.panel) {
    s_place.panel->DestroyWindow();
    delete s_place.panel;
    s_place.panel = nullptr;
  }
  s_place.panelOpen = false;
}

// The label the panel would place, drawn at the cursor as the host shows it; nothing while the
// panel's fields are not valid. -1 when the host refuses the form or cannot draw it.
int acmdKibanPreview(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  const int16_t zid = BGB_sCSys.curZid;
  BGB_CZum* zum = bgbZidToPtr(zid);
  tagRPT at;
  tagACD_KibanRec t{};
  if (!zum || !zum->firstSheet || !s_place.panel || !bclbGetMousePos(&at, zid) || !s_place.panel->PeekValue(&t))
    return 0;
  B_CListForm forms;
  tagACD_KibanFormReq req;
  req.rec = creationRecord(t, at, BGB_sCSys.GetCoordAngle(), zum);
  req.rec.zid = zid;
  req.forms = &forms;
  if (bobjSendStatic(t.sanitary ? BKB_KIND_SAN : BKB_KIND_AC, zum->firstSheet, BKB_STATIC_FORM, &req) != 0) return -1;
  if (forms.GetEntryNum() == 0) return 0;
  return brubberDraw(zid, &forms, 0, 0) ? 0 : -1;
}

// While the direction is given: the label of the kept texts at the kept point, turned towards
// the cursor (at the kept angle while the cursor stands on the point), as the host's drag image
// about the point. -1 when the host refuses the form or the drag image.
int acmdKibanDragAngle(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_CZum* zum = bgbZidToPtr(s_place.zid);
  if (!zum || !zum->firstSheet || !s_place.hasPoint) return 0;
  double angle = s_place.angle;
  tagRPT at;
  if (bclbGetMousePos(&at, s_place.zid) && (at.x != s_place.point.x || at.y != s_place.point.y))
    angle = lfigGetPtPtAng(&s_place.point, &at);
  B_CListForm forms;
  tagACD_KibanFormReq req;
  req.rec = creationRecord(s_place.text, s_place.point, angle, zum);
  req.rec.zid = s_place.zid;
  req.forms = &forms;
  if (bobjSendStatic(s_place.text.sanitary ? BKB_KIND_SAN : BKB_KIND_AC, zum->firstSheet, BKB_STATIC_FORM, &req) != 0)
    return -1;
  if (forms.GetEntryNum() == 0) return 0;
  bdragErase();
  if (bdragStartEntry(&forms, nullptr, 0, 0, 0, 0) != 1) return -1;
  bdragSetBasePoint(&s_place.point);
  bdragDraw(&s_place.point, s_place.zid);
  return 0;
}

int32_t placeStart() {
  if (!s_place.panelOpen) {
    if (!s_place.panel) {
      s_place.panel = new ACD_KIBN2();
      s_place.panel->SetSanitary(BGB_sCSys.curEquip != 5);
      if (!s_place.panel->CreatePanel()) {
        delete s_place.panel;
        s_place.panel = nullptr;
        return ACMD_ANS_START;
      }
    }
    s_place.panel->ShowWindow(SW_SHOWNORMAL);
    s_place.panelOpen = true;
  }
  return ACMD_ANS_START;
}

int32_t placeInput(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (rec->curInput == 0) {
    if (ev & kCancel) return ACMD_ANS_CANCELLED;
    if (!s_place.panel || !s_place.panel->ReadValue(&s_place.text)) return BCD_CB_REFUSE;
    if (ev & kPoint) {
      s_place.point = BGB_sParmData.point;
      s_place.hasPoint = true;
      s_place.zid = item->word1 ? item->word1 : BGB_sCSys.curZid;
      s_place.angle = BGB_sCSys.GetCoordAngle();
      return bcdTake(2);
    }
    // without a point the direction follows, about the point kept from the last placement
    if (!s_place.hasPoint) return BCD_CB_REFUSE;
    s_place.panel->EnableInputs(false);
    return ACMD_ANS_TAKEN;
  }
  if (rec->curInput == 1) {
    bdragErase();
    if (ev & kCancel) {
      if (s_place.panel) s_place.panel->EnableInputs(true);
      return ACMD_ANS_CANCELLED;
    }
    if (ev & kPoint) {
      const tagRPT to = BGB_sParmData.point;
      if (to.x == s_place.point.x && to.y == s_place.point.y) return BCD_CB_REFUSE;
      s_place.angle = lfigGetPtPtAng(&s_place.point, &to);
    } else if (ev & kFinish) {
      s_place.angle = 0;
    } else if (ev & kTyped) {
      s_place.angle = lfigNormlzAng(BGB_sParmData.value);
    } else {
      return BCD_CB_REFUSE;
    }
    return ACMD_ANS_TAKEN;
  }
  return (ev & kCancel) ? ACMD_ANS_CANCELLED : BCD_CB_REFUSE;
}

// The label at the kept point, in the drawing of the last input; false when the drawing is gone
// or the host made no figure.
bool placeExec(tagBCD_WIZD_Save* rec) {
  bdragErase();
  const tagBCD_InputItem* last = acmdWizdItemAt(rec, rec->curInput);
  BGB_CZum* zum = bgbZidToPtr(last && last->zid ? last->zid : s_place.zid);
  if (!zum) zum = bgbZidToPtr(BGB_sCSys.curZid);
  if (s_place.panel) s_place.panel->EnableInputs(true);
  if (!zum || !zum->firstSheet) return false;
  tagACD_KibanCreate c = creationRecord(s_place.text, s_place.point, s_place.angle, zum);
  const bool sanitary = s_place.text.sanitary != 0;
  B_FigNode* f = bobjCreate(zum->firstSheet, sanitary ? BKB_KIND_SAN : BKB_KIND_AC, BKB_CREATE, &c, 1);
  return f != nullptr;
}

int acmdKibanPlaceStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_plRec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return finish(item, rec, a);
  switch (item->counter) {
    case BCD_PHASE_START: return finish(item, rec, placeStart());
    case BCD_PHASE_INPUT: return finish(item, rec, placeInput(item, rec));
    case BCD_PHASE_EXEC: return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, placeExec(rec) ? 0 : kCreateFailed, 0);
    case BCD_PHASE_END:
      bdragErase();
      closePanel();
      s_place.hasPoint = false;
      return finish(item, rec, ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      if (s_place.panel && s_place.panel->HasWindow()) s_place.panel->ShowWindow(SW_HIDE);
      return finish(item, rec, ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      if (s_place.panel && s_place.panel->HasWindow()) s_place.panel->ShowWindow(SW_SHOWNORMAL);
      return finish(item, rec, ACMD_ANS_RESUME);
    default: return 0;
  }
}

// ---- step 502: edit one label -----------------------------------------------------------------

struct EditState {
  B_FigNode* figure = nullptr;
  tagACD_KibanRec text{};
  bool changed = false;
};
EditState s_edit;

int acmdKibanSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(BKB_KIND_AC, 1);
  BGB_sCSel.AddSelFigCnd(BKB_KIND_SAN, 1);
  return 0;
}

// The label of the current pick, or null (refused) when its window is gone, it is no label or
// the host holds its text as not editable (said in the status bar).
B_FigNode* pickedLabel(tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems) return nullptr;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!bclbZidExistChk(it.zid) || !alive(it.node) || !isLabel(it.node)) return nullptr;
  tagACD_KibanRec t{};
  if (bobjSend(it.node, BKB_MSG_GET_TEXT, &t) == FIG_MSG_REFUSED) {
    if (bmsgSet(kMsgNotEditable, 0, nullptr, 0)) bmsgDispStsBar(0);
    return nullptr;
  }
  return it.node;
}

int acmdKibanEditPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* n = pickedLabel(rec);
  if (!n) return BCD_CB_REFUSE;
  s_edit.figure = n;
  return 0;
}

constexpr int kEditInputs = 1;
AcmdStepTables<kEditInputs> s_edTables;

tagBCD_WIZD_Save s_edRec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_kiban, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 4, .guidance = 0x4427, .selMode = 1, .selCond = &acmdKibanSelCond,
                        .pickFilter = &acmdKibanEditPick}}, s_edTables);
  return w;
}();

void forgetEdit() {
  s_edit.figure = nullptr;
  s_edit.changed = false;
}

int32_t editInput() {
  ACC_CMainDataGuard guard(0, 1);
  tagACD_KibanRec t{};
  if (!alive(s_edit.figure) || bobjSend(s_edit.figure, BKB_MSG_GET_TEXT, &t) == FIG_MSG_REFUSED) {
    bgbMsgNotify(63, 0, 0);
    return BCD_TAKE_STAY;
  }
  t.sanitary = (s_edit.figure->kind & 0xFFFFu) == BKB_KIND_SAN ? 1 : 0;
  ACD_KIBN dlg(t, bwndGetMainFrame(nullptr));
  if (dlg.DoModal() == IDOK) {
    s_edit.text = t;
    dlg.GetKibanRec(&s_edit.text);
    s_edit.changed = true;
  }
  return ACMD_ANS_TAKEN;
}

// A label that changed its product goes to that product's equipment-number layer, when the
// drawing's settings of that product name one ("指定ﾚｲﾔ"); with "作図ﾚｲﾔ" it stays where it is.
void moveToProductLayer(B_FigNode* label, int16_t product) {
  const ZGB_CKiban* k = productKiban(bfigGetNodeZum(label), product);
  if (!k || k->GetLayerFlag() == 1) return;
  int32_t number = k->GetKibanLayer();
  BFG_LayerChoice choice;
  acdLayerSpecInit(&choice, B_CIfLayer(&number));
  bobjSend(label, FIG_MSG_SET_LAYER, &choice);
}

int32_t editExec() {
  if (s_edit.changed && alive(s_edit.figure)) {
    const uint32_t kind = s_edit.text.sanitary ? BKB_KIND_SAN : BKB_KIND_AC;
    if ((s_edit.figure->kind & 0xFFFFu) != kind) {
      int32_t k = int32_t(kind);
      bobjSend(s_edit.figure, BKB_MSG_SET_KIND, &k);
      moveToProductLayer(s_edit.figure, s_edit.text.sanitary ? 6 : 5);
    }
    bobjSend(s_edit.figure, BKB_MSG_SET_TEXT, &s_edit.text);
  }
  forgetEdit();
  return ACMD_ANS_EXEC;
}

int acmdKibanEditStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_edRec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return finish(item, rec, a);
  switch (item->counter) {
    case BCD_PHASE_START: return finish(item, rec, ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & kCancel) return finish(item, rec, ACMD_ANS_CANCELLED);
      return finish(item, rec, rec->curInput == 0 ? editInput() : BCD_CB_REFUSE);
    case BCD_PHASE_EXEC: return finish(item, rec, editExec());
    case BCD_PHASE_END:
      forgetEdit();
      return finish(item, rec, ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return finish(item, rec, ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return finish(item, rec, ACMD_ANS_RESUME);
    default: return 0;
  }
}

// ---- step 503: change the attributes of the selected labels ----------------------------------

constexpr uint32_t kMsgSkipped = 0x50040139;

struct AttrState {
  ACD_CKbnAttrDlg* dialog = nullptr;
  tagACD_KibanAttr merged;
  B_FigNode* reference = nullptr;
};
AttrState s_attr;

bool selectedLabels(std::vector<B_FigNode*>* out) {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) return false;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;)
    if (alive(f) && isLabel(f)) out->push_back(f);
  return bselGetSelFigEnd(h) == 0;
}

tagACD_KibanAttr acmdKibanReadAttr(B_FigNode* f) {
  tagACD_KibanFigAttr a;
  if (bobjSend(f, BKB_MSG_GET_ATTR, &a) != 0) return tagACD_KibanAttr{};
  return acmdKibanAttrFromFig(a);
}

// What the selected labels have in common; false when the selection holds none.
bool acmdKibanMergeAttr(tagACD_KibanAttr* m) {
  std::vector<B_FigNode*> sel;
  if (!selectedLabels(&sel) || sel.empty()) {
    bselExecSelFreeAll();
    return false;
  }
  *m = acmdKibanReadAttr(sel.front());
  for (size_t i = 1; i < sel.size(); ++i) {
    const tagACD_KibanAttr o = acmdKibanReadAttr(sel[i]);
    if (o.layer != m->layer) m->layer = B_CIfLayer::Undefined();
    if (o.color != m->color) B_CIfColor(&m->color).SetPeculiar(1);
    if (o.lineWidth != m->lineWidth) m->lineWidth = BKB_WIDTH_PECULIAR;
    if (o.shape != m->shape) {
      m->shape = 255;
      m->sizeA = m->sizeB = m->sizeC = 0;
    }
    if (o.sizeA != m->sizeA) m->sizeA = 0;
    if (o.sizeB != m->sizeB) m->sizeB = 0;
    if (o.sizeC != m->sizeC) m->sizeC = 0;
    if (o.height != m->height) m->height = 0;
    if (o.width != m->width) m->width = 0;
    if (o.spacing != m->spacing) m->spacing = -2.0;
    if (o.slant != m->slant) m->slant = -90;
    if (o.pattern != m->pattern) m->pattern = 255;
    if (o.font != m->font) m->font.clear();
  }
  for (uint8_t& f : m->flags) f = 0;
  return true;
}

// The selection of the labels to change may start from anything the user had selected; it
// keeps the conditions as they stand (the defaults when the record asks for fresh ones).
int acmdKibanSelCondKeep(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) BGB_sCSel.OverLapDefSelCnd();
  return 0;
}

// The selection narrowed to labels: whatever else was selected leaves it; the host's own end
// then refuses a selection that holds no label.
int acmdKibanSelEnd(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  acmdKibanSelCond(nullptr, nullptr);
  bselReorg(BGB_sCSys.curZid, nullptr, 0);
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  return bclbWizdCallBackSelEndFig(item, rec);
}

int acmdKibanSelCondRef(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  acmdKibanSelCond(nullptr, nullptr);
  if (rec && rec->inputItems) rec->inputItems[rec->curInput].words[0] = 0;
  return 0;
}

int acmdKibanRefPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* n = pickedLabel(rec);
  if (!n) return BCD_CB_REFUSE;
  s_attr.reference = n;
  return 0;
}

constexpr int kAttrInputs = 2;
AcmdStepTables<kAttrInputs> s_atTables;

tagBCD_WIZD_Save s_atRec = [] {
  tagBCD_WIZD_Save w{};
  // the labels to change are selected first (Enter ends the selection), the reference is one pick
  acmdBuildStepRecord(w, acmdSteps_kiban, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 4, .guidance = 0x4427, .selMode = 0x300, .selCond = &acmdKibanSelCondKeep,
                        .selEnd = &acmdKibanSelEnd},
                       {.kind = 4, .guidance = 0x4427, .selMode = 1, .selCond = &acmdKibanSelCondRef,
                         .pickFilter = &acmdKibanRefPick}}, s_atTables);
  return w;
}();

// Shows the dialog: OK, "属性取得" or cancel.
enum class AttrAnswer { Ok, Take, Cancel };
AttrAnswer showAttrDialog(const tagACD_KibanAttr* picked) {
  ACD_CKbnAttrDlg& dlg = *s_attr.dialog;
  dlg.m_bTakeAttr = 0;
  dlg.LoadAttr(bgbZidToPtr(BGB_sCSys.curZid), s_attr.merged);
  if (picked) dlg.TakeAttr(*picked);
  if (dlg.DoModal() == IDOK) return AttrAnswer::Ok;
  return dlg.m_bTakeAttr ? AttrAnswer::Take : AttrAnswer::Cancel;
}

int32_t attrInput(tagBCD_WIZD_Save* rec) {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (rec->curInput == 0) {
    if (ev & kCancel) return ACMD_ANS_CANCELLED;
    s_attr.merged = tagACD_KibanAttr{};
    if (!acmdKibanMergeAttr(&s_attr.merged)) return BCD_CB_REFUSE;
    switch (showAttrDialog(nullptr)) {
      case AttrAnswer::Ok: return bcdMove(2);
      case AttrAnswer::Take: return bcdMove(1);
      case AttrAnswer::Cancel: bselExecSelFreeAll(); return ACMD_ANS_CANCELLED;
    }
  }
  if (rec->curInput == 1) {
    if (s_attr.dialog) s_attr.dialog->m_bTakeAttr = 0;
    if (ev & kCancel) return bcdRedraw(ACMD_ANS_CANCELLED);
    if (!alive(s_attr.reference)) return BCD_CB_REFUSE;
    const tagACD_KibanAttr picked = acmdKibanReadAttr(s_attr.reference);
    switch (showAttrDialog(&picked)) {
      case AttrAnswer::Ok: return bcdMove(1);
      case AttrAnswer::Take: return BCD_ASK_AGAIN;
      case AttrAnswer::Cancel: bselExecSelFreeAll(); return ACMD_ANS_CANCELLED;
    }
  }
  return (ev & kCancel) ? ACMD_ANS_CANCELLED : BCD_CB_REFUSE;
}

int32_t attrExec() {
  const tagACD_KibanAttr& r = s_attr.dialog ? s_attr.dialog->m_Result : s_attr.merged;
  bool any = false;
  for (uint8_t f : r.flags) any = any || f != 0;
  std::vector<B_FigNode*> sel;
  if (any && selectedLabels(&sel)) {
    tagACD_KibanFigAttr fig;
    acmdKibanAttrToFig(r, &fig);
    bool skipped = false;
    for (B_FigNode* f : sel) {
      tagACD_KibanRec t{};
      if (bobjSend(f, BKB_MSG_GET_TEXT, &t) != 0 || bobjSend(f, BKB_MSG_SET_ATTR, &fig) != 0) {
        skipped = true;
        continue;
      }
    }
    if (skipped) {
      const char* args[] = {"\n", nullptr};
      if (bmsgSet(kMsgSkipped, 4, args, 0)) bmsgDispMsgBox(0);
    }
  }
  bselExecSelFreeAll();
  s_attr.reference = nullptr;
  return ACMD_ANS_EXEC;
}

void dropAttr() {
  delete s_attr.dialog;
  s_attr.dialog = nullptr;
  s_attr.merged = tagACD_KibanAttr{};
  s_attr.reference = nullptr;
}

int acmdKibanAttrStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_atRec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a == 0x2000012) return finish(item, rec, 0x42000012);
  if (a != 0) return finish(item, rec, a);
  switch (item->counter) {
    case BCD_PHASE_START:
      if (!s_attr.dialog) s_attr.dialog = new ACD_CKbnAttrDlg(bwndGetMainFrame(nullptr));
      return finish(item, rec, ACMD_ANS_START);
    case BCD_PHASE_INPUT: return finish(item, rec, attrInput(rec));
    case BCD_PHASE_EXEC: return finish(item, rec, attrExec());
    case BCD_PHASE_END:
      dropAttr();
      return finish(item, rec, ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return finish(item, rec, ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return finish(item, rec, ACMD_ANS_RESUME);
    default: return 0;
  }
}

}  // namespace

// The command's driver: step 501 places, 502 edits the equipment numbers, 503 their attributes.
int acmdKibanDriver(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_kiban); }

ACMD_STEP(kiban, 501, acmdKibanPlaceStep);
ACMD_STEP(kiban, 502, acmdKibanEditStep);
ACMD_STEP(kiban, 503, acmdKibanAttrStep);
ACMD_STEP_SOURCE(kiban);
