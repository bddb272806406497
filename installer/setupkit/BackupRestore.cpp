// Keeping user files of an older installation across an upgrade: the rows of DCopyTable are
// copied into the backup area of the temporary folder and copied back into the new installation.
#include "ActionRunner.h"

namespace {

LString CommonFolder(int csidl) { return launchAppendBackslash(launchShellFolderPath(csidl, u"")); }

// The backup area; empty when the installation has no temporary folder (its product code is no
// GUID), so that nothing is copied to or from a folder of that name wherever the installer runs.
LString BackupArea(CActionFrame& frame) {
  const LString temp = frame.GetTempFolder(true);
  return temp.empty() ? LString() : temp + u"BackUpFile\\";
}

// An entry of the old product in "InstInfo.dat": its version section, then the "_Info" section.
LString OldEntry(CActionFrame& frame, const LString& key) {
  LString version, value;
  frame.GetProperty(prop::OldInstallVer, version);
  std::pair<LString, LString> file{frame.GetInstInfoPath(), u""};
  frame.ReadVersionEntry(file, version, key, value);
  return value;
}

// Replaces the tokens of a table path, then checks what came out: the path must begin with one
// of the tokens, the folder that token stands for must be a plain absolute folder, and what
// follows it (once every token is replaced) must name something strictly below it. So neither a
// row nor a value that comes from the old installation ("BaseDir", the old installation path)
// can send a copy outside the folder the row is rooted in.
bool ResolvePath(CActionFrame& frame, LString path, const std::pair<LString, LString> (&tokens)[4], LString& out) {
  LString base;
  for (const auto& [token, value] : tokens)
    if (base.empty() && !value.empty() && path.compare(0, token.size(), token) == 0) base = value;
  for (const auto& [token, value] : tokens)
    for (size_t at = path.find(token); at != LString::npos; at = path.find(token, at + value.size()))
      path.replace(at, token.size(), value);
  frame.WriteLog(u"Path：" + path);
  const bool below = !base.empty() && IsPlainFolder(base) && path.compare(0, base.size(), base) == 0 &&
                     StaysBelow(path.substr(base.size()));
  if (!below) {
    frame.WriteLog(u"Path Refused：" + path);
    return false;
  }
  out = path;
  return true;
}

void CopyFolderLogged(CActionFrame& frame, const LString& source, const LString& destination) {
  CLogScope scope(u"CopyFolder", frame);
  if (launchPathKind(source) != 1) {
    frame.WriteLog(u"CopyFolderNone：" + source);
    return;
  }
  frame.WriteLog(u"From：" + source);
  frame.WriteLog(u"To：" + destination);
  frame.WriteLog(u"CopyLog：" + Num(launchCopyFolder(destination, source)));
}

void BackupRow(CActionFrame& frame, const LString (&col)[6]) {
  const LString folderType = OldEntry(frame, u"OldFolderType");
  if (col[4] != folderType) {
    frame.WriteLog(u"TypeNone：" + folderType);
    return;
  }
  if (col[5] != u"0") {
    const LString appVer = OldEntry(frame, u"AppVer");
    if (col[5] != appVer) {
      frame.WriteLog(u"AppVerDiff：" + appVer);
      return;
    }
  }
  LString oldPath;
  frame.GetProperty(prop::OLDINSTALLPATH, oldPath);
  const LString base = OldEntry(frame, u"BaseDir");
  const LString area = BackupArea(frame);
  if (area.empty()) return;
  const std::pair<LString, LString> sourceTokens[4] = {{u"@$PF@$", launchAppendBackslash(oldPath)},
                                                       {u"@$CA@$", CommonFolder(CSIDL_COMMON_APPDATA)},
                                                       {u"@$CD@$", CommonFolder(CSIDL_COMMON_DOCUMENTS)},
                                                       {u"@$Base@$", base}};
  const std::pair<LString, LString> backupTokens[4] = {
      {u"@$PF@$", area + u"PF\\"}, {u"@$CA@$", area + u"CA\\"}, {u"@$CD@$", area + u"CD\\"}, {u"@$Base@$", base}};
  LString source, backup;
  if (!ResolvePath(frame, col[2], sourceTokens, source) || !ResolvePath(frame, col[3], backupTokens, backup)) return;
  switch (launchPathKind(source)) {
    case -1: frame.WriteLog(u"File Not Found：" + source); return;
    case 1:
      backup = launchAppendBackslash(backup);
      if (launchPathKind(backup) != 1) MakeSureDirectoryPathExistsW(backup.c_str());
      CopyFolderLogged(frame, source, backup);
      return;
    default: {
      LString drive, folder;
      SplitPath(backup, &drive, &folder, nullptr, nullptr);
      if (launchPathKind(drive + folder) != 1) MakeSureDirectoryPathExistsW((drive + folder).c_str());
      frame.CopyFileLogged(source, backup);
    }
  }
}

}  // namespace

SETUPKIT_ACTION CA_CopyFileBackup(MSIHANDLE install) {
  CActionFrame frame(u"CA_CopyFileBackup", install);
  MSIHANDLE db = MsiGetActiveDatabase(install), view = 0;
  const LString query = pkgtable::SelectAll(pkgtable::DCopyTable);
  if (MsiDatabaseOpenViewW(db, query.c_str(), &view) != ERROR_SUCCESS) {
    frame.WriteLog(u"MsiDatabaseOpenView-Fail：" + query);
    MsiCloseHandle(db);
    return ERROR_SUCCESS;
  }
  frame.WriteLog(u"MsiDatabaseOpenView-Success：" + query);
  MsiViewExecute(view, 0);
  MSIHANDLE record = 0;
  while (MsiViewFetch(view, &record) == ERROR_SUCCESS) {
    CLogScope scope(u"Backup Data", frame);
    LString col[6];
    for (UINT f = 2; f <= 5; ++f) frame.ReadRecordField(record, f, col[f]);
    MsiCloseHandle(record);
    BackupRow(frame, col);
  }
  MsiCloseHandle(view);
  MsiCloseHandle(db);
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_CopyFileRestore(MSIHANDLE install) {
  CActionFrame frame(u"CA_CopyFileRestore", install);
  const LString area = BackupArea(frame);
  if (area.empty()) return ERROR_SUCCESS;
  LString root;
  if (frame.GetProperty(prop::APPROOTDIR, root) == 1) CopyFolderLogged(frame, area + u"PF\\", root);
  CopyFolderLogged(frame, area + u"CA\\", CommonFolder(CSIDL_COMMON_APPDATA));
  CopyFolderLogged(frame, area + u"CD\\", CommonFolder(CSIDL_COMMON_DOCUMENTS));
  return ERROR_SUCCESS;
}
