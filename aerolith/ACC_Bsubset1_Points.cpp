// The point builder of the member placement: the position points a part is laid from, set from
// the point of the current input and the part's placement settings (direction, base point,
// angles), by the part's connection shape, drawing pattern, figure kind and code. The three-point
// parts (a point and the way they face) have a layout of their own.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "ACC_Bsubset1.h"
#include "ACD_BziSizeDsp.h"
#include "ACD/AcmdRolb2_Frame.h"
#include "partindex.h"
#include "ventui.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

bool in(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }
bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool codeIs(const char* code, std::initializer_list<const char*> names) {
  if (!code) return false;
  for (const char* n : names)
    if (std::strcmp(code, n) == 0) return true;
  return false;
}

bool samePlan(const tagRPT3& a, const tagRPT3& b) { return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9; }

// The offset mode of the second point on the first input; `marked` is set when the first point
// is the reference segment's far end (the level-per-input parts of the single straights).
int secondMode(const tagACC_PointBuildIn& p, bool* marked) {
  const int w = p.connectShape, d = p.direction, fk = p.figureKind, dp = p.drawPattern;
  const bool end = !p.centre;
  const bool d25 = d == 2 || d == 5, d34 = d == 3 || d == 4;
  int mode = 0;
  if (in(w, {10, 20, 21})) {
    const int kn = p.kindNo;
    if (w != 20 || kn == 8192 || kn == 8208 || between(kn, 0x5000, 0x5FFF)) {
      if (between(fk, 1000, 1002) || fk == 1005 || between(fk, 1050, 1058)) mode = 0;
      else if (fk == 23200 || fk == 23201) mode = in(d, {1, 3, 4}) ? 0 : 2;
      else mode = d34 || codeIs(p.code, {"ZKEIPRSA10", "ZKEIKGLS10"}) ? 0 : 2;
    } else if (p.connectPattern == 32 || p.connectPattern == 33) {
      mode = d25 ? 3 : d34 ? 0 : 4;
    } else if (!(fk == 23606 && d34)) {
      mode = d25 ? 3 : 4;
    }
    if (p.levelPerInput) *marked = true;
  } else if (in(w, {22, 23, 24, 25, 30, 31, 35, 40, 41, 45})) {
    if (d25) mode = end ? 3 : (!p.rect || fk == 1127 || dp == 27) ? 2 : 1;
    else mode = end ? 4 : 5;
  }
  if (p.shape || dp == 26) {
    mode = d34 ? 1 : end ? 2 : 3;
    if (fk == 1110 || fk == 1226) mode = 2;
  }
  switch (dp) {
    case 5: mode = d34 ? 4 : end ? 3 : 2; break;
    case 6:
    case 22:
    case 25: mode = d25 ? (end ? 3 : 2) : (end ? 4 : 5); break;
    case 8:
    case 11: mode = d34 ? 1 : end ? 2 : 3; break;
    case 31:
      if (d == 3) mode = 3;
      else if (in(d, {1, 2, 4, 5})) mode = 2;
      break;
    case 32:
      if (d34) mode = end ? 4 : 5;
      else if (in(d, {1, 2, 5})) mode = end ? 3 : 2;
      break;
    case 34: mode = d25 ? 2 : 4; break;
    case 41:
    case 43: mode = d25 ? 2 : end ? 4 : 5; break;
    case 42: mode = d == 3 ? 3 : d == 4 ? 2 : end ? 2 : 3; break;
    default: break;
  }
  // The figure kinds that lay their second point their own way, by direction (0 keeps the mode
  // so far; an entry a/b is a with the end base point, b with the centre).
  struct Row {
    bool (*is)(int);
    int m[7];
    int centre[7];
  };
  static const Row rows[] = {
      {[](int k) { return in(k, {1404, 1406, 1408, 1410, 1416, 1418, 1420, 1421, 1423, 1424}) || between(k, 1426, 1434) ||
                          between(k, 1437, 1441); },
       {2, 2, 4, 4, 2, 4, 4}, {2, 2, 4, 4, 2, 4, 4}},
      {[](int k) { return k == 1409; }, {5, 0, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 0, 0}},
      {[](int k) { return in(k, {1411, 1412, 1414}); }, {5, 4, 5, 5, 5, 0, 0}, {5, 4, 5, 5, 5, 0, 0}},
      {[](int k) { return k == 1413; }, {5, 2, 5, 5, 2, 0, 0}, {5, 2, 5, 5, 2, 0, 0}},
      {[](int k) { return k == 1415 || k == 1436; }, {2, 2, 3, 2, 2, 0, 0}, {2, 2, 3, 2, 2, 0, 0}},
      {[](int k) { return k == 1419; }, {3, 2, 4, 4, 3, 0, 0}, {3, 2, 4, 4, 3, 0, 0}},
      {[](int k) { return k == 1425; }, {4, 2, 4, 4, 2, 0, 0}, {4, 2, 4, 4, 2, 0, 0}},
      {[](int k) { return between(k, 1445, 1447) || between(k, 1451, 1458); }, {2, 2, 2, 3, 2, 0, 0},
       {2, 2, 2, 3, 2, 0, 0}},
      {[](int k) { return in(k, {2100, 2101, 2520, 5900}); }, {5, 4, 2, 0, 0, 5, 0}, {5, 4, 2, 0, 0, 5, 0}},
      {[](int k) { return in(k, {2118, 2119, 2207, 4209}); }, {4, 3, 4, 4, 3, 4, 4}, {5, 2, 5, 5, 2, 5, 5}},
      {[](int k) { return in(k, {2500, 2502, 2503, 4204}); }, {2, 0, 0, 0, 0, 2, 2}, {3, 0, 0, 0, 0, 3, 3}},
      {[](int k) { return k == 5903 || between(k, 6200, 6202); }, {2, 0, 0, 0, 0, 2, 2}, {2, 0, 0, 0, 0, 2, 2}},
      {[](int k) { return k == 23800 || k == 23813; }, {3, 0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0, 0}},
      {[](int k) { return between(k, 23801, 23806); }, {3, 3, 0, 0, 3, 0, 0}, {3, 3, 0, 0, 3, 0, 0}},
      {[](int k) { return between(k, 24300, 24305); }, {3, 3, 3, 2, 3, 0, 0}, {3, 3, 3, 2, 3, 0, 0}},
  };
  if (between(d, 1, 7))
    for (const Row& r : rows)
      if (r.is(fk)) {
        const int m = (end ? r.m : r.centre)[d - 1];
        if (m != 0) mode = m;
        break;
      }
  return mode;
}

