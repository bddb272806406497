// Member data the annotation commands read: the common part data of a member (its usage row,
// whether it shows a usage symbol).
#pragma once
#include <cstddef>
#include <cstdint>

struct B_FigNode;

#pragma pack(push, 1)
// Common part data of a member, 152 bytes.
struct tagZ_FigAttrBzi_PDKyotu {
  uint8_t reserved0[104];
  uint8_t sysClass;        // 104: 0 and 1 piping, 2 rectangular duct, 3 round duct
  uint8_t reserved105;
  int16_t pipeKind;        // 106: usage row (for a pipe the row of its pipe kind)
  uint8_t reserved108[29];
  uint8_t symbolOn;        // 137: 1 when the member's usage has a symbol to show
  uint8_t reserved138[14];
};
#pragma pack(pop)
static_assert(sizeof(tagZ_FigAttrBzi_PDKyotu) == 152);
static_assert(offsetof(tagZ_FigAttrBzi_PDKyotu, pipeKind) == 106 && offsetof(tagZ_FigAttrBzi_PDKyotu, symbolOn) == 137);

// Fills the record from a member's route attributes and its drawing's usage tables; 1 when
// read, 0 for a figure that is no member (the record is left as it was).
int zfigGetPDKyotu(B_FigNode* member, tagZ_FigAttrBzi_PDKyotu* out);
