// "sleb" steps 501 to 503. Step 501: sleeves on the runs that pass a stretch of a wall the user
// picks (a point on its face, then a second point along it), with the panel in the command bar.
// Step 502: sleeves at every place where the selected duct and pipe runs pass through the
// walls of the drawing. The runs are picked into the selection; Enter opens the settings sheet
// with a page per run kind selected, and on OK each crossing gets the sleeve of its run kind,
// sized by the section rule, unless a sleeve already stands there. Step 503: the colour, line
// widths and hatch pitch of the selected sleeves, changed where the user changed them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ACC_MainDataGuard.h"
#include "ACD_CSlebStdAttrDlg.h"
#include "ACD_SlbIDlg.h"
#include "ACC_FigNode.h"
#include "ACMDSBST.h"
#include "ACMDSLEB.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "bsel.h"
#include "codekit.h"
#include "figstore.h"
#include "geomkit.h"
#include "lmtrans_inverse.h"
#include "lschk.h"
#include "ltrans_segscale.h"
#include "framekit.h"
#include "partengine.h"
#include "partindex.h"
#include "member_msgs.h"
#include "zbzi.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"
#include "zfg_sleeve.h"

ACMD_SOURCE_INFO(".\\ACD\\ACMDSLEB2");

namespace {

constexpr int32_t kBack = 0x2000001;
constexpr uint32_t kBackFlag = 0x20000;
constexpr uint32_t kConfirm = 0x400;
constexpr uint32_t kMsgNoRun = 0x50040114;        // no usable run in the selection (status bar)
constexpr uint32_t kMsgNothingPlaced = 0x50040115; // no sleeve was placed (box)
constexpr uint32_t kMsgNoCrossing = 0x50040116;   // no building element or no crossing (box)
constexpr uint32_t kMsgCancel = 0x50040117;       // the cancel question
constexpr uint32_t kMsgPlaced = 0x50040118;       // sleeves placed (status bar)

// The host's mode word is 1 for the length of a step's call and put back on every way out.
struct ModeGuard {
  acmdSaveModeFlagGuard restore{ZGB_sCSys.statusWord};
  ModeGuard() { ZGB_sCSys.statusWord = 1; }
};

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

std::vector<B_FigNode*> selection() {
  std::vector<B_FigNode*> out;
  void* h = nullptr;
  if (bselGetSelFigInit(&h, 0, 1, nullptr) != 0) return out;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;) out.push_back(f);
  bselGetSelFigEnd(h);
  return out;
}

std::vector<tagACD_SlebCross> s_crossings;
std::vector<B_FigNode*> s_sleeves;   // the sleeve set of the placement under way

// The joints of the members noted before the sleeves took their places in the runs made again at
// their noted ports, under the host's rejoin type.
void rejoinNoted(const std::vector<tagACD_SleebBaseCnctInfo>& noted) {
  const int32_t saved = ZGB_sCSys.statusWord;
  ZGB_sCSys.statusWord = ZGB_SYS_TYPE_REJOIN;
  for (const tagACD_SleebBaseCnctInfo& j : noted) {
    if (!alive(j.node) || j.tap < 0) continue;
    const std::vector<uint16_t> port{static_cast<uint16_t>(j.tap)};
    zfigSetBziSetugoInfo(j.node, 0, 0, nullptr, &port);
  }
  ZGB_sCSys.statusWord = saved;
}

}  // namespace

int acmdSlebCanPlace(tagACD_SlebCross* cross, const tagACD_SlebSetting& setting) {
  return acmdSlebSection(cross, setting, s_sleeves);
}

// A straight run member of kind 0x500 or 0x600 that a sleeve may serve; its run kind into `kind`.
int acmdSlebRunFilter(B_FigNode* n, void*, int16_t* kind) {
  if (!alive(n)) return 0;
  const uint32_t k = n->kind & 0xFFFF;
  if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600) return 0;
  if (bobjSend(n, 0xC00527E5, nullptr) == 1) return 0;
  Z_CBzi b(n, 1);
  const uint32_t f = b.GetFlag();
  if (!(f & 0x40) || (f & 0x80) || (f & 0x6000)) return 0;
  char code[13] = {};
  if (b.GetBuzaiCode(code) != 1) return 0;
  Z_CBziSrch s;
  if (!s.GetBziSrchData(code)) return 0;
  int16_t rk = 0;
  switch (s.Data().subId & 0xF000) {
    case BZI_SUB_RECT: rk = ACD_SLEB_RECT; break;
    case BZI_SUB_ROUND: rk = ACD_SLEB_ROUND; break;
    case BZI_SUB_PIPE: rk = ACD_SLEB_PIPE; break;
    case BZI_SUB_REFR: rk = ACD_SLEB_REFR; break;
    default: return 0;
  }
  if (kind) *kind = rk;
  return 1;
}

