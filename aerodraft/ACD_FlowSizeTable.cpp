// The pipe-size table files: the selection tables, the size-change exclusion master and the
// history of used tables. Files are read whole and taken apart as text (line ends "\r\n" read as
// "\n", as the run-time's text mode does); they are written to a file beside the target and
// renamed over it, so a failed write never leaves a half-written table.
#include "ACD_FlowSizeTable.h"
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <atomic>
#include <random>
#include <string>
#include "ACC_SourceInfo.h"
#include "bcmnreg.h"
#include "bfiledlg.h"
#include "framekit.h"
#include "geomkit.h"
#include "lschk.h"
#include "mfc/afxfile.h"

// Turns the pipe-size tables, the exclusion master and the history into files and back. Reading
// runs from readTextFile, which delivers the whole text with "\n" line ends, to a callback that
// forEachLine feeds line by line; saving builds the whole text first and hands it to
// writeTextFile. What the savers write is what the parsers accept, so a change to one side needs
// the matching change on the other. No table is kept between calls: rows and notes live in the
// caller's arrays, and faults come back as status codes.
ACMD_SOURCE_INFO(".\\ACD_FlowSizeTable.cpp");

namespace {

// The host's standard exception for a missing target array.
constexpr int kNullTarget = 87;

// ---- file bytes --------------------------------------------------------------------------------

uint32_t readTextFile(const char* path, std::string& text) {
  text.clear();
  CFile file;
  CFileException why;
  if (!path || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary, &why)) return FLOW_ERR_OPEN;
  std::string bytes;
  try {
    char buf[8192];
    for (;;) {
      UINT n = file.Read(buf, sizeof buf);
      if (n == 0) break;
      bytes.append(buf, n);
    }
  } catch (CFileException* e) {
    e->Delete();
    return FLOW_ERR_READ;
  }
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Only a "\r" directly before a "\n" is dropped: "20,13\r\n" becomes "20,13\n", while a lone
    // "\r" stays in the text.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
  return 0;
}

// Writes `text` (line ends "\n") with "\r\n" line ends beside `path` and renames it over the file.
uint32_t writeTextFile(const char* path, std::string_view text) {
  if (!path || !*path) return FLOW_ERR_OPEN;
  DWORD attr = GetFileAttributesA(path);
  if (attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY)) return FLOW_ERR_OPEN;
  // Without this test the refusal would show only at the rename and come back as FLOW_ERR_WRITE
  // instead of FLOW_ERR_ACCESS.
  if (attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_READONLY)) return FLOW_ERR_ACCESS;
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  // A name of its own for every write, so that two writers of one table (two sessions sharing a
  // data folder) never rename each other's half-written file.
  static std::atomic<unsigned> s_writes{0};
  std::random_device seed;
  // The temporary name only extends the target's path, so both files lie in one folder and the
  // rename never crosses volumes.
  const std::string temp = std::string(path) + ".writing." + std::to_string(seed()) + "." + std::to_string(++s_writes);
  {
    CFile file;
    CFileException why;
    if (!file.Open(temp.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, &why))
      return why.m_cause == CFileException::accessDenied ? FLOW_ERR_ACCESS : FLOW_ERR_OPEN;
    try {
      if (!bytes.empty()) file.Write(bytes.data(), UINT(bytes.size()));
      // Closed inside the try, because closing can still fail on data not yet written out, and
      // before the rename, which needs the file released.
      file.Close();
    } catch (CFileException* e) {
      e->Delete();
      file.Abort();
      DeleteFileA(temp.c_str());
      return FLOW_ERR_WRITE;
    }
  }
  // Up to here the old table is untouched; if the replacement fails, only the temporary file goes.
  if (!MoveFileExA(temp.c_str(), path, MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileA(temp.c_str());
    return FLOW_ERR_WRITE;
  }
  return 0;
}

bool fileExists(const char* path) {
  CFileStatus status;
  return path && *path && CFile::GetStatus(path, status);
}

// ---- text ---------------------------------------------------------------------------------------

// The lines of a text, without their "\n"; a last line without one counts too.
template <class F>
void forEachLine(std::string_view text, F&& f) {
  // Numbers the lines from 1, empty ones included: "a\n\nb" gives 1 "a", 2 "" and 3 "b"; "a\n"
  // gives one line and an empty text none. The callback ends the walk by returning false.
  size_t start = 0;
  int number = 1;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    if (!f(text.substr(start, end - start), number++)) return;
    start = end + 1;
  }
}