// The mode of the third point, decided from the first two.
int thirdMode(const tagACC_PointBuildIn& p, const std::vector<tagRPT3>& pts) {
  const int w = p.connectShape, d = p.direction, fk = p.figureKind, dp = p.drawPattern;
  const bool end = !p.centre, rect = p.rect;
  const bool d25 = d == 2 || d == 5, d34 = d == 3 || d == 4;
  int mode = 0;
  if (between(w, 22, 25) && fk != 1218) {
    if (d25 && rect) mode = end ? 1 : dp == 27 ? 1 : 2;
    else if (d34) mode = 1;
    else {
      mode = 2;
      if (codeIs(p.code, {"DDCTD41L00", "DDCTD41L06"})) mode = 16;
      if (d == 1 && codeIs(p.code, {"DDCTDX1L00", "DDCTDX1L06", "DDCTDX1SIR", "DDCTDX1SI6"})) mode = 17;
    }
  } else if (in(w, {30, 31, 35})) {
    if (d25) mode = rect ? (dp == 7 && !end ? 2 : 1) : 2;
    else mode = rect ? 4 : 2;
    if (dp == 7) {
      if (d == 1) mode = 2;
      else if (end) mode = 1;
    }
    if (d == 1 && codeIs(p.code, {"DDCTDX2W00", "DDCTDX2W06"})) mode = 18;
  } else if (in(w, {40, 41, 45})) {
    mode = d25 && rect ? 1 : rect ? 4 : 2;
  }
  if (p.shape && fk != 1218) mode = d == 3 ? 3 : d == 4 ? 2 : 201;
  if (dp == 8 || dp == 11) mode = d34 ? 101 : 206;
  if ((dp == 6 || dp == 22) && !d25) mode = 2;
  if (dp == 32 && d == 1) mode = 3;
  if (dp == 41) mode = d == 1 ? (end ? 2 : 6) : 0;
  if (fk == 1152) {
    if (d == 3) mode = end ? 207 : 2;
    if (d == 4) mode = end ? 206 : 3;
  }
  if (in(fk, {2500, 2502, 2503, 4204, 5903}) && in(d, {1, 6, 7})) mode = 201;
  if (in(fk, {24300, 24304, 24305})) {
    if (between(d, 1, 4)) mode = 3;
    else if (d == 5) mode = 2;
  }
  if (between(fk, 24301, 24303)) {
    if (d == 5) mode = 2;
    else if (d == 2) mode = 3;
  }
  // A third point held off the line of the first two turns the part to the left.
  if (in(dp, {6, 22, 25, 43}) && d == 1 && pts.size() >= 3) {
    const tagRPT3 a = pts[0], b = pts[1], c = pts[2];
    const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::fabs(cross) > 1e-6) mode = 2;
  }
  return mode;
}

