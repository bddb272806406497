// Writes the example data folder's master files as the master maintenance's initialise and
// write-back make them, from the plug-in's delivered tables: the standard-length master
// "Bzi_kmt\TEIJAKMS.KMT", every pipe kind of the L-dimension page with its delivered nominal
// sizes, standard lengths and size values. (The other masters' delivered contents are factory
// files, not tables of the plug-in.)
//   make_example_data FOLDER
#include <cstring>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include "ACD_MSMT_Builtin.h"
#include "ACD_MSMT_Files.h"
#include "bfilehead.h"
#include "framekit.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_example_data FOLDER\n";
    return 2;
  }
  std::string folder = std::filesystem::absolute(argv[1]).string();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(folder) / "Bzi_kmt", ec);
  if (ec) {
    std::cerr << "make_example_data: cannot make " << folder << "/Bzi_kmt: " << ec.message() << "\n";
    return 1;
  }
  folder += '/';
  BGB_sCSys.pathData.SetDirs(folder, folder);

  ACD_CMSMenteFiles files;
  files.BuildPaths();
  const int m = ACD_MS_TEIJAKMS;
  files.exists[m] = files.valid[m] = 1;
  bfileSetHead(&files.head[m], acdMasterInfo(m).type, 0);
  bfileStdVersion(acdMasterInfo(m).type, files.head[m].version);

  // One block for each kind code, in the order of the page's list.
  std::set<std::string> codes;
  int block = 0;
  for (int position = 0; position < ACD_PIPE_KIND_COUNT && block < ACD_TEIJAK_BLOCKS; ++position) {
    const std::string code = acdPipeKindCode(position);
    if (code.empty() || !codes.insert(code).second) continue;   // a kind listed twice has one block
    ACD_TeijakBlock& b = files.teijak[block++];
    b = ACD_TeijakBlock{};
    std::memcpy(b.head.kind, "PIPE", 4);
    std::memcpy(b.head.family, code.data(), std::min(code.size(), sizeof b.head.family));
    acdRestorePipeBlock(b, position);
  }

  if (!files.WriteMasters()) {
    std::cerr << "make_example_data: cannot write the masters below " << folder << "Bzi_kmt\n";
    return 1;
  }
  return 0;
}