// atoi and atof over a field that is not terminated; numbers beyond an int are held at its ends.
int toInt(std::string_view field) {
  std::string s(field);
  errno = 0;
  // Takes the leading number and ignores what follows: "25A" gives 25, a field without digits 0.
  // The limits are tested before the cast, since long may be wider than int.
  long v = std::strtol(s.c_str(), nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return int(v);
}
double toDouble(std::string_view field) { return std::strtod(std::string(field).c_str(), nullptr); }

// A double narrowed to single precision and widened back, as the tables keep their flows.
double narrowed(double v) {
  // NaN becomes 0, and values beyond the float range are held at its ends before the cast, whose
  // result would be undefined for them.
  if (std::isnan(v)) return 0.0;
  if (v > FLT_MAX) return FLT_MAX;
  if (v < -FLT_MAX) return -FLT_MAX;
  return double(float(v));
}

}  // namespace

// ---- folders and names ----------------------------------------------------------------------------

void GetFlowMasterDefaultPath(CString* folder) {
  if (!folder) return;
  // Without a common-data folder the tables are the host's work files: they go to its work
  // folder, never to whatever folder the program was started in.
  const char* common = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  *folder = common && *common ? common : BGB_sCSys.pathData.GetDir_Work();
}

void CreateFlowMasterFileInfoFromPath(const char* path, tagFLOW_MasterFileInfo* info) {
  if (!info) return;
  info->path = path ? path : "";
  bfileSplitPath(path, nullptr, nullptr, &info->title, nullptr);
}

CString acmdFlowJyogaiMasterPath() {
  CString path;
  GetFlowMasterDefaultPath(&path);
  path += FLOW_JYOGAI_TITLE;
  path += ".csv";
  return path;
}

CString acmdFlowHistoryPath() {
  std::string folder = BGB_sCSys.pathData.GetDir_UserData();
  char equip[64];
  // An empty result means that there is no place for a history. Folder and equipment name are
  // joined without a separator, so the user-data folder has to end in "\".
  if (folder.empty() || bcmnregGetEquipDirName(ADFT_EQUIP_DIR_INDEX, equip, int(sizeof equip)) == 0) return CString();
  return CString(folder + equip + "\\" + FLOW_HISTORY_FILE);
}

// ---- pipe-size tables -------------------------------------------------------------------------------

int acmdFlowFlowDecimals(double flow) {
  // The tolerance counts: a flow a hair below 1 equals 1 here and gets one decimal. Through
  // acmdFlowRoundFlow 0.456 becomes 0.46, 12.34 becomes 12.3 and 147.6 becomes 148. A negative
  // flow falls through to no decimals.
  if (lfigCmpr1D(flow, 0.0) >= 0 && lfigCmpr1D(flow, 1.0) < 0) return 2;
  if (lfigCmpr1D(flow, 1.0) >= 0 && lfigCmpr1D(flow, 100.0) < 0) return 1;
  return 0;
}

double acmdFlowRoundFlow(double flow) { return lcalcRoundDouble(flow, acmdFlowFlowDecimals(flow)); }

