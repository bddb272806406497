// Pieces the route command's steps share: the step record builder (AcmdStepRecord.h), the family
// rule of the fitting permissions and the removal of a preview figure.
#pragma once
#include <cstddef>
#include <cstdint>
#include "AcmdDriver.h"
#include "AcmdRootMember.h"
#include "AcmdStepRecord.h"
#include "stepkit.h"

struct ZGB_CShoki;

// The fitting permissions of `count` ends from the usage row of `usage`: all allowed, then
// polyethylene and stainless families lose the kinds their pipes cannot take.
void acmdRouteFamilyPermits(const ZGB_CShoki* shoki, int16_t usage, tagACD_RootMember* const* ends, int count);

// Deletes the temporary figure a preview handle holds (0: none, 1: none yet, both left as they
// are) and clears the handle.
void acmdDropTempDisplay(intptr_t* handle);
