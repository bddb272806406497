// Profile definitions: the definition object, the arbitrary, composite and derived forms, and
// the shape questions (rectangle, trapezium, arc-shaped wall section).
#include "BIFC_CProfileDef.h"
#include <algorithm>
#include "BIFC_CLogManager.h"
#include "B_CIfcEntity.h"
#include "geomkit.h"

namespace {
const char kDef[] = "BIFC_CProfileDef";

// The form of a kind, empty; null for a kind outside 1 to 16.
std::unique_ptr<BIFC_CProfileForm> makeForm(BIFC_CProfileDef::ProfType kind) {
  // The arbitrary, composite and derived kinds each have their own class, while PT_I (1) to
  // PT_TRAPEZIUM (12) share one class and differ by the kind given to its constructor. PT_NONE
  // fails the range test and gives null, which SetObject() reports as an unknown type.
  switch (kind) {
    case BIFC_CProfileDef::PT_OPEN: return std::make_unique<BIFC_CArbitraryOpenProfile>();
    case BIFC_CProfileDef::PT_CLOSED: return std::make_unique<BIFC_CArbitraryClosedProfile>();
    case BIFC_CProfileDef::PT_COMPOSITE: return std::make_unique<BIFC_CCompositeProfile>();
    case BIFC_CProfileDef::PT_DERIVED: return std::make_unique<BIFC_CDerivedProfile>();
    default:
      if (kind >= BIFC_CProfileDef::PT_I && kind <= BIFC_CProfileDef::PT_TRAPEZIUM)
        return std::make_unique<BIFC_ParameterizedForm>(kind);
      return nullptr;
  }
}

// A deep copy of a form by its kind.
std::unique_ptr<BIFC_CProfileForm> copyForm(const BIFC_CProfileForm& f) {
  // The casts are unchecked and rely on Kind() being fixed by each form's constructor. A composite
  // copies its vector of definitions, whose copy constructor comes back here, so nested profiles
  // are duplicated down to the last level.
  switch (f.Kind()) {
    case BIFC_CProfileDef::PT_OPEN:
      return std::make_unique<BIFC_CArbitraryOpenProfile>(static_cast<const BIFC_CArbitraryOpenProfile&>(f));
    case BIFC_CProfileDef::PT_CLOSED:
      return std::make_unique<BIFC_CArbitraryClosedProfile>(static_cast<const BIFC_CArbitraryClosedProfile&>(f));
    case BIFC_CProfileDef::PT_COMPOSITE:
      return std::make_unique<BIFC_CCompositeProfile>(static_cast<const BIFC_CCompositeProfile&>(f));
    case BIFC_CProfileDef::PT_DERIVED:
      return std::make_unique<BIFC_CDerivedProfile>(static_cast<const BIFC_CDerivedProfile&>(f));
    // Whatever is not one of the four classes above is taken as parameterised, which holds because
    // makeForm() builds nothing else. A new form class needs a case here as well as there, or this
    // cast would read the wrong object.
    default:
      return std::make_unique<BIFC_ParameterizedForm>(static_cast<const BIFC_ParameterizedForm&>(f));
  }
}

// The kind of an IfcProfileDef entity, by the first matching type.
BIFC_CProfileDef::ProfType kindOf(const B_CIfcEntity& e) {
  // Subtypes are found through their base type: IfcArbitraryProfileDefWithVoids gives PT_CLOSED
  // and IfcRectangleHollowProfileDef gives PT_RECTANGLE. If a subtype ever needs a kind of its
  // own, its row must stand before the row of its base.
  struct Row {
    const char* type;
    BIFC_CProfileDef::ProfType kind;
  } static const rows[] = {
      {"IfcIShapeProfileDef", BIFC_CProfileDef::PT_I},
      {"IfcAsymmetricIShapeProfileDef", BIFC_CProfileDef::PT_I},
      {"IfcLShapeProfileDef", BIFC_CProfileDef::PT_L},
      {"IfcUShapeProfileDef", BIFC_CProfileDef::PT_U},
      {"IfcCShapeProfileDef", BIFC_CProfileDef::PT_C},
      {"IfcZShapeProfileDef", BIFC_CProfileDef::PT_Z},
      {"IfcTShapeProfileDef", BIFC_CProfileDef::PT_T},
      {"IfcCraneRailFShapeProfileDef", BIFC_CProfileDef::PT_CRANE_F},
      {"IfcCraneRailAShapeProfileDef", BIFC_CProfileDef::PT_CRANE_A},
      {"IfcCircleProfileDef", BIFC_CProfileDef::PT_CIRCLE},
      {"IfcEllipseProfileDef", BIFC_CProfileDef::PT_ELLIPSE},
      {"IfcRectangleProfileDef", BIFC_CProfileDef::PT_RECTANGLE},
      {"IfcTrapeziumProfileDef", BIFC_CProfileDef::PT_TRAPEZIUM},
      {"IfcArbitraryOpenProfileDef", BIFC_CProfileDef::PT_OPEN},
      {"IfcArbitraryClosedProfileDef", BIFC_CProfileDef::PT_CLOSED},
      {"IfcCompositeProfileDef", BIFC_CProfileDef::PT_COMPOSITE},
      {"IfcDerivedProfileDef", BIFC_CProfileDef::PT_DERIVED},
  };
  for (const Row& r : rows)
    if (e.IsInherit(r.type)) return r.kind;
  return BIFC_CProfileDef::PT_NONE;
}

// A composite curve is not accepted, even when its segments are all straight.
bool isPolyOutline(const BIFC_CFig& f) {
  return f.Type() == BIFC_CFig::FIG_POLYLINE || f.Type() == BIFC_CFig::FIG_POLYLOOP;
}
}  // namespace

