// Table-driven actions: servers registered with regsvr32, files written from the package into
// the temporary folder, folder properties from path templates, and the removal of old logs and
// of the product's package cache.
#include "ActionRunner.h"
#include "PackageCache.h"
#include "ProductRecords.h"

namespace {

// Opens a package table and hands each record to the handler inside a log scope. False (after the
// box "テーブル読み込み失敗" with the status) when the view cannot be opened.
template <class Handler>
bool ForEachRow(CActionFrame& frame, const LString& table, int status, const LString& scopeName, Handler handle) {
  MSIHANDLE db = MsiGetActiveDatabase(frame.Handle()), view = 0;
  const LString query = pkgtable::SelectAll(table.c_str());
  if (MsiDatabaseOpenViewW(db, query.c_str(), &view) != ERROR_SUCCESS) {
    frame.WriteLog(u"MsiDatabaseOpenView-Fail：" + query);
    frame.ShowErrorBox(status, u"テーブル読み込み失敗", MB_OK | MB_ICONWARNING, IDOK);
    MsiCloseHandle(db);
    return false;
  }
  frame.WriteLog(u"MsiDatabaseOpenView-Success：" + query);
  MsiViewExecute(view, 0);
  MSIHANDLE record = 0;
  while (MsiViewFetch(view, &record) == ERROR_SUCCESS) {
    CLogScope scope(scopeName, frame);
    handle(record);
    MsiCloseHandle(record);
  }
  MsiCloseHandle(view);
  MsiCloseHandle(db);
  return true;
}

}  // namespace

bool ExpandPathTemplate(CActionFrame& frame, const LString& name, LString text) {
  if (name.empty() || text.empty()) return false;
  for (;;) {
    LString token, value;
    if (text.find(u"CSIDL_COMMON_DOCUMENTS") != LString::npos) {
      token = u"CSIDL_COMMON_DOCUMENTS";
      value = launchAppendBackslash(launchShellFolderPath(CSIDL_COMMON_DOCUMENTS, u""));
    } else {
      size_t open = text.find(u'['), close = text.find(u']');
      if (open == LString::npos || close == LString::npos || close < open + 2) break;
      const LString inner = text.substr(open + 1, close - open - 1);
      token = u"[" + inner + u"]";
      if (frame.GetProperty(inner, value) != 1) return false;
      value = launchAppendBackslash(value);
    }
    if (token.empty() || value.empty()) break;
    bool replaced = false;
    for (size_t at = text.find(token); at != LString::npos; at = text.find(token, at + value.size())) {
      text.replace(at, token.size(), value);
      replaced = true;
    }
    if (!replaced) break;
  }
  return frame.SetProperty(name, launchAppendBackslash(text));
}

