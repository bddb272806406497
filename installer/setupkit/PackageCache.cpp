// Keeping a copy of the running package for maintenance, the image-viewer package, the
// application path key and the product's installed-paths record.
#include "PackageCache.h"
#include "ActionRunner.h"
#include "ProductRecords.h"

namespace {

const ULONGLONG kOneGiB = 1073741824ULL;

LString PackageCodeOf(const LString& package, bool& summaryRead) {
  LaunchSummary s;
  summaryRead = launchReadSummaryInfo(package, s);
  for (const LaunchSummaryEntry& e : s)
    if (e.id == 9 && e.type == VT_LPSTR) return e.text;
  return {};
}

bool IsFolder(const LString& path) { return launchPathKind(path) == 1; }
bool IsFile(const LString& path) { return launchPathKind(path) == 0; }

// Whether the running package is to be copied into the cache folder.
bool ShouldCache(CActionFrame& frame, const LString& cache, const LString& package) {
  if (!IsFolder(cache)) return true;
  const LString pkg = Upper(package);
  if (pkg.find(Upper(cache)) != LString::npos) {
    frame.WriteLog(InstallCodeText(201417));
    return false;
  }
  if (pkg.find(Upper(launchShellFolderPath(CSIDL_WINDOWS, u"Installer\\"))) != LString::npos) {
    frame.WriteLog(InstallCodeText(201424));
    return false;
  }
  bool read = false;
  const LString running = PackageCodeOf(package, read);
  if (!read || running.empty()) {
    frame.WriteLog(InstallCodeText(read ? 201438 : 201433));
    return true;
  }
  LString name;
  SplitPath(package, nullptr, nullptr, &name, nullptr);
  const LString cached = cache + name + u".msi";
  if (!IsFile(cached)) {
    frame.WriteLog(InstallCodeText(201447));
    return true;
  }
  const LString cachedCode = PackageCodeOf(cached, read);
  if (!read || cachedCode.empty()) {
    frame.WriteLog(InstallCodeText(read ? 201457 : 201452));
    return true;
  }
  frame.WriteLog(u"MSI PackageCode：" + running);
  frame.WriteLog(u"MSI Cache PackageCode：" + cachedCode);
  if (Upper(running) == Upper(cachedCode)) {
    frame.WriteLog(InstallCodeText(201464));
    return false;
  }
  return true;
}

void RewriteSourceList(CActionFrame& frame, const LString& packedProduct, const LString& cache) {
  const LString sourceList = u"SOFTWARE\\Classes\\Installer\\Products\\" + packedProduct + u"\\SourceList";
  if (!frame.RegOpenKey(KEY_ALL_ACCESS, HKEY_LOCAL_MACHINE, sourceList + u"\\Net", true)) return;
  for (int i = 1; i <= 20; ++i) {
    LString old;
    if (frame.RegGetExpandString(Num(i), old)) frame.RegDeleteValue(Num(i));
  }
  if (frame.RegSetExpandString(u"1", cache) &&
      frame.RegOpenKey(KEY_ALL_ACCESS, HKEY_LOCAL_MACHINE, sourceList, false))
    frame.RegSetExpandString(u"LastUsedSource", u"n;1;" + cache);
}

void CopyIntoCache(CActionFrame& frame, const LString& file, const LString& cache) {
  LString name, ext;
  SplitPath(file, nullptr, nullptr, &name, &ext);
  const LString target = cache + name + ext;
  if (IsFile(target)) frame.DeleteFileLogged(target);
  frame.CopyFileLogged(file, target);
}

}  // namespace

LString CacheFolderPath(const LString& name) {
  LString common = launchShellFolderPath(CSIDL_COMMON_APPDATA, u"");
  if (common.empty()) return {};
  return common + u"VELMOR\\Cache\\" + (name.empty() ? LString() : name + u"\\");
}