int acmdSlebCheckPickMember(B_FigNode* n, int16_t* kind) {
  if (acmdSlebRunFilter(n, nullptr, kind)) return 1;
  if (!alive(n)) return 0;
  const uint32_t k = n->kind & 0xFFFF;
  if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600) return 0;
  if (bobjSend(n, 0xC00527E5, nullptr) == 1) return 0;
  Z_CBziComn b(n);
  char code[13] = {};
  Z_CBziSrch s;
  if (b.GetBuzaiCode(code) != 1 || !s.GetBziSrchData(code) || (s.Data().subId & 0xF000) != BZI_SUB_REFR) return 0;
  if (b.GetVectPoiNum() < 2 || (s.Data().flags & BZI_FLAG_STRAIGHT)) return 0;
  if (kind) *kind = ACD_SLEB_TWIN;
  return 1;
}

int acmdSlebPickFilter(B_FigNode* n, void* unused) { return acmdSlebSelCheck(n, unused); }

int acmdSlebCheckSelMember(B_FigNode* n, const tagACD_SlebSetting*, int16_t* kind) {
  if (!alive(n)) return 0;
  // Sleeves by selection go on plan drawings only: a section or a plain drawing shows the runs
  // in another frame than the building elements are searched in.
  BGB_CZum* zum = bfigGetNodeZum(n);
  if (!zum || zum->GetSide()->GetKindOfPlan() != BGB_PLAN_VIEW) return 0;
  int16_t k = 0;
  if (!acmdSlebRunFilter(n, nullptr, &k)) return 0;
  const int i = acmdSlebKindIndex(k);
  if (i < 0) return 0;
  acmdSlebKindPresent[i] = 1;
  if (kind) *kind = k;
  return 1;
}

int acmdSlebSelCheck(B_FigNode* n, void*) {
  int16_t kind = 0;
  return acmdSlebCheckSelMember(n, acmdSlebSheetSpecs, &kind);
}

int acmdSlebSelectStart(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    // A fresh condition, locked so that no other pick mode takes over while runs are chosen.
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.SetActSelCndLock(1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
    BGB_sCSel.SetSelCheckFunc(0, &acmdSlebSelCheck, 1);
    bgbMsgNotify(74, 0, 0);
  }
  if (rec && rec->inputItems) {
    tagBCD_InputItem& it = rec->inputItems[rec->curInput];
    it.words[4] = 1;
    it.words[5] = 1;
    it.words[6] = 3;
  }
  return 0;
}

int acmdSlebPhaseStatus(tagBCD_IF_Item* item, tagBCD_WIZD_Save*) {
  return item && (item->counter == BCD_PHASE_START || item->counter == BCD_PHASE_RESUME) ? BCD_CB_REFUSE : 0;
}

// The cancel test of the placement's progress bar: 1 when the user answers Yes.
int acmdSlebConfirmCancel() {
  bmsgSet(kMsgCancel, 4, nullptr, 0);
  return bmsgDispMsgBox(0) == IDYES ? 1 : 0;
}

namespace {

AcmdStepTables<1> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_sleb, sizeof(tagBCD_WIZD_Save), {.selMode = 1, .selEnd = &acmdSlebStayOnReentry},
                      {{.kind = 4, .guidance = 0x447B, .inputMode = 0x100, .selMode = 1, .selCond = &acmdSlebSelCond}}, s_tables);
  return w;
}();

void message(uint32_t code, bool box) {
  bmsgSet(code, 4, nullptr, 0);
  if (box) bmsgDispMsgBox(0);
  else bmsgDispStsBar(0);
}

