// Geometry values, placements, units and arc sampling of the IFC import.
#include "BIFC_CGeometry.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include "BIFC_CLogManager.h"
#include "B_CIfcEntity.h"
#include "B_CIfcHolder.h"
#include "corekit.h"
#include "geomkit.h"

// Turns IFC points, directions, placements and units into the values the import computes with, and
// samples circles and ellipses by angle. InitObject reads a placement through GetCartesianPoint
// and GetDirection, which both rest on GetRPT3; CalcVect, CalcPos and ToParent then carry local
// values into the outer frame. The length factor on top of the unit stack decides the automatic
// sampling step, so a project's units must be pushed before its arcs are sampled and popped
// afterwards. Two more states outlive a call: the per-thread nesting count behind the guards, and
// the decoded points kept until ForgetPoints.
std::vector<double> BIFC_CGeometry::m_vConvToMM;
// Pushed by SetAngleType and popped by ResetAngleType; the calls must pair up, or a project goes
// on reading angles in the unit of another one.
std::vector<BIFC_CGeometry::CAngleUnit> BIFC_CGeometry::m_vAngleUnit;

namespace {
const char kGeom[] = "BIFC_CGeometry";
const char kAxis[] = "BIFC_CAxis2Placement";

int maxDim(int a, int b) { return a > b ? a : b; }
// The z of a vector, 0 for a planar one.
double zOf(const BIFC_CVect& v) { return v.Dim() == 2 ? 0.0 : v.z; }
}  // namespace

// ---- nesting of readers ----------------------------------------------------------------------

namespace {
// What the guards of one thread share. Depth falls again as guards close, while reads and visits
// only grow until the next outermost guard resets them.
struct NestingState {
  int depth = 0;
  long reads = 0;
  std::unordered_map<long, int> visits;   // reads of each instance number
  BIFC_CNestingGuard::Trace* trace = nullptr;   // the recording under way, if any
  int traceBase = 0;                            // the depth it began at
};
thread_local NestingState s_nesting;
}  // namespace

BIFC_CNestingGuard::BIFC_CNestingGuard(const B_CIfcEntity& entity) {
  NestingState& n = s_nesting;
  // The outermost guard starts a new budget, so independent reads that follow each other do not
  // use up each other's limits.
  if (n.depth == 0) {
    n.reads = 0;
    n.visits.clear();
  }
  ++n.depth;
  ++n.reads;
  const int visits = ++n.visits[entity.GetP21ID()];
  // The guard is counted before it is tested, so 64 levels pass and the 65th is too deep. The
  // visit limit catches sharing that stays shallow: when each item refers twice to the next, the
  // one seven levels down would be read 128 times and is cut off at read 101.
  m_bTooDeep = n.depth > kMaxDepth || n.reads > kMaxReads || visits > kMaxVisits;
  if (n.trace) {
    n.trace->ids.push_back(entity.GetP21ID());
    n.trace->deepest = std::max(n.trace->deepest, n.depth - n.traceBase);
  }
}

// A guard that reported TooDeep raised the depth too, so the decrement has no condition.
BIFC_CNestingGuard::~BIFC_CNestingGuard() { --s_nesting.depth; }

// Saves the outer recording and its base, then makes the current depth the new base, so that
// deepest is relative to where this recording began. The trace is not cleared here; ids are
// appended to what it holds. Recordings must end in the reverse order of their start, because each
// one puts back the state it found.
BIFC_CNestingGuard::Recording::Recording(Trace& trace) : m_pOuter(s_nesting.trace), m_nOuterBase(s_nesting.traceBase) {
  s_nesting.trace = &trace;
  s_nesting.traceBase = s_nesting.depth;
}

BIFC_CNestingGuard::Recording::~Recording() {
  NestingState& n = s_nesting;
  if (m_pOuter) {   // an enclosing recording saw these guards too
    // Guards are written to the innermost recording only, so the outer trace receives them here.
    // The inner depth is rebased: inner base 5, outer base 2 and deepest 3 give 3 + 5 - 2 = 6 for
    // the outer one. This has to happen before traceBase is restored.
    m_pOuter->ids.insert(m_pOuter->ids.end(), n.trace->ids.begin(), n.trace->ids.end());
    if (!n.trace->ids.empty())
      m_pOuter->deepest = std::max(m_pOuter->deepest, n.trace->deepest + n.traceBase - m_nOuterBase);
  }
  n.trace = m_pOuter;
  n.traceBase = m_nOuterBase;
}

