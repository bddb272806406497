// "bsubset" step 501: the path input of line members (see AcmdAslb.h).
#include "AcmdAslb.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "ACC_Bsubset1.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RecInit.h"
#include "ACD_Bzi_Denpyo.h"
#include "AcmdDriver.h"
#include "ACC_VertexValue.h"
#include "zba_xbziparm.h"
#include "ACC_SourceInfo.h"
#include "bgb_danmen.h"
#include "bgb_sheetcontrol.h"
#include "brubbertext.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "propkit.h"
#include "zlm_nearline.h"
#include "ventui.h"

ACMD_SOURCE_INFO(".\\ACD\\Acmdb_s2");

namespace {

// A point of the path as it was given: a pick in a section of an open plan in the section's own
// frame (its picked point at the depth it was taken at), any other point (a plan pick, an open
// end snapped to, a corner) in the plan; with the drawing it is in.
struct PathPoint {
  tagRPT3 at{};
  int16_t zid = 0;
};

struct PathState {
  bool startSnapped = false;   // the path starts on an open end
  bool endSnapped = false;     // its last point is an open end
  tagRPT3 startSeg[2]{};       // the open end it starts on: a body point, the end's point
  BGB_CSheet* startSheet = nullptr;   // the sheet of the member it starts on
  int corners = 0;             // corner picks made at the last pick
  bool cursorInPlan = true;    // the preview's cursor was last in a plan view (not in a section of one)
  // The path's points as given, one for each position point of the placement object; carried
  // into the plan when the path is confirmed.
  std::vector<PathPoint> points;
  // The levels kept for the bar when the cursor comes from a section into the plan, by the number
  // of path points then, and the mark that one is kept.
  double keptLevels[20]{};
  bool keptMark = false;
};

using V = tagRPT3;
V sub(const V& a, const V& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V add(const V& a, const V& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V mul(const V& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(const V& a, const V& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double len(const V& a) { return std::sqrt(dot(a, a)); }

V foot(const V& p, const V& a, const V& b) {
  tagRVCT3 line;
  line.Set(a, b);
  V f = a;
  lpt3dVertToLine(&p, &line, &f);
  return f;
}
PathState s_path;

// The path of a long flexible duct longer than the length on the bar.
bool tooLong(const ACC_CBsubset1* o) {
  return lfigCmpr1D(o->PathLength(), AGB_sCSys.flexLongLength) > 0;
}

BGB_CSheet* sheetOf(int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  return zum ? zum->firstSheet : nullptr;
}

const tagBGB_Danmen* planSection(int16_t zid) { return acsbPlanSection(zid); }

// The plan's sheet of the name of the section's sheet, else the plan's first sheet.
BGB_CSheet* planSheet(const tagBGB_Danmen* d, int16_t zid) {
  BGB_CSheet* own = sheetOf(zid);
  BGB_CSheet* same = own ? BGB_CZumSheet(d->plan).GetSameNameSheet(own->GetSheetName()) : nullptr;
  return same ? same : d->plan->firstSheet;
}

// The point of a path picked in a section: the open end it snaps to aside, a point after the
// first keeps the depth of the path's last point (the path goes on in the plane it is seen in),
// and the second point of a path that starts on an open end comes onto the duct's line as the
// section shows it.
tagRPT3 sectionPathPoint(int16_t zid, const tagBGB_Danmen* d, const ACC_CBsubset1* o, tagRPT pick, bool squareOntoStart,
                         tagRPT3* given = nullptr) {
  if (squareOntoStart) {
    const tagRPT3 a3 = acsbPlanToSection(d, s_path.startSeg[0]), b3 = acsbPlanToSection(d, s_path.startSeg[1]);
    const tagRPT a{a3.x, a3.y}, b{b3.x, b3.y};
    tagRPT f;
    if (!lchkposPtPt(&a, &b) && lptVertToLine(&pick, &a, &b, &f) == 0) pick = f;
  }
  const tagRPT3* keep = o->Points().empty() || o->PickCount() == 1 ? nullptr : &o->Points().back();
  tagRPT3 out{pick.x, pick.y, 0};
  o->SectionPoint(zid, pick, keep, &out, nullptr);
  if (given) *given = acsbSectionPick(d, pick, keep);
  return out;
}

// The path's points as given follow the object's position points: what it no longer holds goes.
void trimPath(const ACC_CBsubset1* o) {
  if (s_path.points.size() > o->Points().size()) s_path.points.resize(o->Points().size());
}

// The point the object took for the pick, as it was given; a point the object moved on taking it
// (a bend's reach) is kept as the object holds it, in the plan.
void notePick(const ACC_CBsubset1* o, PathPoint given, int16_t planZid) {
  trimPath(o);
  if (o->Points().empty()) return;
  tagRPT3 plan = given.at;
  acmdBsubsetSectToPlanPt(given.zid, given.at, &plan);
  if (!lchkpos3dPtPt(&plan, &o->Points().back())) given = {o->Points().back(), planZid};
  s_path.points.push_back(given);
}

// The sheet of the member the path starts or ends on becomes the current sheet of its drawing.
void toMemberSheet(ACC_CBsubset1* o, BGB_CSheet* sheet) {
  if (!sheet || !sheet->zum) return;
  acsbSetSheet(o, sheet);
  if (sheet->zum->firstSheet == sheet) return;
  ACC_CMainDataGuard guard(0, 1);
  BGB_CZumSheet(sheet->zum).SetCurSheet(sheet);
}

// Whether drawing `zid` is the plan that the section `pickZid` (a path's pick drawing) is cut
// from: the path lies there, so it is previewed and picked over it too.
bool overPlanOf(int16_t pickZid, int16_t zid) {
  const tagBGB_Danmen* d = zid != pickZid ? planSection(pickZid) : nullptr;
  return d && d->plan && d->plan->zid == zid;
}

}  // namespace

BGB_CSheet* acmdBsubsetPlanSheet(int16_t zid) {
  const tagBGB_Danmen* d = planSection(zid);
  return d ? planSheet(d, zid) : nullptr;
}

int acmdBsubsetSectToPlanPt(int16_t zid, const tagRPT& pick, tagRPT3* out) {
  const tagBGB_Danmen* d = planSection(zid);
  if (!d || !out) return 0;
  *out = acsbSectionToPlan(d, pick, nullptr);
  return 1;
}

int acmdBsubsetSectToPlanPt(int16_t zid, const tagRPT3& point, tagRPT3* out) {
  if (!out) return 0;
  const tagBGB_Danmen* d = planSection(zid);
  if (!d) {
    *out = point;
    return 1;
  }
  tagRPT3 plan = point;
  bgbDanmenToPlan(d, &point, &plan);
  *out = plan;
  return 1;
}

int acmdBsubsetSectToPlanPoly(int16_t zid, const B_CFormVctPt& form, B_CFormVctPt* out) {
  if (!out) return 0;
  B_CFormVctPt plan(form);
  for (uint32_t i = 0; i < form.GetNum(); ++i) {
    tagRPT3 p;
    acmdBsubsetSectToPlanPt(zid, form.GetPt(i), &p);
    plan.SetPt(i, p);
  }
  *out = plan;
  return 1;
}

int acmdBsubsetPathToPosPt(ACC_CBsubset1* o, int16_t pickZid) {
  // (a path picked in a plan view holds its plan points already)
  const tagBGB_Danmen* d = planSection(pickZid);
  if (!o || !d || s_path.points.size() != o->Points().size()) return 0;
  // The picks given in the section, carried into the plan together; the other points stay.
  B_CFormVctPt given;
  for (const PathPoint& p : s_path.points)
    if (p.zid == pickZid) given.Add(p.at);
  B_CFormVctPt plan;
  acmdBsubsetSectToPlanPoly(pickZid, given, &plan);
  uint32_t k = 0;
  for (size_t i = 0; i < s_path.points.size(); ++i) {
    const PathPoint& p = s_path.points[i];
    o->SetPosPt(i, p.zid == pickZid ? plan.GetPt(k++) : p.at);
  }
  return 1;
}

int acmdLineLineCross3d(const tagRPT3 line1[2], const tagRPT3 line2[2], tagRPT3* out) {
  tagRVCT3 a, b;
  a.Set(line1[0], line1[1]);
  b.Set(line2[0], line2[1]);
  return zlmGeom3dXptLineLine(&a, &b, out) == 1 ? 1 : 0;
}

int acmdBsubsetSegCorner(const tagRPT3 seg1[2], const tagRPT3 seg2[2], tagRPT3* p1, tagRPT3* p2) {
  const V d1 = sub(seg1[1], seg1[0]), d2 = sub(seg2[1], seg2[0]);
  if (len(d1) < LFIG_TOL_LEN || len(d2) < LFIG_TOL_LEN) return 0;
  if (zlmGeom3dChkVect(&d1, &d2) & 0x100000) {
    // The same line: no corner. Parallel lines: one corner on each, across from the middle of
    // the two second points.
    if (len(sub(foot(seg2[0], seg1[0], seg1[1]), seg2[0])) < LFIG_TOL_LEN) return 1;
    const V mid = mul(add(seg1[1], seg2[1]), 0.5);
    *p1 = foot(mid, seg1[0], seg1[1]);
    *p2 = foot(mid, seg2[0], seg2[1]);
    return 5;
  }
  // Lines in one plane cross at one point; skew lines get the nearest points of the two.
  if (acmdLineLineCross3d(seg1, seg2, p1)) return 3;
  tagRVCT3 l1, l2;
  l1.Set(seg1[0], seg1[1]);
  l2.Set(seg2[0], seg2[1]);
  V a, b;
  if (zlmGeom3dNearLineLine(&l1, &l2, &a, &b) != 0) return 0;
  *p1 = a;
  *p2 = b;
  // The projections of the second points onto the other line, when they lie closer together.
  const V q1 = foot(seg2[1], seg1[0], seg1[1]), q2 = foot(seg1[1], seg2[0], seg2[1]);
  if (len(sub(q1, q2)) < len(sub(a, b))) {
    *p1 = q1;
    *p2 = q2;
  }
  return 4;
}

void acmdBsubsetWorkInit() { s_path = PathState{}; }

int acmdBsubsetStdDuct(const ACC_CBsubset1* o) {
  if (!o || !o->ViewPanel() || o->FigureKind() == 21900 || o->FigureKind() == 21901) return 0;
  const ZbaComn& cls = *o->ViewPanel();
  return cls.bStdShape && (cls.bKaku || cls.bMaru) ? 1 : 0;
}

int32_t acmdBsubsetFlexLength(ACC_CBsubset1* o, int pickAt) {
  if (!o->IsLongFlex() || !tooLong(o)) return BCD_TAKE_NEXT;
  o->ForgetPicksFrom(pickAt);
  s_path.corners = 0;
  if (pickAt > 1) s_path.endSnapped = false;
  const int n = int(o->Points().size());
  if (n >= 1) {
    const double level = o->Points().back().z;
    accFillHeights(AGB_sCSys.block.fl, level, n - 1);
    o->SetHeight(level);
  }
  return BCD_ASK_AGAIN;
}

int32_t acmdBsubsetPathInput(tagBCD_IF_Item* item, ACC_CBsubset1* o, int16_t* pickZid) {
  uint32_t ev = BGB_sParmData.eventWord;
  if (!(ev & 0x20000) && !o->ReadBar()) return BCD_ASK_AGAIN;
  const bool first = o->PickCount() == 1;
  // A point given after the path reached an open end ends the path there.
  if (!first && s_path.endSnapped && (ev & 0x1) && !(ev & 0x20000)) ev = 0x400;
  if (ev & 0x20000) {
    bdragErase();
    // The last pick goes with the corner picks it made.
    for (int k = 0; k < s_path.corners; ++k)
      if (o->BackPick() < 0) return 0x2000022;
    s_path.corners = 0;
    const int back = o->BackPick();
    if (back < 0) return 0x2000022;
    if (back == 1) {
      acmdBsubsetWorkInit();
      return bcdRedraw(ACMD_ANS_CANCELLED);
    }
    trimPath(o);
    s_path.endSnapped = false;
    if (o->PickCount() == 1) s_path.startSnapped = false;
    // Back at the first point the bar's height is free again; outside a section of an open plan
    // the path goes on at the level of its last point, which the bar shows.
    if (o->Points().size() == 1) o->LockHeight(0);
    if (!o->Points().empty() && !planSection(BGB_sCSys.curZid)) {
      const double level = o->Points().back().z;
      accFillHeights(AGB_sCSys.block.fl, level, int(o->Points().size()));
      o->SetHeight(level);
    }
    return BCD_ASK_AGAIN;
  }
  if (ev & 0x400) {
    // A path of two points at least; a long flexible duct no longer than its length.
    if (o->PickCount() < 3) return BCD_ASK_AGAIN;
    // (a path that is already too long is not made: nothing of it goes back)
    if (o->IsLongFlex() && tooLong(o)) return BCD_ASK_AGAIN;
    // The path given in a section lies in the plan it was cut from.
    acmdBsubsetPathToPosPt(o, *pickZid);
    return bcdMove(1);
  }
  if (!(ev & 0x1) || (ev & 0x200)) return BCD_ASK_AGAIN;
  const int16_t zid = int16_t(item->word1);
  const tagBGB_Danmen* section = planSection(zid);
  if (first) {
    // A path picked in a section lies in the plan the section was cut from.
    acsbSetSheet(o, section ? planSheet(section, zid) : sheetOf(zid));
    *pickZid = zid;
    s_path = PathState{};
  } else if (zid != *pickZid && !overPlanOf(*pickZid, zid)) {
    ACMD_MARK(__LINE__);
    return BCD_ASK_AGAIN;
  }
  tagRPT3 p{};
  tagRPT3 given3{};
  tagRPT3 seg[2];
  B_FigNode* member = nullptr;
  // In a section the open ends snapped to are those of the plan members the section shows; each
  // other point takes its height from where it is picked (the bar's height is not used there).
  if (section) o->LockHeight(1);
  // A part of a fixed level takes the point and level of the open end, port or member it is
  // placed on (a nearest port refused leaves the pick as given); others snap to open ends.
  int met = 0;
  tagRPT3 metPoint{};
  tagRPT given = BGB_sParmData.point;
  if (section) {
    if (o->IsFixedLevel()) met = o->ConnectedPick(zid, given, first ? 1 : 0, seg, &member, &metPoint);
    else met = o->SnapPoint(zid, given, seg, &member) == 1 ? 1 : 0;
  } else {
    // In a plan the placement point replaces the point given; a part of no fixed level then
    // snaps to the open end at it.
    o->PlanPoint(zid, &given, first ? 1 : 0, seg, &member, &met, &metPoint);
    if (!o->IsFixedLevel()) met = o->SnapPoint(zid, given, seg, &member) == 1 ? 1 : 0;
  }
  const bool snap = met == 1;
  // (squared onto the duct it starts on only while picked in the drawing of the start)
  const bool squareOntoStart = !snap && o->PickCount() == 2 && s_path.startSnapped && zid == *pickZid;
  if (section) {
    p = sectionPathPoint(zid, section, o, given, squareOntoStart, &given3);
  } else {
    p = o->PlacePoint(given);
    if (squareOntoStart) {
      // A path that starts on an open end leaves it along the duct: its second point comes onto
      // the duct's line.
      const tagRPT a{s_path.startSeg[0].x, s_path.startSeg[0].y}, b{s_path.startSeg[1].x, s_path.startSeg[1].y};
      tagRPT foot;
      if (lptVertToLine(&BGB_sParmData.point, &a, &b, &foot) == 0) {
        p.x = foot.x;
        p.y = foot.y;
      }
    }
  }
  // On a member's side the point stays and takes the member's level (its depth in a section).
  if (met == 2) p = metPoint;
  if (snap) {
    p = seg[1];
    // The height of the next points is the open end's, until it is changed on the bar.
    o->SetHeight(p.z);
    accFillHeights(AGB_sCSys.block.fl, p.z, o->PickCount() - 1);
  }
  if (first) {
    s_path.startSnapped = snap;
    if (snap) {
      s_path.startSeg[0] = seg[0];
      s_path.startSeg[1] = seg[1];
      // The path starts on the member's sheet, which becomes the current sheet of its drawing.
      s_path.startSheet = member ? bfigGetNodeSheet(member) : nullptr;
      toMemberSheet(o, s_path.startSheet);
      // The open end of a member of the same code: the path carries that member on; its points
      // have become the path's, so the snap that gave them is done with.
      if (o->ContinuePart(member, seg[1])) acsbResetSnap(o);
    }
  }
  else s_path.endSnapped = snap;
  const std::vector<tagRPT3> before = o->Points();
  const int pickAt = o->PickCount();
  acsbSetPickPoint(o, p);
  // The pick as given: a point picked in the section in the section's frame, else in the plan.
  const int16_t planZid = section && section->plan ? section->plan->zid : zid;
  notePick(o, section && met == 0 ? PathPoint{given3, zid} : PathPoint{p, planZid}, planZid);
  bdragErase();
  s_path.corners = 0;
  if (snap && !first && !before.empty()) {
    // A path that meets an open end at an angle turns at corners first, so that it comes in
    // along the duct: where its line crosses the duct's, or one corner on each line.
    std::vector<tagRPT3> corners;
    if (o->PickCount() == 2 && !s_path.startSnapped) {
      corners.push_back(foot(before.front(), seg[0], seg[1]));
    } else if (o->PickCount() > 2) {
      // After a free point: one corner on the end's line across from that point, when it lies
      // out in front of the end (not behind it, inside what the end belongs to).
      const tagRPT3 f = foot(before.back(), seg[0], seg[1]);
      if (dot(sub(f, seg[1]), sub(seg[1], seg[0])) > 0) corners.push_back(f);
    } else {
      const tagRPT3 last[2] = {s_path.startSeg[0], s_path.startSeg[1]};
      tagRPT3 c1{}, c2{};
      switch (acmdBsubsetSegCorner(last, seg, &c1, &c2)) {
        case 3: corners.push_back(c1); break;
        case 4:
        case 5:
          corners.push_back(c1);
          corners.push_back(c2);
          break;
        default: break;
      }
    }
    // (a corner where the path already turns, or at its new point, is none)
    std::erase_if(corners, [&](const tagRPT3& c) {
      return len(sub(c, before.back())) < LFIG_TOL_LEN || len(sub(c, p)) < LFIG_TOL_LEN;
    });
    if (o->Points().size() + corners.size() > size_t(o->PicksNeeded())) {
      // The corners would take the path past the points it holds: the point is not taken.
      o->ForgetPicksFrom(pickAt);
      trimPath(o);
      if (!first) s_path.endSnapped = false;
      return BCD_ASK_AGAIN;
    }
    for (const tagRPT3& c : corners) {
      ++s_path.corners;
      const int full = o->InsertCornerBeforeLast(c);
      s_path.points.insert(s_path.points.end() - 1, PathPoint{c, planZid});
      if (full == 1) {
        acmdBsubsetPathToPosPt(o, *pickZid);
        return BCD_TAKE_NEXT;
      }
    }
  }
  if (acmdBsubsetFlexLength(o, pickAt) == BCD_ASK_AGAIN) {
    trimPath(o);
    return BCD_ASK_AGAIN;
  }
  const int next = o->NextPick();
  if (next == 1) acmdBsubsetPathToPosPt(o, *pickZid);
  return next < 0 ? 0x2000022 : next == 1 ? BCD_TAKE_NEXT : BCD_TAKE_STAY;
}

int acmdBsubsetPathDrag(ACC_CBsubset1* o, int16_t zid, int16_t pickZid) {
  if (o->Points().empty()) return 0;
  // A path picked in a section lies in the plan the section was cut from: the cursor may be in
  // the section or over that plan.
  const tagBGB_Danmen* pickSection = planSection(pickZid);
  const bool overPlan = overPlanOf(pickZid, zid);
  if (zid != pickZid && !overPlan) return 0;
  tagRPT cursor;
  if (!bclbGetMousePos(&cursor, zid)) return 0;
  // A standard duct previewed against the member it snapped to lays that member's vertex values
  // where the vertices stay (in a section, the snap member is the plan member it shows); they
  // are taken back after the preview.
  std::vector<tagACC_BziVertexValue> values;
  struct HandBack {
    ACC_CBsubset1* o;
    ~HandBack() { acsbSetVertexValues(o, nullptr); }
  } handBack{o};
  if (B_FigNode* m = o->SnapMember(); m && bfigIsAlive(m) == 1 && acmdBsubsetStdDuct(o)) {
    accGetBziVertexValues(m, &values, nullptr);
    acsbSetVertexValues(o, &values);
  }
  B_CListForm list;
  // In a section the path lies in the plan: the plan's preview is shown in the section's frame.
  const tagBGB_Danmen* section = planSection(zid);
  double length = 0;
  if (section) {
    // The height comes from where the cursor is in the section: the bar's height is locked.
    o->LockHeight(1);
    s_path.cursorInPlan = false;
    const bool squareOntoStart = o->PickCount() == 2 && s_path.startSnapped;
    const tagRPT3 next = sectionPathPoint(zid, section, o, cursor, squareOntoStart);
    if (o->PreparePreviewAt(next, &list) != 0) return 0;
    // The plan the section is cut from shows the same path where it lies, so that its window
    // follows the section's cursor too; the section's own window is drawn last.
    brubberDraw(section->plan->zid, &list, 0, 0);
    acsbProjectToSection(section, &list);
    length = o->PathLength() + lfig3dLengPtPt(&o->Points().back(), &next);
  } else if (s_path.endSnapped) {
    // A path that reached an open end goes no farther: it is shown as it stands, ending there.
    if (o->PreparePreviewAt(o->Points().back(), &list) != 0) return 0;
    length = o->PathLength();
    if (overPlan) {
      B_CListForm shown;
      if (o->PreparePreviewAt(o->Points().back(), &shown) == 0) {
        acsbProjectToSection(pickSection, &shown);
        brubberDraw(pickZid, &shown, 0, 0);
      }
    }
  } else {
    if (overPlan) {
      // Over the plan the path goes on at the bar's height, which the user may change again; a
      // cursor that comes from the section starts at the level of the path's last point.
      o->LockHeight(0);
      const int n = int(o->Points().size());
      if (!s_path.cursorInPlan && n < 20) {
        s_path.keptLevels[n] = o->Points().back().z;
        s_path.keptMark = true;
      }
      s_path.cursorInPlan = true;
      if (s_path.keptMark && n < 20) {
        // The level kept for the number of points the path has is the bar's from here on.
        accFillHeights(AGB_sCSys.block.fl, s_path.keptLevels[n], n);
        o->SetHeight(s_path.keptLevels[n]);
      }
      s_path.keptMark = false;
    }
    if (overPlan) {
      // The section the path is picked in shows it too, in its own frame; the plan's window,
      // where the cursor is, is drawn last.
      B_CListForm shown;
      if (o->PreparePreview(cursor, &shown) != 0) return 0;
      acsbProjectToSection(pickSection, &shown);
      brubberDraw(pickZid, &shown, 0, 0);
    }
    if (o->PreparePreview(cursor, &list) != 0) return 0;
    length = o->PreviewLength(cursor);
  }
  if (!o->IsLongFlex()) {
    brubberDraw(zid, &list, 0, 0);
    return 0;
  }
  // A long flexible duct shows the length its path would have, beside the cursor.
  B_CFormString label;
  acmdBsubsetLengthLabel(&label, zid, cursor.x, cursor.y, length);
  brubberDrawText(zid, &list, &label, 1);
  return 0;
}

void acmdBsubsetLengthLabel(B_CFormString* label, int16_t zid, double x, double y, double length) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.0fL", length);
  *label = B_CFormString(buf);
  label->attr.SetCurrent(bgbZidToPtr(zid), 1);
  tagB_STRING* bs = label->BS();
  *bs = BGB_sCSys.word.GetStringAttr(3);
  bs->x = x - 50;
  bs->y = y + 50;
  bs->angle = 0;
  bs->flags = (bs->flags & ~0xC0000u) | 0x30000u;
}
