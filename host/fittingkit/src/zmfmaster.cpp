// Reading and writing the part engine's equipment master files.
#include "zmfmaster.h"
#include "partpattern.h"
#include "zmf_ryutai.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "framekit.h"
#include "partindex.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace {

// The whole file, by Windows path; false when it cannot be read.
bool readWhole(const std::string& windowsPath, std::string& out) {
  std::ifstream in(hs::mapPath(windowsPath), std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Both a null and an empty path select the default file in the current equipment's folder.
std::string pathOr(const char* path, const char* fileName) {
  return path && *path ? std::string(path) : zmfMasterPath(fileName);
}

// The body of a master file after a header of the type; false when the file is missing or
// its header is not the type's.
bool readBody(const std::string& path, uint16_t type, std::string& body) {
  std::string bytes;
  // A file shorter than the header is turned away here, before the header is copied out of it.
  if (!readWhole(path, bytes) || bytes.size() < sizeof(BFL_StdHead)) return false;
  BFL_StdHead head;
  std::memcpy(&head, bytes.data(), sizeof head);
  if (!zmfHeadIsType(head, type)) return false;
  body = bytes.substr(sizeof head);
  return true;
}

// The header is built anew for each write, and header and body go out as one block, so the target
// is replaced in a single call.
int writeWithHead(const std::string& path, uint16_t type, const std::string& body) {
  BFL_StdHead head = zmfMakeHead(type);
  std::string bytes(reinterpret_cast<const char*>(&head), sizeof head);
  bytes += body;
  return zmfReplaceMasterFile(path.c_str(), bytes.data(), bytes.size());
}

// Fixed-size records one after another; a partial record at the end is dropped.
template <class T>
int readRecords(B_CAEAR<T>* list, const std::string& path, uint16_t type) {
  // The array is created on first use and emptied before the file is opened, so a failed read
  // leaves an empty list and no rows of an earlier master.
  if (!list) return 0;
  if (!list->handle) list->Create(100, 100);
  list->RemoveAll();
  std::string body;
  if (!readBody(path, type, body)) return 0;
  // The loop runs only while a full record fits: with 40-byte records a body of 100 bytes gives
  // two and drops the last 20 bytes. A failed Add returns 0 but leaves the records added so far in
  // the list.
  for (size_t at = 0; at + sizeof(T) <= body.size(); at += sizeof(T)) {
    T rec;
    std::memcpy(&rec, body.data() + at, sizeof rec);
    if (!list->Add(&rec)) return 0;
  }
  return 1;
}

// The array's storage is written as it lies in memory, so the record type's layout is the file
// layout, and changing a field changes the format. A null or empty list gives a file with a header
// and no records.
template <class T>
int writeRecords(B_CAEAR<T>* list, const std::string& path, uint16_t type) {
  std::string body;
  if (list && list->data) body.assign(reinterpret_cast<const char*>(list->data), sizeof(T) * list->count);
  return writeWithHead(path, type, body);
}

// Text of a fixed column range of a line, trailing blanks removed.
std::string column(const std::string& line, size_t from, size_t to) {
  // The range includes from and excludes to, and a line that ends before from gives empty text.
  if (from >= line.size()) return {};
  std::string s = line.substr(from, std::min(to, line.size()) - from);
  // The cut at the first zero byte comes before the trimming. In the other order, blanks standing
  // ahead of the zero byte would survive.
  size_t end = s.find('\0');
  if (end != std::string::npos) s.resize(end);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r' || s.back() == '\n')) s.pop_back();
  return s;
}

// The whole field is zeroed first and at most size - 1 bytes are copied, so the text stays
// terminated. The zero filling also lets ZMF_Kan_And_Tugi_Master::Set compare whole code fields
// byte by byte.
void copyText(char* dst, size_t size, const std::string& src) {
  std::memset(dst, 0, size);
  std::memcpy(dst, src.data(), hs::cutLength(src, size - 1));
}

}  // namespace

// A null file name gives the folder itself, with its closing backslash.
std::string zmfMasterPath(const char* fileName) {
  std::string dir = BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip();
  return dir + "Bzi_kmt\\" + (fileName ? fileName : "");
}

// The version in the header is not compared, so a file of another version passes if its mark and
// type fit.
bool zmfHeadIsType(const BFL_StdHead& head, uint16_t type) {
  return std::memcmp(head.magic, "KOVO", 4) == 0 && head.zero[0] == 0 && head.type == type;
}

BFL_StdHead zmfMakeHead(uint16_t type) {
  BFL_StdHead head;
  bfileSetHead(&head, type, 1);
  // A type without a standard version keeps whatever version bfileSetHead gave it.
  int32_t v[4];
  if (bfileStdVersion(type, v)) {
    BCM_CVersion version;
    version.SetVersion(v[0], v[1], v[2], v[3], "");
    bfileSetHeadVersion(&head, version);
  }
  return head;
}

// A missing path sets the last error and returns 0 before anything is written. The path is a
// Windows path and is mapped here, so callers must not map it themselves.
int zmfReplaceMasterFile(const char* path, const void* data, size_t size) {
  if (!path || !*path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  return hs::replaceFile(hs::mapPath(path), std::string_view(static_cast<const char*>(data), size)) ? 1 : 0;
}

// ---- straight-pipe kinds: 64-byte text lines ---------------------------------------------

int zmfReadTyokuMaster(B_CAEAR<tagZMF_TyokukanMaster>* list, const char* path) {
  if (!list) return 0;
  if (!list->handle) list->Create(100, 100);
  list->RemoveAll();
  std::string body;
  if (!readBody(pathOr(path, "KANSHUMS.KMT"), ZMF_TYPE_KANSHUMS, body)) return 0;
  // The lines have no separators; each is found by its offset, a multiple of 64. A shorter rest at
  // the end is dropped.
  for (size_t at = 0; at + 64 <= body.size(); at += 64) {
    std::string line = body.substr(at, 64);
    tagZMF_TyokukanMaster rec{};
    // A blank flag column is stored as 0, and any other character keeps its own code.
    rec.flag = line[0] == ' ' ? 0 : line[0];
    copyText(rec.name, sizeof rec.name, column(line, 1, 22));
    copyText(rec.code, sizeof rec.code, column(line, 22, 26));
    copyText(rec.pipeSymbol, sizeof rec.pipeSymbol, column(line, 26, 32));
    copyText(rec.materialSymbol, sizeof rec.materialSymbol, column(line, 32, 36));
    std::string rough = column(line, 36, 62);
    // The file holds roughness as a whole number of hundred-thousandths: 15 becomes 0.00015, and a
    // blank column becomes 0.
    rec.roughness = static_cast<float>(std::strtol(rough.c_str(), nullptr, 10) / 100000.0);
    if (!list->Add(&rec)) return 0;
  }
  return 1;
}

int zmfReadTugiteMaster(B_CAEAR<tagZMF_TugiteMaster>* list, const char* path) {
  return readRecords(list, pathOr(path, "TUGITEMS.KMT"), ZMF_TYPE_TUGITEMS);
}

int zmfReadRyutaiMaster(B_CAEAR<tagZMF_RyutaiMaster>* list, const char* path) {
  return readRecords(list, pathOr(path, "RYUTAI.KMT"), ZMF_TYPE_RYUTAI);
}

int zmfReadTNMaster(B_CAEAR<tagZMF_MS_TugiteNejikomi_Data>* list, const char* path) {
  return readRecords(list, pathOr(path, "NEJTG_MS.KMT"), ZMF_TYPE_NEJIKOMI);
}
int zmfWriteTNMaster(B_CAEAR<tagZMF_MS_TugiteNejikomi_Data>* list, const char* path) {
  return writeRecords(list, pathOr(path, "NEJTG_MS.KMT"), ZMF_TYPE_NEJIKOMI);
}
// This file carries the same header type as NEJTG_MS.KMT, so the header check cannot tell the two
// apart. The path alone decides which table is read.
int zmfReadVNMaster(B_CAEAR<tagZMF_MS_ValveNejikomi_Data>* list, const char* path) {
  return readRecords(list, pathOr(path, "NEJVL_MS.KMT"), ZMF_TYPE_NEJIKOMI);
}
int zmfWriteVNMaster(B_CAEAR<tagZMF_MS_ValveNejikomi_Data>* list, const char* path) {
  return writeRecords(list, pathOr(path, "NEJVL_MS.KMT"), ZMF_TYPE_NEJIKOMI);
}
int zmfReadPTMaster(B_CAEAR<tagZMF_PTMaster>* list, const char* path) {
  return readRecords(list, pathOr(path, "APTMS.KMT"), ZMF_TYPE_APTMS);
}
int zmfWritePTMaster(B_CAEAR<tagZMF_PTMaster>* list, const char* path) {
  return writeRecords(list, pathOr(path, "APTMS.KMT"), ZMF_TYPE_APTMS);
}

// The table comes from the program folder, not from the data folder that zmfMasterPath uses. The
// list is emptied first, so its rows replace those already there and are not added to them.
int zmfReadPTMasterAddData(B_CAEAR<tagZMF_PTMaster>* list) {
  std::string path = std::string(BGB_sCSys.pathData.GetDir_ProgramFile_CurrentEquip()) + "Bzi_kmt\\APTMS.ORG";
  return readRecords(list, path, ZMF_TYPE_APTMS);
}

// ---- flexible-pipe sizes ------------------------------------------------------------------

int zmfCompareFlexRow(const void* a, const void* b) {
  // The sizes are unsigned, so they are compared and not subtracted; 10 - 20 would wrap to a large
  // positive number.
  uint32_t x = static_cast<const tagZMF_MsFlexRow*>(a)->size, y = static_cast<const tagZMF_MsFlexRow*>(b)->size;
  return x < y ? -1 : (x > y ? 1 : 0);
}

ZMF_CMsFlex::ZMF_CMsFlex(const ZMF_CMsFlex& other) { *this = other; }

ZMF_CMsFlex& ZMF_CMsFlex::operator=(const ZMF_CMsFlex& other) {
  // Without this test, assigning an object to itself would delete the rows it is about to copy.
  if (this == &other) return *this;
  RemoveAll();
  for (const tagZMF_CMsFlexData& e : other.m_entries) {
    tagZMF_CMsFlexData copy = e;
    // Each entry owns its row array through a plain pointer. Copying the pointer alone would make
    // two masters delete the same array.
    copy.rows = new B_CAEAR<tagZMF_MsFlexRow>(*e.rows);
    m_entries.push_back(copy);
  }
  return *this;
}

ZMF_CMsFlex::~ZMF_CMsFlex() { RemoveAll(); }

// The returned pointer leads to the stored entry, so rows added through it land in the master. The
// row array is made here and is deleted by RemoveAll.
tagZMF_CMsFlexData* ZMF_CMsFlex::AddEntry(const tagZMF_MsFlexBlock& block) {
  tagZMF_CMsFlexData e{};
  e.block = block;
  copyText(e.dispName, sizeof e.dispName, column(std::string(block.bokiName, sizeof block.bokiName), 0, sizeof block.bokiName));
  e.rows = new B_CAEAR<tagZMF_MsFlexRow>(10, 10, zmfCompareFlexRow);
  m_entries.push_back(e);
  return &m_entries.back();
}

// The row arrays are deleted before the entries are cleared, as clearing drops the only pointers
// to them.
void ZMF_CMsFlex::RemoveAll() {
  for (tagZMF_CMsFlexData& e : m_entries) delete e.rows;
  m_entries.clear();
}

int zmfReadFSMaster(ZMF_CMsFlex* master, const char* path, int) {
  if (!master) return 0;
  master->RemoveAll();
  std::string body;
  if (!readBody(pathOr(path, "FLEXMAST.KMT"), ZMF_TYPE_FLEXMAST, body)) return 0;
  size_t at = 0;
  // The body is a chain of blocks, each followed directly by its own rows, so the place of the
  // next block is known only after the row count has been read.
  while (at + sizeof(tagZMF_MsFlexBlock) <= body.size()) {
    tagZMF_MsFlexBlock block;
    std::memcpy(&block, body.data() + at, sizeof block);
    at += sizeof block;
    // The offset is never past the end here, so the subtraction cannot wrap. A negative count, or
    // five rows where only four fit, stops the reading; blocks already taken are kept and the
    // result is still 1.
    if (block.rowCount < 0 || static_cast<size_t>(block.rowCount) * sizeof(tagZMF_MsFlexFileRow) > body.size() - at)
      break;   // a count the file cannot hold ends the master
    // The texts in the file may fill their fields completely, so the last byte is set to zero
    // before they are used as strings.
    block.bokiName[sizeof block.bokiName - 1] = 0;
    block.partCode[sizeof block.partCode - 1] = 0;
    tagZMF_CMsFlexData* e = master->AddEntry(block);
    for (int16_t i = 0; i < block.rowCount; ++i) {
      tagZMF_MsFlexFileRow fr;
      std::memcpy(&fr, body.data() + at, sizeof fr);
      at += sizeof fr;
      // The size goes through an unsigned 16-bit type, so a stored -1 becomes 65535 and not a huge
      // 32-bit value. The outer size is held in tenths: 215 becomes 21.5.
      tagZMF_MsFlexRow row{static_cast<uint32_t>(static_cast<uint16_t>(fr.size)), fr.minR, fr.outerTenths / 10.0};
      e->rows->Add(&row);
    }
  }
  return 1;
}

int zmfWriteFSMaster(ZMF_CMsFlex* master, const char* path, int) {
  std::string body;
  for (int i = 0; master && i < master->GetCount(); ++i) {
    const tagZMF_CMsFlexData* e = master->GetAt(i);
    tagZMF_MsFlexBlock block = e->block;
    // The count is taken from the row array, because rows may have been added or removed since the
    // block was read.
    block.rowCount = static_cast<int16_t>(e->rows ? e->rows->count : 0);
    body.append(reinterpret_cast<const char*>(&block), sizeof block);
    for (int16_t r = 0; r < block.rowCount; ++r) {
      const tagZMF_MsFlexRow& row = (*e->rows)[static_cast<uint32_t>(r)];
      tagZMF_MsFlexFileRow fr{};
      fr.size = static_cast<int16_t>(row.size);
      // The half is added away from zero before the cast cuts off the fraction: 21.46 gives 214.6,
      // then 215.1, and is stored as 215. Without it, a product just under a whole number would
      // lose a tenth.
      fr.outerTenths = static_cast<int16_t>(row.outer * 10.0 + (row.outer < 0 ? -0.5 : 0.5));
      fr.minR = static_cast<int16_t>(row.minR);
      body.append(reinterpret_cast<const char*>(&fr), sizeof fr);
    }
  }
  return writeWithHead(pathOr(path, "FLEXMAST.KMT"), ZMF_TYPE_FLEXMAST, body);
}

// ---- flexible-duct radii ------------------------------------------------------------------

int ZbaSupportBzi::GetAgrreBziCodePos(const char* code) {
  if (!code || !*code) return -1;
  for (size_t i = 0; i < m_codes.size(); ++i)
    if (m_codes[i] == code) return static_cast<int>(i);
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(code)) return -1;
  m_codes.emplace_back(code);
  // The lengths are bounded by the field sizes, since a name that fills its field need not end in
  // a zero byte.
  m_names.emplace_back(srch.Data().name, strnlen(srch.Data().name, sizeof srch.Data().name));
  m_typeNames.emplace_back(srch.Data().family, strnlen(srch.Data().family, sizeof srch.Data().family));
  return static_cast<int>(m_codes.size()) - 1;
}

// Positions handed out earlier mean nothing after this call, as the lists start again from 0.
void ZbaSupportBzi::Init() {
  m_codes.clear();
  m_names.clear();
  m_typeNames.clear();
  m_condKey = 0;
  m_grpCode.clear();
  m_codeTypeCode.clear();
  m_firstCode.clear();
  m_typeCode.clear();
  m_typeNameCode.clear();
  m_anyType = false;
  m_condTypes.clear();
  m_found.clear();
  m_cursor = 0;
}

// The type is not kept in the lists, so each call searches the index again. -1 stands for a
// position out of range as well as a part that is no longer found.
int ZbaSupportBzi::GetBziType(int pos) const {
  if (pos < 0 || pos >= static_cast<int>(m_codes.size())) return -1;
  Z_CBziSrch srch;
  if (!srch.GetBziSrchData(m_codes[static_cast<size_t>(pos)].c_str())) return -1;
  return zbiGetPatternData(srch.Data()).drawPattern;
}

const char* ZbaSupportBzi::GetBziName(int pos) const {
  return pos >= 0 && pos < static_cast<int>(m_names.size()) ? m_names[static_cast<size_t>(pos)].c_str() : nullptr;
}

namespace {
// A new helper is made for each call, so nothing is remembered between calls and every test costs
// a search of the part index.
bool knownPart(const tagZMF_MsFlexDItem& item) {
  ZbaSupportBzi parts;
  return parts.GetAgrreBziCodePos(std::string(item.partCode, strnlen(item.partCode, sizeof item.partCode)).c_str()) >= 0;
}
}  // namespace

int ZMF_CMsFlexD::GetHyoujiCount() const {
  int n = 0;
  for (int i = 0; i < m_kindCount; ++i)
    if (knownPart(m_kinds[i])) ++n;
  return n;
}

// The index counts only kinds whose part is known. With kinds 0, 1 and 2 and kind 1 unknown, index
// 1 gives kind 2. A negative index, or one past the last known kind, gives null.
tagZMF_MsFlexDItem* ZMF_CMsFlexD::GetHyoujiFlex(int i) {
  for (int k = 0; k < m_kindCount; ++k) {
    if (!knownPart(m_kinds[k])) continue;
    if (i-- == 0) return &m_kinds[k];
  }
  return nullptr;
}

// The new item may carry another part code. If that part is unknown, the item leaves the shown
// numbering and those after it move up by one.
bool ZMF_CMsFlexD::SetHyoujiFlex(int i, const tagZMF_MsFlexDItem& item) {
  tagZMF_MsFlexDItem* t = GetHyoujiFlex(i);
  if (!t) return false;
  *t = item;
  return true;
}

void ZMF_CMsFlexD::Clear() { *this = ZMF_CMsFlexD(); }

int zmfReadFDSMaster(ZMF_CMsFlexD* master, const char* path) {
  if (!master) return 0;
  master->Clear();
  std::string body;
  if (!readBody(pathOr(path, "FLEXDMST.KMT"), ZMF_TYPE_FLEXDMST, body)) return 0;
  // The mode byte and the common item are required, while the kinds after them may be missing.
  // When this test fails the master stays cleared.
  if (body.size() < 1 + sizeof(tagZMF_MsFlexDItem)) return 0;
  master->mode = static_cast<uint8_t>(body[0]);
  std::memcpy(master->GetFlexAll(), body.data() + 1, sizeof(tagZMF_MsFlexDItem));
  size_t at = 1 + sizeof(tagZMF_MsFlexDItem);
  int n = 0;
  // At most kKinds items are taken, and n ends as the number of whole items read, which becomes
  // the kind count.
  for (; n < ZMF_CMsFlexD::kKinds && at + sizeof(tagZMF_MsFlexDItem) <= body.size(); ++n) {
    std::memcpy(master->GetFlex(n), body.data() + at, sizeof(tagZMF_MsFlexDItem));
    at += sizeof(tagZMF_MsFlexDItem);
  }
  master->SetKindCount(n);
  return 1;
}

// A null master is refused here, whereas zmfWriteFSMaster writes a file with only a header for
// one.
int zmfWriteFDSMaster(ZMF_CMsFlexD* master, const char* path) {
  if (!master) return 0;
  std::string body(1, static_cast<char>(master->mode));
  body.append(reinterpret_cast<const char*>(master->GetFlexAll()), sizeof(tagZMF_MsFlexDItem));
  for (int i = 0; i < master->GetFlexDataNum(); ++i)
    body.append(reinterpret_cast<const char*>(master->GetFlex(i)), sizeof(tagZMF_MsFlexDItem));
  return writeWithHead(pathOr(path, "FLEXDMST.KMT"), ZMF_TYPE_FLEXDMST, body);
}

// ---- kinds and names ----------------------------------------------------------------------

int ZMF_Kan_And_Tugi_Master::Set(int what) {
  // 2 loads the pipe kinds and 3 the fitting kinds; any other value returns 0 and changes neither
  // list.
  if (what == 2) {
    // The kinds: the first record of each kind code, in file order.
    ZMF_CTyokukanMasterArr all;
    if (!zmfReadTyokuMaster(&all)) {
      m_tyokukan.RemoveAll();
      return 0;
    }
    m_tyokukan.RemoveAll();
    for (uint32_t i = 0; i < all.count; ++i) {
      // Codes A, B, A leave the first A and B. The comparison covers the whole field, including
      // the zero bytes behind the text.
      bool seen = false;
      for (uint32_t j = 0; j < m_tyokukan.count && !seen; ++j)
        seen = std::memcmp(m_tyokukan[j].code, all[i].code, sizeof all[i].code) == 0;
      if (!seen) m_tyokukan.Add(all.GetAt(i));
    }
    return 1;
  }
  if (what == 3) return zmfReadTugiteMaster(&m_tugite);
  return 0;
}

int zmfReadTugiteNejikomiText(ZMF_CTugiteNejikomiTextArr* names) {
  if (!names) return 0;
  names->clear();
  ZMF_CTugiteMasterArr kinds;
  if (!zmfReadTugiteMaster(&kinds)) return 0;
  for (uint32_t i = 0; i < kinds.count; ++i) {
    const tagZMF_TugiteMaster& k = kinds[i];
    names->push_back({column(std::string(k.code, sizeof k.code), 0, sizeof k.code),
                      column(std::string(k.name, sizeof k.name), 0, sizeof k.name)});
  }
  return 1;
}

// The names come from a comma-separated text without a master header, so it is read whole and no
// type is checked.
int zmfReadValveNejikomiText(ZMF_CValveNejikomiTextArr* names) {
  if (!names) return 0;
  names->clear();
  std::string text;
  if (!readWhole(zmfMasterPath("NEJVL_NM.TXT"), text)) return 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    // The last line counts even if no line break follows it.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> f;
    size_t p = 0;
    // Empty fields are kept, so "A,,B,C" has four and is accepted, while "A,B,C," also has four
    // but is skipped because its last is empty.
    for (;;) {
      size_t c = line.find(',', p);
      f.push_back(line.substr(p, c == std::string::npos ? std::string::npos : c - p));
      if (c == std::string::npos) break;
      p = c + 1;
    }
    if (f.size() != 4 || f[3].empty()) continue;   // not a name line
    names->push_back({f[0], f[1], f[2], f[3]});
  }
  return 1;
}
