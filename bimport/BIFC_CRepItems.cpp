// Representation items: swept solids (extruded and revolved), bounding boxes, face-based and
// shell-based surface models, manifold solid breps with their face bounds, and mapped items.
#include <algorithm>
#include <cmath>
#include "BIFC_CLogManager.h"
#include "BIFC_CRepresentation.h"
#include "B_CIfcEntity.h"
#include "B_CIfcHolder.h"
#include "geomkit.h"

namespace {
const char kSwept[] = "BIFC_CSweptAreaSolid_Item";
const char kBox[] = "BIFC_CBoudingBox_Item";
const char kSurface[] = "BIFC_CSurfaceModel_Item";
const char kBrep[] = "BIFC_ManifoldSolidBrep_Item";
const char kBound[] = "BIFC_CFaceBound";
const char kMapped[] = "BIFC_CMappedItem_Item";

int maxDim(int a, int b) { return a > b ? a : b; }

// A shape mapped to several places is read once: the face sets read while a mapped item reads
// its shape are kept, with what the reading answered, and handed out again for the next place.
// Only a reading that gave no message is kept (a second reading would give its messages again)
// and only one that began with empty lists (the answer then depends on the face set alone).
int s_nMappedDepth = 0;
// Holds the depth up for as long as the object lives, so it drops again however the scope is left.
// Mapped items inside mapped items count further up. Copying is deleted because a copy would count
// down once without having counted up.
struct MappedShape {
  MappedShape() { ++s_nMappedDepth; }
  ~MappedShape() { --s_nMappedDepth; }
  MappedShape(const MappedShape&) = delete;
  MappedShape& operator=(const MappedShape&) = delete;
};
// One kept reading: the two lists, the level that ReadBounds() returned, the reason it set, and
// the nesting trace recorded meanwhile, which GetBounds() replays before it uses the entry.
struct FaceSetRead {
  std::vector<BIFC_CFaceBound> outer, inner;
  int level = 0, reason = 0;
  BIFC_CNestingGuard::Trace trace;
};
BIFC_CModelCache<FaceSetRead>& faceSetCache() {
  static BIFC_CModelCache<FaceSetRead> c;
  return c;
}
}  // namespace

// ---- swept solids -----------------------------------------------------------------------------

BIFC_CSweptAreaSolid_Item::BIFC_CSweptAreaSolid_Item(const B_CIfcEntity& entity)
    : BIFC_CRepItem("IfcSweptAreaSolid") {
  BIFC_CLogManager scope(entity, false);
  const char* m = "constructor";
  if (entity.IsInherit("IfcExtrudedAreaSolid")) {
    m_eMyType = SWEEP_EXTRUDED;
  } else if (entity.IsInherit("IfcRevolvedAreaSolid")) {
    m_eMyType = SWEEP_REVOLVED;
  } else if (entity.IsInherit("IfcSurfaceCurveSweptAreaSolid")) {
    m_eMyType = SWEEP_SURFACE_CURVE;
  } else {
    BIFC_CLogManager::Illegal(kSwept, m, "Unknown Entity Type", 769);
    // The reason picks the first half of the user sentence in
    // BIFC_CRepresentation::GetErrorLogString(): -4 reads as an unexpected error, -3 as illegal
    // data, -2 as an unsupported form.
    m_nReason = -4;
    return;
  }
  B_CIfcEntity area;
  if (!entity.GetAttrEntity("SweptArea", area)) {
    BIFC_CLogManager::Illegal(kSwept, m, "SweptArea Not Exist", 515);
    m_nReason = -3;
    return;
  }
  {
    // The block ends the log scope of the area before the switch below, so a failure message there
    // falls under the solid again.
    BIFC_CLogManager areaScope(area, false);
    m_nReason = m_sProfile.SetObject(area);
  }
  // The profile's answer stays in m_nReason and also picks the level. 35 gives 18, whose sentence
  // warns of curves turned into polylines; 40 gives 70, whose sentence says that hollows are
  // ignored. Level 70 is also what GetExtrudedFig() tests before it puts out voids.
  switch (m_nReason) {
    case 35: m_nAbilityLevel = 18; break;
    case 40: m_nAbilityLevel = 70; break;
    case 60: m_nAbilityLevel = 80; break;
    case 100: m_nAbilityLevel = 100; break;
    default:
      BIFC_CLogManager::Failed(kSwept, m, "m_sProfile.SetObject()", 1);
      m_nAbilityLevel = 0;
      return;
  }
  B_CIfcEntity position;
  if (!entity.GetAttrEntity("Position", position)) {
    BIFC_CLogManager::Illegal(kSwept, m, "Position Not Exist", 515);
    m_nReason = -3;
    return;
  }
  if (!m_sPos.InitObject(position)) {
    BIFC_CLogManager::Failed(kSwept, m, "m_sPos.InitObject()", 513);
    m_nReason = -3;
    return;
  }
  // The level already holds the profile's value here, so this takes it back to 0 together with
  // setting reason -3.
  auto fail = [this]() {
    m_nAbilityLevel = 0;
    m_nReason = -3;
  };
  if (m_eMyType == SWEEP_EXTRUDED) {
    B_CIfcEntity dir;
    if (!entity.GetAttrEntity("ExtrudedDirection", dir)) {
      BIFC_CLogManager::Illegal(kSwept, m, "ExtrudedDirection Not Exist", 515);
      fail();
      return;
    }
    if (!BIFC_CGeometry::GetDirection(dir, m_sExtrudedDirection, nullptr)) {
      BIFC_CLogManager::Error(kSwept, m, "BIFC_CGeometry::GetDirection()", 513);
      fail();
      return;
    }
    if (!entity.GetAttr("Depth", m_dDepth)) {
      BIFC_CLogManager::Illegal(kSwept, m, "Depth Not Exist", 515);
      fail();
      return;
    }
  } else if (m_eMyType == SWEEP_REVOLVED) {
    B_CIfcEntity axis;
    if (!entity.GetAttrEntity("Axis", axis)) {
      BIFC_CLogManager::Illegal(kSwept, m, "Axis Not Exist", 515);
      fail();
      return;
    }
    if (!m_sAxis.InitObject(axis)) {
      BIFC_CLogManager::Failed(kSwept, m, "m_sAxis.InitObject()", 513);
      m_nReason = -3;
      return;
    }
    double angle = 0;
    if (!entity.GetAttr("Angle", angle)) {
      BIFC_CLogManager::Illegal(kSwept, m, "Angle Not Exist", 515);
      fail();
      return;
    }
    // An Angle that is itself zero within the tolerance stays 0; a nonzero one that comes back as
    // 0, such as a full 360 degrees, is set to 360 so that the sampling in GetRevolvedFig() has a
    // span to cover.
    m_dAngle = BIFC_CGeometry::GetAngleByDegree(angle);
    // A whole turn normalises to 0 degrees; it stays a whole turn.
    if (m_dAngle == 0 && lfigCmpr0D(angle) != 0) m_dAngle = 360;
  } else {
    BIFC_CLogManager::Unsupported(kSwept, m, "m_eMyType-SurfaceCurveSwept", 769);
    m_nAbilityLevel = 0;
    m_nReason = -2;
  }
}