// The runs of the selection, the elements, the sheet and the crossings; the status word.
int32_t prepare() {
  s_crossings.clear();
  const std::vector<B_FigNode*> picked = selection();
  // Every way back gives up the selection the user made for the step.
  auto giveUp = [](uint32_t code, bool box) {
    if (code) message(code, box);
    bselExecSelFreeAll();
    return kBack;
  };
  if (acmdSlebRunsFromSelection(picked) < 1) return giveUp(kMsgNoRun, false);
  // Every element kind but the ceilings.
  if (acmdSlebCollectElements(acmdSlebRunList().front().members.front().node, 1, 1, 1, 1, 1, 1, 0) < 1)
    return giveUp(kMsgNoCrossing, true);
  if (!acmdSlebSelectSheet(acmdSlebSheetSpecs)) return giveUp(0, false);
  {
    CWaitCursor wait;   // the crossing search
    acmdSlebSelectionCrossings(&s_crossings);
  }
  if (s_crossings.empty()) return giveUp(kMsgNoCrossing, true);
  return ACMD_ANS_TAKEN;
}

// The plan box of the crossings' points: a sleeve that could stand between the two points of a
// crossing lies there.
tagRAREA crossingsBox() {
  tagRAREA box{};
  bool any = false;
  for (const tagACD_SlebCross& c : s_crossings)
    for (const tagRPT3& p : {c.entry, c.exit, c.entrySaved, c.exitSaved}) {
      if (!any) box = {p.x, p.y, p.x, p.y};
      box.x1 = std::min(box.x1, p.x), box.y1 = std::min(box.y1, p.y);
      box.x2 = std::max(box.x2, p.x), box.y2 = std::max(box.y2, p.y);
      any = true;
    }
  return box;
}

// The placement loop under the progress bar; the status word.
int32_t place() {
  BGB_CFileAccessGrow bar(static_cast<unsigned>(s_crossings.size()));
  bar.Start("スリーブを配置しています。", "", static_cast<unsigned>(s_crossings.size()), nullptr, 1, 0, 1);
  bool placed = false;
  std::vector<tagACD_SleebBaseCnctInfo> noted;   // the joints of the runs the sleeves stand in
  const tagRAREA near = crossingsBox();
  s_sleeves = s_crossings.empty() ? std::vector<B_FigNode*>{} : acmdSlebCollectSleeves(s_crossings.front().run, &near);
  unsigned pos = 0;
  for (tagACD_SlebCross& c : s_crossings) {
    if (bar.IsCanceled(0) && acmdSlebConfirmCancel()) {
      bar.End();
      s_crossings.clear();
      s_sleeves.clear();
      return ACMD_ANS_EXEC;
    }
    const int k = acmdSlebKindIndex(c.runKind);
    if (k >= 0) {
      tagACD_SlebSpec& choice = acmdSlebSheetSpecs[k];
      if (c.runKind == ACD_SLEB_RECT || c.runKind == ACD_SLEB_ROUND) acmdSlebNoteConnections(c.run, choice.partCode, &noted);
      if (acmdSlebCanPlace(&c, choice) == 1 && acmdSlebPlaceSleeve(&c, choice) == 1) {
        s_sleeves.push_back(c.sleeve);
        placed = true;
      }
    }
    bar.Grow(++pos, 0);
  }
  bar.End();
  s_crossings.clear();
  s_sleeves.clear();
  rejoinNoted(noted);
  message(placed ? kMsgPlaced : kMsgNothingPlaced, !placed);
  return ACMD_ANS_EXEC;
}

}  // namespace

