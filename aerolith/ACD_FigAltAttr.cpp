// The placement-group attribute of a member (see ACD_FigAltAttr.h).
#include "ACD_FigAltAttr.h"

#include <vector>

#include "figstore.h"

void acdFigAltAttrSave(B_FigNode* member, const B_FigAttrPlaceGroup& group, uint32_t value) {
  if (!member || bfigIsAlive(member) != 1) return;
  const std::vector<uint8_t> bytes = group.Save();
  if (bytes.empty()) return;
  BFG_AttrInfo info;
  info.length = static_cast<uint32_t>(bytes.size());
  info.kind = BPG_ALT_PLACE_GROUP;
  info.value = value;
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
