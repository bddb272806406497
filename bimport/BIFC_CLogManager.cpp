// The import log: units, entity scopes, the repeat rule, item logs.
#include "BIFC_CLogManager.h"
#include <unistd.h>
#include <cerrno>
#include <string>
#include <string_view>
#include "B_CIfcEntity.h"
#include "BIFC_CProduct.h"
#include "framekit.h"
#include "win32/winsys.h"

std::vector<BIFC_CLogFileUnit> BIFC_CLogManager::m_vLogFileStack;
BIFC_CLogFileUnit BIFC_CLogManager::m_sDummyUnit;
uint64_t BIFC_CLogManager::s_nMessages = 0;

namespace {

time_t systemClock() { return std::time(nullptr); }
BIFC_CLogFileUnit::Clock g_clock = &systemClock;

constexpr int kAttempts = 3;
const char kSeparator[] = "\r\n-------------------------------------\r\n\r\n";
const char kSeeAbove[] = "See Above(Already Output Item)\r\n";
const char kUserTag[] = "[USER_LOG]";

// Title of a path: the name without its folder and extension.
CString fileTitle(const char* path) {
  CString p(path ? path : "");
  int slash = -1;
  for (int i = 0; i < p.GetLength(); ++i) {
    const auto b = static_cast<BYTE>(p[i]);
    if (IsDBCSLeadByte(b)) {
      ++i;
      continue;
    }
    if (b == '\\' || b == '/') slash = i;
  }
  CString name = p.Mid(slash + 1);
  const int dot = name.ReverseFind('.');
  return dot > 0 ? name.Left(dot) : name;
}

// A sheet name becomes part of a file name in the work folder. The name comes from the IFC file
// (a storey's name), so characters that would name another folder or are not allowed in a file
// name are replaced; double-byte characters are kept whole.
CString safeNamePart(const char* name) {
  // Built as a plain string, which becomes the CString once at the end.
  const std::string_view n(name ? name : "");
  std::string out;
  out.reserve(n.size());
  for (size_t i = 0; i < n.size(); ++i) {
    const auto b = static_cast<BYTE>(n[i]);
    if (IsDBCSLeadByte(b) && i + 1 < n.size()) {
      out.append(n.substr(i, 2));
      ++i;
      continue;
    }
    const bool bad = b < 0x20 || b == '\\' || b == '/' || b == ':' || b == '*' || b == '?' || b == '"' ||
                     b == '<' || b == '>' || b == '|';
    out.push_back(bad ? '_' : static_cast<char>(b));
  }
  if (out == "." || out == "..") return CString('_');
  return CString(std::string_view(out));
}

// A file this call creates. A name taken already (in any case, as names in the work folder are
// matched) is left as it is, so one look-up of the name serves both the test and the open.
class CNewFile : public CFile {
 public:
  // FALSE when the file was not created; `taken` then tells whether its name is in use.
  BOOL Create(const CString& path, bool& taken) {
    taken = false;
    FILE* f = _fsopen(path, "wbx", _SH_DENYRW);
    if (!f) {
      taken = errno == EEXIST;
      return FALSE;
    }
    m_file = f;
    m_path = path;
    return TRUE;
  }
};

std::unique_ptr<CFile> openFile(const CString& path, UINT flags) {
  auto f = std::make_unique<CFile>();
  if (!f->Open(path, flags)) return nullptr;
  return f;
}

// Writes one line; a file exception is retried after 10 ms, at most three attempts in all. With
// `mark` each retry adds " (Write Retried)" before the line end.
void writeRetried(CFile& file, CString line, bool mark) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    try {
      file.Write(line.GetString(), static_cast<UINT>(line.GetLength()));
      return;
    } catch (CFileException* e) {
      e->Delete();
      ::usleep(10000);
      if (mark && line.GetLength() >= 2 && line.Right(2) == "\r\n")
        line = line.Left(line.GetLength() - 2) + " (Write Retried)\r\n";
    }
  }
}

CString tabs(size_t n) { return CString('\t', static_cast<int>(n)); }
CString itemPrefix(int levels) { return CString(' ', 5 * levels); }

}  // namespace

// ---- unit ------------------------------------------------------------------------------------

void BIFC_CLogFileUnit::SetClock(Clock clock) { g_clock = clock ? clock : &systemClock; }

