// The machine-room re-level of the re-layout: a piece of equipment at the far end of the run is
// set to the height at which the run arrives, at the free lead entry (connection point) the run
// meets.
#include <cmath>
#include <cstring>

#include "ACC_MainDataGuard.h"
#include "ACC_RecInit.h"
#include "Acmdrolb_Relayout.h"
#include "AcmdRouteHost.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "member_msgs.h"
#include "ventui.h"

int acmdRouteReadLeadEntries(B_FigNode* member, ZFG_PortListReply* rec, int* index) {
  if (!rec) return 0;
  if (index) *index = -1;
  if (member && bfigIsAlive(member)) bobjSend(member, ZFG_MSG_PORT_LIST, rec);
  // The free entry nearest (in plan) to the point the record seeks at.
  int found = -1;
  double best = 0;
  for (uint32_t k = 0; k < rec->ports.GetSize(); ++k) {
    const ZFG_PortEntry& e = rec->ports[k];
    if (e.conn != 0xFF) continue;
    const double d = std::hypot(e.point.x - rec->at.x, e.point.y - rec->at.y);
    if (found < 0 || d < best) {
      found = static_cast<int>(k);
      best = d;
    }
  }
  if (found < 0) {
    char name[64] = {};
    const bool duct = rec->family == 0x0000 || rec->family == 0x1000;
    if (duct) zflGetDuctShokBunruiName(rec->usage, name, sizeof name);
    else zflGetPipeShokBunruiName(rec->usage, name, sizeof name);
    const char* inserts[] = {name, nullptr};
    bmsgSet(0x500400C8, 4, inserts, 0);
    bmsgDispMsgBox(0);
    return 0;
  }
  if (index) *index = found;
  return 1;
}

int acmdRouteSetMemberLevel(B_FigNode* member, const ZFG_PortEntry* entry, double height) {
  if (!member || !entry || !bfigIsAlive(member)) return 0;
  ZFG_SetLevelRec rec;
  rec.region = *entry;
  rec.mode = 1;
  const ZGB_CShoki* shoki = acmdShokiOf(bfigGetNodeZum(member));
  rec.shokiByte = shoki ? shoki->general.machineRoomBranch : 0;
  rec.sys = AGB_sCSys.block;
  rec.height = height;
  ACC_CMainDataGuard guard(0, 1);
  return bobjSend(member, ZFG_MSG_SET_LEVEL, &rec) == 0 ? 1 : 0;
}
