// The checks that decide whether an installation may start or go on (running programs, free
// disk space, the installation folder, one installer at a time), the installer window's cancel
// button, the stop of the resident programs, and the clean-up of the temporary folder.
#include "ActionRunner.h"
#include "ProductRecords.h"
#include "InstallerAtom.h"

namespace {

// The programs of the product family from the package table ExeChkTable (column 2, as the name
// to look for and the name to show).
bool ReadProgramTable(CActionFrame& frame, ProgramCheckList& list) {
  MSIHANDLE db = MsiGetActiveDatabase(frame.Handle());
  MSIHANDLE view = 0;
  const LString query = pkgtable::SelectAll(pkgtable::ExeChkTable);
  if (MsiDatabaseOpenViewW(db, query.c_str(), &view) != ERROR_SUCCESS) {
    frame.WriteLog(u"MsiDatabaseOpenView-Fail：" + query);
    frame.ShowErrorBox(100093, u"テーブル読み込み失敗", MB_OK | MB_ICONWARNING, IDOK);
    MsiCloseHandle(db);
    return false;
  }
  frame.WriteLog(u"MsiDatabaseOpenView-Success：" + query);
  MsiViewExecute(view, 0);
  MSIHANDLE record = 0;
  while (MsiViewFetch(view, &record) == ERROR_SUCCESS) {
    CLogScope scope(u"GetExeChkTable", frame);
    LString name;
    frame.ReadRecordField(record, 2, name);
    MsiCloseHandle(record);
    list.push_back({name, name});
  }
  MsiCloseHandle(view);
  MsiCloseHandle(db);
  return true;
}

// The three resident programs of the product family, stopped in this order.
const char16_t* const kResidentPrograms[] = {u"KovoAgent.exe", u"KovoLicense.exe", u"KovoUpdate.exe"};

}  // namespace