// ---- definition -------------------------------------------------------------------------------

BIFC_CProfileDef::BIFC_CProfileDef(const BIFC_CProfileDef& o) { *this = o; }

BIFC_CProfileDef& BIFC_CProfileDef::operator=(const BIFC_CProfileDef& o) {
  if (this == &o) return *this;
  m_nArea = o.m_nArea;
  // PType() gives PT_NONE for a definition without a form, so the range test also guards the
  // dereference of o.m_pForm. Copying an empty definition leaves this one empty and logs an error.
  const ProfType kind = o.PType();
  if (kind >= PT_I && kind <= PT_DERIVED) {
    m_pForm = copyForm(*o.m_pForm);
  } else {
    m_pForm.reset();
    BIFC_CLogManager::Error(kDef, "operator=", "Unknown Profile Type", 769);
  }
  return *this;
}

BIFC_CProfileDef::~BIFC_CProfileDef() { Clear(); }

void BIFC_CProfileDef::Clear() {
  m_pForm.reset();
  m_nArea = 1;
}

// Chooses the form by the entity's type and passes on the grade or negative code of that form. A
// form whose reading fails stays in place, so PType() can name a kind although the result was
// negative; callers have to look at the return value.
int BIFC_CProfileDef::SetObject(const B_CIfcEntity& entity) {
  if (!entity.IsInherit("IfcProfileDef")) return -5;
  // Members of a composite are definitions too and come back into this method, so composites that
  // contain each other would recurse without end. The guard lives until the call returns and
  // therefore spans the reading of the members.
  const BIFC_CNestingGuard nesting(entity);
  if (nesting.TooDeep()) {
    BIFC_CLogManager scope(entity, false);
    BIFC_CLogManager::Illegal(kDef, "SetObject", "Profiles Nested Too Deep", 513);
    return -3;
  }
  CString type;
  // Without a ProfileType the flag keeps its value; the comparison ignores case.
  if (entity.GetAttr("ProfileType", type) && type.CompareNoCase("CURVE") == 0) m_nArea = 0;
  m_pForm = makeForm(kindOf(entity));
  if (!m_pForm) {
    BIFC_CLogManager scope(entity, false);
    BIFC_CLogManager::Error(kDef, "SetObject", "Unknown Profile Type", 769);
    return -2;
  }
  return m_pForm->SetObject(entity);
}

