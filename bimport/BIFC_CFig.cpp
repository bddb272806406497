// Curves of the IFC import: reading lines, conics, polylines, loops, Bézier, trimmed and
// composite curves, and their polylines.
#include "BIFC_CFig.h"
#include <algorithm>
#include <cstring>
#include "BIFC_CLogManager.h"
#include "B_CIfcEntity.h"
#include "bform.h"
#include "corekit.h"
#include "geomkit.h"

namespace {
const char kFig[] = "BIFC_CFig";

// The parameter that the host's Bézier interpolation samples each cubic piece with.
constexpr double kBezierStep = 0.332;
constexpr uint32_t kBezierWork = 0xA00000;

// A two-dimensional point gets z = 0 here, so its own z member is never read.
tagRPT3 rpt3(const BIFC_CVect& v) { return {v.x, v.y, v.Dim() == 2 ? 0.0 : v.z}; }
}  // namespace

// ---- reading ----------------------------------------------------------------------------------

int BIFC_CFig::SetObject(const B_CIfcEntity& entity) {
  BIFC_CLogManager scope(entity, false);
  // A composite curve calls SetObject again for every segment's parent curve, so the depth has to
  // be bounded here. Exceeding it returns -3, the same code as missing data.
  const BIFC_CNestingGuard nesting(entity);
  if (nesting.TooDeep()) {
    BIFC_CLogManager::Illegal(kFig, "SetObject", "Curves Nested Too Deep", 513);
    return -3;
  }
  if (!entity.IsInherit("IfcCurve") && !entity.IsInherit("IfcLoop")) {
    BIFC_CLogManager::Illegal(kFig, "SetObject", "Neither IfcCurve nor IfcLoop", 257);
    return -5;
  }
  if (entity.IsInherit("IfcLine")) return SetLine(entity, m_eType);
  if (entity.IsInherit("IfcCircle") || entity.IsInherit("IfcEllipse")) return SetCircleEllipse(entity, m_eType);
  if (entity.IsInherit("IfcPolyline") || entity.IsInherit("IfcPolyLoop") || entity.IsInherit("IfcBezierCurve"))
    return SetPoly(entity);
  if (entity.IsInherit("IfcTrimmedCurve")) return SetTrimmedCurve(entity);
  if (entity.IsInherit("IfcCompositeCurve")) return SetCompositeCurve(entity);
  if (entity.IsInherit("IfcOffsetCurve2D")) {
    BIFC_CLogManager::Unsupported(kFig, "SetObject", "IfcOffsetCurve2D Not Implemented Yet", 769);
    return -2;
  }
  if (entity.IsInherit("IfcOffsetCurve3D")) {
    BIFC_CLogManager::Unsupported(kFig, "SetObject", "IfcOffsetCurve3D Not Implemented Yet", 769);
    return -2;
  }
  BIFC_CLogManager::Unsupported(kFig, "SetObject", "Not Implemented Yet(Unknown Fig Type)", 769);
  return -4;
}

