// The custom-action frame: action log, properties and action data, error boxes, the registry
// wrapper, records, files and folders, profile files, placeholders and the progress step.
#include "ActionFrame.h"
#include <cstring>
#include <iterator>
#include "ProductRecords.h"

namespace {

// Process-wide state: one copy while setupkit stays loaded.
struct Shared {
  int level = 0;
  LString tempFolder;
  LString installVersion;
  LString productName;
  int uiLevel = 0;
  bool progressDone = false;
};
Shared& shared() {
  static Shared s;
  return s;
}

const char16_t* kActionData = u"CustomActionData";

#define PBM_SETRANGE (WM_USER + 1)
#define PBM_SETPOS (WM_USER + 2)
#define PBM_SETSTEP (WM_USER + 4)
#define PBM_STEPIT (WM_USER + 5)
#define PBM_GETPOS (WM_USER + 8)

void replaceAll(LString& text, const LString& from, const LString& to) {
  if (from.empty()) return;
  for (size_t at = text.find(from); at != LString::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

bool exists(const LString& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool isLink(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// A link (symbolic link or junction) is removed as the entry it is: what it points to lies
// outside the folder being cleaned and stays.
bool removeLink(CActionFrame& frame, const LString& path, DWORD attributes) {
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return frame.DeleteFileLogged(path);
  if (!RemoveDirectoryW(path.c_str())) {
    frame.LogError(GetLastError(), u"RemoveDirectory-Fail");
    return false;
  }
  frame.WriteLog(u"RemoveDirectory：" + path);
  return true;
}

bool DeleteTree(CActionFrame& frame, LString folder) {
  LString self = folder;
  if (!self.empty() && self.back() == u'\\') self.pop_back();
  const DWORD own = GetFileAttributesW(self.c_str());
  if (isLink(own)) return removeLink(frame, self, own);
  WIN32_FIND_DATAW data{};
  HANDLE h = FindFirstFileW((folder + u"*.*").c_str(), &data);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      LString name = data.cFileName;
      if (name == u"." || name == u"..") continue;
      if (isLink(data.dwFileAttributes)) removeLink(frame, folder + name, data.dwFileAttributes);
      else if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) DeleteTree(frame, folder + name + u"\\");
      else frame.DeleteFileLogged(folder + name);
    } while (FindNextFileW(h, &data));
    FindClose(h);
  }
  if (own == INVALID_FILE_ATTRIBUTES) return false;
  SetFileAttributesW(self.c_str(), own & ~DWORD(FILE_ATTRIBUTE_READONLY));
  return RemoveDirectoryW(self.c_str()) != FALSE;
}

}  // namespace

// Splits action data: commas separate fields, "@$@" opens and closes a quoted field in which
// commas are kept; every other character, a double quote included, is taken as it stands, so
// that no character of a value can end its field early or start another.
LStringList SplitActionData(const LString& text) {
  LStringList out;
  LString field;
  bool quoted = false;
  const LString mark = u"@$@";
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, mark.size(), mark) == 0) {
      quoted = !quoted;
      i += mark.size();
      continue;
    }
    if (text[i] == u',' && !quoted) {
      out.push_back(field);
      field.clear();
    } else {
      field += text[i];
    }
    ++i;
  }
  out.push_back(field);
  return out;
}

LString Num(long long value) {
  std::string s = std::to_string(value);
  return LString(s.begin(), s.end());
}

LString Hex(unsigned long value) {
  const char16_t* digits = u"0123456789ABCDEF";
  LString out;
  do {
    out.insert(out.begin(), digits[value & 0xF]);
    value >>= 4;
  } while (value);
  return out;
}

LString FromCodePage(const std::string& bytes) {
  if (bytes.empty()) return {};
  int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), nullptr, 0);
  if (n <= 0) return {};
  LString out(size_t(n), u'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), out.data(), n);
  return out;
}