// Tests the three limits the guards themselves would meet, without opening any. The deepest level
// is enough for the depth test: at depth 10, a trace that went 55 deep would reach 65 and is
// refused.
bool BIFC_CNestingGuard::Replay(const Trace& trace) {
  NestingState& n = s_nesting;
  // At depth 0 the first guard would have started the count afresh: read anew.
  if (n.depth == 0 || n.depth + trace.deepest > kMaxDepth) return false;
  if (n.reads + long(trace.ids.size()) > kMaxReads) return false;
  size_t counted = 0;
  for (; counted < trace.ids.size(); ++counted)
    if (++n.visits[trace.ids[counted]] > kMaxVisits) break;
  if (counted < trace.ids.size()) {
    // The entry that broke the limit was incremented as well, hence the inclusive bound. After
    // this the counts are as they were on entry, and the caller can read anew.
    for (size_t i = 0; i <= counted; ++i) --n.visits[trace.ids[i]];
    return false;
  }
  n.reads += long(trace.ids.size());
  // A replay inside a recording has to appear in it like a real read, or the outer trace would
  // later be replayed with too few guards.
  if (n.trace) {
    n.trace->ids.insert(n.trace->ids.end(), trace.ids.begin(), trace.ids.end());
    if (!trace.ids.empty()) n.trace->deepest = std::max(n.trace->deepest, n.depth - n.traceBase + trace.deepest);
  }
  return true;
}

// ---- BIFC_CVect --------------------------------------------------------------------------------

void BIFC_CVect::Clear() {
  x = y = z = 0;
  m_nDim = 0;
}

void BIFC_CVect::SetDim(int dimension) {
  m_nDim = dimension;
  if (m_nDim == 2) z = 0;
}

// The result takes the larger dimension: planar plus spatial is spatial, with the planar z
// counting as 0.
BIFC_CVect BIFC_CVect::operator+(const BIFC_CVect& o) const {
  return BIFC_CVect(x + o.x, y + o.y, z + o.z, maxDim(m_nDim, o.m_nDim));
}

BIFC_CVect BIFC_CVect::operator-(const BIFC_CVect& o) const {
  return BIFC_CVect(x - o.x, y - o.y, z - o.z, maxDim(m_nDim, o.m_nDim));
}

BIFC_CVect BIFC_CVect::operator*(double f) const { return BIFC_CVect(x * f, y * f, z * f, m_nDim); }

BIFC_CVect BIFC_CVect::Cross(const BIFC_CVect& o) const {
  return BIFC_CVect(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x, 3);
}

double BIFC_CVect::Length() const { return std::sqrt(x * x + y * y + z * z); }

// Only an exact zero length is left alone; a very short vector is still scaled to length 1.
// Callers that may get a zero vector must test for it themselves.
BIFC_CVect BIFC_CVect::Unit() const {
  const double l = Length();
  if (l == 0) return *this;
  return BIFC_CVect(x / l, y / l, z / l, m_nDim);
}

// A planar and a spatial point are never equal, even at z 0; x, y and z are compared within the
// host tolerance.
bool BIFC_CVect::operator==(const BIFC_CVect& o) const {
  if (m_nDim != o.m_nDim) return false;
  const tagRPT3 a = RPT3(), b = o.RPT3();
  return lchkpos3dPtPt(&a, &b) != 0;
}

bool BIFC_CVect::operator<(const BIFC_CVect& o) const {
  if (const int c = lfigCmpr1D(x, o.x)) return c < 0;
  if (const int c = lfigCmpr1D(y, o.y)) return c < 0;
  if (m_nDim != o.m_nDim) return m_nDim < o.m_nDim;
  return m_nDim > 2 && lfigCmpr1D(z, o.z) < 0;
}

int BIFC_CVect::PosOnSeg(const BIFC_CVect& point) const {
  const BIFC_CVect& start = *this;
  const BIFC_CVect& end = this[1];
  if (point == start) return 1;
  if (point == end) return 2;
  // Strictly inside, the directions from the start to the point and from the point to the end
  // agree. Beyond an end they are opposite: for the segment 0 to 10, point 12 gives +1 and -1.
  if ((end - point).Unit() == (point - start).Unit()) return 3;
  return 0;
}

