// The placement-group attribute of a member (alternate attribute 293), kept across the commands
// that rebuild members: read from one member, written onto the members that take its place.
#pragma once
#include <cstdint>

#include "bpg_placegroup.h"

struct B_FigNode;

// Writes the group onto the member as its attribute 293 with the value given; nothing for a
// missing member or a group that saves to nothing.
void acdFigAltAttrSave(B_FigNode* member, const B_FigAttrPlaceGroup& group, uint32_t value);
// False when the member is missing or has no attribute 293; true when asked only whether it has
// one (group none); else the attribute read into the group (false when it cannot be read).
bool acdFigAltAttrLoad(B_FigNode* member, B_FigAttrPlaceGroup* group);
