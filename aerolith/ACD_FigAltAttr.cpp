// The placement-group attribute of a member (see ACD_FigAltAttr.h).
#include "ACD_FigAltAttr.h"

#include <vector>

#include "figplace.h"
#include "figstore.h"

// Carries the placement-group attribute over when members are rebuilt. acdFigLinkedViewGroups
// collects the groups of a member's linked figures by drawing id, and acdFigGiveLinkedViewGroups
// uses that map to save them onto the linked figures of the new member. Both walk the links
// through acdFigLinkedViewFigures, so the groups must be collected while the old member's links
// still exist.
void acdFigAltAttrSave(B_FigNode* member, const B_FigAttrPlaceGroup& group, uint32_t value) {
  if (!member || bfigIsAlive(member) != 1) return;
  const std::vector<uint8_t> bytes = group.Save();
  if (bytes.empty()) return;
  BFG_AttrInfo info;
  info.length = static_cast<uint32_t>(bytes.size());
  info.kind = BPG_ALT_PLACE_GROUP;
  info.value = value;
  // The old attribute goes first so that the new one takes its place; a group that saves to no
  // bytes has already returned, which leaves the old attribute as it was.
  bfigAltAttrDel(member, BPG_ALT_PLACE_GROUP);
  bfigAltAttrAdd(member, &info, bytes.data());
}

bool acdFigAltAttrLoad(B_FigNode* member, B_FigAttrPlaceGroup* group) {
  if (!member || bfigIsAlive(member) != 1) return false;
  BFG_AttrInfo info;
  const void* p = bfigAttr(member, BPG_ALT_PLACE_GROUP, &info);
  if (!p) return false;
  if (!group) return true;
  return group->Load(p, info.length);
}

std::vector<B_FigNode*> acdFigLinkedViewFigures(B_FigNode* member) {
  std::vector<B_FigNode*> out;
  if (!member || bfigIsAlive(member) != 1) return out;
  BGB_CZum* own = bfigGetNodeZum(member);
  if (own && own->side.GetKindOfPlan() == BGB_PLAN_VIEW) {
    for (BFG_CEnumConnect e(member, 0); e.GetKey() != 0; e.Next())
      if (e.GetKey() >= BFG_LINK_SECTION_FIRST && e.GetKey() <= BFG_LINK_SECTION_LAST && e.GetNode())
        out.push_back(e.GetNode());
  } else if (B_FigNode* plan = bfigGetConnect(member, BFG_LINK_PLAN)) {
    out.push_back(plan);
  }
  return out;
}

std::map<int16_t, B_FigAttrPlaceGroup> acdFigLinkedViewGroups(B_FigNode* member) {
  std::map<int16_t, B_FigAttrPlaceGroup> kept;
  for (B_FigNode* l : acdFigLinkedViewFigures(member)) {
    B_FigAttrPlaceGroup g;
    BGB_CZum* z = bfigGetNodeZum(l);
    // emplace keeps the first group found when two linked figures lie in the same drawing.
    if (z && acdFigAltAttrLoad(l, &g) && !g.elems.empty()) kept.emplace(z->zid, std::move(g));
  }
  return kept;
}

void acdFigGiveLinkedViewGroups(B_FigNode* created, const std::map<int16_t, B_FigAttrPlaceGroup>& kept,
                                bool linkedJoins) {
  for (B_FigNode* l : acdFigLinkedViewFigures(created)) {
    BGB_CZum* z = bfigGetNodeZum(l);
    auto g = z ? kept.find(z->zid) : kept.end();
    if (g != kept.end()) {
      acdFigAltAttrSave(l, g->second, 0);
      continue;
    }
    BPG_CPlaceGroup* pg = BPG_CPlaceGroup::Instance();
    // The mode is a setting of the shared instance, so the value found here is put back after the
    // join.
    const int mode = pg->GetMode();
    pg->SetMode(1);
    if (linkedJoins) bpgPlaceGroupAttrAdd(created, l);
    else bpgPlaceGroupAttrAdd(l, created);
    pg->SetMode(mode);
  }
}