SETUPKIT_ACTION CA_MsiCache(MSIHANDLE install) {
  CActionFrame frame(u"CA_MsiCache", install);
  LString code, package;
  if (frame.GetProperty(prop::ProductCode, code) != 1) return ERROR_SUCCESS;
  // The product code names the cache folder: anything but a GUID could name another folder.
  if (!IsGuid(code)) {
    frame.WriteLog(u"Path Refused：" + code);
    return ERROR_SUCCESS;
  }
  const LString cache = CacheFolderPath(code);
  if (frame.GetProperty(prop::OriginalDatabase, package) != 1) return ERROR_SUCCESS;
  if (!ShouldCache(frame, cache, package)) {
    frame.WriteLog(u"Cache File Found");
    return ERROR_SUCCESS;
  }
  LString drive;
  SplitPath(cache, &drive, nullptr, nullptr, nullptr);
  ULARGE_INTEGER free{};
  if (!GetDiskFreeSpaceExW((drive + u"\\").c_str(), &free, nullptr, nullptr)) {
    frame.WriteLog(u"GetDiskFreeSpaceEx Error：" + drive);
    return ERROR_SUCCESS;
  }
  if (free.QuadPart < kOneGiB) {
    frame.WriteLog(u"Disk Size Error");
    return ERROR_SUCCESS;
  }
  if (!IsFolder(cache)) {
    MakeSureDirectoryPathExistsW(cache.c_str());
    frame.WriteLog(u"CreateDirectory：" + cache);
  }
  if (!IsFile(package)) {
    frame.WriteLog(u"MSI File Not Found：" + package);
    return ERROR_SUCCESS;
  }
  CopyIntoCache(frame, package, cache);
  frame.StepInstallerProgress();
  LString pdrive, pfolder, pname;
  SplitPath(package, &pdrive, &pfolder, &pname, nullptr);
  const LString cabinet = launchAppendBackslash(pdrive + pfolder) + pname + u".cab";
  if (!IsFile(cabinet)) frame.WriteLog(u"CAB File Not Found：" + cabinet);
  else CopyIntoCache(frame, cabinet, cache);
  frame.StepInstallerProgress();
  LString trimmed = cache;
  if (!trimmed.empty() && trimmed.back() == u'\\') trimmed.pop_back();
  const LString parent = trimmed.substr(0, trimmed.rfind(u'\\') + 1);
  DWORD attributes = GetFileAttributesW(parent.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    SetFileAttributesW(parent.c_str(), attributes | FILE_ATTRIBUTE_HIDDEN);
    RewriteSourceList(frame, launchPackGuid(code), cache);
  }
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_InstGlimpse(MSIHANDLE install) {
  CActionFrame frame(u"CA_InstGlimpse", install);
  using IsWow = BOOL (*)(HANDLE, BOOL*);
  auto isWow = reinterpret_cast<IsWow>(GetProcAddress(GetModuleHandleW(u"kernel32"), "IsWow64Process"));
  BOOL wow = FALSE;
  const bool x64 = isWow && isWow(GetCurrentProcess(), &wow) && wow;
  const LString relative = x64 ? u"glimpse\\glimpseX64.msi" : u"glimpse\\glimpseX86.msi";
  LString original;
  if (frame.GetProperty(prop::OriginalDatabase, original) != 1) return ERROR_SUCCESS;
  const LString package = original.substr(0, original.rfind(u'\\') + 1) + relative;
  if (!IsFile(package)) {
    frame.WriteLog(u"File Not Found：" + package);
    return ERROR_SUCCESS;
  }
  LString options;
  switch (launchGetInstalledLocalPackage(package)) {
    case 1: frame.WriteLog(u"Installed glimpse：" + package); return ERROR_SUCCESS;
    case 2: options = u" REINSTALL=ALL REINSTALLMODE=vamus "; break;
    default: break;
  }
  const LString temp = launchTempFilePath(u"");
  if (temp.empty()) return ERROR_SUCCESS;
  const LString log = launchAppendBackslash(temp) + u"D_glimpseInstall.log";
  const LString params = u"/i \"" + package + u"\"" + options + u" /qn /l*v \"" + log + u"\"";
  RunProgramLogged(frame, launchAppendBackslash(launchShellFolderPath(CSIDL_SYSTEM, u"")) + u"msiexec.exe", params,
                   SW_SHOWNORMAL, kWaitFlags);
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_SetAppPath(MSIHANDLE install) {
  CActionFrame frame(u"CA_SetAppPath", install);
  LString root, exe;
  if (!frame.GetActionData(prop::APPROOTDIR, root) || !frame.GetActionData(prop::DExeName, exe)) return ERROR_SUCCESS;
  if (frame.RegOpenKey(KEY_ALL_ACCESS, HKEY_LOCAL_MACHINE,
                       u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\" + exe, true))
    frame.RegSetString(u"", launchAppendBackslash(root) + exe);
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_SetInstllPath(MSIHANDLE install) {
  CActionFrame frame(u"CA_SetInstllPath", install);
  LString code, root, exe;
  if (frame.GetProperty(prop::ProductCode, code) != 1 || frame.GetProperty(prop::APPROOTDIR, root) != 1 ||
      frame.GetProperty(prop::DExeName, exe) != 1)
    return ERROR_SUCCESS;
  WriteInstalledPaths(frame, code, root, exe);
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_SendMsg(MSIHANDLE install) {
  CActionFrame frame(u"CA_SendMsg", install);
  MessageBoxW(nullptr, u"CA_SendMsg", u"CA_SendMsg", MB_OK);
  return ERROR_SUCCESS;
}
