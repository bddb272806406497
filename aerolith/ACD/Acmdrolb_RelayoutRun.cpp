// The re-layout of the pending segment of the run being drawn: the entry that the route panel
// and the route steps raise, the engine that prepares the two ends and tries up to fourteen
// layout patterns (varied by what caused the re-layout), and its completion: the collinear
// fallback socket, the host modes and axes given back, the flexible duct of a flexible
// connection, and the route state and a completed free start put back after a failure.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACD_ROT1.h"
#include "ACD_ROT1_Host.h"
#include "Acmdrolb.h"
#include "Acmdrolb_Fit.h"
#include "Acmdrolb_Relayout.h"
#include "AcmdRolb2.h"
#include "AcmdRootDrv.h"
#include "AcmdRootSub.h"
#include "AcmdRouteHost.h"
#include "AcmdRootStraight.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "ventui.h"
#include "zbzi.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootContext.h"
#include "AcmdRouteWork.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"

namespace {

constexpr int kMaxAttempts = 14;
constexpr uint32_t kRiserKind = 0x50120;   // the extended figure kind of riser-type members
const tagRVCT3 kUpAxis{{0, 0, 0}, {0, 0, 1}};

double ang(const tagRVCT3& a, const tagRVCT3& b) { return lfig3dGetVctVctAng(&a, &b); }
bool parallelAng(double a) { return std::fabs(a) < 0.0002 || std::fabs(a - 180) < 0.0002; }
bool verticalTo(const tagRVCT3& l, const tagRVCT3& axis) {
  const double a = ang(l, axis);
  return lfigCmpr1D(a, 0) == 0 || lfigCmpr1D(a, 180) == 0;
}

// The rise of a run line per unit of its plan length.
double slopeOf(const tagRVCT3& l) {
  if (!zlmGetKobai2(&l)) return 0;
  const double plan = std::hypot(l.e.x - l.s.x, l.e.y - l.s.y);
  return plan > 0 ? (l.e.z - l.s.z) / plan : 0;
}

// A line taken into the frame of a section (origin at the section line's start, turned about
// Y for a section of kind 2, else about Z, by the section line's plan angle), or back out of it.
bool sectionFrame(const tagBGB_Danmen* dm, const tagRVCT3* in, tagRVCT3* out, bool back) {
  const tagRPT a{dm->axis.s.x, dm->axis.s.y}, b{dm->axis.e.x, dm->axis.e.y};
  const double angle = lchkposPtPt(&a, &b) ? 0.0 : lfigGetPtPtAng(&a, &b);
  lmtrans3dPush();
  lmtrans3dSetMove(&dm->axis.s, 0);
  if (dm->kind == 2) lmtrans3dOpeTurnY(angle);
  else lmtrans3dOpeTurnZ(angle);
  const bool ok = back || lmtrans3dInverse() == 0;
  if (ok) lmtrans3dSeg(in, out);
  lmtrans3dPop();
  return ok;
}

// Index of a connection kind (1 to 4) in the route state's four variant bytes (kinds 2, 3, 4, 1),
// and the largest variant of each.
int variantIndex(uint8_t kind) {
  switch (kind) {
    case 2: return 0;
    case 3: return 1;
    case 4: return 2;
    case 1: return 3;
    default: return -1;
  }
}
constexpr uint8_t kVariantMax[4] = {2, 2, 1, 4};

void showMessage(uint32_t code) {
  bmsgSet(code, 4, nullptr, 0);
  bmsgDispMsgBox(0);
}

void deleteDisplay(intptr_t* handle) {
  if (!handle) return;
  if (*handle != 1 && *handle != 0) {
    BDP_HTEMP h = static_cast<BDP_HTEMP>(*handle);
    bdspTempDel(&h);
  }
  *handle = 0;
}

// ---- preparation --------------------------------------------------------------------------

// 1. The pass's sheet, scale and plan kind; the layout's up axis is the reference of every
// angle, and a route state that has none yet (no run drawn) takes the vertical.
void prepareSheet(tagACD_RelayoutJob* job, tagACD_RootData& st) {
  tagACD_RootMember* start = job->start;
  tagACD_RootMember* end = job->end;
  st.socketDone = 0;
  st.pendingC = 0;
  if (!(st.upAxis.Length() > 0)) st.upAxis = kUpAxis;
  job->sheet = start->sheet ? start->sheet : (end->sheet ? end->sheet : (job->zum ? job->zum->firstSheet : nullptr));
  job->ratio = acmdSheetScaleRatio(job->sheet);
  job->planKind = job->zum ? job->zum->side.GetKindOfPlan() : BGB_PLAN_VIEW;
}

// 2. Design mode: the far end goes to the panel's level.
void designLevel(tagACD_RelayoutJob* job) {
  tagACD_RootMember* start = job->start;
  tagACD_RootMember* end = job->end;
  job->design = acmdDesignMode() != 0;
  if (!job->design) return;
  ACD_ROT1* panel = job->ctx->panel;
  double target = panel ? panel->level : acmdCurLevel();
  if (start->runKind == ACD_RUN_RECT) {
    const double h = start->endState == ACD_END_OPEN || start->endState == ACD_END_POINT ? start->size.size2
                                                                                        : start->runSize.size2;
    if (job->levelRef == 1) target -= h / 2;
    else if (job->levelRef == 2) target += h / 2;
  }
  target *= job->ratio;
  job->designShift = target - end->seg.e.z;
  acmdRouteEndShiftLevel(end, job->designShift, 0);
}

// 3.-4. The slope applies to pipes drawn in plan outside design mode; a flexible connection runs
// the re-layout's own passes.
void slopeAndPass(tagACD_RelayoutJob* job, tagACD_RootData& st) {
  job->slopeApplies = job->planKind != BGB_PLAN_SECTION && !job->design &&
                      (job->runKind == ACD_RUN_PIPE || job->runKind == ACD_RUN_DRAIN);
  if (st.flexMode == 1 && job->runKind >= 1 && job->runKind <= 3) {
    if (job->pass == ACD_BUILD_PREVIEW) job->pass = ACD_BUILD_RELAY_PREVIEW;
    else if (job->pass == ACD_BUILD_COMMIT) job->pass = ACD_BUILD_RELAY_COMMIT;
  }
  if (job->pass != 0 && job->pass != 1 && job->runKind == ACD_RUN_DRAIN) job->runKind = ACD_RUN_PIPE;
}

// 6. A free end is completed from the other end.
void completeFreeEnd(tagACD_RelayoutJob* job, tagACD_RootData& st) {
  tagACD_RootMember* start = job->start;
  tagACD_RootMember* end = job->end;
  job->savedStart = *start;
  const double slope = job->slopeApplies && st.panelSlope.slopeCount > 0 ? st.panelSlope.slopeValue : 0;
  if (!start->node) {
    if (end->node || end->endState != ACD_END_NONE) {
      // The stub arrives at the free point from beyond it, pointing the way the run leaves.
      acmdRouteOpenFarEnd(end, start, job->size, job->runKind, slope);
      st.startMarker = 3;
      job->freeStart = true;
    }
  } else if (!end->node && end->endState == ACD_END_NONE) {
    acmdRouteOpenFarEnd(start, end, job->size, job->runKind, slope);
    st.routeMode = 3;
  }
}

// 9. End slopes; a level end at a riser-type member's point takes the route's slope (the far
// end its negative).
void endSlopes(tagACD_RelayoutJob* job, const tagACD_RootData& st) {
  if (!job->slopeApplies) return;
  tagACD_RootMember* start = job->start;
  tagACD_RootMember* end = job->end;
  job->startSlope = slopeOf(start->seg);
  job->endSlope = slopeOf(end->seg);
  auto riserPoint = [](const tagACD_RootMember* e) {
    return e->node && e->endState == ACD_END_POINT && accFigNodeKindEx(e->node) == kRiserKind;
  };
  if (st.panelSlope.slopeCount >= 1) {
    if (riserPoint(start) && job->startSlope == 0) job->startSlope = st.panelSlope.slopeValue;
    if (riserPoint(end) && job->endSlope == 0) job->endSlope = -st.panelSlope.slopeValue;
  }
}

// 10. The plane of the two ends: through the start's run line and each end of the far end's
// member line (round ducts and pipes only); false when there is none. Its normal points up.
bool endsPlane(tagACD_RelayoutJob* job, tagACD_RootData& st, tagRPT3* normal) {
  tagACD_RootMember* start = job->start;
  tagACD_RootMember* end = job->end;
  const bool roundKinds = job->runKind >= 1 && job->runKind <= 4 && start->runKind >= 1 && start->runKind <= 4 &&
                          end->runKind >= 1 && end->runKind <= 4;
  if (!roundKinds || lchkpos3dPtPt(&end->seg2.s, &end->seg2.e)) return false;
  tagRMEN3 m1, m2;
  const int r1 = lfig3dMakeMen(&start->seg.s, &start->seg.e, &end->seg2.s, &m1);
  const int r2 = lfig3dMakeMen(&start->seg.s, &start->seg.e, &end->seg2.e, &m2);
  const tagRMEN3* m = nullptr;
  if (r1 == 0 && r2 == 0) {
    const bool same = lfigCmpr1D(m1.a, m2.a) == 0 && lfigCmpr1D(m1.b, m2.b) == 0 && lfigCmpr1D(m1.c, m2.c) == 0;
    const bool opposite = lfigCmpr1D(m1.a, -m2.a) == 0 && lfigCmpr1D(m1.b, -m2.b) == 0 && lfigCmpr1D(m1.c, -m2.c) == 0;
    if (same || opposite) m = &m1;
  } else if (r1 == 0) {
    m = &m1;
  } else if (r2 == 0) {
    m = &m2;
  }
  if (!m) return false;
  *normal = m->c < 0 ? tagRPT3{-m->a, -m->b, -m->c} : tagRPT3{m->a, m->b, m->c};
  std::memcpy(st.faceRec[0], m, sizeof(tagRMEN3));
  return true;
}

// 12. In a section view, a level run line at equipment whose member line is sloped along the
// same line (in the section's frame) takes the member line's slope; the attempts start from
// that copy, the caller's record keeps its line.
void sectionFarEnd(tagACD_RelayoutJob* job) {
  tagACD_RootMember* end = job->end;
  job->farEnd = end;
  if (!(job->planKind == BGB_PLAN_SECTION && !job->design &&
        (job->runKind == ACD_RUN_PIPE || job->runKind == ACD_RUN_DRAIN) && end->node && bfigIsAlive(end->node) &&
        accFigNodeKindEx(end->node) == kRiserKind && end->endState == ACD_END_POINT))
    return;
  BGB_CZum* mz = bfigGetNodeZum(end->node);
  const tagBGB_Danmen* dm = mz ? mz->side.GetDanmenInf() : nullptr;
  tagRVCT3 r, m;
  if (!(dm && sectionFrame(dm, &end->seg, &r, false) && sectionFrame(dm, &end->seg2, &m, false) &&
        !zlmGetKobai2(&r) && zlmGetKobai2(&m)))
    return;
  const tagRPT ru{r.e.x - r.s.x, r.e.y - r.s.y}, mu{m.e.x - m.s.x, m.e.y - m.s.y};
  const double rl = std::hypot(ru.x, ru.y), ml = std::hypot(mu.x, mu.y);
  const double cross = rl > 0 && ml > 0 ? (ru.x * mu.y - ru.y * mu.x) / (rl * ml) : 1;
  if (std::fabs(cross) >= 1e-9) return;
  // The member's rise per plan length, taken in the run line's direction.
  const double along = (m.e.z - m.s.z) / ml * ((ru.x * mu.x + ru.y * mu.y) > 0 ? 1 : -1);
  r.s.z = r.e.z - rl * along;
  tagRVCT3 back;
  if (sectionFrame(dm, &r, &back, true)) {
    job->farCopy = *end;
    job->farCopy.seg = back;
    job->farEnd = &job->farCopy;
  }
}

// 14.-17. A fresh layout starts without an inclined plane; the ends are classified, and the
// inclined work plane is taken (the designer asked, on a fresh layout) when the two ends lie at
// different levels in one plane; else the up axis is the vertical.
void inclinedPlane(tagACD_RelayoutJob* job, tagACD_RootData& st, bool planeFound, const tagRPT3& normal) {
  tagACD_RootMember* start = job->start;
  tagACD_RootMember* end = job->end;
  const bool fresh = job->cause == ACD_RELAY_NEW && (job->pass == 1 || job->pass == 4);
  if (fresh) st.inclinedPlane = st.inclinedPlane2 = 0;
  // 15. The size is saved and the ends are classified.
  job->savedSize = *job->size;
  uint8_t cls = ACD_PLAN_OTHER;
  {
    tagACD_RootMember a = *start, b = *end;
    tagRVCT3 la = a.seg, lb = b.seg;
    tagACD_RouteSize sz = *job->size;
    cls = acmdRouteCornerPlan(&a, &la, &b, &lb, job->runKind, &sz, start->seg.e.z, job->ctx);
  }
  // 16., 17. The inclined work plane, when the two ends lie at different levels in one plane.
  const bool vertical0 = verticalTo(start->figAxis, kUpAxis), vertical1 = verticalTo(end->figAxis, kUpAxis);
  bool usePlane = planeFound && lfigCmpr1D(start->seg.e.z, end->seg.e.z) != 0 &&
                  (cls != ACD_PLAN_OFFSET || (start->endState == ACD_END_SIDE && end->endState == ACD_END_SIDE &&
                                              !vertical0 && !vertical1));
  if (usePlane) {
    if (!fresh) {
      usePlane = st.inclinedPlane == 1;
    } else if (job->design) {
      usePlane = false;
    } else {
      bmsgSet(0x50040049u, 4, nullptr, 0);
      usePlane = bmsgDispMsgBox(0) == 6;
      if (usePlane) {
        st.inclinedPlane = 1;
        job->startSlope = job->endSlope = 0;
      }
    }
  }
  if (usePlane) {
    st.upAxis = {{0, 0, 0}, normal};
    start->axisVectors.axisUp = end->axisVectors.axisUp = normal;
    start->axisVectors.axisSide = end->axisVectors.axisSide = st.secondPlaneVector;
  } else {
    st.inclinedPlane = st.inclinedPlane2 = 0;
    st.upAxis = kUpAxis;
  }
}

// 18. Sizes from the panel at the ends met on a member's side.
void sideSizesFromPanel(tagACD_RelayoutJob* job) {
  tagACD_RootMember* start = job->start;
  tagACD_RootMember* end = job->end;
  const AGB_CSettingsBlock& cur = AGB_sCSys.block;
  const ZGB_CShoki* shoki = acmdShokiOf(job->zum);
  const bool placement2 = shoki && shoki->general.rectTakeOff == 2;
  if (job->runKind == ACD_RUN_RECT) {
    tagACD_RouteSize rect;
    rect.size1 = static_cast<int16_t>(cur.wh[0][0]);
    rect.size2 = static_cast<int16_t>(cur.wh[0][1]);
    if (start->runKind == ACD_RUN_RECT) {
      if (start->endState == ACD_END_SIDE) (placement2 ? start->runSize : start->size) = rect;
      else start->runSize = start->size;
    }
    if (end->runKind == ACD_RUN_RECT) {
      if (end->endState == ACD_END_SIDE) {
        end->runSize = rect;
        if (!placement2) end->size = rect;
      } else {
        end->runSize = end->size;
      }
    }
  } else if (job->runKind == ACD_RUN_ROUND) {
    tagACD_RouteSize round;
    round.size1 = round.size2 = static_cast<int16_t>(cur.diameter[0]);
    if (start->runKind == ACD_RUN_RECT && start->endState == ACD_END_SIDE) start->size = round;
    if (end->runKind == ACD_RUN_RECT && end->endState == ACD_END_SIDE) end->size = end->runSize = round;
  }
}

// 19. The machine-room single-link flag of each end: a pipe run's cap part with one connection
// is marked, a start beside a member takes the route's alternation; every other end is cleared.
void pipeSingleLinks(tagACD_RelayoutJob* job, const tagACD_RootData& st) {
  job->start->pipeSingleLink = job->end->pipeSingleLink = 0;
  if (!acmdRouteIsEquipRoomMode(acmdShokiOfMutable(job->zum))) return;
  for (tagACD_RootMember* e : {job->start, job->end}) {
    if (e->runKind != ACD_RUN_PIPE && e->runKind != ACD_RUN_DRAIN) continue;
    if (e == job->start && e->endState == ACD_END_OPEN) {
      e->pipeSingleLink = st.altSideMirror;
    } else if (e->node && acmdRouteCapKind(e->node, 0)) {
      Z_CBzi part(e->node, 0);
          if (part.GetConnectNum() == 1) e->pipeSingleLink = 1;
    }
  }
}

void prepare(tagACD_RelayoutJob* job, tagACD_RootData& st) {
  tagACD_RootMember* start = job->start;
  tagACD_RootMember* end = job->end;
  prepareSheet(job, st);
  designLevel(job);
  slopeAndPass(job, st);
  completeFreeEnd(job, st);
  // 7. The host's two drawing-assist modes are off while the engine works.
  job->savedAssist[0] = BGB_sCSys.assistMode;
  job->savedAssist[1] = BGB_sCSys.assistMode2;
  acmdSysSetAssistMode(0);
  acmdSysSetAssistMode2(0);
  // 8. Collinear rectangular ends.
  job->collinear = start->runKind == ACD_RUN_RECT && end->runKind == ACD_RUN_RECT && start->endState != ACD_END_SIDE &&
                   end->endState != ACD_END_SIDE && parallelAng(ang(start->seg, end->seg)) && job->runKind == ACD_RUN_RECT;
  endSlopes(job, st);
  tagRPT3 normal{0, 0, 1};
  const bool planeFound = endsPlane(job, st, &normal);
  sectionFarEnd(job);
  // 13. Equipment at the far end in a machine room may be set to the run's height.
  {
    const ZGB_CShoki* sh = acmdShokiOf(job->zum ? job->zum : (end->node ? bfigGetNodeZum(end->node) : nullptr));
    job->machineRoom = job->slopeApplies && end->node && bfigIsAlive(end->node) &&
                       accFigNodeKindEx(end->node) == kRiserKind && end->endState == ACD_END_POINT && sh &&
                       sh->general.machineRoomBranch == 1 && st.machineRoomValue != 0;
  }
  // 11. The up vectors of both ends.
  job->savedUp[0] = start->axisVectors.axisUp;
  job->savedUp[1] = end->axisVectors.axisUp;
  inclinedPlane(job, st, planeFound, normal);
  sideSizesFromPanel(job);
  pipeSingleLinks(job, st);
  // 20. The working size.
  job->work = *job->size;
  if (job->pass == 1 || job->pass == 4) {
    st.moveVec = st.relayoutPt = {};
    st.specialValue = 0;
  }
}

// ---- completion ---------------------------------------------------------------------------

uint8_t complete(tagACD_RelayoutJob* job, tagACD_RootData& st, uint8_t result, int32_t pattern) {
  tagACD_RootMember* start = job->start;
  tagACD_RootMember* end = job->end;
  // 1. The pass's outcome.
  if (job->pass == 1 || job->pass == 4) st.lastPassOk = result == ACD_RELAY_OK ? 1 : 0;
  // 2. Collinear rectangular ends: one socket joins them. It reaches from halfway between the
  // ends to the end's point, and a straight in the start's size runs from the start's point to
  // it, so that both ends are met. Each line keeps its own end's height: the two members were
  // laid under the level reference already, and this host's socket puts its ports on the lines
  // it is given (a line moved by the reference would leave the far port off the end member).
  if (result != ACD_RELAY_OK && job->collinear) {
    if (job->listA) job->listA->DelAll();
    tagRPT3 foot = end->seg.e;
    lpt3dVertToLine(&start->seg.e, &end->seg, &foot);
    const double h = lfig3dLengPtPt(&end->seg.e, &foot) / 2;
    const tagRPT3 us = accPt3Unit(start->seg.Vector()), ue = accPt3Unit(end->seg.Vector());
    tagRVCT3 l1{start->seg.e, start->seg.e.Add({us.x * h, us.y * h, us.z * h})};
    tagRVCT3 l2{end->seg.e, end->seg.e.Add({ue.x * h, ue.y * h, ue.z * h})};
    const tagRPT3 up{0, 0, 1};
    tagACD_RouteSize s1 = start->size, s2 = end->size;
    if (acmdRouteMakeSocket(*job->ctx, job->sheet, &l1, &l2, &up, &s1, &s2, job->listA, 1, job->pass, job->runKind, 0,
                            0,
                            0, 0, -1, -1)) {
      result = ACD_RELAY_OK;
      st.socketDone = 1;
      // The socket hands back the stretch from the start's point to its first port.
      tagRVCT3 lead{start->seg.e, l1.e};
      tagRPT3 axisUp = up;
      tagACD_RouteSize s = start->size;
      if (lead.Length() >= 0.001) {
        B_FigNode* made = acmdRouteMakeStraightRun(*job->ctx, job->sheet, nullptr, &lead, &axisUp, &s, job->listA,
                                                   job->pass,
                                                   job->runKind, 0, 0, 1, -1, -1, FIG_KIND_MEMBER, 1, nullptr, 1);
        if (made && job->ctx && job->ctx->run) job->ctx->run->lastCreated = made;
      }
    } else {
      result = ACD_RELAY_ANGLE;
    }
  }
  // 3. What the engine switched or changed goes back.
  st.pattern = pattern;
  acmdSysSetAssistMode(job->savedAssist[0]);
  acmdSysSetAssistMode2(job->savedAssist[1]);
  st.upAxis = kUpAxis;
  start->axisVectors.axisUp = job->savedUp[0];
  end->axisVectors.axisUp = job->savedUp[1];
  st.relayoutKind = 0;
  // 4. A flexible connection lays the flexible duct along the points of the layout.
  if (st.flexMode == 1 && job->pass == ACD_BUILD_RELAY_COMMIT && result == ACD_RELAY_OK) {
    B_CListForm trial;
    B_CAEAR<tagRPT3> probe(10, 10);
    probe.Add(tagRPT3{0, 0, 0});
    probe.Add(tagRPT3{500, 0, 0});
    int16_t dia = job->work.size1;
    acmdRouteMakeFlexDuct(*job->ctx, job->sheet, st.flexCode, &probe, &dia, job->work.size1, 2, &trial, 1,
                          job->runKind, 1, 0,
                          start->usageCode, start->usageRow, nullptr);
    double longest = 0;
    for (auto* n = trial.GetFirstNode(); n; n = trial.GetNextNode(n)) {
      if (n->form->kind != 16 || n->form->GetNum() < 2) continue;
      const tagRPT3 a = n->form->GetPt(0), b = n->form->GetPt(1);
      longest = std::max(longest, lfig3dLengPtPt(&a, &b));
    }
    trial.DelAll();
    const double measure = longest * 2 / (job->ratio > 0 ? job->ratio : 1);
    B_CAEAR<tagRPT3> pts(10, 10);
    for (uint32_t k = 0; k < job->points.GetSize(); ++k) {
      const tagRPT3 p = *job->points.GetAt(k);
      if (pts.GetSize() && lchkpos3dPtPt(pts.GetAt(pts.GetSize() - 1), &p)) continue;
      pts.Add(p);
    }
    dia = job->work.size1;
    uint8_t why = 0;
    if (!acmdRouteMakeFlexDuct(*job->ctx, job->sheet, st.flexCode, &pts, &dia, measure, 2, job->listA, 1,
                               job->runKind, 0, 0,
                               start->usageCode, start->usageRow, &why))
      result = why == 1 ? ACD_RELAY_FLEX_CODE : why == 2 ? ACD_RELAY_FLEX_MADE : ACD_RELAY_ANGLE;
  }
  // 5. A failure leaves the route state and a completed free start as they were, and equipment
  // that an attempt re-levelled goes back to its height.
  if (result != ACD_RELAY_OK && job->relevelNode) {
    ZFG_PortEntry entry{};
    entry.tap = job->relevelTap;
    acmdRouteSetMemberLevel(job->relevelNode, &entry, job->relevelOld);
    acmdRouteEndShiftLevel(end, -job->relevelShift, 0);
    job->relevelNode = nullptr;
  }
  if (result != ACD_RELAY_OK) {
    std::memcpy(st.kindVariant, job->savedVariant, 4);
    st.variantLow = job->savedLow;
    st.variantHigh = job->savedHigh;
    if (job->freeStart) {
      st.startMarker = 0;
      *start = job->savedStart;
    }
  }
  st.relayoutWidth = -1;
  return result;
}

// The one attempt of a confirming pass: laid out first as a preview into scratch lists, and
// built only when that succeeds, so that an attempt that fails half-way leaves no parts behind.
uint8_t confirmingAttempt(tagACD_RelayoutJob* job, int32_t pattern) {
  const int32_t pass = job->pass;
  B_CListForm* const lists[2] = {job->listA, job->listB};
  B_CListForm trialA, trialB;
  job->pass = acmdRouteNormalizeShapeKind(pass);
  job->listA = &trialA;
  job->listB = lists[1] ? &trialB : nullptr;
  const uint8_t r = acmdRouteRelayoutAttempt(job, pattern);
  job->pass = pass;
  job->listA = lists[0];
  job->listB = lists[1];
  trialA.DelAll();
  trialB.DelAll();
  job->points.RemoveAll();
  if (r != ACD_RELAY_OK) return r;
  return acmdRouteRelayoutAttempt(job, pattern);
}

}  // namespace

