// The static-pressure trace: picks, system recognition, rows and their hand-off.
#include "ACD_Sei1.h"

#include <cmath>
#include <cstdio>

#include "ACC_FigNode.h"
#include "ACC_SourceInfo.h"
#include "corekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "lschk.h"
#include "stepkit.h"
#include "zbzi.h"
#include "zchain.h"

// Follows the user's picks along ducts, outlets and free points and turns each pick into form rows
// that are handed over through a ZTPB_CDDE link. The shared acmdSeiatuState holds the picks so
// far, the recognised system of connected members, and the shape and straightFlag used for free
// runs. acmdSeiatuPickFirst must come first, because acmdSeiatuPickNext continues from the last
// segment of the last pick. A next pick is sorted by what was hit and what came before, then its
// segments are built, sent, drawn and stored. acmdSeiatuTakeBack undoes the last pick by counting
// the rows kept in it.
ACMD_SOURCE_INFO(".\\ACD_Sei1.cpp");

SeiatuState acmdSeiatuState;

namespace {

SeiatuState& S() { return acmdSeiatuState; }

ZTPB_CIfFormData straightRow(const CString& length) {
  ZTPB_CIfFormData r;
  r.Clear();
  r.m_code = "0001";
  r.m_name = "直管";
  r.m_name2 = "直管";
  r.m_shape = S().shape;
  r.m_length = length;
  return r;
}

ZTPB_CIfFormData elbowRow() {
  ZTPB_CIfFormData r;
  r.Clear();
  // Shape 1 gives the rectangular elbow and every other value the round one, including the 2 that
  // acmdSeiatuRefreshLastRow sets when there is no last row.
  if (S().shape == 1) {
    r.m_code = "1006";
    r.m_name = "角ダクトエルボ";
    r.m_name2 = "便覧13版 A6 角ダクトエルボ";
  } else {
    r.m_code = "1001";
    r.m_name = "丸ダクトエルボ";
    r.m_name2 = "便覧13版 A5 丸ダクトエルボ";
  }
  r.m_shape = S().shape;
  r.m_count52 = "1";
  return r;
}

// Rows of the figure data into a segment.
void figRows(const ZTPB_CIfFigData& f, SeiatuSegment& s) { ZTPF_CFigMain(f).GetFigData(s.rows); }

// A rectangular straight duct that carries a branch on its side: one of its connections joins it
// through a port of its own beyond its two ends.
bool hasSideBranches(B_FigNode* member) {
  if (!member || !bobjSend(member, 0xC005277F, nullptr) || !bobjSend(member, 0xC005277C, reinterpret_cast<void*>(1)))
    return false;
  Z_CBziComn part(member);
  // Ports 0 and 1 are the two ends, the same vertices acmdSeiatuStraightDistance measures between,
  // so a port from 2 up is on the side.
  for (int i = 0; i < part.GetConnectNum(); ++i)
    if (part.GetConnectOwnNo(i) >= 2) return true;
  return false;
}

// Where the branch to `neighbour` stands on the side of a straight duct (the neighbour's vertex
// at the joint), when the straight is joined to it by a side port; false for no such branch.
bool sideBranchPoint(B_FigNode* straight, B_FigNode* neighbour, tagRPT* at) {
  if (!neighbour || !hasSideBranches(straight)) return false;
  Z_CBziComn part(straight);
  for (int i = 0; i < part.GetConnectNum(); ++i) {
    // A neighbour joined at an end is passed over, so the callers fall back to measuring from that
    // end instead of from a side branch.
    if (part.GetConnectNode(i) != neighbour || part.GetConnectOwnNo(i) < 2) continue;
    tagRPT3 v{};
    if (!Z_CBziComn(neighbour).GetVectPoi(part.GetConnectCtrNo(i), &v)) return false;
    *at = {v.x, v.y};
    return true;
  }
  return false;
}

}  // namespace

namespace {
// From a free point onto a member: the straight piece to the member, then the member's part.
// The length text of a free run: metres to one decimal, empty for no length.
CString freeLength(tagRPT from, tagRPT to) {
  CString length;
  // Drawing distances are divided by 1000: from (0,0) to (3000,4000) d is 5000 and the text is
  // "5.0".
  const double d = lfigLengPtPt(&from, &to);
  if (lfigCmpr0D(d) >= 1) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1lf", lcalcRoundDouble(d / 1000.0, 1));
    length = buf;
  }
  return length;
}