// The modes of the fourth and fifth points (0: no point); `negAngle2` is set for the second
// angle taken the other way (a turn by 180 degrees plus angle 2).
int fourthMode(const tagACC_PointBuildIn& p, bool* negAngle2) {
  const int w = p.connectShape, d = p.direction, fk = p.figureKind;
  const bool end = !p.centre, rect = p.rect;
  const bool d25 = d == 2 || d == 5, d34 = d == 3 || d == 4;
  int mode = 0;
  if (in(w, {30, 31, 35})) {
    if (rect) mode = d25 ? (end ? 1 : 2) : d34 ? 1 : 2;
    if (p.drawPattern == 7) mode = 0;
    if (d == 1 && codeIs(p.code, {"DDCTDX2L00", "DDCTDX2L06"})) mode = 17;
    if (d == 1 && codeIs(p.code, {"DDCTDX2W00", "DDCTDX2W06"})) {
      mode = 18;
      *negAngle2 = true;
    }
  } else if (in(w, {40, 41, 45}) && rect) {
    mode = d25 ? (end ? 1 : 2) : d34 ? 1 : 2;
  }
  if (in(fk, {2500, 2502, 2503, 4204, 5903}) && in(d, {1, 6, 7})) mode = 3;
  if (fk == 24305 && d == 1) mode = 2;
  return mode;
}

int fifthMode(const tagACC_PointBuildIn& p) {
  if (!in(p.connectShape, {40, 41, 45}) || !p.rect) return 0;
  const int d = p.direction;
  if (d == 2 || d == 5) return p.centre ? 3 : 4;
  return d == 3 || d == 4 ? 1 : 3;
}

}  // namespace

bool acmdBsubsetIsThreePointKind(int figureKind) {
  // the pipe anchors and guides, and the air outlets and their boxes
  return in(figureKind, {2522, 4002, 5906, 6203, 6205}) || (figureKind >= 1400 && figureKind <= 1441);
}

double acmdBsubsetReferenceLength(int w, bool rect, bool round, bool pipe, const int16_t wh[4][2],
                                  const int16_t diameter[4], const int16_t pipeSize[8]) {
  if (!rect && !round && !pipe) return 100.0;
  // The slots of the kind the part takes (the last that applies: pipe before round before
  // rectangular).
  auto slot = [&](int k) -> double { return pipe ? pipeSize[k] : round ? diameter[k] : wh[k][0]; };
  double L = slot(0);
  const int legs = between(w, 20, 26) ? 1 : in(w, {30, 31, 35}) ? 2 : in(w, {40, 41, 45}) ? 3 : 0;
  if (legs) {
    L = 0;
    for (int k = 0; k < legs; ++k) L = std::max(L, slot(k));
    if (w == 20 && slot(0) == 0) L = 100.0;
  }
  return L == 0 ? 100.0 : L;
}