// Scales the direction by the depth in the solid's own coordinates, then lets m_sPos turn it as a
// vector. Direction (0, 0, 1) with depth 3000 goes in as (0, 0, 3000); a two-dimensional direction
// gets z = 0.
bool BIFC_CSweptAreaSolid_Item::GetSweepVect(BIFC_CVect& out) const {
  const BIFC_CVect& d = m_sExtrudedDirection;
  const BIFC_CVect local(d.x * m_dDepth, d.y * m_dDepth, d.Dim() == 2 ? 0 : d.z * m_dDepth, 3);
  return m_sPos.CalcVect(local, out);
}

// Unlike GetSweepVect() this leaves the depth out, so the length is that of the direction as read.
// BIFC_CRepresentation::GetZVect() compares unit vectors for that reason.
bool BIFC_CSweptAreaSolid_Item::GetZVect(BIFC_CVect& out) const {
  if (m_eMyType != SWEEP_EXTRUDED) return false;
  return m_sPos.CalcVect(m_sExtrudedDirection, out);
}

// Both the profile and the direction are taken as read, before m_sPos places them, so the
// placement has no part in the answer.
bool BIFC_CSweptAreaSolid_Item::IsPerpendicularExtrude() const {
  return m_eMyType == SWEEP_EXTRUDED && m_sProfile.IsPerpendicular(m_sExtrudedDirection);
}

// The profile answers with a plain number that is cast unchecked, so its values have to stay in
// step with BaseType.
BIFC_CSweptFig::BaseType BIFC_CSweptAreaSolid_Item::GetSweepBaseKind() const {
  if (m_eMyType != SWEEP_EXTRUDED) return BIFC_CSweptFig::BASE_NONE;
  return static_cast<BIFC_CSweptFig::BaseType>(m_sProfile.SweepBaseKind());
}

// The answer tells the caller which list to read: 1 means figures, 2 means polyhedra, 0 means this
// group failed and -1 means there is no such group. A solid has one group, at step 0. Both lists
// are emptied first so that nothing of an earlier group remains.
int BIFC_CSweptAreaSolid_Item::GetFig(unsigned step, BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra) {
  figures.clear();
  polyhedra.clear();
  if (step != 0) return -1;
  switch (m_eMyType) {
    case SWEEP_EXTRUDED: return GetExtrudedFig(figures, polyhedra);
    case SWEEP_REVOLVED: return GetRevolvedFig(polyhedra);
    case SWEEP_SURFACE_CURVE:
      BIFC_CLogManager::Unsupported(kSwept, "GetFig", "SurfaceCurveSwept Not Supported", 769);
      return -1;
    default: return -1;
  }
}

