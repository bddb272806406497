// "aisome": the isometric drawing of picked members (step 501), and the isometric dimension
// helpers that the dimensioning commands share (see AcmdAiso.h).
#include "AcmdAiso.h"

#include <algorithm>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_MainDataGuard.h"
#include "ACD_AISOME.h"
#include "ACMDBATD.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "bsel.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "zfg_aisome.h"

double acdApplyViewScale(double length) {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  const BGB_CSheet* view = zum ? zum->firstSheet : nullptr;
  if (!view || !view->flagA) return length;
  return length * zum->scale2 * (view->flagB ? view->own1 : zum->scale1);
}

// ---- "aisome" step 501: the isometric drawing ---------------------------------------------

ACMD_SOURCE_INFO(".\\ACD\\AcmdAiso");

int acmdAisomeConvertStep(tagBCD_IF_Item* item);
ACMD_STEP(aisome, 501, acmdAisomeConvertStep);
ACMD_STEP_SOURCE(aisome);

namespace {

constexpr uint32_t kFlagNoMore = 0x400;
constexpr uint32_t kFlagBack = 0x20000;
constexpr int32_t kErrConvert = 0x2103FFFF;

// The state of one run of the step.
struct AisoState {
  std::vector<B_FigNode*> picked;   // members picked at input 0, in pick order
  std::vector<B_FigNode*> result;   // the figures the last conversion made
  ACD_AISOME* bar = nullptr;
  RECT barRect{};
  tagRPT3 boxMin{}, boxMax{};
  tagRPT3 base{};
  int16_t targetZid = 0;
  tagRPT place{};
  // the settings in force
  int32_t right = 30, left = 30, rotation = 45;
  double scale = 1.0, fittingScale = 0.8;
} A;

}  // namespace

int16_t acdAppKindToFigKind(int32_t appKind) {
  switch (appKind) {
    case 5: return 1280;
    case 6: return 1536;
    case 4: return 1152;
    default: return 0;
  }
}

namespace {

int convertFilter(B_FigNode* node, void*) {
  return node && bfigIsAlive(node) && bfigHandleID(node) == 1280 && bobjSend(node, ZFG_MSG_IS_ISOMETRIC, nullptr) == 0
             ? 1
             : 0;
}

int pickCond(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  BGB_sCSel.SetSelCheckFunc(0, convertFilter, 1);
  return 0;
}

AcmdBatdStepRec<3> s_rec;
[[maybe_unused]] const bool s_recInit = [] {
  acmdBatdInitRec(s_rec,
                  {AcmdBatdInput{17478, pickCond, nullptr, nullptr}, AcmdBatdInput{17479, nullptr, nullptr, nullptr},
                   AcmdBatdInput{17492, nullptr, nullptr, nullptr}},
                  acmdSteps_aisome);
  s_rec.sel[0].mode = 0x300;   // area or single picks join the selection until Enter
  return true;
}();

// The vector points of a member: the points of its vector form (its child of kind 104), else its
// own points without the orientation point.
std::vector<tagRPT3> vectorPoints(B_FigNode* member) {
  for (int i = 0;; ++i) {
    B_FigNode* c = bfigNodeChild(member, i);
    if (!c) break;
    if ((bfigHandleID(c) & 0xFFFF) == 104) {
      B_CFormVctPt f;
      if (bobjGetForm(c, &f) == 1) return f.Points();
    }
  }
  B_CFormVctPt f;
  if (bobjGetForm(member, &f) != 1 || f.GetNum() < 3) return {};
  std::vector<tagRPT3> pts = f.Points();
  pts.pop_back();
  return pts;
}

void removeResult() {
  if (A.result.empty()) return;
  ACC_CMainDataGuard guard(0, 1);
  for (B_FigNode* f : A.result)
    if (bfigIsAlive(f)) bobjDelete(f, 0);
  A.result.clear();
}

void takeSettings() {
  if (!A.bar) return;
  A.right = A.bar->GetRightAngle();
  A.left = A.bar->GetLeftAngle();
  A.rotation = A.bar->rotation;
  double s = 0, f = 0;
  A.bar->GetScales(&s, &f);
  A.scale = s, A.fittingScale = f;
}

// The conversion: each picked member drawn again as an isometric member on the target drawing,
// about the base point, moved so that the base point lands on the placement point. 1, or -1 when
// a member could not be made (nothing of this run is kept then).
int convert(int16_t zid, const tagRPT& place) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  BGB_CSheet* sheet = zum ? zum->firstSheet : nullptr;
  if (!sheet) return -1;
  std::vector<B_FigNode*> made;
  for (B_FigNode* m : A.picked) {
    if (!bfigIsAlive(m)) continue;
    B_CFormVctPt form;
    for (const tagRPT3& p : vectorPoints(m)) form.Add(p);
    tagZFG_AisomeCreateParm r;
    r.right = A.right, r.left = A.left, r.rotation = A.rotation;
    r.base = A.base;
    r.scaleX = r.scaleY = r.scaleZ = A.scale;
    r.fittingScale = A.fittingScale;
    r.sheet = sheet;
    r.offsetX = place.x - A.base.x;
    r.offsetY = place.y - A.base.y;
    r.member = m;
    r.form = &form;
    B_FigNode* iso = bobjCreate(sheet, acdAppKindToFigKind(BGB_sCSys.curEquip), ZFG_CREATE_AISOME, &r, 1);
    if (!iso) {
      for (B_FigNode* f : made) bobjDelete(f, 0);
      s_rec.host.optionWord = kErrConvert;
      return -1;
    }
    made.push_back(iso);
  }
  A.result = made;
  A.targetZid = zid;
  A.place = place;
  return 1;
}

