// Stepping back in the route's point step: the last segment is undone through the host's undo,
// the last picked point is forgotten and the run restarts at the point before it, classified as
// a fresh start would be.
#include <cmath>
#include <strings.h>

#include "ACC_MainDataGuard.h"
#include "AcmdRootLib.h"
#include "ACC_SourceInfo.h"
#include "ACD_ROT1.h"
#include "AcmdRootStraight.h"
#include "AcmdRouteDispatch.h"
#include "AcmdRouteHost.h"
#include "AcmdSteel.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Relayout.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "stepkit.h"
#include "ventui.h"
#include "win32/win32.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

// Moves an unfinished route back by one pick. The callback looks at routeMode: 0 or 8 leads to the
// plain step back, any other value to a cleanup of the member that was met. Both paths rebuild the
// start record through acmdRouteRestartAtPoint, working on the shared acmdRootRun and
// acmdRootData. The pick list is only read here, so with n picks the run restarts at index n - 2.
ACMD_SOURCE_INFO(".\\ACD\\AcmdRootPoint_Back.cpp");

namespace {

constexpr uint32_t kUndoFirst = 327968;   // a member whose creation the step back undoes first

bool alive(B_FigNode* n) { return n && bfigIsAlive(n); }
bool undoFirst(B_FigNode* n) { return alive(n) && bfigHandleID(n) == kUndoFirst; }

// One host undo on a drawing; a failure only beeps.
void undoOnce(int16_t zid) {
  ACC_CMainDataGuard guard(0, 1);
  BGB_CZum* zum = bgbZidToPtr(zid);
  BLI_CNotePilot pilot(zum);
  if (!pilot.Undo()) {
    MessageBeep(MB_OK);
    return;
  }
  // Reached only after a successful undo, so a failed one asks for no redraw.
  BGB_sCSys.redraw = 1;
}

const tagBCD_PickRec* pickAt(const tagBCD_WIZD_Save* rec, int i) {
  // The sign is tested before the cast, so the index -1 that an empty pick list produces gives
  // null instead of a huge unsigned index.
  if (!rec || !rec->pickList || i < 0 || static_cast<uint32_t>(i) >= rec->pickList->GetSize()) return nullptr;
  return rec->pickList->GetAt(static_cast<uint32_t>(i));
}

tagACD_RouteSize currentSize(uint8_t kind) {
  tagACD_RouteSize s{};
  acmdRouteGetCurrentSize(kind, &s);
  return s;
}

}  // namespace