// The type goes to `kind` rather than straight to m_eType because SetTrimmedCurve also calls this
// for its basis curve. There the result belongs in m_eBasisType, while m_eType stays FIG_TRIMMED.
int BIFC_CFig::SetLine(const B_CIfcEntity& entity, FigType& kind) {
  if (!entity.IsInherit("IfcLine")) {
    BIFC_CLogManager::Failed(kFig, "SetLine", "Not Line", 257);
    return -5;
  }
  kind = FIG_LINE;
  B_CIfcEntity pnt, dir, orientation;
  if (!entity.GetAttrEntity("Pnt", pnt)) {
    BIFC_CLogManager::Illegal(kFig, "SetLine", "Pnt Not Exist", 515);
    return -3;
  }
  if (!BIFC_CGeometry::GetCartesianPoint(pnt, m_sLinePnt)) {
    BIFC_CLogManager::Failed(kFig, "SetLine", "BIFC_CGeometry::GetCartesianPoint()", 515);
    return -3;
  }
  if (!entity.GetAttrEntity("Dir", dir)) {
    BIFC_CLogManager::Illegal(kFig, "SetLine", "Dir Not Exist", 515);
    return -3;
  }
  if (!dir.GetAttrEntity("Orientation", orientation)) {
    BIFC_CLogManager::Illegal(kFig, "SetLine", "Orientation Not Exist", 515);
    return -3;
  }
  double magnitude = 0;
  if (!dir.GetAttr("Magnitude", magnitude)) {
    BIFC_CLogManager::Illegal(kFig, "SetLine", "Magnitude Not Exist", 515);
    return -3;
  }
  double length = 0;
  if (!BIFC_CGeometry::GetDirection(orientation, m_sLineDir, &length)) {
    BIFC_CLogManager::Failed(kFig, "SetLine", "BIFC_CGeometry::GetDirection()", 515);
    return -3;
  }
  // A Magnitude that compares equal to zero is replaced by the length GetDirection reported for
  // the orientation; with Magnitude 0 and a reported length of 5, the line is 5 long.
  m_dMagnitude = lfigCmpr0D(magnitude) == 0 ? length : magnitude;
  return 100;
}

// Fills the radii and placement shared by whole conics and trimmed ones; `kind` receives the type,
// as in SetLine. A circle sets only m_dRadius, so GetPolylinePoints_CirEll passes that radius
// twice instead of reading m_dRadius2.
int BIFC_CFig::SetCircleEllipse(const B_CIfcEntity& entity, FigType& kind) {
  if (entity.IsInherit("IfcCircle")) {
    kind = FIG_CIRCLE;
    if (!entity.GetAttr("Radius", m_dRadius)) {
      BIFC_CLogManager::Failed(kFig, "SetCircleEllipse", "Radius Not Exist", 515);
      return -3;
    }
  } else if (entity.IsInherit("IfcEllipse")) {
    kind = FIG_ELLIPSE;
    if (!entity.GetAttr("SemiAxis1", m_dRadius) || !entity.GetAttr("SemiAxis2", m_dRadius2)) {
      BIFC_CLogManager::Failed(kFig, "SetCircleEllipse", "SemiAxis1 or SemiAxis2", 515);
      return -3;
    }
  } else {
    BIFC_CLogManager::Failed(kFig, "SetCircleEllipse", "Neither Circle Nor Ellipse", 257);
    return -5;
  }
  B_CIfcEntity position;
  if (!entity.GetAttrEntity("Position", position)) {
    BIFC_CLogManager::Illegal(kFig, "SetCircleEllipse", "Position Not Exist", 515);
    return -3;
  }
  if (!m_sCenter.InitObject(position)) {
    BIFC_CLogManager::Failed(kFig, "SetCircleEllipse", "sCenter.InitObject()", 515);
    return -3;
  }
  return 60;
}

