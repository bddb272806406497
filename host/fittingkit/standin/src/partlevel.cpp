// Where a rectangular part lies against its run line (partengine.h: levelToRunLine). The run line
// is the user's: every part's axis and ports lie on it, so the pieces of one run meet port to port
// under every level reference. The rectangular fitting creators hand their points at the duct's
// centre height instead (their lines lifted for level reference 1, lowered for 2, by half the
// height at the sheet's scale), each creator moving its own set of lines; the record's points are
// taken back here the way that creator moved them. Straights, transitions, supports and the
// rise/drop socket receive the run line itself.
#include <algorithm>
#include <cmath>
#include <cstring>
#include "figstore.h"
#include "fitgen.h"
#include "partengine.h"
#include "ventui.h"
#include "partengine_internal.h"
#include "partindex_internal.h"
#include "partsplit.h"

namespace hs::fit {
namespace {

using namespace gen::geo;

constexpr double kPi = 3.14159265358979323846;

bool kindIs(const std::string& code, const char* kind) {
  const size_t n = std::strlen(kind);
  return code.size() >= 4 + n && code.compare(4, n, kind) == 0;
}

// The line's direction is horizontal: 90 degrees to the vertical within 0.0002 degrees.
bool horizontal(const tagRPT3& a, const tagRPT3& b) {
  const tagRPT3 v = sub(b, a);
  const double l = len(v);
  if (l <= 0) return false;
  const double ang = std::acos(std::min(1.0, std::fabs(v.z) / l)) * 180.0 / kPi;
  return std::fabs(ang - 90.0) <= 0.0002;
}

bool level(const tagRPT3& a, const tagRPT3& b) { return std::fabs(a.z - b.z) < 1e-9; }

class Shift {
 public:
  Shift(PartInput* in, const BGB_CSheet* sheet)
      : in_(in), sign_(in->levelRef == 1 ? 1.0 : in->levelRef == 2 ? -1.0 : 0.0), ratio_(bgbSheetScaleRatio(sheet)) {}
  bool active() const { return sign_ != 0; }
  // How far a creator moved a line of slot k's height. The branch creators give a slot without
  // a size the run's default height.
  double of(int slot, bool defaultHeight = false) const {
    int h = in_->wh[slot][1];
    if (!h && defaultHeight) h = AGB_sCSys.block.wh[0][1];
    return sign_ * h / 2.0 * ratio_;
  }
  // Points [from, to) back down (or up) by dz.
  void undo(size_t from, size_t to, double dz) {
    for (size_t i = from; i < to && i < in_->pts.size(); ++i) in_->pts[i].z -= dz;
  }
  const std::vector<tagRPT3>& pts() const { return in_->pts; }

 private:
  PartInput* in_;
  double sign_;
  double ratio_;
};

// Elbows: the first line (points 0 and 1) by its own end's height, the second line (point 2, or
// points 2 and 3 when it is given whole) by the second end's; when exactly one line is level both
// took the level one's height.
void elbow(Shift& s, const std::vector<tagRPT3>& p) {
  if (p.size() < 3) return;
  const bool whole = p.size() >= 4 && (p[3].x != 0 || p[3].y != 0 || p[3].z != 0) && dist(p[2], p[3]) > 0.001;
  double dz1 = s.of(0), dz2 = s.of(1);
  const bool l1 = level(p[1], p[0]);
  const bool l2 = whole ? level(p[2], p[3]) : std::fabs((p[2].z - dz2) - (p[0].z - dz1)) < 1e-9;
  if (l1 != l2) dz1 = dz2 = l1 ? s.of(0) : s.of(1);
  s.undo(0, 2, dz1);
  s.undo(2, whole ? 4 : 3, dz2);
}

}  // namespace

void levelToRunLine(PartInput* in, const BGB_CSheet* sheet) {
  if (!in || in->levelRef == 0) return;
  tagZ_BziSrchData srch{};
  if (!hs::parts::lookup(in->code.str(), &srch) || portClass(srch.family) != 1) return;
  Shift s(in, sheet);
  if (!s.active()) return;
  const std::vector<tagRPT3> p = in->pts;
  switch (static_cast<hs::parts::Gen>(srch.generator)) {
    case hs::parts::Gen::Elbow: elbow(s, p); break;
    case hs::parts::Gen::Socket:
      // The straight joint moves its four run points when its first line is horizontal; the
      // socket at a rise or drop keeps its lines.
      if (kindIs(in->code, "D01SCT") && p.size() >= 4 && horizontal(p[1], p[0])) s.undo(0, 4, s.of(0));
      break;
    case hs::parts::Gen::DuctBranch:
      if (p.size() < 6) break;
      if (kindIs(in->code, "D93") || zbiIsAnyAngleSplit(in->code.c_str())) {
        // Tees: every leg by the first leg's height when the first leg is horizontal.
        if (horizontal(p[0], p[1])) s.undo(0, p.size(), s.of(0, true));
      } else if (dist(p[0], p[2]) < 0.001) {
        // Branch pieces of one main line (foot, main start, foot, main end, branch): a horizontal
        // main line moved both lines, a vertical one only the branch.
        if (horizontal(p[1], p[3])) s.undo(0, 4, s.of(0, true));
        s.undo(4, 6, s.of(2, true));
      } else {
        // Branch pieces of three lines (in, out, branch): each horizontal line by its own height.
        // The first line's size is in slot 0, the third line's in slot 1, the branch's in slot 2,
        // as the record's lines follow.
        for (int k = 0; k < 3; ++k)
          if (horizontal(p[2 * k], p[2 * k + 1])) s.undo(2 * k, 2 * k + 2, s.of(k, true));
      }
      break;
    default:
      break;
  }
}

}  // namespace hs::fit
