// Parameterised profile shapes: reading the parameters of the twelve kinds and building each
// outline counter-clockwise in the shape's own axes (origin at the centre of the bounding box),
// with fillets and edge roundings sampled as arcs, then carried through the position.
#include <cmath>
#include "BIFC_CLogManager.h"
#include "BIFC_CProfileDef.h"
#include "B_CIfcEntity.h"
#include "bform.h"
#include "geomkit.h"

namespace {
// Log messages of this class are found under this name, except the one in GetRectangleProfile,
// which passes another class name.
const char kPar[] = "BIFC_ParameterizedForm";
using Pts = std::vector<BIFC_CVect>;

BIFC_CVect pt(double x, double y) { return BIFC_CVect(x, y, 0, 3); }
tagRPT3 r3(const BIFC_CVect& v) { return {v.x, v.y, v.z}; }
// Uses the sign from lfigCmpr0D rather than a plain > 0, so a size which that compare takes for
// zero is refused as a dimension.
bool positive(double v) { return lfigCmpr0D(v) > 0; }

// A fillet (or edge rounding) at q between p and r: its arc when it can be made with at least
// three points, otherwise the corner itself.
void corner(Pts& out, const BIFC_CVect& p, const BIFC_CVect& q, const BIFC_CVect& r, double radius, bool apply) {
  // Points come out in walking order from p to r. At least one point is added in every case, which
  // GetLShape relies on when it takes back() of its tip.
  if (apply) {
    Pts arc;
    if (BIFC_CGeometry::GetFilletPoints(r3(p), r3(q), r3(r), radius, arc) && arc.size() >= 3) {
      out.insert(out.end(), arc.begin(), arc.end());
      return;
    }
  }
  out.push_back(q);
}
// Fillets are made when their radius is not zero, edge roundings when it is above zero.
bool fillet(double r) { return lfigCmpr0D(r) != 0; }
bool rounding(double r) { return lfigCmpr0D(r) > 0; }

// Copies of points [from, to] (from >= to walks backwards) with coordinates negated.
void mirror(Pts& pts, long from, long to, bool negX, bool negY) {
  // The source is copied first because push_back may reallocate pts while v still refers to an
  // element. Both ends are included and the loop has no other stop, so from and to must be valid
  // indexes. With seven points, from 6 to 2 appends the images of points 6, 5, 4, 3 and 2.
  const Pts src = pts;
  const long step = from >= to ? -1 : 1;
  for (long i = from;; i += step) {
    const BIFC_CVect& v = src[static_cast<size_t>(i)];
    pts.push_back(pt(negX ? -v.x : v.x, negY ? -v.y : v.y));
    if (i == to) break;
  }
}

// Reads the named reals; false (nothing logged) when one is absent.
bool readAll(const B_CIfcEntity& e, std::initializer_list<std::pair<const char*, double*>> attrs) {
  bool ok = true;
  // GetAttr stands before && so that the remaining attributes are still read after one is absent.
  for (const auto& [name, value] : attrs) ok = e.GetAttr(name, *value) && ok;
  return ok;
}
void readOptional(const B_CIfcEntity& e, std::initializer_list<std::pair<const char*, double*>> attrs) {
  // A failed GetAttr leaves its target unchanged, so an absent optional attribute keeps the value
  // the field already had.
  for (const auto& [name, value] : attrs) e.GetAttr(name, *value);
}
// The sign is dropped, so later tests need only tell zero from positive. The result is used as
// degrees: it is compared with 45.0 and passed to lfigTan.
double slope(double fileAngle) { return std::fabs(BIFC_CGeometry::GetAngleByDegree(fileAngle)); }
}  // namespace

// ---- reading ----------------------------------------------------------------------------------

int BIFC_ParameterizedForm::SetObject(const B_CIfcEntity& entity) {
  // Negative results are failures: -5 for an entity that is no profile, -3 for a missing or
  // illegal attribute, -2 for an unknown kind. Success is positive: 40 for the hollow circle and
  // rectangle, 60 for the full circle, the ellipse and a rectangle with a real rounding, 100 for
  // the rest.
  if (!entity.IsInherit("IfcProfileDef")) return -5;
  BIFC_CLogManager scope(entity, false);
  B_CIfcEntity position;
  if (!entity.GetAttrEntity("Position", position)) {
    BIFC_CLogManager::Illegal(kPar, "SetObject", "Position Not Exist", 515);
    return -3;
  }
  // The inner block destroys positionScope before the failure below is logged, so that only the
  // scope of the profile itself is still open by then.
  bool placed;
  {
    BIFC_CLogManager positionScope(position, false);
    placed = m_sPosition.InitObject(position);
  }
  if (!placed) {
    BIFC_CLogManager::Failed(kPar, "SetObject", "m_sPosition.InitObject()", 513);
    return -3;
  }
  // m_eKind must already be set, since it is not derived from the entity. The readers write
  // straight into the fields, and GetPoints later switches on the same kind to build the outline
  // from them.
  switch (m_eKind) {
    case BIFC_CProfileDef::PT_I: return SetIShape(entity);
    case BIFC_CProfileDef::PT_L: return SetLShape(entity);
    case BIFC_CProfileDef::PT_U: return SetUShape(entity);
    case BIFC_CProfileDef::PT_C: return SetCShape(entity);
    case BIFC_CProfileDef::PT_Z: return SetZShape(entity);
    case BIFC_CProfileDef::PT_T: return SetTShape(entity);
    case BIFC_CProfileDef::PT_CRANE_F: return SetCraneRailFShape(entity);
    case BIFC_CProfileDef::PT_CRANE_A: return SetCraneRailAShape(entity);
    case BIFC_CProfileDef::PT_CIRCLE: return SetCircleProfile(entity);
    case BIFC_CProfileDef::PT_ELLIPSE: return SetEllipseProfile(entity);
    case BIFC_CProfileDef::PT_RECTANGLE: return SetRectangleProfile(entity);
    case BIFC_CProfileDef::PT_TRAPEZIUM: return SetTrapeziumProfile(entity);
    default:
      BIFC_CLogManager::Error(kPar, "SetObject", "Unknown Profile Type", 769);
      return -2;
  }
}