// Rebuilds member[0] and member[2] from what lies at pt; member[1] keeps its node, which the
// callback still reads afterwards. A null zum is accepted: the current drawing id is used, the
// plan kind counts as 0 and the sheet is null.
void acmdRouteRestartAtPoint(BGB_CZum* zum, const tagRPT* pt, int pickCount) {
  if (!pt) return;
  tagACD_RootRun& run = acmdRootRun;
  tagACD_RootData& st = acmdRootData;
  run.straightCont = 0;
  run.secondCreator = 0;
  run.counterWord = 0;
  run.rebuiltJoint = nullptr;
  st.curStraight = nullptr;

  tagZFG_BziGetSizeParm q{};
  q.pt = *pt;
  q.zid = zum ? zum->zid : BGB_sCSys.curZid;
  // With two picks the restart lands on the first one, so the query is put to the member
  // remembered for the run's start; for other counts no member is named.
  int16_t code = pickCount == 2 ? acmdReadMemberSize(run.firstMemberNode, 0, 0, &q, nullptr)
                                : zfigBziGetSize(nullptr, 0, 0, &q, nullptr);
  tagACD_RootMember& start = run.member[0];
  for (tagACD_RootMember* m : {&start, &run.member[2]}) {
    // The continuation byte has to outlive the re-initialisation, so it is saved before and
    // written back after it.
    const uint8_t c = m->continuation;
    acmdRouteEndInit(m);
    m->continuation = c;
    m->runKind = 255;
    m->usageRow = -1;
  }
  const int planKind = zum ? zum->side.GetKindOfPlan() : 0;
  const uint8_t pk = acmdRoutePanelKind();
  // The reader gets code by address, so the branches below test the value it leaves, not the
  // query's own result.
  if (q.node && code != 0)
    acmdRouteReadPickedEnd(&q, planKind == BGB_PLAN_SECTION ? 2 : 0, &code, &start, &st.upAxis, pk, &acmdRootContext);
  if (start.node && (bfigHandleID(start.node) & 0xFFFF) == 0x500) {
    // The joint permissions of both end records, by the usage row's pipe and joint families.
    const ZGB_CShoki* sk = acmdShokiOf(zum);
    for (tagACD_RootMember* m : {&run.member[0], &run.member[1]}) {
      for (int32_t& f : m->permit) f = 1;
      const int16_t u = start.usageRow;
      if (sk && u >= 0 && u < ZGB_PIPE_YOTO_COUNT) {
        const ZGB_CPipeYoto& row = sk->pipeYoto[u];
        const bool pfre = strncasecmp(row.pipeFamily, "PFRE", 4) == 0;
        // Only the first four letters count, in either case. A PFRE pipe with a JTNY joint loses
        // permissions 0, 1, 3 and 7; a PSTP pipe with the same joint loses just 3 and 7.
        if (pfre || strncasecmp(row.pipeFamily, "PSTP", 4) == 0) {
          m->permit[3] = 0;
          if (pfre) m->permit[0] = m->permit[1] = 0;
          for (const char* fam : {"JSAS", "JTNY", "JMRJ"})
            if (strncasecmp(row.jointFamily, fam, 4) == 0) m->permit[7] = 0;
        }
      }
    }
  }
  st.startMember = start.node;
  // curStraight was cleared above, so it stays null unless the run restarts on the end of a
  // straight.
  if (start.node && (code == ZFG_SIZE_END0 || code == ZFG_SIZE_END) &&
      bobjSend(start.node, ZFG_MSG_IS_STRAIGHT, nullptr) == 1) {
    st.curStraight = start.node;
    run.straightCont = 1;
    start.state = 0;   // goes on from the piece as from one the run laid, as a fresh start does
  }
  if (code == ZFG_SIZE_END0 || code == ZFG_SIZE_END || code == ZFG_SIZE_PORT) {
    st.startMarker = 3;
  } else if (code == 5 || code == 6) {
    st.startMarker = 5;
  } else if (code == ZFG_SIZE_SIDE && start.node) {
    st.startMarker = 4;
  } else {
    // A free restart at the point.
    BGB_CSheet* s = zum ? zum->firstSheet : nullptr;
    const tagRPT3 at{pt->x, pt->y, AGB_sCSys.GetLevel() * acmdSheetScaleRatio(s)};
    acmdRouteEndInit(&start);
    start.sheet = s;
    start.seg = start.seg2 = {at, at};
    start.axisVectors.axisUp = {0, 0, 1};
    start.runKind = pk;
    start.usageRow = -1;
    tagACD_RouteSize size = currentSize(pk);
    tagRVCT3 probe{{0, 0, 0}, {100, 0, 0}};
    tagRPT3 o{0, 0, 1};
    B_CListForm outline;
    // The trial piece goes into a local form; size is passed by address and stored just below as
    // the builder leaves it.
    acmdRouteMakeStraightPiece(acmdRootContext, s, &probe, &o, &size, &outline, ACD_BUILD_PREVIEW, pk, 0, 0, -1, -1,
                               FIG_KIND_MEMBER);
    start.size = start.runSize = size;
    st.startMember = nullptr;
    st.startMarker = 0;
    st.routeMode = 0;
  }
  // The panel's sizes are the run's and the host's current ones.
  const tagACD_RouteSize cur = currentSize(pk);
  run.startSize[0] = cur.size1;
  run.startSize[1] = cur.size2;
  acmdRouteSetCurrentSize(pk, &cur);
}

