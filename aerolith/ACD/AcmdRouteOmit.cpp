// The omission marks a new segment covers: the omission-link groups of the member at the
// segment's end (those of the straights linked to it, or, for a member with none, of the runs it
// meets across sheets) gathered before the segment is built, and the marks hidden when it is
// committed.
#include "AcmdRouteOmit.h"

#include "ACC_MainDataGuard.h"
#include "AcmdRootRunEngine.h"
#include "Acmdrolb.h"
#include "bziattr.h"
#include "figstore.h"
#include "member_msgs.h"
#include "zomt.h"

namespace {

bool alive(B_FigNode* n) { return n && bfigIsAlive(n); }

// The straights linked in line with the member (the member itself not counted).
std::vector<B_FigNode*> linkedOf(B_FigNode* member) {
  std::vector<B_FigNode*> r;
  ZFG_BziLinkInfo info;
  if (bobjSend(member, ZFG_MSG_LINK_INFO, &info) == 0)
    for (int32_t i = 0; i < info.linkedCount && info.linked; ++i) r.push_back(info.linked[i]);
  zfigBziLinkInfoFree(&info);
  return r;
}

void addGroupOf(B_FigNode* n, tagACD_RouteOmitLists* out) {
  Z_COmitBziGetLinkAttr links;
  if (bobjSend(n, ZFG_MSG_OMIT_LINK_ATTR, &links) == 0) out->groups.push_back(links);
}

}  // namespace

void acmdRouteCollectOmitLinks(B_FigNode* member, tagACD_RouteOmitLists* out) {
  if (!out) return;
  out->groups.clear();
  out->hidden.clear();
  if (!alive(member)) return;
  const std::vector<B_FigNode*> linked = linkedOf(member);
  for (B_FigNode* n : linked) addGroupOf(n, out);
  if (!linked.empty()) return;
  // A member with no linked straights: the runs it meets across sheets.
  BGB_CZum* zum = bfigGetNodeZum(member);
  for (const ZBA_ConnEntry& c : acmdQueryAttrList<ZBA_ConnEntry>(member, BZA_CONNECT)) {
    B_FigNode* n = zum ? bfigNode(zum, c.id) : nullptr;
    if (!alive(n) || (n->kind & 0xFFFF) != FIG_KIND_MEMBER || c.sheetFlag == 1 ||
        bobjSend(n, ZFG_MSG_IS_STRAIGHT, nullptr) != 1)
      continue;
    for (B_FigNode* l : linkedOf(n)) {
      addGroupOf(l, out);
      out->hidden.push_back(l);
    }
  }
}

void acmdRouteHideOmitMarks(B_FigNode* endMember, bool sideEntry, B_FigNode* hidden[2], Z_COmitBziGetLinkAttr* link,
                            tagACD_RouteOmitLists* lists) {
  ACC_CMainDataGuard guard(0, 1);
  if (sideEntry) {
    // The straight the run left by its side: the two members the work record hid.
    for (int i = 0; i < 2; ++i) {
      if (hidden && hidden[i]) zomtSubOmitHide(hidden[i], link, 0, 0);
      if (hidden) hidden[i] = nullptr;
    }
    return;
  }
  if (!lists) return;
  if (alive(endMember))
    for (Z_COmitBziGetLinkAttr& g : lists->groups) zomtSubOmitHide(endMember, &g, 0, 0);
  for (B_FigNode* n : lists->hidden)
    if (alive(n))
      for (Z_COmitBziGetLinkAttr& g : lists->groups) zomtSubOmitHide(n, &g, 0, 0);
}

void acmdRouteTakeOmitLinks(tagACD_RootRunEngine* run, B_FigNode* member) {
  static Z_COmitBziGetLinkAttr links;
  if (!run) return;
  if (!run->omitLink) run->omitLink = &links;
  run->omitLink->RemoveAll();
  if (alive(member)) bobjSend(member, ZFG_MSG_OMIT_LINK_ATTR, run->omitLink);
}

void acmdRouteHidePiecesAtCommit(tagACD_RootRunEngine* run) {
  if (!run) return;
  for (int i = 0; i < 2; ++i) run->hidden[i] = run->relaidPiece[i];
}
