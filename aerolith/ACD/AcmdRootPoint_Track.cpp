// The tracking callback of the route point step: between two points it keeps the route panel and
// the host's current values in step with the run, follows the run into another drawing of its
// sheet family, decides the transition and the slope of the next segment, and previews it (the
// segment dispatcher in preview mode, drawn as the rubber band), or shows the run's temporary
// display while a junction with a met member is pending.
#include <cmath>
#include <cstring>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_RecInit.h"
#include "ACD_ROT1.h"
#include "AcmdRootDrv.h"
#include "AcmdRootPoint.h"
#include "AcmdRootSub.h"
#include "Acmdrolb.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "partengine.h"
#include "zbzi.h"
#include "ventui.h"
#include "AcmdRootData.h"
#include "AcmdRootRun.h"
#include "AcmdRootMember.h"
#include "AcmdRouteSizeRec.h"
#include "AcmdRunKind.h"
#include "AcmdRootContext.h"

namespace {

// Clears the panel's busy flag on every way out.
struct BusyFlag {
  ACD_ROT1* p;
  explicit BusyFlag(ACD_ROT1* panel) : p(panel) {
    if (p) p->busy = 1;
  }
  ~BusyFlag() {
    if (p) p->busy = 0;
  }
};

// The sheet of a drawing that has the name of `sheet`, or null.
BGB_CSheet* sameNameSheet(BGB_CZum* zum, const BGB_CSheet* sheet) {
  if (!zum || !sheet) return nullptr;
  for (BGB_CSheet* s = zum->firstSheet; s; s = s->next)
    if (s->name == sheet->name) return s;
  return nullptr;
}

// Follows the run into the event's drawing; false when the callback ends here.
bool followIntoDrawing(tagBCD_WIZD_Save* w, int16_t zid, double* carriedLevel, bool* carriedValid) {
  tagACD_RootData& st = acmdRootData;
  tagACD_RootRun& run = acmdRootRun;
  ACD_ROT1* p = acmdRoutePanel();
  tagACD_RootMember& first = run.member[0];
  BGB_CZum* from = bgbZidToPtr(w->pickZid ? w->pickZid : run.runZid);
  BGB_CZum* to = bgbZidToPtr(zid);
  tagRPT3 P = run.curPoint;
  BGB_CSheet* sheet = first.sheet ? first.sheet : (from ? from->firstSheet : nullptr);
  BGB_CSheet* target = sameNameSheet(to, sheet);
  if (!target) {
    st.lastPassOk = 0;
    return false;
  }
  // The run's point carried into the event's drawing for a sheet: out of the last pick's
  // section into the plan, then into the event's section. Carried again for another sheet, the
  // run's own point is carried, not the one carried before.
  const tagRPT3 runPoint = P;
  auto carryFor = [&](BGB_CSheet* s) {
    tagRPT3 a = runPoint, q = runPoint;
    if (from && from->GetSide()->GetKindOfPlan() == 2) acmdRouteToSectionCoords(from, sheet, &a, &q);
    a = q;
    if (to && to->GetSide()->GetKindOfPlan() != 1) acmdRouteFromSectionCoords(to, s, &a, &q);
    return q;
  };
  P = carryFor(target);
  B_FigNode* member = first.node;
  if (w->pickCount == 1) {
    if (run.retryNodeCopy) member = run.retryNodeCopy;
    else if (run.machineRoomNode) member = run.machineRoomNode;
  }
  B_FigNode* counterpart = nullptr;
  if (member) {
    if (!bclbZidExistChk(run.runZid) || !bfigIsAlive(member)) return false;
    counterpart = acmdRouteFindConnectedNode(member, zid);
    if (!counterpart) {
      st.lastPassOk = 0;
      return false;
    }
    target = accNodeSheet(counterpart);
    P = carryFor(target);
    if (first.endState == 2 && p) {
      p->levelTyped = 1;
      *carriedValid = true;
    }
  }
  const double ratio = to && to->GetSide()->GetKindOfPlan() == 2 ? 1.0 : acmdSheetScaleRatio(target);
  *carriedLevel = (ratio != 0 ? P.z / ratio : P.z) + 0.0;   // no "-0" shown for a level of 0
  acmdRouteShowLevel(*carriedLevel, 1, 0, nullptr);
  const uint8_t m = first.endState;
  const uint8_t hint = (m == 4 || m == 5 || m == 6) ? 2 : m == 2 ? 0 : 1;
  const int code = acmdRouteClassifyStart(zid, 0, P.x, P.y, w, 1, 4, counterpart, target, hint);
  run.trackNode = first.node;
  if (w->pickCount == 1) {
    switch (code) {
      case 0:
        if (run.retryNodeCopy) run.retryNodeCopy = counterpart;
        else if (run.machineRoomNode) run.machineRoomNode = counterpart;
        break;
      case 12:
        run.retryNodeCopy = run.retryNode;
        run.machineRoomNode = nullptr;
        break;
      case 11:
        run.machineRoomNode = run.member[2].node;
        run.retryNodeCopy = nullptr;
        break;
      default:
        run.retryNodeCopy = nullptr;
        run.machineRoomNode = nullptr;
        break;
    }
    run.trackNode = run.retryNodeCopy ? run.retryNodeCopy : (run.machineRoomNode ? run.machineRoomNode : run.trackNode);
  }
  acmdRouteSetPermissions(accGetShoki(zid));
  run.curSeg = first.seg;
  run.runZid = zid;
  if (w->pickCount == 1) BGB_sCSys.coordSet.SetHoldBase(zid, P);
  run.moved = 1;
  return true;
}

// The cursor the tracking takes instead of the host's, while a pick given in another window is
// previewed where the run lies.
const tagRPT* s_cursorAt = nullptr;
// The section window the preview of such a pass is shown in, carried into its frame; null: the
// preview is drawn in the event's window.
const tagBGB_Danmen* s_showIn = nullptr;
int16_t s_showZid = 0;

// The panel in step with the host's current values of its run kind.
void syncPanel(ACD_ROT1* p) {
  const tagACD_RootMember& first = acmdRootRun.member[0];
  const uint8_t fk = first.runKind;
  switch (p->runKind) {
    case ACD_RUN_RECT:
    case ACD_RUN_ROUND:
      if (fk != 0 && fk != 1 && fk <= 4) p->SelectChoice(IDC_ROT1_KIND, fk);
      break;
    default:
      if (fk == 0 || fk == 1) p->SelectChoice(IDC_ROT1_KIND, fk);
      break;
  }
  switch (p->runKind) {
    case ACD_RUN_RECT: {
      if (AGB_sCSys.block.wh[0][0] != p->width) p->SetFieldValue(IDC_ROT1_W, AGB_sCSys.block.wh[0][0], 0, nullptr);
      if (AGB_sCSys.block.wh[0][1] != p->height) p->SetFieldValue(IDC_ROT1_H, AGB_sCSys.block.wh[0][1], 0, nullptr);
      tagACD_RouteSize s = first.size;
      acmdRouteCheckDesignSizes(&s, p);
      break;
    }
    case ACD_RUN_ROUND:
      if (AGB_sCSys.block.diameter[0] != p->diameter)
        p->SetFieldValue(IDC_ROT1_D, AGB_sCSys.block.diameter[0], 0, nullptr);
      break;
    case ACD_RUN_PIPE:
    case ACD_RUN_DRAIN:
      if (AGB_sCSys.block.pipe[0] != p->pipeSize) p->SetPipeSize(AGB_sCSys.block.pipe[0]);
      break;
    default: {
      double gas, liquid;
      acmdRouteHostRefrigerant(&gas, &liquid);
      if (gas != p->gasSize) p->SetValueByCtrl(IDC_ROT1_GAS, gas, 0);
      if (liquid != p->liquidSize && p->IsCtlVisible(IDC_ROT1_LIQUID)) p->SetValueByCtrl(IDC_ROT1_LIQUID, liquid, 0);
      tagACD_RouteSize s;
      acmdRouteCheckPanelSizes(&s, p);
      break;
    }
  }
}

// The used slope of a pipe run for the next segment.
void syncSlope(ACD_ROT1* p, int planKind) {
  tagACD_RootData& st = acmdRootData;
  const int kind = p->runKind;
  if (acmdRouteDesign() || (kind != ACD_RUN_PIPE && kind != ACD_RUN_DRAIN)) {
    st.usedSlope = {0, 0, 0};
    return;
  }
  auto panelSlope = [&] {
    st.panelSlope.slopeCount = p->slopeDir;
    st.panelSlope.den = p->slopeDen;
    st.panelSlope.slopeValue = p->slopeDen ? 1.0 / p->slopeDen : 0;
    if (p->slopeDir == 2) st.panelSlope.slopeValue = -st.panelSlope.slopeValue;
  };
  if (!p->slopeLocked) {
    p->ApplySlopeCombo();
    panelSlope();
    if (planKind == 2) {
      st.sectionSlope = st.panelSlope;
      st.usedSlope = {0, 0, 0};
      p->LockSlope(0, 1);
      st.slopeOverride = 0;
    } else {
      st.usedSlope = st.panelSlope.slopeCount == 0 ? tagACD_RootData::Slope{0, 0, 0} : st.panelSlope;
      st.sectionSlope = {-1, 0, 0};
    }
    return;
  }
  if (planKind == 2) {
    st.slopeOverride = 0;
  } else if (st.slopeOverride) {
    st.usedSlope = st.panelSlope;
  } else if (st.sectionSlope.slopeCount >= 0) {
    st.usedSlope = st.sectionSlope;
    p->LockSlope(st.sectionSlope.slopeCount, 0);
    st.sectionSlope = {-1, 0, 0};
  } else {
    st.usedSlope = st.panelSlope;
  }
}

// The transition field of the next segment of a rectangular or round run.
void previewTransition(ACD_ROT1* p, const ZGB_CShoki* shoki) {
  const tagACD_RootData& st = acmdRootData;
  const tagACD_RootMember& first = acmdRootRun.member[0];
  if (!shoki || (p->runKind != ACD_RUN_RECT && p->runKind != ACD_RUN_ROUND)) return;
  const int16_t W = st.curSize[0], H = st.curSize[1];
  const bool byLength = shoki->marume.transByLength != 0;
  const uint8_t side = p->runKind == ACD_RUN_RECT ? shoki->general.rectTakeOff : shoki->general.roundTakeOff;
  bool row = false;
  double value = 0, fw = 0, fh = 0;
  int32_t mode = 0;
  tagACD_RouteSize single;
  const bool end13 = first.endState == 1 || first.endState == 3;
  if (p->runKind == ACD_RUN_RECT) {
    if (first.runKind == 0 && first.endState == 2 && side == 0) {
      row = true, value = byLength ? 250 : 45, mode = 1;
      single.size1 = static_cast<int16_t>(W + 200), single.size2 = H;
    } else if (first.runKind == 0 && end13 && (W != first.size.size1 || H != first.size.size2)) {
      row = true;
      value = byLength ? acmdRouteTransitionForDiff(
                             shoki, std::max(std::abs(W - first.size.size1), std::abs(H - first.size.size2)))
                       : shoki->marume.transAngle;
      fw = first.size.size1, fh = first.size.size2, single = first.size;
    } else if (first.runKind == 1) {
      row = true, value = byLength ? shoki->marume.transLengthRound : shoki->marume.transAngle;
      fw = first.size.size1, fh = -1;
      single.size1 = W, single.size2 = H;
    }
  } else if (first.runKind == 0) {
    if (first.endState == 2 && side == 0) {
      row = true, value = byLength ? shoki->marume.transLengthRound : 45, mode = 1;
      single.size1 = static_cast<int16_t>(W + 200), single.size2 = W;
    } else if (end13) {
      row = true, value = byLength ? shoki->marume.transLengthRound : shoki->marume.transAngle;
      fw = first.size.size1, fh = first.size.size2, single = first.size;
    }
  }
  if (p->transShown) fw = fh = -1;
  const bool wasShown = p->transShown != 0;
  p->ShowTransitionField(row && !acmdRouteTransitionSingleLine(shoki, single), mode, fw, fh);
  if (row && !wasShown) p->SetFieldValue(IDC_ROT1_TRANS, value, 0, nullptr);
}

}  // namespace

