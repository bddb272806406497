// The placement of the new member over the old member's ports and the stepping through its
// orientations (see acd_bchg_engine.h). One new port is lined up with one old port, the part is
// turned about the old member's turning axis by a multiple of its step, and every new port takes
// the place of the old port that lies in its direction.
#include <cmath>
#include <cstring>

#include "acd_bchg_engine.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Slack in degrees for the angle comparisons in acmdBChgAdvance, where repeated adding and
// subtracting of the step can leave a small remainder.
constexpr double kTol = 1e-6;

double dot(const tagRPT3& a, const tagRPT3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
tagRPT3 cross(const tagRPT3& a, const tagRPT3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
tagRPT3 scale(const tagRPT3& a, double f) { return {a.x * f, a.y * f, a.z * f}; }
tagRPT3 unit(const tagRPT3& a) {
  const double l = a.Length();
  // A vector with next to no length comes back unchanged instead of being divided by zero, so the
  // result is not certain to have length 1.
  return l < 1e-12 ? a : scale(a, 1 / l);
}
// The vector turned by an angle (degrees) about a unit axis.
tagRPT3 turn(const tagRPT3& v, const tagRPT3& k, double deg) {
  // Rodrigues' formula: v·cos + (k×v)·sin + k·(k·v)·(1−cos). It holds only for a k of length 1;
  // for example (1,0,0) turned 90 degrees about (0,0,1) gives (0,1,0).
  const double t = deg * kPi / 180, c = std::cos(t), s = std::sin(t);
  const tagRPT3 kxv = cross(k, v);
  const double kv = dot(k, v);
  return {v.x * c + kxv.x * s + k.x * kv * (1 - c), v.y * c + kxv.y * s + k.y * kv * (1 - c),
          v.z * c + kxv.z * s + k.z * kv * (1 - c)};
}
// The vector turned as the turn that takes unit vector `from` onto unit vector `to`.
tagRPT3 align(const tagRPT3& v, const tagRPT3& from, const tagRPT3& to) {
  const double c = dot(from, to);
  if (c > 1 - 1e-12) return v;
  tagRPT3 k = cross(from, to);
  // Equal directions have already returned, so a vanishing cross product here means opposite ones,
  // for which it gives no axis.
  if (k.Length() < 1e-9) {
    // Opposite directions: half a turn about any axis square to them.
    k = cross(from, {0, 0, 1});
    // `from` runs along z itself, so the y axis supplies the perpendicular.
    if (k.Length() < 1e-9) k = cross(from, {0, 1, 0});
    return turn(v, unit(k), 180);
  }
  // Only the lower bound needs clamping, because a c close to 1 returned at the top.
  return turn(v, unit(k), std::acos(c < -1 ? -1 : c) * 180 / kPi);
}
double angleOf(const tagRPT3& a, const tagRPT3& b) {
  const double la = a.Length(), lb = b.Length();
  // A vector without direction counts as 180 degrees away, so the direction match in acmdBChgPlace
  // does not accept it.
  if (la < 1e-12 || lb < 1e-12) return 180;
  double c = dot(a, b) / (la * lb);
  // Rounding can push the quotient just past ±1, where acos gives NaN.
  c = c > 1 ? 1 : (c < -1 ? -1 : c);
  return std::acos(c) * 180 / kPi;
}
bool oneOf(int v, std::initializer_list<int> l) {
  for (int x : l)
    if (x == v) return true;
  return false;
}
// Compares position and size only; which old port a new one is mapped to plays no part.
bool samePorts(const tagACD_BChgNewPort* a, const tagACD_BChgNewPort* b, int n) {
  auto near = [](const tagRPT3& p, const tagRPT3& q) { return p.Sub(q).Length() < 1e-6; };
  for (int i = 0; i < n; ++i)
    if (!near(a[i].vector.s, b[i].vector.s) || !near(a[i].vector.e, b[i].vector.e) || a[i].width != b[i].width ||
        a[i].height != b[i].height)
      return false;
  return true;
}

// The reducer's second port set off sideways by half the width difference.
void offsetReducer(tagACD_BChgItem* it) {
  // Widths 300 and 200 give 50; on a run along x that becomes an offset of (0, -50).
  const double half = (it->newPorts[0].width - it->newPorts[1].width) / 2.0;
  const tagRPT3 d = it->newPorts[0].vector.Vector();
  const double a = std::atan2(d.y, d.x);
  double dx = std::fabs(std::sin(a) * half), dy = std::fabs(std::cos(a) * half);
  // On a 45 degree run both parts are equal, and dx is made 0.01 smaller so that they differ.
  if (std::fabs(dx - dy) < 1e-6) dx -= 0.01;
  const tagRPT3 off{-dx, -dy, 0};
  tagACD_BChgNewPort* moved = nullptr;
  // The port that was lined up stays put and the other one moves, but only if the lined-up port
  // really stands on an old port (255 means none).
  if (it->newPortIndex == 0 && it->newPorts[0].mappedOld != 255) moved = &it->newPorts[1];
  else if (it->newPortIndex == 1 && it->newPorts[1].mappedOld != 255) moved = &it->newPorts[0];
  if (!moved || half == 0) return;
  moved->vector.s = moved->vector.s.Add(off);
  moved->vector.e = moved->vector.e.Add(off);
}

}  // namespace

// The result selects the port order, and mode 2 also changes how acmdBChgAdvance moves on to the
// next pair of ports. Pairs of kinds not listed here give 0.
int acmdBChgPlaceMode(const tagACD_BChgItem* it) {
  if (oneOf(it->oldKindNo, {1123, 1234}) && oneOf(it->newKindNo, {1130, 1238})) return 1;
  if (oneOf(it->oldKindNo, {1130, 1238}) && oneOf(it->newKindNo, {1123, 1234})) return 2;
  return 0;
}

void acmdBChgAdvance(tagACD_BChgItem* it, int mode, const int32_t order[4]) {
  const double step = it->stepAngle;
  if (!it->reversed) {
    it->curAngle += step;
    if (360 > it->curAngle + kTol) {
      it->reversed = 1;
      it->curAngle = 360 - step;
    }
    return;
  }
  it->curAngle -= step;
  // The reversed turns count down; once the angle reaches zero, the next old port is tried from
  // angle 0, not reversed.
  if (it->curAngle > kTol) return;
  ++it->candidate;
  it->curAngle = 0;
  it->reversed = 0;
  if (mode == 2) {
    // In mode 2 only the first two old ports are candidates; after them the lined-up new port
    // alternates between the first two entries of the order.
    if (it->candidate >= 2) {
      it->candidate = 0;
      it->newPortIndex = it->newPortIndex == order[0] ? order[1] : order[0];
    }
  } else if (it->candidate >= it->workPortCount) {
    it->candidate = 0;
    // The next working new port is taken, wrapping round to 0; the test on newWork avoids a modulo
    // by zero.
    it->newPortIndex = it->newWork > 0 ? (it->newPortIndex + 1) % it->newWork : 0;
  }
}

// Returns 1 when the new ports are placed and 0 when no orientation fits. With advance 1 it steps
// before the first try; otherwise the current orientation is tried first. The stepping state lives
// in the item, so a later call carries on from where this one stopped.
int acmdBChgPlace(tagACD_BChgItem* it, int advance) {
  const int mode = acmdBChgPlaceMode(it);
  int32_t order[4] = {0, 1, 2, 3};
  acmdBChgPortOrder(mode, order);
  // Capped at four because `order` has four entries.
  const int n = it->oldPortCount, m = it->newPortCount < 5 ? it->newPortCount : 4;
  const bool inlineOld = acdBChgInlineShape(it->oldShape);
  bool allMarked = n > 0;
  for (int i = 0; i < n; ++i) allMarked = allMarked && it->portMarks[i] == 1;
  // When the ports correspond and every old port must be matched, the old ports are copied one to
  // one and no orientation is searched, whatever `advance` says.
  if (it->portsMatch && allMarked) {
    for (int i = 0; i < n && i < m; ++i) {
      tagACD_BChgNewPort& p = it->newPorts[order[i] < m ? order[i] : i];
      p.oldPortNo = it->oldPorts[i].portNo;
      p.vector = it->oldPorts[i].vector;
      p.width = it->oldPorts[i].width;
      p.height = it->oldPorts[i].height;
      p.mappedOld = static_cast<uint8_t>(i);
    }
    if ((it->oldSearchKind == 21 || it->newSearchKind == 21) && m >= 2) offsetReducer(it);
    return 1;
  }
  tagACD_BChgNewPort kept[5] = {};
  // Kept so that a step can be compared with the placement it started from.
  if (advance) std::memcpy(kept, it->newPorts, sizeof kept);
  if (it->stepAngle <= 0) return 0;
  // Bounds the search: a step of 90 gives 9, so at most ten tries are made before 0 is returned.
  const int limit = static_cast<int>(2 * 360 / it->stepAngle) + 1;
  bool step = advance == 1;
  for (int attempts = 0;; ++attempts) {
    if (attempts > limit) return 0;
    if (step) acmdBChgAdvance(it, mode, order);
    step = true;
    // An index out of range uses up a try and the next step moves on. With no ports on one side
    // every try ends here, until the limit stops the loop.
    if (it->candidate < 0 || it->candidate >= n || it->newPortIndex < 0 || it->newPortIndex >= m) continue;
    const tagRVCT3& anchor = it->oldPorts[it->candidate].vector;
    double length = anchor.Length();
    if (inlineOld) length /= 2;
    const tagRPT3 target = unit(anchor.Vector());
    const tagRPT3 source = unit(it->newPortDirs[it->newPortIndex]);
    const tagRPT3 axisDir = unit(it->axis.Vector());
    for (int j = 0; j < m; ++j) {
      // The turn that brings the chosen new port onto the chosen old port's direction is applied
      // to all the new ports, which keeps the angles between them.
      tagRPT3 d = align(scale(unit(it->newPortDirs[j]), length), source, target);
      // Half a turn about the target direction leaves the lined-up port where it is and swings the
      // others to the opposite side.
      if (it->reversed) d = turn(d, target, 180);
      d = turn(d, axisDir, it->curAngle);
      // A provisional place at the axis start; only the direction matters until an old port is
      // found for it.
      it->newPorts[j].vector.Set(it->axis.s, it->axis.s.Add(d));
      it->newPorts[j].mappedOld = 255;
    }
    // Every new port takes the place of the first old port that lies in its direction.
    bool any = false;
    for (int k = 0; k < m; ++k) {
      tagACD_BChgNewPort& np = it->newPorts[order[k] < m ? order[k] : k];
      // The size of old port 0 is the default; it stays for a port that finds no place or lands on
      // an old port beyond workPortCount.
      np.width = it->oldPorts[0].width;
      np.height = it->oldPorts[0].height;
      const tagRPT3 nd = np.vector.Vector();
      for (int b = 0; b < n; ++b) {
        if (angleOf(nd, it->oldPorts[b].vector.Vector()) > 1e-3) continue;
        const tagRVCT3& ov = it->oldPorts[b].vector;
        tagRPT3 pos = ov.s;
        double len = ov.Length();
        // For an inline shape the port starts at the middle of the old port's vector and keeps
        // half its length, in step with the halving above.
        if (inlineOld) pos = {(ov.s.x + ov.e.x) / 2, (ov.s.y + ov.e.y) / 2, (ov.s.z + ov.e.z) / 2}, len /= 2;
        np.vector.Set(pos, pos.Add(scale(unit(nd), len)));
        if (b < it->workPortCount) {
          np.width = it->oldPorts[b].width;
          np.height = it->oldPorts[b].height;
        }
        np.oldPortNo = it->oldPorts[b].portNo;
        np.mappedOld = static_cast<uint8_t>(b);
        any = true;
        break;
      }
    }
    if (!any) continue;
    if (it->newSearchKind == 21) {
      if (it->firstReversed && it->connectCount == 0) return 0;
      // Equal widths are made to differ by one, so 200 and 200 become 200 and 199.
      if (m >= 2 && it->newPorts[0].width > 0 && it->newPorts[0].width == it->newPorts[1].width) --it->newPorts[1].width;
    }
    // Each old port that must be matched is, and with a port that counts towards two, two are.
    bool met = true, twoNeeded = false;
    int mapped = 0;
    for (int b = 0; b < n; ++b) {
      bool taken = false;
      for (int j = 0; j < m; ++j) taken = taken || it->newPorts[j].mappedOld == b;
      // Counted by old port, so two new ports on the same old one count once.
      mapped += taken ? 1 : 0;
      if (it->portMarks[b] == 1 && !taken) met = false;
      if (it->portMarks[b] == 2) twoNeeded = true;
    }
    if (!met || (twoNeeded && mapped < 2)) continue;
    // A symmetrical part can look the same after a turn; such a step is passed over so that the
    // caller gets a visible change.
    if (advance == 1 && samePorts(kept, it->newPorts, m)) continue;
    return 1;
  }
}

// True when the two ports of an inline part have landed crosswise, new 0 on old 1 and new 1 on old
// 0.
bool acmdBChgIsTurned(const tagACD_BChgItem* it) {
  return acdBChgInlineShape(it->newShape) && it->newPortCount == 2 && it->oldPortCount == 2 &&
         it->newPorts[0].mappedOld == 1 && it->newPorts[1].mappedOld == 0;
}