int acmdBsubsetLayPoints(const tagACC_PointBuildIn& p, std::vector<tagRPT3>* pts, double* length, int* halfShift,
                         const ACC_CBsubset1* bend) {
  if (!pts || pts->empty()) return 0;
  const int n = std::max(1, p.input);
  const int d = p.direction;
  if (pts->size() > size_t(n)) pts->resize(size_t(n));
  std::vector<tagRPT3>& P = *pts;
  // A straight laid in plan needs its first two points apart.
  if ((p.connectShape == 20 || p.connectShape == 10) && d == 1 && P.size() >= 2 && samePlan(P[0], P[1])) return 0;
  const double L = p.length;
  bool marked = false;
  if (n <= 1) {
    const int mode = secondMode(p, &marked);
    if (mode != 0) {
      tagRPT3 q = P[0];
      switch (mode) {
        case 2: q.x += L; break;
        case 3: q.x -= L; break;
        case 4: q.y += L; break;
        case 5: q.y -= L; break;
        case 7: q.x += L, q.y -= L; break;
        default: break;
      }
      P.push_back(q);
    }
  }
  if (P.size() >= 2) {
    if (bend) bend->LimitBendReachCopy(&P[1]);
    tagRPT3 A = P[1], B = P[0];
    const bool swap = (in(p.drawPattern, {8, 11, 14}) && (d == 3 || d == 4)) || marked;
    if (swap) std::swap(A, B);
    if (n <= 2) {
      const int mode = thirdMode(p, P);
      tagRPT3 q;
      if (mode != 0 && acmdBsubsetModePoint(mode, A, B, L, p.angle1, p.angle2, false, &q)) {
        P.resize(2);
        P.push_back(q);
      }
    }
  }
  if (n <= 3 && P.size() >= 3) {
    bool neg = false;
    const int mode = fourthMode(p, &neg);
    tagRPT3 q;
    if (mode != 0 && acmdBsubsetModePoint(mode, P[2], P[1], L, p.angle1, neg ? -p.angle2 : p.angle2, false, &q)) {
      P.resize(3);
      P.push_back(q);
    }
  }
  if (n <= 4 && P.size() >= 4) {
    const int mode = fifthMode(p);
    tagRPT3 q;
    if (mode != 0 && acmdBsubsetModePoint(mode, P[3], P[2], L, p.angle1, p.angle2, false, &q)) {
      P.resize(4);
      P.push_back(q);
    }
  }
  // The layouts of drawing patterns and codes over the first four points.
  tagRPT3 Q[4];
  for (int k = 0; k < 4; ++k) Q[k] = k < int(P.size()) ? P[size_t(k)] : P.back();
  tagACC_PatternStageIn s;
  s.drawPattern = p.drawPattern;
  s.figureKind = p.figureKind;
  s.code = p.code;
  s.direction = d;
  s.centre = p.centre;
  s.length = L;
  s.input = n;
  s.width = p.width;
  int counter = 0, highest = -1;
  double left = L;
  acmdBsubsetPatternStages(s, Q, &counter, &left, halfShift, &highest);
  if (length) *length = left;
  if (highest >= 0) {
    // Points after the last the layouts set stay as the rules laid them.
    if (P.size() < size_t(highest + 1)) P.resize(size_t(highest + 1));
    for (int k = 0; k <= highest; ++k) P[size_t(k)] = Q[k];
  }
  return 1;
}

int ACC_CBsubset1::BuildPositionPoints(const tagRPT& point) { return LayPositionPoints(PlacePoint(point)); }

