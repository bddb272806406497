// The group numbers of a member's joints to figures that are no members (equipment,
// components), refreshed before the member is made again as another part: each such joint is
// re-seated on its partner by its group number, on the member and on its counterparts in the
// plan and in the linked section sheets.
#pragma once

struct B_FigNode;

// For each connection of the member whose joint kind is 1 (its partner no member), the joint
// re-seat named by the connection's group number; the answers are not read. Always 1.
int acmdBChgReseatJoints(B_FigNode* member);
// acmdBChgReseatJoints on the member; for a member of a section sheet on its plan counterpart
// too, and on the plan member's counterparts on the other section sheets of its plan. 1; 0 for
// a dead member.
int acmdBChgReseatViews(B_FigNode* member);