// Only the presence of the four sizes is checked here. Their sign is tested in GetIShape, so a
// profile with a zero web thickness reads as 100 and fails only when its points are asked for.
int BIFC_ParameterizedForm::SetIShape(const B_CIfcEntity& e) {
  if (!readAll(e, {{"OverallWidth", &m_dOverallWidth}, {"OverallDepth", &m_dOverallDepth},
                   {"WebThickness", &m_dWebThickness}, {"FlangeThickness", &m_dFlangeThickness}})) {
    BIFC_CLogManager::Illegal(kPar, "SetIShape",
                              "OverallWidth or OverallDepth or WebThickness or FlangeThickness Not Exist", 515);
    return -3;
  }
  readOptional(e, {{"FilletRadius", &m_dFilletRadius}});
  if (e.IsInherit("IfcAsymmetricIShapeProfileDef"))
    readOptional(e, {{"TopFlangeWidth", &m_dTopFlangeWidth}, {"TopFlangeThickness", &m_dTopFlangeThickness},
                     {"TopFlangeFilletRadius", &m_dTopFlangeFilletRadius},
                     {"CentreOfGravityInY", &m_dCentreOfGravityInY}});
  // A zero top width marks a symmetric shape, and the top flange then takes over the bottom
  // flange's values. With OverallWidth 200 and FlangeThickness 15 the top becomes 200 by 15 too,
  // so GetIShape can use the top fields without a case of its own.
  if (lfigCmpr0D(m_dTopFlangeWidth) == 0) {
    m_dTopFlangeWidth = m_dOverallWidth;
    m_dTopFlangeThickness = m_dFlangeThickness;
    m_dTopFlangeFilletRadius = m_dFilletRadius;
  }
  return 100;
}

int BIFC_ParameterizedForm::SetLShape(const B_CIfcEntity& e) {
  const char* m = "SetLShape";
  if (!readAll(e, {{"Depth", &m_dDepth}, {"Thickness", &m_dThickness}})) {
    BIFC_CLogManager::Illegal(kPar, m, "Depth or Thickness Not Exist", 515);
    return -3;
  }
  if (!positive(m_dDepth) || !positive(m_dThickness)) {
    BIFC_CLogManager::Illegal(kPar, m, "Depth or Thickness <= 0.0", 513);
    return -3;
  }
  readOptional(e, {{"Width", &m_dWidth}, {"FilletRadius", &m_dFilletRadius}, {"EdgeRadius", &m_dEdgeRadius},
                   {"LegSlope", &m_dLegSlope}, {"CentreOfGravityInX", &m_dCentreOfGravityInX},
                   {"CentreOfGravityInY", &m_dCentreOfGravityInY}});
  // Width may be absent, which means equal legs: a Depth of 100 alone gives a 100 by 100 angle.
  if (!positive(m_dWidth)) m_dWidth = m_dDepth;
  m_dLegSlope = slope(m_dLegSlope);
  if (lfigCmpr0D(m_dLegSlope) == 0) return 100;
  // This test comes before the tangent test, because the tangent is no longer a usable measure for
  // angles near or past 90 degrees.
  if (lfigCmpr1D(m_dLegSlope, 45.0) >= 0) {
    BIFC_CLogManager::Illegal(kPar, m, "LegSlope >= 45.0", 513);
    return -3;
  }
  // The limit is at most 0.5, reached with equal legs. Width 100 and Depth 150 give 100 / 300, so
  // the tangent must stay below 0.333. GetLShape depends on this bound: it divides by 1 - ts * ts,
  // which therefore stays above 0.75.
  const double lo = std::min(m_dWidth, m_dDepth), hi = std::max(m_dWidth, m_dDepth);
  if (lfigTan(m_dLegSlope) >= lo / (2 * hi)) {
    BIFC_CLogManager::Illegal(kPar, m, "LegSlope Too Large", 513);
    return -3;
  }
  return 100;
}

namespace {
// The first text is logged when a value is absent, the second when one is not above zero.
const char kUTexts[2][96] = {"Depth or FlangeWidth or WebThickness or FlangeThickness Not Exist",
                             "Depth or FlangeWidth or WebThickness or FlangeThickness <= 0.0"};
}

// Depth, FlangeWidth, WebThickness and FlangeThickness, present and above 0 (U, Z and T).
static int readUZT(const B_CIfcEntity& e, const char* method, BIFC_ParameterizedForm& f) {
  // Fills the fields of the caller's form directly and logs under the caller's method name.
  // Callers test only for a negative result, after which they must not go on to their optional
  // attributes.
  if (!readAll(e, {{"Depth", &f.m_dDepth}, {"FlangeWidth", &f.m_dFlangeWidth}, {"WebThickness", &f.m_dWebThickness},
                   {"FlangeThickness", &f.m_dFlangeThickness}})) {
    BIFC_CLogManager::Illegal(kPar, method, kUTexts[0], 515);
    return -3;
  }
  if (!positive(f.m_dDepth) || !positive(f.m_dFlangeWidth) || !positive(f.m_dWebThickness) ||
      !positive(f.m_dFlangeThickness)) {
    BIFC_CLogManager::Illegal(kPar, method, kUTexts[1], 513);
    return -3;
  }
  return 100;
}

