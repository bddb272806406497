// The equipment master files that the part engine reads and writes, their records and the
// master objects built from them. Every file starts with the 64-byte master header
// (bfilehead.h); a reader refuses a file whose magic or type is not the master's and never
// trusts a count from the file beyond the bytes that are there. Writers replace the file
// through a temporary file, so a failed write leaves the old file whole.
//
// Files of the current equipment's master folder (common-data folder + "Bzi_kmt\"), read and
// written there when no path is given:
//   KANSHUMS.KMT  24329  straight-pipe kinds: 64-byte text lines (flag, name, code, pipe kind
//                        symbol, material symbol, roughness x 100000)
//   TUGITEMS.KMT  24332  joint kinds: 32-byte tagZMF_TugiteMaster records
//   NEJTG_MS.KMT  24330  joint screw-in lengths: 64-byte records
//   NEJVL_MS.KMT  24330  valve screw-in lengths: 64-byte records
//   APTMS.KMT     24335  straight-pipe/joint kinds per usage: 16-byte records
//   FLEXMAST.KMT  24325  flexible-pipe sizes: per entry a 48-byte block and 40-byte rows
//   FLEXDMST.KMT  24337  flexible-duct radii: a mode byte and eleven 72-byte items
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bfilehead.h"
#include "bliCAEAR.h"

constexpr uint16_t ZMF_TYPE_FLEXMAST = 24325;
constexpr uint16_t ZMF_TYPE_TEIJAKMS = 24327;
constexpr uint16_t ZMF_TYPE_ATKEISET = 24328;
constexpr uint16_t ZMF_TYPE_KANSHUMS = 24329;
constexpr uint16_t ZMF_TYPE_NEJIKOMI = 24330;
constexpr uint16_t ZMF_TYPE_RYUTAI = 24331;
constexpr uint16_t ZMF_TYPE_TUGITEMS = 24332;
constexpr uint16_t ZMF_TYPE_CODETBL = 24334;
constexpr uint16_t ZMF_TYPE_APTMS = 24335;
constexpr uint16_t ZMF_TYPE_FLEXDMST = 24337;

// ---- records ------------------------------------------------------------------------------

// A straight-pipe kind (64 bytes).
struct tagZMF_TyokukanMaster {
  char flag;                  // 0
  char name[31];              // 1: zero-terminated
  char code[5];               // 32: four-letter kind code
  char pipeSymbol[7];         // 37: pipe kind symbol, up to six characters
  char materialSymbol[8];     // 44: material symbol, up to four characters
  float roughness;            // 52: inner-surface roughness
  uint8_t reserved56[8];
};
static_assert(sizeof(tagZMF_TyokukanMaster) == 64);
static_assert(offsetof(tagZMF_TyokukanMaster, code) == 32 && offsetof(tagZMF_TyokukanMaster, pipeSymbol) == 37 &&
              offsetof(tagZMF_TyokukanMaster, materialSymbol) == 44 && offsetof(tagZMF_TyokukanMaster, roughness) == 52);

// A joint kind (32 bytes).
struct tagZMF_TugiteMaster {
  char code[5];               // 0: four-letter joint code
  char name[21];              // 5: zero-terminated
  uint8_t reserved26[6];
};
static_assert(sizeof(tagZMF_TugiteMaster) == 32);

// A joint screw-in length (64 bytes).
struct tagZMF_MS_TugiteNejikomi_Data {
  char code[8];               // 0: up to four characters
  int16_t diameter;           // 8: nominal diameter in A
  int16_t length;             // 10: engagement length in mm
  uint8_t reserved12[52];
};
static_assert(sizeof(tagZMF_MS_TugiteNejikomi_Data) == 64);
static_assert(offsetof(tagZMF_MS_TugiteNejikomi_Data, diameter) == 8 &&
              offsetof(tagZMF_MS_TugiteNejikomi_Data, length) == 10);

// A valve screw-in length (64 bytes).
struct tagZMF_MS_ValveNejikomi_Data {
  char code[16];              // 0: up to twelve characters
  int16_t diameter;           // 16
  int16_t length;             // 18
  uint8_t reserved20[44];
};
static_assert(sizeof(tagZMF_MS_ValveNejikomi_Data) == 64);
static_assert(offsetof(tagZMF_MS_ValveNejikomi_Data, diameter) == 16 &&
              offsetof(tagZMF_MS_ValveNejikomi_Data, length) == 18);