// Reads three entity types that differ only in the attribute holding their points. A loop is
// stored without its closing point, which GetPolylinePoints_Poly adds; a closed Bézier curve gets
// its closing point here.
int BIFC_CFig::SetPoly(const B_CIfcEntity& entity) {
  const char* attr;
  if (entity.IsInherit("IfcPolyline")) {
    m_eType = FIG_POLYLINE;
    attr = "Points";
  } else if (entity.IsInherit("IfcPolyLoop")) {
    m_eType = FIG_POLYLOOP;
    attr = "Polygon";
  } else if (entity.IsInherit("IfcBezierCurve")) {
    m_eType = FIG_BEZIER;
    attr = "ControlPointsList";
  } else {
    BIFC_CLogManager::Failed(kFig, "SetPoly", "Unknown Type", 257);
    return -5;
  }
  std::vector<B_CIfcEntity> points;
  if (!entity.GetAttrEntities(attr, points)) {
    CString text;
    text.Format("%s Not Exist", attr);
    BIFC_CLogManager::Illegal(kFig, "SetPoly", text, 515);
    return -3;
  }
  if (m_eType == FIG_BEZIER) {
    short closed = 0;
    // Only a value of exactly 1 closes the curve. A missing attribute or any other value leaves it
    // open and is not an error.
    if (entity.GetAttr("ClosedCurve", closed) && closed == 1) m_bClosed = true;
    BIFC_CLogManager::Report(kFig, "SetPoly", "Set BezierCurve Type");
  }
  m_vPoints.reserve(m_vPoints.size() + points.size() + 1);
  for (const B_CIfcEntity& p : points) {
    BIFC_CVect v;
    if (!BIFC_CGeometry::GetCartesianPoint(p, v)) {
      BIFC_CLogManager::Failed(kFig, "SetPoly", "BIFC_CGeometry::GetCartesianPoint()", 515);
      return -3;
    }
    m_vPoints.push_back(v);
  }
  // The first control point is repeated only when the list doesn't already end on it. Control
  // points A, B, C become A, B, C, A, while A, B, C, A stays as it is.
  if (m_eType == FIG_BEZIER && m_bClosed && !m_vPoints.empty() && m_vPoints.back() != m_vPoints.front())
    m_vPoints.push_back(m_vPoints.front());
  return m_eType == FIG_BEZIER ? 35 : 100;
}

