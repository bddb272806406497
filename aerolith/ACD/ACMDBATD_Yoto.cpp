// "batdisp" step 506: a usage symbol on a duct or pipe. The user picks the member where the
// symbol is to stand; the symbol is made on the member's centre line (or on the picked segment
// of a fitting) at the foot of the perpendicular from the picked point, hung on the member so
// that it moves with it.
#include <cstring>

#include "ACC_PipeKind.h"
#include "ACMDBATD.h"
#include "AcdFormSegment.h"
#include "AcmdSelCond.h"
#include "member_msgs.h"
#include "zbo_boki.h"
#include "bpg_placegroup.h"
#include "figplace.h"
#include "zfg_hgroupconn.h"
#include "geomkit.h"
#include "stepkit.h"
#include "ventui.h"

namespace {

struct YotoWork {
  uint16_t kind = 0;
  int16_t zid = 0;
  B_FigNode* member = nullptr;
  B_FigNode* element = nullptr;
  int32_t elementIndex = static_cast<int32_t>(0x80000000u);
  uint8_t hide = 0;
  tagRPT point{};
} s_work;

AcmdStepRecord<1> s_rec;
[[maybe_unused]] const bool s_init = acmdBuildStepRecord(
    s_rec, acmdBatdSteps(), {},
    {{.guidance = 17488, .pick = {}, .selMode = 1, .selCond = acmdBatdYotoSelCond, .pickFilter = acmdBatdYotoPick}});

bool lineKind(uint16_t k) { return k == 0 || k == 0x1000 || k == 0x2000 || k == 0x3000; }
bool fittingKind(uint16_t k) { return k == 0x1050 || k == 0x1150 || k == ID_PIPE_FLEX || k == ID_PIPE_FREE_FLEX || k == 0x7050; }
bool segmentForm(uint32_t id) { return id == 16 || id == 24 || id == 32; }

void setGuidance() { s_rec.prompt[0].guidance = AGB_sCSys.placementTrigger == 1 ? 17488 : 16711; }

// The line the symbol stands on: the member's centre line for the line kinds, the picked segment
// for a fitting; false when there is none.
bool symbolLine(tagRLINE* line) {
  if (lineKind(s_work.kind)) {
    B_CFormVctPt form;
    if (!bobjGetForm(s_work.member, &form) || form.GetNum() < 2) return false;
    const tagRPT3 a = form.GetPt(0), b = form.GetPt(1);
    line->Set(tagRPT{a.x, a.y}, tagRPT{b.x, b.y});
    return true;
  }
  if (fittingKind(s_work.kind)) {
    B_CFormVctPt form, seg;
    if (!s_work.element || !bobjGetForm(s_work.element, &form) || !segmentForm(form.kind)) return false;
    acdFormToSegment(&seg, &form);
    const tagRPT3 a = seg.GetPt(0), b = seg.GetPt(1);
    line->Set(tagRPT{a.x, a.y}, tagRPT{b.x, b.y});
    return true;
  }
  return false;
}

// Phase 1300: the symbol at the foot point of the picked point on its line.
void place() {
  B_FigNode* member = s_work.member;
  if (!member || !bfigIsAlive(member)) return;
  BGB_CSheet* sheet = bfigGetNodeSheet(member);
  if (!sheet) return;
  tagRLINE line{};
  if (!symbolLine(&line)) return;
  tagACD_TextPlaceParm rec;
  if (fittingKind(s_work.kind)) {
    rec.x2 = s_work.point.x;
    rec.y2 = s_work.point.y;
    rec.b208 = 0;
  }
  tagRPT foot{};
  lptNearToLine(&s_work.point, &line, &foot);
  rec.kind = 2;
  rec.x = foot.x;
  rec.y = foot.y;
  rec.member = member;
  rec.element = s_work.element;
  rec.elementIndex = s_work.elementIndex;
  rec.shoki = acmdBatdShoki(member);
  rec.block = acmdBatdSettingsBlock(member, false);
  rec.sizeType = static_cast<int32_t>(acmdBatdSizeType(acmdBatdShoki(member)));
  rec.mode4 = 4;
  rec.coneFlag = 0;
  rec.flags[0] = 0;
  rec.flags[1] = 1;
  rec.flags[2] = 1;
  rec.group = s_work.hide;   // byte 69: the hide flag of a usage symbol
  rec.text[0] = 0;
  rec.b224 = 1;
  if (s_work.hide == 1) {
    Z_CBokiBziCone cones(member);
    const int n = cones.GetConeCnt(1, -1);
    if (n > 15) {
      B_FigNode* last = cones.GetCone(n - 1);
      bdspVivid(last, 0x10001, 0);
      const char* inserts[2] = {"用途記号", nullptr};
      bmsgSet(0x500400BE, 4, inserts, 0);
      const int answer = bmsgDispMsgBox(0);
      bdspVivid(last, 0x10000, 0);
      if (answer == 7) return;
    }
  }
  BPG_CPlaceGroup::Instance()->SetMode(0);
  B_FigNode* symbol = bobjCreate(sheet, 0x50070, ZBO_CREATE_SIZE, &rec, 1);
  if (!symbol) return;
  // the symbol moves with the member: in its placement group and its hidden group
  bpgPlaceGroupAttrAdd(member, symbol);
  auto* conn = new ZFG_CSetHGroupConnect();
  conn->Set(member, 0);
  conn->Add(symbol);
  bfigConnectTblEntry(conn, 1);
  if (BGB_CZum* zum = bfigGetNodeZum(member)) bwndRedrawCmd(zum->zid);
}

int32_t work(tagBCD_IF_Item*, tagBCD_WIZD_Save*, int16_t phase, int stage) {
  switch (phase) {
    case BCD_PHASE_START:
      setGuidance();
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (acmdBatdFlags(ACMD_EVENT_CANCELLED)) return ACMD_ANS_CANCELLED;
      if (stage == 0) {
        const uint8_t ctrl = acmdBatdFlags(0x40000) ? 1 : 0;
        s_work.hide = AGB_sCSys.placementTrigger == 1 ? ctrl : uint8_t(1 - ctrl);
        s_work.point = BGB_sParmData.point;
        return ACMD_ANS_TAKEN;
      }
      [[fallthrough]];
    case BCD_PHASE_EXEC:
      place();
      return ACMD_ANS_EXEC;
    case BCD_PHASE_RESUME:
      if (stage == 0) setGuidance();
      return ACMD_ANS_RESUME;
    default: return acmdPhaseAnswer(phase);
  }
}

}  // namespace

