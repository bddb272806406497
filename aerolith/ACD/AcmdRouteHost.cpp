// The route library's reads of the host settings and current values.
#include "AcmdRouteHost.h"

#include <cstring>

#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "syskit.h"
#include "ventui.h"
#include "framekit.h"
#include "AcmdRootSub.h"

// Forwards each query to the host's global objects and keeps no copy, so a later call can answer
// differently once a setting or the current drawing changes.
static LDE_CSourceInfo s_srcInfo(".\\ACD\\AcmdRouteHost");

const ZGB_CShoki* acmdShokiOf(BGB_CZum* zum) { return acmdShokiOfMutable(zum); }

ZGB_CShoki* acmdShokiOfMutable(BGB_CZum* zum) {
  if (!zum) zum = bgbZidToPtr(BGB_sCSys.curZid);
  // Reached with null only when the current id resolves to no drawing either; GetShoki is then not
  // called.
  if (!zum) return nullptr;
  return ZGB_sCSys.GetShoki(zum);
}

uint8_t acmdCurSysClass() { return AGB_sCSys.block.kind; }
// Answers for the class passed in, which need not be the one acmdCurSysClass returns.
int16_t acmdCurUsage(uint8_t sysClass) { return AGB_sCSys.GetYoto(sysClass); }
int acmdDesignMode() { return AGB_sCSys.GetSekkeiMode(); }
double acmdCurLevel() { return AGB_sCSys.GetLevel(); }
uint8_t acmdCurAlignment() { return AGB_sCSys.levelRef; }

int acmdMachineRoomOption() { return CGB_CSys::GetKikaishitsuOption(); }

int acmdRoutePanelReibaiIndex() { return acmdRouteRefrigerantSizeMode(); }