uint32_t acmdFlowParseSizeTable(std::string_view text, FLOW_SizeTableRows& rows, CStringArray* notes) {
  if (!rows.handle && !rows.Create(50, 10)) return FLOW_ERR_READ;
  if (text.empty()) return 0;   // an empty file is a table without rows

  // Holds the last fault met, not the first. A faulty row does not end the walk, so the caller can
  // show the table together with the message.
  uint32_t status = 0;
  bool identified = false;
  bool havePrevSize = false;
  int prevSize = 0;
  double prevFlow = 0.0;
  forEachLine(text, [&](std::string_view line, int number) {
    if (number == 1) {
      // The identifier line: what stands before its first ";" holds "...,KOVO_SIZETABLE".
      size_t semi = line.find(';');
      if (semi != std::string_view::npos) line = line.substr(0, semi);
      size_t comma = line.find(',');
      identified = !line.empty() && comma != std::string_view::npos && line.substr(comma + 1) == std::string_view(FLOW_TABLE_ID);
      return identified;
    }
    if (line.empty()) return true;   // a blank line holds no row
    if (line[0] == ';') {
      if (number >= 3 && notes) notes->Add(CString(line.substr(1)));
      return true;
    }
    size_t semi = line.find(';');
    if (semi != std::string_view::npos) line = line.substr(0, semi);

    size_t comma = line.find(',');
    std::string_view sizeField = comma == std::string_view::npos ? line : line.substr(0, comma);
    std::string_view flowField = line;
    if (comma != std::string_view::npos) {
      flowField = line.substr(comma + 1);
      size_t second = flowField.find(',');
      if (second != std::string_view::npos) flowField = flowField.substr(0, second);
    }
    const int size = toInt(sizeField);
    // An empty field, as in "65,", is a size without a flow. It skips the flow tests and leaves
    // prevFlow alone, so the next flow is compared with the last one given.
    const bool flowGiven = !flowField.empty();
    double flow = flowGiven ? toDouble(flowField) : 0.0;

    if (size < 1 || size > 9999) status = FLOW_MSG_SIZE;
    if (havePrevSize && size <= prevSize) status = FLOW_MSG_ORDER;
    if (flowGiven) {
      // A negated range, so that NaN, for which both comparisons are false, is reported too.
      if (!(flow >= 0.0 && flow <= 999999.0)) status = FLOW_MSG_FLOW;
      // Equal flows pass, only a fall is a fault: 50,147 followed by 65,140 gives FLOW_MSG_ORDER.
      // A previous flow of 0 sets no lower bound.
      if (prevFlow > 0.0 && flow < prevFlow) status = FLOW_MSG_ORDER;
      prevFlow = flow;
    }
    // Kept before size 225 is left out below, so the next row is still compared with it: 225
    // followed by 200 is an order fault.
    havePrevSize = true;
    prevSize = size;
    if (comma == std::string_view::npos) status = FLOW_MSG_FORMAT;

    if (size == 225) return true;   // tested, but never offered
    // Rounding stands between two narrowings, so the stored value is the float nearest to the
    // rounded one: 25.678 is rounded to 25.7 and stored as about 25.7000008. Comparing it with a
    // typed value needs rounding or a tolerance.
    tagFLOW_SizeTableMaster row{uint16_t(size), narrowed(acmdFlowRoundFlow(narrowed(flow)))};
    if (!rows.Add(row)) {
      status = FLOW_ERR_READ;
      return false;
    }
    return true;
  });
  return identified ? status : FLOW_MSG_FORMAT;
}

uint32_t acmdFlowReadSizeTableMaster(FLOW_SizeTableRows* rows, const char* path, CStringArray* notes) {
  if (!rows) lsysThrowStandard(kNullTarget, "ACD_FlowSizeTable.cpp");
  // Emptied before the file is opened, so after FLOW_ERR_OPEN the caller holds an empty table and
  // not the previous one.
  rows->RemoveAll();
  if (notes) notes->RemoveAll();
  std::string text;
  if (uint32_t r = readTextFile(path, text)) return r;
  return acmdFlowParseSizeTable(text, *rows, notes);
}

uint32_t acmdFlowSaveSizeTableMaster(const char* path, const FLOW_SizeTableRows* rows, const CStringArray* notes) {
  CString text;
  text.Format("ファイル識別子,%s\n", FLOW_TABLE_ID);
  text += ";管サイズ（A）,流量（L/min）\n";
  if (rows) {
    for (uint32_t i = 0; i < rows->GetSize(); ++i) {
      const tagFLOW_SizeTableMaster& row = (*rows)[i];
      // A flow of 0 becomes an empty field, which the parser reads back as a size without a flow;
      // 13 is written as "13.00".
      if (row.flow > 0.0) {
        text.AppendFormat("%d,%.2f\n", int(row.size), row.flow);
      } else {
        text.AppendFormat("%d,\n", int(row.size));
      }
    }
    if (notes)
      for (INT_PTR i = 0; i < notes->GetSize(); ++i) text.AppendFormat(";%s\n", notes->GetAt(i).GetString());
  }
  return writeTextFile(path, text.str());
}

