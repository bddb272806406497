// A master folder of the current equipment for the master maintenance tests: the common-data
// and program folders point into a fresh temporary folder, and master files are built there
// byte by byte from the layouts the files have on disk.
#pragma once
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ACD_MSMT_Files.h"
#include "framekit.h"
#include "host_test.h"
#include "temp_folder.h"

// Starts from a zeroed header, so version numbers not given stay 0; more than four are ignored.
// The magic is copied as four bytes without a terminator, so it must have at least four.
inline std::string headBytes(uint16_t type, std::vector<int32_t> version, const char* magic = "KOVO",
                             uint8_t fifth = 0) {
  BFL_StdHead h{};
  std::memcpy(h.magic, magic, 4);
  h.zero[0] = fifth;
  h.type = type;
  for (size_t i = 0; i < 4 && i < version.size(); ++i) h.version[i] = version[i];
  return std::string(reinterpret_cast<const char*>(&h), sizeof h);
}

// The masters' files and types, in the order of AcdMaster.
struct MasterSpec {
  const char* file;
  uint16_t type;
};
// Indexed by AcdMaster, so the order must follow that enum. The index, not the type, tells masters
// apart: NEJTG_MS.KMT and NEJVL_MS.KMT share 24330.
inline const MasterSpec kMasterSpec[ACD_MS_COUNT] = {
    {"ATKEISET.KMT", 24328}, {"RYUTAI.KMT", 24331},   {"TEIJAKMS.KMT", 24327}, {"KANSHUMS.KMT", 24329},
    {"TUGITEMS.KMT", 24332}, {"NEJTG_MS.KMT", 24330}, {"NEJVL_MS.KMT", 24330}, {"APTMS.KMT", 24335},
    {"FLEXMAST.KMT", 24325}, {"FLEXDMST.KMT", 24337},
};

// The header that each master carries when it is well formed.
inline std::string goodHead(int master) {
  // The version numbers are asked from the library by type, not repeated here.
  const uint16_t type = kMasterSpec[master].type;
  int32_t v[4];
  bfileStdVersion(type, v);
  return headBytes(type, {v[0], v[1], v[2], v[3]});
}

// A line of the straight-pipe master: flag, name, code, symbols and the roughness digits in
// their columns.
inline std::string kanshuLine(char flag, const std::string& name, const std::string& code, const std::string& sym,
                              const std::string& mat, const std::string& digits) {
  // Each replace overwrites as many bytes as it puts in, so the line stays 64 long as long as the
  // texts fit. A name over 21 bytes loses its end to the code written at column 22.
  std::string line(64, ' ');
  line[0] = flag;
  line.replace(1, name.size(), name);
  line.replace(22, code.size(), code);
  line.replace(26, sym.size(), sym);
  line.replace(32, mat.size(), mat);
  line.replace(36, digits.size(), digits);
  line[62] = '\r';
  line[63] = '\n';
  return line;
}

// Copies the record's memory as it stands, in the machine's byte order, so T must be a plain
// struct without pointers or strings.
template <class T>
std::string bytesOf(const T& rec) {
  return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
}

// The count is taken as given and not checked against the items that follow, which lets a test
// claim more than a block holds.
inline ACD_StdLenRecord teijakHead(const char* code, int16_t count) {
  ACD_StdLenRecord r{};
  std::memcpy(r.kind, "PIPE", 4);
  std::memcpy(r.family, code, std::min<size_t>(4, std::strlen(code)));
  r.itemCount = count;
  return r;
}

inline ACD_StdLenItem teijakItem(int16_t size, std::vector<int16_t> lengths, std::vector<int16_t> dims = {}) {
  ACD_StdLenItem it{};
  it.size = size;
  for (size_t i = 0; i < lengths.size() && i < 10; ++i) it.lengths[i] = lengths[i];
  for (size_t i = 0; i < dims.size() && i < 7; ++i) it.dims[i] = dims[i];
  return it;
}

inline tagZMF_TyokukanMaster pipeKind(char flag, const char* name, const char* code, const char* sym,
                                      const char* mat, float rough) {
  tagZMF_TyokukanMaster k{};
  k.flag = flag;
  // Copies at most size - 1 bytes, so the last byte keeps its zero from the empty record and the
  // text stays terminated.
  auto put = [](char* dst, size_t size, const char* src) { std::memcpy(dst, src, std::min(size - 1, std::strlen(src))); };
  put(k.name, sizeof k.name, name);
  put(k.code, sizeof k.code, code);
  put(k.pipeSymbol, sizeof k.pipeSymbol, sym);
  put(k.materialSymbol, sizeof k.materialSymbol, mat);
  k.roughness = rough;
  return k;
}

class MasterFolder : public HostTest {
 protected:
  // The folders must exist before a test writes into them, since opening a file does not create
  // them. Both paths end in a slash because names are appended directly.
  void SetUp() override {
    HostTest::SetUp();
    common = tmp.path + "/common/";
    program = tmp.path + "/program/";
    std::filesystem::create_directories(common + "Bzi_kmt");
    std::filesystem::create_directories(program + "Bzi_kmt");
    BGB_sCSys.pathData.SetDirs(common, program);
  }

  std::string kmt(const std::string& name) const { return common + "Bzi_kmt/" + name; }
  std::string org(const std::string& name) const { return program + "Bzi_kmt/" + name; }
  // Replaces any file already there. The stream is a temporary, closed at the end of the
  // statement, so the code under test finds the bytes on disk.
  void write(const std::string& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A missing file reads as an empty string, just like an empty one; use std::filesystem::exists
  // to tell them apart.
  std::string read(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void writeMaster(int master, const std::string& body) const { write(kmt(kMasterSpec[master].file), goodHead(master) + body); }

  TempFolder tmp{"hs_masters"};
  std::string common, program;
};