SETUPKIT_ACTION CA_ProcessExistCheck(MSIHANDLE install) {
  CActionFrame frame(u"CA_ProcessExistCheck", install);
  ProgramCheckList list;
  ReadProgramTable(frame, list);
  frame.WriteLog(u"起動アプリチェック");
  LString running;
  if (FindRunningProgram(frame, list, running)) {
    frame.WriteLog(u"起動中のアプリケーション：" + running);
    frame.ShowErrorBox(0,
                       u"Velmor製品が起動しています。\nVelmor製品を終了してからインストーラを起動してください。\n\n"
                       u"インストールを中断します。\n起動中のアプリケーション：" + running,
                       MB_OK | MB_ICONWARNING, IDOK);
    return CleanupAndReturn(ERROR_INSTALL_USEREXIT, frame);
  }
  frame.WriteLog(u"起動中アプリなし");
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_ChkOSDiskFreeSize(MSIHANDLE install) {
  CActionFrame frame(u"CA_GetOSDiskFreeSize", install);
  LString size;
  if (frame.GetProperty(prop::ChkDiskSize, size) != 1) return CleanupAndReturn(ERROR_INSTALL_FAILURE, frame);
  std::string ascii;
  for (char16_t c : size) ascii += c < 0x80 ? char(c) : '?';
  const double gb = std::strtod(ascii.c_str(), nullptr);
  const double mb = gb * 1024.0;
  const unsigned long long required = mb > 0 && mb < 1.8e19 ? static_cast<unsigned long long>(mb) : 0;
  const LString folder = launchShellFolderPath(CSIDL_WINDOWS, u"");
  ULARGE_INTEGER free{};
  if (!GetDiskFreeSpaceExW(folder.c_str(), &free, nullptr, nullptr)) {
    frame.WriteLog(u"GetDiskFreeSpaceEx取得エラー:" + Num(GetLastError()));
    return CleanupAndReturn(ERROR_INSTALL_FAILURE, frame);
  }
  const unsigned long long freeMb = free.QuadPart >> 20;
  frame.WriteLog(u"ディスクサイズ：" + Num(static_cast<long long>(freeMb)) + u" MB");
  if (freeMb >= required) return ERROR_SUCCESS;
  frame.ShowErrorBox(0,
                     u"OSがインストールされているディスクの空き容量が不足しています。\nインストールには、" + size +
                         u" GB 以上の空容量が必要です。",
                     MB_OK | MB_ICONWARNING, IDOK);
  return CleanupAndReturn(ERROR_INSTALL_USEREXIT, frame);
}

SETUPKIT_ACTION CA_HideCancelButton(MSIHANDLE install) {
  CActionFrame frame(u"CA_HideCancelButton", install);
  MSIHANDLE record = MsiCreateRecord(2);
  if (!record) return CleanupAndReturn(ERROR_INSTALL_FAILURE, frame);
  MsiRecordSetInteger(record, 1, 2);
  MsiRecordSetInteger(record, 2, 0);
  MsiProcessMessage(install, INSTALLMESSAGE_COMMONDATA, record);
  MsiCloseHandle(record);
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_InstDirCheck(MSIHANDLE install) {
  CActionFrame frame(u"CA_InstDirCheck", install);
  LString root;
  if (frame.GetProperty(prop::APPROOTDIR, root) != 1) return CleanupAndReturn(ERROR_INSTALL_FAILURE, frame);
  const LString folder = launchAppendBackslash(root);
  ProgramCheckList list;
  ReadProgramTable(frame, list);
  LString message;
  for (const auto& [name, shown] : list) {
    if (GetFileAttributesW((folder + name).c_str()) == INVALID_FILE_ATTRIBUTES) continue;
    message = u"Velmor製品がインストールされているフォルダには、\nインストールできません。\n";
    frame.WriteLog(u"Err InstallDir：" + folder);
    frame.WriteLog(u"EXE Installed ：" + shown);
    break;
  }
  LString pf64;
  if (message.empty() && IsInProgramFiles64(frame, folder, pf64)) {
    message = u"64bit版OSでは、" + pf64 + u" フォルダ\nへインストールを行うことができません。\n他のフォルダを指定してください。";
    frame.WriteLog(u"Err InstallDir：" + folder);
  }
  if (message.empty()) {
    if (!frame.SetErrorMsg(u"")) return CleanupAndReturn(ERROR_INSTALL_FAILURE, frame);
    return ERROR_SUCCESS;
  }
  LString original;
  if (frame.GetProperty(prop::OrgInstDir, original) == 1 &&
      !frame.SetProperty(prop::APPROOTDIR, launchAppendBackslash(original)))
    return CleanupAndReturn(ERROR_INSTALL_FAILURE, frame);
  frame.SetErrorMsg(message);
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_ChkInstKido(MSIHANDLE install) {
  CActionFrame frame(u"CA_ChkInstKido", install);
  if (InstallerAtomExists()) {
    frame.SetProperty(prop::DATOMDELSTOP, u"1");
    frame.WriteLog(u"Find ATOM Error");
    frame.ShowErrorBox(0,
                       u"別のインストーラが起動中です。\nインストーラを複数起動することはできません。\n\nインストールを中断します",
                       MB_OK | MB_ICONWARNING, IDOK);
    return CleanupAndReturn(ERROR_INSTALL_USEREXIT, frame);
  }
  if (MakeSureInstallerAtom()) frame.WriteLog(u"ATOM Set-OK");
  else frame.LogError(GetLastError(), u"ATOM Set-Fail");
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_DelAtom(MSIHANDLE install) {
  CActionFrame frame(u"CA_DelAtom", install);
  RemoveInstallerAtom();
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_DelTempDir(MSIHANDLE install) {
  CActionFrame frame(u"CA_DelTempDir", install);
  LString made;
  if (frame.GetProperty(prop::DCREATEFOLDER, made) == 1 && made == u"1") {
    CA_DelAtom(install);
    DeleteDirectory(frame, frame.GetTempFolder(false));
    frame.SetProperty(prop::DCREATEFOLDER, u"0");
  }
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_Stopall(MSIHANDLE install) {
  CActionFrame frame(u"CA_Stopall", install);
  const LString temp = frame.GetTempFolder(true);
  if (temp.empty()) return ERROR_SUCCESS;   // no folder of this installation to run it from
  const LString program = temp + u"stopall.exe";
  for (const char16_t* resident : kResidentPrograms)
    RunProgramLogged(frame, program, resident, SW_SHOWNORMAL, kWaitFlags);
  return ERROR_SUCCESS;
}
