// The joints of a member after "bchange" made it again as another part: the old ends joined to a
// neighbour are handed to the new ends that took their place (a port reconnection list sent to
// the part engine), and the pair flanges at its ends follow the new part (the two flange passes).
#include "acmdbchg_Joints.h"

#include <algorithm>
#include <memory>
#include <string>

#include "ACC_FigNode.h"

#include "ACD_BChgFlange.h"
#include "ACD_Bun1.h"
#include "ACD_MemberLooks.h"
#include "codekit.h"
#include "acl_flange.h"
#include "acmdbchg_Work.h"
#include "figstore.h"
#include "geomkit.h"
#include "partengine.h"
#include "partindex.h"
#include "zbzi.h"
#include "zfg_sizechg.h"

namespace {

// Whether the first two ends of a description lie on one line through the part.
bool firstTwoInLine(const tagRVCT3& a, const tagRVCT3& b) {
  return lfigCmpr1D(lfig3dGetVctVctAng(&a, &b), 180.0) == 0;
}

}  // namespace

int acmdBChgFlangeRunPass() {
  tagACD_BChgWork& w = acmdBChgWork();
  const tagACD_BChgDesc& o = w.oldDesc;
  if (!w.member || bfigIsAlive(w.member) != 1) return 0;
  const bool inLine = o.count >= 2 && firstTwoInLine(o.ctr[0].seg, o.ctr[1].seg);
  const int r = acdBChgFixRuns(w.member, acmdBChgFlangedPipe(o.code, nullptr) == 1, inLine);
  return r < 0 ? -1 : r == 0 ? 1 : 0;
}

int acmdBChgFlangeNewPass() {
  tagACD_BChgWork& w = acmdBChgWork();
  const tagACD_BChgDesc& n = w.newDesc;
  if (!w.member || bfigIsAlive(w.member) != 1) return 0;
  char letter = 0;
  if (acmdBChgFlangedPipe(n.code, &letter) != 1) return 0;
  const bool inLine = n.count >= 2 && firstTwoInLine(w.newCtr[0].seg, w.newCtr[1].seg);
  // The flanges are drawn in the member's own style: a copy of its settings takes it over.
  const ZGB_CShoki* own = acdGetNodeShokiFigEqup(w.member);
  std::unique_ptr<ZGB_CShoki> style;
  if (own) {
    style = std::make_unique<ZGB_CShoki>(*own);
    acmdBChgTakeOverPipeStyle(w.member, style.get());
  }
  const int r = acdBChgFixFlanges(w.member, letter, acmdBChgFlangedPipe(w.oldDesc.code, nullptr) == 1, inLine,
                                  style.get());
  return r < 0 ? -1 : 0;
}

bool acmdBChgCheckAll() {
  const int run = acmdBChgFlangeRunPass();
  const int made = acmdBChgFlangeNewPass();
  return run != -1 && made != -1;
}

int acmdBChgRelinkJoints() {
  tagACD_BChgWork& w = acmdBChgWork();
  const tagACD_BChgDesc& o = w.oldDesc;
  if (!w.member || bfigIsAlive(w.member) != 1) return -1;
  tagZFG_PortRelinkList list;
  if (o.jointCount == 0) {
    // Nothing was joined: every end of the new part is cut loose, then its joints renewed where
    // its ends meet others.
    for (const ZFG_PortEntry& p : accPortList(w.member)) list.Add(p.tap, nullptr, 0);
    bobjSend(w.member, ZFG_MSG_PORT_RELINK, &list);
    if (list.result == 0) zfigSetBziSetugoInfo(w.member, 0, 0, nullptr, nullptr);
    return 0;
  }
  for (int i = 0; i < std::min(o.count, ACD_BCHG_MAX_CTR); ++i) {
    const tagACD_BChgOldCtr& c = o.ctr[i];
    if (c.joint == 0xFF || !c.nb || bfigIsAlive(c.nb) != 1) continue;
    int found = -1;
    for (int j = 0; j < std::min(w.newDesc.count, ACD_BCHG_MAX_CTR); ++j)
      if (w.newCtr[j].matched == i) found = j;
    const int16_t no = found < 0 ? c.no : w.newCtr[found].no;
    if (found >= 0 && no == c.no) continue;
    if (tagZFG_PortRelink* e = list.Find(no)) {
      if (!e->node) {
        e->node = c.nb;
        e->partnerPort = c.nbNo;
      }
      continue;
    }
    list.Add(no, c.nb, c.nbNo);
  }
  if (list.count == 0) return 0;
  bobjSend(w.member, ZFG_MSG_PORT_RELINK, &list);
  if (list.result != 0) return 0;
  zfigSetBziSetugoInfo(w.member, 0, 0, nullptr, nullptr);
  return -1;
}
