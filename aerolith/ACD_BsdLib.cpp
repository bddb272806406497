// The joint-change library (see ACD_BsdLib.h).
#include "ACD_BsdLib.h"
#include <algorithm>
#include <cstring>

#include "ACC_MainDataGuard.h"
#include "Acmdrolb.h"
#include "bziattr.h"
#include "figstore.h"
#include "member_msgs.h"
#include "member_routemove.h"
#include "partengine.h"
#include "zbzi.h"

tagRVCT3 acdScaleVct3(const tagRVCT3& seg, double factor) {
  return {seg.s, {seg.s.x + (seg.e.x - seg.s.x) * factor, seg.s.y + (seg.e.y - seg.s.y) * factor,
                  seg.s.z + (seg.e.z - seg.s.z) * factor}};
}

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

constexpr uint16_t kPass0[] = {0x40,   0x50,   0x60,   0x70,   0x80,   0x1020, 0x1030, 0x1120, 0x1130,
                               0x2020, 0x2030, 0x2040, 0x2090, 0x2120, 0x2130, 0x2140, 0x3020, 0x3030};
constexpr uint16_t kPass2[] = {0x10,   0x20,   0x30,   0x90,   0xB0,   0xC0,  0x1010,
                               0x1110, 0x2010, 0x2060, 0x2110, 0x2160, 0x3010};
constexpr uint16_t kPass3[] = {0x0000, 0x1000, 0x1050, 0x1150, 0x2000, 0x2050, 0x2150, 0x3000, 0x7060};

template <size_t N>
bool in(const uint16_t (&list)[N], uint16_t k) {
  return std::find(std::begin(list), std::end(list), k) != std::end(list);
}

}  // namespace

uint16_t acdBsdKindWord(B_FigNode* member) {
  ZBA_Basic b{};
  if (!alive(member) || !acmdQueryAttr(member, BZA_BASIC, &b)) return 0xFFFF;
  return b.kind;
}

int acdJointCheckPass(uint16_t kind) {
  if (in(kPass0, kind)) return 0;
  if (in(kPass2, kind)) return 2;
  if (in(kPass3, kind)) return 3;
  return 1;
}

std::vector<B_FigNode*> acdRebuildOrder(const std::vector<B_FigNode*>& members) {
  std::vector<B_FigNode*> out;
  for (int pass = 0; pass < 2; ++pass)
    for (B_FigNode* m : members)
      if (alive(m) && (bobjSend(m, ZFG_MSG_IS_STRAIGHT, nullptr) == 1) == (pass == 1)) out.push_back(m);
  return out;
}

std::vector<B_FigNode*> acdRemakeInRepresentation(const std::vector<B_FigNode*>& members, int representation) {
  std::vector<B_FigNode*> rebuilt;
  ACC_CMainDataGuard guard(0, 1);
  for (B_FigNode* m : acdRebuildOrder(members)) {
    if (Z_CBzi(m, 1).GetTanFuku() == representation) continue;
    tagZOB_BziRemakePrm parm;
    parm.repr = representation == 1 ? 1 : 0;
    if (bobjSend(m, ZFG_MSG_REMAKE, &parm) == 0) rebuilt.push_back(m);
  }
  return rebuilt;
}

int acdReseatRebuiltMembers(const std::vector<B_FigNode*>* rebuilt, const std::vector<B_FigNode*>* created) {
  if (!rebuilt) return 0;
  ACC_CMainDataGuard guard(0, 1);
  for (int pass = 0; pass < 4; ++pass)
    for (B_FigNode* m : *rebuilt)
      if (alive(m) && acdJointCheckPass(acdBsdKindWord(m)) == pass) zfigSetBziSetugoInfo(m, 0, 1, nullptr, nullptr);
  if (created)
    for (B_FigNode* p : *created)
      if (alive(p)) zfigSetBziSetugoInfo(p, 0, 1, nullptr, nullptr);
  return 1;
}
