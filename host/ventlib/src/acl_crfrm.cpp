// ventlib's figure builder (see acl_crfrm.h): curves are laid as polylines of short chords,
// circles as circle figures, texts as text figures.
#include "acl_crfrm.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include "bgbsys.h"
#include "figstore.h"
#include "stepkit.h"

namespace {

// Builds shapes in memory and then previews them or turns them into figures of a drawing.
// SetPtFromWizd takes over the picked points and the drawing's id; a shape method then empties the
// form and text lists and fills them anew, so they hold the latest shape only. Some shapes use the
// stored points, others just their arguments. FigCreate, FigCreateGroup and RubberDraw work from
// those lists and m_zid, so a shape has to be built first. Angles are passed in degrees,
// counter-clockwise from the x axis.
constexpr uint32_t kLine = 56, kCircle = 64, kText = 112, kGroup = 336;
constexpr double kPi = 3.14159265358979323846;
constexpr int kChords = 72;   // chords of a full turn

double rad(double deg) { return deg * kPi / 180.0; }
tagRPT3 at(const tagRPT& p, double z) { return {p.x, p.y, z}; }
tagRPT polar(const tagRPT& c, double r, double deg) { return {c.x + r * std::cos(rad(deg)), c.y + r * std::sin(rad(deg))}; }
// A point of an ellipse of half axes ha, hb turned by slant, at parameter t (degrees).
tagRPT ellPt(const tagRPT& c, double ha, double hb, double slant, double t) {
  const double x = ha * std::cos(rad(t)), y = hb * std::sin(rad(t));
  const double s = std::sin(rad(slant)), k = std::cos(rad(slant));
  return {c.x + x * k - y * s, c.y + x * s + y * k};
}
// The parameter of an ellipse point seen from the centre in the direction of p.
double ellParam(const tagRPT& c, double ha, double hb, double slant, const tagRPT& p) {
  const double s = std::sin(rad(slant)), k = std::cos(rad(slant));
  const double dx = p.x - c.x, dy = p.y - c.y;
  const double x = dx * k + dy * s, y = -dx * s + dy * k;
  // Dividing by the half axes turns the direction seen into the ellipse's own parameter, which
  // differs from it off the axes. With half axes 20 and 10, the direction (1, 1) gives about 63.4
  // degrees, and ellPt there returns (8.94, 8.94), which lies in that direction.
  return std::atan2(y / hb, x / ha) * 180.0 / kPi;
}
// The sweep from a to b counter-clockwise, in (0, 360].
double sweep(double a, double b) {
  double d = std::fmod(b - a, 360.0);
  // From 350 to 10 the remainder is -340, which becomes 20. Equal angles give 360, so an arc whose
  // two points lie in one direction is a full turn and not an empty one.
  if (d <= 1e-9) d += 360.0;
  return d;
}

}  // namespace

// Old points are dropped even when rec is null. When the picks name several drawings, the last one
// decides m_zid.
int Acl_CrFrm::SetPtFromWizd(const tagBCD_WIZD_Save* rec, int withMouse) {
  m_pts.clear();
  if (!rec) return 0;
  if (rec->pickList)
    for (uint32_t i = 0; i < uint32_t(rec->pickList->GetSize()); ++i) {
      const tagBCD_PickRec* pr = rec->pickList->GetAt(i);
      if (!pr) continue;
      m_pts.push_back(pr->point);
      m_zid = pr->zid;
    }
  // Has to come before the mouse is read, since that call needs the drawing's id. The mouse
  // supplies x and y only; its height is taken from Level().
  if (!m_zid) m_zid = rec->pickZid;
  if (withMouse == 1) {
    tagRPT3 mouse{};
    if (bclbGetMousePos(&mouse, m_zid)) m_pts.push_back(at({mouse.x, mouse.y}, Level()));
  }
  return PointCount();
}

// m_pts stays, because the shape methods call this first and many then read the stored points.
void Acl_CrFrm::Clear() {
  m_forms.DelAll();
  m_texts.clear();
}

// Returns 0 for an empty list, else what the form list answers to the entry. A single point is
// accepted; CreatePt relies on that.
int Acl_CrFrm::AddLine(const std::vector<tagRPT3>& pts, bool closed) {
  if (pts.empty()) return 0;
  B_CFormVctPt f;
  f.SetDefault(kLine);
  for (const tagRPT3& p : pts) f.Add(p);
  f.closed = closed ? 1 : 0;
  return m_forms.Entry(f);
}

int Acl_CrFrm::AddText(const std::string& text, const tagRPT& p) {
  B_CFormString s(text);
  s.attr.SetDefault(kText);
  s.str.x = p.x;
  s.str.y = p.y;
  m_texts.push_back(s);
  return 1;
}

