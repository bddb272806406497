// The polyhedron kernel of the clipping: faces clipped by a plane with the section segments
// chained into new faces, the closedness check over directed edges, and the cleaning of faces
// (collinear sides merged, opposite sides cancelled, coplanar faces joined).
#include <algorithm>
#include <set>
#include "BIFC_CClipping.h"
#include "BIFC_CLogManager.h"
#include "geomkit.h"

namespace {
const char kClip[] = "BIFC_CBooleanClippingResult_Item";

// A bound on the rounds of the cleaning loops: each round consumes a face, so a correct run
// never comes near it; it keeps bad data from looping.
constexpr size_t kMaxRounds = 100000;

// A 2D vector is taken to lie at z = 0, so its z member is not read.
double zOf(const BIFC_CVect& v) { return v.Dim() == 2 ? 0.0 : v.z; }

// Decides by the signed distance of p from the plane, measured along the normal. With the origin
// at z = 3 and normal (0,0,1), a point at z = 5 gives 2 and is kept when agreement is true; a
// point at z = 1 gives -2 and is kept when it is false. The z part is left out when the point or
// the origin is 2D.
bool kept(const BIFC_CVect& p, const BIFC_CVect& origin, const BIFC_CVect& normal, bool agreement) {
  const bool planar = p.Dim() == 2 || origin.Dim() == 2;
  double s = (p.x - origin.x) * normal.x + (p.y - origin.y) * normal.y;
  if (!planar) s += (p.z - origin.z) * zOf(normal);
  // A point on the plane compares as 0 and counts as the positive side, so two calls with opposite
  // flags neither both keep nor both drop it.
  return (lfigCmpr0D(s) >= 0) == agreement;
}

BIFC_CVect spatial(const BIFC_CVect& v) { return BIFC_CVect(v.x, v.y, zOf(v), 3); }

// `p` lies strictly inside the segment a-b.
bool strictlyInside(const BIFC_CVect& a, const BIFC_CVect& b, const BIFC_CVect& p) {
  // The ends are laid side by side because PosOnSeg is called on the first one and is handed only
  // the point.
  const BIFC_CVect seg[2] = {a, b};
  return seg[0].PosOnSeg(p) == 3;
}

bool zeroLength(const BIFC_CSeg& s) { return s.start == s.end; }

// Cancels the common part of two collinear segments running opposite ways; the rest of each
// is appended to `rest`. False when they have no common part of some length.
bool cancelOverlap(const BIFC_CSeg& l, const BIFC_CSeg& p, BIFC_SegList& rest) {
  const BIFC_CVect ls[2] = {l.start, l.end};
  const BIFC_CVect ps[2] = {p.start, p.end};
  bool inside = false;
  if (!ls[0].SegOverlap(ps, inside) || !inside) return false;
  // Measures both segments along l from its start: l covers 0 to tb, and p runs backwards from tc
  // to td. With l from 0 to 10 and p from 7 to 3, the rest is 0 to 3 and 7 to 10, both from l.
  // With p from 12 to 4, the rest is 0 to 4 from l and 12 to 10 from p. Each piece keeps the
  // direction of the segment it came from. The caller has already checked that the directions are
  // opposite.
  const BIFC_CVect u = (l.end - l.start).Unit();
  const double tb = (l.end - l.start).Dot(u);
  const double tc = (p.start - l.start).Dot(u);
  const double td = (p.end - l.start).Dot(u);
  auto at = [&](double t) { return l.start + u * t; };
  if (lfigCmpr1D(td, 0) > 0) rest.push_back({l.start, at(td)});
  if (lfigCmpr1D(tc, tb) < 0) rest.push_back({at(tc), l.end});
  if (lfigCmpr1D(tc, tb) > 0) rest.push_back({p.start, at(tb)});
  if (lfigCmpr1D(td, 0) < 0) rest.push_back({at(0), p.end});
  return true;
}

// Chains segments into one closed face starting with the first; false when the chain breaks
// or segments are left over.
bool chainOne(const BIFC_SegList& segs, BIFC_Face& face) {
  // Extends the face by the first unused segment that starts at its last point. On success the
  // first point is repeated at the end, so four segments give five points. Two separate loops
  // fail, because nothing starts at the closed end of the first loop while segments are still
  // left.
  face.clear();
  if (segs.empty()) return false;
  std::vector<bool> used(segs.size(), false);
  face = {segs[0].start, segs[0].end};
  used[0] = true;
  size_t left = segs.size() - 1;
  while (left > 0) {
    bool found = false;
    for (size_t j = 0; j < segs.size(); ++j)
      if (!used[j] && segs[j].start == face.back()) {
        face.push_back(segs[j].end);
        used[j] = true;
        --left;
        found = true;
        break;
      }
    if (!found) return false;
  }
  return face.back() == face.front();
}
}  // namespace

