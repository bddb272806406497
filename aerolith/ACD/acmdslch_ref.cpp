// "slchang" step 501: the reference level of a stretch that is not level (see acmdslch_ref.h).
#include "acmdslch_ref.h"

#include <cmath>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_RMov.h"
#include "acd_slch.h"
#include "figstore.h"
#include "forms.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "stepkit.h"
#include "zbzi.h"
#include "zchain.h"

namespace {

// A joint at which the member's axis rises or falls (components have no axis of their own).
bool rises(B_FigNode* n, const Z_CChainInfo::Cnct& c) {
  if (!acdSlchIsMember(n)) return false;
  Z_CBzi bzi(n, 1);
  tagRPT3 v{};
  // A rise and a drop both count, since only the size of the vertical part matters; a direction
  // that can't be read counts as level.
  return bzi.GetCtrVct(c.ownEnd, &v) == 1 && std::fabs(v.z) > 1e-6;
}

// A straight member whose two ends lie at two levels.
bool sloped(B_FigNode* n) {
  if (!acdSlchIsMember(n) || !bobjSend(n, ZFG_MSG_IS_STRAIGHT, reinterpret_cast<void*>(1))) return false;
  Z_CBziComn bzi(n);
  tagRPT3 a{}, b{};
  // Points 0 and 1 stand for the two ends only on a straight, hence the test above.
  if (!bzi.GetVectPoi(0, &a) || !bzi.GetVectPoi(1, &b)) return false;
  return lfigCmpr0D(a.z - b.z) != 0;
}

}  // namespace

int acmdSlchStretchNotLevel(const Z_CChainInfo& chain, B_FigNode* first, B_FigNode* last) {
  int t = chain.GetChainTblNo(first);
  // The guard ends the walk after one pass more than the chain has entries, so a path that loops
  // back can't hang it.
  for (int guard = 0; t >= 0 && guard <= chain.GetCount(); ++guard) {
    const Z_CChainInfo::Entry* e = chain.GetEntry(t);
    if (!e) break;
    if (sloped(e->node)) return 1;
    // The last member is tested for slope before the walk stops, but its joint leading onward is
    // not.
    if (e->node == last) break;
    const int c = chain.GetCnctLower(t, 0);
    if (c < 0 || c >= static_cast<int>(e->cncts.size())) break;
    const Z_CChainInfo::Cnct& k = e->cncts[static_cast<size_t>(c)];
    if (rises(e->node, k)) return 1;
    // The same joint is read from the neighbour's side too: with a component on this side, only
    // the neighbour can show a rise.
    const Z_CChainInfo::Entry* n = chain.GetEntry(k.next);
    if (n && k.nextCnct >= 0 && static_cast<size_t>(k.nextCnct) < n->cncts.size() &&
        rises(n->node, n->cncts[static_cast<size_t>(k.nextCnct)]))
      return 1;
    t = k.next;
  }
  // A path that breaks off before the last member also ends here, as level.
  return 0;
}

bool acmdSlchTakeRefPoint(tagBCD_WIZD_Save* rec, B_FigNode* member1, tagRPT3* point, double* level) {
  const tagBCD_InputItem& it = rec->inputItems[rec->curInput];
  B_FigNode* n = it.node;
  if (!n || bfigIsAlive(n) != 1 || !acdSlchIsMember(n) || !member1) return false;
  if (accFigNodeGetZum(n) != accFigNodeGetZum(member1)) return false;
  // The snap works on a copy, so the recorded input keeps the picked spot.
  tagRPT p{it.point.x, it.point.y};
  accRevsAutoPt(&p, n, 0);
  *point = acdSlchLevelPoint(n, ACD_SLCH_BASE_CENTRE, &p);
  *level = accScaleByView2(point->z, accNodeSheet(n));
  return true;
}

intptr_t acmdSlchShowRefMark(int16_t zid, const tagRPT3& point) {
  B_CListForm marks;
  B_CFormVctPt mark;
  mark.SetDefault(8);
  mark.Add(point);
  marks.Entry(mark);
  BDP_CTempInf info;
  info.SetLockColor(0x7F100011);
  const BDP_HTEMP h = bdspTempFig(zid, &info, &marks, 0);
  // An answer of 1 means no mark was shown and becomes 0.
  return h == 1 ? 0 : static_cast<intptr_t>(h);
}
