// The command lookup of the drawing command library: the table of its nine commands with their
// drivers and step tables, and the lookup export (Aerodraft_Search, in hydrodraft
// Hydrodraft_Search).
#pragma once
#include <cstdint>
#include "ACC_DraftProfile.h"
#include "AcmdDriver.h"
#include "AcmdSearch.h"

constexpr uint32_t ADFT_ERR_SEARCH_CODE = 0x21030001;   // the request's code was not 1000
constexpr uint32_t ADFT_ERR_SEARCH_DUP = 0x21030002;    // the table holds a name twice
constexpr uint32_t ADFT_ERR_SEARCH_NAME = 0x21030003;   // no row has the name

constexpr int ADFT_CMD_COUNT = 9;
extern const tagACMD_CmdEntry adftCmdTable[ADFT_CMD_COUNT];
extern int16_t adftSearchState;

// The host's entry: a command name to its driver. 1 found, 0 not (error in the item and as the
// thread's last error). Each product exports its own name.
#if defined(ADFT_SANITARY)
extern "C" __attribute__((visibility("default"))) int Hydrodraft_Search(tagACMD_SearchItem* item);
#else
extern "C" __attribute__((visibility("default"))) int Aerodraft_Search(tagACMD_SearchItem* item);
#endif

// The commands in table order (also the search order): row, name, driver, steps, first report
// site of the driver (the analysis; the state matrix reports at site+9, the step at site+17).
#define ADFT_COMMAND_LIST(X)                     \
  X(0, adisp, adftAdispDriver, 6, 0x55)          \
  X(1, bchange, adftBchangeDriver, 2, 0x70)      \
  X(2, danmen, acmdDanmenDriver, 1, 0x218)       \
  X(3, flow, adftFlowDriver, 2, 0x6D)            \
  X(4, hgroup, acmdHGroupDriver, 6, 0x5D)        \
  X(5, pipcalc, adftPipcalcDriver, 1, 0x5C)      \
  X(6, rtedt, acmdRtEdtDriver, 1, 0x5D)          \
  X(7, steel, adftSteelDriver, 8, 0xB0)          \
  X(8, unit, acmdUnitDriver, 4, 0x5A)

#define ADFT_DECLARE_COMMAND(row, ident, driver, n, site) \
  extern tagACMD_CmdSteps adftSteps_##ident;              \
  int driver(tagBCD_IF_Item* item);
ADFT_COMMAND_LIST(ADFT_DECLARE_COMMAND)
#undef ADFT_DECLARE_COMMAND

// Fills a step of a command from its own source file, by its air-conditioning number (501 ..):
//   ADFT_STEP(flow, 502, acmdFlowSizeChangeStep);   // 602 in hydrodraft
#define ADFT_STEP(ident, stepNo, func)                                                          \
  [[maybe_unused]] static const bool ACMD_CAT(adftStepFilled_, __LINE__) =                       \
      acmdSetStep(adftSteps_##ident, (stepNo) - ACMD_STEP_BASE + ADFT_STEP_BASE, func, ADFT_STEP_BASE)
// After ACMD_SOURCE_INFO: the command's driver reports with this file's error base.
#define ADFT_STEP_SOURCE(ident) \
  [[maybe_unused]] static const bool ACMD_CAT(adftStepSource_, __LINE__) = acmdSetStepSource(adftSteps_##ident, &acmdSourceInfo)