// Puts the solid out as swept figures (1), or as polyhedra (2) when voids are wanted and the level
// is 70. If the voids or a conversion cannot be had, it falls back to the figures, which is why
// polyhedra is cleared before those returns.
int BIFC_CSweptAreaSolid_Item::GetExtrudedFig(BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra) {
  if (!GetSweptFig(figures) || figures.empty()) return 0;
  if (!m_bVoidsOut || m_nAbilityLevel != 70) return 1;
  const BIFC_CVect sweep = figures.front().sSweepVect;
  BIFC_PointLists voids;
  if (!m_sProfile.GetVoidsPoints(voids) || voids.empty()) return 1;
  for (const BIFC_CSweptFigP& fig : figures) {
    polyhedra.emplace_back();
    if (!BIFC_CRepresentation::SweepP2Polyhedron(fig, polyhedra.back())) {
      polyhedra.clear();
      return 1;
    }
  }
  // Gathers the end faces of the voids in one polyhedron: for each outline the placed face and the
  // same face moved along the sweep. Two voids give four faces.
  BIFC_Polyhedron caps;
  for (const auto& outline : voids) {
    BIFC_Face face, moved;
    for (const BIFC_CVect& p : outline) {
      BIFC_CVect q;
      if (!m_sPos.CalcPos(p, q)) {
        polyhedra.clear();
        return 1;
      }
      // The outline is in profile coordinates and is placed first; the sweep vector is added
      // afterwards, so it has to be in placed coordinates already.
      face.push_back(q);
      moved.push_back(q + sweep);
    }
    caps.push_back(face);
    caps.push_back(moved);
  }
  if (!caps.empty()) polyhedra.push_back(caps);
  // The voids are now part of the output, so level 70 with its sentence about ignored hollows no
  // longer holds. Level 90 gives no sentence. The figures are dropped because the polyhedra
  // replace them.
  m_nAbilityLevel = 90;
  figures.clear();
  return 2;
}

// Turns the outline points into a distance from the axis and a height, samples one ring per point,
// and joins the rings of neighbouring points with four-sided faces. Returns 2 on success and 0 on
// failure.
int BIFC_CSweptAreaSolid_Item::GetRevolvedFig(BIFC_PolyhedronList& polyhedra) {
  const char* m = "GetRevolvedFig";
  BIFC_PointLists outlines;
  if (!m_sProfile.GetBasePoints(outlines)) {
    BIFC_CLogManager::Failed(kSwept, m, "m_sProfile.GetBasePoints()", 1);
    return 0;
  }
  const BIFC_CVect& axisDir = m_sAxis.Axis;
  const BIFC_CVect& axisLoc = m_sAxis.Location;
  const tagRPT dir{axisDir.x, axisDir.y};
  // The angle that brings the axis direction to 90 degrees: an axis along x (0 degrees) gives a
  // turn of 90, one along y gives 0.
  const double turn = 90.0 - lfigGetPtAng(&dir);
  double rmax = 0;
  std::vector<int> direct;
  for (auto& outline : outlines) {
    for (BIFC_CVect& p : outline) {
      const tagRPT in{p.x, p.y};
      tagRPT t;
      ltransTurnPt(&in, nullptr, turn, &t);
      BIFC_CVect q(t.x - axisLoc.x, t.y - axisLoc.y, (p.Dim() == 2 ? 0 : p.z) - (axisLoc.Dim() == 2 ? 0 : axisLoc.z),
                   maxDim(p.Dim(), axisLoc.Dim()));
      rmax = std::max(rmax, std::fabs(q.x));
      // Stores the negated distance in x and the height in z, the two values the ring loop reads.
      // q = (300, 1000, 0) becomes (-300, 0, 1000).
      p = BIFC_CVect(-q.x, q.z, q.y, 3);
    }
    // Pushed for short outlines too, although they are skipped later, so that direct[o] keeps
    // matching outlines[o].
    direct.push_back(BIFC_CGeometry::GetSurfaceDirect(outline, BIFC_CVect(0, 0, 1, 3)));
  }
  // With no distance from the axis there is no surface to sweep. This also catches a profile that
  // gave no points, since rmax then stays 0.
  if (lfigCmpr0D(rmax) == 0) {
    BIFC_CLogManager::Failed(kSwept, m, "Points All Axis", 513);
    return 0;
  }
  // The largest radius, in millimetres, sets the angle step for the whole sweep.
  const double step = BIFC_CGeometry::GetHokanAngle(rmax * BIFC_CGeometry::GetLengthToMM());
  // The sample angles depend only on the span, so every ring of a sweep has the same count,
  // also for a point on the axis (a ring of one repeated point).
  const BIFC_CCalcCirEll sampler(rmax, rmax, step);
  std::vector<double> forward, backward;
  // Points on opposite sides of the axis start half a turn apart, so that a ring begins at its own
  // outline point. The point stored as (-300, 0, 1000) has a negative x and uses the angles from
  // 180: there the cosine is -1 and the sample is (300, 1000, 0), the q it came from.
  sampler.GetPointAngles(0, m_dAngle, true, forward);
  sampler.GetPointAngles(180, m_dAngle + 180, true, backward);
  for (size_t o = 0; o < outlines.size(); ++o) {
    const auto& outline = outlines[o];
    if (outline.size() < 2) continue;
    std::vector<BIFC_Face> rings;
    for (const BIFC_CVect& a : outline) {
      const double r = std::fabs(a.x);
      const std::vector<double>& angles = lfigCmpr0D(a.x) >= 0 ? forward : backward;
      BIFC_Face ring;
      for (double t : angles) {
        const BIFC_CVect s(-r * lfigCos(t), a.z, r * lfigSin(t), 3);
        BIFC_CVect placed;
        if (!m_sPos.CalcPos(s + axisLoc, placed)) {
          BIFC_CLogManager::Failed(kSwept, m, "m_sPos.CalcPos()", 257);
          return 0;
        }
        ring.push_back(placed);
      }
      rings.push_back(ring);
    }
    const size_t n = rings.size();
    // The modulo joins the last ring to the first, so an outline of four points gives four
    // polyhedra. Each holds one face fewer than its rings have points.
    for (size_t i = 0; i < n; ++i) {
      const BIFC_Face& ri = rings[i];
      const BIFC_Face& rj = rings[(i + 1) % n];
      // The face loop takes its bound from ri but indexes rj as well, so unequal rings must stop
      // here.
      if (ri.size() != rj.size()) {
        BIFC_CLogManager::Failed(kSwept, m, "Different Hokan Point Num", 257);
        return 0;
      }
      BIFC_Polyhedron ph;
      for (size_t k = 0; k + 1 < ri.size(); ++k) {
        // The sign of the outline's direction chooses the order of the corners; swapping ri and rj
        // reverses the way a face runs round. The first corner is repeated at the end to close the
        // face.
        if (direct[o] < 0)
          ph.push_back({ri[k], rj[k], rj[k + 1], ri[k + 1], ri[k]});
        else
          ph.push_back({rj[k], ri[k], ri[k + 1], rj[k + 1], rj[k]});
      }
      polyhedra.push_back(ph);
    }
  }
  return 2;
}