int BIFC_ParameterizedForm::SetUShape(const B_CIfcEntity& e) {
  if (const int r = readUZT(e, "SetUShape", *this); r < 0) return r;
  readOptional(e, {{"FilletRadius", &m_dFilletRadius}, {"EdgeRadius", &m_dEdgeRadius}, {"FlangeSlope", &m_dFlangeSlope},
                   {"CentreOfGravityInX", &m_dCentreOfGravityInX}});
  // GetUShape expects the slope without sign and in degrees; it raises the web corner only when
  // the value is above zero.
  m_dFlangeSlope = slope(m_dFlangeSlope);
  return 100;
}

int BIFC_ParameterizedForm::SetCShape(const B_CIfcEntity& e) {
  const char* m = "SetCShape";
  if (!readAll(e, {{"Depth", &m_dDepth}, {"Width", &m_dWidth}, {"WallThickness", &m_dWallThickness},
                   {"Girth", &m_dGirth}})) {
    BIFC_CLogManager::Illegal(kPar, m, "Depth or Width or WallThickness or Girth Not Exist", 515);
    return -3;
  }
  // All four sizes must be positive because GetCShape subtracts the wall from the width and sets
  // the lip height from Girth without testing them again. The fillet radius is optional, and zero
  // means sharp corners.
  if (!positive(m_dDepth) || !positive(m_dWidth) || !positive(m_dWallThickness) || !positive(m_dGirth)) {
    BIFC_CLogManager::Illegal(kPar, m, "Depth or Width or WallThickness or Girth <= 0.0", 513);
    return -3;
  }
  readOptional(e, {{"InternalFilletRadius", &m_dInternalFilletRadius}, {"CentreOfGravityInX", &m_dCentreOfGravityInX}});
  return 100;
}

int BIFC_ParameterizedForm::SetZShape(const B_CIfcEntity& e) {
  if (const int r = readUZT(e, "SetZShape", *this); r < 0) return r;
  readOptional(e, {{"FilletRadius", &m_dFilletRadius}, {"EdgeRadius", &m_dEdgeRadius}});
  return 100;
}

int BIFC_ParameterizedForm::SetTShape(const B_CIfcEntity& e) {
  const char* m = "SetTShape";
  if (const int r = readUZT(e, m, *this); r < 0) return r;
  readOptional(e, {{"FilletRadius", &m_dFilletRadius}, {"FlangeEdgeRadius", &m_dFlangeEdgeRadius},
                   {"WebEdgeRadius", &m_dWebEdgeRadius}, {"WebSlope", &m_dWebSlope}, {"FlangeSlope", &m_dFlangeSlope},
                   {"CentreOfGravityInY", &m_dCentreOfGravityInY}});
  // Both slopes are made positive before the limits below, so from here on "<= 0" can only mean no
  // slope.
  m_dWebSlope = slope(m_dWebSlope);
  m_dFlangeSlope = slope(m_dFlangeSlope);
  if (lfigCmpr0D(m_dFilletRadius) < 0 || lfigCmpr0D(m_dFlangeEdgeRadius) < 0 || lfigCmpr0D(m_dWebEdgeRadius) < 0 ||
      lfigCmpr0D(m_dCentreOfGravityInY) < 0) {
    BIFC_CLogManager::Illegal(kPar, m, "FilletRadius or FlangeEdgeRadius or WebEdgeRadius or CentreOfGravityInY < 0.0",
                              513);
    return -3;
  }
  if (lfigCmpr1D(m_dWebSlope, 45.0) >= 0 || lfigCmpr1D(m_dFlangeSlope, 45.0) >= 0) {
    BIFC_CLogManager::Illegal(kPar, m, "WebSlope or FlangeSlope >= 45.0", 513);
    return -3;
  }
  // h is the height of the web below the flange, w the overhang of the flange on one side. Depth
  // 200, flange 100 by 20 and web 10 give h = 180 and w = 45.
  const double h = m_dDepth - m_dFlangeThickness, w = (m_dFlangeWidth - m_dWebThickness) / 2;
  // A sloping web widens by h times the tangent on its way up and must stay narrower than the
  // flange. With h = 180 and w = 45 the tangent must be below 0.25, about 14 degrees.
  if (lfigCmpr0D(m_dWebSlope) > 0 && lfigTan(m_dWebSlope) >= w / h) {
    BIFC_CLogManager::Illegal(kPar, m, "WebSlope Too Large", 513);
    return -3;
  }
  // With an upright web, the underside of the flange drops by w times the tangent at the web and
  // must not reach the web's foot. When both slopes are set, this test is skipped and GetTShape
  // looks for the crossing of the two faces instead.
  if (lfigCmpr0D(m_dWebSlope) <= 0 && lfigCmpr0D(m_dFlangeSlope) > 0 && lfigTan(m_dFlangeSlope) >= h / w) {
    BIFC_CLogManager::Illegal(kPar, m, "FlangeSlope Too Large", 513);
    return -3;
  }
  return 100;
}

