// The product variant word of a version name, the number at its end, the 64-bit program-files
// test and the registry record of an installation's folder and check program.
#pragma once

#include "ActionFrame.h"

LString ProductVariantWord(const LString& versionName);
int VersionSuffixNumber(const LString& versionName);
bool IsInProgramFiles64(CActionFrame& frame, const LString& folder, LString& programFiles64);
bool WriteInstalledPaths(CActionFrame& frame, const LString& productCode, const LString& folder, const LString& program);
bool ReadInstalledPaths(CActionFrame& frame, const LString& productCode, LString& folder, LString& program);
