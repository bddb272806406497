// The taps of a vertical run of members, for its UP/DN annotation.
//
// Member message:
//   0xC0052743  nearest tap: data `tagZFG_NearTapQuery*`; `tap` receives the port of the member
//               nearest in plan to `point` (the first of equally near ones); 0, or
//               FIG_MSG_REFUSED for a member without ports
//
// The UP/DN text (zboUpDnMakeText with `startTap` given, zbo_updn.h): "UP" when the run climbs
// from its start tap (the tap through which it goes on, zboGetMultiUpDnCtr, stands higher),
// "DN" when it falls; then the level of the start tap at the reference, "上端FL+2950"
// (the top of the tap's face), "中心FL+2800" or "下端FL+2650", the words "天", "芯", "地" in
// place of "上端", "中心", "下端" with `topCentreBottom`. "UP" / "DN" stand before the level,
// a space between ("UP 下端FL+2650"), or after it with `append` ("下端FL+2650 UP"). `value` is
// the level shown. 0 for a missing member or tap, or a run that neither climbs nor falls there.
#pragma once
#include <cstddef>
#include <cstdint>

#include "geomtypes.h"

struct B_FigNode;

enum : uint32_t { ZFG_MSG_NEAR_TAP = 0xC0052743u };

struct tagZFG_NearTapQuery {
  tagRPT3 point{};          // 0: the point (z 0)
  uint8_t reserved24[80] = {};
  int16_t tap = -1;         // 104: answer
  int16_t reserved106 = 0;
};
static_assert(offsetof(tagZFG_NearTapQuery, tap) == 104);

// The tap through which a rise or drop goes on from the tap `*tap` of the member: the other tap
// of a part of two; of more, a vertical one when the entry is level (the first such), else the
// tap opposite the entry (the first that runs the entry's way back), else the next one. 1 with
// `*tap` changed to it, 0 (unchanged) for a part of fewer than two taps or a tap it has not.
int zboGetMultiUpDnCtr(B_FigNode* member, int16_t* tap);
