// The installation-information key that later installers read to find installed products, and
// the removal of the old product through its own uninstaller.
#include "ActionRunner.h"
#include "ProductRecords.h"
#include "InstallerAtom.h"

namespace {

LString InfoKeyPath(CActionFrame& frame, bool& hasInstVer, LString& instVer) {
  LString version;
  frame.GetActionData(prop::DInstallVer, version);
  hasInstVer = frame.GetActionData(prop::InstVer, instVer);
  LString path = u"SOFTWARE\\VelmorG\\InstallInfo\\" + ProductVariantWord(version);
  if (hasInstVer && instVer == u"1") path += u"_Beta";
  return path;
}

UINT UninstallFailed(CActionFrame& frame, int status) {
  frame.ShowErrorBox(status, u"旧製品のアンインストールに失敗しました。", MB_OK | MB_ICONWARNING, IDOK);
  return CleanupAndReturn(ERROR_INSTALL_FAILURE, frame);
}

// A copy target from "InstInfo.dat" must begin with one of the folder placeholders and stay below it.
bool CopyTargetAllowed(const LString& raw) {
  for (const char16_t* root : {u"{@TEMPDIR@}", u"{@PROGRAMFOLDER@}", u"{@SYSTEM32@}"}) {
    const LString r = root;
    if (raw.compare(0, r.size(), r) == 0) return StaysBelow(raw.substr(r.size()));
  }
  return false;
}

}  // namespace

SETUPKIT_ACTION CA_SetInstallInfo(MSIHANDLE install) {
  CActionFrame frame(u"CA_SetInstallInfo", install);
  LString version;
  if (!frame.GetActionData(prop::DInstallVer, version)) return ERROR_SUCCESS;
  bool hasInstVer = false;
  LString instVer;
  const LString key = InfoKeyPath(frame, hasInstVer, instVer);
  frame.RegDeleteKey(key);
  if (!frame.RegOpenKey(KEY_ALL_ACCESS, HKEY_LOCAL_MACHINE, key, true)) return ERROR_SUCCESS;
  frame.RegSetString(u"DInstallVer", version);
  frame.RegSetString(u"Beta", hasInstVer ? instVer : LString(u"0"));
  LString v;
  if (frame.GetActionData(prop::ProductName, v)) frame.RegSetString(u"Title", v);
  if (frame.GetProperty(prop::ProductCode, v) == 1) frame.RegSetString(u"GUID", v);
  if (frame.GetActionData(prop::RegVer, v)) frame.RegSetString(u"AppVer", v);
  if (frame.GetActionData(prop::APPROOTDIR, v) && !v.empty()) {
    frame.RegSetString(u"Path", launchAppendBackslash(v));
    frame.RegSetString(u"GetFilePathReg", key + u",Path");
  }
  if (frame.GetActionData(prop::DExeName, v)) frame.RegSetString(u"AppPathExe", v);
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_DelInstallInfo(MSIHANDLE install) {
  CActionFrame frame(u"CA_DelInstallInfo", install);
  LString version;
  if (!frame.GetActionData(prop::DInstallVer, version)) return ERROR_SUCCESS;
  bool hasInstVer = false;
  LString instVer;
  frame.RegDeleteKey(InfoKeyPath(frame, hasInstVer, instVer));
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_AppUnInstall(MSIHANDLE install) {
  CActionFrame frame(u"CA_AppUnInstall", install);
  LString old;
  if (frame.GetProperty(prop::OldInstallVer, old) != 1) return UninstallFailed(frame, 200280);
  std::pair<LString, LString> info{frame.GetInstInfoPath(), u""};
  LString guid, program, cmdLine, from, to;
  frame.ReadVersionEntry(info, old, u"GUID", guid);
  if (!frame.ReadVersionEntry(info, old, u"UninstallExe", program)) return UninstallFailed(frame, 200288);
  frame.ReadVersionEntry(info, old, u"UninstallCmdLine", cmdLine);
  ReplaceStr(frame, program, nullptr, &guid);
  ReplaceStr(frame, cmdLine, nullptr, &guid);
  frame.ReadVersionEntry(info, old, u"UninstallCopyFrom", from);
  frame.ReadVersionEntry(info, old, u"UninstallCopyTo", to);
  if (!to.empty()) {
    if (!CopyTargetAllowed(to)) {
      frame.WriteLog(u"Path Refused：" + to);
    } else {
      ReplaceStr(frame, from, nullptr, &guid);
      ReplaceStr(frame, to, nullptr, &guid);
      if (!CopyFileW(from.c_str(), to.c_str(), FALSE)) frame.LogError(GetLastError(), u"CopyFileEx-Fail");
    }
  }
  RemoveInstallerAtom();
  if (!RunProgramLogged(frame, program, cmdLine, SW_SHOWNORMAL, kWaitFlags)) {
    frame.LogError(GetLastError(), u"UnInstall-Fail");
    return UninstallFailed(frame, 200319);
  }
  LString folder, check;
  if (frame.GetProperty(prop::OLDINSTALLPATH, folder) != 1) return UninstallFailed(frame, 200329);
  if (!frame.ReadVersionEntry(info, old, u"ChkFile", check)) return UninstallFailed(frame, 200334);
  const LString path = launchAppendBackslash(folder) + check;
  if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
    frame.WriteLog(u"Error File Found：" + path);
    return UninstallFailed(frame, 200341);
  }
  MakeSureInstallerAtom();
  return ERROR_SUCCESS;
}