SETUPKIT_ACTION CA_RegistServer(MSIHANDLE install) {
  CActionFrame frame(u"CA_RegistServer", install);
  LStringList paths;
  bool read = ForEachRow(frame, pkgtable::RegFileTable, 100911, u"AddRecord", [&](MSIHANDLE record) {
    LString file, property, folder;
    frame.ReadRecordField(record, 2, file);
    frame.ReadRecordField(record, 3, property);
    frame.WriteLog(u"ファイル名 = " + file + u",フォルダ取得用プロパティ名 = " + property);
    frame.GetProperty(property, folder);
    // The server is a file of the folder its property names, never one beside or above it.
    if (!StaysBelow(file)) {
      frame.WriteLog(u"Path Refused：" + file);
      return;
    }
    const LString path = launchAppendBackslash(folder) + file;
    frame.WriteLog(u"regsvr32実行EXE = " + path);
    paths.push_back(path);
  });
  if (!read) return CleanupAndReturn(ERROR_INSTALL_FAILURE, frame);
  char16_t system[260] = {};
  LString program;
  UINT n = GetSystemDirectoryW(system, 260);
  if (n > 0 && n < 260) program = launchAppendBackslash(system) + u"regsvr32.exe";
  frame.WriteLog(u"regsvr32実行パス = " + program);
  for (const LString& path : paths) {
    if (launchPathKind(path) == 0) RunProgramLogged(frame, program, u"/s \"" + path + u"\"", SW_HIDE, SEE_MASK_NOCLOSEPROCESS);
    else frame.WriteLog(u"File Not Found：" + path);
    frame.StepInstallerProgress();
  }
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_LoadDLL(MSIHANDLE install) {
  CActionFrame frame(u"CA_LoadDLL", install);
  if (OnceFlag(frame, prop::DCREATEFOLDER)) return ERROR_SUCCESS;
  DeleteDirectory(frame, frame.GetTempFolder(false));
  const LString folder = frame.GetTempFolder(true);
  if (folder.empty()) return CleanupAndReturn(ERROR_INSTALL_FAILURE, frame);
  bool read = ForEachRow(frame, pkgtable::LoadDLLTable, 101022, u"Create File", [&](MSIHANDLE record) {
    LString name;
    frame.ReadRecordField(record, 2, name);
    const UINT size = MsiRecordDataSize(record, 3);
    std::string block(size, '\0');
    DWORD got = size;
    MsiRecordReadStream(record, 3, block.data(), &got);
    block.resize(got);
    frame.WriteLog(u"ファイル名 = " + name + u",ファイルサイズ = " + Num(size));
    const LString path = folder + name;
    frame.WriteLog(u"CreateFile：ファイル名 = " + path);
    // A stored file lands in the temporary folder itself, never beside or above it.
    if (name.find_first_of(u"\\/") != LString::npos || !StaysBelow(name)) {
      frame.WriteLog(u"Path Refused：" + name);
      return;
    }
    FILE* f = _wfsopen(path.c_str(), u"wb", _SH_DENYRW);
    if (!f) {
      frame.LogError(GetLastError(), u"CreateFile-Fail");
      return;
    }
    std::fwrite(block.data(), 1, block.size(), f);
    std::fclose(f);
    frame.WriteLog(u"CreateFile-Success");
  });
  if (!read) return CleanupAndReturn(ERROR_INSTALL_FAILURE, frame);
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_SetProperty(MSIHANDLE install) {
  CActionFrame frame(u"CA_SetProperty", install);
  bool read = ForEachRow(frame, pkgtable::PathCnvTable, 101184, u"GetPathCnvTable", [&](MSIHANDLE record) {
    LString name, text;
    frame.ReadRecordField(record, 1, name);
    frame.ReadRecordField(record, 2, text);
    ExpandPathTemplate(frame, name, text);
  });
  if (!read) return CleanupAndReturn(ERROR_INSTALL_FAILURE, frame);
  return ERROR_SUCCESS;
}

SETUPKIT_ACTION CA_RemoveFile(MSIHANDLE install) {
  CActionFrame frame(u"CA_RemoveFile", install);
  LStringList deleted;
  launchDeleteOldLogs(ProductVariantWord(frame.GetInstallVersion()), &deleted);
  for (const LString& path : deleted) frame.WriteLog(u"DeleteFile：" + path);
  // The product code names the cache folder that goes: anything but a GUID could name another.
  LString code;
  const bool named = frame.GetProperty(prop::ProductCode, code) == 1;
  if (named && !IsGuid(code)) {
    frame.WriteLog(u"Path Refused：" + code);
  } else if (named) {
    const LString folder = CacheFolderPath(code);
    DeleteDirectory(frame, folder);
    LString parent = folder;
    if (!parent.empty() && parent.back() == u'\\') parent.pop_back();
    parent = parent.substr(0, parent.rfind(u'\\') + 1);
    DWORD a = GetFileAttributesW(parent.c_str());
    if (!parent.empty() && a != INVALID_FILE_ATTRIBUTES) {
      SetFileAttributesW(parent.c_str(), a & ~DWORD(FILE_ATTRIBUTE_READONLY));
      if (RemoveDirectoryW(parent.c_str())) frame.WriteLog(u"RemoveDirectory：" + parent);
    }
  }
  return ERROR_SUCCESS;
}
