// Route library: walking along a run of connected members, member by member, and back along
// straights until a point lies ahead.
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ACC_PipeKind.h"
#include "ACC_RecInit.h"
#include "Acmdrolb.h"
#include "bziattr.h"
#include "figstore.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partindex.h"
#include "AcmdRootMember.h"

namespace {

bool live(B_FigNode* n) { return n && bfigIsAlive(n); }

// Member kind codes that continue a run.
bool continuesRun(uint16_t k) {
  static const uint16_t kCodes[] = {0x0000, 0x0010, 0x0030, 0x0040, 0x0080, 0x0090, 0x00A0, 0x00B0, 0x6000,
                                    0x1000, 0x1010, 0x1020, 0x1030, 0x1040, 0x1050, 0x1140, 0x1150, 0x6100,
                                    ID_PIPE_CHKN, ID_PIPE_REJ, ID_PIPE_ERUBO, ID_PIPE_BUNKI, ID_PIPE_FLEX,
                                    ID_PIPE_FLNG, ID_PIPE_VALV, ID_PIPE_STRN, ID_PIPE_FLEXTUG, ID_PIPE_FREE_FLEX,
                                    ID_PIPE_FREE_FLNG, 0x6200, 0x3000, ID_REIB_REJ, 0x3020, 0x3030};
  for (uint16_t c : kCodes)
    if (c == k) return true;
  return false;
}

}  // namespace

int32_t acmdRouteNextRunMember(BGB_CSheet* sheet, const int32_t* cur, const int32_t* prev, void* /*classWord*/,
                               int16_t* endNo, B_CAEAR<int32_t>* list1, B_CAEAR<int32_t>* list2) {
  if (endNo) *endNo = 255;
  if (!sheet || !cur) return 0;
  BGB_CZum* zum = sheet->zum;
  B_FigNode* node = bfigNode(zum, static_cast<uint32_t>(*cur));
  if (!live(node)) return 0;
  const int32_t prevId = prev ? *prev : 0;
  if (bfigHandleID(node) == FIG_KIND_MEMBER) {
    // 1. The member block and the part's search record.
    ZBA_Basic basic{};
    if (!acmdQueryAttr(node, BZA_BASIC, &basic)) return 0;
    ZBA_Common common{};
    if (!acmdQueryAttr(node, BZA_COMMON, &common)) return 0;
    char code[11] = {};
    std::memcpy(code, common.code, 10);
    Z_CBziSrch srch;
    if (!srch.GetBziSrchData(code) || srch.Data().ends < 2) return 0;
    // 2.-3. The joints, and the kinds that continue a run.
    const std::vector<ZBA_ConnEntry> joints = acmdQueryAttrList<ZBA_ConnEntry>(node, BZA_CONNECT);
    const uint16_t kind = basic.kind;
    if (!continuesRun(kind)) return 0;
    const bool restricted = kind == ID_PIPE_BUNKI && acmdRouteIsBendLikeMember(node);
    // 4. The joint after the one that leads back to where the walk came from.
    int32_t result = 0;
    int16_t end = 255;
    int skip = -1;
    bool blocked = false;
    if (prevId) {
      for (size_t i = 0; i < joints.size(); ++i)
        if (joints[i].id == prevId) {
          skip = int(i);
          break;
        }
      blocked = skip < 0;
    }
    if (!blocked) {
      for (size_t i = 0; i < joints.size(); ++i) {
        const ZBA_ConnEntry& j = joints[i];
        if (int(i) == skip || (j.kind != 0 && j.kind != 2)) continue;
        if (restricted && acmdRouteIsPipeEndPiece(bfigNode(zum, static_cast<uint32_t>(j.id)))) continue;
        result = j.id;
        end = j.hisEnd;
        break;
      }
    }
    // 5. Joints of kind 1 are listed pairwise with the current member.
    for (const ZBA_ConnEntry& j : joints)
      if (j.kind == 1 && j.hisEnd < 255) {
        if (list1) list1->Add(j.id);
        if (list2) list2->Add(*cur);
      }
    if (endNo) *endNo = result ? end : 255;
    // 6. A joint back to the member itself ends the walk.
    return result == *cur ? 0 : result;
  }
  // Other figures (equipment and components): straight through, by their port list.
  ZFG_PortListReply r;
  accBziPtListReplyInit(&r);
  if (bobjSend(node, ZFG_MSG_PORT_LIST, &r) != 0 || r.ports.GetSize() > 6) return 0;
  std::vector<ZFG_PortEntry> used;
  for (uint32_t i = 0; i < r.ports.GetSize(); ++i)
    if (r.ports[i].conn != 255) used.push_back(r.ports[i]);
  if (used.empty()) return 0;
  tagRVCT3 ref{};
  for (const ZFG_PortEntry& e : used)
    if (e.joinedId == prevId) ref = {e.point, e.body};
  int32_t result = 0;
  for (const ZFG_PortEntry& e : used) {
    tagRVCT3 v{e.body, e.point};
    if (lfigCmprAng(lfig3dGetVctVctAng(&v, &ref), 0.0) == 0) result = e.joinedId;
  }
  return result;
}

int acmdRouteWalkToPoint(tagRPT3* out, tagRVCT3 line, tagRPT3* target, const tagACD_RootMember* end) {
  // 1. A run end without a member, or a component, has nothing to walk.
  if (!out || !target || !end || !live(end->node) || (end->node->kind & 0xFFFF) == FIG_KIND_COMPONENT) return 0;
  BGB_CZum* zum = bfigGetNodeZum(end->node);
  int32_t id = static_cast<int32_t>(end->node->id);
  std::set<int32_t> seen{id};
  // 2.-3. Back along the straights joined end to end until the target lies ahead.
  for (;;) {
    if (!lchkpos3dPtPt(&line.s, target)) {
      tagRPT3 toTarget, own;
      tagRVCT3 t{line.s, *target};
      if (zlm3dVctToPosVctUnit(&t, &toTarget) == 0 && zlm3dVctToPosVctUnit(&line, &own) == 0 &&
          lchkpos3dPtPt(&toTarget, &own)) {
        *out = line.s;
        return 1;
      }
    }
    int32_t next = 0;
    tagRPT3 far{};
    if (!acmdGetMemberSheetConnects(zum, &id, &next, &line.s, &far)) break;
    // A closed ring of straights ends the walk where it started.
    if (!seen.insert(next).second) break;
    line = {far, line.s};
    id = next;
  }
  // 4. Not ahead of any member.
  if (lchkpos3dPtPt(&line.s, target)) {
    acmdRouteMoveLine(&line.s, &line, -1.0, out);
  } else {
    *out = line.s;
    *target = line.e;
  }
  return 0;
}