// With picks A, B, C the segment to C is undone and the run restarts at B. With one pick or none
// only the three change flags are cleared.
int acmdRouteStepBack(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  tagACD_RootData& st = acmdRootData;
  tagACD_RootRun& run = acmdRootRun;
  st.sizeChanged = st.levelChanged = st.swapFlag = 0;
  const int n = rec ? rec->pickCount : 0;
  if (n <= 1) return 0;
  const tagBCD_PickRec* last = pickAt(rec, n - 1);
  const tagBCD_PickRec* prev = pickAt(rec, n - 2);
  if (!last || !prev) return 0;
  auto samePoint = [](const tagBCD_PickRec* a, const tagBCD_PickRec* b) {
    const tagRPT pa{a->point.x, a->point.y}, pb{b->point.x, b->point.y};
    return a->zid == b->zid && lchkposPtPt(&pa, &pb);
  };
  // A repeated click made no segment: nothing to undo, unless it repeats the one before as well
  // while a straight is under way.
  bool undo = !samePoint(last, prev);
  // Picks A, B, B undo nothing, since the third from last differs; A, B, B, B undo once if
  // curStraight is set. This must be decided before the restart, which clears curStraight.
  if (!undo && n > 2) {
    const tagBCD_PickRec* third = pickAt(rec, n - 3);
    undo = third && samePoint(third, last) && st.curStraight;
  }
  // The undo comes before the restart so that the query at the previous point sees the drawing
  // without the undone segment.
  if (undo) undoOnce(last->zid);
  else st.routeMode = 0;

  BGB_CZum* zum = bgbZidToPtr(prev->zid);
  const tagRPT p{prev->point.x, prev->point.y};
  acmdRouteRestartAtPoint(zum, &p, n);
  tagACD_RootMember& start = run.member[0];
  if (!start.node) {
    BGB_CSheet* s = run.machineRoomNode && run.member[2].sheet ? run.member[2].sheet : (zum ? zum->firstSheet : nullptr);
    const double scale = zum && zum->side.GetKindOfPlan() == BGB_PLAN_SECTION ? 1 : acmdSheetScaleRatio(s);
    double z = run.startLevel;
    if (acmdRoutePanelKind() == ACD_RUN_RECT && !(zum && zum->side.GetKindOfPlan() == BGB_PLAN_SECTION)) {
      const tagACD_RouteSize cur = currentSize(ACD_RUN_RECT);
      if (cur.size2 != run.startSize[1]) z += (cur.size2 - run.startSize[1]) * 0.5 * scale;
    }
    start.sheet = s;
    start.seg = start.seg2 = {{p.x, p.y, z}, {p.x, p.y, z}};
    // z is in drawing units while the panel shows the level unscaled, hence the division; a zero
    // scale passes z through.
    if (ACD_ROT1* panel = acmdRootContext.panel) panel->level = scale != 0 ? z / scale : z;
  } else if (st.routeMode == 8) {
    st.routeMode = 0;
  }
  run.runZid = prev->zid;
  run.curSeg.e = start.seg.e;
  return 0;
}

int acmdRouteBackCallback(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  // These counters leave before any state is touched.
  if (item && (item->counter == 1300 || item->counter == 1400 || item->counter == 1600)) return 0;
  tagACD_RootData& st = acmdRootData;
  tagACD_RootRun& run = acmdRootRun;
  st.slopeOverride = 0;
  const int n = rec ? rec->pickCount : 0;
  const tagBCD_PickRec* last = pickAt(rec, n - 1);
  if (st.routeMode == 0 || st.routeMode == 8) {
    // This undo is separate from the one in the step back, so one call may undo twice. Setting
    // active afterwards keeps the next call from repeating it.
    if (run.active == 0 && undoFirst(run.member[1].node) && last) undoOnce(last->zid);
    run.active = 1;
    return acmdRouteStepBack(item, rec);
  }
  // A member was met: the previews go and the run restarts at the point before the last.
  for (intptr_t* h : {&run.tempDisp1, &run.tempDisp2}) {
    // Both 0 and 1 mean there is no preview to delete. The deletion works on a local copy of the
    // handle, so the field itself is set to 1 to prevent a second deletion.
    if (*h != 1 && *h != 0) {
      BDP_HTEMP t = static_cast<BDP_HTEMP>(*h);
      bdspTempDel(&t);
    }
    *h = 1;
  }
  if (run.member[0].node && n > 1) {
    const tagBCD_PickRec* prev = pickAt(rec, n - 2);
    if (prev) {
      // The restart reads firstMemberNode when the pick count is 2, so trackNode stands in for it
      // during the call and the old value is put back.
      B_FigNode* kept = run.firstMemberNode;
      run.firstMemberNode = run.trackNode;
      const tagRPT p{prev->point.x, prev->point.y};
      acmdRouteRestartAtPoint(bgbZidToPtr(prev->zid), &p, n);
      run.firstMemberNode = kept;
      // Replaces whatever marker the restart chose, even the 0 of a free restart.
      st.startMarker = 3;
    }
  } else {
    st.startMarker = 0;
    run.member[0].endState = 0;
  }
  run.member[1].endState = 0;
  st.routeMode = 0;
  st.connectKind = 0;
  for (uint8_t& f : st.kindAllowed) f = 0;
  if (st.pieceArray) st.pieceArray->RemoveAll();
  // Runs after the restart, so member[0] is already the new start: the undo is skipped when that
  // start is itself a member of this kind.
  if (undoFirst(run.member[1].node) && !undoFirst(run.member[0].node) && last) undoOnce(last->zid);
  return 0;
}