int Acl_CrFrm::CreatePt(const tagRPT& p) {
  Clear();
  return AddLine({at(p, Level())}, false) ? 1 : 0;
}

int Acl_CrFrm::CreateSeg(const tagRPT& p1, const tagRPT& p2) {
  Clear();
  if (std::hypot(p2.x - p1.x, p2.y - p1.y) < 1e-9) return 0;
  return AddLine({at(p1, Level()), at(p2, Level())}, false) ? 1 : 0;
}

int Acl_CrFrm::CreateRegion(double width, double height, const tagRPT& p, double slant) {
  Clear();
  // Only sizes near zero are refused. Negative ones are valid and extend the rectangle to the
  // other side of p, which the two-corner overload depends on.
  if (std::fabs(width) < 1e-9 || std::fabs(height) < 1e-9) return 0;
  const double k = std::cos(rad(slant)), s = std::sin(rad(slant));
  const double z = Level();
  const tagRPT3 a = at(p, z), b{p.x + width * k, p.y + width * s, z};
  // With p at the origin, width 10, height 5 and slant 90, b is (0, 10), c is (-5, 10) and d is
  // (-5, 0).
  const tagRPT3 c{b.x - height * s, b.y + height * k, z}, d{p.x - height * s, p.y + height * k, z};
  return AddLine({a, b, c, d}, true) ? 1 : 0;
}

int Acl_CrFrm::CreateRegion(const tagRPT& p1, const tagRPT& p2, double slant) {
  double w = 0, h = 0;
  GetDiagWH(p1, p2, slant, &w, &h);
  return CreateRegion(w, h, p1, slant);
}

int Acl_CrFrm::CreatePolyLine() {
  Clear();
  if (m_pts.size() < 2) return 0;
  return AddLine(m_pts, false) ? 1 : 0;
}

int Acl_CrFrm::CreateRoundPoly(double radius) {
  Clear();
  if (m_pts.size() < 2) return 0;
  std::vector<tagRPT3> out{m_pts.front()};
  for (size_t i = 1; i + 1 < m_pts.size(); ++i) {
    const tagRPT3 &a = m_pts[i - 1], &v = m_pts[i], &b = m_pts[i + 1];
    const double la = std::hypot(a.x - v.x, a.y - v.y), lb = std::hypot(b.x - v.x, b.y - v.y);
    const double ua = std::atan2(a.y - v.y, a.x - v.x), ub = std::atan2(b.y - v.y, b.x - v.x);
    double phi = std::fabs(ub - ua);
    // The raw difference of two directions can exceed half a turn; folding it gives the inner
    // angle between the legs, from 0 to pi.
    if (phi > kPi) phi = 2 * kPi - phi;
    // No arc fits where a neighbour coincides with the vertex, the path folds back on itself or it
    // runs straight on. The vertex is kept as it is, which also keeps the tangent and the sine
    // below away from zero or infinite values.
    if (la < 1e-9 || lb < 1e-9 || phi < 1e-6 || kPi - phi < 1e-6) {
      out.push_back(v);
      continue;
    }
    // The corner's tangent length, kept within half of each leg.
    double t = radius / std::tan(phi / 2);
    // Half a leg is the limit because the corner at its other end may need the rest. The radius
    // shrinks to match: a right angle with legs 10 and 40 and radius 8 gets t = 5 and so r = 5.
    t = std::min({t, la / 2, lb / 2});
    const double r = t * std::tan(phi / 2);
    const tagRPT ta{v.x + t * std::cos(ua), v.y + t * std::sin(ua)}, tb{v.x + t * std::cos(ub), v.y + t * std::sin(ub)};
    // The centre lies on the bisector at r / sin(phi / 2) from the vertex.
    const double bis = std::atan2(std::sin(ua) + std::sin(ub), std::cos(ua) + std::cos(ub));
    const tagRPT c{v.x + r / std::sin(phi / 2) * std::cos(bis), v.y + r / std::sin(phi / 2) * std::sin(bis)};
    double s0 = std::atan2(ta.y - c.y, ta.x - c.x), s1 = std::atan2(tb.y - c.y, tb.x - c.x);
    // Brought into -pi to pi so that the arc takes the short way between the tangent points,
    // whichever way the path bends.
    double d = s1 - s0;
    while (d > kPi) d -= 2 * kPi;
    while (d < -kPi) d += 2 * kPi;
    for (int k = 0; k <= 8; ++k) {
      const double u = s0 + d * k / 8;
      out.push_back({c.x + r * std::cos(u), c.y + r * std::sin(u), v.z});
    }
  }
  out.push_back(m_pts.back());
  return AddLine(out, false) ? 1 : 0;
}