int BIFC_ParameterizedForm::SetCraneRailFShape(const B_CIfcEntity& e) {
  const char* m = "SetCraneRailFShape";
  if (!readAll(e, {{"OverallHeight", &m_dOverallHeight}, {"HeadWidth", &m_dHeadWidth}, {"HeadDepth2", &m_dHeadDepth2},
                   {"HeadDepth3", &m_dHeadDepth3}, {"WebThickness", &m_dWebThickness}, {"BaseDepth1", &m_dBaseDepth1},
                   {"BaseDepth2", &m_dBaseDepth2}})) {
    BIFC_CLogManager::Illegal(kPar, m,
                              "OverallHeight or HeadWidth or HeadDepth2 or HeadDepth3 or WebThickness or BaseDepth1 "
                              "or BaseDepth2 Not Exist",
                              515);
    return -3;
  }
  // One message serves for whichever size fails first, so the log does not tell which of the seven
  // it was.
  for (double v : {m_dOverallHeight, m_dHeadWidth, m_dHeadDepth2, m_dHeadDepth3, m_dWebThickness, m_dBaseDepth1,
                   m_dBaseDepth2})
    if (!positive(v)) {
      BIFC_CLogManager::Illegal(kPar, m,
                                "OverallHeight or HeadWidth or HeadDepth2 or HeadDepth3 or WebThickness or BaseDepth1 "
                                "or BaseDepth2 <= 0.0",
                                513);
      return -3;
    }
  // Radius rounds the two upper edges of the head. It is optional, and the outline keeps sharp
  // edges when it is zero.
  readOptional(e, {{"Radius", &m_dRadius}, {"CentreOfGravityInY", &m_dCentreOfGravityInY}});
  return 100;
}

int BIFC_ParameterizedForm::SetCraneRailAShape(const B_CIfcEntity& e) {
  const char* m = "SetCraneRailAShape";
  if (!readAll(e, {{"OverallHeight", &m_dOverallHeight}, {"BaseWidth2", &m_dBaseWidth2}, {"HeadWidth", &m_dHeadWidth},
                   {"HeadDepth2", &m_dHeadDepth2}, {"HeadDepth3", &m_dHeadDepth3}, {"WebThickness", &m_dWebThickness},
                   {"BaseWidth4", &m_dBaseWidth4}, {"BaseDepth1", &m_dBaseDepth1}, {"BaseDepth2", &m_dBaseDepth2},
                   {"BaseDepth3", &m_dBaseDepth3}})) {
    BIFC_CLogManager::Illegal(kPar, m,
                              "OverallHeight or BaseWidth2 or HeadWidth or HeadDepth2 or HeadDepth3 or WebThickness or "
                              "BaseWidth4 or BaseDepth1 or BaseDepth2 or BaseDepth3 Not Exist",
                              515);
    return -3;
  }
  // The same rule as for the F rail, over ten sizes: this kind has two base widths of its own,
  // where the F rail takes its base width from the head.
  for (double v : {m_dOverallHeight, m_dBaseWidth2, m_dHeadWidth, m_dHeadDepth2, m_dHeadDepth3, m_dWebThickness,
                   m_dBaseWidth4, m_dBaseDepth1, m_dBaseDepth2, m_dBaseDepth3})
    if (!positive(v)) {
      BIFC_CLogManager::Illegal(kPar, m,
                                "OverallHeight or BaseWidth2 or HeadWidth or HeadDepth2 or HeadDepth3 or WebThickness "
                                "or BaseWidth4 or BaseDepth1 or BaseDepth2 or BaseDepth3 <= 0.0",
                                513);
      return -3;
    }
  readOptional(e, {{"Radius", &m_dRadius}, {"CentreOfGravityInY", &m_dCentreOfGravityInY}});
  return 100;
}

int BIFC_ParameterizedForm::SetCircleProfile(const B_CIfcEntity& e) {
  const char* m = "SetCircleProfile";
  if (!e.GetAttr("Radius", m_dRadius)) {
    BIFC_CLogManager::Illegal(kPar, m, "Radius Not Exist", 515);
    return -3;
  }
  // Reset so that a full circle carries no wall thickness, even when the object held one before.
  m_dWallThickness = 0;
  if (!e.IsInherit("IfcCircleHollowProfileDef")) return 60;
  // A hollow circle without thickness is logged but not refused: it goes on with 0 and still
  // returns 40. GetCircleProfile draws only the outer circle, so the thickness has no influence on
  // the points.
  if (!e.GetAttr("WallThickness", m_dWallThickness)) {
    BIFC_CLogManager::Illegal(kPar, m, "WallThickness Not Exist", 516);
    m_dWallThickness = 0;
  }
  return 40;
}

int BIFC_ParameterizedForm::SetEllipseProfile(const B_CIfcEntity& e) {
  const char* m = "SetEllipseProfile";
  if (!readAll(e, {{"SemiAxis1", &m_dSemiAxis1}, {"SemiAxis2", &m_dSemiAxis2}})) {
    BIFC_CLogManager::Illegal(kPar, m, "SemiAxis1 or SemiAxis2 Not Exist", 515);
    return -3;
  }
  // The same test stands in GetEllipseProfile, which thus also refuses a form whose axes were
  // never read.
  if (!positive(m_dSemiAxis1) || !positive(m_dSemiAxis2)) {
    BIFC_CLogManager::Illegal(kPar, m, "SemiAxis1 or SemiAxis2 <= 0.0", 513);
    return -3;
  }
  return 60;
}