// Tests each end against the other segment. A shared end counts twice, once from each side, so
// 0-10 and 10-20 return true with inside false, as identical segments do with a count of 4. In a
// T-junction one end hits: the result is false although inside is true.
bool BIFC_CVect::SegOverlap(const BIFC_CVect* other, bool& inside) const {
  const int r[4] = {PosOnSeg(other[0]), PosOnSeg(other[1]), other->PosOnSeg(this[0]), other->PosOnSeg(this[1])};
  int count = 0;
  inside = false;
  for (int v : r) {
    if (v != 0) ++count;
    if (v == 3) inside = true;
  }
  return count > 1;
}

// ---- BIFC_CAxis2Placement ----------------------------------------------------------------------

BIFC_CAxis2Placement::BIFC_CAxis2Placement(const BIFC_CAxis2Placement& o) {
  Location.Clear();
  Axis.Clear();
  RefDirection.Clear();
  YDirection.Clear();
  *this = o;
}

BIFC_CAxis2Placement& BIFC_CAxis2Placement::operator=(const BIFC_CAxis2Placement& o) {
  Location = o.Location;
  Axis = o.Axis;
  RefDirection = o.RefDirection;
  YDirection = o.YDirection;
  return *this;
}

bool BIFC_CAxis2Placement::IsSet() const {
  return Location.IsSet() && Axis.IsSet() && RefDirection.IsSet() && YDirection.IsSet();
}

// The vectors are cleared first, so nothing of an earlier read survives in a reused object.
// YDirection is filled last, which means that a failed read leaves IsSet() false.
bool BIFC_CAxis2Placement::InitObject(const B_CIfcEntity& entity) {
  Location.Clear();
  Axis.Clear();
  RefDirection.Clear();
  YDirection.Clear();
  BIFC_CLogManager scope(entity, false);
  if (!entity.IsInherit("IfcPlacement")) {
    BIFC_CLogManager::Error(kAxis, "InitObject", "Invalid Entity", 257);
    return false;
  }
  B_CIfcEntity location;
  if (!entity.GetAttrEntity("Location", location)) {
    BIFC_CLogManager::Illegal(kAxis, "InitObject", "Location Not Exist", 515);
    return false;
  }
  if (!BIFC_CGeometry::GetCartesianPoint(location, Location)) {
    BIFC_CLogManager::Failed(kAxis, "InitObject", "BIFC_CGeometry::GetCartesianPoint()", 513);
    return false;
  }
  B_CIfcEntity dir;
  if (entity.IsInherit("IfcAxis2Placement3D") || entity.IsInherit("IfcAxis1Placement")) {
    // A missing attribute is allowed and gets its default below; one that is present but
    // unreadable fails the whole placement.
    if (entity.GetAttrEntity("Axis", dir) && !BIFC_CGeometry::GetDirection(dir, Axis, nullptr)) {
      BIFC_CLogManager::Failed(kAxis, "InitObject", "BIFC_CGeometry::GetDirection()", 513);
      return false;
    }
  }
  if (entity.GetAttrEntity("RefDirection", dir) && !BIFC_CGeometry::GetDirection(dir, RefDirection, nullptr)) {
    BIFC_CLogManager::Failed(kAxis, "InitObject", "BIFC_CGeometry::GetDirection()", 513);
    return false;
  }
  if (!Axis.IsSet()) Axis = BIFC_CVect(0, 0, 1, 3);
  if (!RefDirection.IsSet()) RefDirection = BIFC_CVect(1, 0, 0, Location.Dim());
  // Z x X gives a right-handed frame: Axis (0,0,1) with RefDirection (0,1,0) yields Y = (-1,0,0).
  // Cross returns dimension 3, so vectors from CalcVect are spatial even for a 2D placement.
  YDirection = Axis.Cross(RefDirection);
  return true;
}

bool BIFC_CAxis2Placement::CalcVect(const BIFC_CVect& local, BIFC_CVect& out) const {
  if (!IsSet()) {
    BIFC_CLogManager::Error(kAxis, "CalcVect", "Entity Not Set", 257);
    return false;
  }
  const double lz = zOf(local);
  // Built completely before out is written, so out may be the same object as local.
  BIFC_CVect r(local.x * RefDirection.x + local.y * YDirection.x + lz * Axis.x,
               local.x * RefDirection.y + local.y * YDirection.y + lz * Axis.y,
               local.x * zOf(RefDirection) + local.y * zOf(YDirection) + lz * zOf(Axis),
               maxDim(Axis.Dim(), maxDim(RefDirection.Dim(), YDirection.Dim())));
  out = r;
  return true;
}

bool BIFC_CAxis2Placement::CalcPos(const BIFC_CVect& local, BIFC_CVect& out) const {
  BIFC_CVect v;
  if (!CalcVect(local, v)) return false;
  out = v + Location;
  return true;
}

