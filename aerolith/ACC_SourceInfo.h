// The error base of a source file of aerolith, built at load from the file's relative path:
//   ACMD_SOURCE_INFO(".\\ACD\\AcmdSteel.cpp");
// Reports go through ACMD_ERR(site) (an error) and ACMD_MARK(site) (a diagnostic mark), with a
// site unique within the file.
#pragma once
#include <cstdint>
#include "corekit.h"

#define ACMD_SOURCE_INFO(path) static const LDE_CSourceInfo acmdSourceInfo(path)
#define ACMD_ERR(site) ldbgSetErr(acmdSourceInfo.base() | uint32_t(site))
#define ACMD_MARK(site) ldbgSetMarkErr(acmdSourceInfo.base() | 0x80000000u | uint32_t(site))
