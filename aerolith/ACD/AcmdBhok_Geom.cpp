// The vertex-list geometry of "bhoko": the turn and reverse requests on the preview, the
// write-back of the kept points, and the reversed vertex list of a member made again end for end.
#include <algorithm>
#include <cmath>

#include "AcmdBhok.h"
#include "geomkit.h"

namespace {

tagRPT3 add(const tagRPT3& a, const tagRPT3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
tagRPT3 mul(const tagRPT3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }

// The number of vertices each pattern reads.
size_t needed(int16_t pattern) {
  // Zero stands for an unknown pattern. fits() turns it into a refusal, so the switches of the
  // turn and reverse functions need no default branch.
  switch (pattern) {
    case ACMD_BHOKO_TWO_PORT:
    case ACMD_BHOKO_TYPE25: return 4;
    case ACMD_BHOKO_THREE_PORT: return 5;
    case ACMD_BHOKO_TYPE6:
    case ACMD_BHOKO_TYPE22: return 6;
    case ACMD_BHOKO_TYPE31: return 3;
    default: return 0;
  }
}

bool fits(int16_t pattern, size_t n) {
  const size_t need = needed(pattern);
  return need != 0 && n >= need;
}

// Turns the points by `deg` about the line from a to b.
void turn(const tagRPT3& a, const tagRPT3& b, double deg, std::initializer_list<tagRPT3*> pts) {
  // The sense of the turn follows the axis direction, so exchanging a and b turns the points the
  // other way. At 180 degrees the order makes no difference.
  tagRVCT3 axis;
  axis.Set(a, b);
  // The transform is pushed and popped around the turn so that the caller's current transform
  // survives it.
  lmtrans3dPush();
  lmtrans3dSetTurn(&axis, deg);
  for (tagRPT3* p : pts) {
    tagRPT3 out;
    lmtrans3dPt(p, &out);
    *p = out;
  }
  lmtrans3dPop();
}

// The point's distance from the centre scaled as the port's sizes are exchanged.
void scaleFrom(const tagRPT3& centre, double s1, double s2, tagRPT3* p) {
  // A zero s1 leaves the point where it is instead of dividing by zero. With s1 = 100 and s2 = 50
  // a point 80 from the centre ends 40 from it, in the same direction.
  if (lfigCmpr0D(s1) == 0) return;
  *p = add(centre, mul(sub(*p, centre), s2 / s1));
}

// Where the centre goes when the member is turned end for end between a (its new first end) and
// b: as far from a as it was from b. False when the centre is midway (nothing moves).
bool mirroredCentre(const tagRPT3& p0, const tagRPT3& a, const tagRPT3& b, tagRPT3* v) {
  // Callers exchange the ends first, so a and b are already in the new order. With a at x = 100, b
  // at 0 and the centre at 30, d2 is 30 and span 100: the new centre is 100 - 100 * 0.3 = 70, and
  // v is +40. On false v is not written.
  const double d1 = lfig3dLengPtPt(&a, &p0), d2 = lfig3dLengPtPt(&p0, &b);
  const double span = lfig3dLengPtPt(&a, &b);
  if (lfigCmpr0D(d1 - d2) == 0 || lfigCmpr0D(span) == 0) return false;
  const tagRPT3 n = add(a, mul(sub(b, a), d2 / span));
  *v = sub(n, p0);
  return true;
}

}  // namespace

// Must run before a turn or reverse request, because those refresh only the entries they change.
// Entries a pattern does not use are zero.
bool acmdBHokoKeep(int16_t pattern, const std::vector<tagRPT3>& p, tagACMD_BHokoKept* kept) {
  if (!fits(pattern, p.size())) return false;
  *kept = {};
  switch (pattern) {
    // Six points do not fit the five entries. P2 and P4 are left out because the write-back sets
    // both from P0; P3 goes to k[2] and P5 to k[3].
    case ACMD_BHOKO_TYPE6:
    case ACMD_BHOKO_TYPE22:
      kept->k[0] = p[0];
      kept->k[1] = p[1];
      kept->k[2] = p[3];
      kept->k[3] = p[5];
      break;
    default:
      for (size_t i = 0; i < needed(pattern); ++i) kept->k[i] = p[i];
      break;
  }
  return true;
}

bool acmdBHokoTurn(int16_t pattern, std::vector<tagRPT3>* pv, tagACMD_BHokoKept* kept, bool sizeSwap, double s1,
                   double s2) {
  if (!pv || !fits(pattern, pv->size())) return false;
  std::vector<tagRPT3>& p = *pv;
  switch (pattern) {
    case ACMD_BHOKO_TWO_PORT:
    case ACMD_BHOKO_TYPE25:
      turn(p[1], p[2], 45, {&p[3]});
      kept->k[3] = p[3];
      break;
    case ACMD_BHOKO_THREE_PORT:
      turn(p[1], p[2], 45, {&p[3], &p[4]});
      kept->k[3] = p[3];
      kept->k[4] = p[4];
      break;
    case ACMD_BHOKO_TYPE6:
    case ACMD_BHOKO_TYPE22:
      if (sizeSwap) scaleFrom(p[0], s1, s2, &p[5]);
      turn(p[1], p[2], 90, {&p[5]});
      kept->k[3] = p[5];
      break;
    case ACMD_BHOKO_TYPE31:
      // With s1 = 100, s2 = 50 and P2 standing 80 off P0 square to the axis, P2 ends 40 off P0 and
      // a quarter turn round.
      if (sizeSwap) scaleFrom(p[0], s1, s2, &p[2]);
      turn(p[0], p[1], 90, {&p[2]});
      kept->k[2] = p[2];
      break;
  }
  return true;
}

bool acmdBHokoReverse(int16_t pattern, std::vector<tagRPT3>* pv, tagACMD_BHokoKept* kept) {
  if (!pv || !fits(pattern, pv->size())) return false;
  std::vector<tagRPT3>& p = *pv;
  tagRPT3 v;
  switch (pattern) {
    case ACMD_BHOKO_TWO_PORT:
    case ACMD_BHOKO_TYPE25:
    case ACMD_BHOKO_THREE_PORT:
      // The ends are exchanged before mirroredCentre() reads them. The branch points move by the
      // same vector as the centre, so their offsets from it stay. With the centre midway only the
      // ends change.
      std::swap(p[1], p[2]);
      if (mirroredCentre(p[0], p[1], p[2], &v)) {
        p[0] = add(p[0], v);
        p[3] = add(p[3], v);
        kept->k[0] = p[0];
        kept->k[3] = p[3];
        if (pattern == ACMD_BHOKO_THREE_PORT) {
          p[4] = add(p[4], v);
          kept->k[4] = p[4];
        }
      }
      kept->k[1] = p[1];
      kept->k[2] = p[2];
      break;
    case ACMD_BHOKO_TYPE6:
    case ACMD_BHOKO_TYPE22:
      std::swap(p[1], p[3]);
      if (mirroredCentre(p[0], p[1], p[3], &v)) {
        p[0] = p[2] = p[4] = add(p[0], v);
        p[5] = add(p[5], v);
        kept->k[0] = p[0];
        kept->k[3] = p[5];
      }
      kept->k[1] = p[1];
      kept->k[2] = p[3];
      break;
    case ACMD_BHOKO_TYPE31:
      std::swap(p[0], p[1]);
      p[2] = add(p[2], sub(p[1], p[0]));
      kept->k[0] = p[0];
      kept->k[1] = p[1];
      kept->k[2] = p[2];
      break;
  }
  return true;
}

bool acmdBHokoWriteBack(int16_t pattern, const tagACMD_BHokoKept& kept, std::vector<tagRPT3>* pv) {
  if (!pv || !fits(pattern, pv->size())) return false;
  std::vector<tagRPT3>& p = *pv;
  p[0] = kept.k[0];
  p[1] = kept.k[1];
  // Right for the patterns whose kept entries run in vertex order. For types 6 and 22 k[2] holds
  // P3, so the case below overwrites p[2] with the centre.
  p[2] = kept.k[2];
  switch (pattern) {
    case ACMD_BHOKO_TYPE6:
    case ACMD_BHOKO_TYPE22:
      p[2] = kept.k[0];
      p[3] = kept.k[2];
      p[4] = kept.k[0];
      p[5] = kept.k[3];
      break;
    case ACMD_BHOKO_TWO_PORT:
    case ACMD_BHOKO_TYPE25: p[3] = kept.k[3]; break;
    case ACMD_BHOKO_THREE_PORT:
      p[3] = kept.k[3];
      p[4] = kept.k[4];
      break;
    default: break;
  }
  return true;
}

namespace {

// Writes the listed points, then the rest of the member's points from `restFrom` on.
int emit(const std::vector<tagRPT3>& p, std::initializer_list<tagRPT3> head, size_t restFrom, tagRPT3 q[20]) {
  size_t k = 0;
  for (const tagRPT3& h : head) q[k++] = h;
  // Starting at the larger of the two keeps the head from being overwritten. Six points with a
  // head of four and restFrom 4 get q[4] and q[5] straight from the member.
  for (size_t i = std::max(restFrom, k); i < p.size(); ++i) q[i] = p[i];
  return 1;
}

tagRPT3 twice(const tagRPT3& c, const tagRPT3& p) { return sub(mul(c, 2), p); }

// `listed` separates an item that is handled here but has too few points, which ends with 0, from
// an item not known here, which goes on to the flag tests.
int itemList(const tagACMD_BHokoShape& s, const std::vector<tagRPT3>& p, tagRPT3 q[20], bool* listed) {
  const size_t n = p.size();
  *listed = true;
  switch (s.itemNo) {
    case 1141:
    case 1145:
      if (n < 4) return 0;
      return emit(p, {p[2], p[3], p[0], p[1]}, 4, q);
    case 1407:
      if (n < 3) return 0;
      return emit(p, {p[1], p[0], add(p[1], sub(p[0], p[2]))}, 3, q);
    case 1435:
    case 1436:
      if (n < 3) return 0;
      return emit(p, {p[1], p[0], p[2]}, 3, q);
    case 1521:
    case 1522:
    case 23800:
    case 23813:
      if (n < 3) return 0;
      return emit(p, {p[0], p[2], p[1]}, 3, q);
    default: *listed = false; return 0;
  }
}

int rectList(const tagACMD_BHokoShape& s, const std::vector<tagRPT3>& p, tagRPT3 q[20]) {
  const size_t n = p.size();
  switch (s.typeWord) {
    case 0x00:
    case 0xb0:
    case 0x4000:
    case 0x4010:
      if (n < 3) return 0;
      return emit(p, {p[1], p[0], add(p[1], sub(p[2], p[0]))}, 3, q);
    case 0x10:
    case 0x20:
      if (n < 5) return 0;
      return emit(p, {p[2], p[3], p[0], p[1], add(p[3], sub(p[4], p[1]))}, 5, q);
    case 0x30:
      if (n < 7) return 0;
      return emit(p, {p[2], p[3], p[0], p[1], p[5], p[4], add(p[3], sub(p[6], p[1]))}, 7, q);
    case 0x40:
      if (n < 4) return 0;
      return emit(p, {p[2], p[3], p[0], p[1]}, 4, q);
    case 0x50:
    case 0x60:
    case 0x80:
    case 0xa0:
      // Type 0x50 takes this order for every item, the other three types only for items 1130 and
      // 1238. P0 and P1 stay and the two later pairs change places.
      if (s.typeWord == 0x50 || s.itemNo == 1130 || s.itemNo == 1238) {
        if (n < 6) return 0;
        return emit(p, {p[0], p[1], p[4], p[5], p[2], p[3]}, 6, q);
      }
      if (n < 4) return 0;
      return emit(p, {p[2], p[3], p[0], p[1]}, 4, q);
    case 0x70:
      if (n < 7) return 0;
      return emit(p, {p[2], p[3], p[0], p[1], p[4], p[5], add(p[3], sub(p[6], p[1]))}, 7, q);
    default: return 0;
  }
}

int roundList(const tagACMD_BHokoShape& s, const std::vector<tagRPT3>& p, tagRPT3 q[20]) {
  const size_t n = p.size();
  if (s.itemNo == 23400 || s.itemNo == 23403) {
    if (n < 3) return 0;
    return emit(p, {p[1], p[0], add(p[1], sub(p[2], p[0]))}, 3, q);
  }
  if (n == 2) return emit(p, {p[1], p[0]}, 2, q);
  if (n < 3) return 0;
  switch (s.shapeNo) {
    case 21: {
      if (n < 4) return 0;
      tagRPT3 a = p[1], b = p[2];
      turn(p[0], p[3], 180, {&a, &b});
      return emit(p, {p[0], a, b}, 3, q);
    }
    case 30: {
      if (n < 4) return 0;
      // Reflection through P0 followed by a half turn about the line P2-P1. With P0 at the origin,
      // the ends at x = -100 and 100 and P3 = (30,50,0), c is first (-30,-50,0), then (-30,50,0):
      // moved along the run but still on its own side.
      tagRPT3 c = twice(p[0], p[3]);
      turn(p[2], p[1], 180, {&c});
      return emit(p, {p[0], p[2], p[1], c}, 4, q);
    }
    case 40:
      if (n < 5) return 0;
      return emit(p, {p[0], p[2], p[1], twice(p[0], p[4]), twice(p[0], p[3])}, 5, q);
    default: return emit(p, {p[0], p[2], p[1]}, 3, q);
  }
}

}  // namespace

int acmdBHokoReversePoints(const tagACMD_BHokoShape& s, const std::vector<tagRPT3>& p, tagRPT3 q[20]) {
  // q has 20 places and emit() writes as many points as the member has.
  if (p.empty() || p.size() > 20) return 0;
  const uint32_t f = s.partFlags;
  if (f & 0x10) {
    bool listed = false;
    const int r = itemList(s, p, q, &listed);
    if (listed) return r;
  }
  // The order of the tests decides when several flags are set: 0x2000 leads here even when a round
  // or pipe flag is present. A word of 0x1002 fails every test and gets 0.
  if (((f & 0x2) && !(f & 0x9000)) || (f & 0x2000)) return rectList(s, p, q);
  const bool round = (f & 0x4) && !(f & 0x9000);
  const bool pipe = (f & 0x8) && !(f & (0x1000 | 0x8000 | 0x20000));
  if (round || pipe || (f & 0x4000)) return roundList(s, p, q);
  return 0;
}