uint32_t FlowSizeFileOpen(FLOW_MasterFileInfoArray* known, tagFLOW_MasterFileInfo* info, FLOW_SizeTableRows* rows,
                          CStringArray* notes, int allowNew) {
  B_CFileDialog dlg(TRUE, "csv", nullptr, OFN_HIDEREADONLY | (allowNew ? OFN_CREATEPROMPT : OFN_FILEMUSTEXIST),
                    "CSVﾌｧｲﾙ (*.csv)|*.csv||", nullptr, 0);
  dlg.SetTitle("配管サイズ選定テーブルの選択");
  CString folder;
  if (!known || known->IsEmpty()) {
    GetFlowMasterDefaultPath(&folder);
  } else {
    CString drive, dir;
    bfileSplitPath(known->GetAt(0).path, &drive, &dir, nullptr, nullptr);
    folder = drive + dir;
  }
  dlg.SetInitialDir(folder);
  // Cancelling gives 0 like success; the caller tells them apart by info, which stays as it was.
  if (dlg.DoModal() != IDOK) return 0;
  const CString path = dlg.GetPathName();
  if (std::strcmp(dlg.GetFileExt(), "csv") != 0) return FLOW_MSG_FORMAT;
  uint32_t result = 0;
  CFileStatus status;
  // A new or empty file is not read, and rows and notes are not emptied then; a caller that wants
  // an empty table passes empty arrays.
  if (CFile::GetStatus(path, status) && status.m_size > 0) {
    if (!rows) lsysThrowStandard(kNullTarget, "ACD_FlowSizeTable.cpp");
    result = acmdFlowReadSizeTableMaster(rows, path, notes);
  }
  if (info) {
    info->path = path;
    info->title = dlg.GetFileTitle();
  }
  return result;
}

// ---- the size-change exclusion master -------------------------------------------------------------

uint32_t acmdFlowParseJyogai(std::string_view text, FLOW_SizeHenkoJyogaiMasterArray& rows) {
  uint32_t status = 0;
  forEachLine(text, [&](std::string_view line, int number) {
    if (number == 1 || line.empty() || line[0] == ';') return true;
    std::string_view field[6];
    size_t start = 0;
    int n = 0;
    bool moreAfterFlag = false;
    // n ends as the number of fields found: "a,b,c,d,e" stops at 5 and is refused below. A comma
    // behind the sixth field still gives 6, but sets moreAfterFlag.
    for (; n < 6; ++n) {
      size_t comma = line.find(',', start);
      if (comma == std::string_view::npos) {
        field[n] = line.substr(start);
        ++n;
        break;
      }
      field[n] = line.substr(start, comma - start);
      start = comma + 1;
      if (n == 5) moreAfterFlag = true;
    }
    // The first and fourth fields are required. An empty flag counts as 0 when the line ends there
    // ("a,b,c,d,e,"), but makes the row malformed when another comma follows ("a,b,c,d,e,,").
    if (n < 6 || field[0].empty() || field[3].empty() || (field[5].empty() && moreAfterFlag)) {
      status = FLOW_ERR_ROW;
      return false;
    }
    const int flag = field[5].empty() ? 0 : toInt(field[5]);
    if (flag != 0 && flag != 1) {
      status = FLOW_ERR_READ;
      return false;
    }
    tagFLOW_SizeHenkoJyogaiMaster row;
    row.insertMember = CString(field[0]);
    row.class1 = CString(field[1]);
    row.class2 = CString(field[2]);
    row.code = CString(field[3]);
    row.name = CString(field[4]);
    row.exclude = flag;
    rows.Add(row);
    return true;
  });
  return status;
}

uint32_t acmdFlowReadSizeHenkoJyogaiMaster(FLOW_SizeHenkoJyogaiMasterArray* rows, const char* path) {
  if (!rows) lsysThrowStandard(kNullTarget, "ACD_FlowSizeTable.cpp");
  rows->RemoveAll();
  std::string text;
  if (uint32_t r = readTextFile(path, text)) return r;
  return acmdFlowParseJyogai(text, *rows);
}

