// Two member queries of the part engine about how members meet: the joint query (which port of a
// member is joined toward another member, or what a given port of it is joined to) and the
// attached-member reply (the members that rest on a member's face, and the faces a member rests
// on). The duct editing and the level change follow a moved member's neighbours with them.
//
//   0xC00527B7  joint query (tagZOB_BziJointQuery): `mode` 0 asks for the port of the receiver
//               joined to `other`; mode 1 for what the receiver's port `ownPt` is joined to.
//               1 when such a joint exists (the record filled: own port and its point, the other
//               member and its port, the port's body-side point), 0 otherwise (the record as
//               given, `ownPt` -1 for mode 0).
//   0xC00527AC  attached members (tagZOB_BziDonReply): `mode` 1 lists, as sufferers, the
//               members that stand on a face port of the receiver (a take-off on a straight's
//               side); mode 16 lists, as assailants, the members on whose face ports the receiver
//               stands. Each entry carries the contact: the standing member's axis at the
//               contact (body-side point, then the port point), the face the contact lies on
//               (three points of its plane: the port point, a point along the straight's axis
//               and a point across it), the two port numbers and the other member's figure
//               number. 1 answered (the arrays emptied first, possibly left empty), 0 for a
//               figure that is no live part or another mode.
//   0xC00527B1  all joints of a member (tagACD_SlchJointQuery): its ports joined to ports of
//               members (tapping joints; a port joined to a straight's face port is a contact
//               instead), the members standing on its faces (sufferers) and the faces it stands
//               on (assailants) as 0xC00527AC gives them, and its ports joined to figures that
//               are no members (component joints). 1 answered (the arrays emptied first), 0 for
//               a figure that is no live part.
#pragma once
#include <cstddef>
#include <cstdint>

#include "geomtypes.h"
#include "mfc/afxcoll.h"

struct B_FigNode;

enum : uint32_t {
  ZFG_MSG_JOINT_QUERY = 0xC00527B7u,
  ZFG_MSG_DONATION = 0xC00527ACu,
  ZFG_MSG_ALL_JOINTS = 0xC00527B1u,
};

// The joint query record.
struct tagZOB_BziJointQuery {
  int32_t mode;          // 0: toward `other`; 1: at `ownPt`
  int32_t word4;
  int16_t ownPt;         // 8: own port number, -1 none
  int16_t pad10;
  int32_t word12;        // 12
  B_FigNode* other;      // 16: the other member
  int16_t otherPt;       // 20: its port number
  int16_t pad22;
  int32_t word24;
  uint8_t byte28;
  uint8_t pad29[3];
  int32_t word32, word36;
  tagRPT3 point;         // 40: own port point
  tagRPT3 body;          // 64: own port's body-side point
};

// The 416-byte contact block both reply arrays carry.
struct tagZOB_BziDonContact {
  uint8_t usable;             // 0: 1 marks a usable contact
  uint8_t pad1[183];
  tagRPT3 axis[2];            // 184: the standing member's axis at the contact (body side first)
  uint8_t pad232[4];
  int16_t standPt;            // 236: the standing member's port
  int16_t facePt;             // 238: the face member's port
  uint8_t pad240[72];
  tagRPT3 face[3];            // 312: three points of the face plane
  uint8_t pad384[32];
};
static_assert(sizeof(tagZOB_BziDonContact) == 416);

// A member resting on the queried one (536 bytes).
struct tagZOB_BziDonSufferer {
  int32_t word0;
  uint8_t pad4[4];
  uint8_t block8[96];
  int32_t word104;
  uint8_t byte108, byte109;
  uint8_t pad110[2];
  tagZOB_BziDonContact contact;   // 112
  int32_t word528;
  int32_t otherId;                // 532: the other member's figure number
};
static_assert(sizeof(tagZOB_BziDonSufferer) == 536 && offsetof(tagZOB_BziDonSufferer, contact) == 112 &&
              offsetof(tagZOB_BziDonSufferer, otherId) == 532);
static_assert(offsetof(tagZOB_BziDonSufferer, contact) + offsetof(tagZOB_BziDonContact, axis) == 296 &&
              offsetof(tagZOB_BziDonSufferer, contact) + offsetof(tagZOB_BziDonContact, standPt) == 348 &&
              offsetof(tagZOB_BziDonSufferer, contact) + offsetof(tagZOB_BziDonContact, face) == 424);

// A member the queried one rests on (536 bytes).
struct tagZOB_BziDonAssaiant {
  tagZOB_BziDonContact contact;   // 0
  uint8_t byte416;
  uint8_t pad417[7];
  uint8_t block424[96];
  int32_t word520;
  uint8_t byte524, byte525;
  uint8_t pad526[2];
  int32_t word528;
  int32_t otherId;                // 532
};
static_assert(sizeof(tagZOB_BziDonAssaiant) == 536 && offsetof(tagZOB_BziDonAssaiant, otherId) == 532);

// The attached-member reply.
struct tagZOB_BziDonReply {
  int32_t mode = 17;                          // 1 resting members, 16 contacts
  uint8_t byte4 = 0;
  CArray<tagZOB_BziDonSufferer> sufferers;    // 8
  CArray<tagZOB_BziDonAssaiant> assaiants;
};

// A joint of a member's port to a port of another member (184 bytes).
struct tagZOB_BziAllTappJointInfo {
  uint8_t pad0[6];
  int8_t ownNo = -1;        // 6: the member's own port
  int8_t ownSubNo = -1;     // 7: the axis point paired with it (-1 none)
  uint8_t pad8[86];
  int8_t hisNo = -1;        // 94: the other member's port
  int8_t hisSubNo = -1;     // 95: the axis point paired with it (-1 none)
  uint8_t pad96[80];
  B_FigNode* other = nullptr;   // 176
};
static_assert(sizeof(tagZOB_BziAllTappJointInfo) == 184 && offsetof(tagZOB_BziAllTappJointInfo, hisNo) == 94 &&
              offsetof(tagZOB_BziAllTappJointInfo, other) == 176);

// A joint of a member's port to a figure that is no member: equipment, a component (176 bytes).
struct tagZOB_BziCompJointInfo {
  int16_t ownNo = -1;       // 0: the member's own port
  int16_t ownSubNo = -1;    // 2
  uint8_t pad4[84];
  int16_t hisNo = -1;       // 88: the figure's port (its tap)
  uint8_t pad90[78];
  B_FigNode* other = nullptr;   // 168
};
static_assert(sizeof(tagZOB_BziCompJointInfo) == 176 && offsetof(tagZOB_BziCompJointInfo, hisNo) == 88 &&
              offsetof(tagZOB_BziCompJointInfo, other) == 168);

// The request and reply of 0xC00527B1.
struct tagACD_SlchJointQuery {
  uint8_t byte0 = 0;
  int32_t mask = 0x1111;    // the kinds of joints asked for (every kind)
  CArray<tagZOB_BziAllTappJointInfo> tapping;
  CArray<tagZOB_BziDonSufferer> sufferers;
  CArray<tagZOB_BziDonAssaiant> assaiants;
  CArray<tagZOB_BziCompJointInfo> components;
};