uint8_t acmdRouteRelayoutRun(tagACD_RootContext& ctx, BGB_CZum* drawing, tagACD_RootMember* start,
                             tagACD_RootMember* end, uint8_t runKind, uint8_t subKind, tagACD_RouteSize* size,
                             B_CListForm* listA, uint8_t levelRef, uint8_t cause, int32_t pass, B_CListForm* listB) {
  if (!start || !end || !size) return ACD_RELAY_GAP;
  tagACD_RootData& st = *ctx.data;
  tagACD_RelayoutJob job;
  job.ctx = &ctx;
  job.zum = drawing ? drawing : (start->sheet ? start->sheet->zum : nullptr);
  job.start = start;
  job.end = end;
  job.runKind = runKind;
  job.subKind = subKind;
  job.size = size;
  job.listA = listA;
  job.listB = listB;
  job.levelRef = levelRef;
  job.cause = cause;
  job.pass = pass;
  job.points.Create(10, 10);
  prepare(&job, st);

  // Before the loop.
  uint8_t result = ACD_RELAY_ANGLE;
  const bool preview = job.pass == 1 || job.pass == 4;
  if (preview) {
    if (job.cause == ACD_RELAY_NEW) st.offsetAt45 = 0;
    if (st.lastPassOk == 0) {
      st.pattern = 0;
      job.cause = ACD_RELAY_NEW;
    }
  }
  std::memcpy(job.savedVariant, st.kindVariant, 4);
  job.savedLow = st.variantLow;
  job.savedHigh = st.variantHigh;

  // The attempts.
  const bool startVertical = start->node && verticalTo(start->figAxis, st.upAxis);
  int32_t pattern = (!preview || job.cause != ACD_RELAY_NEW) ? st.pattern : 0;
  uint8_t firstFail = 0;
  bool flippedLast = false;
  if (preview || st.lastPassOk == 1) {
    for (int attempt = 0;; ++attempt) {
      uint8_t r = preview ? acmdRouteRelayoutAttempt(&job, pattern) : confirmingAttempt(&job, pattern);
      if (r == ACD_RELAY_OFFLINE) r = ACD_RELAY_GAP;
      if (r == ACD_RELAY_OK) {
        result = ACD_RELAY_OK;
        break;
      }
      if (!preview) {
        result = ACD_RELAY_GAP;
        break;
      }
      if (!firstFail) firstFail = r;
      result = firstFail;
      ++pattern;
      bool giveUp = false;
      const bool pending = st.pendingA || st.pendingB || st.pendingC || st.pendingD;
      if (pending) {
        --pattern;
      } else {
        switch (job.cause) {
          case ACD_RELAY_NEW:
            if (startVertical) {
              if (pattern == 2 || pattern == 6) st.levelFromSecond ^= 1;
              if (pattern == 4) st.offsetAt45 ^= 1;
              giveUp = pattern > 8;
            } else {
              if (pattern == 2) st.levelFromSecond ^= 1;
              giveUp = pattern > 4;
            }
            break;
          case ACD_RELAY_VARIANT: {
            --pattern;
            const bool flip = job.offsetsCoincide;
            if (!flip || flippedLast || attempt == 0) {
              *job.size = job.savedSize;
              job.work = job.savedSize;
              if (++st.variantLow > 2) {
                st.variantLow = 0;
                if (++st.variantHigh > 2) st.variantHigh = 0;
              }
              const int k = variantIndex(st.connectKind);
              if (k >= 0 && ++st.kindVariant[k] > kVariantMax[k]) st.kindVariant[k] = 0;
            }
            if (flip) {
              pattern ^= 1;
              if (st.connectKind == 3 && st.relayoutKind == 1) st.kindVariant[1] ^= 1;
            }
            flippedLast = flip;
            break;
          }
          case ACD_RELAY_LEVEL_SWAP:
            --pattern;
            st.levelFromSecond ^= 1;
            break;
          case ACD_RELAY_KIND_TRIAL:
            --pattern;
            st.offsetAt45 ^= 1;
            break;
          case ACD_RELAY_KIND:
            break;
          default:   // a level step or a typed value: the attempt is repeated as it is
            --pattern;
            break;
        }
      }
      if (attempt + 1 >= kMaxAttempts || giveUp) {
        st.variantLow = job.savedLow;
        st.variantHigh = job.savedHigh;
        if (listA) listA->DelAll();
        break;
      }
    }
  }
  // After the loop.
  if (job.design) acmdRouteEndShiftLevel(end, -job.designShift, 0);
  return complete(&job, st, result, pattern);
}