int Acl_CrFrm::CreatePolyGon() {
  Clear();
  if (m_pts.size() < 3) return 0;
  return AddLine(m_pts, true) ? 1 : 0;
}

int Acl_CrFrm::CreateCir(const tagRPT& centre, double radius) {
  Clear();
  if (radius < 1e-9) return 0;
  B_CFormVctPt f;
  f.SetDefault(kCircle);
  f.Add(at(centre, Level()));
  f.Add(at({centre.x + radius, centre.y}, Level()));
  return m_forms.Entry(f) ? 1 : 0;
}

// p1 and p2 give directions only; their distance from the centre does not matter. The arc runs
// counter-clockwise from p1, so swapping them draws the other part of the circle.
int Acl_CrFrm::CreateArc(const tagRPT& centre, double radius, const tagRPT& p1, const tagRPT& p2) {
  Clear();
  if (radius < 1e-9) return 0;
  const double a = GetSlant(centre, p1), d = sweep(a, GetSlant(centre, p2));
  std::vector<tagRPT3> pts;
  // One chord per 5 degrees or part of it, but at least two: a quarter turn gets 18 chords and 19
  // points.
  const int n = std::max(2, int(std::ceil(d / 360.0 * kChords)));
  for (int k = 0; k <= n; ++k) pts.push_back(at(polar(centre, radius, a + d * k / n), Level()));
  return AddLine(pts, false) ? 1 : 0;
}

int Acl_CrFrm::CreateEll(const tagRPT& centre, double a, double b, double slant) {
  Clear();
  if (a < 1e-9 || b < 1e-9) return 0;
  std::vector<tagRPT3> pts;
  // a and b are full axis lengths, hence the halves. The loop stops one step before the full turn
  // because the closed flag joins the last point to the first.
  for (int k = 0; k < kChords; ++k) pts.push_back(at(ellPt(centre, a / 2, b / 2, slant, 360.0 * k / kChords), Level()));
  return AddLine(pts, true) ? 1 : 0;
}

int Acl_CrFrm::CreateEar(const tagRPT& centre, double a, double b, double slant, const tagRPT& p1, const tagRPT& p2) {
  Clear();
  if (a < 1e-9 || b < 1e-9) return 0;
  const double t0 = ellParam(centre, a / 2, b / 2, slant, p1);
  const double d = sweep(t0, ellParam(centre, a / 2, b / 2, slant, p2));
  const int n = std::max(2, int(std::ceil(d / 360.0 * kChords)));
  std::vector<tagRPT3> pts;
  for (int k = 0; k <= n; ++k) pts.push_back(at(ellPt(centre, a / 2, b / 2, slant, t0 + d * k / n), Level()));
  return AddLine(pts, false) ? 1 : 0;
}

// Length lies along the slant and width across it, both centred on p. Either may be zero, which
// leaves a single stroke.
int Acl_CrFrm::CreateCross(double length, double width, const tagRPT& p, double slant) {
  Clear();
  if (length < 1e-9 && width < 1e-9) return 0;
  const double z = Level();
  if (length >= 1e-9)
    AddLine({at(polar(p, length / 2, slant + 180), z), at(polar(p, length / 2, slant), z)}, false);
  if (width >= 1e-9)
    AddLine({at(polar(p, width / 2, slant - 90), z), at(polar(p, width / 2, slant + 90), z)}, false);
  return 1;
}

int Acl_CrFrm::CreateRadial(const tagRPT& p) {
  Clear();
  const double z = Level();
  // Points that coincide with p in plan are skipped. The inner end lies at the current level while
  // the outer end keeps its own height.
  for (const tagRPT3& q : m_pts)
    if (std::hypot(q.x - p.x, q.y - p.y) >= 1e-9) AddLine({at(p, z), q}, false);
  return m_forms.GetEntryNum() > 0 ? 1 : 0;
}

int Acl_CrFrm::CreateString(const char* text, const tagRPT& p) {
  Clear();
  if (!text || !*text) return 0;
  return AddText(text, p);
}

