// The host's 3-D transform record: an affine matrix kept in the record's words.
#include "zlm_trans3d.h"

#include <cmath>

#include "geomkit.h"

namespace {
// The matrix of a turn about a coordinate axis (0 x, 1 y, 2 z) by an angle in degrees.
void axisTurn(int axis, double deg, double m[12]) {
  const double a = deg * M_PI / 180, c = std::cos(a), s = std::sin(a);
  const double id[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  std::memcpy(m, id, sizeof id);
  // The axes follow in a cycle, which keeps the turn right-handed: about z, x goes towards y;
  // about y, z goes towards x.
  const int i = (axis + 1) % 3, j = (axis + 2) % 3;   // the turn carries i towards j
  m[i * 4 + i] = c;
  m[i * 4 + j] = -s;
  m[j * 4 + i] = s;
  m[j * 4 + j] = c;
}

// A missing segment, or one upright in plan, gives 0, so the turns built on it leave the record's
// matrix as it is.
double planAngle(const tagRVCT3* seg) {
  if (!seg) return 0;
  const double dx = seg->e.x - seg->s.x, dy = seg->e.y - seg->s.y;
  if (lfigCmpr0D(std::hypot(dx, dy)) == 0) return 0;
  return std::atan2(dy, dx) * 180 / M_PI;
}
}  // namespace

ZLM_Trans3d::ZLM_Trans3d() { SetIdentity(); }

// The bytes are copied because the words are 32-bit integers and need not be aligned for doubles.
// The matrix fills the first 24 of the 34 words; store leaves the other ten alone.
void ZLM_Trans3d::load(double m[12]) const { std::memcpy(m, words, 12 * sizeof(double)); }
void ZLM_Trans3d::store(const double m[12]) { std::memcpy(words, m, 12 * sizeof(double)); }

void ZLM_Trans3d::SetIdentity() {
  std::memset(words, 0, sizeof words);
  const double id[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
  store(id);
}

// Forms op * m, so op acts after what the record holds. A record holding the move (10, 0, 0) and
// then turned by 90 about Z ends with the move (0, 10, 0).
void ZLM_Trans3d::apply(const double op[12]) {
  double m[12], r[12];
  load(m);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) {
      // The unstored fourth row counts as 0 0 0 1, so op's own move enters the last column alone.
      double v = col == 3 ? op[row * 4 + 3] : 0;
      for (int k = 0; k < 3; ++k) v += op[row * 4 + k] * m[k * 4 + col];
      r[row * 4 + col] = v;
    }
  store(r);
}

void ZLM_Trans3d::OpeTurnZ(const tagRVCT3* axis) {
  double op[12];
  axisTurn(2, planAngle(axis), op);
  apply(op);
}

void ZLM_Trans3d::OpeTurnY(const tagRVCT3* axis) {
  double op[12];
  // About Y a positive angle takes +x towards -z: a segment pointing along plan +y gives 90 and
  // sends +x to -z.
  axisTurn(1, planAngle(axis), op);
  apply(op);
}

void ZLM_Trans3d::OpeMove(const tagRPT3* v, int) {
  if (!v) return;
  const double op[12] = {1, 0, 0, v->x, 0, 1, 0, v->y, 0, 0, 1, v->z};
  apply(op);
}

int ZLM_Trans3d::Inverse() {
  double m[12];
  load(m);
  const double a = m[0], b = m[1], c = m[2], d = m[4], e = m[5], f = m[6], g = m[8], h = m[9], i = m[10];
  const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  // Nothing has been stored yet, so a refused matrix stays as it was.
  if (!std::isfinite(det) || std::fabs(det) < 1e-15) return 1;
  double r[12] = {(e * i - f * h) / det, (c * h - b * i) / det, (b * f - c * e) / det, 0,
                  (f * g - d * i) / det, (a * i - c * g) / det, (c * d - a * f) / det, 0,
                  (d * h - e * g) / det, (b * g - a * h) / det, (a * e - b * d) / det, 0};
  // The inverse move is the old move, negated and taken through the inverted turn, so this loop
  // needs the nine entries above finished. A plain move by (5, 0, 0) becomes one by (-5, 0, 0).
  for (int row = 0; row < 3; ++row)
    r[row * 4 + 3] = -(r[row * 4] * m[3] + r[row * 4 + 1] * m[7] + r[row * 4 + 2] * m[11]);
  store(r);
  return 0;
}

int ZLM_Trans3d::TransPt(const tagRPT3* in, tagRPT3* out) const {
  if (!in || !out) return -1;
  double m[12];
  load(m);
  // The copy lets in and out be the same point; otherwise the new x would enter the sums for y and
  // z.
  const tagRPT3 p = *in;
  out->x = m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3];
  out->y = m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7];
  out->z = m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11];
  return 0;
}

int ZLM_Trans3d::TransSeg(const tagRVCT3* in, tagRVCT3* out) const {
  if (!in || !out) return -1;
  // The whole segment is copied because writing the start of `out` could overwrite `in`.
  const tagRVCT3 s = *in;
  TransPt(&s.s, &out->s);
  TransPt(&s.e, &out->e);
  return 0;
}

void ZLM_Trans3d::GetCurMatx(double m[12]) const { load(m); }

void ZLM_Trans3d::SetMove(const tagRPT3* v) {
  // The identity is set before v is looked at, so a missing v leaves the identity and not the old
  // matrix.
  SetIdentity();
  OpeMove(v, 0);
}

int ZLM_Trans3d::SetTurn(double deg, const tagRPT3* a, const tagRPT3* b) {
  if (!a || !b) return -1;
  double ux = b->x - a->x, uy = b->y - a->y, uz = b->z - a->z;
  const double len = std::sqrt(ux * ux + uy * uy + uz * uz);
  // The axis is divided by len below, so coinciding points are refused while the record is still
  // untouched.
  if (!std::isfinite(len) || lfigCmpr0D(len) == 0) return -1;
  ux /= len;
  uy /= len;
  uz /= len;
  const double r = deg * M_PI / 180;
  // Multiples of 90 degrees turn exactly (no rounding noise on the axes).
  const double c = std::fmod(std::fabs(deg), 90.0) == 0 ? lfigCos(deg) : std::cos(r);
  const double s = std::fmod(std::fabs(deg), 90.0) == 0 ? lfigSin(deg) : std::sin(r);
  // Rodrigues' formula for the unit axis (ux, uy, uz). With the axis along +z and 90 degrees, c is
  // 0 and s is 1, so +x goes to +y.
  const double t = 1 - c;
  double m[12] = {t * ux * ux + c,      t * ux * uy - s * uz, t * ux * uz + s * uy, 0,
                  t * ux * uy + s * uz, t * uy * uy + c,      t * uy * uz - s * ux, 0,
                  t * ux * uz - s * uy, t * uy * uz + s * ux, t * uz * uz + c,      0};
  // The line passes through a: p' = R (p - a) + a.
  m[3] = a->x - (m[0] * a->x + m[1] * a->y + m[2] * a->z);
  // For 90 degrees about the upright line through (10, 0) the move is (10, -10), which takes (20,
  // 0) to (10, 10) and leaves (10, 0) in place.
  m[7] = a->y - (m[4] * a->x + m[5] * a->y + m[6] * a->z);
  m[11] = a->z - (m[8] * a->x + m[9] * a->y + m[10] * a->z);
  // store fills 96 of the 136 bytes, so the rest is cleared first and no old words remain.
  std::memset(words, 0, sizeof words);
  store(m);
  return 0;
}
