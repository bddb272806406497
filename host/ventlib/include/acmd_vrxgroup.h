// ventlib's branch-group services of the route drag: which members follow a fitting's branch
// when the fitting is moved along its run, the joints of that group to what stays, and the cut
// of those joints before the group moves.
//
// A group is collected from a start member over its joints, member by member, never through the
// start member's stop taps (its ports, by number, that lead back to the run the fitting moves
// on). Ducts and pipes (figure kinds 0x480, 0x500, 0x600) join the group; a figure of any other
// kind (a unit, a component) is not moved and its joint to the group is listed instead.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "geomtypes.h"

struct B_FigNode;

// One moved member: the kind word (1 the start member, 0 a member reached from it), the skip
// byte (1: the caller moves this member itself; set for the start member), the number of joints
// from the start member, the member.
struct tagACC_CmpMv_Info {
  uint16_t kind = 0;
  uint8_t skip = 0;
  int32_t depth = 0;
  B_FigNode* node = nullptr;
};

// One joint of the group to a figure that stays: member A of the group with its tap (port
// number; -1: the point stands for it) and the figure B it is joined to with its tap (-1: the
// point).
struct tagACC_CmpReJointNodeInfo {
  B_FigNode* a = nullptr;
  int16_t tapA = -1;
  tagRPT3 pointA{};
  B_FigNode* b = nullptr;
  int16_t tapB = -1;
  tagRPT3 pointB{};
};

using ACC_CmpMvMap = std::map<B_FigNode*, std::vector<tagACC_CmpMv_Info>>;

// Collects the group of `start` into `moved` (emptied first): the start member and every duct or
// pipe reached over joints not through the stop taps. `flags` (four words, null allowed) and
// `shift` (the signed length by which the branch moves along its own direction) are kept for the
// caller. The number of members collected; 0 for a dead start member.
int acmdVRXGroupGetMoveNodeInfo(B_FigNode* start, ACC_CmpMvMap* moved, const int32_t* flags,
                                const std::set<int32_t>* stopTaps, double shift);
// Cuts the joints between the group's members and the ducts and pipes outside it (those at the
// start member's stop taps), so that the group and the run may move each on its own. `kept` (may
// be null) receives the joints cut. The number of joints cut.
int acmdVRXGroupCutMoveNodeInfo(ACC_CmpMvMap* moved, std::vector<tagACC_CmpReJointNodeInfo>* kept);
// The joints of the group's members to figures that are not ducts or pipes (units, components:
// they stay where they are), with both tap points, into `joints` (emptied first). The number of
// joints.
int acmdVRXGroupGetJointNodeInfo(const ACC_CmpMvMap* moved, std::vector<tagACC_CmpReJointNodeInfo>* joints);