std::string ToCodePage(const LString& text) {
  if (text.empty()) return {};
  int n = WideCharToMultiByte(CP_ACP, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string out(size_t(n), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.data(), int(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

LString Upper(LString text) {
  for (char16_t& c : text)
    if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
  return text;
}

// ---- frame life and log ---------------------------------------------------------------------------

int& CActionFrame::NestingLevel() { return shared().level; }

CActionFrame::CActionFrame(const LString& name, MSIHANDLE install, bool logging)
    : m_name(name), m_install(install), m_logging(logging) {
  m_logging = false;
  LString disp;
  m_dispDLog = GetProperty(prop::SetDispDLog, disp) == 1 && disp == u"1";
  m_logging = logging;
  WriteLog(m_name + u"-Start");
  ++NestingLevel();
  m_logging = false;
  StepInstallerProgress();
  m_logging = logging;
}

CActionFrame::~CActionFrame() {
  RegCloseKey();
  --NestingLevel();
  WriteLog(m_name + u"-End");
}

LString CActionFrame::IndentText() {
  int level = shared().level;
  return level > 0 ? LString(size_t(level) * 4, u' ') : LString();
}

void CActionFrame::WriteLog(const LString& text) {
  if (!m_logging) return;
  LString line = IndentText() + text;
  if (m_dispDLog) MsiSetPropertyW(m_install, prop::DispDLog, line.c_str());
  else InstallerInfoMessage(m_install, line);
}

void CActionFrame::LogError(DWORD code, const LString& label) {
  if (code == 0) code = GetLastError();
  WriteLog(label + u"：ErrCode = " + Num(code) + u",ErrMsg = " + SystemErrorText(code));
}

CLogScope::CLogScope(const LString& name, CActionFrame& frame) : m_name(name), m_frame(frame) {
  m_frame.WriteLog(m_name + u"-Start");
  ++CActionFrame::NestingLevel();
}

CLogScope::~CLogScope() {
  if (CActionFrame::NestingLevel() > 1) --CActionFrame::NestingLevel();
  m_frame.WriteLog(m_name + u"-End");
}

void InstallerInfoMessage(MSIHANDLE install, const LString& text, const LStringList& more) {
  MSIHANDLE record = MsiCreateRecord(UINT(more.size()));
  if (!record) return;
  MsiRecordSetStringW(record, 0, text.c_str());
  for (size_t i = 0; i < more.size(); ++i) MsiRecordSetStringW(record, UINT(i + 1), more[i].c_str());
  MsiProcessMessage(install, INSTALLMESSAGE_INFO, record);
  MsiCloseHandle(record);
}

LString SystemErrorText(DWORD code) {
  LPWSTR buffer = nullptr;
  DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                           reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
  if (!n || !buffer) return {};
  LString text(buffer, n);
  LocalFree(buffer);
  return text;
}

LString LoadMessageText(int number) {
  struct Entry {
    int number;
    const char16_t* text;
  };
  static const Entry kTable[] = {
      {3020, u"インストール情報の取得に失敗しました。"},
  };
  for (const Entry& e : kTable)
    if (e.number == number && number != 0) return e.text;
  return u"不明なエラーが発生しました。";
}

// ---- properties and action data -----------------------------------------------------------------

int CActionFrame::GetProperty(const LString& name, LString& value) {
  WriteLog(u"プロパティ取得開始：" + name);
  DWORD n = 0;
  value.clear();
  UINT r = MsiGetPropertyW(m_install, name.c_str(), nullptr, &n);
  if (r == ERROR_SUCCESS || (r == ERROR_MORE_DATA && n > 0)) {
    std::vector<char16_t> buf(size_t(n) + 1, u'\0');
    DWORD room = n + 1;
    if (MsiGetPropertyW(m_install, name.c_str(), buf.data(), &room) == ERROR_SUCCESS) {
      value = buf.data();
      if (value.empty()) {
        WriteLog(u"プロパティ未設定  ：" + name);
        return 0;
      }
      WriteLog(u"プロパティ取得成功：" + name + u" = " + value);
      return 1;
    }
  }
  WriteLog(u"プロパティ取得失敗");
  return -1;
}

bool CActionFrame::SetProperty(const LString& name, const LChar* value) {
  if (value) {
    WriteLog(u"プロパティ設定開始：" + name + u" = " + value);
    bool ok = MsiSetPropertyW(m_install, name.c_str(), value) == ERROR_SUCCESS;
    WriteLog(ok ? u"プロパティ設定成功" : u"プロパティ設定失敗");
    return ok;
  }
  WriteLog(u"プロパティ削除開始：" + name);
  bool ok = MsiSetPropertyW(m_install, name.c_str(), nullptr) == ERROR_SUCCESS;
  WriteLog(ok ? u"プロパティ削除成功" : u"プロパティ削除失敗");
  return ok;
}

bool CActionFrame::GetActionData(const LString& key, LString& value) {
  if (!m_actionDataParsed) {
    LString text;
    GetProperty(kActionData, text);
    LString shown = text;
    replaceAll(shown, u"\"", u"\"\"");
    replaceAll(shown, u"@$@", u"\"");
    WriteLog(LString(kActionData) + u"プロパティ：" + shown);
    m_actionData.clear();
    if (!text.empty()) {
      LStringList fields = SplitActionData(text);
      for (size_t i = 0; i + 1 < fields.size(); i += 2) m_actionData.push_back({fields[i], fields[i + 1]});
    }
    m_actionDataParsed = true;
  }
  WriteLog(LString(kActionData) + u"プロパティ取得開始：" + key);
  for (const auto& [k, v] : m_actionData) {
    if (k != key) continue;
    value = v;
    WriteLog(LString(kActionData) + u"プロパティ取得成功：" + key + u" = " + value);
    return true;
  }
  WriteLog(LString(kActionData) + u"プロパティ取得失敗");
  return false;
}

int CActionFrame::GetUILevel() {
  if (shared().uiLevel == 0) {
    LString text;
    bool got = GetProperty(prop::UILevel, text) == 1 || GetActionData(prop::UILevel, text);
    if (got) {
      int v = 0;
      size_t i = 0;
      while (i < text.size() && text[i] == u' ') ++i;
      while (i < text.size() && text[i] >= u'0' && text[i] <= u'9' && v < 100000) v = v * 10 + (text[i++] - u'0');
      shared().uiLevel = v;
    }
  }
  return shared().uiLevel;
}

LString CActionFrame::GetInstallVersion() {
  if (shared().installVersion.empty()) {
    LString v;
    if (GetProperty(prop::DInstallVer, v) == 1 || GetActionData(prop::DInstallVer, v)) shared().installVersion = v;
  }
  return shared().installVersion;
}

// ---- error reporting -------------------------------------------------------------------------------

int CActionFrame::ShowErrorBox(int status, const LString& message, UINT style, int silentResult) {
  LString text = message;
  if (status != 0) text += u"\n《ステータス：" + Num(status) + u"》";
  if (GetUILevel() <= 2) {
    WriteLog(u"SilentInstallMode：" + text + u", Ret = " + Num(silentResult));
    return silentResult;
  }
  WriteLog(text);
  return ShowMessageBox(text, style);
}

LString CActionFrame::ProductName() {
  LString name;
  if (GetProperty(prop::ProductName, name) == 1) return name;
  if (GetActionData(prop::ProductName, name)) return name;
  return {};
}

int CActionFrame::ShowMessageBox(const LString& message, UINT style) {
  LString caption = ProductName();
  if (caption.empty()) caption = u"エラー";
  return MessageBoxW(FindInstallerWindow(), message.c_str(), caption.c_str(), style);
}

HWND CActionFrame::FindInstallerWindow() {
  LString name = ProductName();
  return name.empty() ? nullptr : FindWindowW(nullptr, name.c_str());
}

bool CActionFrame::SetErrorMsg(const LString& text) {
  if (text.empty()) return SetProperty(prop::ErrorMsg, nullptr);
  ShowErrorBox(0, text, MB_OK | MB_ICONWARNING, 1);
  return SetProperty(prop::ErrorMsg, text);
}

// ---- registry ----------------------------------------------------------------------------------

LString RootKeyPrefix(HKEY root) {
  if (root == HKEY_CLASSES_ROOT) return u"HCR\\";
  if (root == HKEY_CURRENT_USER) return u"HCU\\";
  if (root == HKEY_LOCAL_MACHINE) return u"HLM\\";
  if (root == HKEY_USERS) return u"HU\\";
  if (root == HKEY_PERFORMANCE_DATA) return u"HPD\\";
  if (root == HKEY_CURRENT_CONFIG) return u"HCC\\";
  if (root == HKEY_DYN_DATA) return u"HDD\\";
  return {};
}

LString AccessMaskText(REGSAM mask) {
  LStringList names;
  if (mask & KEY_WOW64_64KEY) names.push_back(u"KEY_WOW64_64KEY");
  if (mask & KEY_WOW64_32KEY) names.push_back(u"KEY_WOW64_32KEY");
  if ((mask & KEY_ALL_ACCESS) == KEY_ALL_ACCESS) {
    names.push_back(u"KEY_ALL_ACCESS");
  } else if ((mask & KEY_WRITE) == KEY_WRITE) {
    names.push_back(u"KEY_WRITE");
  } else if ((mask & KEY_READ) == KEY_READ) {
    names.push_back(u"KEY_READ");
  } else {
    const std::pair<REGSAM, const char16_t*> bits[] = {
        {KEY_QUERY_VALUE, u"KEY_QUERY_VALUE"},   {KEY_SET_VALUE, u"KEY_SET_VALUE"},
        {KEY_CREATE_SUB_KEY, u"KEY_CREATE_SUB_KEY"}, {KEY_ENUMERATE_SUB_KEYS, u"KEY_ENUMERATE_SUB_KEYS"},
        {KEY_NOTIFY, u"KEY_NOTIFY"},             {KEY_CREATE_LINK, u"KEY_CREATE_LINK"},
    };
    for (const auto& [bit, name] : bits)
      if (mask & bit) names.push_back(name);
  }
  LString out;
  for (const LString& n : names) out += (out.empty() ? u"" : u"|") + n;
  return out;
}

bool CActionFrame::RegOpenKey(REGSAM access, HKEY root, const LString& subKey, bool create) {
  RegCloseKey();
  m_access = access;
  m_keyDisplay = RootKeyPrefix(root) + subKey + u"," + AccessMaskText(access);
  WriteLog(u"レジストリキーオープン  ：" + m_keyDisplay);
  if (!root) root = HKEY_CURRENT_USER;
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, subKey.c_str(), 0, access, &key) != ERROR_SUCCESS) {
    key = nullptr;
    if (create && RegCreateKeyExW(root, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key,
                                  nullptr) != ERROR_SUCCESS)
      key = nullptr;
  }
  m_key = key;
  WriteLog(m_key ? u"レジストリキーオープン成功" : u"レジストリキーオープン失敗");
  return m_key != nullptr;
}

void CActionFrame::RegCloseKey() {
  if (!m_key) return;
  RegFlushKey(m_key);
  ::RegCloseKey(m_key);
  m_key = nullptr;
  WriteLog(u"レジストリキークローズ  ：" + m_keyDisplay);
}

bool CActionFrame::SetValue(const LString& name, DWORD type, const LString& value, const char16_t* typeLabel) {
  WriteLog(u"レジストリデータ設定開始：" + m_keyDisplay + u",Value = " + name + typeLabel + value);
  bool ok = m_key && RegSetValueExW(m_key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(value.c_str()),
                                    DWORD((value.size() + 1) * sizeof(char16_t))) == ERROR_SUCCESS;
  WriteLog(ok ? u"レジストリデータ設定成功" : u"レジストリデータ設定失敗");
  return ok;
}

bool CActionFrame::RegSetString(const LString& name, const LString& value) {
  return SetValue(name, REG_SZ, value, u" 値(REG_SZ) = ");
}
bool CActionFrame::RegSetExpandString(const LString& name, const LString& value) {
  return SetValue(name, REG_EXPAND_SZ, value, u" 値(REG_EXPAND) = ");
}

bool CActionFrame::GetText(const LString& name, DWORD wantType, LString& out) {
  WriteLog(u"レジストリデータ取得開始：" + m_keyDisplay + u",Value = " + name);
  DWORD type = 0, size = 0;
  bool ok = m_key && RegQueryValueExW(m_key, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
            type == wantType;
  if (ok) {
    std::vector<char16_t> buf(size / sizeof(char16_t) + 1, u'\0');
    DWORD room = DWORD(buf.size() * sizeof(char16_t));
    ok = RegQueryValueExW(m_key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &room) == ERROR_SUCCESS;
    if (ok) out = buf.data();
  }
  WriteLog(ok ? u"レジストリデータ取得成功：値(REG_SZ) = " + out : LString(u"レジストリデータ取得失敗"));
  return ok;
}

bool CActionFrame::RegGetString(const LString& name, LString& out) { return GetText(name, REG_SZ, out); }
bool CActionFrame::RegGetExpandString(const LString& name, LString& out) { return GetText(name, REG_EXPAND_SZ, out); }

bool CActionFrame::RegGetDword(const LString& name, DWORD& out) {
  WriteLog(u"レジストリデータ取得開始：" + m_keyDisplay + u",Value = " + name);
  DWORD type = 0, size = 0;
  bool ok = m_key && RegQueryValueExW(m_key, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
            type == REG_DWORD && size == sizeof(DWORD);
  DWORD value = 0;
  if (ok) ok = RegQueryValueExW(m_key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) == ERROR_SUCCESS;
  if (ok) out = value;
  WriteLog(ok ? u"レジストリデータ取得成功：値(REG_DWORD) = " + Num(value) : LString(u"レジストリデータ取得失敗"));
  return ok;
}

bool CActionFrame::RegDeleteValue(const LString& name) {
  WriteLog(u"レジストリデータ削除開始：" + m_keyDisplay + u",Value = " + name);
  bool ok = m_key && RegDeleteValueW(m_key, name.c_str()) == ERROR_SUCCESS;
  WriteLog(ok ? u"レジストリデータ削除成功" : u"レジストリデータ削除失敗");
  return ok;
}

bool CActionFrame::RegGetAllStrings(std::vector<std::pair<LString, LString>>& out) {
  WriteLog(u"レジストリデータ一括取得開始：" + m_keyDisplay);
  bool ok = m_key != nullptr;
  for (DWORD i = 0; ok; ++i) {
    char16_t name[260] = {};
    char16_t data[260] = {};
    DWORD nameChars = 260, bytes = sizeof data - sizeof(char16_t), type = 0;
    LONG r = RegEnumValueW(m_key, i, name, &nameChars, nullptr, &type, reinterpret_cast<BYTE*>(data), &bytes);
    if (r == ERROR_NO_MORE_ITEMS) break;
    if (r == ERROR_MORE_DATA) continue;
    if (r != ERROR_SUCCESS) {
      ok = false;
      break;
    }
    if (type == REG_SZ) out.push_back({name, data});
  }
  if (!ok) {
    WriteLog(u"レジストリデータ一括取得失敗");
    return false;
  }
  WriteLog(u"レジストリデータ一括取得成功");
  ++NestingLevel();
  WriteLog(u"取得数：" + Num(static_cast<long long>(out.size())));
  for (const auto& [n, v] : out) WriteLog(u"Value = " + n + u" 値(REG_SZ) = " + v);
  --NestingLevel();
  return true;
}

bool CActionFrame::RegDeleteKey(const LString& subKey) {
  WriteLog(u"レジストリキー削除開始  ：" + LString(u"HLM\\") + subKey);
  bool ok = RegDeleteKeyW(HKEY_LOCAL_MACHINE, subKey.c_str()) == ERROR_SUCCESS;
  WriteLog(ok ? u"レジストリキー削除成功" : u"レジストリキー削除失敗");
  return ok;
}

// ---- records ------------------------------------------------------------------------------------

bool CActionFrame::ReadRecordField(MSIHANDLE record, UINT field, LString& out) {
  WriteLog(u"レコード取得インデックス：" + Num(field));
  DWORD n = 0;
  UINT r = MsiRecordGetStringW(record, field, nullptr, &n);
  bool ok = r == ERROR_SUCCESS || (r == ERROR_MORE_DATA && n > 0);
  if (ok) {
    std::vector<char16_t> buf(size_t(n) + 1, u'\0');
    DWORD room = n + 1;
    ok = MsiRecordGetStringW(record, field, buf.data(), &room) == ERROR_SUCCESS;
    if (ok) out = buf.data();
  }
  if (!ok) {
    WriteLog(u"レコード取得失敗");
    return false;
  }
  WriteLog(u"レコード取得成功：" + out);
  return true;
}

// ---- folders and files --------------------------------------------------------------------------

LString CActionFrame::GetTempFolder(bool create) {
  if (shared().tempFolder.empty()) {
    LString code;
    // The product code names a folder of the temporary folder, so it must be a GUID: a code of
    // dots and blanks alone would name the temporary folder itself or its parent.
    if (GetProperty(prop::ProductCode, code) == 1 && !IsGuid(code)) WriteLog(u"Path Refused：" + code);
    if (IsGuid(code)) {
      LString path = launchTempFilePath(code);
      if (!path.empty()) shared().tempFolder = launchAppendBackslash(path);
    }
  }
  if (create && !shared().tempFolder.empty()) MakeSureDirectoryPathExistsW(shared().tempFolder.c_str());
  WriteLog(u"一時フォルダ：" + shared().tempFolder);
  return shared().tempFolder;
}

LString CActionFrame::GetInstInfoPath() { return GetTempFolder(false) + u"InstInfo.dat"; }

bool CActionFrame::CopyFileLogged(const LString& from, const LString& to) {
  WriteLog(u"Copy File");
  WriteLog(u"From：" + from);
  WriteLog(u"To：" + to);
  if (!CopyFileW(from.c_str(), to.c_str(), FALSE)) {
    LogError(GetLastError(), u"CopyFile-Fail");
    return false;
  }
  WriteLog(u"Copy File-Success");
  return true;
}

bool CActionFrame::DeleteFileLogged(const LString& path) {
  WriteLog(u"DeleteFile：" + path);
  DWORD a = path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path.c_str());
  if (a == INVALID_FILE_ATTRIBUTES || (a & FILE_ATTRIBUTE_DIRECTORY)) {
    WriteLog(u"File Not Found：" + path);
    return false;
  }
  if (a & FILE_ATTRIBUTE_READONLY) {
    DWORD want = a & ~DWORD(FILE_ATTRIBUTE_READONLY);
    if (!SetFileAttributesW(path.c_str(), want)) {
      LogError(GetLastError(), u"SetFileAttributes-Fail" + LString(u" Attr = ") + Hex(want));
      return false;
    }
    WriteLog(u"SetFileAttributes-Success");
  }
  if (!DeleteFileW(path.c_str())) {
    LogError(GetLastError(), u"DeleteFile-Fail");
    return false;
  }
  WriteLog(u"DeleteFile-Success");
  return true;
}

namespace {
// Walks the names of a path: false at a name of dots and blanks alone other than "." (Windows
// cuts such a name to "." or ".."); `below` tells whether some name leads down.
bool namesStay(const LString& path, bool& below) {
  below = false;
  size_t start = 0;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i < path.size() && path[i] != u'\\' && path[i] != u'/') continue;
    const LString part = path.substr(start, i - start);
    start = i + 1;
    if (part.empty() || part == u".") continue;
    if (part.find_first_not_of(u". ") == LString::npos) return false;
    below = true;
  }
  return true;
}
}  // namespace

bool StaysBelow(const LString& relative) {
  if (relative.find(u':') != LString::npos) return false;
  if (!relative.empty() && (relative[0] == u'\\' || relative[0] == u'/')) return false;
  bool below = false;
  return namesStay(relative, below) && below;
}

bool IsPlainFolder(const LString& folder) {
  size_t rest = 0;
  if (folder.size() >= 3 && folder[1] == u':' && (folder[2] == u'\\' || folder[2] == u'/') &&
      ((folder[0] >= u'A' && folder[0] <= u'Z') || (folder[0] >= u'a' && folder[0] <= u'z')))
    rest = 2;
  else if (folder.empty() || (folder[0] != u'\\' && folder[0] != u'/'))
    return false;
  if (folder.find(u':', rest) != LString::npos) return false;
  bool below = false;
  return namesStay(folder.substr(rest), below);
}

bool IsGuid(const LString& text) {
  static constexpr char16_t kShape[] = u"{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";
  if (text.size() != std::size(kShape) - 1) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool hex = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    if (kShape[i] == u'X' ? !hex : c != kShape[i]) return false;
  }
  return true;
}