int Acl_CrFrm::CreateSpl() {
  Clear();
  if (m_pts.size() < 3) return 0;
  // A curve through every point (Catmull-Rom), eight chords between two points.
  std::vector<tagRPT3> out;
  const size_t n = m_pts.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    // The curve needs a neighbour on each side of a span; at the two ends the end point itself is
    // used twice.
    const tagRPT3 &p0 = m_pts[i ? i - 1 : 0], &p1 = m_pts[i], &p2 = m_pts[i + 1], &p3 = m_pts[i + 2 < n ? i + 2 : n - 1];
    // The end of a span is left out since the next span starts with it, and the last point is
    // added after the loop. Four points give 3 * 8 + 1 = 25.
    for (int k = 0; k < 8; ++k) {
      const double t = k / 8.0, t2 = t * t, t3 = t2 * t;
      // Yields b at t = 0 and c at t = 1, which is why the curve passes through the given points;
      // a and d shape only the slope.
      auto f = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
      };
      out.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y), f(p0.z, p1.z, p2.z, p3.z)});
    }
  }
  out.push_back(m_pts.back());
  return AddLine(out, false) ? 1 : 0;
}

int Acl_CrFrm::CreatePoly3D() {
  Clear();
  if (m_pts.size() < 2) return 0;
  return AddLine(m_pts, false) ? 1 : 0;
}

int Acl_CrFrm::CreateCube(double length, double xAngle, double yAngle, double zAngle, const tagRPT3& p) {
  Clear();
  if (length < 1e-9) return 0;
  // The corners of the cube with one corner at the origin, turned about x, then y, then z, and
  // moved to p; its twelve edges.
  auto turn = [&](tagRPT3 v) {
    const double cx = std::cos(rad(xAngle)), sx = std::sin(rad(xAngle));
    v = {v.x, v.y * cx - v.z * sx, v.y * sx + v.z * cx};
    const double cy = std::cos(rad(yAngle)), sy = std::sin(rad(yAngle));
    v = {v.x * cy + v.z * sy, v.y, -v.x * sy + v.z * cy};
    const double cz = std::cos(rad(zAngle)), sz = std::sin(rad(zAngle));
    v = {v.x * cz - v.y * sz, v.x * sz + v.y * cz, v.z};
    return tagRPT3{p.x + v.x, p.y + v.y, p.z + v.z};
  };
  tagRPT3 c[8];
  // Each bit of the index selects one axis: corner 5 (binary 101) lies at full length in x and z
  // and at 0 in y.
  for (int i = 0; i < 8; ++i) c[i] = turn({(i & 1) ? length : 0, (i & 2) ? length : 0, (i & 4) ? length : 0});
  // An edge is drawn only from the corner lacking the bit to the one having it, so none appears
  // twice: corner 0 starts three edges, corner 7 none, twelve in all.
  for (int i = 0; i < 8; ++i)
    for (int bit : {1, 2, 4})
      if (!(i & bit)) AddLine({c[i], c[i | bit]}, false);
  return 1;
}

int Acl_CrFrm::CreateLead(const char* text) {
  Clear();
  if (m_pts.size() < 2) return 0;
  AddLine(m_pts, false);
  // One text per line of the text, stacked downwards from the leader's last point.
  std::istringstream lines(text ? text : "");
  std::string line;
  tagRPT p = Pt2(PointCount() - 1);
  // Empty lines add no text but still advance k, so "A", an empty line and "B" put B 10 below A.
  for (int k = 0; std::getline(lines, line); ++k)
    if (!line.empty()) AddText(line, {p.x, p.y - k * 5.0});
  return 1;
}

// Only the last stored point is used, as the centre. c matters for kind 19 alone, and an unknown
// kind returns 0 with the lists already emptied.
int Acl_CrFrm::CreateBand(int kind, double a, double b, double c, double slant) {
  Clear();
  if (m_pts.empty() || a < 1e-9 || b < 1e-9) return 0;
  const tagRPT o = Pt2(PointCount() - 1);
  const double z = Level();
  auto local = [&](double x, double y) {
    const double k = std::cos(rad(slant)), s = std::sin(rad(slant));
    return tagRPT3{o.x + x * k - y * s, o.y + x * s + y * k, z};
  };
  switch (kind) {
    case 17:   // a band a wide and b high centred on the point
      return AddLine({local(-a / 2, -b / 2), local(a / 2, -b / 2), local(a / 2, b / 2), local(-a / 2, b / 2)}, true) ? 1 : 0;
    case 18:   // the same band crossed by its two diagonals
      AddLine({local(-a / 2, -b / 2), local(a / 2, -b / 2), local(a / 2, b / 2), local(-a / 2, b / 2)}, true);
      AddLine({local(-a / 2, -b / 2), local(a / 2, b / 2)}, false);
      AddLine({local(a / 2, -b / 2), local(-a / 2, b / 2)}, false);
      return 1;
    case 19:   // a band a wide at its foot, b wide at its head, c high
      if (c < 1e-9) return 0;
      return AddLine({local(-a / 2, -c / 2), local(a / 2, -c / 2), local(b / 2, c / 2), local(-b / 2, c / 2)}, true) ? 1 : 0;
    default:
      return 0;
  }
}