void BIFC_CLogFileUnit::OpenImportLog(const char* ifcPath) {
  m_strFileTitle = fileTitle(ifcPath);
  CString path = CString(BGB_sCSys.pathData.GetDir_Work()) + m_strFileTitle + "_ifc_import_log.tmp";
  CFileStatus st;
  bool recent = false;
  if (CFile::GetStatus(path, st)) {
    const time_t now = g_clock();
    // A modification time in the future counts as recent.
    recent = (static_cast<long long>(now) - st.m_mtime) / 60 < 5;
  }
  if (recent) {
    m_pImportLog = openFile(path, CFile::modeWrite | CFile::modeCreate | CFile::modeNoTruncate | CFile::shareExclusive);
    if (m_pImportLog) {
      m_pImportLog->SeekToEnd();
      writeRetried(*m_pImportLog, kSeparator, false);
    }
  } else {
    m_pImportLog = openFile(path, CFile::modeWrite | CFile::modeCreate | CFile::shareExclusive);
  }
}

bool BIFC_CLogFileUnit::PushEntity(const B_CIfcEntity& entity, bool item) {
  // The number first: a scope of the innermost scope's entity opens nothing (readers that call
  // each other often open the same entity's scope twice).
  const bool valid = entity.IsValid();
  const int32_t id = valid ? static_cast<int32_t>(entity.GetP21ID()) : 0;
  if (!m_vScopes.empty() && m_vScopes.back().id == id) return false;
  CEntityScope& s = m_vScopes.emplace_back();
  if (valid) {
    s.entity = entity;
    s.textsRead = false;
    s.id = id;
  }
  s.itemNo = item ? 0 : -1;
  return true;
}

bool BIFC_CLogFileUnit::PushEntity(const CEntityScope& scope) {
  if (!m_vScopes.empty() && m_vScopes.back().id == scope.id) return false;
  m_vScopes.push_back(scope);
  return true;
}

bool BIFC_CLogFileUnit::PopEntity() {
  if (m_vScopes.empty()) {
    if (m_pImportLog) {
      m_pImportLog->Flush();
      m_pImportLog->Close();
      m_pImportLog.reset();
    }
    return true;
  }
  CEntityScope& s = m_vScopes.back();
  if (m_pImportLog && s.headerWritten) {
    CString line;
    line.Format("%s</#%d>\r\n", tabs(m_vScopes.size() - 1).GetString(), s.id);
    writeRetried(*m_pImportLog, line, true);
  }
  if (m_bItemLogStarted && s.itemHeaderWritten) {
    int levels = 0;
    for (size_t i = 0; i + 1 < m_vScopes.size(); ++i)
      if (m_vScopes[i].itemNo >= 0) ++levels;
    CString line = itemPrefix(levels) + " " + CString('-', 35) + "\r\n";
    if (levels == 0) line += "\r\n";
    WriteItemLog(line);
  }
  m_vScopes.pop_back();
  return false;
}

void BIFC_CLogFileUnit::WriteImportLog(const CString& line) {
  if (m_pImportLog) writeRetried(*m_pImportLog, line, true);
}

void BIFC_CLogFileUnit::WriteItemLog(const CString& line) {
  if (!m_bItemLogStarted) return;
  if (!m_pItemLog && !CreateItemLog()) return;
  writeRetried(*m_pItemLog, line, false);
}

// The item log of the sheet is made at its first line: a sheet without items (most storeys of a
// large model) leaves no file behind and costs no file work. The name is the first one free when
// the file is made, so the files of one import come out named as if each had been made when its
// sheet started.
bool BIFC_CLogFileUnit::CreateItemLog() {
  CString path = m_strItemLogBase + "_log.tmp";
  auto file = std::make_unique<CNewFile>();
  bool taken = false;
  for (int n = 1; !file->Create(path, taken) && taken; ++n) path.Format("%s(%d)_log.tmp", m_strItemLogBase.GetString(), n);
  if (!file->IsOpen()) {
    m_bItemLogStarted = false;   // no item log for this sheet
    return false;
  }
  m_pItemLog = std::move(file);
  m_strItemLogPath = path;
  return true;
}

void BIFC_CLogFileUnit::ReadTexts(CEntityScope& s) {
  if (s.textsRead) return;
  s.textsRead = true;
  if (s.entity.IsValid()) {
    s.type = s.entity.GetType();
    if (s.entity.GetAttr("Name", s.name)) BIFC_CProductAttr::CutName(s.name);
    s.guid = s.entity.GetGUID();
  }
  s.entity = B_CIfcEntity();
}

// Headers of the scopes [0, end) not yet announced; `indent` ends with one tab per scope.
void BIFC_CLogFileUnit::WriteHeaders(size_t end, CString& indent) {
  for (size_t i = 0; i < end; ++i) {
    CEntityScope& s = m_vScopes[i];
    if (!s.headerWritten) {
      ReadTexts(s);
      CString line;
      line.Format("%s<#%d Type[%s] Name[%s] GUID[%s]>\r\n", indent.GetString(), s.id, s.type.GetString(),
                  s.name.GetString(), s.guid.GetString());
      WriteImportLog(line);
      m_setWritten.insert(s.id);
      s.headerWritten = true;
    }
    indent += "\t";
  }
}