// Collects the trims, then reads the basis. A trimmed line is reduced to its two end points in
// m_vPoints; a trimmed conic keeps two angles, plus the two points if those were used. Any other
// basis type ends as -5 from SetCircleEllipse.
int BIFC_CFig::SetTrimmedCurve(const B_CIfcEntity& entity) {
  const char* m = "SetTrimmedCurve";
  if (!entity.IsInherit("IfcTrimmedCurve")) {
    BIFC_CLogManager::Failed(kFig, m, "Not TrimmedCurve", 257);
    return -5;
  }
  m_eType = FIG_TRIMMED;
  B_CIfcEntity basis;
  if (!entity.GetAttrEntity("BasisCurve", basis)) {
    BIFC_CLogManager::Illegal(kFig, m, "BasisCurve Not Exist", 515);
    return -3;
  }
  CString master;
  if (!entity.GetAttr("MasterRepresentation", master)) {
    BIFC_CLogManager::Illegal(kFig, m, "MasterRepresentation Not Exist", 515);
    return -3;
  }
  m_bCartesian = master.CompareNoCase("CARTESIAN") == 0;
  bool sense = true;
  if (!entity.GetAttr("SenseAgreement", sense)) {
    BIFC_CLogManager::Illegal(kFig, m, "SenseAgreement Not Exist", 515);
    return -3;
  }
  m_bSense = sense;

  // The two trims, each a set of trimming selects: room for two parameters and two points.
  std::vector<double> params;
  std::vector<BIFC_CVect> points;
  for (const char* trim : {"Trim1", "Trim2"}) {
    const long count = entity.GetAttrEntitiesCount(trim);
    for (long i = 0; i < count; ++i) {
      void* value = nullptr;
      B_CIfcEntity member;
      const int kind = entity.GetAttrSelectAggAt(trim, i, &value, member);
      if (kind == 4 && params.size() < 2) {
        params.push_back(*static_cast<double*>(value));
      } else if (kind == 6 && member.IsInherit("IfcCartesianPoint") && points.size() < 2) {
        BIFC_CVect p;
        if (BIFC_CGeometry::GetCartesianPoint(member, p)) points.push_back(p);
      }
    }
  }
  const bool byParam = params.size() == 2, byPoint = points.size() == 2;
  if (!byParam && !byPoint) {
    BIFC_CLogManager::Failed(kFig, m, "Get Trim1 or Trim2 Failed.", 515);
    return -3;
  }

  if (basis.IsInherit("IfcLine")) {
    const int r = SetLine(basis, m_eBasisType);
    if (r <= 0) {
      BIFC_CLogManager::Failed(kFig, m, "SetLine()", 1);
      return r;
    }
    // Parameters win unless both forms are present and the file prefers Cartesian trims; with
    // points alone, the points are used whatever the preference. A parameter counts in multiples
    // of the line's magnitude: with a unit direction along x, start (1, 0), magnitude 2 and t = 3,
    // the point is (7, 0).
    if (byParam && !(byPoint && m_bCartesian)) {
      points.clear();
      for (double t : params) points.push_back(m_sLinePnt + m_sLineDir * (m_dMagnitude * t));
    }
    // The sense is worked into the point order here, so GetPolylinePoints_Trimmed doesn't consult
    // m_bSense for a line.
    if (!m_bSense) std::swap(points[0], points[1]);
    m_vPoints = points;
    return 100;
  }

  const int r = SetCircleEllipse(basis, m_eBasisType);
  if (r <= 0) {
    BIFC_CLogManager::Failed(kFig, m, "SetCircleEllipse()", 1);
    return r;
  }
  // The same choice between points and parameters as for a line, but here points must be turned
  // into angles because the sampling runs from angle to angle.
  if (!byParam || (byPoint && m_bCartesian)) {
    m_vPoints = points;
    const BIFC_CVect& loc = m_sCenter.Location;
    // This is the point at angle zero. Each trim angle is measured at the centre from here to the
    // trim point.
    const BIFC_CVect ref = loc + m_sCenter.RefDirection * m_dRadius;
    const tagRPT3 c = rpt3(loc), rp = rpt3(ref);
    // When the centre, the zero point and both trim points share one z, the angle is measured in x
    // and y alone; otherwise the 3D measurement below is needed.
    const bool level = lfigCmpr1D(rp.z, c.z) == 0 && lfigCmpr1D(rpt3(points[0]).z, c.z) == 0 &&
                       lfigCmpr1D(rpt3(points[1]).z, c.z) == 0;
    double* angles[2] = {&m_dTrimAngle1, &m_dTrimAngle2};
    for (int i = 0; i < 2; ++i) {
      const tagRPT3 p = rpt3(points[static_cast<size_t>(i)]);
      if (!level) {
        double a = lfig3dGetPtPtPtAng(&c, &rp, &p);
        // The 3D angle doesn't tell which side of the reference direction the point is on, so the
        // cross product is compared with the axis. With centre at the origin, reference (1, 0, 0),
        // axis (0, 1, 0) and point (0, 0, 1), the cross product is (0, -1, 0), the dot product is
        // -1 and 90 becomes 270.
        const BIFC_CVect side = m_sCenter.RefDirection.Cross(points[static_cast<size_t>(i)] - loc);
        if (lfigCmpr0D(side.Dot(m_sCenter.Axis)) < 0) a = 360 - a;
        *angles[i] = a;
      } else {
        const tagRPT c2{c.x, c.y}, r2{rp.x, rp.y}, p2{p.x, p.y};
        *angles[i] = lfigGetPtPtPtAng(&c2, &r2, &p2);
      }
    }
  } else {
    // Trim angles are held in degrees, the unit of the 0 to 360 sweep used for a whole conic.
    // m_vPoints stays empty on this path, so the sampled ends are not replaced later.
    m_dTrimAngle1 = BIFC_CGeometry::GetAngleByDegree(params[0]);
    m_dTrimAngle2 = BIFC_CGeometry::GetAngleByDegree(params[1]);
  }
  return 60;
}

// SetCompositeCurve calls this for a segment whose SameSense is false.
void BIFC_CFig::Reverse() {
  if (m_eType == FIG_POLYLINE || m_eType == FIG_POLYLOOP) {
    std::reverse(m_vPoints.begin(), m_vPoints.end());
  } else if (m_eType == FIG_TRIMMED) {
    // Angles and sense must change together to keep the same arc: 30 to 90 with sense true becomes
    // 90 to 30 with sense false. Swapping the angles alone would select the remaining 300 degrees.
    std::swap(m_dTrimAngle1, m_dTrimAngle2);
    m_bSense = !m_bSense;
    if (m_eBasisType == FIG_LINE && m_vPoints.size() == 2) std::swap(m_vPoints[0], m_vPoints[1]);
  }
}