int BIFC_ParameterizedForm::SetRectangleProfile(const B_CIfcEntity& e) {
  const char* m = "SetRectangleProfile";
  if (!readAll(e, {{"XDim", &m_dXDim}, {"YDim", &m_dYDim}})) {
    BIFC_CLogManager::Illegal(kPar, m, "XDim or YDim Not Exist", 515);
    return -3;
  }
  // The subtypes are tested first, because a hollow or rounded rectangle would otherwise pass as a
  // plain one. m_nRectVariant records the case: 1 plain, 2 hollow, 3 rounded; GetRectangleProfile
  // refuses 0, the state before a successful read.
  if (e.IsInherit("IfcRectangleHollowProfileDef")) {
    m_nRectVariant = 2;
    if (!e.GetAttr("WallThickness", m_dWallThickness)) {
      BIFC_CLogManager::Illegal(kPar, m, "WallThickness Not Exist", 516);
      m_dWallThickness = 0;
    }
    readOptional(e, {{"InnerFilletRadius", &m_dInnerFilletRadius}, {"OuterFilletRadius", &m_dOuterFilletRadius}});
    return 40;
  }
  if (e.IsInherit("IfcRoundedRectangleProfileDef")) {
    m_nRectVariant = 3;
    if (!e.GetAttr("RoundingRadius", m_dRoundingRadius)) {
      BIFC_CLogManager::Illegal(kPar, m, "RoundingRadius Not Exist", 516);
      m_dRoundingRadius = 0;
    }
    // A rounded rectangle whose radius is zero or missing has four sharp corners and is reported
    // like a plain one.
    return positive(m_dRoundingRadius) ? 60 : 100;
  }
  m_nRectVariant = 1;
  return 100;
}

int BIFC_ParameterizedForm::SetTrapeziumProfile(const B_CIfcEntity& e) {
  const char* m = "SetTrapeziumProfile";
  if (!readAll(e, {{"BottomXDim", &m_dBottomXDim}, {"TopXDim", &m_dTopXDim}, {"YDim", &m_dYDim},
                   {"TopXOffset", &m_dTopXOffset}})) {
    BIFC_CLogManager::Illegal(kPar, m, "BottomXDim or TopXDim or YDim or TopXOffset Not Exist", 515);
    return -3;
  }
  // TopXOffset is left out of this test, since the top edge may start at or left of the bottom
  // edge's left end.
  if (!positive(m_dBottomXDim) || !positive(m_dTopXDim) || !positive(m_dYDim)) {
    BIFC_CLogManager::Illegal(kPar, m, "BottomXDim or TopXDim or YDim <= 0.0", 513);
    return -3;
  }
  return 100;
}

// ---- outlines ---------------------------------------------------------------------------------

bool BIFC_ParameterizedForm::GetPoints(BIFC_PointLists& lists) const {
  // On failure the caller gets an empty list of lists. On success there is exactly one outline,
  // already placed; a hollow profile gets no second list for its hole.
  lists.clear();
  Pts pts;
  bool ok;
  switch (m_eKind) {
    case BIFC_CProfileDef::PT_I: ok = GetIShape(pts); break;
    case BIFC_CProfileDef::PT_L: ok = GetLShape(pts); break;
    case BIFC_CProfileDef::PT_U: ok = GetUShape(pts); break;
    case BIFC_CProfileDef::PT_C: ok = GetCShape(pts); break;
    case BIFC_CProfileDef::PT_Z: ok = GetZShape(pts); break;
    case BIFC_CProfileDef::PT_T: ok = GetTShape(pts); break;
    case BIFC_CProfileDef::PT_CRANE_F: ok = GetCraneRailFShape(pts); break;
    case BIFC_CProfileDef::PT_CRANE_A: ok = GetCraneRailAShape(pts); break;
    case BIFC_CProfileDef::PT_CIRCLE: ok = GetCircleProfile(pts); break;
    case BIFC_CProfileDef::PT_ELLIPSE: ok = GetEllipseProfile(pts); break;
    case BIFC_CProfileDef::PT_RECTANGLE: ok = GetRectangleProfile(pts); break;
    case BIFC_CProfileDef::PT_TRAPEZIUM: ok = GetTrapeziumProfile(pts); break;
    default:
      BIFC_CLogManager::Error(kPar, "GetPoints", "Unknown Profile Type", 769);
      return false;
  }
  if (!ok) return false;
  lists.push_back(pts);
  return true;
}

bool BIFC_ParameterizedForm::Place(Pts& pts, bool close, const char* method) const {
  // Points are replaced one by one, so after a failure the list is a mix of placed and unplaced
  // points; GetPoints throws it away then. A null method means that the failure is not logged
  // here.
  for (BIFC_CVect& v : pts) {
    BIFC_CVect placed;
    if (!m_sPosition.CalcPos(v, placed)) {
      if (method) BIFC_CLogManager::Error(kPar, method, "m_sPosition.CalcPos()", 258);
      return false;
    }
    v = placed;
  }
  // Closing follows the placing, so the last point is an exact copy of the placed first one. An
  // empty outline stays empty and counts as success.
  if (close && !pts.empty()) pts.push_back(pts.front());
  return true;
}

bool BIFC_ParameterizedForm::GetIShape(Pts& p) const {
  const double W = m_dOverallWidth, D = m_dOverallDepth, tw = m_dWebThickness, tf = m_dFlangeThickness;
  if (!positive(W) || !positive(D) || !positive(tw) || !positive(tf)) {
    BIFC_CLogManager::Illegal(kPar, "GetIShape",
                              "OverallWidth or OverallDepth or WebThickness or FlangeThickness <= 0.0", 513);
    return false;
  }
  const double Wt = m_dTopFlangeWidth, tt = m_dTopFlangeThickness;
  // A and B are the lower and upper web corners on the right side. With web 10, depth 300 and both
  // flanges 15 thick they lie at (5, -135) and (5, 135).
  const BIFC_CVect A = pt(tw / 2, -D / 2 + tf), B = pt(tw / 2, D / 2 - tt);
  p = {pt(-W / 2, -D / 2), pt(W / 2, -D / 2), pt(W / 2, -D / 2 + tf)};
  corner(p, pt(W / 2, -D / 2 + tf), A, B, m_dFilletRadius, fillet(m_dFilletRadius));
  corner(p, A, B, pt(Wt / 2, D / 2 - tt), m_dTopFlangeFilletRadius, fillet(m_dTopFlangeFilletRadius));
  p.push_back(pt(Wt / 2, D / 2 - tt));
  p.push_back(pt(Wt / 2, D / 2));
  // Points 0 and 1 are the two ends of the bottom edge, so the mirror stops at 2 and does not
  // repeat them. Walking backwards keeps the left side counter-clockwise. Without fillets there
  // are 7 points, 5 mirrored ones and the closing point, 13 in all.
  mirror(p, static_cast<long>(p.size()) - 1, 2, true, false);
  return Place(p, true, nullptr);
}