int acmdSlebSelectPlaceStep(tagBCD_IF_Item* item) {
  ModeGuard mode;
  tagBCD_WIZD_Save* rec = &s_rec;
  rec->optionWord = 0x447B;
  rec->optionWord2 = 0x447C;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a == 0x2000012 ? bcdRedraw(BCD_ASK_AGAIN) : a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  switch (item->counter) {
    case BCD_PHASE_START:
      s_crossings.clear();
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT: {
      if (BGB_sParmData.eventWord & kBackFlag) return end(kBack);
      // A pick adds a run member to the selection; Enter places the sleeves on those selected.
      if (!(BGB_sParmData.eventWord & kConfirm)) return end(BCD_TAKE_STAY);
      if (selection().empty()) return end(BCD_CB_REFUSE);
      ACC_CMainDataGuard guard(0, 1);
      return end(prepare());
    }
    case BCD_PHASE_EXEC: {
      const int32_t w = place();
      bselExecSelFreeAll();
      bwndRedrawCmd(BGB_sCSys.curZid);
      return end(w);
    }
    case BCD_PHASE_END:
      s_crossings.clear();
      bselExecSelFreeAll();
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      BGB_sCSel.SetSelCheckFunc(0, &acmdSlebSelCheck, 1);
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

ACMD_STEP(sleb, 502, acmdSlebSelectPlaceStep);

// ---- step 503: the standard attributes of placed sleeves -----------------------------------

// A placed sleeve or box.
int acmdSlebIsSleeveFigure(B_FigNode* n, void*) {
  if (!alive(n)) return 0;
  const uint32_t k = n->kind & 0xFFFF;
  if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600) return 0;
  return bobjSend(n, ZFG_MSG_IS_RECT_SLEEVE, nullptr) == 1 || bobjSend(n, ZFG_MSG_IS_ROUND_SLEEVE, nullptr) == 1 ? 1 : 0;
}

int acmdSlebStdAttrSelCond(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (rec && rec->resetFlag) {
    BGB_sCSel.InitSelCnd();
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER, 1);
    BGB_sCSel.AddSelFigCnd(FIG_KIND_MEMBER_600, 1);
    BGB_sCSel.SetSelCheckFunc(0, &acmdSlebIsSleeveFigure, 1);
  }
  return 0;
}

// The attribute record of a sleeve as it stands: colour, outline and hatch widths, hatch pitch
// (rounded to a tenth).
tagACD_SlebStdAttr acmdSlebReadStdAttr(B_FigNode* sleeve) {
  tagACD_SlebStdAttr r;
  uint32_t colour = 0;
  if (bobjSend(sleeve, ZFG_MSG_MEMBER_COLOR, &colour) == 0) r.color = colour;
  ZFG_BziAttrQuery q;
  q.code = BZA_LINE_WIDTH;
  if (bobjSend(sleeve, ZFG_MSG_ATTR_QUERY, &q) == 0 && q.count > 0) {
    r.outlineWidth = q.lineWidth[0];
    r.hatchWidth = q.lineWidth[1];
  }
  zfigBziAttrQueryFree(&q);
  ZFG_BziAttrQuery p;
  p.code = BZA_SLEEVE_HATCH;
  if (bobjSend(sleeve, ZFG_MSG_ATTR_QUERY, &p) == 0 && p.count > 0 && p.data && p.dataBytes >= sizeof(double)) {
    double v = 0;
    std::memcpy(&v, p.data, sizeof v);
    r.hatchPitch = lcalcRoundDouble(v, 1);
  }
  zfigBziAttrQueryFree(&p);
  return r;
}

int acmdSlebGetSelectedSleeves(std::vector<B_FigNode*>* out) {
  out->clear();
  for (B_FigNode* f : selection())
    if (acmdSlebIsSleeveFigure(f, nullptr)) out->push_back(f);
  return out->empty() ? 0 : 1;
}

int acmdSlebApplyStdAttr(B_FigNode* sleeve, const tagACD_SlebStdAttr& attr) {
  tagACD_SlebStdAttr r = attr;
  tagZFG_BziRegenParm rq;
  rq.kind = ZFG_REGEN_SLEEVE_ATTR;
  rq.sleeveAttr = &r;
  return bobjSend(sleeve, ZFG_MSG_REBUILD, &rq) == 0 ? 1 : 0;
}

namespace {

AcmdStepTables<1> s_tables3;

tagBCD_WIZD_Save s_rec3 = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_sleb, sizeof(tagBCD_WIZD_Save), {.selMode = 1, .selEnd = &acmdSlebPhaseStatus},
                      {{.kind = 4, .guidance = 0x447B, .inputMode = 0x100, .selMode = 1,
                        .selCond = &acmdSlebStdAttrSelCond}}, s_tables3);
  return w;
}();