// The repeat rule: an entity whose lines stand in this import log already is announced once
// more with "See Above" and its content is not written again.
bool BIFC_CLogFileUnit::RepeatSuppresses() {
  if (m_vScopes.empty()) return false;
  const CEntityScope& inner = m_vScopes.back();
  if (inner.headerWritten || !m_setWritten.count(inner.id)) return false;
  size_t i = m_vScopes.size() - 1;
  while (i > 0) {
    const CEntityScope& outer = m_vScopes[i - 1];
    if (outer.alreadyOutput) return true;   // inside a repeat already reported
    if (outer.headerWritten || !m_setWritten.count(outer.id)) break;
    --i;
  }
  CString indent;
  WriteHeaders(i, indent);
  CEntityScope& rep = m_vScopes[i];
  ReadTexts(rep);
  CString line;
  line.Format("%s<#%d Type[%s] Name[%s] GUID[%s]>\r\n", indent.GetString(), rep.id, rep.type.GetString(),
              rep.name.GetString(), rep.guid.GetString());
  WriteImportLog(line);
  rep.headerWritten = true;
  rep.alreadyOutput = true;
  WriteImportLog(indent + "\t" + kSeeAbove);
  return true;
}

void BIFC_CLogFileUnit::WriteLine(const char* tag, const char* text, int code) {
  if (code >= 0) AddUserInfo(BIFC_CLogManager::UserText(code));
  if (!m_pImportLog) return;
  if (RepeatSuppresses()) return;
  CString indent;
  WriteHeaders(m_vScopes.size(), indent);
  WriteImportLog(indent + tag + (text ? text : "") + "\r\n");
}

void BIFC_CLogFileUnit::WriteItemHeader(CEntityScope& s, const CString& prefix) {
  if (s.itemNo == 0) s.itemNo = m_nNextItemNo++;
  CString tag;
  if (s.itemNo > 0) tag.Format("[%03d]", s.itemNo);
  ReadTexts(s);
  CString line;
  line.Format("%s%s %s:<%s> %s:<%s>\r\n", prefix.GetString(), tag.GetString(), "名称", s.name.GetString(),
              "エンティティ種別", s.type.GetString());
  WriteItemLog(line);
  s.itemHeaderWritten = true;
}

void BIFC_CLogFileUnit::AddUserInfo(const char* text) {
  if (!m_bItemLogStarted || (!m_pItemLog && !CreateItemLog())) return;
  int levels = 0;
  for (CEntityScope& s : m_vScopes) {
    if (s.itemNo < 0) continue;
    if (!s.itemHeaderWritten) WriteItemHeader(s, itemPrefix(levels));
    ++levels;
  }
  const CString prefix = itemPrefix(levels);
  const CString line = prefix + (text ? text : "");
  WriteLine(kUserTag, line, -1);
  WriteItemLog(line + "\r\n");
}

void BIFC_CLogFileUnit::StartSheetLog(const char* sheetName) {
  CloseSheetLog(nullptr);
  m_strItemLogBase = CString(BGB_sCSys.pathData.GetDir_Work()) + m_strFileTitle + "_" + safeNamePart(sheetName);
  m_bItemLogStarted = true;
}

bool BIFC_CLogFileUnit::CloseSheetLog(CString* path) {
  if (path) path->Empty();
  m_bItemLogStarted = false;
  m_strItemLogBase.Empty();
  if (!m_pItemLog) {
    m_strItemLogPath.Empty();
    return false;
  }
  m_pItemLog->Flush();
  const ULONGLONG length = m_pItemLog->GetLength();
  m_pItemLog->Close();
  m_pItemLog.reset();
  bool kept = true;
  if (length == 0) {
    try {
      CFile::Remove(m_strItemLogPath);
    } catch (CFileException* e) {
      e->Delete();
    }
    kept = false;
  } else if (path) {
    *path = m_strItemLogPath;
  }
  m_strItemLogPath.Empty();
  return kept;
}

bool BIFC_CLogFileUnit::CheckItemLogInfo(CString& tag) const {
  if (m_vScopes.empty()) return false;
  const CEntityScope& s = m_vScopes.back();
  if (!s.itemHeaderWritten || s.itemNo <= 0) return false;
  tag.Format("[%03d]", s.itemNo);
  return true;
}

void BIFC_CLogFileUnit::Close() {
  CloseSheetLog(nullptr);
  if (m_pImportLog) {
    m_pImportLog->Flush();
    m_pImportLog->Close();
    m_pImportLog.reset();
  }
}

// ---- manager ---------------------------------------------------------------------------------

BIFC_CLogManager::BIFC_CLogManager(const char* ifcPath) {
  PushUnit();
  m_bOpened = 1;
  CurrentUnit().OpenImportLog(ifcPath);
}

