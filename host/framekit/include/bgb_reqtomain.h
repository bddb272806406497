// framekit: the request a command step leaves for the host's main loop while it starts (phase
// 1100). Kind 11 asks the host to go on to the step's input phase at once, without waiting for an
// input (a step that does all its work in dialogs); the host clears the request whenever a command
// starts.
#pragma once
#include <cstddef>
#include <cstdint>

struct BGB_CReqToMain {
  int32_t request = 0;    // 0: 1 when a request is made
  int32_t pad4 = 0;
  int32_t kind = 0;       // 8: the kind of request
  int16_t zid1 = 0;       // 12: the window ids of the step's event
  int16_t zid2 = 0;       // 14
  int32_t flag = 0;       // 16
  int32_t pad20 = 0;
  double real24 = 0.0;    // 24
  double real32 = 0.0;    // 32
};
static_assert(offsetof(BGB_CReqToMain, kind) == 8 && offsetof(BGB_CReqToMain, zid1) == 12 &&
              offsetof(BGB_CReqToMain, flag) == 16 && offsetof(BGB_CReqToMain, real24) == 24 &&
              offsetof(BGB_CReqToMain, real32) == 32);
constexpr int32_t BGB_REQ_NO_INPUT = 11;

extern BGB_CReqToMain BGB_sReqToMain;