bool DeleteDirectory(CActionFrame& frame, const LString& folder) {
  DWORD a = GetFileAttributesW(folder.c_str());
  if (folder.empty() || a == INVALID_FILE_ATTRIBUTES || !(a & FILE_ATTRIBUTE_DIRECTORY)) {
    frame.WriteLog(u"DeleteDirectory-None：" + folder);
    return true;
  }
  if (DeleteTree(frame, folder)) {
    frame.WriteLog(u"DeleteDirectory-Success：" + folder);
    return true;
  }
  if (!exists(folder)) {
    frame.WriteLog(u"DeleteDirectory-None：" + folder);
    return true;
  }
  frame.WriteLog(u"DeleteDirectory-Fail：" + folder);
  return false;
}

void SplitPath(const LString& path, LString* drive, LString* folder, LString* name, LString* extension) {
  LString rest = path, d, f, n, e;
  if (rest.size() >= 2 && rest[1] == u':') {
    d = rest.substr(0, 2);
    rest = rest.substr(2);
  }
  size_t slash = rest.find_last_of(u"\\/");
  if (slash != LString::npos) {
    f = rest.substr(0, slash + 1);
    rest = rest.substr(slash + 1);
  }
  size_t dot = rest.rfind(u'.');
  if (dot != LString::npos) {
    e = rest.substr(dot);
    rest = rest.substr(0, dot);
  }
  n = rest;
  if (drive) *drive = d.substr(0, 2);
  if (folder) *folder = f.substr(0, 255);
  if (name) *name = n.substr(0, 255);
  if (extension) *extension = e.substr(0, 255);
}

