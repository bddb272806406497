// Joints of a member to the figures that are no members (equipment, components), named by
// their connection's group number: the figure number of the partner at that connection
// (Z_CBziComn::GetConnectGrpNo).
//
//   0x5272E (337710)  joint re-seat: a ZOB_CBziChgParm (zob_records.h) whose mode is
//                     ZOB_CHG_RESEAT_JOINT and whose `joinedId` holds the group number. The
//                     member joins that partner again where their ends meet (as the joint
//                     information does for a re-attached neighbour) and both connection groups
//                     follow; a joint that stands is left as it is. Answer 0 when the member is
//                     joined to the partner afterwards, FIG_MSG_REFUSED for a record of another
//                     mode, a dead member, no figure of that number in the member's drawing, or
//                     ends that do not meet.
//                     With mode ZOB_CHG_CUT_JOINT the record is the one the cut-joint query
//                     (0xC005272C) answered: the member (the outer piece of a cut) joins the
//                     piece the answer names again where their ends meet. Refused as above, and
//                     for a record the query did not answer.
#pragma once
#include <cstdint>

enum : uint32_t { ZFG_MSG_JOINT_RESEAT = 0x5272Eu };
constexpr uint32_t ZOB_CHG_RESEAT_JOINT = 0x80000010u;