// Adds two segments to r, first the free run and then the member, and moves s away, so the caller
// must not use s after success. On failure r gets no segment. A straight is measured from its
// vertex nearest the previous point to the picked point; any other member is described by two
// taps.
bool freeToMember(const SeiatuSegment& prev, tagRPT point, SeiatuSegment& s, SeiatuPick& r) {
  SeiatuSegment t;
  t.kind = SEIATU_FREE;
  t.point = point;
  t.rows.push_back(straightRow(freeLength(prev.point, point)));
  ZTPB_CIfFigData f;
  f.fig = s.member;
  f.tap1 = acmdSeiatuNearestTap(s.member, prev.point);
  if (s.kind == SEIATU_STRAIGHT) {
    if (!acmdSeiatuStraightDistance(s.member, point, static_cast<int16_t>(f.tap1), &f.len2)) return false;
  } else {
    f.tap2 = acmdSeiatuNearestTap(s.member, point);
  }
  figRows(f, s);
  r.segments.push_back(std::move(t));
  r.segments.push_back(std::move(s));
  return true;
}
}  // namespace

// ---- picking ------------------------------------------------------------------------------------

int acmdSeiatuIsTarget(B_FigNode* figure) {
  if (!figure) return 0;
  if ((accFigNodeKindEx(figure) & 0xFFFF) == FIG_KIND_MEMBER) {
    // Ducts of the air-conditioning product: rectangular and round members.
    Z_CBzi part(figure, 1);
    return part.IsRectDuct() || part.IsRoundDuct() ? 1 : 0;
  }
  if (accFigNodeKindEx(figure) == 0x50120) {
    // An air-conditioning part is an air outlet when it carries the outlet attribute.
    BFG_AttrInfo info;
    const auto* a = static_cast<const uint8_t*>(bfigAttr(figure, 0x503, &info));
    // The attribute needs at least two bytes: the first must not be zero and the second must lie
    // in 0 to 3. The length test comes first so that a short record is not read past its end.
    return a && info.length >= 2 && a[0] != 0 && a[1] <= 3 ? 1 : 0;
  }
  return 0;
}

int acmdSeiatuMemberKind(B_FigNode* figure) {
  // A null figure counts as a free point, which is how a pick on an empty place enters the trace.
  if (!figure) return SEIATU_FREE;
  if (bobjSend(figure, 0xC005277C, reinterpret_cast<void*>(intptr_t(1)))) return SEIATU_STRAIGHT;
  if (bobjSend(figure, 0xC00527A2, nullptr)) return SEIATU_KIND2;
  if (accFigNodeKindEx(figure) == 0x50120) return SEIATU_OUTLET;
  return SEIATU_OTHER;
}

B_FigNode* acmdSeiatuPickMember(BGB_CZum* window, uint16_t aperture, tagRPT point) {
  if (!window) return nullptr;
  // The active selection conditions are saved here and loaded back before the return. Keep a
  // single way out between the two calls, or the conditions of this pick would stay in force for
  // other commands.
  BGB_sCSel.SaveActSelCnd();
  BGB_sCSel.InitSelCnd();
  // The target test below decides; a figure check another command left set does not.
  BGB_sCSel.SetSelCheckFunc(0, nullptr, 0);
  BGB_sCSel.AddSelFigCnd(0x120, 1);
  BGB_sCSel.AddSelFigCnd(0x500, 1);
  BCLB_CPickOut2 out(1);
  B_FigNode* found = nullptr;
  if (out.Set(window->zid, aperture, point)) {
    tagBCLB_PickFig hit;
    B_FigNode* first = nullptr;
    while (out.Get(&hit, 0)) {
      if (!first)
        first = hit.fig;
      else if (hit.fig == first)
        break;
      const bool kind = accFigNodeKindEx(hit.fig) == 0x50120 || (accFigNodeKindEx(hit.fig) & 0xFFFF) == 0x500;
      if (kind && acmdSeiatuIsTarget(hit.fig)) {
        found = hit.fig;
        break;
      }
    }
  }
  BGB_sCSel.LoadActSelCnd(0);
  return found;
}

