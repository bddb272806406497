// "dcattrib" step 502: the handle dimension of the selected dampers. The user selects dampers
// and presses Enter; the dialog "ダンパハンドル寸法変更" shows the dimension of the damper when one
// is selected, takes a dimension typed or, through "寸法取得", that of a damper picked next; every
// selected damper is made again with its handle at that dimension.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "ACC_BziRegionSet.h"
#include "ACC_MainDataGuard.h"
#include "ACD_DcA2.h"
#include "ACMDBATD.h"
#include "ACMDSRCH.h"
#include "AcmdAttrSel.h"
#include "AcmdDriver.h"
#include "AcmdBziSounyuBoki.h"
#include "AcmdRouteShared.h"
#include "acd_damper.h"
#include "bsel.h"
#include "bwo_stringframe.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "member_replace.h"
#include "partengine.h"
#include "ventlib.h"
#include "zbo_bokigroup.h"
#include "zbo_bokilayout.h"
#include "zgb_bokistr.h"
#include "zgb_bokitext.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDDCAT2");

namespace {

constexpr uint32_t kConfirm = 0x400;
constexpr int16_t kRouteGroup = 1284;
constexpr size_t kHandleAt = 144;   // the handle value in the route group

std::vector<B_FigNode*> s_dampers;  // the dampers of the selection
double s_value = 0;                 // the dimension as the dialog shows it (mm)
int s_skip = 0;                     // the dialog for the reference was cancelled

bool codeOf(B_FigNode* n, char (&code)[16]) {
  std::memset(code, 0, sizeof code);
  return zfigBziGetBziCode(n, code) == 1;
}

// The eight dampers whose dimension is shown doubled.
bool doubled(const char* code) {
  static const char* const kCodes[] = {"DDCTDMP0VD", "DDCTDMP0FD", "DDCTDMPHFD", "DDCTDMPFVD",
                                       "DSPIDMP0VD", "DSPIDMP0FD", "DSPIDMPHFD", "DSPIDMPFVD"};
  for (const char* c : kCodes)
    if (std::strcmp(code, c) == 0) return true;
  return false;
}

double ratioOf(B_FigNode* n, const char* code) {
  return acmdDamperHandleRatio(code, acmdDamperSheetScale(bfigGetNodeSheet(n)));
}

}  // namespace

// A damper member: a live part of kind 0x500 whose code is a damper's.
int acmdDcDamperPick(B_FigNode* node, void*) {
  if (!node || bfigIsAlive(node) != 1 || (node->kind & 0xFFFF) != FIG_KIND_MEMBER) return 0;
  char code[16];
  return codeOf(node, code) && acmdDamperKindOfCode(code) != 0 ? 1 : 0;
}

int acmdDcDamperCollect(std::vector<B_FigNode*>* list) {
  list->clear();
  if (acmdAttrSelWalk(list, [](B_FigNode* n) { return acmdDcDamperPick(n, nullptr); }) != 0) return 0;
  if (list->empty()) {
    bselExecSelFreeAll();
    return 0;
  }
  return 1;
}

