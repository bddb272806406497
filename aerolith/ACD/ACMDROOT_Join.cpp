// Hand-over of a deleted member's connections to the members that replace it.
#include "AcmdRootJoin.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "partengine.h"

static LDE_CSourceInfo s_srcInfo(".\\ACD\\ACMDROOT_Join");

void acmdRouteReattachNoted(const std::vector<tagACD_MemberConnect>& noted, const std::vector<B_FigNode*>& nodes,
                            int sheetLink) {
  if (noted.empty()) return;
  std::vector<B_FigNode*> array;
  for (B_FigNode* n : nodes)
    if (n && bfigIsAlive(n)) array.push_back(n);
  array.push_back(nullptr);
  const int32_t saved = ZGB_sCSys.statusWord;
  ZGB_sCSys.statusWord = ZGB_SYS_TYPE_REJOIN;
  bool linkLooked = false;
  for (const tagACD_MemberConnect& c : noted) {
    if (!c.member || !bfigIsAlive(c.member) || c.ctrNo == 0xFFFF) continue;
    zfigSetBziSetugoInfo(c.member, 0, 0, array.data(), nullptr);
    if (!sheetLink || saved != 0 || linkLooked || !c.sheetFlag) continue;
    linkLooked = true;
    BGB_CSheet* sheet = bfigGetNodeSheet(c.member);
    if (sheet && acmdSheetHasLinkedView(bfigGetNodeZum(c.member))) acmdRegisterShConnMessage(0, 0);
  }
  ZGB_sCSys.statusWord = saved;
}