// The dialog on the selected sleeves, then the changes written into each; the status word.
int32_t changeAttributes() {
  std::vector<B_FigNode*> sleeves;
  if (!acmdSlebGetSelectedSleeves(&sleeves)) return BCD_CB_REFUSE;
  ACD_CSlebStdAttrDlg dlg(bwndGetMainFrame());
  // The layer the sleeves share feeds the colour box's by-layer entry.
  {
    int32_t common = -1;
    bool shared = true;
    for (B_FigNode* s : sleeves) {
      B_CFormVctPt f;
      if (bobjGetForm(s, &f) != 1) continue;
      if (common < 0) common = f.layer;
      else if (f.layer != common) shared = false;
    }
    if (shared && common >= 0) dlg.layer = common;
  }
  if (sleeves.size() == 1) {
    const tagACD_SlebStdAttr r = acmdSlebReadStdAttr(sleeves.front());
    dlg.colour = dlg.colourBefore = static_cast<int32_t>(r.color);
    dlg.outlineWidth = dlg.outlineBefore = r.outlineWidth;
    dlg.hatchWidth = dlg.hatchBefore = r.hatchWidth;
    dlg.hatchPitch = dlg.hatchPitchBefore = r.hatchPitch;
  } else {
    dlg.mixed = 1;
  }
  if (dlg.DoModal() != IDOK) return kBack;
  ACC_CMainDataGuard guard(0, 1);
  for (B_FigNode* s : sleeves) {
    tagACD_SlebStdAttr r = acmdSlebReadStdAttr(s);
    if (!dlg.ChangeSet(&r)) break;   // nothing changed: nothing to write
    // A sleeve the part engine cannot make again keeps its attributes; the others go on.
    if (!acmdSlebApplyStdAttr(s, r)) ldbgSetErr(acmdSourceInfo.base() | __LINE__);
  }
  return ACMD_ANS_TAKEN;
}

}  // namespace

int acmdSlebStdAttrStep(tagBCD_IF_Item* item) {
  ModeGuard mode;
  tagBCD_WIZD_Save* rec = &s_rec3;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  switch (item->counter) {
    case BCD_PHASE_START: return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & kBackFlag) return end(kBack);
      // A pick adds a sleeve to the selection; Enter opens the dialog on those selected.
      if (!(BGB_sParmData.eventWord & kConfirm)) return end(BCD_TAKE_STAY);
      return end(changeAttributes());
    case BCD_PHASE_EXEC:
      bselExecSelFreeAll();
      bwndRedrawCmd(BGB_sCSys.curZid);
      return end(ACMD_ANS_EXEC);
    case BCD_PHASE_END:
      bselExecSelFreeAll();
      BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND: return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME: return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

ACMD_STEP(sleb, 503, acmdSlebStdAttrStep);

// ---- step 501: sleeves on the runs through a picked stretch of a wall ------------------------

namespace {

constexpr uint32_t kMsgNoneInArea = 0x50040119;   // no run crosses the picked stretch (status bar)
constexpr int16_t kGuideFirst = 0x4206, kGuideSecond = 0x4207;

tagACD_SlebSpec s_panelSpec = {0, 0, 50, 1, 400, 300, 50, 1, "SLEBDCTB00", 0, 0, 0, 0x0000};
ACD_SlbIDlg* s_panel = nullptr;
RECT s_panelRect{0, 0, 0, 0};
tagACD_SlebElemPick s_pick;
tagRPT s_first{0, 0};
double s_coordAngle = 0;   // the window's coordinate angle when the picks began
int16_t s_pickZid = 0;     // the window the first point was given in
tagRLINE s_edges[4];

AcmdStepTables<2> s_tables1;

}  // namespace

// The stretch of the picked element the second point will close, as a rubber band: for a wall the
// band across its whole thickness from the first pick to the cursor's place along it, in a frame
// along the wall's centre line; without an element the rectangle from the first pick to the cursor.
int acmdSlebRubberBand(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  const int16_t zid = BGB_sCSys.curZid;
  tagRPT mouse{};
  if (!bclbGetMousePos(&mouse, zid)) return 0;
  tagRPT c0 = s_first, c1 = mouse;
  if (s_pick.cls == 2) {
    const double w = s_pick.thickness;
    const tagRPT in{s_pick.inward.x * w / 2, s_pick.inward.y * w / 2};
    const tagRLINE centre{{s_pick.faceLine.s.x + in.x, s_pick.faceLine.s.y + in.y},
                          {s_pick.faceLine.e.x + in.x, s_pick.faceLine.e.y + in.y}};
    tagRPT origin{};
    if (lptNearToLine(&s_first, &centre, &origin) == 0x80000000u) return 0;
    // The frame: its origin at the foot of the first pick, x along the centre line, y to the
    // left of it.
    const double a = lfigGetPtPtAng(&centre.s, &centre.e);
    const tagRPT back{-origin.x, -origin.y};
    lmtransPush();
    lmtransSetMove(&back, 0);
    lmtransOpeTurn(-a, nullptr);
    tagRPT m{};
    lmtransPt(&mouse, &m);
    const tagRPT f0{0, -w / 2}, f1{m.x, w / 2};
    lmtransInverse();
    lmtransPt(&f0, &c0);
    lmtransPt(&f1, &c1);
    lmtransPop();
  } else if (s_pick.cls == 3) {
    // A slab or ceiling edge: the band from the edge into the element by its thickness, in a frame
    // along the edge at the foot of the first pick (the element on the side of its form point 1
    // from point 0, or of point 0 from point 1).
    const double w = s_pick.thickness;
    tagRPT origin{};
    if (lptNearToLine(&s_first, &s_pick.faceLine, &origin) == 0x80000000u) return 0;
    const double a = lfigGetPtPtAng(&s_pick.faceLine.s, &s_pick.faceLine.e);
    const tagRPT back{-origin.x, -origin.y};
    lmtransPush();
    lmtransSetMove(&back, 0);
    lmtransOpeTurn(-a, nullptr);
    tagRPT m{}, in{};
    lmtransPt(&mouse, &m);
    const tagRPT inward{origin.x + s_pick.inward.x, origin.y + s_pick.inward.y};
    lmtransPt(&inward, &in);
    const tagRPT f0{0, 0}, f1{m.x, in.y >= 0 ? w : -w};
    lmtransInverse();
    lmtransPt(&f0, &c0);
    lmtransPt(&f1, &c1);
    lmtransPop();
  }
  bclbSetRubArea(zid, &c0, &c1, 0, 1, static_cast<int>(std::lround(s_pick.angle)));
  return 0;
}

namespace {

tagBCD_WIZD_Save s_rec1 = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_sleb, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 2, .guidance = 16902, .inputMode = 0x100},
                       {.kind = 2, .guidance = 16903, .inputMode = 0x100, .drag = &acmdSlebRubberBand}}, s_tables1);
  return w;
}();