// ---- clipping by a plane ------------------------------------------------------------------------

bool ClipPolyByPlane(const BIFC_Face& face, BIFC_Polyhedron& out, BIFC_SegList& section, const BIFC_CVect& origin,
                     const BIFC_CVect& normal, bool agreement, double a, double b, double c, double d) {
  const char* m = "ClipPolyByPlane";
  // Walks the closed face once and compares the side of each point with that of the one before.
  // Kept points are copied, and every change of side adds the crossing point. Sides are decided by
  // origin and normal but crossings come from a, b, c, d, so both must describe the same plane.
  BIFC_Face res;
  bool anyDropped = false;
  bool prevKept = false;
  bool haveEntry = false, haveExit = false;
  BIFC_CVect entry, exit;
  auto closeSection = [&]() {
    // The trimmed face runs along the plane from exit to entry, so the section segment is stored
    // the other way round. That gives the closing face the opposite directed edge that
    // CheckPolyhedron looks for. If the plane only touches a corner, the two points coincide and
    // nothing is stored.
    if (!(entry == exit)) section.push_back({entry, exit});
    haveEntry = haveExit = false;
  };
  for (size_t i = 0; i < face.size(); ++i) {
    const BIFC_CVect& p = face[i];
    const bool k = kept(p, origin, normal, agreement);
    if (!k) anyDropped = true;
    if (i == 0) {
      if (k) res.push_back(p);
    } else if (k && prevKept) {
      res.push_back(p);
    } else if (k) {
      BIFC_CVect x;
      if (!BIFC_CGeometry::GetXptSegPlane(a, b, c, d, spatial(face[i - 1]), spatial(p), x)) {
        BIFC_CLogManager::Failed(kClip, m, "BIFC_CGeometry::GetXptSegPlane()-1", 257);
        return false;
      }
      x.SetDim(3);
      res.push_back(x);
      if (haveEntry) {
        BIFC_CLogManager::Failed(kClip, m, "Failed By Logical Error-1.", 257);
        return false;
      }
      entry = x;
      haveEntry = true;
      if (haveExit) closeSection();
      const tagRPT3 pp = p.RPT3(), xx = x.RPT3();
      // When p itself lies on the plane the crossing point equals it, and adding both would leave
      // a zero-length side.
      if (!lchkpos3dPtPt(&pp, &xx)) res.push_back(p);
    } else if (prevKept) {
      BIFC_CVect x;
      if (!BIFC_CGeometry::GetXptSegPlane(a, b, c, d, spatial(face[i - 1]), spatial(p), x)) {
        BIFC_CLogManager::Failed(kClip, m, "BIFC_CGeometry::GetXptSegPlane()-2", 257);
        return false;
      }
      x.SetDim(3);
      res.push_back(x);
      if (haveExit) {
        BIFC_CLogManager::Failed(kClip, m, "Failed By Logical Error-2.", 257);
        return false;
      }
      exit = x;
      haveExit = true;
      if (haveEntry) closeSection();
    }
    prevKept = k;
  }
  // Without a dropped point the face passes unchanged and leaves no section segment. This also
  // holds for a face lying in the plane when agreement is true.
  if (!anyDropped) {
    out.push_back(face);
    return true;
  }
  if (res.size() < 3) return true;
  bool allCollinear = true;
  for (size_t i = 0; i + 2 < res.size() && allCollinear; ++i) {
    const BIFC_CVect e1 = spatial(res[i + 1]) - spatial(res[i]);
    const BIFC_CVect e2 = spatial(res[i + 2]) - spatial(res[i + 1]);
    if (lfigCmpr0D(e1.Cross(e2).Length()) != 0) allCollinear = false;
  }
  // Only an edge of the face touches the kept side. The face vanishes, but its section segment has
  // already been stored, so the closing face still gets that edge.
  if (allCollinear) return true;
  // If the walk ended on a dropped point, the result starts at the entry and ends at the exit, and
  // has to be closed by hand. A square with z from 0 to 10, starting at the bottom and cut at z =
  // 4, yields two crossings and two upper corners; repeating the first crossing makes five points.
  // If the first point was kept, its repetition at the end has closed the face already.
  if (!prevKept && !(res.front() == res.back())) res.push_back(res.front());
  out.push_back(res);
  return true;
}

