// The installer support module shared by patchgate and setupkit: Windows Installer packages,
// patches and installed products, the registry, shell folders, the program runner and the
// installer logs. It is compiled twice: with 8-bit texts in code page 932 for patchgate and with
// UTF-16 texts (LAUNCH_WIDE) for setupkit. Each build has the operations its program needs.
#pragma once

#include <string>
#include <vector>
#include "msi/msi.h"
#include "win32/winsys.h"

#ifdef LAUNCH_WIDE
using LChar = char16_t;
#define LT(s) u##s
#else
using LChar = char;
#define LT(s) s
#endif
using LString = std::basic_string<LChar>;
using LStringList = std::vector<LString>;

// One entry of a package's or a patch's summary information.
struct LaunchSummaryEntry {
  LString label;
  int id = 0;
  UINT type = VT_EMPTY;
  LString text;   // the value when type is VT_LPSTR
};
using LaunchSummary = std::vector<LaunchSummaryEntry>;

// The packed registry form of a product, package or patch code (empty when the text does not
// have a code's shape).
LString launchPackGuid(const LString& code);
LString launchAppendBackslash(const LString& text);
// Appends the pieces of text between delimiter characters (runs count as one; no empty pieces).
void launchSplitList(const LString& text, const LString& delimiters, LStringList& out);

#ifdef LAUNCH_WIDE
bool launchGetPackageProperty(const LString& package, const LString& name, LString& value,
                              LString* errorText = nullptr);
#else
bool launchGetPackageProperty(const LString& package, const LString& name, LString& value);
#endif
bool launchGetPackageProductCode(const LString& package, LString& code);
bool launchReadSummaryInfo(const LString& package, LaunchSummary& out);
int launchGetInstalledLocalPackage(const LString& package);   // 0 no, 1 this package, 2 another
bool launchGetProductInfo(const LString& product, const LString& property, LString& value);
bool launchIsNative64Bit();
// The shell folder joined with the name by "%s\%s"; empty when the shell cannot give the folder.
LString launchShellFolderPath(int csidl, const LString& name);

#ifdef LAUNCH_WIDE
void launchDeleteOldLogs(const LString& word, LStringList* deleted = nullptr);
LString launchTempFilePath(const LString& name);
int launchCopyFolder(const LString& destination, const LString& source);
int launchPathKind(const LString& path);   // -1 missing, 0 file, 1 folder
#else
void launchDeleteOldLogs(const LString& word);
LString launchSystemFilePath(const LString& name);
bool launchReadPatchSummaryInfo(const LString& patch, LaunchSummary& out);
bool launchGetPatchTargets(const LString& patch, LString& targets);
int launchIsPatchApplied(const LString& patch, LString& targets);
int launchIsTargetProductRegistered(const LString& patch);
int launchGetInstalledPackageCode(const LString& patch, const LString& packageCode);
int launchRemoveSupersededPatch(const LString& product, const LString& packedPatch);
bool launchRunAndWait(const LString& program, const LString& parameters, int show, ULONG flags);
LString launchMakeLogName();
void* launchDisableFsRedirection();
void launchRevertFsRedirection(void* token);
#endif