// A straight-pipe/joint kind row of a usage (16 bytes).
struct tagZMF_PTMaster {
  char yoto[5];               // 0: usage code
  char pipe[5];               // 5: straight-pipe code
  char joint[5];              // 10: joint code
  char fig;                   // 15: 0 = any usage
};
static_assert(sizeof(tagZMF_PTMaster) == 16);

// A size of a flexible-pipe entry (16 bytes).
struct tagZMF_MsFlexRow {
  uint32_t size;              // nominal size in A
  int32_t minR;               // minimum bend radius
  double outer;               // outer diameter
};
static_assert(sizeof(tagZMF_MsFlexRow) == 16);

// The 48-byte entry block of the flexible-pipe master as the file holds it.
struct tagZMF_MsFlexBlock {
  uint8_t reserved0[4];
  char partCode[11];          // 4
  char bokiName[27];          // 15: annotation name
  int16_t maxR;               // 42: maximum bend radius
  int16_t rowCount;           // 44: number of 40-byte rows that follow in the file
  uint8_t reserved46[2];
};
static_assert(sizeof(tagZMF_MsFlexBlock) == 48);
static_assert(offsetof(tagZMF_MsFlexBlock, bokiName) == 15 && offsetof(tagZMF_MsFlexBlock, maxR) == 42 &&
              offsetof(tagZMF_MsFlexBlock, rowCount) == 44);

// A row of the flexible-pipe master as the file holds it (40 bytes).
struct tagZMF_MsFlexFileRow {
  int16_t size;               // 0
  uint8_t reserved2[20];
  int16_t outerTenths;        // 22: outer diameter in tenths
  int16_t minR;               // 24
  uint8_t reserved26[14];
};
static_assert(sizeof(tagZMF_MsFlexFileRow) == 40);
static_assert(offsetof(tagZMF_MsFlexFileRow, outerTenths) == 22 && offsetof(tagZMF_MsFlexFileRow, minR) == 24);

// An entry of the flexible-pipe master in memory: the file's block, the display name and the
// sizes (ordered by nominal size).
struct tagZMF_CMsFlexData {
  tagZMF_MsFlexBlock block;   // 0
  char dispName[28];          // 48: the part's name, else the annotation name
  B_CAEAR<tagZMF_MsFlexRow>* rows;
};
static_assert(offsetof(tagZMF_CMsFlexData, dispName) == 48);

// An item of the flexible-duct radius master (72 bytes, as the file holds it).
struct tagZMF_MsFlexDItem {
  char partCode[11];          // 0
  char dispName[45];          // 11
  int32_t maxR;               // 56
  int16_t phi;                // 60: threshold diameter
  uint8_t reserved62[2];
  int32_t minRBelow;          // 64: minimum R for diameters under phi
  int32_t minRFrom;           // 68: minimum R for diameters of phi and more
};
static_assert(sizeof(tagZMF_MsFlexDItem) == 72);
static_assert(offsetof(tagZMF_MsFlexDItem, maxR) == 56 && offsetof(tagZMF_MsFlexDItem, phi) == 60 &&
              offsetof(tagZMF_MsFlexDItem, minRBelow) == 64 && offsetof(tagZMF_MsFlexDItem, minRFrom) == 68);

// ---- the part table as the master pages see it ------------------------------------------

// The type (generator) of the flexible members, drawn along a polyline, in the exchange search.
constexpr int ZBA_TYPE_FLEX = 17;

// Part codes looked up in the host's part table: the position of a known code, and its name.
class CStdioFile;