bool BIFC_ParameterizedForm::GetLShape(Pts& p) const {
  const double D = m_dDepth, W = m_dWidth, t = m_dThickness, re = m_dEdgeRadius, ts = lfigTan(m_dLegSlope);
  p = {pt(-W / 2, -D / 2), pt(W / 2, -D / 2)};
  Pts tip;
  // The tip of the horizontal leg runs from its outer end inwards. The last argument point only
  // gives the direction of the inner face, which rises by ts per unit towards the other leg.
  corner(tip, pt(W / 2, -D / 2 + t - re), pt(W / 2, -D / 2 + t), pt(-W / 2, -D / 2 + t + W * ts), re, rounding(re));
  Pts reflected;
  // Swapping x and y with the shift k turns the tip of the horizontal leg into that of the
  // vertical one, also for unequal legs. Width 100, Depth 150 and Thickness 10 give k = 25, and
  // (50, -65) becomes (-40, 75).
  const double k = (D - W) / 2;
  for (const BIFC_CVect& v : tip) reflected.push_back(pt(v.y + k, v.x + k));
  p.insert(p.end(), tip.begin(), tip.end());
  // A and B are the inner ends of the two tips, and K is where the inner faces meet. Without slope
  // K takes its x from B and its y from A; in the example above that is (-40, -65).
  const BIFC_CVect A = tip.back(), B = reflected.back();
  BIFC_CVect K = pt(B.x, A.y);
  if (lfigCmpr0D(m_dLegSlope) != 0) {
    // y = A.y + ts (A.x - x) and x = B.x + ts (B.y - y).
    const double x = (B.x + ts * (B.y - A.y - ts * A.x)) / (1 - ts * ts);
    K = pt(x, A.y + ts * (A.x - x));
  }
  corner(p, A, K, B, m_dFilletRadius, fillet(m_dFilletRadius));
  // The reflection reversed the direction of travel, so its points are appended from last to
  // first: from the inner face out to the top end.
  p.insert(p.end(), reflected.rbegin(), reflected.rend());
  p.push_back(pt(-W / 2, D / 2));
  return Place(p, true, nullptr);
}

bool BIFC_ParameterizedForm::GetUShape(Pts& p) const {
  const double D = m_dDepth, B = m_dFlangeWidth, tw = m_dWebThickness, tf = m_dFlangeThickness;
  const BIFC_CVect P0 = pt(-B / 2, -D / 2), P1 = pt(B / 2, -D / 2), P2 = pt(B / 2, -D / 2 + tf);
  BIFC_CVect K = pt(tw - B / 2, -D / 2 + tf);
  // The flange keeps its thickness at the tip and grows towards the web. With width 80, web 10 and
  // a tangent of 0.1 the corner rises by 7.
  if (lfigCmpr0D(m_dFlangeSlope) > 0) K.y += (B - tw) * lfigTan(m_dFlangeSlope);
  Pts edge, fil;
  corner(edge, P1, P2, K, m_dEdgeRadius, rounding(m_dEdgeRadius));
  corner(fil, P2, K, pt(K.x, K.y + D - 2 * tf), m_dFilletRadius, fillet(m_dFilletRadius));
  p = {P0, P1};
  p.insert(p.end(), edge.begin(), edge.end());
  p.insert(p.end(), fil.begin(), fil.end());
  // The upper half is the lower one with y negated, taken in reverse order so that the outline
  // goes on counter-clockwise: fillet first, then edge, then the two outer corners.
  for (auto it = fil.rbegin(); it != fil.rend(); ++it) p.push_back(pt(it->x, -it->y));
  for (auto it = edge.rbegin(); it != edge.rend(); ++it) p.push_back(pt(it->x, -it->y));
  p.push_back(pt(P1.x, -P1.y));
  p.push_back(pt(P0.x, -P0.y));
  return Place(p, true, nullptr);
}

bool BIFC_ParameterizedForm::GetCShape(Pts& p) const {
  const double D = m_dDepth, W = m_dWidth, t = m_dWallThickness, G = m_dGirth, ri = m_dInternalFilletRadius;
  // The outer radius adds the wall to the inner one, so both arcs share a centre and the wall
  // keeps its thickness through the bend: an inner radius of 4 with a wall of 2 gives 6 outside.
  // When the inner radius is zero, the outer corners stay sharp as well.
  const double ro = ri + t;
  const bool round = lfigCmpr0D(ri) > 0;
  p.clear();
  corner(p, pt(-W / 2, D / 2), pt(-W / 2, -D / 2), pt(W / 2, -D / 2), ro, round);
  corner(p, pt(-W / 2, -D / 2), pt(W / 2, -D / 2), pt(W / 2, -D / 2 + G), ro, round);
  p.push_back(pt(W / 2, -D / 2 + G));
  p.push_back(pt(W / 2 - t, -D / 2 + G));
  // The neighbour points handed over here and in the next call lie beyond the real ones, but on
  // the same lines, so the corner and the directions of its legs are those of the outline.
  corner(p, pt(W / 2 - t, -D / 2 + t + G), pt(W / 2 - t, -D / 2 + t), pt(-W / 2 - t, -D / 2 + t), ri, round);
  corner(p, pt(W / 2 + t, -D / 2 + t), pt(-W / 2 + t, -D / 2 + t), pt(-W / 2 + t, D / 2 + t), ri, round);
  // Every point is mirrored, since none lies on the x axis of symmetry; the last image is the
  // upper left corner, from which Place closes down the back. Sharp corners give 6 + 6 points and
  // the closing one.
  mirror(p, static_cast<long>(p.size()) - 1, 0, false, true);
  return Place(p, true, nullptr);
}