BIFC_CProfileDef::ProfType BIFC_CProfileDef::PType() const { return m_pForm ? m_pForm->Kind() : PT_NONE; }

const BIFC_ParameterizedForm* BIFC_CProfileDef::GetCircleProfile() const {
  return PType() == PT_CIRCLE ? static_cast<const BIFC_ParameterizedForm*>(m_pForm.get()) : nullptr;
}

const BIFC_CArbitraryClosedProfile* BIFC_CProfileDef::GetArbitraryClosedProfile() const {
  return PType() == PT_CLOSED ? static_cast<const BIFC_CArbitraryClosedProfile*>(m_pForm.get()) : nullptr;
}

bool BIFC_CProfileDef::GetBasePoints(BIFC_PointLists& lists) const {
  if (!m_pForm) {
    BIFC_CLogManager::Unsupported(kDef, "GetBasePoints", "Unknown Profile Type", 769);
    return false;
  }
  if (!m_pForm->GetPoints(lists) || lists.empty()) return false;
  // Repeats the first point where an outline does not end on it: four distinct corners become five
  // points, and a list already closed is unchanged. The curve of an open profile is closed in the
  // same way. A list of fewer than two points fails the whole call.
  for (auto& l : lists) {
    if (l.size() < 2) return false;
    if (l.back() != l.front()) l.push_back(l.front());
  }
  return true;
}

// Only closed and composite profiles can deliver voids. The other kinds return false and leave the
// lists untouched, so false can mean that the kind has no voids to give as well as that a curve
// failed. A closed profile without inner curves returns true and adds nothing.
bool BIFC_CProfileDef::GetVoidsPoints(BIFC_PointLists& lists) const {
  const ProfType kind = PType();
  switch (kind) {
    case PT_CLOSED:
      return static_cast<const BIFC_CArbitraryClosedProfile*>(m_pForm.get())->GetVoidsPoints(lists);
    case PT_COMPOSITE:
      return static_cast<const BIFC_CCompositeProfile*>(m_pForm.get())->GetVoidsPoints(lists);
    case PT_RECTANGLE:
    case PT_DERIVED:
      BIFC_CLogManager::Unsupported(kDef, "GetVoidsPoints", "Not Implemented Profile Type", 769);
      return false;
    default:
      if (kind < PT_I || kind > PT_DERIVED) {
        BIFC_CLogManager::Unsupported(kDef, "GetVoidsPoints", "Unknown Profile Type", 769);
        return false;
      }
      return false;
  }
}

bool BIFC_CProfileDef::SimpleOutline(std::vector<BIFC_CVect>& pts) const {
  const BIFC_CArbitraryClosedProfile* c = GetArbitraryClosedProfile();
  if (!c || !isPolyOutline(c->m_sOuterCurve) || !c->m_vInnerCurves.empty()) return false;
  pts.clear();
  // A quadrilateral arrives as five points, the last equal to the first, so the callers may index
  // the corners 0 to 3. An additional point on a straight edge makes six and is refused.
  return c->m_sOuterCurve.GetPolylinePoints(pts, true) && pts.size() == 5 && pts[4] == pts[0];
}

bool BIFC_CProfileDef::IsRectangle() const {
  if (PType() == PT_RECTANGLE) return true;
  std::vector<BIFC_CVect> p;
  if (!SimpleOutline(p)) return false;
  // A right angle at corner 0 and a parallelogram together make a rectangle. With (0,0), (4,0),
  // (4,3), (0,3) the edges (4,0) and (0,3) have the dot product 0, and (4,0) + (0,3) gives corner
  // 2.
  return lfigCmpr0D((p[1] - p[0]).Dot(p[3] - p[0])) == 0 && p[1] + (p[3] - p[0]) == p[2];
}

bool BIFC_CProfileDef::IsTrapezium() const {
  if (PType() == PT_RECTANGLE || PType() == PT_TRAPEZIUM) return true;
  std::vector<BIFC_CVect> p;
  if (!SimpleOutline(p)) return false;
  // One pair of opposite edges must be parallel. Both edges of a pair are taken in the same sense,
  // so parallel ones have equal unit vectors: for (0,0), (6,0), (4,2), (1,2) the edges (6,0) and
  // (3,0) both give (1,0). Rectangles pass as well.
  return (p[1] - p[0]).Unit() == (p[2] - p[3]).Unit() || (p[3] - p[0]).Unit() == (p[2] - p[1]).Unit();
}