bool ClipPolyhedronByPlane(const BIFC_Polyhedron& polyhedron, BIFC_Polyhedron& out, const BIFC_CAxis2Placement& plane,
                           bool agreement, double a, double b, double c, double d) {
  out.clear();
  BIFC_SegList section;
  for (const BIFC_Face& face : polyhedron)
    if (!ClipPolyByPlane(face, out, section, plane.Location, plane.Axis, agreement, a, b, c, d)) return false;
  // A single face is treated as a sheet and stays one after the cut. Its lone section segment
  // could not form a loop, and AddNewFace would fail on it.
  if (!section.empty() && !(polyhedron.size() == 1 && out.size() == 1))
    if (!AddNewFace(section, out)) return false;
  return true;
}

bool AddNewFace(BIFC_SegList& segments, BIFC_Polyhedron& faces) {
  // Builds as many loops as the segments form, each starting at the first unused segment.
  // Searching only behind i is enough, since all earlier segments are used or skipped by then. An
  // open loop fails the whole call, though loops finished before it stay in faces.
  const size_t before = faces.size();
  std::vector<bool> used(segments.size(), false);
  for (size_t i = 0; i < segments.size(); ++i) {
    if (used[i] || !segments[i].start.IsSet() || !segments[i].end.IsSet()) continue;
    BIFC_Face loop{segments[i].start, segments[i].end};
    used[i] = true;
    while (!(loop.back() == loop.front())) {
      bool found = false;
      for (size_t j = i + 1; j < segments.size(); ++j)
        if (!used[j] && segments[j].start == loop.back()) {
          // A zero-length segment is used up without adding its point a second time.
          if (!(segments[j].end == loop.back())) loop.push_back(segments[j].end);
          used[j] = true;
          found = true;
          break;
        }
      if (!found) {
        BIFC_CLogManager::Failed(kClip, "AddNewFace", "Failed By Logical Error.", 257);
        return false;
      }
    }
    // Three corners plus the repeated first point make four; shorter loops enclose no area and are
    // dropped.
    if (loop.size() >= 4) faces.push_back(loop);
  }
  // New loops that begin at the same point are merged into one face, but only when faces held
  // something on entry. CancelFacePair passes an empty list, so its loops stay separate.
  if (before > 0 && faces.size() - before >= 2) {
    // Running k downwards keeps the remaining indices valid after the erase.
    for (size_t k = faces.size() - 1; k > before; --k)
      for (size_t j = k; j-- > before;)
        if (faces[k].front() == faces[j].back()) {
          faces[j].pop_back();
          faces[j].insert(faces[j].end(), faces[k].begin(), faces[k].end());
          faces.erase(faces.begin() + static_cast<long>(k));
          break;
        }
  }
  return true;
}

// ---- segments -----------------------------------------------------------------------------------

BIFC_SegList FaceToSegs(const BIFC_Face& face) {
  BIFC_SegList segs;
  for (size_t i = 0; i + 1 < face.size(); ++i) {
    const BIFC_CSeg s{face[i], face[i + 1]};
    if (zeroLength(s)) continue;
    // Merges a side that continues the previous one in the same direction: points at 0, 4 and 10
    // on a line give one segment from 0 to 10. A side that turns back does not merge, and is left
    // for RemoveRedundancy.
    if (!segs.empty() && strictlyInside(segs.back().start, s.end, s.start))
      segs.back().end = s.end;
    else
      segs.push_back(s);
  }
  // The face may begin in the middle of a straight side, so the last segment is also checked
  // against the first.
  if (segs.size() >= 2 && strictlyInside(segs.back().start, segs.front().end, segs.front().start)) {
    segs.front().start = segs.back().start;
    segs.pop_back();
  }
  return segs;
}

