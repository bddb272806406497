// fittingkit: the size item of an annotation size text whose member carries sizes that are not
// whole numbers (a refrigerant pipe's pair of diameters). Such a text is of a size form 1 to 8
// (the form word at byte 2 of its annotation record, ZBO_BokiRec of member_msgs.h): form 1 for
// the gas and liquid pair of a refrigerant pipe. Asked as the form-0 item is (a {pointer, int32}
// reply block preset to {null, 0}; the pointer receives a malloc'd record the caller frees):
//   0xC0059C5D  size of forms 1 to 8 (32 bytes): uint16 member kind at 8 (4 refrigerant pipe),
//               double first size at 16, double second size at 24, from the first port of the
//               text's member; FIG_MSG_REFUSED for a text of form 0 or of no such member.
#pragma once
#include <cstddef>
#include <cstdint>

enum : uint32_t { ZBO_MSG_SIZE_ITEM_REAL = 0xC0059C5Du };
// The size form of a refrigerant pipe's size text (the gas and liquid pair).
enum : uint16_t { ZBO_SIZE_FORM_REFRIGERANT = 1 };

#pragma pack(push, 1)
struct ZBO_SizeItemReal {
  uint8_t reserved0[8];
  uint16_t memberKind;    // 8
  uint8_t reserved10[6];
  double size1;           // 16
  double size2;           // 24
};
#pragma pack(pop)
static_assert(sizeof(ZBO_SizeItemReal) == 32 && offsetof(ZBO_SizeItemReal, size1) == 16 &&
              offsetof(ZBO_SizeItemReal, size2) == 24);