// Reads each segment's parent curve through SetObject and stores it already turned into the
// composite's direction. One unreadable segment fails the whole curve, and the segments read
// before it stay in m_vSegments.
int BIFC_CFig::SetCompositeCurve(const B_CIfcEntity& entity) {
  const char* m = "SetCompositeCurve";
  if (!entity.IsInherit("IfcCompositeCurve")) {
    BIFC_CLogManager::Failed(kFig, m, "Not CompositeCurve", 257);
    return -5;
  }
  m_eType = FIG_COMPOSITE;
  std::vector<B_CIfcEntity> segments;
  if (!entity.GetAttrEntities("Segments", segments)) {
    BIFC_CLogManager::Illegal(kFig, m, "Segments Not Exist", 515);
    return -3;
  }
  int grade = 0;
  bool any = false;
  for (size_t i = 0; i < segments.size(); ++i) {
    const B_CIfcEntity& seg = segments[i];
    CString text;
    B_CIfcEntity parent;
    if (!seg.GetAttrEntity("ParentCurve", parent)) {
      text.Format("ParentCurve Not Exist : %d", static_cast<int>(i));
      BIFC_CLogManager::Failed(kFig, m, text, 515);
      return -3;
    }
    BIFC_CFig fig;
    const int r = fig.SetObject(parent);
    if (r <= 0) {
      text.Format("sSegmentFig.SetObject() : %d", static_cast<int>(i));
      BIFC_CLogManager::Failed(kFig, m, text, 1);
      return r;
    }
    bool sameSense = true;
    if (!seg.GetAttr("SameSense", sameSense)) {
      BIFC_CLogManager::Illegal(kFig, m, "SameSense Not Exist", 515);
      return -3;
    }
    if (!sameSense) fig.Reverse();
    m_vSegments.push_back(fig);
    // The first segment sets the grade and later ones can only lower it: 100, 60, 100 gives 60.
    // Without the `any` flag the initial 0 would win every comparison.
    grade = any ? std::min(grade, r) : r;
    any = true;
  }
  if (!any) {
    BIFC_CLogManager::Failed(kFig, m, "･･･", 257);
    return -5;
  }
  return grade;
}

// ---- questions --------------------------------------------------------------------------------

bool BIFC_CFig::HasCurvePart() const {
  switch (m_eType) {
    case FIG_CIRCLE:
    case FIG_ELLIPSE:
    case FIG_BEZIER:
      return true;
    case FIG_TRIMMED:
      return m_eBasisType != FIG_LINE;
    case FIG_COMPOSITE:
      return std::any_of(m_vSegments.begin(), m_vSegments.end(), [](const BIFC_CFig& s) { return s.HasCurvePart(); });
    case FIG_LINE:
    case FIG_POLYLINE:
    case FIG_POLYLOOP:
      return false;
    default:
      BIFC_CLogManager::Failed(kFig, "HasCurvePart", "Not Implemented FigType", 769);
      return true;
  }
}

namespace {
// Tests that a conic can be described in plain x and y: placement set, radius above zero, axis
// without x or y part, and centre at z = 0. A two-dimensional centre counts as z = 0.
bool planarCentre(const BIFC_CAxis2Placement& c, double radius) {
  return c.IsSet() && lfigCmpr0D(radius) > 0 && lfigCmpr0D(c.Axis.x) == 0 && lfigCmpr0D(c.Axis.y) == 0 &&
         lfigCmpr0D(c.Location.Dim() == 2 ? 0.0 : c.Location.z) == 0;
}
}  // namespace

// On false, `centre` and `radius` are left untouched, so callers must test the result first.
bool BIFC_CFig::Get2DCircleData(BIFC_CVect& centre, double& radius) const {
  if (!IsCircle() || !planarCentre(m_sCenter, m_dRadius)) return false;
  centre = m_sCenter.Location;
  radius = m_dRadius;
  return true;
}