bool RemoveRedundancy(BIFC_SegList& segments) {
  // Works on a copy, so the caller's list is untouched when false is returned, which means that
  // nothing cancelled. On success the segments come back in a different order and must be chained
  // again.
  BIFC_SegList work = segments, result;
  bool cancelled = false;
  size_t rounds = 0;
  while (work.size() >= 2 && ++rounds < kMaxRounds) {
    const BIFC_CSeg l = work.back();
    work.pop_back();
    const BIFC_CVect ul = (l.end - l.start).Unit();
    bool partner = false;
    for (size_t i = 0; i < work.size(); ++i) {
      const BIFC_CSeg& p = work[i];
      if (!((p.end - p.start).Unit() * -1.0 == ul)) continue;
      if (p.start == l.end && p.end == l.start) {
        work.erase(work.begin() + static_cast<long>(i));
        partner = true;
        break;
      }
      BIFC_SegList rest;
      if (cancelOverlap(l, p, rest)) {
        // The leftovers return to the work list because they may still cancel against other
        // segments. A segment already moved to the result needs no second look: what is added
        // later are parts of segments it was compared with.
        work.erase(work.begin() + static_cast<long>(i));
        for (const BIFC_CSeg& r : rest)
          if (!zeroLength(r)) work.push_back(r);
        partner = true;
        break;
      }
    }
    if (partner)
      cancelled = true;
    else
      result.push_back(l);
  }
  if (!cancelled) return false;
  result.insert(result.end(), work.begin(), work.end());
  segments = result;
  return true;
}

bool CheckPolyhedron(const BIFC_Polyhedron& polyhedron) {
  const char* m = "CheckPolyhedron";
  // A closed body needs at least four faces.
  if (polyhedron.size() < 4) return false;
  std::set<BIFC_CSeg> open;
  for (const BIFC_CSeg& s : FaceToSegs(polyhedron.front())) open.insert(s);
  for (size_t f = 1; f < polyhedron.size(); ++f)
    for (const BIFC_CSeg& s : FaceToSegs(polyhedron[f])) {
      // Each edge of a closed body is run through once in each direction by its two neighbouring
      // faces, so a matching reverse edge removes both.
      auto it = open.find(BIFC_CSeg{s.end, s.start});
      if (it != open.end())
        open.erase(it);
      else
        open.insert(s);
    }
  if (open.empty()) return true;
  if (open.size() == 1) {
    BIFC_CLogManager::Failed(kClip, m, "1 == setSeg.size()", -1);
    return false;
  }
  // What is left may be sides split differently on the two faces. An edge from 0 to 10 facing
  // edges 10 to 6 and 6 to 0 has no exact reverse, yet RemoveRedundancy cancels all three.
  // Anything that survives is a gap in the surface.
  BIFC_SegList remain(open.begin(), open.end());
  if (!RemoveRedundancy(remain)) {
    BIFC_CLogManager::Failed(kClip, m, "RemoveRedundancy() Failed.", -1);
    return false;
  }
  if (!remain.empty()) {
    BIFC_CLogManager::Failed(kClip, m, "0 < vSegRemain.size()", -1);
    return false;
  }
  return true;
}

// ---- faces --------------------------------------------------------------------------------------

bool TrimFace(BIFC_Face& face) {
  if (face.size() < 4) return false;
  BIFC_SegList segs = FaceToSegs(face);
  // With nothing to cancel the face stays exactly as it was, including points in the middle of
  // straight sides.
  if (!RemoveRedundancy(segs)) return true;
  if (segs.size() < 3) return false;
  std::vector<bool> used(segs.size(), false);
  BIFC_Face rebuilt{segs.back().start, segs.back().end};
  used.back() = true;
  for (size_t n = 1; n < segs.size(); ++n) {
    bool found = false;
    for (size_t j = 0; j < segs.size(); ++j)
      if (!used[j] && segs[j].start == rebuilt.back()) {
        rebuilt.push_back(segs[j].end);
        used[j] = true;
        found = true;
        break;
      }
    if (!found) {
      BIFC_CLogManager::Failed(kClip, "TrimFace", "Perhaps Logical Error.", -1);
      break;
    }
  }
  face = rebuilt;
  return true;
}

