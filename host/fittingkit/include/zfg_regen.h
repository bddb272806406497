// The part regeneration request (figure message 337683 to a part): the parameter block that makes
// the part engine rebuild a part from its code and size record, and the 64-byte part-size record
// it points at. The block is 526 bytes on the wire; its fields are kept in order, and those that
// hold addresses are pointer-sized, so byte positions after the first address are names.
#pragma once
#include <cstddef>
#include <cstdint>
#include "geomtypes.h"

struct ZGB_CShoki;
struct BGB_CZum;

constexpr uint32_t ZFG_MSG_REGENERATE = 337683u;

// Request codes of the regeneration block.
enum : int16_t {
  ZFG_REGEN_FROM_CODE = 1284,    // rebuild from the code and the size record
  ZFG_REGEN_SIZE_CHANGE = 1286,  // the size-change commands' request
  ZFG_REGEN_RADIUS_A = 1282,     // bend radius requests
  ZFG_REGEN_RADIUS_B = 1297,
};

// Part-size record: the code, then per connection point k a width (or diameter) and height pair.
#pragma pack(push, 1)
struct tagZFG_BziSizeParm {
  char code[13];          // 0: part code (10 characters and terminator)
  uint8_t text13[19];     // 13
  int16_t sizes[4][2];    // 32: connection k: 32 + 4k width or diameter, 34 + 4k height
  uint8_t b48[4];         // 48
  uint8_t noValue;        // 52: 255 when no value is given
  uint8_t b53;
  uint8_t b54[2];
  double d56;             // 56
};
#pragma pack(pop)
static_assert(sizeof(tagZFG_BziSizeParm) == 64);
static_assert(offsetof(tagZFG_BziSizeParm, sizes) == 32 && offsetof(tagZFG_BziSizeParm, noValue) == 52 &&
              offsetof(tagZFG_BziSizeParm, d56) == 56);

// Regeneration parameter block.
struct tagZFG_BziMsgParm {
  int16_t request;        // 0: request code
  int16_t pad2;
  ZGB_CShoki* shoki;      // 4: initial settings of the part's drawing (first address field)
  void* figSettings;      // 8: settings of the part's figure kind
  void* sizeParm;         // 12: the part-size record, or a pair of doubles for some requests
  tagRPT3 pt0;            // 16: first 3-D point of the part
  tagRPT3 pts[19];        // 40: further points, filled in order
  double d496;            // 496
  intptr_t owner;         // 504: the caller's value (owner value, or an attribute record)
  void* work8;            // 508: the caller's 8-word work record
  void* work64;           // 512: the caller's 64-byte work record
  uint8_t f516, f517, f518;   // 516-518: flags of the size commands
  uint8_t pad519;
  BGB_CZum* zum;          // 520: the owning drawing of the part
  uint8_t b521;           // 521: set to 1 by the branch builder
  uint8_t b524, b525;     // 524, 525
};
static_assert(offsetof(tagZFG_BziMsgParm, request) == 0);