bool BIFC_CFig::Get2DArcData(BIFC_CVect& centre, BIFC_CVect& start, BIFC_CVect& end, double& radius) const {
  if (!IsArc() || !planarCentre(m_sCenter, m_dRadius)) return false;
  std::vector<BIFC_CVect> pts;
  // The ends come from the sampled polyline rather than from the angles, so they match the points
  // that GetPolylinePoints gives for the same arc.
  if (!GetPolylinePoints_Trimmed(pts, true) || pts.size() < 2) return false;
  centre = m_sCenter.Location;
  radius = m_dRadius;
  // The ends are ordered as if the sense were true. An arc trimmed from 90 to 0 with sense false
  // is sampled from 90 down to 0, and is returned with its start at 0 and its end at 90.
  start = m_bSense ? pts.front() : pts.back();
  end = m_bSense ? pts.back() : pts.front();
  return true;
}

// ---- polylines --------------------------------------------------------------------------------

bool BIFC_CFig::GetPolylinePoints(std::vector<BIFC_CVect>& out, bool forward) const {
  switch (m_eType) {
    case FIG_CIRCLE:
    case FIG_ELLIPSE:
      return GetPolylinePoints_CirEll(m_eType == FIG_ELLIPSE, 0, 360, true, forward, out);
    case FIG_LINE:
      return GetPolylinePoints_Line(out, forward);
    case FIG_POLYLINE:
    case FIG_POLYLOOP:
      return GetPolylinePoints_Poly(out, forward);
    case FIG_TRIMMED:
      return GetPolylinePoints_Trimmed(out, forward);
    case FIG_BEZIER:
      return GetPolylinePoints_Bezier(out, forward);
    case FIG_COMPOSITE:
      return GetPolylinePoints_Composite(out, forward);
    default:
      BIFC_CLogManager::Unsupported(kFig, "GetPolylinePoints", "Called for Not Implemented Fig Type", 769);
      return false;
  }
}

// Samples the conic in its local coordinates, then maps each sample through the placement. If a
// mapping fails, the points already mapped remain in `out` although the result is false.
bool BIFC_CFig::GetPolylinePoints_CirEll(bool ellipse, double start, double end, bool sense, bool forward,
                                         std::vector<BIFC_CVect>& out) const {
  const BIFC_CCalcCirEll calc(m_dRadius, ellipse ? m_dRadius2 : m_dRadius, BIFC_CCalcCirEll::kAutoStep);
  std::vector<BIFC_CVect> samples;
  if (calc.GetPoints(start, end, sense, samples) == 0) {
    BIFC_CLogManager::Error(kFig, "GetCirEllPoints", "sCalcCirEll.GetPoints() Returned 0", 513);
    return false;
  }
  if (!forward) std::reverse(samples.begin(), samples.end());
  for (const BIFC_CVect& s : samples) {
    BIFC_CVect p;
    if (!m_sCenter.CalcPos(s, p)) {
      BIFC_CLogManager::Error(kFig, "GetCirEllPoints", "sCenter.CalcPos()", 257);
      return false;
    }
    out.push_back(p);
  }
  return true;
}

// An IfcLine has no end of its own, so the piece drawn runs from its point over one length of its
// vector.
bool BIFC_CFig::GetPolylinePoints_Line(std::vector<BIFC_CVect>& out, bool forward) const {
  const BIFC_CVect end = m_sLinePnt + m_sLineDir * m_dMagnitude;
  out.push_back(forward ? m_sLinePnt : end);
  out.push_back(forward ? end : m_sLinePnt);
  return true;
}