class __attribute__((visibility("default"))) ZbaSupportBzi {
 public:
  // The position of the code in the table, -1 when the table does not hold it.
  int GetAgrreBziCodePos(const char* code);
  // The part's name at a position, null for another position.
  const char* GetBziName(int pos) const;
  // Forgets the codes looked up so far: the next look-up reads the part tables afresh.
  void Init();
  // The part type of the part at a position (the drawing-pattern byte of its record: 10 and 42
  // to 45 are the supports, 6, 22 and 31 the turned dampers; 0 for a part without one), -1 for
  // another position.
  int GetBziType(int pos) const;
  // The member-name lists of the part tables, written as CSV from CSV files whose header line
  // the caller has read. The right/wrong list: for every "code,name" line of `in`, the line with
  // the name the part tables give the code and its judgement ("○" the same name, "×" another,
  // "未登録" a code the tables do not know). The presence list: for every "name 1,name 2,class"
  // line of `in` (the names of a take-off list), the line with "有" and the code of the first
  // "code,name" line of `codes` whose name is name 1 or, failing that, name 1 and name 2 joined
  // by a blank, else "無". Each writes its header first; the number of lines written after it.
  int BziListCsvOut(CStdioFile* in, CStdioFile* out);
  int BziCheckCsvOut(CStdioFile* in, CStdioFile* out, CStdioFile* codes);
  // The search of the members a command offers (zba_support_cond.cpp).
  void SetCondGrp(int group);
  void SetCondType(int type);
  int AgrreFirst();
  int AgrreNext();
  int GetAgrreCondIndx(int listPos, int reserved) const;
  const char* GetBziCode(int pos) const;
  // The part exchange search (key 8): the parts that can take the place of a member, the own
  // code first when asked. Each condition takes a code and narrows the search to the parts that
  // share with it: its group (the kind of run, rectangular, round, pipe or refrigerant, and its
  // number of ends), its code type (straight or not), its type name (the joint kind) and its type
  // (the part engine's generator; SetCondType(255) takes every type).
  void SetCondKey(int key);
  void SetCondGrpFromBziCode(const char* code);
  void SetCondBziCodeTypeFromBziCode(const char* code);
  void SetCondSpecialBziCode(const char* code);
  void SetCondTypeFromBziCode(const char* code);
  void SetCondTypeNameFromBziCode(const char* code);
  // The type name (joint kind) of the part at a position, null for another position.
  const char* GetTypeName(int pos) const;
  // The position of the row-th candidate that is not among the skipped positions, -1 none.
  int GetAgrreCondIndx(int row, const std::vector<int>& skipped) const;

 private:
  // The conditions of the exchange search (key 8): the reference codes, empty when not set.
  int m_condKey = 0;
  std::string m_grpCode, m_codeTypeCode, m_firstCode, m_typeCode, m_typeNameCode;
  bool m_anyType = false;
  int agrreExchange();
  std::vector<std::string> m_names;
  std::vector<std::string> m_typeNames;
  std::vector<std::string> m_codes;
  int m_condGrp = 0;
  std::vector<int> m_condTypes;
  std::vector<int> m_found;
  size_t m_cursor = 0;
};

// ---- master objects -----------------------------------------------------------------------

// Orders flexible-pipe sizes by nominal size.
int zmfCompareFlexRow(const void* a, const void* b);

// The flexible-pipe size master: its entries in file order, each owning its sizes.
class __attribute__((visibility("default"))) ZMF_CMsFlex {
 public:
  ZMF_CMsFlex() = default;
  ZMF_CMsFlex(const ZMF_CMsFlex& other);
  ZMF_CMsFlex& operator=(const ZMF_CMsFlex& other);
  ~ZMF_CMsFlex();

  int GetCount() const { return static_cast<int>(m_entries.size()); }
  tagZMF_CMsFlexData* GetAt(int i) { return i >= 0 && i < GetCount() ? &m_entries[static_cast<size_t>(i)] : nullptr; }
  const tagZMF_CMsFlexData* GetAt(int i) const {
    return i >= 0 && i < GetCount() ? &m_entries[static_cast<size_t>(i)] : nullptr;
  }
  // Appends an entry with the block's fields and no sizes; the new entry.
  tagZMF_CMsFlexData* AddEntry(const tagZMF_MsFlexBlock& block);
  void RemoveAll();

 private:
  std::vector<tagZMF_CMsFlexData> m_entries;
};

// The flexible-duct radius master: the mode byte (1 = one setting for all flexible ducts, 0 =
// a setting per kind), the common item and up to ten kind items.
class __attribute__((visibility("default"))) ZMF_CMsFlexD {
 public:
  static constexpr int kKinds = 10;
  uint8_t mode = 0;

  tagZMF_MsFlexDItem* GetFlexAll() { return &m_all; }
  tagZMF_MsFlexDItem* GetFlex(int i) { return i >= 0 && i < kKinds ? &m_kinds[i] : nullptr; }
  // The kinds that are shown: the items whose part code the part table knows, in master
  // order.
  int GetHyoujiCount() const;
  tagZMF_MsFlexDItem* GetHyoujiFlex(int i);
  // Stores an item over the shown kind item i; false when there is none.
  bool SetHyoujiFlex(int i, const tagZMF_MsFlexDItem& item);
  // The number of kind items in use.
  int GetFlexDataNum() const { return m_kindCount; }
  void SetKindCount(int n) { m_kindCount = n < 0 ? 0 : (n > kKinds ? kKinds : n); }
  void Set(const ZMF_CMsFlexD& other) { *this = other; }
  void Clear();

 private:
  tagZMF_MsFlexDItem m_all{};
  tagZMF_MsFlexDItem m_kinds[kKinds]{};
  int m_kindCount = 0;   // the kind items the file held
};

