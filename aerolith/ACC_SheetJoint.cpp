// The joints of a member to figures of other sheets (see ACC_SheetJoint.h).
#include "ACC_SheetJoint.h"

#include <cstring>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_RecInit.h"
#include "bziattr.h"
#include "codekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "zbzi.h"
#include "zfg_setugo.h"

namespace {

bool isMember(B_FigNode* n) {
  const uint32_t k = n ? (n->kind & 0xFFFF) : 0;
  return k == FIG_KIND_MEMBER || k == FIG_KIND_MEMBER_480 || k == FIG_KIND_MEMBER_600;
}

bool isUnit(B_FigNode* n) { return n && (bfigHandleID(n) == 0x50120 || bfigHandleID(n) == 0x60120); }

// Set while the joints are made again, so that a restore that they start does nothing.
bool s_restoring = false;

}  // namespace

void acmdSheetJointMapInit(tagACD_SheetJointMap* map) {
  map->zid = 0;
  map->sheet = nullptr;
  map->joints.clear();
}

void acmdSheetJointMapFree(tagACD_SheetJointMap* map) { map->joints.clear(); }

// Returns 1 for a live member that passes the checks even when no joint to another sheet was
// found. On 0 the list is already empty, but window and sheet keep their former values.
int acmdSheetJointCollect(tagACD_SheetJointMap* map, B_FigNode* member) {
  map->joints.clear();
  int32_t one = 1;
  if (!member || bfigIsAlive(member) != 1 || !isMember(member) || bobjSend(member, 0xC005277Cu, &one) != 1) return 0;
  BGB_CZum* zum = bfigGetNodeZum(member);
  map->zid = zum ? uint16_t(zum->zid) : 0;
  map->sheet = bfigGetNodeSheet(member);
  ZOB_CBziSetugoList joints;
  joints.Read(member);
  for (int i = 0; i < joints.GetRealNum(); ++i) {
    const ZBA_ConnEntry& e = *joints.GetRealData(i);
    if (e.sheetFlag != 1) continue;
    B_FigNode* other = bfigNode(zum, uint32_t(e.id));
    if (!other || bfigIsAlive(other) != 1) continue;
    if (isMember(other)) {
      map->joints.emplace(e.id, uint16_t(e.hisEnd));
    } else if (isUnit(other)) {
      const int32_t saved = ZGB_sCSys.statusWord;
      // The status word is zero only while the unit's ports are listed. The loop has no early
      // exit, so the saved value is put back on each pass.
      ZGB_sCSys.statusWord = 0;
      // Joined ids are compared with the low 27 bits of the member's id. The number kept is the
      // unit's tap, where a member's entry keeps its end number.
      for (const ZFG_PortEntry& p : accPortList(other))
        if (p.joinedId == int32_t(member->id & 0x7FFFFFF)) map->joints.emplace(e.id, uint16_t(p.tap));
      ZGB_sCSys.statusWord = saved;
    }
  }
  return 1;
}

void acmdSheetJointRestore(tagACD_SheetJointMap* map) {
  // A nested call during a restore returns here with its map untouched.
  if (map->joints.empty() || s_restoring) return;
  BGB_CZum* zum = bgbZidToPtr(int16_t(map->zid));
  if (!zum) return;
  s_restoring = true;
  for (const auto& [id, number] : map->joints) {
    B_FigNode* fig = bfigNode(zum, uint32_t(id));
    if (!fig || bfigIsAlive(fig) != 1) continue;
    bool holds = false;
    if (isMember(fig)) {
      Z_CBziComn bzi(fig);
      for (int c = 0; c < bzi.GetConnectNum(); ++c) {
        if (bzi.GetConnectOwnNo(c) != int16_t(number)) continue;
        B_FigNode* to = bzi.GetConnectNode(c);
        // The test is for a live figure on the collected sheet, not for the same member, so a
        // joint to a replacement there counts as held.
        holds = to && bfigIsAlive(to) == 1 && bfigGetNodeSheet(to) == map->sheet;
      }
    } else if (isUnit(fig)) {
      for (const ZFG_PortEntry& p : accPortList(fig)) {
        if (p.tap != int16_t(number)) continue;
        B_FigNode* to = p.joinedId > 0 ? bfigNode(zum, uint32_t(p.joinedId)) : nullptr;
        holds = to && bfigIsAlive(to) == 1 && bfigGetNodeSheet(to) == map->sheet;
      }
    }
    if (holds) continue;
    // Only the end or tap that lost its joint is passed on.
    const std::vector<uint16_t> words{number};
    zfigSetBziSetugoInfo(fig, 0, 0, nullptr, &words);
  }
  s_restoring = false;
  // The entries serve one restore. If the window was not found, the early return above has kept
  // them.
  map->joints.clear();
}