// Input 0 ended: the picked members, their box and the base point (the box's centre).
int32_t collect(tagBCD_WIZD_Save* rec) {
  void* h = nullptr;
  const int16_t zid = rec->inputItems ? rec->inputItems[0].zid : BGB_sCSys.curZid;
  if (bselGetSelFigInit(&h, zid, 0, nullptr) != 0) {
    ACMD_ERR(0x1A8);
    bselExecSelFreeAll();
    return 0x8300000;
  }
  A.picked.clear();
  bool first = true;
  B_FigNode* fig = nullptr;
  while (bselGetSelFigInf(h, 1, &fig, nullptr) == 0) {
    if (!fig || !bfigIsAlive(fig) || bfigHandleID(fig) != 1280) continue;
    const std::vector<tagRPT3> pts = vectorPoints(fig);
    if (pts.empty()) continue;
    for (const tagRPT3& p : pts) {
      if (first) A.boxMin = A.boxMax = p;
      first = false;
      A.boxMin = {std::min(A.boxMin.x, p.x), std::min(A.boxMin.y, p.y), std::min(A.boxMin.z, p.z)};
      A.boxMax = {std::max(A.boxMax.x, p.x), std::max(A.boxMax.y, p.y), std::max(A.boxMax.z, p.z)};
    }
    A.picked.push_back(fig);
  }
  bselGetSelFigEnd(h);
  if (A.picked.empty()) return ACMD_ANS_CANCELLED;
  A.base = {(A.boxMin.x + A.boxMax.x) / 2, (A.boxMin.y + A.boxMax.y) / 2, (A.boxMin.z + A.boxMax.z) / 2};
  accFocusMainWnd();
  return ACMD_ANS_TAKEN;
}

void showBar() {
  if (!A.bar) return;
  if (!A.bar->HasWindow()) {
    A.bar->SetRectPtr(&A.barRect);
    A.bar->Create(ACD_AISOME_TEMPLATE, bwndGetMainFrame(nullptr));
  }
  if (A.bar->HasWindow()) ShowWindow(A.bar->m_hWnd, SW_SHOWNA);
}

void hideBar() {
  if (A.bar && A.bar->HasWindow()) ShowWindow(A.bar->m_hWnd, SW_HIDE);
}

void checkMessage(int result) {
  uint32_t code = 0x500400D1;
  const char* inserts[3] = {"0", "90", nullptr};
  if (result == 0) code = 0x404B2;
  else if (result == 2) code = 0x4001A;
  else if (result == -1) code = 0x40020;
  bmsgSet(code, 4, result == 0 ? inserts : nullptr, 0);
  bmsgDispMsgBox(0);
}