int acmdRouteRelayout(tagACD_RootContext& ctx, BGB_CZum* drawing, uint8_t cause, tagACD_RootMember* start,
                      tagACD_RootMember* end, B_CListForm** listA, B_CListForm** listB, intptr_t* dispA,
                      intptr_t* dispB, int32_t* shown, uint8_t returnMode) {
  if (!start || !end || !listA || !listB) return ACD_RELAY_GAP;
  if (!drawing && start->sheet) drawing = start->sheet->zum;
  tagACD_RootData& st = *ctx.data;
  ACD_ROT1* panel = ctx.panel;
  // Without a panel the run kind follows the host's current system class.
  const uint8_t sysClass = acmdCurSysClass();
  const uint8_t runKind = static_cast<uint8_t>(panel                         ? panel->runKind
                                              : sysClass == ACD_SYS_RECT  ? ACD_RUN_RECT
                                              : sysClass == ACD_SYS_ROUND ? ACD_RUN_ROUND
                                                                          : ACD_RUN_PIPE);
  const uint8_t levelRef = static_cast<uint8_t>(panel ? panel->levelRef : AGB_sCSys.levelRef);
  // 1. Two new lists into the slots.
  *listA = new B_CListForm;
  *listB = new B_CListForm;
  // 2. The run's size at the far end.
  tagACD_RouteSize size;
  if (!end->node && end->endState == ACD_END_NONE) acmdRouteGetCurrentSize(runKind, &size);   // an open point
  else
    acmdRouteRunSizeAtEnd(runKind, end, &size, ctx);
  // 3. The pending corrections and the scratch points.
  st.pendingA = st.pendingB = 0;
  st.riseBridge = 0;
  st.pendingC = st.pendingD = 0;
  B_CAEAR<tagRPT3>* keptScratch = st.scratchPoints;
  B_CAEAR<tagRPT3>* keptPoints = st.pieceArray;
  st.scratchPoints = new B_CAEAR<tagRPT3>(10, 10);
  st.pieceArray = st.scratchPoints;
  uint8_t result;
  const bool roundEnds = (start->runKind >= 1 && start->runKind <= 3) || (end->runKind >= 1 && end->runKind <= 3);
  if ((cause == ACD_RELAY_NEW || cause == ACD_RELAY_LEVEL_STEP) && roundEnds) {
    // The connection-kind trial on copies.
    tagACD_RootMember a = *start, b = *end;
    tagACD_RouteSize s = size;
    B_CListForm la, lb;
    result = acmdRouteRelayoutRun(ctx, drawing, &a, &b, runKind, 0, &s, &la, levelRef, ACD_RELAY_NEW, 1, &lb);
    la.DelAll();
    lb.DelAll();
    if (result == ACD_RELAY_OK) {
      const uint8_t* f = st.kindAllowed;   // kinds 2, 3, 1, 4
      st.connectKind = f[2] ? 1 : f[0] ? 2 : f[1] ? 3 : f[3] ? 4 : 0;
      result = acmdRouteRelayoutRun(ctx, drawing, start, end, runKind, 0, &size, *listA, levelRef, ACD_RELAY_KIND, 1,
                                    *listB);
    }
  } else {
    result = acmdRouteRelayoutRun(ctx, drawing, start, end, runKind, 0, &size, *listA, levelRef, cause, 1, *listB);
  }
  // 7. The scratch points go.
  delete st.scratchPoints;
  st.scratchPoints = keptScratch;
  st.pieceArray = keptPoints;
  if (returnMode == 1) return result;
  if (returnMode == 0 && !(cause == ACD_RELAY_LEVEL_STEP && result != ACD_RELAY_OK)) {
    deleteDisplay(dispA);
    deleteDisplay(dispB);
  }
  if (result == ACD_RELAY_OK) {
    if ((cause == ACD_RELAY_LEVEL_STEP || cause == ACD_RELAY_VALUE) && dispA && dispB) {
      BDP_HTEMP ha = static_cast<BDP_HTEMP>(*dispA), hb = static_cast<BDP_HTEMP>(*dispB);
      acmdRouteShowTempRun(drawing ? drawing->zid : 0, listA, listB, &ha, &hb);
      *dispA = static_cast<intptr_t>(ha);
      *dispB = static_cast<intptr_t>(hb);
    }
    return ACD_RELAY_OK;
  }
  switch (result) {
    case ACD_RELAY_HEIGHT: showMessage(cause == ACD_RELAY_LEVEL_SWAP ? 0x50040042u : 0x50040045u); break;
    case ACD_RELAY_GAP: showMessage(0x50040043u); break;
    case ACD_RELAY_ANGLE: showMessage(0x50040025u); break;
    default: break;
  }
  for (B_CListForm** slot : {listA, listB}) {
    if (*slot) {
      (*slot)->DelAll();
      delete *slot;
      *slot = nullptr;
    }
  }
  if (cause != ACD_RELAY_LEVEL_STEP && shown) *shown = 0;
  return result;
}