// ---- profile files --------------------------------------------------------------------------------

bool GetProfileSectionNames(const LString& file, LStringList& out) {
  out.clear();
  DWORD room = 2048;
  std::vector<char16_t> buf(room, u'\0');
  DWORD n = GetPrivateProfileSectionNamesW(buf.data(), room, file.c_str());
  if (n == 0) return false;
  while (n >= room - 2) {
    room += 2048;
    buf.assign(room, u'\0');
    n = GetPrivateProfileSectionNamesW(buf.data(), room, file.c_str());
  }
  for (const char16_t* p = buf.data(); *p; p += std::char_traits<char16_t>::length(p) + 1) out.push_back(p);
  return true;
}

bool ReadProfileValue(const std::pair<LString, LString>& fileSection, const LString& key, const LString& fallback,
                      LString& value) {
  std::vector<char16_t> buf(2049, u'\0');
  GetPrivateProfileStringW(fileSection.second.c_str(), key.c_str(), u"~", buf.data(), DWORD(buf.size()),
                           fileSection.first.c_str());
  if (LString(buf.data()) == u"~") {
    value = fallback;
    return false;
  }
  value = buf.data();
  return true;
}

bool GetEntry(CActionFrame& frame, std::pair<LString, LString>& fileSection, const LString& section, const LString& key,
              LString& value) {
  fileSection.second = section;
  ReadProfileValue(fileSection, key, u"", value);
  frame.WriteLog(u"SetSection：" + section);
  frame.WriteLog(u"GetEntry  ：" + key + u" = " + value);
  return !value.empty();
}

