// Route step 506: branches drawn from one existing straight duct or pipe run to targets, along a
// pattern chosen on the branch panel. Input 0 picks the source run, input 1 the targets (a click
// with Shift held gives a free point), input 2 the second corner of a target rectangle, input 3
// is the pattern stage on the panel (Enter builds, a Shift+click steps the pattern's variant).
// Also the target picking and the preview of the planned branches.
#include <cstdio>
#include <memory>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_RMov.h"
#include "ACD_Bun2.h"
#include "ACD_Bun3.h"
#include "ACD_Bun4.h"
#include "ACD_BunD.h"
#include "ACMDROOT2.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRootDrv.h"
#include "AcmdRouteShared.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "zbzi.h"

namespace {

struct StatusKeep {
  int32_t kept = ZGB_sCSys.statusWord;
  StatusKeep() { ZGB_sCSys.statusWord = 1; }
  ~StatusKeep() { ZGB_sCSys.statusWord = kept; }
};

constexpr int32_t kRefuse = 0x8300000;
constexpr int32_t kStay = 0xC300000;
constexpr int32_t kNext = 0xC300001;
constexpr int32_t kToPattern = 0xC300002;
constexpr int32_t kBuild = 0xC300004;
constexpr int32_t kBackOne = 0xC2FFFFF;
constexpr int32_t kBackTwo = 0xC2FFFFE;
constexpr uint32_t kEvPoint = 0x1, kEvConfirm = 0x400, kEvCancel = 0x20000, kEvFree = 0x80000;
constexpr uint32_t kMsgNotLevel = 0x5004012A;
constexpr uint32_t kMsgSetupFailed = 0x500A0010;
constexpr uint32_t kMsgErrors = 0x500400AF;

struct BranchStepRecord {
  tagBCD_WIZD_Save host;
  uint8_t own[64];
};
constexpr int kInputs = 7;
tagBCD_PromptDef s_prompts[kInputs];
tagBCD_PickDef s_picks[kInputs];
tagBCD_InputDef s_inputs[kInputs];
tagBCD_InputWork s_work[kInputs];
tagBCD_SelDef s_sel[kInputs];
tagBCD_InputItem s_items[kInputs];

int selCondAirMembers(tagBCD_IF_Item*, tagBCD_WIZD_Save*);
int sourceFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save*);

BranchStepRecord s_rec = [] {
  BranchStepRecord r{};
  acmdBindStepRecord(r.host, acmdSteps_route, sizeof(BranchStepRecord), s_prompts, s_picks, s_inputs, s_work, s_sel,
                     s_items);
  const int16_t prompts[kInputs] = {0x443B, 0x443C, 0x4456, 0x443E, 0x443F, 0x4440, 0x4441};
  for (int i = 0; i < kInputs; ++i) {
    s_prompts[i].enable = 1;
    s_prompts[i].guidance = prompts[i];
    s_picks[i] = {1, 0, 0, 1, nullptr, 0, 0};
    s_inputs[i].head[1] = 1;
  }
  s_sel[0] = {1, &selCondAirMembers, &sourceFilter, nullptr, nullptr, 0};
  return r;
}();

std::unique_ptr<ACD_CBunkiSrcRun> s_run;
std::unique_ptr<std::vector<tagACD_BunkiTarget>> s_targets;
std::unique_ptr<ACD_CBunkiDlg> s_panel;
std::vector<tagRPT> s_freePoints;
tagRPT s_lastPoint;
int32_t s_patternStage = 0;
RECT s_panelRect{0, 0, 0, 0};

int selCondAirMembers(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  BGB_sCSel.InitSelCnd();
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  return 0;
}

// A straight duct or pipe member that is level.
int sourceFilter(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList || rec->pickCount <= 0) return kRefuse;
  const tagBCD_PickRec* pr = rec->pickList->GetAt(static_cast<uint32_t>(rec->pickCount - 1));
  if (!pr || !bclbZidExistChk(pr->zid)) return kRefuse;
  B_FigNode* node = pr->node;
  if (!node || !bfigIsAlive(node) || accFigNodeKind(node) != 0x500) return kRefuse;
  Z_CBzi part(node, 1);
  const uint32_t f = part.GetFlag();
  if (!(f & 0x40) || (f & 0x80) || (f & 0x1000) || (f & 0x20000)) return kRefuse;
  if (bobjSend(node, ZFG_MSG_IS_ISOMETRIC, nullptr) == 1) return kRefuse;
  tagRPT3 a, b;
  if (!part.GetVectPoi(0, &a) || !part.GetVectPoi(1, &b)) return kRefuse;
  if (lfigCmpr1D(a.z, b.z) != 0) {
    if (bmsgSet(kMsgNotLevel, 4, nullptr, 0)) bmsgDispMsgBox(0);
    return kRefuse;
  }
  return 0;
}

void showPanel() {
  if (s_panel && s_panel->HasWindow()) ShowWindow(s_panel->GetSafeHwnd(), SW_SHOWNOACTIVATE);
}
void hidePanel() {
  if (s_panel && s_panel->HasWindow()) ShowWindow(s_panel->GetSafeHwnd(), SW_HIDE);
}