int16_t acmdSeiatuNearestTap(B_FigNode* figure, tagRPT point) {
  // Figures of another kind, such as a 0x50120 outlet, have no tap here and give -1, as does a
  // null figure.
  if (!figure || (accFigNodeKindEx(figure) & 0xFFFF) != 0x500) return -1;
  Z_CBziComn part(figure);
  int16_t best = -1;
  double bestD = 0;
  for (int v = 0; v < part.GetVectPoiNum(); ++v) {
    tagRPT3 p{};
    if (!part.GetVectPoi(v, &p)) continue;
    const double d = std::hypot(p.x - point.x, p.y - point.y);
    // The strict comparison keeps the lower vertex number when two are equally near. Unreadable
    // vertices are skipped without shifting the numbers of the others.
    if (best < 0 || d < bestD) {
      best = static_cast<int16_t>(v);
      bestD = d;
    }
  }
  return best;
}

int acmdSeiatuStraightDistance(B_FigNode* figure, tagRPT point, int16_t tap, double* out) {
  *out = 0;
  // Only the two ends can be measured from. A nearest tap of -1 or of a side port therefore fails
  // here, and the picking functions give up that pick.
  if (tap != 0 && tap != 1) return 0;
  Z_CBziComn part(figure);
  tagRPT3 a{}, b{};
  if (!part.GetVectPoi(0, &a) || !part.GetVectPoi(1, &b)) return 0;
  const double len = std::hypot(b.x - a.x, b.y - a.y);
  // A duct of no length would make the projection below divide by zero.
  if (lfigCmpr0D(len) < 1) return 0;
  // The point's section across the duct lies at its foot on the axis; it must lie on the duct.
  const double t = ((point.x - a.x) * (b.x - a.x) + (point.y - a.y) * (b.y - a.y)) / (len * len);
  if (t < 0 || t > 1) return 0;
  *out = tap == 0 ? t * len : (1 - t) * len;
  return 1;
}

bool acmdSeiatuRecognise(B_FigNode* member, SeiatuPick& system) {
  Z_CChainInfo chain;
  chain.SetKeyScan(1000);
  // The scan runs before system is replaced, so a failure leaves the caller's pick unchanged.
  if (chain.GetChainInfoData(member, nullptr, 0) != 0) return false;
  system = SeiatuPick{};
  for (int i = 0; i < chain.GetCount(); ++i) {
    SeiatuSegment s;
    s.kind = SEIATU_OTHER;
    s.member = chain.GetEntry(i)->node;
    s.rows.push_back(ZTPB_CIfFormData());
    system.segments.push_back(std::move(s));
  }
  return true;
}

int acmdSeiatuBuildPath(const SeiatuSegment& previous, const SeiatuSegment& current, SeiatuSegments& path) {
  path.clear();
  Z_CChainInfo chain;
  chain.SetKeyScan(1000);
  if (!previous.member || chain.GetChainInfoData(previous.member, nullptr, 0) != 0) return -1;
  chain.FlagInitAll();
  // The chain is scanned for the current member first, and the walk below then follows the
  // connections through GetCnctLower. The flags are reset before it so that marks of an earlier
  // scan do not mix in.
  if (chain.ScanSetFigNo(current.member, 0) != 0) return -1;
  // From the previous member (the chain's start) along the connections that lead on.
  for (int t = 0, guard = 0; t >= 0 && guard <= chain.GetCount(); ++guard) {
    const Z_CChainInfo::Entry* e = chain.GetEntry(t);
    if (!e) break;
    if (e->node == current.member) {
      // The current segment is copied whole and keeps its picked point; the members before it get
      // only their kind and figure, and their rows are made by acmdSeiatuPickNext.
      path.push_back(current);
      break;
    }
    SeiatuSegment s;
    s.kind = acmdSeiatuMemberKind(e->node);
    s.member = e->node;
    path.push_back(std::move(s));
    const int k = chain.GetCnctLower(t, 0);
    t = k >= 0 && k < static_cast<int>(e->cncts.size()) ? e->cncts[static_cast<size_t>(k)].next : -1;
  }
  return path.empty() ? 0 : 1;
}