bool BIFC_CFig::GetPolylinePoints_Poly(std::vector<BIFC_CVect>& out, bool forward) const {
  // Marks where this curve's own points begin in `out`, so that the loop is closed on its own
  // first point and not on one that was there before.
  size_t first = 0;
  if (forward) {
    out = m_vPoints;
  } else {
    first = out.size();
    out.insert(out.end(), m_vPoints.rbegin(), m_vPoints.rend());
  }
  // A loop repeats its first point at the end, so a triangle yields four points. An empty loop has
  // nothing to repeat and stays empty.
  if (m_eType == FIG_POLYLOOP && out.size() > first) out.push_back(out[first]);
  return true;
}

bool BIFC_CFig::GetPolylinePoints_Trimmed(std::vector<BIFC_CVect>& out, bool forward) const {
  out.clear();
  if (m_eBasisType == FIG_LINE) {
    if (m_vPoints.size() != 2) return false;
    out.push_back(forward ? m_vPoints[0] : m_vPoints[1]);
    out.push_back(forward ? m_vPoints[1] : m_vPoints[0]);
    return true;
  }
  if (!GetPolylinePoints_CirEll(m_eBasisType == FIG_ELLIPSE, m_dTrimAngle1, m_dTrimAngle2, m_bSense, forward, out))
    return false;
  // Sampling from computed angles can miss the file's trim points by rounding, which would break
  // the equality tests that join composite segments. The size test skips arcs that had only
  // parameters, even when the file prefers Cartesian trims.
  if (m_bCartesian && m_vPoints.size() == 2 && !out.empty()) {
    out.front() = forward ? m_vPoints[0] : m_vPoints[1];
    out.back() = forward ? m_vPoints[1] : m_vPoints[0];
  }
  return true;
}

// The host takes cubic pieces that share their end points, so it needs 3k + 1 control points. The
// list is padded to that length, interpolated into a work buffer, and the buffer is unpacked into
// points. Fewer than two control points return false.
bool BIFC_CFig::GetPolylinePoints_Bezier(std::vector<BIFC_CVect>& out, bool forward) const {
  const size_t n = m_vPoints.size();
  if (n < 2) return false;
  const size_t m = n - 1;
  B_CFormBezSpl spl;
  spl.SetDefault(144);
  auto add = [&spl](const BIFC_CVect& v) { return spl.Add(tagRPT{v.x, v.y}) != 0; };
  bool ok = true;
  // Adds the control points of the complete cubics. With 6 points m is 5, so the loop adds points
  // 0 to 3, and the two left over are handled below.
  for (size_t i = 0; i < 3 * (m / 3) + 1; ++i) ok = ok && add(m_vPoints[i]);
  // One point left over: the last piece gets the controls P, P, Q, Q, which is the straight
  // segment from P to Q. Two points in all become these four.
  if (m % 3 == 1) ok = ok && add(m_vPoints[n - 2]) && add(m_vPoints[n - 1]) && add(m_vPoints[n - 1]);
  // Two points left over: the middle control is doubled, giving P, Q, Q, R. Six points thus become
  // seven, which is two cubics.
  if (m % 3 == 2) ok = ok && add(m_vPoints[n - 2]) && add(m_vPoints[n - 2]) && add(m_vPoints[n - 1]);
  B_CMemWork work(kBezierWork);
  const int r = ok ? lhokanBezSpl(&spl, nullptr, kBezierStep, nullptr, work) : -1;
  // The spline's block is released before the result is tested, so the failing path frees it too.
  lmemFree(spl.block);
  spl.block = nullptr;
  if (r != 0) return false;

  // The buffer starts with its total size and the number of pieces. Each piece then has its own
  // byte count, its point count and the points. Values are copied out with memcpy, so none of them
  // has to be aligned.
  const auto* base = static_cast<const unsigned char*>(work.Data());
  uint32_t size, pieces;
  std::memcpy(&size, base, 4);
  std::memcpy(&pieces, base + 4, 4);
  // The spline carries only x and y, so every sample takes the z of the first control point.
  const double z = m_vPoints.front().Dim() == 2 ? 0.0 : m_vPoints.front().z;
  std::vector<BIFC_CVect> pts;
  size_t at = 8;
  for (uint32_t k = 0; k < pieces && at + 8 <= size; ++k) {
    uint32_t bytes, count;
    std::memcpy(&bytes, base + at, 4);
    std::memcpy(&count, base + at + 4, 4);
    // A piece must cover its own 8-byte header, end inside the buffer and have room for its
    // points. Dividing the bytes, rather than multiplying the count, keeps a huge count from
    // overflowing. A piece that fails ends the loop, and the points gathered so far are still
    // returned.
    if (bytes < 8 || at + bytes > size || (bytes - 8) / sizeof(tagRPT) < count) break;
    for (uint32_t i = 0; i < count; ++i) {
      tagRPT p;
      std::memcpy(&p, base + at + 8 + i * sizeof p, sizeof p);
      pts.emplace_back(p.x, p.y, z, 3);
    }
    at += bytes;
  }
  if (!forward) std::reverse(pts.begin(), pts.end());
  out.insert(out.end(), pts.begin(), pts.end());
  return true;
}