// ---- the entries of the route panel and of the member-connection step ------------------------

int32_t acmdRouteConnectInputs = 0;

int acmdRouteConnectRelayout(BGB_CZum* drawing, int32_t cause, int32_t returnMode) {
  if (acmdRouteConnectInputs != 2) return -1;
  tagACD_RouteWork& w = acmdRouteWork;
  int32_t shown = 0;
  return acmdRouteRelayout(acmdRootContext, drawing, static_cast<uint8_t>(cause), &w.member1, &w.member2, &w.list1,
                           &w.list2, &w.tempDisp1, &w.tempDisp2, &shown, static_cast<uint8_t>(returnMode));
}

int acmdRouteRelayoutFromPanel(BGB_CZum* drawing, int32_t type, int32_t value, uint8_t fromConnStep) {
  if (fromConnStep == 1) return acmdRouteConnectRelayout(drawing, type, value);
  const uint8_t stage = acmdRootContext.data->routeMode;
  if (stage == 0 || stage == 8) return -1;
  tagACD_RootRun& r = acmdRootRun;
  return acmdRouteRelayout(acmdRootContext, drawing, static_cast<uint8_t>(type), &r.member[0], &r.member[1], &r.list1,
                           &r.list2, &r.tempDisp1, &r.tempDisp2, &r.active, static_cast<uint8_t>(value));
}
