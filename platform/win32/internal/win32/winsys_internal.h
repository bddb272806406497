// The stand-in's own services behind winsys.h: where the machine's folders lie, who runs a
// started program, the free disk space, the process list, the processor and the program path.
// All of it returns to its start with hs::resetAll().
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include "win32/winsys.h"

namespace hs {

// The folder of this machine that stands for the Windows machine: "Windows\System32",
// "Temp" (the user's temporary folder), "ProgramData" (common application data),
// "Public\Documents" (common documents), "Program Files", and the user's folders
// "Users\User\AppData\Roaming" and "Users\User\Documents" below it. By default the environment
// variable HS_MACHINE_ROOT, else "hs_machine" in the system's temporary folder. A path of this
// machine (UTF-8); the folders are made when asked for.
void setMachineRoot(const std::string& root);
std::string machineRoot();

// A started program: the argument vector (the program's path first, as it was asked for, then
// its parameters), the show mode and the launch flags. The runner answers the exit code, or
// nothing when the program could not be started.
struct ProgramRun {
  std::vector<std::string> argv;   // UTF-8
  int show = 0;
  unsigned long flags = 0;
  std::string commandLine;         // CreateProcess: the command line as it was given (UTF-8)
};
using ProgramRunner = std::function<std::optional<int>(const ProgramRun&)>;
// Without a runner a program is started as a process of this machine (no shell), and waited for.
void setProgramRunner(ProgramRunner runner);
// The programs a runner stands in for are installed: with a runner set, a program is handed to it
// (its argument vector recorded) whether or not its file is on this machine; without a runner
// this changes nothing. Off after a reset.
void setProgramsInstalled(bool on);
// Every run asked for since the last reset, in order, whether it started or not.
const std::vector<ProgramRun>& programRuns();

// Free space answered by GetDiskFreeSpaceEx for every folder; nothing: the real file system's.
// failWith: the call fails with this error.
void setFreeDiskSpace(std::optional<uint64_t> bytes, DWORD failWith = 0);
// The label every volume answers GetVolumeInformation with (CP932; empty at start).
void setVolumeLabel(const std::string& label);

// The running processes: each with the full paths of its modules (the program first). A process
// with no modules cannot be opened.
void setProcesses(const std::vector<std::vector<std::string>>& modules);

// The processor the system reports: native 64-bit (GetNativeSystemInfo answers x64) and whether
// this process runs under WOW64; `lookups` false hides the run-time WOW64 and native-information
// functions from GetProcAddress, as on a system that lacks them.
void setProcessor(bool native64, bool wow64, bool lookups = true);

// The program's own file as GetModuleFileName(null) answers it (a Windows path).
void setProgramPath(const std::string& path);

// GetProcAddress on the handle GetModuleHandle("kernel32") answers: the run-time lookups.
bool isKernel32(HMODULE module);
FARPROC kernel32Proc(HMODULE module, LPCSTR name);

// The accounts the machine knows (names without case), each with its own identifier:
// "Everyone", "SYSTEM", "Administrators", "Users" and "Guest" unless set otherwise.
void setAccounts(const std::vector<std::string>& names);
// The machine's local groups and local user accounts, as the network-management module lists
// them ("Administrators" and "Users"; "Guest" unless set otherwise); each becomes an account
// the machine knows.
void setLocalAccounts(const std::vector<std::string>& groups, const std::vector<std::string>& users);
// The network-management module's handle and its procedures (GetProcAddress).
HMODULE netapi32Handle();
FARPROC netapi32Proc(LPCSTR name);

// Registry state for tests: whether a key exists (below a root key, without case).
bool registryKeyExists(HKEY root, const std::string& subKey);

}  // namespace hs
