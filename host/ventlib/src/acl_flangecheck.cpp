// The flange checks of the member insertion (see acl_flangecheck.h).
#include "acl_flangecheck.h"

#include <cmath>
#include <cstring>
#include <string>

#include "codekit.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "member_replace.h"
#include "partengine.h"
#include "partindex.h"
#include "partjoint.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"

namespace {

// Compares a part's port with the facing end of its neighbour, and rebuilds one of the two when a
// joint or a size has to change. aclFlangCheck only measures, aclChangeFlangWtoS rebuilds the
// neighbour, and aclBziSizeHosei rebuilds the part itself. Both rebuilds are sent as
// ZFG_MSG_REBUILD, with the ports read beforehand and the needed positions kept as copies, and
// zfigSetBziSetugoInfo is called afterwards. Port pointers are borrowed from the figure data.
constexpr double kTol = 0.01;

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }
tagRPT3 sub(const tagRPT3& a, const tagRPT3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double len(const tagRPT3& a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

const FigPort* portOf(B_FigNode* n, int i) {
  const FigData* d = alive(n) ? hs::fig::data(n) : nullptr;
  return d && i >= 0 && static_cast<size_t>(i) < d->ports.size() ? &d->ports[static_cast<size_t>(i)] : nullptr;
}

// The end of the neighbour that faces the port: the one asked for when it has it (and mode 0),
// else the one nearest to the port.
const FigPort* facingEnd(B_FigNode* nb, int hisEnd, const tagRPT3& at, int mode) {
  // With mode 0 an index the neighbour does not have falls through to the nearest port, so callers
  // can pass -1 when they know no end.
  if (mode == 0)
    if (const FigPort* p = portOf(nb, hisEnd)) return p;
  const FigData* d = alive(nb) ? hs::fig::data(nb) : nullptr;
  if (!d) return nullptr;
  const FigPort* best = nullptr;
  for (const FigPort& p : d->ports)
    if (!best || len(sub(p.pos, at)) < len(sub(best->pos, at))) best = &p;
  return best;
}

tagZ_BziSrchData srchOf(B_FigNode* n) {
  char code[16] = {};
  Z_CBziSrch s;
  // Without a code the lookup is skipped, and the data of a freshly built Z_CBziSrch is returned.
  if (zfigBziGetBziCode(n, code) == 1) s.GetBziSrchData(code);
  return s.Data();
}

bool flanged(const tagZ_BziSrchData& d) { return !zbiJointIsPlain(zbiGetJointData(d).jointClass); }

}  // namespace

// Returns 1 when the two ends lie more than kTol apart. A 0 means either that they meet or that
// one end was not found; in the second case offset is left untouched.
int aclFlangCheck(B_FigNode* part, int tap, int hisEnd, B_FigNode* nb, tagRPT3* offset, int* flag, int mode) {
  if (flag) *flag = 0;
  const FigPort* own = portOf(part, tap);
  const FigPort* his = own ? facingEnd(nb, hisEnd, own->pos, mode) : nullptr;
  if (!own || !his) return 0;
  // The offset is the move that brings the neighbour's end onto the port: own x 100 and his x 90
  // give +10.
  const tagRPT3 off = sub(own->pos, his->pos);
  if (offset) *offset = off;
  // The flag is independent of the gap: it needs a joint that is not plain on both members and
  // equal first sizes.
  if (flag && flanged(srchOf(part)) && flanged(srchOf(nb)) && std::fabs(own->size[0] - his->size[0]) < kTol) *flag = 1;
  return len(off) > kTol ? 1 : 0;
}

int aclChangeFlangWtoS(B_FigNode* part, int tap, int hisEnd, B_FigNode* nb, tagRPT3* offset, const tagRPT3* given) {
  const FigPort* own = portOf(part, tap);
  const FigPort* his = own ? facingEnd(nb, hisEnd, own->pos, 0) : nullptr;
  if (!own || !his) return 0;
  const tagZ_BziSrchData d = srchOf(nb);
  if (zbiGetJointData(d).jointStyle != BZI_JOINT_STYLE_WELDNECK) return 0;
  // The code field is read with a bounded length, as it need not end in a zero byte.
  std::string twin(d.code, strnlen(d.code, sizeof d.code));
  if (twin.size() != 10) return 0;
  // The twin differs from the neighbour's code in the tenth character alone, and it must be found
  // by GetBziSrchData before anything is rebuilt.
  twin[9] = 'S';
  if (Z_CBziSrch s; !s.GetBziSrchData(twin.c_str())) return 0;
  // A given vector is used reversed, so (3, 0, 0) yields (-3, 0, 0). Otherwise the gap is measured
  // now, while own and his still describe the state before the rebuild.
  const tagRPT3 off = given ? tagRPT3{-given->x, -given->y, -given->z} : sub(own->pos, his->pos);
  tagACD_SlatConvertParm conv{};
  std::memcpy(conv.code, twin.data(), twin.size());
  tagZFG_BziRegenParm rq{};
  rq.kind = ZFG_REGEN_REPLACE;
  rq.convert = &conv;
  if (bobjSend(nb, ZFG_MSG_REBUILD, &rq) != 0) return 0;
  zfigSetBziSetugoInfo(nb, 0, 0, nullptr, nullptr);
  if (offset) *offset = off;
  return 1;
}

int aclBziSizeHosei(B_FigNode* part, std::vector<B_FigNode*>* touched) {
  const FigData* d = alive(part) ? hs::fig::data(part) : nullptr;
  if (!d) return 0;
  const tagZ_BziSrchData srch = srchOf(part);
  // Only parts flagged as pipe, round or rectangular are resized, and BZI_FLAG_REFR rules a part
  // out even then.
  if (!(srch.flags & (BZI_FLAG_PIPE | BZI_FLAG_ROUND | BZI_FLAG_RECT)) || (srch.flags & BZI_FLAG_REFR)) return 0;
  BGB_CZum* zum = bfigGetNodeZum(part);
  // The members met at the part's ports: joined there, or (a joint of two sizes is not made)
  // with an open port at the same place facing it.
  auto metAt = [&](const FigPort& p, B_FigNode** who) -> const FigPort* {
    if (p.partner != 0) {
      *who = bfigNode(zum, p.partner);
      return portOf(*who, p.partnerPort);
    }
    // An unjoined port is matched by place and direction. For unit vectors a dot product below
    // -0.9999 means opposed to within about 0.8 degrees, so a port that merely passes through the
    // same place is not taken.
    for (B_FigNode* c : hs::fig::queryPoint(zum, p.pos, kTol)) {
      const FigData* cd = alive(c) && c != part ? hs::fig::data(c) : nullptr;
      if (!cd) continue;
      for (const FigPort& q : cd->ports)
        if (q.partner == 0 && len(sub(q.pos, p.pos)) < kTol &&
            q.dir.x * p.dir.x + q.dir.y * p.dir.y + q.dir.z * p.dir.z < -0.9999) {
          *who = c;
          return &q;
        }
    }
    return nullptr;
  };
  bool any = false, differs = false;
  double size[2] = {0, 0};
  std::vector<B_FigNode*> met;
  std::vector<tagRPT3> metAtPts;
  for (const FigPort& p : d->ports) {
    B_FigNode* nb = nullptr;
    const FigPort* his = metAt(p, &nb);
    if (!his) continue;
    // The ends met must agree on one size. With 100 at one port and 125 at another there is no
    // common size, and the function leaves before changing the part.
    if (any && (std::fabs(his->size[0] - size[0]) > kTol || std::fabs(his->size[1] - size[1]) > kTol)) return 0;
    any = true;
    size[0] = his->size[0];
    size[1] = his->size[1];
    if (std::fabs(his->size[0] - p.size[0]) > kTol || std::fabs(his->size[1] - p.size[1]) > kTol) differs = true;
    met.push_back(nb);
    // The position is copied because it is compared with the part's ports after the rebuild.
    metAtPts.push_back(his->pos);
  }
  if (!any || !differs) return 0;
  // Read before the rebuild, since this is the size the part goes back to if the new one does not
  // fit.
  const double own[2] = {d->ports.front().size[0], d->ports.front().size[1]};
  auto remake = [&](const double w[2]) {
    tagZFG_BziSizeList sizes;
    std::memset(&sizes, 0, sizeof sizes);
    // Rectangular parts take width and height in alternating slots: 300 by 200 fills slots 0 to 7
    // with 300, 200, 300, 200 and so on. Other parts get the first size in every slot.
    if (srch.flags & BZI_FLAG_RECT) {
      for (int k = 0; k < 4; ++k) {
        sizes.slot[2 * k] = static_cast<int16_t>(std::lround(w[0]));
        sizes.slot[2 * k + 1] = static_cast<int16_t>(std::lround(w[1]));
      }
    } else {
      for (int16_t& v : sizes.slot) v = static_cast<int16_t>(std::lround(w[0]));
    }
    tagZFG_BziRegenParm rq;
    rq.kind = ZFG_REGEN_SIZES;
    rq.zum = zum;
    rq.shoki = ZGB_sCSys.GetShoki(zum);
    rq.sizes = &sizes;
    return bobjSend(part, ZFG_MSG_REBUILD, &rq) == 0;
  };
  if (!remake(size)) return 0;
  // A part of a length of its own may come out longer or shorter in the new size: it is made
  // again in its own size when it would no longer reach the members it met.
  const FigData* nd = hs::fig::data(part);
  for (const tagRPT3& at : metAtPts) {
    bool reached = false;
    // It is enough that some port lies at the old meeting place; it need not be the port that was
    // there before.
    for (const FigPort& p : nd->ports) reached = reached || len(sub(p.pos, at)) < kTol;
    if (!reached) {
      remake(own);
      zfigSetBziSetugoInfo(part, 0, 0, nullptr, nullptr);
      // A result of 0 therefore also covers a part that was rebuilt and then put back, and touched
      // gets nothing.
      return 0;
    }
  }
  zfigSetBziSetugoInfo(part, 0, 0, nullptr, nullptr);
  // Neighbours are appended without clearing the list, and one that was met at two ports is
  // appended twice.
  if (touched)
    for (B_FigNode* n : met) touched->push_back(n);
  return 1;
}