// Chains the segments' polylines into one, dropping the doubled point at each join. It succeeds if
// at least one segment gave points, so true doesn't mean that every segment was converted.
bool BIFC_CFig::GetPolylinePoints_Composite(std::vector<BIFC_CVect>& out, bool forward) const {
  const char* m = "GetPolylinePoints_Composite";
  out.clear();
  bool failureLogged = false, gapLogged = false;
  const size_t count = m_vSegments.size();
  for (size_t k = 0; k < count; ++k) {
    // Going backwards takes the segments from last to first and also reverses each one, so that
    // neighbours still meet end to start.
    const BIFC_CFig& seg = m_vSegments[forward ? k : count - 1 - k];
    std::vector<BIFC_CVect> piece;
    if (!seg.GetPolylinePoints(piece, forward) && !failureLogged) {
      BIFC_CLogManager::Failed(kFig, m, "GetPolylinePoints() Failed", 258);
      failureLogged = true;
    }
    if (piece.empty()) continue;
    // Joins are found by comparing end points, so both ends get the same dimension whether the
    // segment was read in 2D or 3D.
    piece.front().SetDim(3);
    piece.back().SetDim(3);
    if (out.empty()) {
      out = piece;
      continue;
    }
    // The regular join: A, B followed by B, C gives A, B, C. The three cases after it accept
    // segments stored in the wrong order or direction, and log each one.
    if (out.back() == piece.front()) {
      out.pop_back();
      out.insert(out.end(), piece.begin(), piece.end());
    } else if (out.front() == piece.back()) {
      BIFC_CLogManager::Illegal(kFig, m, "cur_front == next_back", -1);
      // The piece belongs in front: with B, C so far and A, B next, only A is inserted, since B is
      // already there.
      out.insert(out.begin(), piece.begin(), piece.end() - 1);
    } else if (out.front() == piece.front()) {
      BIFC_CLogManager::Illegal(kFig, m, "cur_front == next_front", -1);
      // The piece starts where the chain starts, so it goes in front reversed, without the shared
      // point: B, C and then B, A gives A, B, C.
      out.insert(out.begin(), piece.rbegin(), piece.rend() - 1);
    } else if (out.back() == piece.back()) {
      BIFC_CLogManager::Illegal(kFig, m, "cur_back == next_back", -1);
      // Both end at the same point, so the piece is added reversed, without that point: A, B and
      // then C, B gives A, B, C.
      out.insert(out.end(), piece.rbegin() + 1, piece.rend());
    } else {
      // With no shared end the piece is appended whole, and the polyline crosses the gap in a
      // straight line. The gap is logged once at most, and not at all after a failed segment,
      // which can itself leave a gap.
      out.insert(out.end(), piece.begin(), piece.end());
      if (!failureLogged && !gapLogged) {
        BIFC_CLogManager::Illegal(kFig, m, "Not Continuous", 518);
        gapLogged = true;
      }
    }
  }
  return !out.empty();
}