// Can hold only for an outer curve of exactly four segments, without voids, in which arcs and
// straight pieces take turns; two arcs on one centre joined by two straight ends are such a
// section. Radii are not compared here.
bool BIFC_CProfileDef::IsArcW() const {
  const BIFC_CArbitraryClosedProfile* c = GetArbitraryClosedProfile();
  if (!c || !c->m_vInnerCurves.empty() || c->m_sOuterCurve.Type() != BIFC_CFig::FIG_COMPOSITE) return false;
  const auto& segs = c->m_sOuterCurve.Segments();
  if (segs.size() != 4) return false;
  enum { NONE, ARC, STRAIGHT } prev = NONE;
  BIFC_CVect centre;
  for (size_t i = 0; i < segs.size(); ++i) {
    const BIFC_CFig& s = segs[i];
    // A straight end may be a polyline of two points or a trimmed line; a polyline with more
    // points could bend and is refused.
    if (s.Type() == BIFC_CFig::FIG_POLYLINE) {
      if (s.Points().size() != 2 || prev == STRAIGHT) return false;
      prev = STRAIGHT;
    } else if (s.IsArc()) {
      if (prev == ARC) return false;
      if (i == 0) centre = s.Centre().Location;
      else if (s.Centre().Location != centre) return false;
      prev = ARC;
    } else if (s.Type() == BIFC_CFig::FIG_TRIMMED && s.BasisType() == BIFC_CFig::FIG_LINE) {
      if (prev == STRAIGHT) return false;
      prev = STRAIGHT;
    } else {
      return false;
    }
  }
  return true;
}

// Outputs the two radii and the end points of the arc on the outer radius. The output arguments
// are only meaningful when true is returned, as centre and radii are already written before the
// last step that can fail.
bool BIFC_CProfileDef::GetArcW(BIFC_CVect& centre, double& outerRadius, double& innerRadius, BIFC_CVect& start,
                               BIFC_CVect& end) const {
  if (!IsArcW()) return false;
  std::vector<const BIFC_CFig*> arcs;
  for (const BIFC_CFig& s : GetArbitraryClosedProfile()->m_sOuterCurve.Segments())
    if (s.IsArc()) arcs.push_back(&s);
  if (arcs.size() < 2) return false;
  const BIFC_CFig& t = *arcs[0];
  const BIFC_CFig& m = *arcs[1];
  if (t.Centre().Location != m.Centre().Location) return false;
  centre = t.Centre().Location;
  outerRadius = std::max(t.Radius(), m.Radius());
  innerRadius = std::min(t.Radius(), m.Radius());
  // The two arcs usually run in opposite senses around the section, so the start trim of one faces
  // the end trim of the other. With t running from 30 to 90 and m trimmed from 90 to 30, a1
  // becomes min(30, 30) = 30 and a2 becomes max(90, 90) = 90.
  double a1, a2;
  if (t.Sense()) {
    a1 = std::min(m.TrimAngle2(), t.TrimAngle1());
    a2 = std::max(m.TrimAngle1(), t.TrimAngle2());
  } else {
    a1 = std::min(m.TrimAngle1(), t.TrimAngle2());
    a2 = std::max(m.TrimAngle2(), t.TrimAngle1());
  }
  // The trim angles count from the arc's own X axis. A point on that axis is carried through the
  // placement to find the axis's angle phi in the profile plane; its distance of 10 does not
  // matter, only its direction from the centre.
  BIFC_CVect tip;
  if (!t.Centre().CalcPos(BIFC_CVect(10, 0, 0, 3), tip)) return false;
  const tagRPT c{centre.x, centre.y}, q{tip.x, tip.y};
  const double phi = lfigNormlzAng(lfigGetPtPtAng(&c, &q));
  const double z = centre.Dim() == 2 ? 0.0 : centre.z;
  start = BIFC_CVect(centre.x + outerRadius * lfigCos(phi + a1), centre.y + outerRadius * lfigSin(phi + a1), z,
                     centre.Dim());
  end = BIFC_CVect(centre.x + outerRadius * lfigCos(phi + a2), centre.y + outerRadius * lfigSin(phi + a2), z,
                   centre.Dim());
  return true;
}