// ---- bounding boxes ---------------------------------------------------------------------------

BIFC_CBoudingBox_Item::BIFC_CBoudingBox_Item(const B_CIfcEntity& entity) : BIFC_CRepItem("IfcBoundingBox") {
  const char* m = "constructor";
  B_CIfcEntity corner;
  if (!entity.GetAttrEntity("Corner", corner)) {
    BIFC_CLogManager::Illegal(kBox, m, "_Entity.GetAttrEntity(Corner)", 515);
    m_nReason = -3;
    return;
  }
  if (!BIFC_CGeometry::GetCartesianPoint(corner, m_sCorner)) {
    BIFC_CLogManager::Error(kBox, m, "BIFC_CGeometry::GetCartesianPoint()", 513);
    m_nReason = -3;
    return;
  }
  if (!entity.GetAttr("XDim", m_dXDim) || !entity.GetAttr("YDim", m_dYDim) || !entity.GetAttr("ZDim", m_dZDim)) {
    BIFC_CLogManager::Illegal(kBox, m, "_Entity.GetAttr(XDim)", 515);
    m_nReason = -3;
    return;
  }
  // Level 10 leads to the sentence that a box enclosing the whole body was placed because the real
  // shape could not be developed.
  m_nAbilityLevel = 10;
}

int BIFC_CBoudingBox_Item::GetFig(unsigned step, BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra) {
  figures.clear();
  polyhedra.clear();
  // Level 0 means there is no box to put out.
  if (step != 0 || m_nAbilityLevel == 0) return -1;
  BIFC_CSweptFigP fig;
  const BIFC_CVect& c = m_sCorner;
  // The base is a closed ring, so the first corner comes again as the fifth point. With the corner
  // at the origin, XDim 2 and YDim 3 it runs (0,0), (2,0), (2,3), (0,3), (0,0), and is then swept
  // by ZDim along z.
  fig.vBasePoint = {c, c + BIFC_CVect(m_dXDim, 0, 0, 3), c + BIFC_CVect(m_dXDim, m_dYDim, 0, 3),
                    c + BIFC_CVect(0, m_dYDim, 0, 3), c};
  fig.sSweepVect = BIFC_CVect(0, 0, m_dZDim, 3);
  figures.push_back(fig);
  return 1;
}

// ---- face bounds, surface models and breps ------------------------------------------------------

