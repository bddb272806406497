// The placement-group attribute of a member (alternate attribute 293), kept across the commands
// that rebuild members: read from one member, written onto the members that take its place.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "bpg_placegroup.h"

struct B_FigNode;

// Writes the group onto the member as its attribute 293 with the value given; nothing for a
// missing member or a group that saves to nothing.
void acdFigAltAttrSave(B_FigNode* member, const B_FigAttrPlaceGroup& group, uint32_t value);
// False when the member is missing or has no attribute 293; true when asked only whether it has
// one (group none); else the attribute read into the group (false when it cannot be read).
bool acdFigAltAttrLoad(B_FigNode* member, B_FigAttrPlaceGroup* group);

// The figures linked to a member in other drawings: for a member of a plan view its copies in
// the views cut from it (keys 0x1000001 to 0x1000064), otherwise the plan figure it is a copy
// of (key 0x1000000); alive ones only.
std::vector<B_FigNode*> acdFigLinkedViewFigures(B_FigNode* member);
// The non-empty placement groups the member's linked figures have, by their drawing's id.
std::map<int16_t, B_FigAttrPlaceGroup> acdFigLinkedViewGroups(B_FigNode* member);
// A new member's linked figures take the group kept for their drawing; a linked figure of a
// drawing without one is put in one group with the new member, in placement-group mode 1: with
// `linkedJoins` it joins the new member's group, otherwise the new member joins its group.
void acdFigGiveLinkedViewGroups(B_FigNode* created, const std::map<int16_t, B_FigAttrPlaceGroup>& kept,
                                bool linkedJoins);