BIFC_CLogManager::BIFC_CLogManager(const B_CIfcEntity& entity, bool item)
    : m_bOpened(CurrentUnit().PushEntity(entity, item) ? 1 : 0) {}

BIFC_CLogManager& BIFC_CLogManager::operator=(const BIFC_CLogManager& other) {
  m_bOpened = other.m_bOpened;
  return *this;
}

BIFC_CLogManager::~BIFC_CLogManager() {
  if (!m_bOpened) return;
  if (CurrentUnit().PopEntity() && !m_vLogFileStack.empty()) PopUnit();
}

void BIFC_CLogManager::PushUnit() { m_vLogFileStack.emplace_back(); }

void BIFC_CLogManager::PopUnit() {
  if (m_vLogFileStack.empty()) return;
  m_vLogFileStack.back().Close();
  m_vLogFileStack.pop_back();
}

BIFC_CLogFileUnit& BIFC_CLogManager::CurrentUnit() {
  return m_vLogFileStack.empty() ? m_sDummyUnit : m_vLogFileStack.back();
}

const char* BIFC_CLogManager::Tag(int kind) {
  switch (kind) {
    case REPORT: return "[REPORT]           : ";
    case UNSUPPORTED: return "[UNSUPPORTED]      : ";
    case FAILED: return "[FAILED]           : ";
    case ILLEGAL: return "[ILLEGAL]          : ";
    case UNEXPECTED_ERROR: return "[UNEXPECTED ERROR] : ";
    case WARN: return "[WARN]             : ";
    default: return "[UNKNOWN ERROR]    : ";
  }
}

const char* BIFC_CLogManager::UserText(int code) {
  switch (code) {
    case 1: return "図形の展開ができませんでした。";
    case 257: return "予期しないエラーが発生し、処理を中断しました。";
    case 259: return "有効な、もしくはサポート範囲のデータが存在せず、処理できませんでした。";
    case 513: return "データが不正なため、処理できませんでした。";
    case 514: return "データの矛盾が発生したため、処理を中止しました。";
    case 515: return "必須のデータが存在せず(取得できず)、処理できませんでした。";
    case 516: return "必須のデータが存在せず(取得できず)、正しく処理できていない可能性があります。";
    case 517: return "位置情報が正しく取得できませんでした。";
    case 518: return "データに不正な部分があり、展開が不完全な可能性があります。";
    case 769: return "未サポートのデータ形式でした。";
    case 770: return "データ処理が未実装のため、処理できませんでした。";
    case 771: return "未知もしくは仕様外のデータのため、処理できませんでした。";
    case 772: return "文字列データは未サポートのため、処理しませんでした。";
    case 773: return "立体を直接的に表現するデータでないため、処理しませんでした。";
    default: return code >= 0 ? "予期しないエラーが発生し、正しく処理できていない可能性があります。" : nullptr;
  }
}

void BIFC_CLogManager::AddInfo(INFOKIND kind, const char* text, int code) {
  ++s_nMessages;
  CurrentUnit().WriteLine(Tag(kind), text, code);
}

void BIFC_CLogManager::SpecifiedInfo(INFOKIND kind, const char* className, const char* methodName,
                                     const char* text, int code) {
  CString line;
  line.Format("%s::%s() : %s", className ? className : "", methodName ? methodName : "", text ? text : "");
  AddInfo(kind, line, code);
}

void BIFC_CLogManager::Report(const char* c, const char* m, const char* t) { SpecifiedInfo(REPORT, c, m, t, -1); }
void BIFC_CLogManager::Unsupported(const char* c, const char* m, const char* t, int code) {
  SpecifiedInfo(UNSUPPORTED, c, m, t, code);
}
void BIFC_CLogManager::Failed(const char* c, const char* m, const char* t, int code) {
  SpecifiedInfo(FAILED, c, m, t, code);
}
void BIFC_CLogManager::Illegal(const char* c, const char* m, const char* t, int code) {
  SpecifiedInfo(ILLEGAL, c, m, t, code);
}
void BIFC_CLogManager::Error(const char* c, const char* m, const char* t, int code) {
  SpecifiedInfo(UNEXPECTED_ERROR, c, m, t, code);
}

void BIFC_CLogManager::AddUserInfo(const char* text) {
  ++s_nMessages;
  CurrentUnit().AddUserInfo(text);
}
// The dummy unit stands for "no import log": it opens no item log either.
void BIFC_CLogManager::StartSheetLog(const char* sheetName) {
  if (!m_vLogFileStack.empty()) CurrentUnit().StartSheetLog(sheetName);
}
bool BIFC_CLogManager::CloseSheetLog(CString* path) { return CurrentUnit().CloseSheetLog(path); }
bool BIFC_CLogManager::CheckItemLogInfo(CString& tag) { return CurrentUnit().CheckItemLogInfo(tag); }