bool BIFC_ParameterizedForm::GetZShape(Pts& p) const {
  const double D = m_dDepth, B = m_dFlangeWidth, tw = m_dWebThickness, tf = m_dFlangeThickness;
  const BIFC_CVect P1 = pt(B - tw / 2, -D / 2), P2 = pt(B - tw / 2, -D / 2 + tf), K = pt(tw / 2, -D / 2 + tf);
  p = {pt(-tw / 2, -D / 2), P1};
  corner(p, P1, P2, K, m_dEdgeRadius, rounding(m_dEdgeRadius));
  corner(p, P2, K, pt(tw / 2, D / 2 - tf), m_dFilletRadius, fillet(m_dFilletRadius));
  // Negating both coordinates is a half turn, which keeps the direction of travel. That is why
  // this mirror walks forwards, from 0 to the end, while those that negate one coordinate walk
  // backwards.
  mirror(p, 0, static_cast<long>(p.size()) - 1, true, true);
  return Place(p, true, nullptr);
}

bool BIFC_ParameterizedForm::GetTShape(Pts& p) const {
  const double D = m_dDepth, B = m_dFlangeWidth, tw = m_dWebThickness, tf = m_dFlangeThickness;
  const double sw = m_dWebSlope, sf = m_dFlangeSlope;
  const BIFC_CVect W0 = pt(tw / 2, -D / 2), F0 = pt(B / 2, D / 2 - tf), F1 = pt(B / 2, D / 2);
  // Corner between web and flange if only the web slopes: the web has its nominal thickness at the
  // foot and widens upwards. Depth 200, flange 20, web 10 and a tangent of 0.1 give (23, 80).
  const BIFC_CVect webTop = pt(tw / 2 + (D - tf) * lfigTan(sw), D / 2 - tf);
  // Where the flange's underside meets an upright web. With flange width 100, web 10 and a tangent
  // of 0.1 it lies 4.5 below the flange tip. Without slope it is the plain right-angled corner, so
  // it also serves as the starting value of K.
  const BIFC_CVect flangeFoot = pt(tw / 2, D / 2 - tf - (B - tw) * lfigTan(sf) / 2);
  BIFC_CVect K = flangeFoot;
  if (lfigCmpr0D(sw) != 0 && lfigCmpr0D(sf) != 0) {
    // With both slopes set, neither formula gives the corner, so the sloping faces are intersected
    // as segments: the web from foot to webTop, the underside from flangeFoot to the flange tip.
    B_CForm web, flange;
    B_CStdAttr attr;
    attr.SetDefault(16);
    web = B_CForm(attr);
    flange = B_CForm(attr);
    web.Seg() = tagRSEG{{W0.x, W0.y}, {webTop.x, webTop.y}};
    flange.Seg() = tagRSEG{{flangeFoot.x, flangeFoot.y}, {F0.x, F0.y}};
    B_CXptArr x;
    if (web.XPt(flange, &x, 0) == 1 && x.GetNum() > 0) K = pt(x[0].x, x[0].y);
    else K = pt(tw / 2, D / 2 - tf);   // no meeting: both slopes count as zero
  } else if (lfigCmpr0D(sw) != 0) {
    K = webTop;
  }
  p.clear();
  // The first point passed lies on the middle of the bottom edge and only gives the edge's
  // direction; it does not become part of the outline.
  corner(p, pt(0, -D / 2), W0, K, m_dWebEdgeRadius, rounding(m_dWebEdgeRadius));
  // Rounding is enough as a test for the fillet too, because SetTShape has refused negative radii.
  corner(p, W0, K, F0, m_dFilletRadius, rounding(m_dFilletRadius));
  corner(p, K, F0, F1, m_dFlangeEdgeRadius, rounding(m_dFlangeEdgeRadius));
  p.push_back(F1);
  mirror(p, static_cast<long>(p.size()) - 1, 0, true, false);
  return Place(p, true, nullptr);
}

bool BIFC_ParameterizedForm::GetCraneRailFShape(Pts& p) const {
  const double H = m_dOverallHeight, hw = m_dHeadWidth, tw = m_dWebThickness;
  // Right half from the base up to the head. The base has the same width as the head, as this kind
  // has no base width of its own.
  p = {pt(hw / 2, -H / 2), pt(hw / 2, -H / 2 + m_dBaseDepth1), pt(tw / 2, -H / 2 + m_dBaseDepth2),
       pt(tw / 2, H / 2 - m_dHeadDepth2), pt(hw / 2, H / 2 - m_dHeadDepth3)};
  corner(p, pt(hw / 2, H / 2 - m_dHeadDepth3), pt(hw / 2, H / 2), pt(0, H / 2), m_dRadius, rounding(m_dRadius));
  // The top edge arises between the last point and its image, the bottom edge when Place closes
  // the outline.
  mirror(p, static_cast<long>(p.size()) - 1, 0, true, false);
  return Place(p, true, nullptr);
}

