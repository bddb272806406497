// "kiban": equipment numbers (機番), labels of a symbol, a number and a count that the host draws
// in a frame (air-conditioning labels of kind 0x550, sanitary ones of 0x650).
//   501  places new labels with the values of the panel in the command bar: a picked point
//        places one at the coordinate angle; the direction input takes a picked point, a
//        finishing key (angle 0) or a typed angle;
//   502  edits the text (and the product) of one label in the dialog "機番".
#include <cstring>

#include "ACC_MainDataGuard.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "acd_kibn.h"
#include "bkiban.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "stepkit.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdKibn");

namespace {

constexpr int32_t kRefuse = 0x8300000;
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
tagBCD_PromptDef s_plPrompts[kPlaceInputs];
tagBCD_PickDef s_plPicks[kPlaceInputs];
tagBCD_InputDef s_plInputs[kPlaceInputs];
tagBCD_InputWork s_plWork[kPlaceInputs];
tagBCD_SelDef s_plSel[kPlaceInputs];
tagBCD_InputItem s_plItems[kPlaceInputs];

tagBCD_WIZD_Save s_plRec = [] {
  tagBCD_WIZD_Save w{};
  acmdBindStepRecord(w, acmdSteps_kiban, sizeof(tagBCD_WIZD_Save), s_plPrompts, s_plPicks, s_plInputs, s_plWork,
                     s_plSel, s_plItems);
  s_plPrompts[0] = {1, 1, 0, 0, 0x09000201, 0x13, 0};
  s_plPrompts[1] = {1, 1, 0, 0, 0x09000605, 0x14, 0};
  for (auto& in : s_plInputs) in.head[1] = 1;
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
    if (!s_place.panel || !s_place.panel->ReadValue(&s_place.text)) return kRefuse;
    if (ev & kPoint) {
      s_place.point = BGB_sParmData.point;
      s_place.hasPoint = true;
      s_place.zid = item->word1 ? item->word1 : BGB_sCSys.curZid;
      s_place.angle = BGB_sCSys.GetCoordAngle();
      return 0xC300002;
    }
    // without a point the direction follows, about the point kept from the last placement
    if (!s_place.hasPoint) return kRefuse;
    s_place.panel->EnableInputs(false);
    return ACMD_ANS_TAKEN;
  }
  if (rec->curInput == 1) {
    if (ev & kCancel) {
      if (s_place.panel) s_place.panel->EnableInputs(true);
      return ACMD_ANS_CANCELLED;
    }
    if (ev & kPoint) {
      const tagRPT to = BGB_sParmData.point;
      if (to.x == s_place.point.x && to.y == s_place.point.y) return kRefuse;
      s_place.angle = lfigGetPtPtAng(&s_place.point, &to);
    } else if (ev & kFinish) {
      s_place.angle = 0;
    } else if (ev & kTyped) {
      s_place.angle = lfigNormlzAng(BGB_sParmData.value);
    } else {
      return kRefuse;
    }
    return ACMD_ANS_TAKEN;
  }
  return (ev & kCancel) ? ACMD_ANS_CANCELLED : kRefuse;
}

// The label at the kept point; false when the drawing is gone or the host made no figure.
bool placeExec() {
  BGB_CZum* zum = bgbZidToPtr(s_place.zid);
  if (!zum) zum = bgbZidToPtr(BGB_sCSys.curZid);
  if (s_place.panel) s_place.panel->EnableInputs(true);
  if (!zum || !zum->firstSheet) return false;
  tagACD_KibanCreate c;
  c.x = s_place.point.x;
  c.y = s_place.point.y;
  c.angle = s_place.angle;
  std::memcpy(c.symbol, s_place.text.symbol, sizeof c.symbol);
  std::memcpy(c.number, s_place.text.number, sizeof c.number);
  std::memcpy(c.count, s_place.text.count, sizeof c.count);
  const bool sanitary = s_place.text.sanitary != 0;
  c.product = sanitary ? 6 : 5;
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
    case BCD_PHASE_EXEC: return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, placeExec() ? 0 : kCreateFailed, 0);
    case BCD_PHASE_END:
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

int acmdKibanEditPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->inputItems) return kRefuse;
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!bclbZidExistChk(it.zid) || !alive(it.node) || !isLabel(it.node)) return kRefuse;
  tagACD_KibanRec t{};
  if (bobjSend(it.node, BKB_MSG_GET_TEXT, &t) == FIG_MSG_REFUSED) {
    if (bmsgSet(kMsgNotEditable, 0, nullptr, 0)) bmsgDispStsBar(0);
    return kRefuse;
  }
  s_edit.figure = it.node;
  return 0;
}

constexpr int kEditInputs = 1;
tagBCD_PromptDef s_edPrompts[kEditInputs];
tagBCD_PickDef s_edPicks[kEditInputs];
tagBCD_InputDef s_edInputs[kEditInputs];
tagBCD_InputWork s_edWork[kEditInputs];
tagBCD_SelDef s_edSel[kEditInputs];
tagBCD_InputItem s_edItems[kEditInputs];

tagBCD_WIZD_Save s_edRec = [] {
  tagBCD_WIZD_Save w{};
  acmdBindStepRecord(w, acmdSteps_kiban, sizeof(tagBCD_WIZD_Save), s_edPrompts, s_edPicks, s_edInputs, s_edWork,
                     s_edSel, s_edItems);
  s_edPrompts[0] = {1, 4, 0, 0, 0, 0x4427, 0};
  s_edSel[0] = {1, &acmdKibanSelCond, &acmdKibanEditPick, nullptr, nullptr, 0};
  s_edPicks[0] = {1, 0, 0, 1, nullptr, 0, 0};
  s_edInputs[0].head[1] = 1;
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
    return 0xC300000;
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

int32_t editExec() {
  if (s_edit.changed && alive(s_edit.figure)) {
    const uint32_t kind = s_edit.text.sanitary ? BKB_KIND_SAN : BKB_KIND_AC;
    if ((s_edit.figure->kind & 0xFFFFu) != kind) {
      int32_t k = int32_t(kind);
      bobjSend(s_edit.figure, BKB_MSG_SET_KIND, &k);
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
      return finish(item, rec, rec->curInput == 0 ? editInput() : kRefuse);
    case BCD_PHASE_EXEC: return finish(item, rec, editExec());
    case BCD_PHASE_END:
      forgetEdit();
      return finish(item, rec, ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return finish(item, rec, ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return finish(item, rec, ACMD_ANS_RESUME);
    default: return 0;
  }
}

}  // namespace

ACMD_STEP(kiban, 501, acmdKibanPlaceStep);
ACMD_STEP(kiban, 502, acmdKibanEditStep);
ACMD_STEP_SOURCE(kiban);