int acmdBatdYotoFilter(B_FigNode* fig, B_FigNode* element) {
  uint16_t kind = 0;
  if (!acmdBatdMemberKind(fig, &kind)) kind = 0;
  s_work.kind = kind;
  if (fittingKind(kind)) {
    B_CFormVctPt form;
    if (!element || !bobjGetForm(element, &form) || !segmentForm(form.kind)) return 0;
  } else if (!lineKind(kind)) {
    return 0;
  }
  tagZ_FigAttrBzi_PDKyotu common;
  std::memset(&common, 0, sizeof common);
  if (!zfigGetPDKyotu(fig, &common)) return 0;
  return common.symbolOn == 1 ? 1 : 0;
}

int acmdBatdYotoSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  BGB_sCSel.InitSelCnd();
  if (rec && rec->inputItems && rec->curInput >= 0 && rec->curInput < rec->inputCount) {
    rec->inputItems[rec->curInput].words[4] = 0;
    rec->inputItems[rec->curInput].words[5] = 2;
  }
  return 0;
}

int acmdBatdYotoPick(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  B_FigNode* fig = nullptr;
  int16_t zid = 0;
  tagRPT point{};
  if (acmdBatdCurrentPick(rec, &fig, &zid, &point)) {
    s_work.zid = zid;
    B_FigNode* element = nullptr;
    int32_t index = static_cast<int32_t>(0x80000000u);
    if (rec->pickList && rec->pickList->GetSize() > 0) {
      const tagBCD_PickRec* pr = rec->pickList->GetAt(rec->pickList->GetSize() - 1);
      if (pr && pr->node != fig) element = pr->node;
    }
    const uint32_t k = fig && bfigIsAlive(fig) ? acmdBatdFullKind(fig) & 0xFFFF : 0;
    if (bclbZidExistChk(zid) && (k == 0x500 || k == 0x600) && acmdBatdYotoFilter(fig, element)) {
      s_work.member = fig;
      s_work.element = element;
      s_work.elementIndex = index;
      s_work.point = point;
      return BCD_CB_ACCEPT;
    }
  }
  bmsgSet(0x5004008F, 4, nullptr, 0);
  bmsgDispStsBar(0);
  return BCD_CB_REFUSE;
}

int acmdBatdYotoStep(tagBCD_IF_Item* item) { return acmdBatdWizard(item, &s_rec.host, work); }
