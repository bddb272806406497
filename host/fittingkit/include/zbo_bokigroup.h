// fittingkit: a member's annotations as the annotation library groups them, and its leader
// groups. Commands that cut or rebuild a member read them to decide which annotations stay, which
// are released and hung on the new pieces, and which are drawn again.
#pragma once
#include <cstdint>
#include <vector>

#include "mfc/afxcoll.h"

struct B_FigNode;

// One annotation group of a member: its level (a signed byte, above 0 for a group stacked in
// levels on a leader), its annotation figures and, parallel to them, their kind bytes (the
// annotation record's byte 0: 1 name, 2 usage symbol, 3 size, 4 level, 5 flow, 6 L dimension).
struct tagZBO_BokiGroup {
  int8_t flag = 0;
  std::vector<B_FigNode*> texts;
  std::vector<uint8_t> bytes;
};
class ZBO_CBokiGroupArray : public std::vector<tagZBO_BokiGroup> {};

// The annotation groups of a member: its live annotations (linked to it under 0x5500..0x55FF, in
// key order) gathered by the group byte of their records, groups in the order their first
// annotation comes. This host stacks no annotations in levels: every group's level is 0. The
// array is emptied first; answers the number of groups (0 for a null or dead member).
int zboBokiGetGroup(B_FigNode* member, ZBO_CBokiGroupArray* out);

// The leader groups of a member: for every leader of the member (linked under 0x5800..0x58FF)
// that leads to one of its annotations (the leader's bend is the annotation's insertion point),
// the annotation's group byte mapped to the leader. The map is emptied first; answers its count.
using ZBO_CBokiLeadMap = CMap<uint8_t, uint8_t, B_FigNode*, B_FigNode*>;
int zboBokiLeadGetGroup(B_FigNode* member, ZBO_CBokiLeadMap* out);

// The annotation groups of members whose annotations are about to be gathered on the first of
// them (a run laid through, or a member removed and its neighbours joined): each group of a later
// member whose number an earlier member's group already has is given the lowest number (from 1)
// that no member of the list uses, so that the groups stay apart once they hang on one member.
// Dead and null members are passed over. Answers the number of annotations renumbered.
int zboBziRenumGrpNo(const std::vector<B_FigNode*>& members);