void openPanel() {
  if (!acmdSlebPanelExists()) acmdSlebCreatePanel();
  if (!s_panel->HasWindow()) {
    s_panel->Create(ACD_SLBI_TEMPLATE, bwndGetMainFrame());
    if (s_panel->HasWindow()) ::ShowWindow(s_panel->m_hWnd, SW_SHOWNOACTIVATE);
    accFocusMainWnd();
  }
}

// The panel's values into the pick setting; false when the panel refuses them.
bool takePanel() {
  if (!s_panel || !s_panel->HasWindow() || !s_panel->UpdateData(TRUE)) return false;
  if (!s_panel->choice.SizesUsable()) return false;
  s_panel->choice.TakeSizes();
  acmdSlebReadPanel();
  return true;
}

void resetPick() {
  s_pick = tagACD_SlebElemPick{};
  s_first = {0, 0};
  for (tagRLINE& e : s_edges) e = {};
}

int32_t firstPick() {
  if (!takePanel()) return BCD_CB_REFUSE;
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  resetPick();
  s_coordAngle = BGB_sCSys.GetCoordAngle();
  s_pickZid = BGB_sCSys.curZid;
  s_first = BGB_sParmData.point;
  const double aperture = zum ? std::max<double>(zum->pickAperture, 1.0) : 10.0;
  if (acmdSlebPickElements(zum, s_first, aperture, &s_pick)) {
    lptNearToLine(&s_first, &s_pick.faceLine, &s_first);
    // The element's direction as the band reads it: within a turn, and to the right half.
    double a = lfigAdjustLimitAng(lfigNormlzAng(s_pick.angle));
    if (a > 90 && a <= 270) a = lfigNormlzAng(a - 180);
    s_pick.angle = a;
  }
  if (s_panel) s_panel->guidance = kGuideSecond;
  return ACMD_ANS_TAKEN;
}

int32_t secondPick() {
  if (!takePanel()) return BCD_CB_REFUSE;
  // The two points close a stretch of one drawing: a point given in another window is asked
  // again, without a word.
  if (BGB_sCSys.curZid != s_pickZid) return BCD_CB_REFUSE;
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  s_crossings.clear();
  if (!acmdSlebRegionEdges(s_pick, s_first, BGB_sParmData.point, s_edges) ||
      acmdSlebRunsInRegion(zum, s_edges, s_panelSpec) < 1 || acmdSlebPickCrossings(s_edges, s_first, &s_crossings) < 1) {
    message(kMsgNoneInArea, false);
    return BCD_CB_REFUSE;
  }
  return ACMD_ANS_TAKEN;
}