int BIFC_CFaceBound::SetBound(const B_CIfcEntity& bound, std::vector<BIFC_CFaceBound>& list) {
  // Returns -3 when an attribute is missing, otherwise what SetObject() answered for the loop.
  // ReadBounds() grades the face set by these numbers, and a result of 0 or less counts as a
  // failed bound.
  const char* m = "SetBound";
  bool orientation = true;
  if (!bound.GetAttr("Orientation", orientation)) {
    BIFC_CLogManager::Illegal(kBound, m, "Orientation Not Exist", 515);
    return -3;
  }
  B_CIfcEntity loop;
  if (!bound.GetAttrEntity("Bound", loop)) {
    BIFC_CLogManager::Illegal(kBound, m, "Bound Not Exist", 515);
    return -3;
  }
  // Built apart from the list and moved in only on success, so a loop that cannot be read leaves
  // no entry behind.
  BIFC_CFaceBound fb;
  fb.m_bOrientation = orientation;
  int r;
  {
    BIFC_CLogManager scope(loop, false);
    r = fb.m_sBound.SetObject(loop);
  }
  if (r > 0)
    list.push_back(std::move(fb));
  else
    BIFC_CLogManager::Failed(kBound, m, "sBound.m_sBound.SetObject()", 513);
  return r;
}

void BIFC_CFaceBound::ForgetShared() { faceSetCache().Forget(); }

// Wraps ReadBounds() with the cache for mapped shapes. Several face sets of one surface model
// share the lists, so once the first has filled them the others are read directly, even below a
// mapped item.
int BIFC_CFaceBound::GetBounds(const B_CIfcEntity& faceSet, std::vector<BIFC_CFaceBound>& outer,
                               std::vector<BIFC_CFaceBound>& inner, int& reason) {
  const auto* h = static_cast<const BIFC_CEntityHolder*>(faceSet.Handle());
  if (s_nMappedDepth == 0 || !outer.empty() || !inner.empty() || !h || !h->entity)
    return ReadBounds(faceSet, outer, inner, reason);
  BIFC_CModelCache<FaceSetRead>& cache = faceSetCache();
  // A kept reading is used only if Replay() accepts its nesting trace at this place. Otherwise the
  // face set is read again, and the new reading is put into the cache if it gave no message.
  if (const FaceSetRead* known = cache.Find(h); known && BIFC_CNestingGuard::Replay(known->trace)) {
    outer = known->outer;
    inner = known->inner;
    reason = known->reason;
    return known->level;
  }
  FaceSetRead read;
  const uint64_t messages = BIFC_CLogManager::MessageCount();
  {
    // The recording refers to read.trace, so the block has to end before read is moved into the
    // cache.
    const BIFC_CNestingGuard::Recording recording(read.trace);
    read.level = ReadBounds(faceSet, outer, inner, reason);
  }
  if (BIFC_CLogManager::MessageCount() == messages) {
    // Copied, not moved, because the caller goes on using its own lists.
    read.outer = outer;
    read.inner = inner;
    read.reason = reason;
    cache.Put(h, std::move(read));
  }
  return read.level;
}

// Appends the bounds of the faces to the two lists and returns the level, 0 when nothing usable
// was read. The reason stays -3 on the early returns, also for level 13, where part of the bounds
// failed; otherwise it becomes the lowest result of the bounds.
int BIFC_CFaceBound::ReadBounds(const B_CIfcEntity& faceSet, std::vector<BIFC_CFaceBound>& outer,
                                std::vector<BIFC_CFaceBound>& inner, int& reason) {
  const char* m = "GetBounds";
  reason = -3;
  std::vector<B_CIfcEntity> faces;
  if (!faceSet.GetAttrEntities("CfsFaces", faces)) {
    BIFC_CLogManager::Illegal(kBound, m, "CfsFaces Not Exist", 515);
    return 0;
  }
  if (faces.empty()) {
    BIFC_CLogManager::Illegal(kBound, m, "IfcFace Not Exist", 515);
    return 0;
  }
  // The results of the bounds: only the lowest and the highest matter.
  bool anyResult = false;
  int lowest = 0, highest = 0;
  bool someFailed = false;
  // Room for one outer bound per face. A surface model gathers the bounds of all its face sets
  // into one list, so the room grows at least twofold, never by one face set at a time.
  if (outer.capacity() < outer.size() + faces.size())
    outer.reserve(std::max(outer.size() + faces.size(), 2 * outer.capacity()));
  for (const B_CIfcEntity& face : faces) {
    BIFC_CLogManager scope(face, false);
    std::vector<B_CIfcEntity> bounds;
    if (!face.GetAttrEntities("Bounds", bounds)) {
      BIFC_CLogManager::Illegal(kBound, m, "Bounds Not Exist", 515);
      someFailed = true;
      continue;
    }
    if (bounds.empty()) {
      BIFC_CLogManager::Illegal(kBound, m, "IfcFaceBound Not Exist", 515);
      someFailed = true;
      continue;
    }
    for (const B_CIfcEntity& b : bounds) {
      // A lone bound is the outline of its face even when it is not marked as an outer bound.
      const bool toOuter = bounds.size() == 1 || b.IsInherit("IfcFaceOuterBound");
      const int r = SetBound(b, toOuter ? outer : inner);
      // The first result replaces the starting 0. Without anyResult, the results 60 and 100 would
      // give a lowest value of 0.
      lowest = anyResult ? std::min(lowest, r) : r;
      highest = anyResult ? std::max(highest, r) : r;
      anyResult = true;
      if (r <= 0) someFailed = true;
    }
  }
  // When no face marked an outer bound, the gathered bounds are taken as outlines, since an empty
  // outer list would mean level 0.
  if (outer.empty() && !inner.empty()) outer.swap(inner);
  if (!anyResult || highest <= 0 || outer.empty()) return 0;
  if (someFailed) return 13;
  reason = lowest;
  // The order of the tests matters: a low reason outranks holes, and holes outrank the grade of
  // the outlines. Results 100 and 60 without inner bounds give reason 60 and level 80; if both
  // were 100 the level would be 90.
  if (reason < 40) return 5;
  if (!inner.empty()) return 60;
  if (reason == 60) return 80;
  return 90;
}

