// The version-shift engine (see VerShift.h).
#include "VerShift.h"
#include <cstring>

namespace {

void replaceAll(LString& text, const LString& from, const LString& to) {
  for (size_t at = text.find(from); at != LString::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

void writeLine(FILE* f, const LString& text) {
  std::string line = ToCodePage(text) + "\r\n";
  std::fwrite(line.data(), 1, line.size(), f);
}

// The entries of a folder listing that are folders (or files), "." and ".." left out.
LStringList entries(const LString& pattern, bool folders) {
  LStringList out;
  WIN32_FIND_DATAW data{};
  HANDLE h = FindFirstFileW(pattern.c_str(), &data);
  if (h == INVALID_HANDLE_VALUE) return out;
  do {
    LString name = data.cFileName;
    if (name == u"." || name == u"..") continue;
    if (bool(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == folders) out.push_back(name);
  } while (FindNextFileW(h, &data));
  FindClose(h);
  return out;
}

int leadingNumber(const LString& text) {
  long long v = 0;
  for (size_t i = 0; i < text.size() && text[i] >= u'0' && text[i] <= u'9' && v < 0x7FFFFFFF; ++i)
    v = v * 10 + (text[i] - u'0');
  return int(std::min<long long>(v, 0x7FFFFFFF));
}

LString nameOf(const LString& path) {
  size_t cut = path.rfind(u'\\');
  return cut == LString::npos ? path : path.substr(cut + 1);
}

}  // namespace

LString VerShiftTimeStamp() {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  char buf[128];
  std::snprintf(buf, sizeof buf, "%02d/%02d %02d", t.wMonth, t.wDay, t.wHour);
  LString out(buf, buf + std::strlen(buf));
  std::snprintf(buf, sizeof buf, "%02d", t.wMinute);
  out += u"：" + LString(buf, buf + std::strlen(buf));
  std::snprintf(buf, sizeof buf, "%02d", t.wSecond);
  out += u"：" + LString(buf, buf + std::strlen(buf));
  return out;
}

LString VerShiftRecordKey(const LString& record) {
  LString rest;
  if (!record.empty() && record[0] == u'"') {
    size_t close = record.find(u'"', 1);
    rest = close == LString::npos ? LString() : record.substr(close + 1);
  } else {
    size_t blank = record.find(u' ');
    rest = blank == LString::npos ? LString() : record.substr(blank + 1);
  }
  size_t start = rest.find_first_not_of(u" \t");
  if (start == LString::npos) return {};
  rest = rest.substr(start);
  size_t end = rest.find(u' ');
  if (end == LString::npos || end == 0) return {};
  return rest.substr(0, end);
}

CVerShiftScope::CVerShiftScope(CVerShift& engine, const LString& name) : m_engine(engine), m_name(name) {
  m_engine.Log(m_name + u" S");
  ++m_engine.LogLevel;
}

CVerShiftScope::~CVerShiftScope() {
  --m_engine.LogLevel;
  m_engine.Log(m_name + u" E");
}

CVerShift::CVerShift(const LString& logPath) : m_logPath(logPath) {
  m_log = _wfsopen(logPath.c_str(), u"wt", _SH_DENYNO);
  Log(u"Start VerShift：" + VerShiftTimeStamp());
}

CVerShift::~CVerShift() {
  if (m_log) std::fclose(m_log);
}

void CVerShift::Log(const LString& text) {
  if (!m_log) return;
  writeLine(m_log, LString(size_t(std::max(LogLevel, 0)) * 3, u' ') + text);
  std::fflush(m_log);
}

void CVerShift::LogNumber(const LString& text, long long number) { Log(text + Num(number)); }

LString CVerShift::BackupFolder() const {
  return launchShellFolderPath(CSIDL_COMMON_APPDATA, u"") + u"Velmor\\" + AppName + u"\\BK_Frm\\";
}

bool CVerShift::GetNewVerShift(LStringList& records) {
  CVerShiftScope scope(*this, u"GetNewVerShift");
  const LString appData = launchShellFolderPath(CSIDL_APPDATA, u"");
  size_t at = appData.find(u"\\Application Data");
  if (at == LString::npos) at = appData.find(u"\\AppData");
  if (at == LString::npos) {
    LogNumber(u"Err：", 364);
    return false;
  }
  size_t lastSlash = at == 0 ? LString::npos : appData.rfind(u'\\', at - 1);
  if (lastSlash == LString::npos) {
    LogNumber(u"Err：", 374);
    return false;
  }
  LString tail = appData.substr(at);
  if (!tail.empty() && tail.back() == u'\\') tail.pop_back();
  const LString profiles = appData.substr(0, lastSlash + 1);
  const LString pattern =
      launchAppendBackslash(launchAppendBackslash(profiles + u"???" + tail) + u"Velmor\\" + AppName);
  Log(u"Find Path：" + pattern);
  LStringList users;
  if (!GetBasePathS(profiles, pattern, users)) {
    LogNumber(u"Err：", 390);
    return false;
  }
  return GetFrmFileData(users, records);
}

bool CVerShift::GetBasePathS(const LString& profiles, const LString& pattern, LStringList& users) {
  CVerShiftScope s(*this, u"GetBasePathS");
  for (const LString& user : entries(profiles + u"*.*", true)) {
    LString candidate = pattern;
    replaceAll(candidate, u"???", user);
    Log(u"Chk Path ：" + candidate);
    if (GetFileAttributesW(candidate.c_str()) == INVALID_FILE_ATTRIBUTES) continue;
    Log(u"AddPath：" + candidate);
    users.push_back(launchAppendBackslash(candidate));
  }
  return !users.empty();
}

bool CVerShift::GetFrmFileData(const LStringList& users, LStringList& records) {
  CVerShiftScope s(*this, u"GetFrmFileData");
  for (const LString& user : users) {
    std::map<LString, LString> found;
    GetFrmFileData2(user, found);
    for (const auto& [name, record] : found) {
      records.push_back(record);
      Log(u"AddFrm：" + record);
    }
  }
  return true;
}

bool CVerShift::GetFrmFileData2(const LString& folder, std::map<LString, LString>& records) {
  CVerShiftScope scope(*this, u"GetFrmFileData2");
  Log(u"Chk Bbase Path：" + folder);
  std::map<LString, int> versions;
  for (const LString& name : entries(folder + u"*.*", true)) {
    const int n = leadingNumber(name);
    Log(u"Find Folder：" + name);
    if (n < 1 || n > CheckVersion) {
      LogNumber(u"Folder Ver Error：", n);
      continue;
    }
    Log(u"Get Frm Chk Folder：" + folder + name);
    GetFrmData(folder + name + u"\\", n, records, versions);
  }
  GetFrmData(folder, CheckVersion, records, versions);
  return true;
}

void CVerShift::GetFrmData(const LString& folder, int version, std::map<LString, LString>& records,
                           std::map<LString, int>& versions) {
  CVerShiftScope scope(*this, u"GetFrmData");
  Log(u"Path：" + folder);
  for (const LString& name : entries(folder + u"*.frm", false)) {
    Log(u"Find Frm File：" + name);
    LString record = RecData;
    replaceAll(record, u"XXXX", name);
    replaceAll(record, u"YYYY", ChkVer);
    m_delete.push_back(folder + name);
    m_backup.push_back(folder + name);
    Log(u"File：" + folder + name);
    auto it = versions.find(name);
    if (it == versions.end() || it->second < version) {
      Log((it == versions.end() ? u"Add Data Frm：" : u"Rep Data Frm：") + record);
      records[name] = record;
      versions[name] = version;
      LogNumber(u"Folder Ver：", version);
    }
  }
}

bool CVerShift::WriteFile(const LString& file, const LStringList& records) {
  CVerShiftScope scope(*this, u"WriteFile");
  if (file.empty()) {
    LogNumber(u"Err：", 179);
    return false;
  }
  Log(u"File：" + file);
  FILE* f = _wfsopen(file.c_str(), u"wt", _SH_DENYRW);
  if (!f) {
    LogNumber(u"Err：", 217);
    return false;
  }
  {
    CVerShiftScope data(*this, u"Write Data");
    LStringList lines{VerShiftVer, KidoAppNo};
    lines.insert(lines.end(), records.begin(), records.end());
    for (const LString& line : lines) {
      writeLine(f, line);
      Log(line);
    }
  }
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) {
    LogNumber(u"Err：", 208);
    return false;
  }
  CopyFile(file);
  return true;
}

void CVerShift::CopyFile(const LString& file) {
  CVerShiftScope scope(*this, u"CopyFile");
  const LString folder = BackupFolder();
  if (launchPathKind(folder) != 1) {
    MakeSureDirectoryPathExistsW(folder.c_str());
    Log(u"CreateDir：" + folder);
  }
  auto copy = [&](const LString& path) {
    if (path.find(u'\\') == LString::npos) return;
    const LString target = folder + nameOf(path);
    CopyFileW(path.c_str(), target.c_str(), FALSE);
    Log(u"CopyFileFrom：" + path);
    Log(u"CopyFileTo：" + target);
  };
  copy(file);
  LogNumber(u"Code：", 311);
  for (const LString& path : m_backup) copy(path);
}

bool CVerShift::Write(const LString& file) {
  LStringList records;
  GetNewVerShift(records);
  bool ok = WriteFile(file, records);
  End();
  return ok;
}

void CVerShift::DelFile() {
  {
    CVerShiftScope scope(*this, u"DelFile");
    LStringList records;
    GetNewVerShift(records);
    CopyFile(u"");
    CVerShiftScope del(*this, u"DelFrm");
    for (const LString& path : m_delete) {
      DeleteFileW(path.c_str());
      Log(u"Delete File：" + path);
    }
  }
  End();
}

void CVerShift::GetFrmDataRec(const LString& placed, LStringList& kept) {
  CVerShiftScope s(*this, u"GetFrmDataRec");
  FILE* f = _wfsopen(placed.c_str(), u"rt", _SH_DENYRW);
  if (!f) {
    LogNumber(u"Err：", 233);
    return;
  }
  char buf[8192];
  int line = 0;
  while (std::fgets(buf, sizeof buf, f)) {
    LString text = FromCodePage(buf);
    while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r')) text.pop_back();
    if (++line < 3) continue;
    kept.push_back(text);
    Log(text);
  }
  std::fclose(f);
}

std::map<LString, LString> CVerShift::GetNameMap(const LStringList& list) {
  CVerShiftScope s(*this, u"GetNameMap");
  std::map<LString, LString> map;
  for (const LString& record : list) {
    LString key = VerShiftRecordKey(record);
    Log(key);
    map[key] = record;
  }
  return map;
}

bool CVerShift::DoVerShiftMerge(const LString& placed, const LString& output) {
  bool ok = false;
  {
    CVerShiftScope scope(*this, u"DoVerShiftMerge");
    LStringList fresh, kept;
    GetNewVerShift(fresh);
    GetFrmDataRec(placed, kept);
    const auto freshMap = GetNameMap(fresh);
    const auto keptMap = GetNameMap(kept);
    for (const auto& [key, record] : freshMap) {
      if (keptMap.count(key)) continue;
      kept.push_back(record);
      Log(u"Add Rec：" + record);
    }
    ok = WriteFile(output, kept);
  }
  End();
  return ok;
}

void CVerShift::End() {
  if (!m_log) return;
  Log(u"End   VerShift：" + VerShiftTimeStamp());
  std::fclose(m_log);
  m_log = nullptr;
  const LString folder = BackupFolder();
  if (launchPathKind(folder) != 1) MakeSureDirectoryPathExistsW(folder.c_str());
  CopyFileW(m_logPath.c_str(), (folder + u"VerShift.log").c_str(), FALSE);
}