// Input 2: the bar's button.
int32_t adjust() {
  const uint32_t ev = BGB_sParmData.eventWord;
  const int32_t action = A.bar ? A.bar->action : ACD_AISOME_CLOSE;
  if ((ev & kFlagNoMore) && action == ACD_AISOME_CLOSE) return ACMD_ANS_TAKEN;
  if ((ev & kFlagNoMore) && action == ACD_AISOME_CANCEL) {
    A.bar->action = ACD_AISOME_CLOSE;
    removeResult();
    hideBar();
    return ACMD_ANS_CANCELLED;
  }
  if (action != ACD_AISOME_CLOSE && A.bar) {
    const int valid = A.bar->CheckValues();
    A.bar->action = ACD_AISOME_CLOSE;
    if (valid != 1) {
      checkMessage(valid);
      return 0x8300000;
    }
    const int32_t r = A.right, l = A.left, rot = A.rotation;
    const double s = A.scale, f = A.fittingScale;
    takeSettings();
    if (r != A.right || l != A.left || rot != A.rotation || s != A.scale || f != A.fittingScale) {
      removeResult();
      ACC_CMainDataGuard guard(0, 1);
      if (convert(A.targetZid, A.place) == -1) return 0x8300000;
      burPartition();
    }
  }
  return 0x8300000;
}

void endRun() {
  BGB_sCSel.ClearSelCheckFunc();
  A.picked.clear();
  A.result.clear();
}

int32_t work(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, int16_t phase, int stage) {
  (void)item;
  (void)stage;
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (phase) {
    case BCD_PHASE_START:
      A.picked.clear();
      A.result.clear();
      // A bar left from a run the host ended without the end phase (its window went with the
      // host's windows) is made again.
      if (A.bar && A.bar->HasWindow() && !::IsWindow(A.bar->m_hWnd)) {
        A.bar->m_hWnd = nullptr;
        delete A.bar;
        A.bar = nullptr;
      }
      if (!A.bar) A.bar = new ACD_AISOME;
      hideBar();
      BGB_sCSel.SetSelCheckFunc(0, convertFilter, 1);
      return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      if (ev & kFlagBack) {
        if (rec->curInput >= 1) {
          removeResult();
          hideBar();
        }
        if (rec->curInput == 2) BGB_sCSel.SetSelCheckFunc(0, convertFilter, 1);
        return ACMD_ANS_CANCELLED;
      }
      if (rec->curInput == 0) {
        if (A.bar) {
          A.right = A.bar->rightAngle, A.left = A.bar->leftAngle, A.rotation = A.bar->rotation;
          A.scale = A.bar->scale, A.fittingScale = A.bar->fittingScale;
        }
        return collect(rec);
      }
      if (rec->curInput == 1) {
        if (ev & 0x200) return 0x8300000;
        const tagRPT place = BGB_sParmData.point;
        {
          ACC_CMainDataGuard guard(0, 1);
          if (convert(rec->inputItems ? rec->inputItems[1].zid : BGB_sCSys.curZid, place) == -1) return 0x8300000;
        }
        showBar();
        burPartition();
        BGB_sCSel.ClearSelCheckFunc();
        bwndRedrawCmd(A.targetZid);
        return ACMD_ANS_TAKEN;
      }
      return adjust();
    case BCD_PHASE_EXEC:
      hideBar();
      bselExecSelFreeAll();
      endRun();
      bwndRedrawCmd(BGB_sCSys.curZid);
      return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      endRun();
      if (A.bar) {
        if (A.bar->HasWindow()) A.bar->DestroyWindow();
        delete A.bar;
        A.bar = nullptr;
      }
      return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND:
      BGB_sCSel.ClearSelCheckFunc();
      hideBar();
      return ACMD_ANS_SUSPEND;
    case BCD_PHASE_RESUME:
      BGB_sCSel.SetSelCheckFunc(0, convertFilter, 1);
      for (B_FigNode* f : A.picked)
        if (!bfigIsAlive(f)) return 0x10000000;
      if (rec->curInput == 2) showBar();
      return ACMD_ANS_RESUME;
    default: return acmdPhaseAnswer(phase);
  }
}

}  // namespace

int acmdAisomeConvertStep(tagBCD_IF_Item* item) { return acmdBatdWizard(item, &s_rec.host, work); }
