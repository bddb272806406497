// The user-name keys, access rights of the maker's data folders, the installer window's buttons
// and edit boxes, and the maintenance program's backup and restore.
#include "AclGrant.h"
#include "ActionRunner.h"
#include "ProductRecords.h"

namespace {

UINT NameFailed(CActionFrame& frame, int status) {
  frame.ShowErrorBox(status, u"名前の設定に失敗しました。", MB_OK | MB_ICONWARNING, IDOK);
  return CleanupAndReturn(ERROR_INSTALL_FAILURE, frame);
}

// Every window below a parent, depth first.
void Descendants(HWND parent, std::vector<HWND>& out) {
  for (HWND c = FindWindowExA(parent, nullptr, nullptr, nullptr); c; c = FindWindowExA(parent, c, nullptr, nullptr)) {
    out.push_back(c);
    Descendants(c, out);
  }
}

LString TextOf(HWND w) {
  char16_t buf[2049] = {};
  GetWindowTextW(w, buf, 2049);
  return buf;
}
LString ClassOf(HWND w) {
  char16_t buf[2049] = {};
  GetClassNameW(w, buf, 2049);
  return buf;
}

LString BackupFile(CActionFrame& frame) {
  return launchShellFolderPath(CSIDL_COMMON_APPDATA, u"VELMOR\\") + ProductVariantWord(frame.GetInstallVersion()) +
         u"_upkeeper_back.mnt";
}

}  // namespace

bool ExeCuteUpkeeperApp(CActionFrame& frame, const LString& parameters, bool oldFolder) {
  CLogScope scope(u"ExeCuteUpkeeperApp", frame);
  LString folder;
  if (frame.GetProperty(oldFolder ? prop::OLDINSTALLPATH : prop::APPROOTDIR, folder) != 1) return false;
  const LString program = u"\"" + launchAppendBackslash(folder) + u"UPKEEPER.EXE\"";
  return RunProgramLogged(frame, program, parameters, SW_HIDE, SEE_MASK_NOCLOSEPROCESS);
}

