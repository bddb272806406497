// "slchang": two-tap members made again as the straight between their taps (see acmdslch_twotap.h).
#include "acmdslch_twotap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "Acd_BziWord.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "member_replace.h"
#include "partengine.h"
#include "partindex.h"
#include "zbzi.h"
#include "zchain.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

// v turned by `deg` degrees about the unit axis u (right-handed).
tagRPT3 turnAbout(const tagRPT3& v, const tagRPT3& u, double deg) {
  // Rodrigues' rotation: the part of v along u is kept and the part across it turns, so u must
  // have unit length. Turning (0, 0, 1) about (1, 0, 0) by -90 gives c = 0, s = -1, x = (0, -1, 0)
  // and the result (0, 1, 0).
  const double a = deg * std::acos(-1.0) / 180, c = std::cos(a), s = std::sin(a);
  const double d = u.x * v.x + u.y * v.y + u.z * v.z;
  const tagRPT3 x{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
  return {v.x * c + x.x * s + u.x * d * (1 - c), v.y * c + x.y * s + u.y * d * (1 - c), v.z * c + x.z * s + u.z * d * (1 - c)};
}

// The joints of a member that still meet are made again; those named in `relink` are joined to
// the partner's port given there.
void rejoin(B_FigNode* member, const std::vector<tagZFG_PortRelink>& relink) {
  zfigSetBziSetugoInfo(member, 0, 0, nullptr, nullptr);
  if (relink.empty()) return;
  tagZFG_PortRelinkList list;
  for (const tagZFG_PortRelink& r : relink) {
    if (list.count >= tagZFG_PortRelinkList::kMaxEntries) break;
    list.entries[list.count++] = r;
  }
  list.send = 1;
  bobjSend(member, ZFG_MSG_PORT_RELINK, &list);
}

}  // namespace

int acmdSlchIsTwoTapMember(B_FigNode* node) {
  if (!alive(node)) return 0;
  char code[16] = {};
  zfigBziGetBziCode(node, code);
  Z_CBziSrch srch;
  // The table lookup comes before the code comparison below, so a member whose code the part
  // tables do not hold gives 0 whatever its name.
  if (!code[0] || !srch.GetBziSrchData(code)) return 0;
  const int16_t kind = srch.Data().kindNo;
  if (kind == 1103 || kind == 1225) return 1;
  const std::string c(code, strnlen(code, sizeof code));
  return c == "DDCTD01SCV" || c == "DDCTD01SV6" ? 1 : 0;
}

// Everything is worked out in locals first; the rebuild message at the end is the one step that
// changes the member, so each earlier return of 0 leaves it untouched.
int acmdSlchRebuildStraightTap(B_FigNode* node, int keepSecond) {
  if (!acmdSlchIsTwoTapMember(node)) return 0;
  ZFG_PortRefPoint ref;
  ref.port = 0;
  if (bobjSend(node, ZFG_MSG_PORT_REF_POINT, &ref) != 0) return 0;
  ZFG_BziTapList taps;
  if (bobjSend(node, ZFG_MSG_TAPS, &taps) != 0 || taps.taps.size() < 2) return 0;
  const tagZOB_BziTappInfo &t0 = taps.taps[0], &t1 = taps.taps[1];
  // With the reference point at the first tap's height, the offset turned below is level. Across a
  // level axis the quarter turn makes it vertical: axis (1, 0, 0) and offset (0, 1, 0) give (0, 0,
  // -1).
  if (lfigCmpr1D(t0.seg[1].z, ref.pt.z) != 0) return 0;
  tagRPT3 p0 = t0.seg[1], p1 = t1.seg[1];
  // Only the copies p0 and p1 move. Heights 3000 and 2600 both become 3000, or both 2600 with
  // keepSecond; the plan positions stay.
  if (lfigCmpr1D(p0.z, p1.z) != 0) {
    if (keepSecond) p0.z = p1.z;
    else p1.z = p0.z;
  }
  const double len = std::hypot(p1.x - p0.x, p1.y - p0.y, p1.z - p0.z);
  // Taps that stand one above the other coincide once levelled; without this return the axis would
  // be divided by zero.
  if (lfigCmpr0D(len) == 0) return 0;
  const tagRPT3 axis{(p1.x - p0.x) / len, (p1.y - p0.y) / len, (p1.z - p0.z) / len};
  // The offset is measured from the tap's original point, not from p0, which may have been moved;
  // adding it to p0 then carries the orientation point along with the tap.
  const tagRPT3 off = turnAbout({ref.pt.x - t0.seg[1].x, ref.pt.y - t0.seg[1].y, ref.pt.z - t0.seg[1].z}, axis, -90);
  const tagRPT3 q{p0.x + off.x, p0.y + off.y, p0.z + off.z};
  B_CFormVctPt points;
  for (const tagRPT3& p : {p0, p1, q}) points.Add(p);
  tagACD_SlatConvertParm conv;
  std::strncpy(conv.code, "DDCTD01STT", sizeof conv.code - 1);
  const tagZOB_BziTappInfo* both[2] = {&t0, &t1};
  for (int k = 0; k < 2; ++k) {
    // Entries 0 and 1 take the first tap's sizes, 2 and 3 the second's, each rounded to the
    // nearest whole number: 299.6 becomes 300.
    conv.sizes[2 * k] = static_cast<int16_t>(std::lround(both[k]->size[0]));
    conv.sizes[2 * k + 1] = static_cast<int16_t>(std::lround(both[k]->size[1]));
  }
  conv.points = &points;
  conv.attached = 1;
  tagZFG_BziRegenParm rq;
  rq.kind = ZFG_REGEN_REPLACE;
  rq.zum = bfigGetNodeZum(node);
  rq.shoki = ZGB_sCSys.GetShoki(rq.zum);
  rq.convert = &conv;
  rq.prepared = 1;
  return bobjSend(node, ZFG_MSG_REBUILD, &rq) == 0 ? 1 : 0;
}