bool BIFC_ParameterizedForm::GetCraneRailAShape(Pts& p) const {
  const double H = m_dOverallHeight, hw = m_dHeadWidth, tw = m_dWebThickness;
  // The base depths do not follow the order of the points: depth 1 belongs to the outer width,
  // depth 3 to the inner width, and depth 2 is where the base meets the web.
  p = {pt(m_dBaseWidth2 / 2, -H / 2),
       pt(m_dBaseWidth2 / 2, -H / 2 + m_dBaseDepth1),
       pt(m_dBaseWidth4 / 2, -H / 2 + m_dBaseDepth3),
       pt(tw / 2, -H / 2 + m_dBaseDepth2),
       pt(tw / 2, H / 2 - m_dHeadDepth2),
       pt(hw / 2, H / 2 - m_dHeadDepth3)};
  corner(p, pt(hw / 2, H / 2 - m_dHeadDepth3), pt(hw / 2, H / 2), pt(0, H / 2), m_dRadius, rounding(m_dRadius));
  mirror(p, static_cast<long>(p.size()) - 1, 0, true, false);
  return Place(p, true, nullptr);
}

bool BIFC_ParameterizedForm::GetCircleProfile(Pts& p) const {
  const char* m = "GetCircleProfile";
  if (!positive(m_dRadius)) {
    BIFC_CLogManager::Illegal(kPar, m, "Radius <= 0.0", 513);
    return false;
  }
  p.clear();
  // A circle is sampled as an ellipse with equal axes. Place is told not to append a closing
  // point, and it gets the method name so that a failed placing is logged.
  if (BIFC_CCalcCirEll(m_dRadius, m_dRadius, BIFC_CCalcCirEll::kAutoStep).GetPoints(0, 360, true, p) == 0) {
    BIFC_CLogManager::Error(kPar, m, "sCalcCir.GetPoints() Returned 0", 513);
    return false;
  }
  return Place(p, false, m);
}

bool BIFC_ParameterizedForm::GetEllipseProfile(Pts& p) const {
  const char* m = "GetEllipseProfile";
  if (!positive(m_dSemiAxis1) || !positive(m_dSemiAxis2)) {
    BIFC_CLogManager::Illegal(kPar, m, "SemiAxis1 or SemiAxis2 <= 0.0", 513);
    return false;
  }
  p.clear();
  if (BIFC_CCalcCirEll(m_dSemiAxis1, m_dSemiAxis2, BIFC_CCalcCirEll::kAutoStep).GetPoints(0, 360, true, p) == 0) {
    BIFC_CLogManager::Error(kPar, m, "sCalcCir.GetPoints() Returned 0", 513);
    return false;
  }
  return Place(p, false, m);
}

bool BIFC_ParameterizedForm::GetRectangleProfile(Pts& p) const {
  const double X = m_dXDim, Y = m_dYDim;
  if (!positive(X) || !positive(Y) || m_nRectVariant == 0) {
    BIFC_CLogManager::Illegal("BIFC_CRectangleProfile", "GetRectangleProfile", "XDim or YDim <= 0.0", 513);
    return false;
  }
  // r stays 0 for a plain rectangle and for a hollow or rounded one without radius, which all take
  // the sharp path below. The inner fillet radius plays no part in this outline.
  double r = 0;
  if (m_nRectVariant == 2 && positive(m_dOuterFilletRadius)) r = m_dOuterFilletRadius;
  if (m_nRectVariant == 3 && positive(m_dRoundingRadius)) r = m_dRoundingRadius;
  p.clear();
  if (r > 0) {
    Pts arc;
    // Only the lower left corner is computed. If it fails, Place succeeds on the empty list, and
    // GetPoints returns true with one empty outline, so a caller must be ready for that.
    if (!BIFC_CGeometry::GetFilletPoints({-X / 2, Y / 2, 0}, {-X / 2, -Y / 2, 0}, {X / 2, -Y / 2, 0}, r, arc) ||
        arc.size() < 3)
      return Place(p, false, nullptr);   // the outline stays empty
    p = arc;
    // The other three corners are images of the first; those with one coordinate negated are
    // walked backwards. For 200 by 100 with radius 10 the first arc runs from (-100, -40) to (-90,
    // -50) and the second from (90, -50) to (100, -40).
    for (auto it = arc.rbegin(); it != arc.rend(); ++it) p.push_back(pt(-it->x, it->y));
    for (const BIFC_CVect& v : arc) p.push_back(pt(-v.x, -v.y));
    for (auto it = arc.rbegin(); it != arc.rend(); ++it) p.push_back(pt(it->x, -it->y));
    return Place(p, false, nullptr);
  }
  p = {pt(-X / 2, -Y / 2), pt(X / 2, -Y / 2), pt(X / 2, Y / 2), pt(-X / 2, Y / 2)};
  return Place(p, true, nullptr);
}

bool BIFC_ParameterizedForm::GetTrapeziumProfile(Pts& p) const {
  const double Bb = m_dBottomXDim, Bt = m_dTopXDim, Y = m_dYDim, o = m_dTopXOffset;
  // TopXOffset counts from the left end of the bottom edge. Bottom 100, top 60 and offset 20 put
  // the top edge from x = -30 to x = 30.
  p = {pt(-Bb / 2, -Y / 2), pt(Bb / 2, -Y / 2), pt(-Bb / 2 + o + Bt, Y / 2), pt(-Bb / 2 + o, Y / 2)};
  return Place(p, true, nullptr);
}
