// Figure message 0x52724: the joints of a member checked after it was changed. Each joined port
// of the member must meet its partner's port: the same point, facing it. Every port that does
// not is listed as an error of the member's port; the answer is 0 when every joint holds, 1 when
// any error was found, FIG_MSG_REFUSED for a figure that is no member.
#pragma once
#include <cstdint>
#include "zfg_sizechg.h"

struct BGB_CSheet;
class ZGB_CShoki;

enum : uint32_t { ZFG_MSG_JOINT_CHECK = 0x52724u };

// The record of the joint check.
struct ZFG_JointCheckRec {
  int16_t request = 1284;
  BGB_CSheet* sheet = nullptr;      // the member's sheet
  ZGB_CShoki* shoki = nullptr;      // the drawing's initial settings
  int32_t word = 0;
  int32_t index = -1;
  ZOB_SetugoErrParmArray errors;    // reply: the ports whose joints do not hold
  uint8_t flags[3] = {0, 1, 1};
};
// The record by the name the size-change commands give it.
using ZOB_CSetugoCheckParm = ZFG_JointCheckRec;