int acmdSlch2RebuildTapMember(ACD_Slch2SelList* list, int i) {
  if (!list || i < 0 || size_t(i) >= list->size()) return 0;
  tagACD_Slch2SelData& e = (*list)[size_t(i)];
  if (e.allLevel == 0) return 0;
  auto selected = [&](B_FigNode* n) {
    return n && std::any_of(list->begin(), list->end(), [n](const tagACD_Slch2SelData& s) { return s.node == n; });
  };
  // k ends as the position of the last connection whose partner is selected, or 0 when none is.
  // Any position above 0 counts as keepSecond, so partners at 0 and 2 give k = 2 and the second
  // tap's height.
  int k = 0;
  for (size_t c = 0; c < e.setuInfo.size(); ++c)
    if (selected(e.setuInfo[c].node)) k = int(c);
  if (!acmdSlchRebuildStraightTap(e.node, k)) return 0;
  e.subId = zfigBziGetSubID(e.node);
  // The straight runs from the first tap to the second: each connection keeps its end, paired
  // with the straight's other axis point.
  for (size_t c = 0; c < e.setuInfo.size() && c < 2; ++c) {
    tagACD_Slch2SetuInfo& s = e.setuInfo[c];
    // The straight has only ends 0 and 1; a connection numbered otherwise keeps its numbers.
    if (s.ownNo < 0 || s.ownNo > 1) continue;
    s.ownSubNo = static_cast<int16_t>(1 - s.ownNo);
    s.flngNo = static_cast<uint8_t>(s.ownNo);
  }
  // This runs after the renumbering above, because the partners copy the new ownNo and ownSubNo.
  for (tagACD_Slch2SelData& other : *list)
    for (tagACD_Slch2SetuInfo& s : other.setuInfo) {
      if (s.node != e.node) continue;
      for (const tagACD_Slch2SetuInfo& mine : e.setuInfo)
        if (mine.node == other.node) s.hisNo = mine.ownNo, s.hisSubNo = mine.ownSubNo;
    }
  std::vector<tagZFG_PortRelink> relink;
  // A connection with state 0 or a dead partner is not asked to be joined again.
  for (const tagACD_Slch2SetuInfo& s : e.setuInfo)
    if (s.cnctState != 0 && s.ownNo >= 0 && alive(s.node)) relink.push_back({s.ownNo, s.node, s.hisNo});
  rejoin(e.node, relink);
  return 1;
}

int acmdSlchRebuildTapMember(Z_CChainInfo* chain, int t) {
  Z_CChainInfo::Entry* en = chain ? chain->Tbl(t) : nullptr;
  if (!en || !acmdSlchRebuildStraightTap(en->node, 0)) return 0;
  // Built after the rebuild, so that the shape word and the end directions are read from the new
  // straight.
  Z_CBzi part(en->node, 1);
  en->classWord = part.GetNode() ? acdBziBaseWord(part) : 0xFFFF;
  std::vector<tagZFG_PortRelink> relink;
  for (tagZ_ChainConnect& c : en->cncts) {
    if (c.ownEnd < 0 || c.ownEnd > 1) continue;
    // The connection's direction: the straight's axis out of that end.
    tagRPT3 out{};
    ZFG_BziTapList taps;
    // When the direction or the taps cannot be read, the old ref and dir stay, while the partner's
    // end number and the relink below are still handled.
    if (part.GetCtrVct(c.ownEnd, &out) == 1 && bobjSend(en->node, ZFG_MSG_TAPS, &taps) == 0 &&
        size_t(c.ownEnd) < taps.taps.size()) {
      const tagRPT3 at = taps.taps[size_t(c.ownEnd)].seg[1];
      c.ref[0] = at;
      // The direction is given as two points: at (1000, 0, 3000) with out (1, 0, 0) runs to (1001,
      // 0, 3000).
      c.dir.Set(at, {at.x + out.x, at.y + out.y, at.z + out.z});
    }
    if (Z_CChainInfo::Entry* his = chain->Tbl(c.next))
      for (tagZ_ChainConnect& back : his->cncts)
        if (back.next == t) back.hisEnd = c.ownEnd;
    // The relink depends on the partner being alive, not on its having a chain entry.
    if (alive(c.partner)) relink.push_back({c.ownEnd, c.partner, c.hisEnd});
  }
  rejoin(en->node, relink);
  return 1;
}