bool GetSamePlane(const BIFC_Face& face, BIFC_Polyhedron& faces, bool sameOrientation, BIFC_Polyhedron& out) {
  BIFC_CAxis2Placement pos;
  double a, b, c, d;
  if (!BIFC_CGeometry::GetPlaneConstants(face, pos, a, b, c, d)) {
    BIFC_CLogManager::Failed(kClip, "GetSamePlane", "BIFC_CGeometry::GetPlaneConstants()", -1);
    return false;
  }
  const BIFC_CVect n = pos.Axis;
  BIFC_Polyhedron rest;
  bool ok = true;
  for (BIFC_Face& q : faces) {
    // After a face that is too short, the remaining ones are still moved to rest, so none is lost
    // from the list; matches found before it stay in out.
    if (!ok || q.size() < 4) {
      ok = false;
      rest.push_back(std::move(q));
      continue;
    }
    BIFC_CVect qn;
    BIFC_CGeometry::GetFaceNormal(q, qn);
    if (!sameOrientation) qn = qn * -1.0;
    const BIFC_CVect& p = q.front();
    // With equal normals, one point of q on the plane is enough to put the whole face in it.
    // Matches are moved out, so the caller's list shrinks.
    if (qn == n && lfigCmpr0D(a * p.x + b * p.y + c * zOf(p) + d) == 0)
      out.push_back(std::move(q));
    else
      rest.push_back(std::move(q));
  }
  faces.swap(rest);
  return ok;
}

bool Joint2Faces(const BIFC_Face& a, const BIFC_Face& b, BIFC_Face& out) {
  const char* m = "Joint2Faces";
  if (a.size() < 4 || b.size() < 4) return false;
  BIFC_SegList all = FaceToSegs(a);
  const BIFC_SegList sb = FaceToSegs(b);
  all.insert(all.end(), sb.begin(), sb.end());
  // Two faces of one orientation run through a shared side in opposite directions, so it cancels
  // and the outer sides remain. Two unit squares side by side have eight sides, lose two and leave
  // a chain of six. Without a common side the faces are not joined.
  if (!RemoveRedundancy(all)) return false;
  if (all.size() < 3) {
    BIFC_CLogManager::Failed(kClip, m, "3 > vSegAll.size()", -1);
    return false;
  }
  BIFC_Face face;
  // If joining would enclose a hole, the sides form two loops, chainOne fails and the faces stay
  // separate.
  if (!chainOne(all, face)) {
    BIFC_CLogManager::Failed(kClip, m, "Failed To Joint Segs.", -1);
    return false;
  }
  TrimFace(face);
  if (face.size() < 4) {
    BIFC_CLogManager::Failed(kClip, m, "4 > sNewFace.size()", -1);
    return false;
  }
  out = face;
  return true;
}

void JointFaces(BIFC_Polyhedron& faces, BIFC_Polyhedron& out) {
  for (size_t i = 0; i < faces.size(); ++i) {
    if (i + 1 == faces.size()) {
      out.push_back(faces[i]);
      break;
    }
    bool joined = false;
    for (size_t j = i + 1; j < faces.size() && !joined; ++j) {
      BIFC_Face merged;
      if (Joint2Faces(faces[i], faces[j], merged)) {
        // The merged face replaces the later partner, so it is tried again when i reaches that
        // slot. Three faces in a row end up in the last slot and are output once.
        faces[j] = merged;
        joined = true;
      }
    }
    if (!joined) out.push_back(faces[i]);
  }
}

int CancelFacePair(BIFC_Face& a, BIFC_Face& b, BIFC_Polyhedron& out) {
  if (a.size() < 4 || b.size() < 4) return 0;
  BIFC_SegList all = FaceToSegs(a);
  const BIFC_SegList sb = FaceToSegs(b);
  all.insert(all.end(), sb.begin(), sb.end());
  // For faces of opposite orientation this removes the common outline. A 10 by 10 face against a
  // 10 by 4 one along the same side leaves the outline of a 10 by 6 face; identical faces leave
  // nothing.
  if (!RemoveRedundancy(all)) return 0;
  if (all.empty()) return 1;
  BIFC_Polyhedron made;
  if (!AddNewFace(all, made)) return 0;
  out.insert(out.end(), made.begin(), made.end());
  return 1;
}

void CancelOppositeFaces(BIFC_Polyhedron& group, BIFC_Polyhedron& out) {
  size_t rounds = 0;
  while (group.size() >= 2 && ++rounds < kMaxRounds) {
    BIFC_Face first = group.front();
    BIFC_Polyhedron next;
    bool consumed = false;
    for (size_t i = 1; i < group.size(); ++i) {
      if (!consumed) {
        BIFC_Polyhedron made;
        if (CancelFacePair(first, group[i], made)) {
          consumed = true;
          // The remainder joins the next round in place of the pair, so it can still cancel
          // against other faces of the group.
          next.insert(next.end(), made.begin(), made.end());
          continue;
        }
      }
      next.push_back(group[i]);
    }
    if (!consumed) out.push_back(first);
    group.swap(next);
  }
  out.insert(out.end(), group.begin(), group.end());
  group.clear();
}

