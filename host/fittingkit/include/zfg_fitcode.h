// The standard fitting code of a usage: the static request 0xE0052714 to the air-conditioning
// part class (bobjSendStatic(0x500, sheet, 0xE0052714, &request)) names the part code the part
// engine makes a fitting of the asked kind in, for a usage of a usage group in a drawing's
// equipment settings. Request kind 0x2900 is the right-angle elbow (the rise/drop elbow that a
// level change puts where a run turns up or down), 0x2400 the 45-degree elbow and 0x2F00 the elbow
// of any other angle:
//
//                                0x2900           0x2400           0x2F00
//   group 2 (rectangular ducts)  "DDCTD91L00"     "DDCTD41L00"     "DDCTDX1L00"
//   group 3 (round ducts)        "DSPID91S00"     "DSPID41S00"     "DSPIDX1S00"
//   other groups (pipe usages)   the usage row's joint family with "T91L00", "T41L00" or "TX1S00"
//                                when the part tables hold that code; "JREIR91S00", "JREIR41S00"
//                                or "JREIRX1S00" for a refrigerant usage (category 21)
//
// Request kind 0x1000 is the straight of the usage: "DDCTD01STT" (group 2), "DSPID01STT" (group
// 3), "JREIR01STT" for a refrigerant usage and "PIPE" with the usage row's pipe family for the
// other pipe usages.
//
// Answer 0 with the code written, non-zero (nothing written) for another request kind, no
// settings, a usage outside its table or a code the part tables do not hold.
#pragma once
#include <cstdint>

#include "forms.h"

struct ZGB_CShoki;

enum : uint32_t { ZFG_MSG_FITTING_CODE = 0xE0052714u };
enum : int16_t { ZFG_FITTING_RISE_ELBOW = 0x2900, ZFG_FITTING_HALF_ELBOW = 0x2400, ZFG_FITTING_ANY_ELBOW = 0x2F00 };
enum : int16_t { ZFG_FITTING_STRAIGHT = 0x1000 };

// The query of 0xE0052714. Byte layout up to the first address field; after it the fields are
// pointer-sized, in the record's order.
struct ZFG_FittingCodeQuery {
  uint8_t usageGroup = 0xFF;        // 0: usage group of the member (0xFF until set)
  uint8_t pad1[3] = {0, 0, 0};
  int16_t kind = ZFG_FITTING_RISE_ELBOW;   // 4: request kind
  int16_t pad6 = 0;
  int16_t usage = 0;                // 8: usage row of the group's table
  int16_t pad10 = 0;
  ZGB_CShoki* settings = nullptr;   // 12: the drawing's equipment settings for the member's kind
  int32_t word16 = 0;
  uint8_t byte20 = 0;
  char code[13] = {};               // 21: the code (answer), zero-terminated
};

// The request block handed to bobjSendStatic.
struct ZFG_FittingCodeRequest {
  int32_t word0 = 0;
  ZFG_FittingCodeQuery* query = nullptr;
};

// The figure table the part figure request 0xE0052711 (ZFG_PreBziQuery::figTable) fills: the
// outline forms of the part it works out.
using BZI_IF = B_CListForm;