void clearAll() {
  if (s_run) acdBunkiRunReset(s_run.get());
  if (s_targets) acdBunkiTargetsClear(s_targets.get());
  s_freePoints.clear();
  s_patternStage = 0;
}

void toPatternStage() {
  if (!s_panel) return;
  s_panel->SetPictureFlags(acdBunkiTargetsPatternFlags(*s_targets));
  s_panel->ShowPatternStage(1);
  BGB_sCSys.redraw = 1;
  s_patternStage = 1;
  s_panel->RefreshPreview();
}

int32_t inputTargets(tagBCD_WIZD_Save*) {
  const uint32_t ev = BGB_sParmData.eventWord;
  std::vector<tagACD_BunkiTarget>& list = *s_targets;
  if (ev & kEvCancel) {
    if (list.empty()) {
      hidePanel();
      BGB_sCSys.redraw = 1;
      return ACMD_ANS_CANCELLED;
    }
    // Only the last target goes; the input stays with the others (backing out would start the
    // step over at the source and leave them behind).
    const uint8_t origin = list.back().origin;
    acdBunkiTargetHighlight(&list.back(), 0x10000);
    list.pop_back();
    if (origin == 0 && !s_freePoints.empty()) s_freePoints.pop_back();
    if (list.empty()) s_prompts[1].guidance = 0x443C;
    BGB_sCSys.redraw = 1;
    return kRefuse;
  }
  if (ev & kEvConfirm) {
    if (list.empty()) return kRefuse;
    toPatternStage();
    return kToPattern;
  }
  if ((ev & kEvPoint) && (ev & kEvFree)) {
    const tagRPT p = BGB_sParmData.point;
    s_freePoints.push_back(p);
    s_lastPoint = p;
    tagACD_BunkiTarget t;
    acdBunkiTargetBuild(&t, s_run.get(), p.x, p.y, nullptr, s_panel.get());
    t.origin = 0;
    list.push_back(t);
    acdBunkiTargetHighlight(&list.back(), 0x10001);
    s_prompts[1].guidance = 0x443D;
    return kStay;
  }
  if (ev & kEvPoint) {
    // No equipment can be a target yet: a plain click starts a rectangle of equipment.
    s_lastPoint = BGB_sParmData.point;
    s_prompts[2].guidance = list.empty() ? 0x4456 : 0x4457;
    return kNext;
  }
  return kRefuse;
}

int32_t inputCorner() {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev & kEvCancel) return ACMD_ANS_CANCELLED;
  if (ev & kEvConfirm) {
    if (s_targets->empty()) return kRefuse;
    toPatternStage();
    return kNext;
  }
  // The rectangle holds no equipment that can be a target: back to the targets.
  return kBackOne;
}

int32_t inputPattern() {
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev & kEvCancel) {
    if (s_panel) {
      s_panel->ShowPatternStage(0);
      s_panel->ClearPreview();
    }
    BGB_sCSys.redraw = 1;
    s_patternStage = 0;
    return kBackTwo;   // back to the targets, which are kept
  }
  if ((ev & kEvPoint) && (ev & kEvFree)) {
    s_panel->GetPattern().NextVariant();
    s_panel->RefreshPreview();
    return kRefuse;
  }
  if (ev & kEvConfirm) {
    s_panel->ClearPreview();
    hidePanel();
    return kBuild;
  }
  return kRefuse;
}

int32_t build() {
  if (!s_run || !s_targets || !s_panel) return ACMD_ANS_EXEC;
  ACD_CBunkiBuilder b;
  acdBunkiBuilderReset(&b);
  if (!acdBunkiBuilderSetup(&b, s_run.get(), s_panel.get())) {
    clearAll();
    if (bmsgSet(kMsgSetupFailed, 4, nullptr, 0)) bmsgDispMsgBox(0);
    return ACMD_ANS_EXEC;
  }
  for (tagACD_BunkiTarget& t : *s_targets) {
    tagACD_BunkiPort element;
    B_CFormVctPt path;
    int32_t index = -1;
    if (acdBunkiTargetPlan(&t, s_panel.get(), &element, &path, &index)) acdBunkiBuilderAdd(&b, element, path, index);
    acdBunkiTargetHighlight(&t, 0x10000);
  }
  if (b.paths.size() < s_targets->size()) b.failed = 1;
  acdBunkiBuilderCreate(&b);
  if (b.failed) {
    const char* text = "以下のエラーが発生しました。\n・作図できなかった継手があります\n";
    const char* inserts[] = {text, nullptr};
    if (bmsgSet(kMsgErrors, 4, inserts, 0)) bmsgDispMsgBox(0);
  }
  s_panel->SaveInputs();
  clearAll();
  return ACMD_ANS_EXEC;
}

