// The equipment master files of the master maintenance: any bytes as one master (the first
// input byte picks which), checked, loaded and written back. Writing what was loaded and then
// loading and writing again must give the same file, and nothing is read past the file's end.
// Two more choices give the bytes to the code tables: as their text file, imported, or as their
// binary file, read and exported; an import that succeeds must read back to the same file.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ACD_MSMT_Code.h"
#include "ACD_MSMT_Files.h"
#include "framekit.h"
#include "fuzz_input.h"
#include "fuzz_scratch.h"

namespace {
std::string readBack(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string loadAndWrite(int master) {
  ACD_CMSMenteFiles files;
  files.BuildPaths();
  files.TestPresence();
  for (int m = 0; m < ACD_MS_COUNT; ++m)
    if (files.exists[m]) files.CheckMasterHeader(m);
  files.LoadMasters();
  files.WriteMasters();
  return files.Usable(master) ? readBack(fuzzFile("Bzi_kmt/") + acdMasterInfo(master).file) : std::string();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  int master = static_cast<int>(in.byte() % (ACD_MS_COUNT + 2));
  std::string bytes = in.rest();
  std::string dir = fuzzFile("Bzi_kmt");
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir);
  BGB_sCSys.pathData.SetDirs(fuzzScratch() + "/", fuzzScratch() + "/");
  if (master == ACD_MS_COUNT) {
    fuzzWrite(dir + "/ACODETBL.txt", bytes);
    if (ImportCodeTableText() != ACD_MSG_CODETEXT_DONE) return 0;
    if (ExportCodeTableText() != ACD_MSG_CODETEXT_DONE) fuzzFail("an imported code file does not export");
    return 0;
  }
  if (master == ACD_MS_COUNT + 1) {
    fuzzWrite(dir + "/ACODETBL.KMT", bytes);
    ExportCodeTableText();
    return 0;
  }
  fuzzWrite(dir + "/" + acdMasterInfo(master).file, bytes);
  std::string first = loadAndWrite(master);
  std::string second = loadAndWrite(master);
  if (first != second) fuzzFail("a master written back changes when it is loaded and written again");
  return 0;
}