// Appends one face per bound to out and keeps what was there, so outer and inner bounds can go
// into the same polyhedron. A bound that fails is logged and left out; the answer is true if at
// least one face was made.
bool BIFC_CFaceBound::GetFig(const std::vector<BIFC_CFaceBound>& list, BIFC_Polyhedron& out) {
  bool made = false;
  for (const BIFC_CFaceBound& b : list) {
    out.emplace_back();
    if (!b.m_sBound.GetPolylinePoints(out.back(), b.m_bOrientation)) {
      BIFC_CLogManager::Error(kBound, "GetFig", "it->GetPolylinePoints()", 1);
      // The face was added before it was filled, so it has to be taken off again.
      out.pop_back();
      continue;
    }
    const BIFC_Face& f = out.back();
    // An open face is reported but stays in the output. The test for an empty face comes first
    // because front() and back() need an element.
    if (f.empty() || f.front() != f.back())
      BIFC_CLogManager::AddInfo(BIFC_CLogManager::WARN,
                                "BIFC_CFaceBound::GetFig() : Not Coincident Start And End Vertices(Illegal Data)", -1);
    made = true;
  }
  return made;
}

BIFC_CSurfaceModel_Item::BIFC_CSurfaceModel_Item(const B_CIfcEntity& entity)
    : BIFC_CRepItem(entity.IsInherit("IfcFaceBasedSurfaceModel") ? "IfcFaceBasedSurfaceModel"
                                                                 : "IfcShellBasedSurfaceModel") {
  const char* attr = entity.IsInherit("IfcFaceBasedSurfaceModel") ? "FbsmFaces" : "SbsmBoundary";
  std::vector<B_CIfcEntity> sets;
  if (!entity.GetAttrEntities(attr, sets) || sets.empty()) {
    CString text;
    text.Format("%s(IfcConnectedFaceSet) Not Exist", attr);
    BIFC_CLogManager::Illegal(kSurface, "constructor", text, 515);
    m_nReason = -3;
    return;
  }
  // Usable and failed face sets are kept apart because a mixture has a level of its own, 13, with
  // the lowest reason among the failed ones.
  std::vector<std::pair<int, int>> good;
  std::vector<int> bad;
  for (const B_CIfcEntity& set : sets) {
    int reason = -3;
    const int level = BIFC_CFaceBound::GetBounds(set, m_vOuter, m_vInner, reason);
    if (level != 0)
      good.emplace_back(level, reason);
    else
      bad.push_back(reason);
  }
  if (!good.empty() && !bad.empty()) {
    m_nAbilityLevel = 13;
    m_nReason = *std::min_element(bad.begin(), bad.end());
  } else if (!good.empty()) {
    // Starts at the top and takes the lowest level and the lowest reason separately. Sets of (90,
    // 100) and (80, 60) give level 80 and reason 60.
    m_nAbilityLevel = 100;
    m_nReason = 100;
    for (const auto& [level, reason] : good) {
      m_nAbilityLevel = std::min(m_nAbilityLevel, level);
      m_nReason = std::min(m_nReason, reason);
    }
  } else {
    m_nReason = *std::min_element(bad.begin(), bad.end());
  }
}

int BIFC_CSurfaceModel_Item::GetFig(unsigned step, BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra) {
  return FacesFig(step, figures, polyhedra);
}

int BIFC_CSurfaceModel_Item::FacesFig(unsigned step, BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra) {
  figures.clear();
  polyhedra.clear();
  if (step != 0) return -1;
  BIFC_Polyhedron ph;
  const bool made = BIFC_CFaceBound::GetFig(m_vOuter, ph);
  if (!m_vInner.empty()) {
    BIFC_CFaceBound::GetFig(m_vInner, ph);
    // Level 60 says that holes were ignored. They have now been put out as faces, so the level
    // rises to 90. A brep that is at 60 because of its Voids and has no inner bounds stays at 60.
    if (m_nAbilityLevel == 60) m_nAbilityLevel = 90;
  }
  if (!made) return 0;
  polyhedra.push_back(ph);
  return 2;
}

