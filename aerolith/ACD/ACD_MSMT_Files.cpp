// The equipment master files of the master maintenance: header check, loading, writing back.
#include "ACD_MSMT_Files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "framekit.h"
#include "mfc/afxfile.h"
#include "win32/win32.h"
#include "win32/winsys.h"

namespace {

// Checks the equipment master files, loads them into the members of ACD_CMSMenteFiles and writes
// them from there. BuildPaths has to run first, since the other steps read m_path.
// CheckMasterHeader then records valid and head for each accepted file, LoadMasters reads the
// masters that pass Usable, and WriteMasters puts the stored heads in front of the blocks and
// lines it builds itself. The rows of this table are indexed by the ACD_MS_ constants and must
// keep their order.
const AcdMasterInfo kMasters[ACD_MS_COUNT] = {
    {"ATKEISET.KMT", "自動管径設定マスタ", ZMF_TYPE_ATKEISET, 1},
    {"RYUTAI.KMT", "流体種メンテナンス", ZMF_TYPE_RYUTAI, 1},
    {"TEIJAKMS.KMT", "配管設定", ZMF_TYPE_TEIJAKMS, 3},
    {"KANSHUMS.KMT", "直管種マスタ", ZMF_TYPE_KANSHUMS, 3},
    {"TUGITEMS.KMT", "継手種マスタ", ZMF_TYPE_TUGITEMS, 3},
    {"NEJTG_MS.KMT", "継手ねじ込み長マスタ", ZMF_TYPE_NEJIKOMI, 1},
    {"NEJVL_MS.KMT", "バルブ類ねじ込み長マスタ", ZMF_TYPE_NEJIKOMI, 1},
    {"APTMS.KMT", "直管種類・継手種類マスタ", ZMF_TYPE_APTMS, 1},
    {"FLEXMAST.KMT", "フレキ管サイズマスタ", ZMF_TYPE_FLEXMAST, 1},
    {"FLEXDMST.KMT", "フレキダクトＲ値マスタ", ZMF_TYPE_FLEXDMST, 1},
};

bool readFile(const std::string& path, std::string& out) { return acdReadWholeFile(path, out); }

// A directory of the same name does not count as a present file.
bool present(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

// If the file cannot be opened, out keeps its old content; an empty file succeeds with an empty
// text. Binary mode keeps the bytes as stored, which the header and record offsets depend on.
bool acdReadWholeFile(const std::string& path, std::string& out) {
  CFile f;
  if (!f.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary)) return false;
  out.clear();
  char buf[4096];
  for (UINT n; (n = f.Read(buf, sizeof buf)) > 0;) out.append(buf, n);
  return true;
}

std::vector<std::string> acdTextLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    // Without this, a last line lacking a line feed would leave end at npos, and end + 1 would
    // wrap to 0 and start the text again.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();   // a text saved with CR LF
    lines.push_back(std::move(line));
    at = end + 1;
  }
  return lines;
}

// An index out of range gives the first row, so the reference is valid for any argument.
const AcdMasterInfo& acdMasterInfo(int master) {
  return kMasters[master >= 0 && master < ACD_MS_COUNT ? master : 0];
}

// The key starts at byte 4 of the head and may fill it to the end without a terminator, hence the
// bounded length.
std::string acdTeijakCode(const ACD_TeijakBlock& block) {
  const char* key = reinterpret_cast<const char*>(&block.head) + 4;
  return std::string(key, strnlen(key, sizeof(ACD_StdLenRecord) - 4));
}

void acdMakeWritable(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  // SetFileAttributesA replaces the whole attribute set, so a read-only file is left with the
  // archive attribute alone.
  if (a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY)) SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_ARCHIVE);
}

// Builds one record of fixed length: 62 columns of text padded with blanks, then CR LF. Fields are
// placed from left to right, so one that runs past its columns is overwritten by the text of the
// next.
std::string acdStraightPipeLine(const tagZMF_TyokukanMaster& kind) {
  std::string line(64, ' ');
  auto put = [&line](size_t col, const char* text, size_t max) {
    size_t n = strnlen(text, max);
    // Keeps the text clear of the line end at 62; col must stay below that, as the subtraction is
    // unsigned.
    n = std::min(n, 62 - col);
    std::memcpy(&line[col], text, n);
  };
  line[0] = kind.flag ? kind.flag : ' ';
  put(1, kind.name, sizeof kind.name);
  put(22, kind.code, sizeof kind.code);
  put(26, kind.pipeSymbol, sizeof kind.pipeSymbol);
  put(32, kind.materialSymbol, sizeof kind.materialSymbol);
  // The cast below truncates, and the added 0.1 makes up for floats just under their decimal
  // value: 0.01f scales to 999.99998, which would become 999 instead of 1000.
  double scaled = static_cast<double>(kind.roughness) * 100000.0 + 0.1;
  long value = scaled > 0 && scaled < 1e15 ? static_cast<long>(scaled) : 0;
  char digits[32];
  std::snprintf(digits, sizeof digits, "%ld", value);
  // Up to five digits get one leading zero, so 0.3 gives 030000 and 0.01 gives 01000, while 1.0
  // stays 100000.
  std::string text = std::strlen(digits) <= 5 ? std::string("0") + digits : std::string(digits);
  put(36, text.c_str(), text.size());
  line[62] = '\r';
  line[63] = '\n';
  return line;
}