int acmdRouteTrackPoint(tagBCD_IF_Item* item, tagBCD_WIZD_Save* w) {
  tagACD_RootData& st = acmdRootData;
  tagACD_RootRun& run = acmdRootRun;
  ACD_ROT1* p = acmdRoutePanel();
  BusyFlag busy(p);
  if (!w || !w->pickList || w->pickList->GetSize() == 0 || !p) return 0;
  // Only the segment previewed at this cursor tells whether its corner can be made.
  st.cornerRefused = 0;
  const int16_t zid = item ? item->word1 : BGB_sCSys.curZid;
  const ZGB_CShoki* shoki = accGetShoki(zid);
  if (!bclbZidExistChk(run.runZid)) {
    st.lastPassOk = 0;
    return 0;
  }
  const int planKind = acmdRoutePlanKindOf(zid);
  tagACD_RootMember& first = run.member[0];
  if (zid != run.runZid) {
    if (acmdRouteDesign() || first.runKind == 0 || (p->runKind == 0 && first.runKind == 1)) return 0;
  }
  if (!acmdIsSameOrPlanSheet(run.secondZid, zid)) return 0;

  double carriedLevel = 0;
  bool carriedValid = false;
  if (zid != run.runZid && !s_cursorAt) {
    const bool followed = st.routeMode == 0 && followIntoDrawing(w, zid, &carriedLevel, &carriedValid);
    // In a section of the run's plan where the run cannot follow (the section shows none of its
    // new members yet, or a level trial is under way), the next segment is previewed in the plan
    // where the pointer stands in the section, and shown in the section.
    if (!followed && acmdRouteSectionPreview(item, w, zid)) return 0;
    if (!followed && st.routeMode == 0) return 0;
  }

  tagRPT cursor;
  if (s_cursorAt) cursor = *s_cursorAt;
  else if (!bclbGetMousePos(&cursor, zid)) return 0;
  if (!acmdRoutePointInArea(cursor)) return 0;
  const tagRPT e1{first.seg.e.x, first.seg.e.y}, e2{first.seg2.e.x, first.seg2.e.y};
  if ((cursor.x == e1.x && cursor.y == e1.y) || (cursor.x == e2.x && cursor.y == e2.y)) return 0;

  syncPanel(p);
  p->angleMode = shoki && shoki->marume.transByLength == 0 ? 1 : 0;
  if (p->patternIndex != st.offsetPatternSeen) {
    st.patternKeyFlag = 0;
    st.patternCounter = 0;
  }
  st.offsetPatternSeen = p->patternIndex;
  if (!bgbZidToPtr(zid)) {
    bclbWizdEndTrue(item, w, ACD_PT_DONE, 0x2103000F, 0);
    return 0;
  }
  if (planKind != 2) {
    if (st.levelChanged && std::trunc(p->level) != std::trunc(st.newLevel)) st.levelChanged = 0;
    if (!st.levelChanged) st.trialLevel = p->level;
  }
  const int kind = p->runKind;
  if (st.sizeChanged) {
    int16_t host[2] = {0, 0};
    acmdRouteHostToPair(kind, host);
    bool differs = false;
    if (kind == ACD_RUN_RECT) {
      differs = st.swapFlag ? (host[0] != st.rememberedSize[1] || host[1] != st.rememberedSize[0])
                            : (host[0] != st.rememberedSize[0] || host[1] != st.rememberedSize[1]);
    } else if (kind != ACD_RUN_REFR) {
      differs = host[0] != st.rememberedSize[0];
    }
    if (differs) st.sizeChanged = 0;
  }
  if (!st.sizeChanged) {
    acmdRouteHostToPair(kind, st.curSize);
    st.rememberedSize[0] = st.curSize[0];
    st.rememberedSize[1] = st.curSize[1];
  }
  first.runSize.size1 = st.curSize[0];
  first.runSize.size2 = st.curSize[1];
  p->changed = 0;
  st.swapFlag = 0;
  syncSlope(p, planKind);

  tagACD_RoutePointRec* rec = &acmdRoutePointRec;
  if (rec->resumeByte) {
    if (!acmdRouteIsDrawing() && st.startMarker != 0 && first.node) {
      const double ratio = acmdSheetScaleRatio(accNodeSheet(first.node));
      double z = first.seg.e.z;
      z = std::fabs(z) > 0.0002 && ratio != 0 ? z / ratio : 0;
      if (first.runKind == 0) {
        const int half = first.size.size2 / 2;
        if (AGB_sCSys.levelRef == 1) z += half;
        if (AGB_sCSys.levelRef == 2) z -= half;
      }
      st.trialLevel = z;
      p->SetFieldValue(IDC_ROT1_FL, z, 0, nullptr);
      st.levelChanged = 0;
    }
    rec->resumeByte = 0;
  }

  if (acmdRouteIsDrawing()) {
    w->promptNo = 0x4214;
    BDP_HTEMP a = static_cast<BDP_HTEMP>(run.tempDisp1), b = static_cast<BDP_HTEMP>(run.tempDisp2);
    acmdRouteShowTempRun(w->pickZid ? w->pickZid : zid, &run.list1, &run.list2, &a, &b);
    run.tempDisp1 = static_cast<intptr_t>(a);
    run.tempDisp2 = static_cast<intptr_t>(b);
  } else {
    st.inclinedPlane = st.inclinedPlane2 = 0;
    if (st.routeMode == 8) {
      if (w->pickList->GetSize() < 2) return 0;
      w->promptNo = 0x4420;
      const int n = w->pickList->GetSize();
      for (int i = n - 2; i < n; ++i) {
        tagBCD_PickRec* r = w->pickList->GetAt(i);
        r->point.x = run.member[1].seg.e.x;
        r->point.y = run.member[1].seg.e.y;
      }
    }
    B_CListForm listA, listB;
    if (!acmdRoutePanelValid(p, planKind, true)) return 0;
    if ((kind == ACD_RUN_PIPE || kind == ACD_RUN_DRAIN) && !p->slopeValid) return 0;
    if (!p->UpdateData(TRUE)) return 0;
    double level;
    if (planKind != 2) level = st.levelChanged ? st.trialLevel : p->level;
    else level = p->levelTyped && carriedValid ? carriedLevel : first.seg.e.z;
    previewTransition(p, shoki);
    tagACD_RouteSize size;
    if (kind == ACD_RUN_RECT) {
      size.size1 = st.curSize[0];
      size.size2 = st.curSize[1];
    } else if (kind == ACD_RUN_REFR) {
      acmdRouteHostRefrigerant(&size.gas, &size.liquid);
    } else {
      size.size1 = st.curSize[0];
    }
    first.pipeSingleLink = 0;
    if (w->pickCount == 1 && (kind == ACD_RUN_PIPE || kind == ACD_RUN_DRAIN)) {
      if (acmdRouteIsEquipRoomMode(const_cast<ZGB_CShoki*>(shoki))) {
        if (acmdRouteCapKind(first.node, 0)) {
          Z_CBzi part(first.node, 0);
          if (part.GetConnectNum() == 1) {
            first.pipeSingleLink = 1;
          } else {
            st.altSide = st.altSideMirror = 0;
          }
        } else if (first.endState == 1) {
          first.pipeSingleLink = st.altSideMirror;
        } else {
          st.altSide = st.altSideMirror = 0;
        }
      } else {
        st.altSide = 0;
      }
    }
    tagRVCT3 segOut;
    tagRPT pointOut = cursor;
    acmdRouteDispatchSegment(acmdRootContext, first.sheet, static_cast<uint8_t>(kind), 0, &size, level, cursor, &first,
                             &listA, 0, 1, &segOut, &pointOut, static_cast<uint8_t>(st.variantLow), &listB);
    if (s_showIn) {
      acmdRouteListToSection(s_showIn, &listA);
      brubberDraw(s_showZid, &listA, 0, 0);
    } else {
      brubberDraw(zid, &listA, 0, 0);
    }
  }
  st.memberTracking[0] = st.memberTracking[1] = 0;
  st.altArmed = 0;
  return 0;
}

bool acmdRouteFollowRunInto(tagBCD_WIZD_Save* w, int16_t zid) {
  double level = 0;
  bool valid = false;
  return followIntoDrawing(w, zid, &level, &valid);
}

int acmdRouteTrackPointAt(tagBCD_IF_Item* item, tagBCD_WIZD_Save* w, const tagRPT& cursor, const tagBGB_Danmen* showIn,
                          int16_t showZid) {
  s_cursorAt = &cursor;
  s_showIn = showIn;
  s_showZid = showZid;
  const int r = acmdRouteTrackPoint(item, w);
  s_cursorAt = nullptr;
  s_showIn = nullptr;
  s_showZid = 0;
  return r;
}