bool CActionFrame::ReadVersionEntry(std::pair<LString, LString>& fileSection, const LString& section, const LString& key,
                                    LString& value) {
  if (GetEntry(*this, fileSection, section, key, value)) return true;
  return GetEntry(*this, fileSection, ProductVariantWord(GetInstallVersion()) + u"_Info", key, value);
}

void ReplaceStr(CActionFrame& frame, LString& text, const LString* program, const LString* guid) {
  bool replaced = false;
  auto apply = [&](const LString& token, const LString& value) {
    if (text.find(token) == LString::npos) return;
    replaceAll(text, token, value);
    replaced = true;
  };
  apply(u"{@AppPath@}", u"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\");
  if (program) apply(u"{@ExeName@}", *program);
  if (guid) apply(u"{@GUID@}", *guid);
  if (guid) apply(u"{@REG_GUID@}", frame.PackedGuid(*guid));
  if (text.find(u"{@TEMPDIR@}") != LString::npos) apply(u"{@TEMPDIR@}", frame.GetTempFolder(false));
  if (text.find(u"{@PROGRAMFOLDER@}") != LString::npos) {
    LString pf;
    if (frame.GetProperty(prop::ProgramFilesFolder, pf) == 1) apply(u"{@PROGRAMFOLDER@}", launchAppendBackslash(pf));
  }
  if (text.find(u"{@SYSTEM32@}") != LString::npos)
    apply(u"{@SYSTEM32@}", launchAppendBackslash(launchShellFolderPath(CSIDL_SYSTEM, u"")));
  if (replaced) frame.WriteLog(u"ReplaceStr：" + text);
}

bool CsvData_s_v(const LString& text, LStringList& out) {
  out.clear();
  LString field;
  int quotes = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c == u',') {
      if (quotes % 2 == 0) {
        out.push_back(field);
        field.clear();
        quotes = 0;
      } else {
        field += c;
      }
      continue;
    }
    if (c == u'"') {
      ++quotes;
      if (quotes == 1 || i + 1 == text.size()) continue;
      char16_t next = text[i + 1];
      if (next == u'"') {
        field += u'"';
        ++quotes;
        ++i;
      } else if (next != u',') {
        --quotes;
      }
      continue;
    }
    field += c;
  }
  out.push_back(field);
  return true;
}