// The parent is taken by value, so it stays unchanged while this placement is overwritten, even
// when a placement is passed to itself.
void BIFC_CAxis2Placement::ToParent(const BIFC_CAxis2Placement parent) {
  const BIFC_CVect& px = parent.RefDirection;
  const BIFC_CVect& pz = parent.Axis;
  // A parent whose X and Z already point along the world axes turns nothing, so the matrix work is
  // skipped and only the origin moves.
  const bool standard = lfigCmpr0D(px.x) > 0 && lfigCmpr0D(px.y) == 0 && lfigCmpr0D(zOf(px)) == 0 &&
                        lfigCmpr0D(pz.x) == 0 && lfigCmpr0D(pz.y) == 0 && lfigCmpr0D(zOf(pz)) > 0;
  if (!standard) {
    const tagRPT3 o{0, 0, 0};
    const tagRVCT3 sx{o, {1, 0, 0}}, sz{o, {0, 0, 1}}, tx{o, px.RPT3()}, tz{o, {pz.x, pz.y, zOf(pz)}};
    // The turn is set up on the library's transformation stack; push and pop must stay paired so
    // that the caller's current transformation is kept.
    lmtrans3dPush();
    if (lmtrans3dSetTurn(&sx, &sz, &tx, &tz)) {
      for (BIFC_CVect* v : {&RefDirection, &YDirection, &Axis}) {
        tagRPT3 p{v->x, v->y, zOf(*v)}, q;
        lmtrans3dPt(&p, &q);
        // A planar direction tilted out of its plane becomes spatial; with dimension 2 the
        // constructor would drop the new z.
        const int dim = v->Dim() == 2 && lfigCmpr0D(q.z) != 0 ? 3 : v->Dim();
        *v = BIFC_CVect(q.x, q.y, q.z, dim);
      }
    }
    lmtrans3dPop();
  }
  const BIFC_CVect& l = Location;
  const double lz = zOf(l);
  // Parent origin plus the local coordinates along the parent's axes. With the parent at (10,0,0)
  // turned 90 degrees about Z, X is (0,1,0) and Y is (-1,0,0), so the local point (2,3) lands at
  // (7,2,0). Location is still being read through l, hence the separate result.
  BIFC_CVect moved(parent.Location.x + l.x * px.x + l.y * parent.YDirection.x + lz * pz.x,
                   parent.Location.y + l.x * px.y + l.y * parent.YDirection.y + lz * pz.y,
                   zOf(parent.Location) + l.x * zOf(px) + l.y * zOf(parent.YDirection) + lz * zOf(pz),
                   maxDim(maxDim(parent.Location.Dim(), px.Dim()), maxDim(parent.YDirection.Dim(), pz.Dim())));
  Location = moved;
}

// ---- BIFC_CCalcCirEll --------------------------------------------------------------------------

void BIFC_CCalcCirEll::CalcPos(double angle, BIFC_CVect& out) const {
  // The angle is the ellipse's parameter, not the direction seen from the centre: radii 200 and
  // 100 at 45 degrees give about (141.4, 70.7).
  out = BIFC_CVect(m_dRadiusX * lcalcCos(angle), m_dRadiusY * lcalcSin(angle), 0, 3);
}

