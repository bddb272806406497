// The insulation of duct and pipe members: child figures of a member (kind 0x505) along its
// axis, each with its thickness and print flag, which the part engine creates, changes and
// deletes on the member's figure messages. The drawing's JSON shows an insulation child's
// thickness and print flag as "insulation": {"thickness", "print", "offset", "length"}.
//
//   0x52720  create: data `tagZFG_HoonCreateParm*`; the member gets one insulation of the
//            thickness over the stretch of its first axis segment that the plan segment spans
//            (0 when made, FIG_MSG_REFUSED for a figure that takes no insulation or a
//            thickness not above 0).
//   0x527C1  change: data `ZOB_BziRstHoonParmList*`; each listed insulation of the member takes
//            the values its item gives (null keeps the value); an extent is projected on the
//            member's axis. FIG_MSG_REFUSED (nothing changed) when an item names no insulation
//            of the member or gives a thickness not above 0.
//   0x527EC  delete: data null (every insulation of the member) or `Z_CNodeArray*` (those listed).
#pragma once
#include <cstdint>

#include "mfc/afxcoll.h"
#include "zfg_nodearray.h"

struct B_FigNode;
struct ZGB_CShoki;

enum : uint32_t {
  FIG_KIND_HOON = 0x505,
  ZFG_MSG_HOON_CREATE = 0x52720u,
  ZFG_MSG_HOON_CHANGE = 0x527C1u,
  ZFG_MSG_HOON_DELETE = 0x527ECu,
};
constexpr uint16_t BZA_HOON_INFO = 1296;   // the insulation's own record on its child figure

struct tagZFG_HoonCreateParm {
  const int16_t* thickness = nullptr;
  const double* segment = nullptr;   // start x, start y, end x, end y
  int32_t reserved = 0;
  const uint8_t* print = nullptr;
  uint8_t reserved2 = 0;
};

struct tagZOB_BziRstHoonParm {
  B_FigNode* hoon = nullptr;
  const int16_t* thickness = nullptr;   // null: keep
  const double* extent = nullptr;       // x0, y0, x1, y1; null: keep
  const uint8_t* print = nullptr;       // null: keep
};

struct ZOB_BziRstHoonParmList {
  CArray<tagZOB_BziRstHoonParm> items;
  int32_t word = 0;
};

// The insulation record (88 bytes) an insulation figure keeps.
#pragma pack(push, 1)
struct tagZ_FigAttrBzi_HoonInfo {
  int16_t thickness;       // 0
  uint8_t reserved2;
  uint8_t print;           // 3: 1 printed
  uint8_t reserved4[4];
  int16_t startPoint;      // 8: the axis point the insulation is measured from
  uint8_t reserved10[30];
  int16_t endPoint;        // 40: the axis point it runs towards
  uint8_t reserved42[30];
  double offset;           // 72: from the start point to where the insulation begins
  double length;           // 80
};
#pragma pack(pop)
static_assert(sizeof(tagZ_FigAttrBzi_HoonInfo) == 88);
static_assert(offsetof(tagZ_FigAttrBzi_HoonInfo, print) == 3 && offsetof(tagZ_FigAttrBzi_HoonInfo, startPoint) == 8 &&
              offsetof(tagZ_FigAttrBzi_HoonInfo, endPoint) == 40 && offsetof(tagZ_FigAttrBzi_HoonInfo, offset) == 72 &&
              offsetof(tagZ_FigAttrBzi_HoonInfo, length) == 80);

// 1 for a figure that can carry insulation: a live duct or pipe member.
int zfigBziTakesHoon(B_FigNode* member);
// The record of an insulation of a member: `hoon` names it, null takes the member's first. 1 when
// read.
int zfigBziGetHoonInfo(B_FigNode* member, B_FigNode* hoon, tagZ_FigAttrBzi_HoonInfo* out);
// The insulation thickness the use settings give a member: a duct's usage row, a pipe's
// insulation table row of its usage by its size (the first size limit not below the size, the
// fifth thickness above all four). 0 when the settings give none.
int16_t zfigBziGetHoon(B_FigNode* member, const ZGB_CShoki* shoki);