class ZMF_CTyokukanMasterArr : public B_CAEAR<tagZMF_TyokukanMaster> {
 public:
  ZMF_CTyokukanMasterArr() : B_CAEAR<tagZMF_TyokukanMaster>(100, 100) {}
};
class ZMF_CTugiteMasterArr : public B_CAEAR<tagZMF_TugiteMaster> {
 public:
  ZMF_CTugiteMasterArr() : B_CAEAR<tagZMF_TugiteMaster>(100, 100) {}
};

// The joint names that the screw-in lengths are kept for: code and display name.
struct ZMF_TugiteNejikomiText {
  std::string code;
  std::string name;
};
using ZMF_CTugiteNejikomiTextArr = std::vector<ZMF_TugiteNejikomiText>;
// The valve names: two classes, display name and code.
struct ZMF_ValveNejikomiText {
  std::string class1;
  std::string class2;
  std::string name;
  std::string code;
};
using ZMF_CValveNejikomiTextArr = std::vector<ZMF_ValveNejikomiText>;

// The straight-pipe and joint kinds of the current equipment as the part engine holds them.
class __attribute__((visibility("default"))) ZMF_Kan_And_Tugi_Master {
 public:
  // 2: reads the straight-pipe kinds (KANSHUMS: the first record of each kind code); 3: the
  // joint kinds (TUGITEMS). 1 when read.
  int Set(int what);
  ZMF_CTyokukanMasterArr& Tyokukan() { return m_tyokukan; }
  ZMF_CTugiteMasterArr& Tugite() { return m_tugite; }

 private:
  ZMF_CTyokukanMasterArr m_tyokukan;
  ZMF_CTugiteMasterArr m_tugite;
};

// ---- files --------------------------------------------------------------------------------

// The path of a master file in the current equipment's master folder.
std::string zmfMasterPath(const char* fileName);
// Checks the magic and the type of a header (the version is the caller's test).
bool zmfHeadIsType(const BFL_StdHead& head, uint16_t type);
// A header for a type, with the type's version.
BFL_StdHead zmfMakeHead(uint16_t type);
// Writes a whole master file through a temporary file renamed over the old one; 1, or 0 with
// the last error set.
int zmfReplaceMasterFile(const char* path, const void* data, size_t size);

// Readers answer 1 when the file was read (the list then holds its records), 0 when it is
// missing, not the master's type or unreadable (the list is left empty). A null path means the
// master's own file in the master folder.
int zmfReadTyokuMaster(B_CAEAR<tagZMF_TyokukanMaster>* list, const char* path = nullptr);
int zmfReadTugiteMaster(B_CAEAR<tagZMF_TugiteMaster>* list, const char* path = nullptr);
int zmfReadTNMaster(B_CAEAR<tagZMF_MS_TugiteNejikomi_Data>* list, const char* path = nullptr);
int zmfWriteTNMaster(B_CAEAR<tagZMF_MS_TugiteNejikomi_Data>* list, const char* path = nullptr);
int zmfReadVNMaster(B_CAEAR<tagZMF_MS_ValveNejikomi_Data>* list, const char* path = nullptr);
int zmfWriteVNMaster(B_CAEAR<tagZMF_MS_ValveNejikomi_Data>* list, const char* path = nullptr);
int zmfReadPTMaster(B_CAEAR<tagZMF_PTMaster>* list, const char* path = nullptr);
int zmfWritePTMaster(B_CAEAR<tagZMF_PTMaster>* list, const char* path = nullptr);
// The joint kinds that belong to each straight-pipe kind, for assigning a pipe kind to a
// usage: the rows of the delivered straight-pipe/joint kind master (the factory copy
// "APTMS.ORG" in the program folder's "Bzi_kmt\").
int zmfReadPTMasterAddData(B_CAEAR<tagZMF_PTMaster>* list);
int zmfReadFSMaster(ZMF_CMsFlex* master, const char* path, int flag);
int zmfWriteFSMaster(ZMF_CMsFlex* master, const char* path, int flag);
int zmfReadFDSMaster(ZMF_CMsFlexD* master, const char* path);
int zmfWriteFDSMaster(ZMF_CMsFlexD* master, const char* path);

// The joint names: one per joint kind of TUGITEMS (code and name).
int zmfReadTugiteNejikomiText(ZMF_CTugiteNejikomiTextArr* names);
// The valve names: lines "class 1,class 2,name,code" of "NEJVL_NM.TXT" in the master folder.
int zmfReadValveNejikomiText(ZMF_CValveNejikomiTextArr* names);