SETUPKIT_ACTION CA_SetUserName(MSIHANDLE install) {
  CActionFrame frame(u"CA_SetUserName", install);
  LString key1, key2, user, company;
  if (!frame.GetActionData(prop::RegPathUserName1, key1)) return NameFailed(frame, 101315);
  if (!frame.GetActionData(prop::USERNAME, user)) return NameFailed(frame, 101323);
  frame.GetActionData(prop::COMPANYNAME, company);
  if (!frame.RegOpenKey(KEY_ALL_ACCESS, HKEY_LOCAL_MACHINE, key1, true)) return NameFailed(frame, 101333);
  if (!frame.RegSetString(u"User Name", user)) return NameFailed(frame, 101339);
  frame.RegSetString(u"Company Name", company);
  if (!frame.GetActionData(prop::RegPathUserName2, key2)) return NameFailed(frame, 101349);
  if (!frame.RegOpenKey(KEY_ALL_ACCESS, HKEY_LOCAL_MACHINE, key2, true)) return NameFailed(frame, 101356);
  if (!frame.RegSetString(u"User Name", user)) return NameFailed(frame, 101362);
  frame.RegSetString(u"Company Name", company);
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_DelUserName(MSIHANDLE install) {
  CActionFrame frame(u"CA_DelUserName", install);
  for (const char16_t* entry : {prop::RegPathUserName1, prop::RegPathUserName2}) {
    LString key;
    if (frame.GetActionData(entry, key)) frame.RegDeleteKey(key);
  }
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_ACLGRANT(MSIHANDLE install) {
  CActionFrame frame(u"CA_ACLGRANT", install);
  for (int csidl : {CSIDL_COMMON_APPDATA, CSIDL_COMMON_DOCUMENTS}) {
    frame.StepInstallerProgress();
    char16_t buf[260] = {};
    if (SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, buf) == S_OK) {
      const LString folder = LString(buf) + u"\\VELMOR";
      const LString cmdLine = u"\"" + folder + u"\" /T /C /E /G FullCtlG Everyone:F";
      frame.WriteLog(u"ACLGRANT CmdLine：" + cmdLine);
      RunAclGrant(cmdLine);
    }
    frame.StepInstallerProgress();
  }
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_SetProgress(MSIHANDLE install) {
  CActionFrame frame(u"CA_SetProgress", install);
  if (frame.GetUILevel() <= 2) return ERROR_SUCCESS;
  HWND window = frame.FindInstallerWindow();
  if (!window) return ERROR_SUCCESS;
  std::vector<HWND> children;
  Descendants(window, children);
  for (HWND child : children) {
    const LString text = TextOf(child), cls = Upper(ClassOf(child));
    if (cls.find(u"PROGRESS32") != LString::npos) continue;
    if (cls.find(u"BUTTON") != LString::npos && text == u"キャンセル") {
      EnableWindow(child, FALSE);
      frame.WriteLog(u"EnableWindow：設定終了");
    }
  }
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_ChgEditStyle(MSIHANDLE install) {
  CActionFrame frame(u"CA_ChgEditStyle", install, false);
  LString name;
  if (frame.GetProperty(prop::ProductName, name) != 1) return ERROR_SUCCESS;
  for (int attempt = 0; attempt < 10; ++attempt) {
    int count = 0;
    for (HWND top = FindWindowExA(nullptr, nullptr, nullptr, nullptr); top;
         top = FindWindowExA(nullptr, top, nullptr, nullptr)) {
      if (TextOf(top).compare(0, name.size(), name) != 0) continue;
      std::vector<HWND> all;
      Descendants(top, all);
      for (HWND holder : all) {
        if (ClassOf(holder).find(u"Static") == LString::npos) continue;
        for (HWND e = FindWindowExA(holder, nullptr, nullptr, nullptr); e; e = FindWindowExA(holder, e, nullptr, nullptr)) {
          if (ClassOf(e).find(u"Edit") == LString::npos) continue;
          SetWindowLongA(e, GWL_STYLE, GetWindowLongA(e, GWL_STYLE) | ES_UPPERCASE);
          ++count;
        }
      }
      break;
    }
    if (count > 0) break;
    Sleep(300);
  }
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_Upkeeper_Backup(MSIHANDLE install) {
  CActionFrame frame(u"CA_Upkeeper_Backup", install);
  const LString folder = launchShellFolderPath(CSIDL_COMMON_APPDATA, u"");
  frame.WriteLog(u"Backup : szPath = " + folder);
  const LString file = BackupFile(frame);
  LString version;
  if (frame.GetProperty(prop::DAPPVER, version) != 1) return CleanupAndReturn(ERROR_INSTALL_FAILURE, frame);
  const LString params = u" upkeeper -func save -file \"" + file + u"\" -ver " + version;
  frame.WriteLog(u"Backup : strCmdLine = " + params);
  ExeCuteUpkeeperApp(frame, params, true);
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_Upkeeper_Restore(MSIHANDLE install) {
  CActionFrame frame(u"CA_Upkeeper_Restore", install);
  const LString folder = launchShellFolderPath(CSIDL_COMMON_APPDATA, u"");
  frame.WriteLog(u"Restore : szPath = " + folder);
  const LString file = BackupFile(frame);
  if (launchPathKind(file) != 0) {
    frame.WriteLog(u"Upkeeper File Not Found：" + file);
    return ERROR_SUCCESS;
  }
  LString numbers;
  if (frame.GetProperty(prop::VERSHIFTNO, numbers) != 1) return CleanupAndReturn(ERROR_INSTALL_FAILURE, frame);
  const LString params = u" upkeeper -func restore -file \"" + file + u"\" -equip " + numbers + u" -restore i";
  frame.WriteLog(u"Restore : strCmdLine = " + params);
  ExeCuteUpkeeperApp(frame, params, false);
  return ERROR_SUCCESS;
}