BIFC_ManifoldSolidBrep_Item::BIFC_ManifoldSolidBrep_Item(const B_CIfcEntity& entity)
    : BIFC_CSurfaceModel_Item("IfcManifoldSolidBrep") {
  B_CIfcEntity outer;
  if (!entity.GetAttrEntity("Outer", outer)) {
    BIFC_CLogManager::Illegal(kBrep, "constructor", "Outer Not Exist", 515);
    m_nReason = -3;
    return;
  }
  // GetBounds() writes the reason straight into the member. The lists are those of the base class,
  // so its face output serves the brep too.
  m_nAbilityLevel = BIFC_CFaceBound::GetBounds(outer, m_vOuter, m_vInner, m_nReason);
  // The Voids shells are counted but not read, so the level is held at 60, whose sentence tells of
  // ignored holes. Lower levels such as 13 or 5 stay as they are.
  if (m_nAbilityLevel > 60 && entity.IsInherit("IfcFacetedBrepWithVoids") && entity.GetAttrEntitiesCount("Voids") > 0)
    m_nAbilityLevel = 60;
}

// ---- mapped items -----------------------------------------------------------------------------

BIFC_CMappedItem_Item::BIFC_CMappedItem_Item(const B_CIfcEntity& entity) : BIFC_CRepItem("IfcMappedItem") {
  const char* m = "constructor";
  // Set first so that each early return below reports illegal data; the last line replaces it with
  // the reason of the mapped representation.
  m_nReason = -3;
  B_CIfcEntity target, source;
  if (!entity.GetAttrEntity("MappingTarget", target)) {
    BIFC_CLogManager::Illegal(kMapped, m, "MappingTarget Not Exist", 515);
    return;
  }
  if (!entity.GetAttrEntity("MappingSource", source)) {
    BIFC_CLogManager::Illegal(kMapped, m, "MappingSource Not Exist", 515);
    return;
  }
  B_CIfcEntity origin;
  if (!target.GetAttrEntity("LocalOrigin", origin)) {
    BIFC_CLogManager::Illegal(kMapped, m, "LocalOrigin Not Exist", 515);
    return;
  }
  if (!BIFC_CGeometry::GetCartesianPoint(origin, m_sTarget.Location)) {
    BIFC_CLogManager::Error(kMapped, m, "BIFC_CGeometry::GetCartesianPoint()", 513);
    return;
  }
  // The axes are optional. Those that are absent keep these unit directions.
  m_sTarget.RefDirection = BIFC_CVect(1, 0, 0, 3);
  m_sTarget.YDirection = BIFC_CVect(0, 1, 0, 3);
  m_sTarget.Axis = BIFC_CVect(0, 0, 1, 3);
  B_CIfcEntity dir;
  if (target.GetAttrEntity("Axis1", dir)) BIFC_CGeometry::GetDirection(dir, m_sTarget.RefDirection, nullptr);
  if (target.GetAttrEntity("Axis2", dir)) BIFC_CGeometry::GetDirection(dir, m_sTarget.YDirection, nullptr);
  if (target.GetAttrEntity("Axis3", dir)) BIFC_CGeometry::GetDirection(dir, m_sTarget.Axis, nullptr);
  // Scale applies to the three axes, and Scale2 and Scale3 then replace y and z where present.
  // Scale 2 with Scale3 5 and no Scale2 gives 2, 2 and 5.
  if (target.GetAttr("Scale", m_dScaleX)) {
    m_dScaleY = m_dScaleZ = m_dScaleX;
  }
  target.GetAttr("Scale2", m_dScaleY);
  target.GetAttr("Scale3", m_dScaleZ);
  B_CIfcEntity mappingOrigin, mapped;
  if (!source.GetAttrEntity("MappingOrigin", mappingOrigin)) {
    BIFC_CLogManager::Illegal(kMapped, m, "MappingOrigin Not Exist", 515);
    return;
  }
  if (!m_sOrigin.InitObject(mappingOrigin)) {
    BIFC_CLogManager::Error(kMapped, m, "m_sOrigin.InitObject()", 513);
    return;
  }
  if (!source.GetAttrEntity("MappedRepresentation", mapped)) {
    BIFC_CLogManager::Illegal(kMapped, m, "MappedRepresentation Not Exist", 515);
    return;
  }
  // Has to live while the representation below is built, because it switches on the sharing of
  // face sets in GetBounds().
  const MappedShape shape;
  // The item owns this representation and its destructor deletes it. The early returns above leave
  // without creating one, so the other methods test the pointer.
  m_pMappedRep = new BIFC_CRepresentation(mapped);
  m_nAbilityLevel = m_pMappedRep->AbilityLevel();
  m_nReason = m_pMappedRep->Reason();
}

BIFC_CMappedItem_Item::~BIFC_CMappedItem_Item() { delete m_pMappedRep; }

void BIFC_CMappedItem_Item::SetSweepVoidsOut(bool voidsOut) {
  m_bVoidsOut = voidsOut;
  if (m_pMappedRep) m_pMappedRep->SetSweepVoidsOut(voidsOut);
}