// The dimension shown for a damper (its stored handle value, doubled for the eight codes and
// times the ratio at its sheet's scale); false when the damper has no route data.
bool acmdDcDamperShown(B_FigNode* n, double* out) {
  ZFG_BziAttrQuery q;
  q.code = kRouteGroup;
  const bool has = bobjSend(n, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count >= 1 && q.data &&
                   q.dataBytes >= kHandleAt + sizeof(double);
  double stored = 0;
  if (has) std::memcpy(&stored, static_cast<const uint8_t*>(q.data) + kHandleAt, sizeof stored);
  zfigBziAttrQueryFree(&q);
  if (!has) return false;
  char code[16];
  codeOf(n, code);
  *out = stored * ratioOf(n, code) * (doubled(code) ? 2 : 1);
  return true;
}

// 1 OK, 0 cancel, 2 "寸法取得", -1 nothing to do.
int acmdDcDamperDialog(std::vector<B_FigNode*>* list, double* value, B_FigNode* reference) {
  if (!acmdDcDamperCollect(list)) return -1;
  B_FigNode* shown = reference ? reference : list->size() == 1 ? list->front() : nullptr;
  if (shown && !acmdDcDamperShown(shown, value)) return -1;
  ACD_CDuctAttrib2Dlg dlg(bwndGetMainFrame(), *value);
  const INT_PTR r = dlg.DoModal();
  if (r == IDOK || r == IDC_DCA2_TAKE) *value = dlg.m_dValue;
  return r == IDOK ? 1 : r == IDCANCEL ? 0 : r == IDC_DCA2_TAKE ? 2 : -1;
}

// The text settings an annotation drawn again in place of `old` is drawn with: a copy of the
// drawing's settings whose annotation-text settings are those of the old annotation (colour and
// whether it follows its member, word pattern, font, character height, width, spacing and slant,
// row and item spacing, single-byte digits) when it answers for its record and its layout;
// otherwise the drawing's own. `sizeType` receives the old text's word pattern then, `colour`
// its colour, and true is answered.
bool acmdDcDamperBokiStyle(B_FigNode* old, const ZGB_CShoki* drawing, ZGB_CShoki* copy, uint32_t* sizeType,
                           uint32_t* colour) {
  if (!drawing || !copy) return false;
  *copy = *drawing;
  void* rec[2] = {nullptr, nullptr};
  const bool hasRec = bobjSend(old, ZBO_MSG_LEAD_DATA, rec) == 0 && rec[0];
  std::free(rec[0]);
  void* layoutAsk[2] = {nullptr, nullptr};
  if (!hasRec || bobjSend(old, ZBO_MSG_LAYOUT, layoutAsk) != 0 || !layoutAsk[0]) return false;
  const ZBO_BokiLayout layout = *static_cast<const ZBO_BokiLayout*>(layoutAsk[0]);
  ZBO_TextFormat format;
  B_CFormString text;
  if (bobjSend(old, ZBO_MSG_TEXT_FORMAT, &format) != 0 || !bobjGetFormString(old, &text)) return false;
  ZGB_CBoki_String_Attr attr(static_cast<const ZGB_CShoki*>(copy));
  attr.SetColor(text.attr.color);
  attr.SetColorFlg(layout.colorFollows);
  attr.SetSzType(format.pattern);
  attr.SetFont(format.font);
  attr.SetHeight(format.height);
  attr.SetWidth(format.width);
  attr.SetColuSpc(format.spacing);
  attr.SetItalics(format.slant);
  attr.SetRowSpc(layout.rowSpc);
  attr.SetKouSpc(layout.itemSpc);
  attr.SetSingleByteFlg(layout.singleByte);
  zgbStoreBokiText(copy, attr);
  *sizeType = format.pattern;
  *colour = text.attr.color;
  return true;
}

// After a damper was made again: its annotation, when the damper's outline now runs into it, is
// drawn again on the outline's edge square to the damper's axis. The annotation taken is the one
// placed by hand (the last such), else, when the drawing does not keep annotation positions, the
// first one; either must stand alone in its group.
int acmdDcDamperMoveBoki(B_FigNode* member) {
  if (!member || bfigIsAlive(member) != 1) return 0;
  BGB_CZum* zum = bfigGetNodeZum(member);
  ZGB_CShoki* shoki = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  ZBO_CBokiGroupArray groups;
  zboBokiGetGroup(member, &groups);
  B_FigNode *lead = nullptr, *plain = nullptr;
  for (const tagZBO_BokiGroup& g : groups) {
    if (g.texts.size() != 1 || !g.texts[0] || bfigIsAlive(g.texts[0]) != 1) continue;
    if (bobjSend(g.texts[0], ZBO_MSG_IS_MANUAL, nullptr) == 1) lead = g.texts[0];
    else if (!plain && !(shoki && shoki->IsBokiIchiHoji())) plain = g.texts[0];
  }
  B_FigNode* boki = lead ? lead : plain;
  if (!boki) return 0;
  // The damper's outline, and whether the annotation's text runs into it.
  ACD_CBziRegionSet regions;
  if (!regions.Fill(member)) return 0;
  B_CFormString text;
  if (!bobjGetFormString(boki, &text)) return 0;
  tagRPT box[4];
  if (bwoExistString(&text, box, zum ? zum->scaleDen : 1.0, 0) != 1) return 0;
  B_CEntRegion textArea;
  textArea.Set(4, box);
  if (!regions.Touches(textArea)) return 0;
  // The new place: where the line from the form's first point square to the axis leaves the
  // outline, on the side the form's side point lies.
  B_CFormVctPt form;
  if (!bobjGetForm(member, &form) || form.GetNum() < 2) return 0;
  std::vector<tagRPT3> pts;
  for (uint32_t i = 0; i < form.GetNum(); ++i) pts.push_back(form.GetPt(i));
  const int32_t family = (bfigHandleID(member) & 0x7000) == 0x1000 ? 0x1000 : 0;
  tagRPT at{0, 0};
  int crossed = 0;
  const int side = acmdBziSounyuLabelPoint(pts, family, 1e-6, &regions.Outline(), &at, &crossed);
  if (!side || !crossed) return 0;
  // The annotation drawn again keeps the text settings of the old one.
  auto style = std::make_unique<ZGB_CShoki>();
  uint32_t sizeType = 0, colour = 0;
  const bool styled = acmdDcDamperBokiStyle(boki, shoki, style.get(), &sizeType, &colour);
  double rowSpacing = 0;
  if (styled) rowSpacing = ZGB_CBoki_String_Attr(static_cast<const ZGB_CShoki*>(style.get())).GetRowSpc();
  if (bobjDelete(boki, 0) != 0) return 0;
  tagZBO_BuzaiBokiDraw rec;
  acmdBatdDrawRecInit(rec, member, true);
  if (styled) {
    rec.shoki = style.get();
    rec.sizeType = sizeType;
    rec.rowSpacing = rowSpacing;
  }
  rec.x = at.x;
  rec.y = at.y;
  rec.leadX = rec.leadY = 0.0;
  rec.placement = uint8_t(side);
  rec.flag49 = lead ? 1 : 0;
  rec.narabiValid = 1;
  rec.memberTexts = 1;
  std::memset(rec.narabi, 0, sizeof rec.narabi);
  rec.narabi[0] = 1;
  rec.mode = 1;
  if (!aclBuzaiBokiDraw(&rec, 1)) return 0;
  // Its texts in the old annotation's colour.
  if (styled)
    for (uint32_t i = 0; i < rec.figures.count; ++i) {
      B_FigNode* t = rec.figures.data[i];
      if (!t || (t->kind & 0xFFFF) != 0x0070) continue;
      ZBO_TextFormatChange c;
      c.mask = ZBO_FORMAT_COLOR;
      c.color = colour;
      bobjSend(t, ZBO_MSG_SET_TEXT_FORMAT, &c);
    }
  return 1;
}

// Every listed damper made again with its handle at the dimension.
int acmdDcDamperApply(const std::vector<B_FigNode*>& list, const double* value) {
  ACC_CMainDataGuard guard(0, 1);
  for (B_FigNode* n : list) {
    char code[16];
    if (!n || bfigIsAlive(n) != 1 || !codeOf(n, code)) continue;
    tagACD_SlatConvertParm conv{};
    std::memcpy(conv.code, code, sizeof conv.code - 1);
    conv.handle = *value / (doubled(code) ? 2 : 1) / ratioOf(n, code);
    tagZFG_BziRegenParm rq{};
    rq.kind = ZFG_REGEN_REPLACE;
    rq.convert = &conv;
    rq.zum = bfigGetNodeZum(n);
    if (bobjSend(n, ZFG_MSG_REBUILD, &rq) != 0) {
      ldbgSetErr(acmdSourceInfo.base() | 0x2C5);
      continue;
    }
    acmdDcDamperMoveBoki(n);
  }
  return 1;
}

int acmdDcDamperSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  }
  BGB_sCSel.SetSelCheckFunc(0, &acmdDcDamperPick, 1);
  return 0;
}