ACD_CMSMenteFiles::ACD_CMSMenteFiles()
    : atkeiset(ACD_ATKEISET_SIZE), ryutai(ACD_RYUTAI_SIZE), teijak(new ACD_TeijakBlock[ACD_TEIJAK_BLOCKS]()) {}

// The paths are copies for the equipment current at this moment; after a change of equipment they
// must be built again.
void ACD_CMSMenteFiles::BuildPaths() {
  std::string dir = std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + ACD_KMT_FOLDER;
  for (int m = 0; m < ACD_MS_COUNT; ++m) m_path[m] = dir + kMasters[m].file;
}

std::string ACD_CMSMenteFiles::FactoryPath(const char* baseName) {
  return std::string(BGB_sCSys.pathData.GetDir_ProgramFile_CurrentEquip()) + ACD_KMT_FOLDER + baseName + ".ORG";
}

void ACD_CMSMenteFiles::TestPresence() {
  for (int m = 0; m < ACD_MS_COUNT; ++m) exists[m] = present(m_path[m]) ? 1 : 0;
}

// Returns 1 only for a file whose magic, version and type all fit. The header is stored then, and
// the write methods put it back at the front of the file. master is used as an index unchecked.
int ACD_CMSMenteFiles::CheckMasterHeader(int master) {
  const std::string& path = m_path[master];
  acdMakeWritable(path);
  std::string bytes;
  if (!readFile(path, bytes) || bytes.size() < sizeof(BFL_StdHead)) return 0;
  BFL_StdHead h;
  std::memcpy(&h, bytes.data(), sizeof h);
  // The magic is compared as a zero-terminated text: the four letters and the zero after them.
  if (std::memcmp(h.magic, "KOVO", 4) != 0 || h.zero[0] != 0) return 0;
  const AcdMasterInfo& info = kMasters[master];
  // The third version number has its own minimum per master: a 2 there passes for RYUTAI.KMT but
  // not for TEIJAKMS.KMT, which needs 3.
  if (h.version[0] < 2 || h.version[2] < info.minThird) return 0;
  if (h.type != info.type) {
    valid[master] = 0;
    return 0;
  }
  valid[master] = 1;
  head[master] = h;
  return 1;
}

void ACD_CMSMenteFiles::LoadMasters() {
  std::string bytes;
  auto loadBlock = [&](int m, std::vector<uint8_t>& block) {
    // Cleared first, so a missing or short file leaves zeros and not the values of an earlier
    // load.
    std::fill(block.begin(), block.end(), 0);
    if (!Usable(m) || !readFile(m_path[m], bytes) || bytes.size() < sizeof(BFL_StdHead)) return;
    size_t n = std::min(block.size(), bytes.size() - sizeof(BFL_StdHead));
    std::memcpy(block.data(), bytes.data() + sizeof(BFL_StdHead), n);
    // Bytes beyond the fixed block are kept, so that WriteBlock can append them again and nothing
    // behind the block is lost.
    size_t end = sizeof(BFL_StdHead) + block.size();
    m_tail[m] = bytes.size() > end ? bytes.substr(end) : std::string();
  };
  loadBlock(ACD_MS_ATKEISET, atkeiset);
  loadBlock(ACD_MS_RYUTAI, ryutai);

  for (int b = 0; b < ACD_TEIJAK_BLOCKS; ++b) teijak[b] = ACD_TeijakBlock{};
  if (Usable(ACD_MS_TEIJAKMS) && readFile(m_path[ACD_MS_TEIJAKMS], bytes)) {
    size_t at = sizeof(BFL_StdHead);
    // Blocks vary in length, so each start depends on the counts before it. If the file ends
    // early, the remaining blocks stay zeroed.
    for (int b = 0; b < ACD_TEIJAK_BLOCKS && at + sizeof(ACD_StdLenRecord) <= bytes.size(); ++b) {
      ACD_TeijakBlock& blk = teijak[b];
      std::memcpy(&blk.head, bytes.data() + at, sizeof blk.head);
      at += sizeof blk.head;
      // A block holds at most 50 items: more are skipped in the file so that the next block
      // starts where the count says, and the count kept is what the block holds.
      int count = std::max<int>(0, blk.head.itemCount);
      int kept = 0;
      // The offset advances for skipped items too: with a count of 60, fifty are kept and ten are
      // stepped over.
      for (int i = 0; i < count && at + sizeof(ACD_StdLenItem) <= bytes.size(); ++i, at += sizeof(ACD_StdLenItem))
        if (i < ACD_TEIJAK_ITEMS) std::memcpy(&blk.items[kept++], bytes.data() + at, sizeof(ACD_StdLenItem));
      blk.head.itemCount = static_cast<int16_t>(std::min(count, ACD_TEIJAK_ITEMS));
    }
  }

  tyokuCount = 0;
  if (Usable(ACD_MS_KANSHUMS)) {
    zmfReadTyokuMaster(&tyokuList, m_path[ACD_MS_KANSHUMS].c_str());
    tyokuCount = static_cast<int>(tyokuList.count);
    kanTugi.Set(2);
    tyokuKinds = kanTugi.Tyokukan();
  }
  if (Usable(ACD_MS_TUGITEMS)) {
    zmfReadTugiteMaster(&tugiKinds, m_path[ACD_MS_TUGITEMS].c_str());
    kanTugi.Set(3);
  }
  if (Usable(ACD_MS_NEJTG)) zmfReadTNMaster(&tnList);
  // Read whether or not the binary master is usable, as is the valve text below.
  zmfReadTugiteNejikomiText(&tnText);
  if (Usable(ACD_MS_NEJVL)) zmfReadVNMaster(&vnList);
  zmfReadValveNejikomiText(&vnText);
  ptCount = 0;
  if (Usable(ACD_MS_APTMS)) {
    zmfReadPTMaster(&ptList);
    ptCount = static_cast<int>(ptList.count);
  }
  if (Usable(ACD_MS_FLEXMAST)) zmfReadFSMaster(&flex, m_path[ACD_MS_FLEXMAST].c_str(), 0);
  if (Usable(ACD_MS_FLEXDMST)) zmfReadFDSMaster(&flexD, m_path[ACD_MS_FLEXDMST].c_str());
}

