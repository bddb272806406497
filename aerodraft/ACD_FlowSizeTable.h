// The pipe-size table files of the flow command: the pipe-size selection tables (CSV text with
// the identifier "KOVO_SIZETABLE"), the size-change exclusion master and the history of used
// tables, with their folders, and the built-in 400 Pa/m table.
#pragma once
#include <cstdint>
#include <string_view>
#include "ACC_DraftProfile.h"
#include "bliCAEAR.h"
#include "mfc/afxcoll.h"
#include "mfc/afxstr.h"

#define ADFT_EXPORT __attribute__((visibility("default")))

// One row of a pipe-size table: a nominal size (A) and the largest flow (L/min) it may carry;
// flow 0 means that no flow is given.
struct tagFLOW_SizeTableMaster {
  uint16_t size;
  double flow;
};
using FLOW_SizeTableRows = B_CAEAR<tagFLOW_SizeTableMaster>;

// A known table file: its full path and its title (the file name without folder and extension).
struct tagFLOW_MasterFileInfo {
  CString path;
  CString title;
};
using FLOW_MasterFileInfoArray = CArray<tagFLOW_MasterFileInfo>;

// One row of the size-change exclusion master, fields in file order.
struct tagFLOW_SizeHenkoJyogaiMaster {
  CString insertMember;   // 挿入部材
  CString class1;         // 分類1
  CString class2;         // 分類2
  CString code;           // 部材コード, 10 characters
  CString name;           // 部材名称
  int exclude = 0;        // 除外フラグ: 0 subject to size change, 1 excluded
};
using FLOW_SizeHenkoJyogaiMasterArray = CArray<tagFLOW_SizeHenkoJyogaiMaster>;

// Status codes of the file functions (0 = success); the 0x5004880x codes are keyed messages of
// the product and carry its nibble.
constexpr uint32_t FLOW_ERR_OPEN = 0xA0003;        // cannot open or create
constexpr uint32_t FLOW_ERR_READ = 0xA0006;        // read failed
constexpr uint32_t FLOW_ERR_WRITE = 0xA0007;       // write failed
constexpr uint32_t FLOW_ERR_ROW = 0xA0008;         // malformed row
constexpr uint32_t FLOW_ERR_ACCESS = 0xA0009;      // creation refused for lack of access
inline constexpr uint32_t FLOW_MSG_FORMAT = adftMsg(0x50048809);   // bad identifier, row without comma
inline constexpr uint32_t FLOW_MSG_ORDER = adftMsg(0x5004880B);    // sizes or flows out of order
inline constexpr uint32_t FLOW_MSG_SIZE = adftMsg(0x5004880C);     // size outside 1..9999
inline constexpr uint32_t FLOW_MSG_FLOW = adftMsg(0x5004880D);     // flow outside 0..999999

inline constexpr const char* FLOW_TABLE_ID = "KOVO_SIZETABLE";
inline constexpr const char* FLOW_HISTORY_FILE = "FlowSizeTableHistory.txt";
inline constexpr const char* FLOW_JYOGAI_TITLE = "KOVO_size_henko_jyogai";
inline constexpr int FLOW_HISTORY_MAX = 10;
// Titles of the tables that come with the system, in the default table folder.
inline constexpr const char* FLOW_TITLE_300 = "[システム標準]SGP_300Pa／m";
inline constexpr const char* FLOW_TITLE_400 = "[システム標準]SGP_400Pa／m";
inline constexpr const char* FLOW_TITLE_500 = "[システム標準]SGP_500Pa／m";

// The default table folder: the common-data folder of the current equipment (ends in "\").
ADFT_EXPORT void GetFlowMasterDefaultPath(CString* folder);
// info.path = path; info.title = the file name of path without folder and extension.
ADFT_EXPORT void CreateFlowMasterFileInfoFromPath(const char* path, tagFLOW_MasterFileInfo* info);
// The exclusion master's path: default table folder + "KOVO_size_henko_jyogai.csv".
CString acmdFlowJyogaiMasterPath();