// The reference pick: any member kind may be pointed at; the check decides.
int acmdDcDamperRefSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
  BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
  return 0;
}

int acmdDcDamperRefCheck(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  if (!bclbZidExistChk(it.zid) || !it.node || bfigIsAlive(it.node) != 1 || !acmdDcDamperPick(it.node, nullptr))
    return BCD_CB_REFUSE;
  return BCD_CB_ACCEPT;
}

namespace {

AcmdStepTables<2> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_dcattrib, sizeof(tagBCD_WIZD_Save), {.selMode = 1},
                      {{.kind = 4, .guidance = 66, .pick = {1, 1, 0, 1}, .inputMode = 0x100, .selMode = 1,
                        .selCond = &acmdDcDamperSelCond},
                       {.kind = 2, .guidance = 16898, .inputMode = 0x100, .selMode = 1,
                         .selCond = &acmdDcDamperRefSelCond, .pickFilter = &acmdDcDamperRefCheck}}, s_tables);
  return w;
}();

}  // namespace

int acmdDcDamperStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a == 0x2000012 ? 0x42000012 : a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  const bool cancelled = (BGB_sParmData.eventWord & ACMD_EVENT_CANCELLED) != 0;
  switch (item->counter) {
    case BCD_PHASE_START:
      s_skip = 0;
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (rec->curInput == 0) {
        if (cancelled) return end(ACMD_ANS_CANCELLED);
        // A pick adds a damper to the selection; Enter takes the selection.
        if (!(BGB_sParmData.eventWord & kConfirm)) return end(BCD_TAKE_STAY);
        s_value = 0;
        switch (acmdDcDamperDialog(&s_dampers, &s_value, nullptr)) {
          case 1: return end(bcdTake(2));      // the reference pick is skipped
          case 2: return end(bcdMove(1));      // pick the reference damper
          case 0:
            bselExecSelFreeAll();
            return end(ACMD_ANS_CANCELLED);
          default: return end(ACMD_ANS_POSTED);
        }
      }
      if (cancelled) return end(bcdRedraw(ACMD_ANS_CANCELLED));
      if (!rec->inputItems[1].node) return end(BCD_TAKE_STAY);
      {
        B_FigNode* ref = rec->inputItems[1].node;
        bdspVivid(ref, 0x10001, 0);
        const int r = acmdDcDamperDialog(&s_dampers, &s_value, ref);
        bdspVivid(ref, 0x10000, 0);
        switch (r) {
          case 1: return end(ACMD_ANS_TAKEN);
          case 0:
            s_skip = 1;
            bselExecSelFreeAll();
            return end(ACMD_ANS_TAKEN);
          case 2: return end(BCD_ASK_AGAIN);      // pick another reference
          default: return end(ACMD_ANS_POSTED);
        }
      }
    case BCD_PHASE_EXEC:
      if (!s_skip) {
        acmdDcDamperApply(s_dampers, &s_value);
        bselExecSelFreeAll();
        bwndRedrawCmd(BGB_sCSys.curZid);
      }
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      s_skip = 0;
      return end(ACMD_ANS_EXEC);
    case BCD_PHASE_END:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      BGB_sCSel.OverLapDefSelCnd();
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

ACMD_STEP(dcattrib, 502, acmdDcDamperStep);