namespace {
bool pathHolds(const SeiatuSegments& path, B_FigNode* n) {
  for (const SeiatuSegment& s : path)
    if (s.member == n) return true;
  return false;
}
}  // namespace

int16_t acmdSeiatuTapTowardPath(B_FigNode* figure, const SeiatuSegments& path) {
  if (!figure || (accFigNodeKindEx(figure) & 0xFFFF) != 0x500) return -1;
  Z_CBziComn part(figure);
  int16_t found = -1;
  for (int i = 0; i < part.GetConnectNum(); ++i)
    if (B_FigNode* n = part.GetConnectNode(i); n && n != figure && pathHolds(path, n)) found = part.GetConnectOwnNo(i);
  return found;
}

int acmdSeiatuPathTaps(B_FigNode* figure, const SeiatuSegments& path, int* toPrevious, int* toNext) {
  *toPrevious = *toNext = -1;
  // The path size stands for "not found". A member at either end of the path has one null
  // neighbour, so that tap stays -1 and the result is 0 even though the other tap may be set.
  size_t at = path.size();
  for (size_t i = 0; i < path.size(); ++i)
    if (path[i].member == figure) at = i;
  if (at == path.size()) return 0;
  B_FigNode* before = at > 0 ? path[at - 1].member : nullptr;
  B_FigNode* after = at + 1 < path.size() ? path[at + 1].member : nullptr;
  Z_CBziComn part(figure);
  for (int i = 0; i < part.GetConnectNum(); ++i) {
    B_FigNode* n = part.GetConnectNode(i);
    // The null test matters at the path ends, where before or after is null and an open port would
    // otherwise match it.
    if (n && n == before) *toPrevious = part.GetConnectOwnNo(i);
    if (n && n == after) *toNext = part.GetConnectOwnNo(i);
  }
  return *toPrevious >= 0 && *toNext >= 0 ? 1 : 0;
}

int acmdSeiatuListHasMember(const SeiatuPicks& list, B_FigNode* member) {
  // Free segments hold a null member, so a null argument could match one. acmdSeiatuPickNext asks
  // only after it has ruled out a null figure.
  for (const SeiatuPick& p : list)
    for (const SeiatuSegment& s : p.segments)
      if (s.member == member) return 1;
  return 0;
}

// ---- the trace ----------------------------------------------------------------------------------

int acmdSeiatuPickFirst(BGB_CZum* window, uint16_t aperture, tagRPT point) {
  const uint16_t zid = window ? static_cast<uint16_t>(window->zid) : 0;
  acmdSeiatuCreateSheet(zid);
  B_FigNode* figure = acmdSeiatuPickMember(window, aperture, point);
  SeiatuPick p;
  p.figure = figure;
  p.point = point;
  acmdSeiatuMarkPick(p, SEIATU_MARK_SHOW);
  SeiatuSegment s;
  s.kind = acmdSeiatuMemberKind(figure);
  s.point = point;
  s.member = figure;
  p.segments.push_back(std::move(s));
  S().picks.push_back(std::move(p));
  // A first pick on an empty place is a valid start: it is kept as a free point, and no system is
  // recognised yet.
  if (!figure) {
    bwndRedrawCmd(window ? window->zid : 0);
    return 1;
  }
  SeiatuPick system;
  // The new system is recognised before the old one is erased, so a failed scan leaves the old
  // highlights and list in place.
  if (!acmdSeiatuRecognise(figure, system)) return 0;
  acmdSeiatuEraseList(zid, S().system);
  S().system.clear();
  acmdSeiatuDrawPick(zid, system, SEIATU_COLOR_SYSTEM);
  S().system.push_back(std::move(system));
  bwndRedrawCmd(window->zid);
  return 1;
}

void acmdSeiatuFreeRunRows(const SeiatuSegment& prev, tagRPT point, SeiatuSegment& run) {
  const CString length = freeLength(prev.point, point);
  run.kind = SEIATU_FREE;
  run.point = point;
  run.member = nullptr;
  // The order of the rows is the order they are sent in. With straightFlag 0, a run from a free
  // point is one straight row and a run from a member is straight then elbow; with the flag set,
  // both starts give elbow then straight. The flag and the shape are those left by
  // acmdSeiatuRefreshLastRow.
  const bool fromFree = prev.kind == SEIATU_FREE;
  if (fromFree && !S().straightFlag) {
    run.rows.push_back(straightRow(length));
  } else if (!fromFree && !S().straightFlag) {
    run.rows.push_back(straightRow(length));
    run.rows.push_back(elbowRow());
  } else {
    run.rows.push_back(elbowRow());
    run.rows.push_back(straightRow(length));
  }
}