// Reads a pipe-size table: rows (must not be null) and notes (may be null) are emptied and
// filled. 0, FLOW_ERR_OPEN, FLOW_ERR_READ, or the last fault met in the rows (FLOW_MSG_*); a
// table with faulty rows is delivered with all its rows but those of size 225.
ADFT_EXPORT uint32_t acmdFlowReadSizeTableMaster(FLOW_SizeTableRows* rows, const char* path, CStringArray* notes);
// Writes a pipe-size table (rows null: the two head lines only). 0, FLOW_ERR_ACCESS,
// FLOW_ERR_OPEN, FLOW_ERR_WRITE. The old file is replaced only by a completely written one.
ADFT_EXPORT uint32_t acmdFlowSaveSizeTableMaster(const char* path, const FLOW_SizeTableRows* rows,
                                                 const CStringArray* notes);
// Reads the exclusion master into rows (must not be null). 0, FLOW_ERR_OPEN, FLOW_ERR_READ
// (a flag other than 0 or 1), FLOW_ERR_ROW (a malformed row); rows read before a fault stay.
ADFT_EXPORT uint32_t acmdFlowReadSizeHenkoJyogaiMaster(FLOW_SizeHenkoJyogaiMasterArray* rows, const char* path);
// Writes the exclusion master (rows null: the ten head lines only).
ADFT_EXPORT uint32_t acmdFlowSaveSizeHenkoJyogaiMaster(const FLOW_SizeHenkoJyogaiMasterArray* rows,
                                                       const char* path);
// The history of used tables, most recent first: the file below the host's user-data folder in
// the product's equipment folder. Saving writes the first ten paths (0, FLOW_ERR_OPEN,
// FLOW_ERR_WRITE); reading appends the paths whose files exist (0, FLOW_ERR_OPEN when there is
// no history, FLOW_ERR_READ).
ADFT_EXPORT uint32_t SaveFlowSizeTblHistoryInFile(const CStringArray* paths);
ADFT_EXPORT uint32_t GetFlowSizeTblHistoryFromFile(CStringArray* paths);
CString acmdFlowHistoryPath();

// The parsers behind the readers, over the text of a file as read in text mode (line ends "\n").
uint32_t acmdFlowParseSizeTable(std::string_view text, FLOW_SizeTableRows& rows, CStringArray* notes);
uint32_t acmdFlowParseJyogai(std::string_view text, FLOW_SizeHenkoJyogaiMasterArray& rows);

// The decimals a flow is kept and shown with: 2 in [0, 1), 1 in [1, 100), none otherwise (the
// bounds compared with the host's tolerance).
int acmdFlowFlowDecimals(double flow);
// A flow rounded to those decimals.
double acmdFlowRoundFlow(double flow);

// Lets the user choose a table file (the host's file dialog, "csv" files; a new name is offered
// to be created when allowNew is set, else the file must exist) and reads it into rows and notes.
// 0 when cancelled (nothing changed) or when a new or empty file was chosen; FLOW_MSG_FORMAT
// when the name does not end in "csv" (nothing changed); else the reader's result. info takes the
// chosen path and title whenever a csv file was chosen.
ADFT_EXPORT uint32_t FlowSizeFileOpen(FLOW_MasterFileInfoArray* known, tagFLOW_MasterFileInfo* info,
                                      FLOW_SizeTableRows* rows, CStringArray* notes, int allowNew);

// Appends the nominal sizes that the member's pipe kind offers: the sizes of the record of the
// joint family of the member's usage in the standard-length master "Bzi_kmt\TEIJAKMS.KMT" of the
// current equipment (the record "PFLG" when the family has none), except 175. Nothing for no
// member, a member without pipe attributes, or a master that cannot be read.
struct B_FigNode;
ADFT_EXPORT void GetPipeSizeList(B_FigNode* member, CArray<int>* sizes);

// Shows a keyed message of the host (kind 4) with up to two inserted texts (a null first text:
// none) and returns the button pressed.
int acmdFlowShowMessage(uint32_t code, const char* first = nullptr, const char* second = nullptr);

// Fills rows and notes (emptied first) with the built-in 400 Pa/m table.
void acmdFlowSetSystemSizeTable(FLOW_SizeTableRows* rows, CStringArray* notes);