// Places the point by the mapping origin, scales it, then places it by the target. For a vector
// the image of the zero point is subtracted, which removes the shift. With scale 2, a target at
// (100, 0, 0) and no turning, (1, 0, 0) becomes (102, 0, 0) as a point and (2, 0, 0) as a vector.
bool BIFC_CMappedItem_Item::MapPoint(const BIFC_CVect& in, BIFC_CVect& out, bool asVector) const {
  auto map = [this](const BIFC_CVect& v, BIFC_CVect& r) {
    BIFC_CVect p;
    if (!m_sOrigin.CalcPos(v, p)) return false;
    p.x *= m_dScaleX;
    p.y *= m_dScaleY;
    p.z *= m_dScaleZ;
    return m_sTarget.CalcPos(p, r);
  };
  if (!map(in, out)) return false;
  if (!asVector) return true;
  BIFC_CVect o;
  if (!map(BIFC_CVect(0, 0, 0, 3), o)) return false;
  out = out - o;
  return true;
}

bool BIFC_CMappedItem_Item::GetZVect(BIFC_CVect& out) const {
  BIFC_CVect v;
  if (!m_pMappedRep || !m_pMappedRep->GetZVect(v)) return false;
  return MapPoint(v, out, true);
}

BIFC_CSweptFig::BaseType BIFC_CMappedItem_Item::GetSweepBaseKind() const {
  const BIFC_CRepresentation* solid = m_pMappedRep ? m_pMappedRep->GetSweptSolid() : nullptr;
  return solid ? solid->GetSweepBaseKind() : BIFC_CSweptFig::BASE_NONE;
}

// Besides the base points, a circle or an arc carries its centre and radius, and an arc also its
// two ends and a second radius. They have to be mapped along, or they would no longer fit the
// moved outline.
void BIFC_CMappedItem_Item::MapFig(BIFC_CSweptFig& fig) const {
  BIFC_CVect v;
  MapPoint(fig.sSweepVect, v, true);
  fig.sSweepVect = v;
  for (BIFC_CVect& p : fig.vBasePoint) {
    MapPoint(p, v, false);
    p = v;
  }
  if (fig.eBaseType == BIFC_CSweptFig::BASE_CIRCLE || fig.eBaseType == BIFC_CSweptFig::BASE_ARCW) {
    MapPoint(fig.sCenter, v, false);
    fig.sCenter = v;
    fig.dbRadius = MapRadius(fig.dbRadius);
  }
  if (fig.eBaseType == BIFC_CSweptFig::BASE_ARCW) {
    MapPoint(fig.sArcStart, v, false);
    fig.sArcStart = v;
    MapPoint(fig.sArcEnd, v, false);
    fig.sArcEnd = v;
    fig.dbRadius2 = MapRadius(fig.dbRadius2);
  }
}

// Maps a vector of length r along x and measures the result, so that one direction decides the
// scale. With unit axes and scale 2 throughout, 50 becomes 100.
double BIFC_CMappedItem_Item::MapRadius(double r) const {
  BIFC_CVect v;
  MapPoint(BIFC_CVect(r, 0, 0, 3), v, true);
  return v.Length();
}

// Walks the output groups of the mapped items with one running step number. m_nCurItem and
// m_nBaseStep remember the place between calls, so steps are to be asked for in rising order from
// 0, which starts the walk again.
int BIFC_CMappedItem_Item::GetFig(unsigned step, BIFC_SweptFigList& figures, BIFC_PolyhedronList& polyhedra) {
  figures.clear();
  polyhedra.clear();
  if (!m_pMappedRep) return -1;
  if (step == 0) {
    m_nCurItem = 0;
    m_nBaseStep = 0;
  } else if (step < m_nBaseStep) {
    return -1;
  }
  int r = -1;
  while (m_nCurItem < m_pMappedRep->GetItemNum()) {
    BIFC_CRepItem* item = m_pMappedRep->GetItem(m_nCurItem);
    r = item ? item->GetFig(step - m_nBaseStep, figures, polyhedra) : -1;
    if (r >= 0) break;
    ++m_nCurItem;
    // The next item counts its own groups from 0. If item 0 has one group, step 1 moves on to item
    // 1 with base 1 and asks it for its step 0.
    m_nBaseStep = step;
  }
  if (r == 1) {
    for (BIFC_CSweptFigP& fig : figures) MapFig(fig);
  } else if (r >= 0) {
    for (BIFC_Polyhedron& ph : polyhedra)
      for (BIFC_Face& face : ph)
        for (BIFC_CVect& p : face) {
          BIFC_CVect q;
          MapPoint(p, q, false);
          p = q;
        }
  }
  // Putting out the shape can raise the level of an item, for instance from 70 to 90 once voids
  // are output, so the values copied in the constructor are taken anew.
  m_nAbilityLevel = m_pMappedRep->AbilityLevel();
  m_nReason = m_pMappedRep->Reason();
  return r;
}