int Acl_CrFrm::CreateBandPoly(double width) {
  Clear();
  if (m_pts.size() < 2 || width < 1e-9) return 0;
  // The two sides of a band `width` wide along the points, joined at both ends.
  std::vector<tagRPT3> left, right;
  const size_t n = m_pts.size();
  for (size_t i = 0; i < n; ++i) {
    // Inside the path the direction runs from the previous point to the next, so the sides turn
    // evenly at a bend; the ends use their single leg. For (0, 0), (10, 0), (10, 10) and width 2,
    // the middle left point is about (9.29, 0.71).
    const tagRPT3& a = m_pts[i ? i - 1 : 0];
    const tagRPT3& b = m_pts[i + 1 < n ? i + 1 : n - 1];
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    // Also reached when a path returns to the point before last, as in A, B, A: no direction
    // exists there, and the whole band is refused.
    if (l < 1e-9) return 0;
    const double nx = -(b.y - a.y) / l * width / 2, ny = (b.x - a.x) / l * width / 2;
    left.push_back({m_pts[i].x + nx, m_pts[i].y + ny, m_pts[i].z});
    right.push_back({m_pts[i].x - nx, m_pts[i].y - ny, m_pts[i].z});
  }
  std::vector<tagRPT3> outline = left;
  // The right side is added backwards so that the outline runs round the band instead of crossing
  // it.
  outline.insert(outline.end(), right.rbegin(), right.rend());
  return AddLine(outline, true) ? 1 : 0;
}

double Acl_CrFrm::GetSlant(const tagRPT& p1, const tagRPT& p2) {
  if (std::hypot(p2.x - p1.x, p2.y - p1.y) < 1e-9) return 0.0;
  double d = std::atan2(p2.y - p1.y, p2.x - p1.x) * 180.0 / kPi;
  if (d < 0) d += 360.0;
  return d;
}

// The sizes are signed, measured along and across the slant. From (0, 0) to (3, 4) at slant 90 the
// width is 4 and the height -3, and CreateRegion with these puts its third corner back on (3, 4).
void Acl_CrFrm::GetDiagWH(const tagRPT& p1, const tagRPT& p2, double slant, double* width, double* height) {
  const double dx = p2.x - p1.x, dy = p2.y - p1.y;
  const double k = std::cos(rad(slant)), s = std::sin(rad(slant));
  if (width) *width = dx * k + dy * s;
  if (height) *height = -dx * s + dy * k;
}

namespace {

std::vector<B_FigNode*> createAll(int16_t zid, const B_CListForm& forms, const std::vector<B_CFormString>& texts) {
  std::vector<B_FigNode*> made;
  BGB_CZum* zum = bgbZidToPtr(zid);
  if (!zum || !zum->firstSheet) return made;
  for (auto* n = forms.GetFirstNode(); n; n = forms.GetNextNode(n)) {
    // Forms and texts are copied because SetCurrent changes their attributes; the stored lists
    // stay as built and can be used again.
    B_CFormVctPt f(*n->form);
    f.SetCurrent(f.kind, zum, 1);
    // A figure that cannot be created is passed over and the rest still follow, so the result may
    // be shorter than the lists.
    if (B_FigNode* fig = bobjCreate(zum->firstSheet, f.kind, 5, &f, 1)) made.push_back(fig);
  }
  for (const B_CFormString& t : texts) {
    B_CFormString s(t);
    s.attr.SetCurrent(kText, zum, 1);
    if (B_FigNode* fig = bobjCreate(zum->firstSheet, kText, 5, &s, 1)) made.push_back(fig);
  }
  return made;
}

}  // namespace

int Acl_CrFrm::FigCreate() { return static_cast<int>(createAll(m_zid, m_forms, m_texts).size()); }

int Acl_CrFrm::FigCreateGroup() {
  std::vector<B_FigNode*> made = createAll(m_zid, m_forms, m_texts);
  if (made.empty()) return 0;
  // If grouping fails, the figures stay in the drawing singly and their number is returned. A
  // result of 1 therefore means a group or one ungrouped figure.
  return bobjGroup(kGroup, static_cast<int>(made.size()), made.data()) ? 1 : static_cast<int>(made.size());
}

int Acl_CrFrm::RubberDraw() {
  // Texts are not part of the preview, so a shape made by CreateString draws nothing here and
  // returns 0.
  if (m_forms.GetEntryNum() == 0) return 0;
  return brubberDraw(m_zid, &m_forms, 0, 0);
}
