// The installer support module in both text builds (see launch.h).
#include "launch.h"
#include <algorithm>
#include <cstring>
#include "tcalls.h"

namespace {

LChar fold(LChar c) { return c >= LT('a') && c <= LT('z') ? LChar(c - 32) : c; }
bool equalNoCase(const LString& a, const LString& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (fold(a[i]) != fold(b[i])) return false;
  return true;
}
bool isExistingFile(const LString& path) {
  DWORD a = tcall::FileAttributes(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}
#ifdef LAUNCH_WIDE
bool isFolder(const LString& path) {
  DWORD a = tcall::FileAttributes(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}
#endif

// Closes an installer handle when it is set.
struct MsiHandle {
  MSIHANDLE h = 0;
  ~MsiHandle() {
    if (h) MsiCloseHandle(h);
  }
};

// A record field's text: the length first, then into a buffer of length + 1.
bool recordText(MSIHANDLE record, UINT field, LString& out) {
  DWORD n = 0;
  if (tcall::MsiRecordGetString(record, field, static_cast<LChar*>(nullptr), &n) != ERROR_SUCCESS) return false;
  std::vector<LChar> buf(size_t(n) + 1, LChar(0));
  DWORD room = n + 1;
  if (tcall::MsiRecordGetString(record, field, buf.data(), &room) != ERROR_SUCCESS) return false;
  out.assign(buf.data());
  return true;
}

// The 17 standard summary properties with their labels; a patch names 7 and 9 differently.
struct SummaryProp {
  int id;
  const LChar* label;
};
const SummaryProp kSummary[] = {
    {1, LT("Codepage")},          {2, LT("Title")},        {3, LT("Subject")},
    {4, LT("Author")},            {5, LT("Keywords")},     {6, LT("Comments")},
    {7, LT("Template")},          {8, LT("Last Saved By")}, {9, LT("Revision Number")},
    {11, LT("Last Printed")},     {12, LT("Create Time/Date")}, {13, LT("Last Saved Time/Date")},
    {14, LT("Page Count")},       {15, LT("Word Count")},  {16, LT("Character Count")},
    {18, LT("Creating Application")}, {19, LT("Security")},
};
#ifdef LAUNCH_WIDE
constexpr DWORD kValueRoom = 1024;
constexpr DWORD kFolderRoom = 520;
#else
constexpr DWORD kValueRoom = 512;
constexpr DWORD kFolderRoom = 260;
#endif

void readSummaryOf(MSIHANDLE info, bool patch, LaunchSummary& out) {
  for (const SummaryProp& p : kSummary) {
    UINT type = VT_EMPTY;
    INT number = 0;
    FILETIME time{};
    std::vector<LChar> buf(kValueRoom, LChar(0));
    DWORD room = kValueRoom;
    if (tcall::MsiSummaryInfoGetProperty(info, UINT(p.id), &type, &number, &time, buf.data(), &room) != ERROR_SUCCESS)
      continue;
    LaunchSummaryEntry e;
    e.label = patch && p.id == 7 ? LString(LT("Target")) : patch && p.id == 9 ? LString(LT("Patch Code")) : LString(p.label);
    e.id = p.id;
    e.type = type;
    if (type == VT_LPSTR) e.text = buf.data();
    out.push_back(std::move(e));
  }
}

LString firstText(const LaunchSummary& s, int id) {
  for (const LaunchSummaryEntry& e : s)
    if (e.id == id) return e.type == VT_LPSTR ? e.text : LString();
  return {};
}

LString longTempFolder() {
  std::vector<LChar> buf(kFolderRoom, LChar(0));
  DWORD n = tcall::GetTempPath(kFolderRoom, buf.data());
  if (n == 0 || n >= kFolderRoom) return {};
  std::vector<LChar> longer(kFolderRoom, LChar(0));
  DWORD m = tcall::GetLongPathName(buf.data(), longer.data(), kFolderRoom);
  if (m > 0 && m < kFolderRoom) return LString(longer.data());
  return LString(buf.data());
}

#ifndef LAUNCH_WIDE
const LChar* kProducts = "SOFTWARE\\Classes\\Installer\\Products\\";

// The registry key holder: one key, opened below HKEY_LOCAL_MACHINE, read as REG_SZ.
class KeyHolder {
 public:
  ~KeyHolder() { close(); }
  bool open(const LString& sub, REGSAM access) {
    close();
    access_ = access;
    return tcall::RegOpenKeyEx(HKEY_LOCAL_MACHINE, sub.c_str(), access, &key_) == ERROR_SUCCESS;
  }
  bool readString(const LString& name, LString& out) {
    if (!key_) return false;
    DWORD type = 0, size = 0;
    if (tcall::RegQueryValueEx(key_, name.c_str(), &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) return false;
    std::vector<BYTE> buf(size_t(size) + 1, 0);
    if (tcall::RegQueryValueEx(key_, name.c_str(), &type, buf.data(), &size) != ERROR_SUCCESS) return false;
    out.assign(reinterpret_cast<const char*>(buf.data()));
    return true;
  }
  void close() {
    if (key_) {
      RegFlushKey(key_);
      RegCloseKey(key_);
      key_ = nullptr;
    }
  }

 private:
  HKEY key_ = nullptr;
  REGSAM access_ = 0;
};

LString pad(int v, int width) {
  LString s = std::to_string(v);
  while (int(s.size()) < width) s = "0" + s;
  return s;
}
#endif

}  // namespace

LString launchPackGuid(const LString& code) {
  LString s;
  for (LChar c : code)
    if (c != LT('{') && c != LT('}')) s += c;
  LStringList parts;
  launchSplitList(s, LT("-"), parts);
  if (parts.size() < 5) return {};
  LString out;
  for (int i = 0; i < 3; ++i) out.append(parts[size_t(i)].rbegin(), parts[size_t(i)].rend());
  LString tail = parts[3] + parts[4];
  if (tail.size() % 2) return {};
  for (size_t i = 0; i < tail.size(); i += 2) {
    out += tail[i + 1];
    out += tail[i];
  }
  return out;
}

LString launchAppendBackslash(const LString& text) {
  if (text.empty() || text.back() == LT('\\')) return text;
  return text + LT("\\");
}

void launchSplitList(const LString& text, const LString& delimiters, LStringList& out) {
  if (text.empty()) return;
  if (delimiters.empty()) {
    out.push_back(text);
    return;
  }
  LString cur;
  for (LChar c : text) {
    if (delimiters.find(c) != LString::npos) {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
}

#ifdef LAUNCH_WIDE
bool launchGetPackageProperty(const LString& package, const LString& name, LString& value, LString* errorText) {
#else
bool launchGetPackageProperty(const LString& package, const LString& name, LString& value) {
  LString* errorText = nullptr;
#endif
  auto fail = [&](const LChar* text) {
    if (errorText) *errorText = text;
    return false;
  };
  MsiHandle db, view, record;
  if (tcall::MsiOpenDatabase(package.c_str(), false, &db.h) != ERROR_SUCCESS) return fail(LT("データベースオープン失敗"));
  LString query = LString(LT("SELECT Value FROM Property WHERE Property='")) + name + LT("'");
  if (tcall::MsiDatabaseOpenView(db.h, query.c_str(), &view.h) != ERROR_SUCCESS) return fail(LT("テーブルオープン失敗"));
  if (MsiViewExecute(view.h, 0) != ERROR_SUCCESS) return fail(LT("テーブル読込失敗"));
  if (MsiViewFetch(view.h, &record.h) != ERROR_SUCCESS) return fail(LT("データ読込失敗"));
  LString text;
  if (!recordText(record.h, 1, text)) return fail(LT("データ取得失敗"));
  value = text;
  return true;
}

bool launchGetPackageProductCode(const LString& package, LString& code) {
  return launchGetPackageProperty(package, LT("ProductCode"), code);
}

bool launchReadSummaryInfo(const LString& package, LaunchSummary& out) {
  out.clear();
  MsiHandle info;
  if (tcall::MsiGetSummaryInformation(0, package.c_str(), &info.h) != ERROR_SUCCESS) {
    tcall::Box(LT("データベースオープン失敗"), static_cast<const LChar*>(nullptr), MB_OK);
    return false;
  }
  readSummaryOf(info.h, false, out);
  return !out.empty();
}

bool launchGetProductInfo(const LString& product, const LString& property, LString& value) {
  std::vector<LChar> buf(kValueRoom, LChar(0));
  DWORD room = kValueRoom;
  if (tcall::MsiGetProductInfo(product.c_str(), property.c_str(), buf.data(), &room) != ERROR_SUCCESS) return false;
  value = buf.data();
  return true;
}

int launchGetInstalledLocalPackage(const LString& package) {
  LString product, local;
  if (!launchGetPackageProductCode(package, product)) return 0;
  if (!launchGetProductInfo(product, LT("LocalPackage"), local) || !isExistingFile(local)) return 0;
  LaunchSummary installed, given;
  if (!launchReadSummaryInfo(local, installed)) return 2;
  LString installedCode = launchPackGuid(firstText(installed, 9));
  if (installedCode.empty()) return 2;
  if (!launchReadSummaryInfo(package, given)) return 2;
  return launchPackGuid(firstText(given, 9)) == installedCode ? 1 : 2;
}

bool launchIsNative64Bit() {
  using Fn = void (*)(SYSTEM_INFO*);
  auto fn = reinterpret_cast<Fn>(GetProcAddress(GetModuleHandleA("kernel32"), "GetNativeSystemInfo"));
  if (!fn) return false;
  SYSTEM_INFO info{};
  fn(&info);
  return info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_IA64 ||
         info.wProcessorArchitecture == PROCESSOR_ARCHITECTURE_AMD64;
}

LString launchShellFolderPath(int csidl, const LString& name) {
  std::vector<LChar> buf(kFolderRoom, LChar(0));
  if (tcall::SHGetFolderPath(csidl, buf.data()) != S_OK) return {};
  return LString(buf.data()) + LT("\\") + name;
}

#ifdef LAUNCH_WIDE
void launchDeleteOldLogs(const LString& word, LStringList* deleted) {
#else
void launchDeleteOldLogs(const LString& word) {
  LStringList* deleted = nullptr;
#endif
  LString folder = launchAppendBackslash(longTempFolder());
  if (folder.empty()) return;
  LString pattern = folder + LT("Install_") + word + LT("_*.log");
#ifdef LAUNCH_WIDE
  WIN32_FIND_DATAW data{};
#else
  WIN32_FIND_DATAA data{};
#endif
  LStringList found;
  HANDLE h = tcall::FindFirstFile(pattern.c_str(), &data);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    LString name = data.cFileName;
    if (name == LT(".") || name == LT("..") || (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
    found.push_back(folder + name);
  } while (tcall::FindNextFile(h, &data));
  FindClose(h);
  if (found.size() <= 5) return;
  std::sort(found.begin(), found.end());
  for (size_t i = 0; i + 5 < found.size(); ++i) {
    tcall::RemoveFile(found[i].c_str());
    if (deleted) deleted->push_back(found[i]);
  }
}

#ifdef LAUNCH_WIDE

LString launchTempFilePath(const LString& name) {
  LString folder = longTempFolder();
  if (folder.empty()) return {};
  return launchAppendBackslash(folder) + name;
}

int launchCopyFolder(const LString& destination, const LString& source) {
  if (destination.empty() || source.empty()) return -1;
  auto trim = [](LString p) {
    if (p.size() > 259) p.resize(259);
    if (!p.empty() && p.back() == u'\\') p.pop_back();
    return p;
  };
  LString to = trim(destination), from = trim(source);
  if (!isFolder(from)) return 0;
  if (equalNoCase(to, from)) return -2;
  LString fromList = from + LString(1, u'\0');
  LString toList = to + LString(1, u'\0');
  SHFILEOPSTRUCTW op{};
  op.wFunc = FO_COPY;
  op.pFrom = fromList.c_str();
  op.pTo = toList.c_str();
  op.fFlags = FOF_MULTIDESTFILES | FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOCONFIRMMKDIR | FOF_NOERRORUI;
  return SHFileOperationW(&op) == 0 ? 1 : -1;
}

int launchPathKind(const LString& path) {
  DWORD a = GetFileAttributesW(path.c_str());
  if (a == INVALID_FILE_ATTRIBUTES) return -1;
  return (a & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
}

#else

LString launchSystemFilePath(const LString& name) { return launchShellFolderPath(CSIDL_SYSTEM, name); }

bool launchReadPatchSummaryInfo(const LString& patch, LaunchSummary& out) {
  out.clear();
  MsiHandle db, info;
  if (tcall::MsiOpenDatabase(patch.c_str(), true, &db.h) != ERROR_SUCCESS) return false;
  if (tcall::MsiGetSummaryInformation(db.h, static_cast<const LChar*>(nullptr), &info.h) != ERROR_SUCCESS) {
    tcall::Box(LT("データベースオープン失敗"), static_cast<const LChar*>(nullptr), MB_OK);
    return false;
  }
  readSummaryOf(info.h, true, out);
  return !out.empty();
}

bool launchGetPatchTargets(const LString& patch, LString& targets) {
  LaunchSummary s;
  if (!launchReadPatchSummaryInfo(patch, s)) return false;
  targets = firstText(s, 7);
  return true;
}

int launchIsPatchApplied(const LString& patch, LString& targets) {
  LaunchSummary s;
  if (!launchReadPatchSummaryInfo(patch, s)) return 0;
  targets = firstText(s, 7);
  LString revision = firstText(s, 9);
  if (targets.empty() || revision.empty()) return 0;
  for (DWORD i = 0;; ++i) {
    char code[256] = {}, transforms[256] = {};
    DWORD room = 256;
    if (tcall::MsiEnumPatches(targets.c_str(), i, code, transforms, &room) != ERROR_SUCCESS) return 0;
    if (revision == code) return 1;
  }
}

int launchIsTargetProductRegistered(const LString& patch) {
  LaunchSummary s;
  if (!launchReadPatchSummaryInfo(patch, s)) return 0;
  KeyHolder key;
  return key.open(kProducts + launchPackGuid(firstText(s, 7)), KEY_READ) ? 1 : 0;
}

int launchGetInstalledPackageCode(const LString& patch, const LString& packageCode) {
  LaunchSummary s;
  if (!launchReadPatchSummaryInfo(patch, s)) return 0;
  KeyHolder key;
  if (!key.open(kProducts + launchPackGuid(firstText(s, 7)), KEY_READ)) return -1;
  LString installed;
  if (!key.readString("PackageCode", installed)) return -1;
  return equalNoCase(installed, packageCode) ? 1 : 0;
}

int launchRemoveSupersededPatch(const LString& product, const LString& packedPatch) {
  bool matched = false;
  for (DWORD i = 0; !matched; ++i) {
    char code[256] = {}, transforms[256] = {};
    DWORD room = 256;
    if (tcall::MsiEnumPatches(product.c_str(), i, code, transforms, &room) != ERROR_SUCCESS) break;
    matched = launchPackGuid(code) == packedPatch;
  }
  if (!matched) return -1;
  LString productPackage;
  if (!launchGetProductInfo(product, "LocalPackage", productPackage)) return 647;
  if (!isExistingFile(productPackage)) return 649;
  void* token = launchDisableFsRedirection();
  LString patchPackage;
  int result = 0;
  {
    KeyHolder key;
    const LString sub = "Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\UserData\\S-1-5-18\\Patches\\" + packedPatch;
    if (!key.open(sub, KEY_READ) && !key.open(sub, KEY_READ | KEY_WOW64_64KEY)) result = 663;
    else if (!key.readString("LocalPackage", patchPackage)) result = 666;
    else if (!isExistingFile(patchPackage)) result = 668;
  }
  launchRevertFsRedirection(token);
  if (result) return result;
  const LString q = "\"";
  LString params = LString("/i") + " " + q + productPackage + q + " MSIPATCHREMOVE=" + q + patchPackage + q + " /qb" +
                   " /l*v " + q + launchMakeLogName() + q;
  bool ran = launchRunAndWait(launchSystemFilePath("msiexec.exe"), params, SW_SHOWNORMAL,
                              SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NO_CONSOLE);
  Sleep(1000);
  return ran ? 0 : 677;
}

bool launchRunAndWait(const LString& program, const LString& parameters, int show, ULONG flags) {
  LString path;
  for (LChar c : program)
    if (c != '"') path += c;
  if (!isExistingFile(path)) return false;
  const LString quoted = "\"" + path + "\"";
  SHELLEXECUTEINFOA info{};
  info.cbSize = sizeof info;
  info.fMask = flags;
  info.lpFile = quoted.c_str();
  info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
  info.nShow = show;
  if (!ShellExecuteExA(&info) || reinterpret_cast<uintptr_t>(info.hInstApp) <= 32 || !info.hProcess) return false;
  WaitForSingleObject(info.hProcess, INFINITE);
  CloseHandle(info.hProcess);
  return true;
}

LString launchMakeLogName() {
  LString folder = longTempFolder();
  if (folder.empty()) return "C:\\VelmorInstallLog.log";
  SYSTEMTIME t{};
  GetLocalTime(&t);
  return launchAppendBackslash(folder) + "Install_" + "Kovo" + "_" + pad(t.wYear, 4) + "_" + pad(t.wMonth, 2) +
         pad(t.wDay, 2) + "_" + pad(t.wHour, 2) + pad(t.wMinute, 2) + pad(t.wSecond, 2) + ".log";
}

void* launchDisableFsRedirection() {
  using IsWow = BOOL (*)(HANDLE, BOOL*);
  using Disable = BOOL (*)(void**);
  HMODULE k = GetModuleHandleA("kernel32");
  auto isWow = reinterpret_cast<IsWow>(GetProcAddress(k, "IsWow64Process"));
  BOOL wow = FALSE;
  if (!isWow || !isWow(GetCurrentProcess(), &wow) || !wow) return nullptr;
  auto disable = reinterpret_cast<Disable>(GetProcAddress(k, "Wow64DisableWow64FsRedirection"));
  void* token = nullptr;
  if (!disable || !disable(&token)) return nullptr;
  return token;
}

void launchRevertFsRedirection(void* token) {
  if (!token) return;
  using Revert = BOOL (*)(void*);
  auto revert = reinterpret_cast<Revert>(GetProcAddress(GetModuleHandleA("kernel32"), "Wow64RevertWow64FsRedirection"));
  if (revert) revert(token);
}

#endif