// Samples lie symmetrically about the middle of the arc, with the exact start and end added. Equal
// angles mean a single point, so a full circle has to be asked for as 0 to 360.
unsigned BIFC_CCalcCirEll::GetPointAngles(double start, double end, bool sense, std::vector<double>& out) const {
  out.clear();
  const double rmax = std::max(m_dRadiusX, m_dRadiusY);
  if (!(lfigCmpr0D(rmax) > 0) || !std::isfinite(start) || !std::isfinite(end)) return 0;
  if (lfigCmpr1D(start, end) == 0) {
    out.push_back(start);
    return 1;
  }
  const double sign = sense ? 1.0 : -1.0;
  // Whole turns added at once: the same as adding 360 until the end is passed.
  if (sense && end < start) end += 360.0 * std::ceil((start - end) / 360.0);
  if (!sense && start < end) start += 360.0 * std::ceil((end - start) / 360.0);
  out.push_back(start);
  const double half = std::fabs(end - start) / 2.0;
  const bool automatic = !(m_dStep > 0);
  // The step table expects millimetres, while the radius is in file units, so the length factor on
  // top of the stack is applied first.
  double step = automatic ? BIFC_CGeometry::GetHokanAngle(BIFC_CGeometry::GetLengthToMM() * rmax) : m_dStep;
  // No more samples than a fine circle has: a tiny step or a sweep of many turns stays bounded.
  const double kMaxSamples = 100000;
  // The bound is on half the sweep, so the full arc can have about twice as many samples.
  if (half / step > kMaxSamples) step = half / kMaxSamples;
  double n = std::floor(half / step);
  // A short arc such as 0 to 30 with step 22.5 has no whole step in its half of 15. Halving to
  // 11.25 gives the samples 0, 3.75, 15, 26.25, 30. With a step setting of 0 there is no halving,
  // and just the middle, 15, is added.
  if (n == 0 && m_dStep < 0) {
    while (n < 1) {
      step /= 2;
      n = std::floor(half / step);
    }
  }
  // Counts whole steps back from the middle: 0 to 100 with step 22.5 has half 50 and n 2, so first
  // is 5 and the samples are 0, 5, 27.5, 50, 72.5, 95, 100.
  double first = start + sign * (half - n * step);
  // When the half is a whole number of steps, first falls on the start already stored; moving on
  // by one step avoids a duplicate. For 0 to 90 that gives 22.5.
  if (lfigCmpr1D(first, start) == 0) first = start + sign * step;
  // Multiplying by sign lets one test serve both directions, and the tolerant comparison keeps a
  // sample from doubling the end.
  for (double v = first; lfigCmpr1D(sign * v, sign * end) < 0; v += sign * step) out.push_back(v);
  out.push_back(end);
  return static_cast<unsigned>(out.size());
}

unsigned BIFC_CCalcCirEll::GetPoints(double start, double end, bool sense, std::vector<BIFC_CVect>& out) const {
  std::vector<double> angles;
  GetPointAngles(start, end, sense, angles);
  for (double a : angles) {
    BIFC_CVect p;
    CalcPos(a, p);
    out.push_back(p);
  }
  return static_cast<unsigned>(out.size());
}

// ---- unit stacks ------------------------------------------------------------------------------

void BIFC_CGeometry::SetLengthToMM(double factor) { m_vConvToMM.push_back(factor); }
void BIFC_CGeometry::ResetLengthToMM() {
  if (!m_vConvToMM.empty()) m_vConvToMM.pop_back();
}
// Without an open project the factor is 1, so lengths count as millimetres.
double BIFC_CGeometry::GetLengthToMM() { return m_vConvToMM.empty() ? 1.0 : m_vConvToMM.back(); }
double BIFC_CGeometry::GetLengthByMM(double value) { return GetLengthToMM() * value; }

void BIFC_CGeometry::SetAngleType(bool degree, double toDegree, double toRadian) {
  m_vAngleUnit.push_back(CAngleUnit{degree, toDegree, toRadian});
}
void BIFC_CGeometry::ResetAngleType() {
  if (!m_vAngleUnit.empty()) m_vAngleUnit.pop_back();
}
BIFC_CGeometry::CAngleUnit BIFC_CGeometry::GetAngleType() {
  return m_vAngleUnit.empty() ? CAngleUnit{true, -1.0, -1.0} : m_vAngleUnit.back();
}

double BIFC_CGeometry::GetAngleByDegree(double angle) {
  const CAngleUnit u = GetAngleType();
  // A unit without its own factor is taken as radians and multiplied by 180/pi.
  if (!u.degree) angle *= u.toDegree > 0 ? u.toDegree : 57.29577951308232;
  return lfigNormlzAng(angle);
}

// ---- reading ----------------------------------------------------------------------------------

bool BIFC_CGeometry::ValidEntity(const B_CIfcEntity& entity, const char* type) { return entity.IsInherit(type); }

// The number of values decides the dimension. A missing attribute leaves out untouched, while a
// wrong count marks it invalid with dimension -1.
bool BIFC_CGeometry::GetRPT3(const B_CIfcEntity& entity, const char* attribute, BIFC_CVect& out) {
  // Reading the numbers writes no line: the entity's scope is opened for the messages only,
  // which keeps it off the path of the many points read without one.
  std::vector<double> v;
  v.reserve(3);
  if (!entity.GetAttr(attribute, v)) {
    BIFC_CLogManager scope(entity, false);
    CString text;
    text.Format("\"%s\" Not Exist", attribute);
    BIFC_CLogManager::Report(kGeom, "GetRPT3", text);
    return false;
  }
  if (v.size() == 2) {
    out = BIFC_CVect(v[0], v[1], 0, 2);
  } else if (v.size() == 3) {
    out = BIFC_CVect(v[0], v[1], v[2], 3);
  } else {
    out.SetDim(-1);
    BIFC_CLogManager scope(entity, false);
    BIFC_CLogManager::Error(kGeom, "GetRPT3", "vDirVect.size() Neither 2 nor 3", 513);
    return false;
  }
  return true;
}