int32_t placeInArea() {
  const tagRAREA near = crossingsBox();
  s_sleeves = s_crossings.empty() ? std::vector<B_FigNode*>{} : acmdSlebCollectSleeves(s_crossings.front().run, &near);
  bool placed = false;
  {
    ACC_CMainDataGuard guard(0, 1);
    for (tagACD_SlebCross& c : s_crossings) {
      if (acmdSlebCanPlace(&c, s_panelSpec) != 1) continue;
      std::vector<tagACD_SleebBaseCnctInfo> noted;
      acmdSlebNoteConnections(c.run, s_panelSpec.partCode, &noted);
      if (acmdSlebPlaceSleeve(&c, s_panelSpec) != 1) continue;
      s_sleeves.push_back(c.sleeve);
      placed = true;
      rejoinNoted(noted);
    }
  }
  s_crossings.clear();
  s_sleeves.clear();
  resetPick();
  if (s_panel) s_panel->guidance = kGuideFirst;
  if (!placed) message(kMsgNothingPlaced, true);
  return ACMD_ANS_EXEC;
}

}  // namespace

int acmdSlebPanelExists() { return s_panel ? 1 : 0; }

void acmdSlebCreatePanel() {
  if (s_panel) return;
  s_panel = new ACD_SlbIDlg();
  // The panel's place is kept between runs of the command.
  s_panel->SetRectPtr(&s_panelRect);
  acmdSlebSpecToPanel();
}

void acmdSlebSpecToPanel() {
  if (s_panel) s_panel->FromSpec(s_panelSpec);
}

void acmdSlebSpecFromPanel() {
  if (s_panel) s_panel->ToSpec(&s_panelSpec);
}

void acmdSlebDestroyPanel() {
  if (!s_panel) return;
  if (s_panel->HasWindow()) {
    if (s_panel->UpdateData(TRUE)) s_panel->choice.TakeSizes();
    acmdSlebSpecFromPanel();
    s_panel->DestroyWindow();
  }
  delete s_panel;
  s_panel = nullptr;
}

int acmdSlebPickPlaceStep(tagBCD_IF_Item* item) {
  ModeGuard mode;
  tagBCD_WIZD_Save* rec = &s_rec1;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  auto end = [&](int32_t w) { return bclbWizdEndTrue(item, rec, w, 0, 0); };
  switch (item->counter) {
    case BCD_PHASE_START:
      resetPick();
      s_crossings.clear();
      openPanel();
      s_panel->guidance = kGuideFirst;
      return end(ACMD_ANS_START);
    case BCD_PHASE_INPUT:
      if (BGB_sParmData.eventWord & kBackFlag) {
        resetPick();
        if (s_panel) s_panel->guidance = kGuideFirst;
        return end(kBack);
      }
      if (!(BGB_sParmData.eventWord & 0x1)) return end(BCD_CB_REFUSE);
      return end(rec->curInput == 0 ? firstPick() : secondPick());
    case BCD_PHASE_EXEC: return end(placeInArea());
    case BCD_PHASE_END:
      acmdSlebClosePanel();
      s_crossings.clear();
      return end(ACMD_ANS_END);
    case BCD_PHASE_SUSPEND:
      if (s_panel && s_panel->HasWindow()) ::ShowWindow(s_panel->m_hWnd, SW_HIDE);
      return end(ACMD_ANS_SUSPEND);
    case BCD_PHASE_RESUME:
      if (s_panel && s_panel->HasWindow()) ::ShowWindow(s_panel->m_hWnd, SW_SHOWNOACTIVATE);
      // The picked wall gone or the coordinate angle changed meanwhile: the picks start again.
      if (rec->curInput == 1 && ((s_pick.element && bfigIsAlive(s_pick.element) != 1) ||
                                 lfigCmpr1D(BGB_sCSys.GetCoordAngle(), s_coordAngle) != 0)) {
        resetPick();
        return end(0x82FFFFF);
      }
      return end(ACMD_ANS_RESUME);
    default: return 0;
  }
}

ACMD_STEP(sleb, 501, acmdSlebPickPlaceStep);
