// The joint bytes of a part record: how the part's ends are joined, for the flange finishing of
// an inserted part. The joint class (0 or 'c' a plain end without flange, 'F' a flanged end) and
// the joint style of a flanged end (' ' a slip-on face the flange check fits, '!' a welded-neck
// face that is changed for a slip-on where a part meets it; 0 for plain ends). The part search
// record keeps them in two of its spare bytes (offset 168, after the pattern bytes of
// partpattern.h); the member insertion's readers count them from other bases (50 and 53 of the
// part, 54 and 57 of a neighbour).
#pragma once
#include <cstddef>
#include <cstdint>

#include "partindex.h"

enum : uint8_t {
  BZI_JOINT_PLAIN = 0,
  BZI_JOINT_PLAIN_C = 'c',
  BZI_JOINT_FLANGED = 'F',
  BZI_JOINT_STYLE_SLIPON = ' ',
  BZI_JOINT_STYLE_WELDNECK = '!',
};

struct tagZ_BziJointData {
  uint8_t jointStyle = 0;   // 168
  uint8_t jointClass = 0;   // 169
};
static_assert(sizeof(tagZ_BziJointData) == 2);

// The offset of the two bytes in the search record.
constexpr size_t ZBI_JOINT_OFFSET = 168;
static_assert(offsetof(tagZ_BziSrchData, pad164) + 4 == ZBI_JOINT_OFFSET &&
              ZBI_JOINT_OFFSET + sizeof(tagZ_BziJointData) <= offsetof(tagZ_BziSrchData, shapeId));

tagZ_BziJointData zbiGetJointData(const tagZ_BziSrchData& rec);
void zbiSetJointData(tagZ_BziSrchData* rec, const tagZ_BziJointData& data);
// Whether a joint class is a plain end (0 or 'c').
inline bool zbiJointIsPlain(uint8_t jointClass) { return jointClass == BZI_JOINT_PLAIN || jointClass == BZI_JOINT_PLAIN_C; }