int acmdSeiatuPickNext(BGB_CZum* window, uint16_t aperture, tagRPT point) {
  if (!window || S().picks.empty() || S().picks.back().segments.empty()) return -1;
  SeiatuSegment& prev = S().picks.back().segments.back();
  B_FigNode* figure = acmdSeiatuPickMember(window, aperture, point);
  const uint16_t zid = static_cast<uint16_t>(window->zid);
  SeiatuPick r;
  r.figure = figure;
  r.point = point;
  acmdSeiatuMarkPick(r, SEIATU_MARK_SHOW);
  SeiatuSegment s;
  s.kind = acmdSeiatuMemberKind(figure);
  s.point = point;
  s.member = figure;
  int result = 1;
  if (!figure) {
    // A free run: when it starts on a straight duct that has no rows yet, the rest of that duct
    // goes first.
    if (prev.kind == SEIATU_STRAIGHT && prev.rows.empty()) {
      // A copy is filled and stored with the new pick, so taking that pick back also takes back
      // the rest of the duct.
      SeiatuSegment rest = prev;
      ZTPB_CIfFigData f;
      f.fig = prev.member;
      f.tap1 = 0;
      f.tap2 = acmdSeiatuNearestTap(prev.member, point);
      // len1 runs from the previous pick to the end nearest the free point. On a duct of 4000
      // picked at 1000, with the free point beyond the far end, tap2 is 1 and len1 is 3000.
      if (!acmdSeiatuStraightDistance(prev.member, prev.point, static_cast<int16_t>(f.tap2), &f.len1)) return -1;
      figRows(f, rest);
      r.segments.push_back(std::move(rest));
    }
    SeiatuSegment run;
    acmdSeiatuFreeRunRows(prev, point, run);
    r.segments.push_back(std::move(run));
  } else if (figure == prev.member) {
    ZTPB_CIfFigData f;
    f.fig = figure;
    if (prev.kind == SEIATU_STRAIGHT) {
      f.tap1 = f.tap2 = 0;
      // Both picks are measured from tap 0: picks at 1000 and 2500 give len1 1000 and len2 2500,
      // which differ by the 1500 between them.
      if (!acmdSeiatuStraightDistance(figure, prev.point, 0, &f.len1) ||
          !acmdSeiatuStraightDistance(figure, point, 0, &f.len2))
        return -1;
    } else {
      f.tap1 = 0;
      f.tap2 = acmdSeiatuNearestTap(figure, point);
    }
    figRows(f, s);
    result = prev.kind == SEIATU_OUTLET ? 0 : 1;
    r.segments.push_back(std::move(s));
  } else if (prev.kind == SEIATU_FREE && acmdSeiatuListHasMember(S().system, figure)) {
    if (!freeToMember(prev, point, s, r)) return -1;
  } else if (prev.kind != SEIATU_FREE && acmdSeiatuListHasMember(S().system, figure)) {
    // Along the system from the previous member to this one.
    SeiatuSegments path;
    acmdSeiatuBuildPath(prev, s, path);
    for (size_t at = 0; at < path.size(); ++at) {
      SeiatuSegment& e = path[at];
      // The path members before and after this one: a straight duct whose branch to one of them
      // stands on its side is measured from its first end to that branch.
      B_FigNode* before = at > 0 ? path[at - 1].member : nullptr;
      B_FigNode* after = at + 1 < path.size() ? path[at + 1].member : nullptr;
      tagRPT branch{};
      ZTPB_CIfFigData f;
      f.fig = e.member;
      if (e.member == prev.member) {
        // The rows of this member went out with an earlier pick, so none are made again. Its entry
        // stays in the path because the following members find their neighbours by position.
        if (prev.kind != SEIATU_STRAIGHT && !prev.rows.empty()) {
          e.rows.Clear();
          continue;
        }
        if (e.kind == SEIATU_STRAIGHT && sideBranchPoint(e.member, after, &branch)) {
          f.tap1 = f.tap2 = 0;
          if (!acmdSeiatuStraightDistance(e.member, prev.point, 0, &f.len1) ||
              !acmdSeiatuStraightDistance(e.member, branch, 0, &f.len2))
            return -1;
        } else if (e.kind == SEIATU_STRAIGHT) {
          f.tap2 = acmdSeiatuTapTowardPath(e.member, path);
          // The duct is left through an end, so the length is taken from the previous pick to the
          // end that leads on along the path.
          if (!acmdSeiatuStraightDistance(e.member, prev.point, static_cast<int16_t>(f.tap2), &f.len1)) return -1;
        } else {
          f.tap1 = prev.kind == SEIATU_OUTLET ? -1 : acmdSeiatuNearestTap(e.member, prev.point);
          f.tap2 = acmdSeiatuTapTowardPath(e.member, path);
        }
      } else if (e.member == figure) {
        f.tap1 = acmdSeiatuTapTowardPath(e.member, path);
        if (e.kind == SEIATU_STRAIGHT && sideBranchPoint(e.member, before, &branch)) {
          f.tap1 = f.tap2 = 0;
          if (!acmdSeiatuStraightDistance(e.member, branch, 0, &f.len1) ||
              !acmdSeiatuStraightDistance(e.member, point, 0, &f.len2))
            return -1;
        } else if (e.kind == SEIATU_STRAIGHT) {
          if (!acmdSeiatuStraightDistance(e.member, point, static_cast<int16_t>(f.tap1), &f.len2)) return -1;
        } else if (e.kind == SEIATU_OUTLET) {
          // Reaching an outlet sets the result to 0, where a pick on a duct returns 1.
          f.tap1 = f.tap2 = 0;
          result = 0;
        } else {
          f.tap2 = acmdSeiatuNearestTap(e.member, point);
        }
      } else {
        int toPrev = -1, toNext = -1;
        acmdSeiatuPathTaps(e.member, path, &toPrev, &toNext);
        f.tap1 = toPrev;
        f.tap2 = toNext;
        // A straight that is merely passed from end to end is handled as SEIATU_OTHER, since its
        // two taps describe it fully. Only one with side branches keeps SEIATU_STRAIGHT and gets
        // measured lengths.
        e.kind = hasSideBranches(e.member) ? SEIATU_STRAIGHT : SEIATU_OTHER;
        // A straight passed through from a branch on its side to one of its ends, or between
        // two branches: measured from its first end to each branch (the branch toward the next
        // member, taken last, decides the taps).
        if (e.kind == SEIATU_STRAIGHT) {
          if (sideBranchPoint(e.member, before, &branch)) {
            f.tap1 = acmdSeiatuTapTowardPath(e.member, path);
            f.tap2 = 0;
            if (!acmdSeiatuStraightDistance(e.member, branch, 0, &f.len1)) return -1;
          }
          if (sideBranchPoint(e.member, after, &branch)) {
            f.tap1 = 0;
            f.tap2 = acmdSeiatuTapTowardPath(e.member, path);
            if (!acmdSeiatuStraightDistance(e.member, branch, 0, &f.len2)) return -1;
          }
        }
      }
      e.rows.Clear();
      figRows(f, e);
    }
    r.segments = std::move(path);
  } else {
    // A member of another system: that system is recognised in place of the old one.
    SeiatuPick system;
    acmdSeiatuEraseList(zid, S().system);
    S().system.clear();
    if (!acmdSeiatuRecognise(figure, system)) return 0;
    acmdSeiatuDrawPick(zid, system, SEIATU_COLOR_SYSTEM);
    S().system.push_back(std::move(system));
    // The trace does not run on from an outlet into another system.
    if (prev.kind == SEIATU_OUTLET) return -1;
    if (prev.kind == SEIATU_FREE) {
      if (!freeToMember(prev, point, s, r)) return -1;
    } else {
      // The rest of the previous member goes into its own rows, then the new member's part.
      ZTPB_CIfFigData f;
      f.fig = prev.member;
      if (prev.kind == SEIATU_STRAIGHT) {
        f.tap2 = acmdSeiatuNearestTap(prev.member, point);
        if (!acmdSeiatuStraightDistance(prev.member, prev.point, static_cast<int16_t>(f.tap2), &f.len1)) return -1;
      } else {
        f.tap1 = acmdSeiatuNearestTap(prev.member, prev.point);
        f.tap2 = acmdSeiatuNearestTap(prev.member, point);
      }
      prev.rows.Clear();
      figRows(f, prev);
      r.segments.push_back(prev);
      ZTPB_CIfFigData f2;
    f2.fig = figure;
    if (s.kind == SEIATU_STRAIGHT) {
      f2.tap1 = acmdSeiatuNearestTap(figure, point);
      if (!acmdSeiatuStraightDistance(figure, point, static_cast<int16_t>(f2.tap1), &f2.len2)) return -1;
    } else {
      f2.tap1 = acmdSeiatuNearestTap(figure, prev.point);
      if (s.kind == SEIATU_KIND2) f2.tap2 = acmdSeiatuNearestTap(figure, point);
      if (s.kind == SEIATU_OUTLET) result = 0;
    }
      figRows(f2, s);
      r.segments.push_back(std::move(s));
    }
  }
  // Sending comes before drawing and storing, so a failed hand-off adds no pick to the list. An
  // empty segment list also fails here, because acmdSeiatuSendSegments returns 0 for it.
  if (!acmdSeiatuSendSegments(r.segments)) return -1;
  acmdSeiatuDrawPick(zid, r, SEIATU_COLOR_SENT);
  S().picks.push_back(std::move(r));
  bwndRedrawCmd(window->zid);
  return result;
}