// ---- progress ------------------------------------------------------------------------------------

void CActionFrame::StepInstallerProgress() {
  shared().progressDone = false;
  if (shared().productName.empty()) {
    LString name;
    if (GetProperty(prop::ProductName, name) == 1 || GetActionData(prop::ProductName, name)) shared().productName = name;
  }
  const LString& name = shared().productName;
  if (name.empty()) return;
  for (HWND top = FindWindowExA(nullptr, nullptr, nullptr, nullptr); top && !shared().progressDone;
       top = FindWindowExA(nullptr, top, nullptr, nullptr)) {
    char16_t title[2049] = {};
    GetWindowTextW(top, title, 2049);
    if (LString(title).compare(0, name.size(), name) != 0) continue;
    std::vector<HWND> stack{top};
    while (!stack.empty()) {
      HWND parent = stack.back();
      stack.pop_back();
      for (HWND child = FindWindowExA(parent, nullptr, nullptr, nullptr); child;
           child = FindWindowExA(parent, child, nullptr, nullptr)) {
        stack.push_back(child);
        char16_t cls[2049] = {};
        GetClassNameW(child, cls, 2049);
        if (Upper(cls).find(u"PROGRESS32") == LString::npos) continue;
        SendMessageA(child, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
        LRESULT pos = SendMessageA(child, PBM_GETPOS, 0, 0);
        if (pos <= 0 || pos >= 100) SendMessageA(child, PBM_SETSTEP, 10, 0);
        SendMessageA(child, PBM_STEPIT, 0, 0);
        shared().progressDone = true;
      }
    }
  }
}
