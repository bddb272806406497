// The notification nesting around modal dialogs (see AcmdHostNotify.h).
#include "AcmdHostNotify.h"

#include "ACC_SourceInfo.h"
#include "corekit.h"
#include "framekit.h"

// Keeps one shared count of open begins, so that each notification 79 sent from here answers an
// earlier 78.
ACMD_SOURCE_INFO(".\\ACD\\AcmdHostNotify");

namespace {
int s_depth = 0;
}

void acmdHostNotifyBegin() {
  ++s_depth;
  bgbMsgNotify(78, 0, 0);
}

void acmdHostNotifyEnd() {
  if (s_depth <= 0) {
    ldbgSetErr(acmdSourceInfo.base() | 0x1);
    return;
  }
  --s_depth;
  bgbMsgNotify(79, 0, 0);
}