// ---- hand-off -----------------------------------------------------------------------------------

int acmdSeiatuSendRows(ZTPB_CIfKeitoData& rows) {
  ZTPB_CDDE link;
  return link.DispData(rows);
}

int acmdSeiatuSendSegments(const SeiatuSegments& segments) {
  if (segments.empty()) return 0;
  // The rows of all segments are joined in path order and handed over in a single call.
  ZTPB_CIfKeitoData all;
  for (const SeiatuSegment& s : segments)
    for (const ZTPB_CIfFormData& row : s.rows) all.push_back(row);
  return acmdSeiatuSendRows(all);
}

int acmdSeiatuRowCount(const SeiatuPick& pick) {
  int n = 0;
  for (const SeiatuSegment& s : pick.segments) n += static_cast<int>(s.rows.size());
  return n;
}

void acmdSeiatuTakeBack() {
  if (S().picks.empty()) return;
  const uint16_t zid = static_cast<uint16_t>(S().window);
  SeiatuPick& last = S().picks.back();
  // The count must be taken before pop_back, which destroys the pick that last refers to. The
  // first pick has no rows of its own, so its count is 0.
  const int n = acmdSeiatuRowCount(last);
  acmdSeiatuMarkPick(last, SEIATU_MARK_RESTORE);
  acmdSeiatuErasePick(zid, last);
  S().picks.pop_back();
  ZTPB_CDDE link;
  link.DeleteRowFoward(n);
  // Without picks there is nothing to continue from, so the system goes too and the next trace
  // starts with acmdSeiatuPickFirst.
  if (S().picks.empty()) {
    acmdSeiatuEraseList(zid, S().system);
    S().system.clear();
  }
}

void acmdSeiatuRefreshLastRow() {
  // After a first pick the last segment has no rows, so the next free run starts from the
  // defaults, straightFlag 0 and shape 2.
  if (S().picks.empty() || S().picks.back().segments.empty() || S().picks.back().segments.back().rows.empty()) {
    S().straightFlag = 0;
    S().shape = 2;
    return;
  }
  const ZTPB_CIfFormData& last = S().picks.back().segments.back().rows.back();
  S().straightFlag = last.IsChkn();
  S().shape = last.m_shape;
}

void acmdSeiatuClear() {
  // The picks' marks are restored; the highlights of the rows sent stay on the recognition sheet.
  for (SeiatuPick& p : S().picks) acmdSeiatuMarkPick(p, SEIATU_MARK_RESTORE);
  S().picks.clear();
  // The highlights are erased from the list's own entries, so this must come before the list is
  // cleared. Unlike acmdSeiatuTakeBack, no rows are deleted through the link.
  acmdSeiatuEraseList(static_cast<uint16_t>(S().window), S().system);
  S().system.clear();
}