int ACC_CBsubset1::LayPositionPoints(const tagRPT3& at) {
  const int three = PlaceThreePointPart(at);
  if (three == 0 || three == 1) return three;
  SetInputPoint(at);
  if (m_posPt.empty()) return 0;
  const AGB_CSettingsBlock& b = AGB_sCSys.block;
  tagACC_PointBuildIn in;
  in.input = m_pickCount;
  // Without a view chosen on the member view panel the part is placed as seen from above.
  in.direction = b.placeDir >= 1 && b.placeDir <= 7 ? b.placeDir : 1;
  in.centre = b.basePoint != 2;
  in.angle1 = acdBziTwistAngle(AGB_sCSys.twistAngle[0]);
  in.angle2 = acdBziTwistAngle(AGB_sCSys.twistAngle[1]);
  // The size kinds the part record gives the part (a support's or anchor's run kind is not one).
  const bool rect = (m_recordFlags & BZI_FLAG_RECT) != 0, round = (m_recordFlags & BZI_FLAG_ROUND) != 0,
             pipe = (m_recordFlags & BZI_FLAG_PIPE) != 0;
  in.length = acmdBsubsetReferenceLength(m_searchKind, rect, round, pipe, b.wh, b.diameter, b.pipe);
  in.rect = rect;
  in.levelPerInput = m_levelPerInput;
  in.figureKind = m_figureKind;
  in.kindNo = m_kindNo;
  in.connectShape = m_searchKind;
  in.drawPattern = m_drawPattern;
  in.connectPattern = m_connectPattern;
  in.code = m_code;
  in.width = b.wh[0][0];
  return acmdBsubsetLayPoints(in, &m_posPt, nullptr, &m_halfShift, this);
}

int ACC_CBsubset1::PlaceThreePointPart(const tagRPT3& pick) {
  if (!acmdBsubsetIsThreePointKind(m_figureKind)) return -1;
  const int n = m_pickCount;
  std::vector<tagRPT3> P = m_posPt;
  P.resize(3, pick);
  const bool centre = AGB_sCSys.block.basePoint != 2;
  if (centre) {
    if (n == 1) {
      P = {pick, {pick.x - 100, pick.y, pick.z}, {pick.x + 100, pick.y, pick.z}};
    } else if (n == 2) {
      const double a = std::atan2(pick.y - P[0].y, pick.x - P[0].x);
      const tagRPT3 u{100 * std::cos(a), 100 * std::sin(a), 0};
      P = {P[0], {P[0].x + u.x, P[0].y + u.y, P[0].z}, {P[0].x - u.x, P[0].y - u.y, P[0].z}};
    }
  } else {
    // Where the part's centre (l) and its far end (l + m) stand from its points: the part laid
    // along +x from the origin.
    ACD_CRouteFitFrame trial;
    if (!m_sheet || !trial.Init(m_sheet, RunKind(), 1, 0)) return 0;
    trial.SetCode(m_code);
    FitSizes(&trial);
    trial.rec.start = {0, 0, 0};
    trial.rec.pts[0] = {100, 0, 0};
    trial.rec.pts[1] = {200, 0, 0};
    trial.rec.segCount = 1;
    if (PreBziCreate(&trial.rec) != 0 || GetPtNum() < 3) return 0;
    const double l = GetPt(0).x, m = GetPt(2).x - l;
    if (n == 1) {
      P = {{pick.x - (l + m), pick.y, pick.z}, {pick.x - l, pick.y, pick.z}, pick};
    } else if (n == 2) {
      const double a = std::atan2(pick.y - P[2].y, pick.x - P[2].x);
      const double c = std::cos(a), s = std::sin(a);
      const tagRPT3 e = P[2];
      P = {{e.x - (l + m) * c, e.y - (l + m) * s, e.z}, {e.x - l * c, e.y - l * s, e.z}, e};
    }
  }
  m_posPt = P;
  SetPosNum(3, 10);
  return 1;
}
