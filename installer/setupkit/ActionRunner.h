// What custom actions share when they start programs, run other actions of the installation,
// stop with clean-up, or look for programs that must not run during the installation.
#pragma once

#include "ActionFrame.h"

using ProgramCheckList = std::vector<std::pair<LString, LString>>;   // (pattern, result)

bool RunProgramLogged(CActionFrame& frame, const LString& program, const LString& parameters, int show, ULONG flags);
bool DoAction(const LString& action, CActionFrame& frame);
UINT CleanupAndReturn(UINT code, CActionFrame& frame);
bool OnceFlag(CActionFrame& frame, const LString& property);
LString InstallCodeText(int code);
bool FindRunningProgram(CActionFrame& frame, const ProgramCheckList& list, LString& result);

// The launch flags of msiexec and the maintenance programs.
constexpr ULONG kWaitFlags = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NO_CONSOLE;