// The answer rests on the first edge of the first outline: its dot product with the direction must
// compare equal to zero.
bool BIFC_CProfileDef::IsPerpendicular(const BIFC_CVect& direction) const {
  BIFC_PointLists lists;
  if (!GetBasePoints(lists) || lists.front().size() < 3) return false;
  const auto& p = lists.front();
  return lfigCmpr0D((p[1] - p[0]).Dot(direction)) == 0;
}

int BIFC_CProfileDef::SweepBaseKind() const {
  switch (PType()) {
    case PT_CIRCLE: return 2;
    case PT_TRAPEZIUM: return 1;
    case PT_RECTANGLE: return 0;
    case PT_CLOSED:
    case PT_COMPOSITE:
      // The order matters, because IsTrapezium() accepts rectangles too. The three tests all need
      // an arbitrary closed profile, so a composite ends at -1.
      if (IsRectangle()) return 0;
      if (IsTrapezium()) return 1;
      if (IsArcW()) return 3;
      return -1;
    default:
      return -1;
  }
}

// ---- arbitrary, composite and derived forms ---------------------------------------------------

int BIFC_CArbitraryOpenProfile::SetObject(const B_CIfcEntity& entity) {
  const char* c = "BIFC_CArbitraryOpenProfile";
  if (!entity.IsInherit("IfcProfileDef")) return -5;
  BIFC_CLogManager scope(entity, false);
  B_CIfcEntity curve;
  if (!entity.GetAttrEntity("Curve", curve) && !entity.GetAttrEntity("CURVE", curve)) {
    BIFC_CLogManager::Illegal(c, "SetObject", "Curve Not Exist", 515);
    return -3;
  }
  int r;
  {
    BIFC_CLogManager curveScope(curve, false);
    r = m_sCurve.SetObject(curve);
  }
  // Grades above 35 are reduced to two values, 60 with curved parts and 100 without; a grade from
  // 1 to 35 is passed on as it is.
  if (r > 35) return m_sCurve.HasCurvePart() ? 60 : 100;
  if (r <= 0) BIFC_CLogManager::Failed(c, "SetObject", "m_sCurve.SetObject()", 513);
  return r;
}

bool BIFC_CArbitraryOpenProfile::GetPoints(BIFC_PointLists& lists) const {
  lists.clear();
  std::vector<BIFC_CVect> pts;
  if (!m_sCurve.GetPolylinePoints(pts, true)) return false;
  lists.push_back(pts);
  return true;
}

int BIFC_CArbitraryClosedProfile::SetObject(const B_CIfcEntity& entity) {
  const char* c = "BIFC_CArbitraryClosedProfile";
  if (!entity.IsInherit("IfcProfileDef")) return -5;
  BIFC_CLogManager scope(entity, false);
  B_CIfcEntity outer;
  if (!entity.GetAttrEntity("OuterCurve", outer)) {
    BIFC_CLogManager::Illegal(c, "SetObject", "OuterCurve Not Exist", 515);
    return -3;
  }
  const int r = m_sOuterCurve.SetObject(outer);
  if (r <= 0) {
    BIFC_CLogManager::Failed(c, "SetObject", "m_sOuterCurve.SetObject()", 513);
    return r;
  }
  // A low-graded outer curve returns before the voids are looked at, so m_vInnerCurves stays empty
  // in that case.
  if (r <= 35) return r;
  std::vector<B_CIfcEntity> inner;
  if (!entity.IsInherit("IfcArbitraryProfileDefWithVoids") || !entity.GetAttrEntities("InnerCurves", inner))
    return m_sOuterCurve.HasCurvePart() ? 60 : 100;
  // One unreadable inner curve fails the profile. With voids the grade is 40, whatever the outer
  // curve was graded.
  for (const B_CIfcEntity& e : inner) {
    BIFC_CFig fig;
    const int ri = fig.SetObject(e);
    if (ri <= 0) {
      BIFC_CLogManager::Failed(c, "SetObject", "sInnerFig.SetObject()", 513);
      return ri;
    }
    m_vInnerCurves.push_back(fig);
  }
  return 40;
}

