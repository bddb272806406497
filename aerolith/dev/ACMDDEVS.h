// The developer lookup of aerolith: the developer step tables (the part-engine test steps and
// the member picture bulk registration) have no row in the command table of the shipped library
// and no driver there. The developer build (libaerolithdev.so, aerolith's objects with this
// lookup) gives each table a driver of the usual shape and a command name of its own, so that a
// developer starts a step as any command: "dbgstep" with the step number ("dbgstep 519"),
// "bzifig", or "bzicode" (the member creation by code: "bzicode" its full form 501, "bzicode 503"
// its lean form). The shipped library is not changed by it.
#include <cstdint>
#pragma once
#include "AcmdDriver.h"
#include "AcmdSearch.h"

// The developer commands in table order: "dbgstep" (acmdDebugStepTable), "bzifig"
// (acmdBziFigStepTable), "bzicode" (acmdBziCodeStepTable).
constexpr int ACMD_DEV_CMD_COUNT = 3;
extern const tagACMD_CmdEntry acmdDevCmdTable[ACMD_DEV_CMD_COUNT];

int acmdDevDebugDriver(tagBCD_IF_Item* item);    // dbgstep: steps 501..521 of the test steps
int acmdDevBziFigDriver(tagBCD_IF_Item* item);   // bzifig: the member picture bulk registration
int acmdDevBziCodeDriver(tagBCD_IF_Item* item);  // bzicode: member creation by code (501, 503)

// The developer build's entry: a developer command name to its driver, any other name to the
// driver of the shipped table (Aerolith_Search), so that the developer build is aerolith with
// the developer commands beside its own.
extern "C" __attribute__((visibility("default"))) int Aerolithdev_Search(tagACMD_SearchItem* item);