void destroyAll() {
  clearAll();
  s_run.reset();
  s_targets.reset();
  if (s_panel) {
    s_panel->ClearPreview();
    if (s_panel->HasWindow()) s_panel->DestroyWindow();
    s_panel.reset();
  }
  s_freePoints.clear();
}

}  // namespace

void acmdRouteBranchPreview(int16_t zid, BDP_HTEMP* h1, BDP_HTEMP* h2) {
  *h1 = *h2 = 0;
  if (!s_run || !s_targets || !s_panel || !s_panel->IsPatternStage()) return;
  ACD_CBunkiBuilder b;
  acdBunkiBuilderReset(&b);
  if (!acdBunkiBuilderSetup(&b, s_run.get(), s_panel.get())) return;
  acdBunkiRunFreeExt(s_run.get());
  for (tagACD_BunkiTarget& t : *s_targets) {
    tagACD_BunkiPort element;
    B_CFormVctPt path;
    int32_t index = -1;
    if (acdBunkiTargetPlan(&t, s_panel.get(), &element, &path, &index)) acdBunkiBuilderAdd(&b, element, path, index);
  }
  B_CListForm list, fallback;
  acdBunkiBuilderPreview(&b, &list, &fallback);
  BDP_CTempInf info;
  if (list.GetEntryNum()) {
    info.SetLockColor(0x7F100011);
    *h1 = bdspTempFig(zid, &info, &list, 0);
  }
  if (fallback.GetEntryNum()) {
    info.SetLockColor(0x7F100012);
    *h2 = bdspTempFig(zid, &info, &fallback, 0);
  }
}

int acmdRouteBranchStep(tagBCD_IF_Item* item) {
  StatusKeep keep;
  tagBCD_WIZD_Save* w = &s_rec.host;
  const int v = bclbWizdStart(item, w);
  if (v == -1) return bclbWizdEndFalse(item, w, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, w, v, 0, 0);
  int32_t answer = 0;
  switch (item->counter) {
    case BCD_PHASE_START:
      acmdRouteBindContext();
      if (!s_run) {
        s_run = std::make_unique<ACD_CBunkiSrcRun>();
        s_targets = std::make_unique<std::vector<tagACD_BunkiTarget>>();
        s_panel = std::make_unique<ACD_CBunkiDlg>();
        s_freePoints.clear();
        s_patternStage = 0;
        s_panel->SetRectPtr(&s_panelRect);
        s_panel->Create(ACD_BUNKI_TEMPLATE, accMainWnd());
        BGB_sCSys.redraw = 1;
      }
      s_prompts[1].guidance = 0x443C;
      answer = ACMD_ANS_START;
      break;
    case BCD_PHASE_INPUT:
      switch (w->inputGiven) {
        case 0:
          if (BGB_sParmData.eventWord & kEvCancel) {
            acdBunkiRunReset(s_run.get());
            answer = ACMD_ANS_CANCELLED;
            break;
          }
          // A new source starts a new set of branches.
          acdBunkiTargetsClear(s_targets.get());
          s_freePoints.clear();
          s_patternStage = 0;
          s_panel->ShowPatternStage(0);
          acdBunkiRunReset(s_run.get());
          acdBunkiRunPick(s_run.get(), BGB_sParmData.point.x, BGB_sParmData.point.y, w->inputItems[0].node);
          s_panel->SetSource(s_run.get());
          showPanel();
          BGB_sCSys.redraw = 1;
          s_prompts[1].guidance = 0x443C;
          answer = kNext;
          break;
        case 1: answer = inputTargets(w); break;
        case 2: answer = inputCorner(); break;
        case 3: answer = inputPattern(); break;
        default: answer = build(); break;
      }
      break;
    case BCD_PHASE_EXEC: answer = build(); break;
    case BCD_PHASE_END:
      destroyAll();
      answer = ACMD_ANS_END;
      break;
    case BCD_PHASE_SUSPEND:
      if (s_targets)
        for (tagACD_BunkiTarget& t : *s_targets) acdBunkiTargetHighlight(&t, 0x10000);
      if (s_panel) s_panel->ClearPreview();
      hidePanel();
      answer = ACMD_ANS_SUSPEND;
      break;
    case BCD_PHASE_RESUME:
      if (s_run && s_run->node && !bfigIsAlive(s_run->node)) clearAll();
      if (s_targets) {
        std::vector<tagACD_BunkiTarget>& l = *s_targets;
        for (size_t i = l.size(); i-- > 0;) {
          if (acdBunkiTargetIsAlive(l[i])) acdBunkiTargetHighlight(&l[i], 0x10001);
          else l.erase(l.begin() + static_cast<long>(i));
        }
      }
      if (w->curInput == 1 || w->curInput == 2) showPanel();
      if (w->curInput == 3 && s_run && s_panel) {
        acdBunkiRunRefreshLink(s_run.get());
        s_panel->RefreshPreview();
        showPanel();
      }
      answer = ACMD_ANS_RESUME;
      break;
    default: return 0;
  }
  return bclbWizdEndTrue(item, w, answer, 0, 0);
}

ACMD_STEP(route, 506, acmdRouteBranchStep);