bool ACD_CMSMenteFiles::WriteBlock(int master, const std::vector<uint8_t>& block) {
  std::string bytes(reinterpret_cast<const char*>(&head[master]), sizeof(BFL_StdHead));
  bytes.append(reinterpret_cast<const char*>(block.data()), block.size());
  bytes += m_tail[master];
  return zmfReplaceMasterFile(m_path[master].c_str(), bytes.data(), bytes.size()) != 0;
}

bool ACD_CMSMenteFiles::WriteTeijak() {
  std::string bytes(reinterpret_cast<const char*>(&head[ACD_MS_TEIJAKMS]), sizeof(BFL_StdHead));
  for (int b = 0; b < ACD_TEIJAK_BLOCKS; ++b) {
    const ACD_TeijakBlock& blk = teijak[b];
    // The head goes out with itemCount as it stands, and LoadMasters finds the next block by it,
    // so it must be within 0 to 50 here.
    bytes.append(reinterpret_cast<const char*>(&blk.head), sizeof blk.head);
    int count = std::clamp<int>(blk.head.itemCount, 0, ACD_TEIJAK_ITEMS);
    bytes.append(reinterpret_cast<const char*>(blk.items), sizeof(ACD_StdLenItem) * static_cast<size_t>(count));
  }
  return zmfReplaceMasterFile(m_path[ACD_MS_TEIJAKMS].c_str(), bytes.data(), bytes.size()) != 0;
}

bool ACD_CMSMenteFiles::WriteStraightPipeKinds(const B_CAEAR<tagZMF_TyokukanMaster>& list, int count) {
  std::string bytes(reinterpret_cast<const char*>(&head[ACD_MS_KANSHUMS]), sizeof(BFL_StdHead));
  // The smaller count wins, so the list is not read past its end; a count of zero or less writes
  // the header alone.
  int n = std::min<int>(count, static_cast<int>(list.count));
  for (int i = 0; i < n; ++i) bytes += acdStraightPipeLine(list[static_cast<uint32_t>(i)]);
  return zmfReplaceMasterFile(m_path[ACD_MS_KANSHUMS].c_str(), bytes.data(), bytes.size()) != 0;
}

bool ACD_CMSMenteFiles::WriteMasters() {
  bool ok = true;
  // Each call stands to the left of ok, so a failed write does not stop the later ones. The result
  // is false if one failed, and files already written stay written.
  if (Usable(ACD_MS_ATKEISET)) ok = WriteBlock(ACD_MS_ATKEISET, atkeiset) && ok;
  if (Usable(ACD_MS_RYUTAI)) ok = WriteBlock(ACD_MS_RYUTAI, ryutai) && ok;
  if (Usable(ACD_MS_TEIJAKMS)) ok = WriteTeijak() && ok;
  if (Usable(ACD_MS_KANSHUMS)) {
    // The kinds are handed back to kanTugi, but the lines of the file come from tyokuList.
    kanTugi.Tyokukan() = tyokuKinds;
    ok = WriteStraightPipeKinds(tyokuList, tyokuCount) && ok;
  }
  if (Usable(ACD_MS_NEJTG)) ok = zmfWriteTNMaster(&tnList) && ok;
  if (Usable(ACD_MS_NEJVL)) ok = zmfWriteVNMaster(&vnList) && ok;
  if (Usable(ACD_MS_APTMS)) ok = zmfWritePTMaster(&ptList) && ok;
  if (Usable(ACD_MS_FLEXMAST)) ok = zmfWriteFSMaster(&flex, m_path[ACD_MS_FLEXMAST].c_str(), 0) && ok;
  if (Usable(ACD_MS_FLEXDMST)) ok = zmfWriteFDSMaster(&flexD, m_path[ACD_MS_FLEXDMST].c_str()) && ok;
  return ok;
}
