// syskit: the host's shared system settings of the routing and editing commands.
//
// CGB_CSys holds the system-wide options: the machine-room option (routing in equipment rooms:
// machine-room tee codes, support and level handling) and the interference-kind flag string of
// the interference check. CCD_sCThreeDGbl is the request record through which the host's 3-D
// view hands a member move to a route step and reads its result.
#pragma once
#include <cstdint>
#include <string>
#include "geomtypes.h"

struct B_FigNode;

class CGB_CSys {
 public:
  // Non-zero when the machine-room option is on (off in a fresh host).
  static int GetKikaishitsuOption();
  static void SetKikaishitsuOption(int on);
  // Interference-kind flags: the character at position k - 1 is '0' when figures of
  // interference kind k take no part in the check; a missing character means they do.
  static const char* GetInterfereKind();
  static void SetInterfereKind(const char* flags);
};
extern CGB_CSys CGB_sCSys;

// The 3-D view's move request, in its field order.
class CCD_CThreeDGbl {
 public:
  uint8_t mode = 0;            // 1: a request is pending; the step is driven by the 3-D view
  uint8_t result = 0;          // 0 none (set at start), 1 failed with a message, 2 done
  B_FigNode* member = nullptr; // member to move
  union {
    tagRPT3 point;             // a 3-D point on the member
    int32_t words[6];          // the same six 32-bit words as the move helpers take them
  };
  tagRPT3 direction;           // move direction
  double distance = 0;         // real length
  B_FigNode* resultNode = nullptr;   // moved member, written on success
  std::string message;         // message text, written on failure

  CCD_CThreeDGbl() : point() {}
  void Clear() { *this = CCD_CThreeDGbl(); }
};
extern CCD_CThreeDGbl CCD_sCThreeDGbl;