namespace {

// Faces with their normals, computed once: the cleaning steps compare every face with every
// other one.
struct NormalFaces {
  // normals[i] belongs to faces[i]; whatever removes or moves a face must do the same with its
  // normal.
  BIFC_Polyhedron faces;
  std::vector<BIFC_CVect> normals;
  explicit NormalFaces(BIFC_Polyhedron f = {}) : faces(std::move(f)) {
    normals.resize(faces.size());
    for (size_t i = 0; i < faces.size(); ++i) BIFC_CGeometry::GetFaceNormal(faces[i], normals[i]);
  }
};

// The last face taken out with the faces in its plane of the same (or the opposite)
// orientation, as GetSamePlane gathers them; false (nothing else taken) when its plane has no
// constants or a face is too short to have one.
bool takeCoplanar(NormalFaces& nf, bool sameOrientation, BIFC_Polyhedron& group) {
  // The list must not be empty. Face and normal are removed together to keep the two vectors in
  // step.
  group.assign(1, std::move(nf.faces.back()));
  nf.faces.pop_back();
  nf.normals.pop_back();
  BIFC_CAxis2Placement pos;
  double a, b, c, d;
  if (!BIFC_CGeometry::GetPlaneConstants(group.front(), pos, a, b, c, d)) {
    BIFC_CLogManager::Failed(kClip, "GetSamePlane", "BIFC_CGeometry::GetPlaneConstants()", -1);
    return false;
  }
  // Checked before anything is moved, so on false the group holds just the one face and the others
  // remain in nf.
  for (const BIFC_Face& q : nf.faces)
    if (q.size() < 4) return false;
  NormalFaces rest;
  for (size_t i = 0; i < nf.faces.size(); ++i) {
    const BIFC_CVect qn = sameOrientation ? nf.normals[i] : nf.normals[i] * -1.0;
    const BIFC_CVect& p = nf.faces[i].front();
    if (qn == pos.Axis && lfigCmpr0D(a * p.x + b * p.y + c * zOf(p) + d) == 0) {
      group.push_back(std::move(nf.faces[i]));
    } else {
      rest.faces.push_back(std::move(nf.faces[i]));
      rest.normals.push_back(nf.normals[i]);
    }
  }
  nf = std::move(rest);
  return true;
}

}  // namespace

bool TrimPolyhedron(BIFC_Polyhedron& polyhedron) {
  const char* m = "TrimPolyhedron";
  auto trimAll = [&](BIFC_Polyhedron& faces, const char* report) {
    BIFC_Polyhedron valid;
    for (BIFC_Face& f : faces) {
      if (TrimFace(f))
        valid.push_back(std::move(f));
      else
        BIFC_CLogManager::Report(kClip, m, report);
    }
    faces.swap(valid);
  };
  BIFC_Polyhedron faces = polyhedron;
  trimAll(faces, "Cut Invalid Face(1).");
  if (faces.empty()) return false;
  // Coplanar faces of opposite orientation cancel where they overlap.
  BIFC_Polyhedron cancelled;
  NormalFaces work(std::move(faces));
  // Each round takes at least one face out, so the loop ends.
  while (!work.faces.empty()) {
    BIFC_Polyhedron group;
    if (!takeCoplanar(work, false, group)) {
      cancelled.push_back(std::move(group.front()));
      continue;
    }
    CancelOppositeFaces(group, cancelled);
  }
  trimAll(cancelled, "Cut Invalid Face(2).");
  if (cancelled.empty()) return false;
  // Coplanar faces of one orientation are joined.
  BIFC_Polyhedron joined;
  // Built from a copy, since cancelled is still needed as the result if joining is given up.
  NormalFaces rest(cancelled);
  while (!rest.faces.empty()) {
    BIFC_Polyhedron group;
    if (!takeCoplanar(rest, true, group)) {
      polyhedron = cancelled;
      return true;
    }
    JointFaces(group, joined);
  }
  // Joining can only lower the number of faces, so an equal count means that nothing was joined.
  const bool anyJoined = joined.size() < cancelled.size();
  if (!anyJoined) {
    polyhedron = cancelled;
    return true;
  }
  if (joined.empty()) return false;
  BIFC_CLogManager::Report(kClip, m, "Jointed Some Faces.");
  polyhedron = joined;
  return true;
}
