// The version-shift numbers of an existing installation, from "InstInfo.dat".
#pragma once

#include "ActionFrame.h"

bool versionShiftNumberList(CActionFrame& frame, std::pair<LString, LString>& fileSection, const LString& base,
                            bool setProperty, LString& out);