bool BIFC_CArbitraryClosedProfile::GetPoints(BIFC_PointLists& lists) const {
  lists.clear();
  std::vector<BIFC_CVect> pts;
  if (!m_sOuterCurve.GetPolylinePoints(pts, true)) return false;
  lists.push_back(pts);
  return true;
}

// Appends to the lists, whereas GetPoints() clears them, so that a composite can collect the voids
// of its members. A curve that fails is left out and turns the result to false, but the others are
// still added.
bool BIFC_CArbitraryClosedProfile::GetVoidsPoints(BIFC_PointLists& lists) const {
  bool ok = true;
  for (const BIFC_CFig& f : m_vInnerCurves) {
    std::vector<BIFC_CVect> pts;
    if (f.GetPolylinePoints(pts, true)) lists.push_back(pts);
    else ok = false;
  }
  return ok;
}

int BIFC_CCompositeProfile::SetObject(const B_CIfcEntity& entity) {
  if (!entity.IsInherit("IfcProfileDef")) return -5;
  BIFC_CLogManager scope(entity, false);
  std::vector<B_CIfcEntity> members;
  if (!entity.GetAttrEntities("Profiles", members)) return -3;
  // The composite is as good as its weakest member: grades 100, 60 and 40 give 40, while 100 and
  // -2 give -2. The first member replaces the starting value, which could otherwise never be
  // exceeded.
  int worst = -3;
  bool any = false;
  for (const B_CIfcEntity& e : members) {
    BIFC_CProfileDef def;
    const int r = def.SetObject(e);
    // Moving hands over the owned form; a copy would duplicate it through copyForm().
    m_vProfiles.push_back(std::move(def));
    worst = any ? std::min(worst, r) : r;
    any = true;
  }
  // One failed member rejects the composite as a whole, so no partial section is left behind.
  if (!any || worst <= 0) {
    m_vProfiles.clear();
    return any ? worst : -3;
  }
  return worst;
}

// Members that give no outline are logged and skipped, and the result is true even if nothing was
// collected. GetBasePoints() of the enclosing definition turns an empty list into false.
bool BIFC_CCompositeProfile::GetPoints(BIFC_PointLists& lists) const {
  lists.clear();
  for (const BIFC_CProfileDef& p : m_vProfiles) {
    BIFC_PointLists member;
    if (!p.GetBasePoints(member)) {
      BIFC_CLogManager::Failed("BIFC_CCompositeProfile", "GetPoints", "it->GetBasePoints()", 513);
      continue;
    }
    lists.insert(lists.end(), member.begin(), member.end());
  }
  return true;
}

bool BIFC_CCompositeProfile::GetVoidsPoints(BIFC_PointLists& lists) const {
  bool ok = true;
  // The call stands before "&& ok" so that the remaining members are still asked after one has
  // failed.
  for (const BIFC_CProfileDef& p : m_vProfiles) ok = p.GetVoidsPoints(lists) && ok;
  return ok;
}

// The negative code goes back through BIFC_CProfileDef::SetObject(), so a composite with a derived
// member is rejected too.
int BIFC_CDerivedProfile::SetObject(const B_CIfcEntity& entity) {
  BIFC_CLogManager scope(entity, false);
  BIFC_CLogManager::Unsupported("BIFC_CDerivedProfile", "SetObject", "Not Implemented Yet", 769);
  return -2;
}

bool BIFC_CDerivedProfile::GetPoints(BIFC_PointLists& lists) const {
  lists.clear();
  BIFC_CLogManager::Unsupported("BIFC_CDerivedProfile", "GetPoints", "Not Implemented Yet", 769);
  return false;
}