uint32_t acmdFlowSaveSizeHenkoJyogaiMaster(const FLOW_SizeHenkoJyogaiMasterArray* rows, const char* path) {
  // The parser skips the first line by its number and the others by their ";", so a line added to
  // this head needs a leading ";".
  std::string text =
      "挿入部材,分類1,分類2,部材コード,部材名称,除外フラグ\n"
      "; " + std::string(43, '/') + "\n"
      "; 説明\n"
      ";  挿入部材     部材の種類\n"
      ";  分類１       部材の分類１\n"
      ";  分類２       部材の分類２\n"
      ";  部材ｺｰﾄﾞ     10桁\n"
      ";  部材名称     部材の名称\n"
      ";  除外フラグ   0：サイズ変更対象　1: 除外\n"
      "; " + std::string(44, '/') + "\n";
  if (rows) {
    for (INT_PTR i = 0; i < rows->GetSize(); ++i) {
      const tagFLOW_SizeHenkoJyogaiMaster& r = rows->GetAt(i);
      CString line;
      line.Format("%s,%s,%s,%s,%s,%d\n", r.insertMember.GetString(), r.class1.GetString(), r.class2.GetString(),
                  r.code.GetString(), r.name.GetString(), r.exclude);
      text += line.str();
    }
  }
  return writeTextFile(path, text);
}

// ---- the history of used tables ---------------------------------------------------------------------

uint32_t SaveFlowSizeTblHistoryInFile(const CStringArray* paths) {
  CString path = acmdFlowHistoryPath();
  if (path.IsEmpty()) return FLOW_ERR_OPEN;
  // The equipment's folder below the user-data folder is made on the first save.
  CString drive, folder;
  bfileSplitPath(path, &drive, &folder, nullptr, nullptr);
  folder = drive + folder;
  // Makes one level only, and its result is not looked at: if the folder cannot be made,
  // writeTextFile fails to open its file and reports that.
  if (GetFileAttributesA(folder) == INVALID_FILE_ATTRIBUTES) CreateDirectoryA(folder, nullptr);
  std::string text;
  if (paths)
    for (INT_PTR i = 0; i < paths->GetSize() && i < FLOW_HISTORY_MAX; ++i) text += paths->GetAt(i).str() + "\n";
  return writeTextFile(path, text);
}

uint32_t GetFlowSizeTblHistoryFromFile(CStringArray* paths) {
  std::string text;
  if (uint32_t r = readTextFile(acmdFlowHistoryPath(), text)) return r;
  if (!paths) return 0;
  forEachLine(text, [&](std::string_view line, int) {
    std::string p(line);
    // Paths whose files are gone are passed over; the others keep their order behind whatever the
    // array already holds.
    if (fileExists(p.c_str())) paths->Add(CString(p));
    return true;
  });
  return 0;
}

int acmdFlowShowMessage(uint32_t code, const char* first, const char* second) {
  // The list ends at its first null, so a null second text just shortens it. A return of 0 means
  // that the message could not be set up and is no button.
  const char* inserts[] = {first, second, nullptr};
  if (!bmsgSet(code, 4, first ? inserts : nullptr, 0)) return 0;
  return bmsgDispMsgBox(0);
}

// ---- the built-in table -------------------------------------------------------------------------------

void acmdFlowSetSystemSizeTable(FLOW_SizeTableRows* rows, CStringArray* notes) {
  if (!rows || !notes) lsysThrowStandard(kNullTarget, "ACD_FlowSizeTable.cpp");
  // Sizes and flows both rise from row to row, as the parser demands when a saved copy is read
  // back.
  static const tagFLOW_SizeTableMaster kRows[] = {
      {20, 13},     {25, 26},     {32, 51},     {40, 77},     {50, 147},    {65, 285},
      {80, 450},    {100, 909},   {125, 1611},  {150, 2530},  {200, 5244},  {250, 9269},
      {300, 14920}, {350, 19043}, {400, 25163}, {450, 32134}, {500, 39956}};
  static const char* const kNotes[] = {
      "・管材：配管用炭素鋼鋼管", "・管内面粗度：0.30mm", "・密度：998.2kg/m3", "・動粘度：0.000001㎡/s",
      "・単位圧損：400Pa/m", "・制限流速：20A ～  1.20m/s、50A ～  2.00m/s、125A ～  3.50m/s"};
  rows->RemoveAll();
  notes->RemoveAll();
  if (!rows->handle) rows->Create(50, 10);
  for (const tagFLOW_SizeTableMaster& r : kRows) rows->Add(r);
  for (const char* n : kNotes) notes->Add(CString(n));
}