namespace {
// The points read from the model being imported: a solid's corner is shared by the faces that
// meet there, so each IfcCartesianPoint is decoded once.
BIFC_CModelCache<BIFC_CVect>& pointCache() {
  static BIFC_CModelCache<BIFC_CVect> c;
  return c;
}
}  // namespace

void BIFC_CGeometry::ForgetPoints() { pointCache().Forget(); }

bool BIFC_CGeometry::GetCartesianPoint(const B_CIfcEntity& entity, BIFC_CVect& out) {
  if (!entity.IsInherit("IfcCartesianPoint")) {
    BIFC_CLogManager::Error(kGeom, "GetCartesianPoint", "Invalid Entity", 515);
    return false;
  }
  const auto* h = static_cast<const BIFC_CEntityHolder*>(entity.Handle());
  BIFC_CModelCache<BIFC_CVect>& cache = pointCache();
  if (const BIFC_CVect* known = cache.Find(h)) {
    out = *known;
    return true;
  }
  if (!GetRPT3(entity, "Coordinates", out)) return false;
  // Only decoded points are kept, so an unreadable one is tried and reported again on its next
  // use.
  cache.Put(h, out);
  return true;
}

bool BIFC_CGeometry::GetDirection(const B_CIfcEntity& entity, BIFC_CVect& out, double* length) {
  if (!entity.IsInherit("IfcDirection")) {
    BIFC_CLogManager::Error(kGeom, "GetDirection", "Invalid Entity", 515);
    return false;
  }
  BIFC_CVect ratios;
  if (!GetRPT3(entity, "DirectionRatios", ratios)) {
    BIFC_CLogManager::Failed(kGeom, "GetDirection", "GetRPT3()", 513);
    return false;
  }
  // The length is taken before scaling, as it is lost afterwards. A zero direction comes back
  // unscaled with length 0, yet still counts as set.
  if (length) *length = ratios.Length();
  out = ratios.Unit();
  return true;
}

// The first length quantity whose name matches, ignoring case, and that has a value wins. On
// failure value keeps its content; quiet silences the reports of missing data but not the error
// for a wrong entity type.
bool BIFC_CGeometry::GetQuantityLength(const B_CIfcEntity& entity, const char* name, double& value, bool quiet) {
  BIFC_CLogManager scope(entity, false);
  if (!entity.IsInherit("IfcElementQuantity")) {
    BIFC_CLogManager::Error(kGeom, "GetQuantityLength", "Invalid Entity", 515);
    return false;
  }
  std::vector<B_CIfcEntity> quantities;
  if (!entity.GetAttrEntities("Quantities", quantities)) {
    if (!quiet) BIFC_CLogManager::Report(kGeom, "GetQuantityLength", "Quantities Not Exist");
    return false;
  }
  for (const B_CIfcEntity& q : quantities) {
    CString qname;
    double v;
    if (q.IsInherit("IfcQuantityLength") && q.GetAttr("Name", qname) && qname.CompareNoCase(name) == 0 &&
        q.GetAttr("LengthValue", v)) {
      value = v;
      return true;
    }
  }
  if (!quiet) BIFC_CLogManager::Report(kGeom, "GetQuantityLength", "LengthValue Not Exist");
  return false;
}

// ---- values -----------------------------------------------------------------------------------

double BIFC_CGeometry::GetHokanAngle(double r) {
  if (r < 100) return 22.5;
  if (r < 1000) return 15;
  if (r < 5000) return 10;
  if (r < 10000) return 5;
  return 2.5;
}

double BIFC_CGeometry::GetReasonableDouble(double v) {
  double i;
  // modf gives the fraction the sign of the value, so -2.9999999999 splits into -2 and nearly -1
  // and becomes -3. A fraction near 0 is returned as it came.
  const double f = std::modf(v, &i);
  if (lfigCmpr0D(f) == 0) return v;
  if (lfigCmpr1D(f, 1.0) == 0) return i + 1;
  if (lfigCmpr1D(f, -1.0) == 0) return i - 1;
  return v;
}
