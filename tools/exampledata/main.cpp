// Writes the example data folder's master files with the plug-in's own tables and writers: the
// standard-length master "Bzi_kmt\TEIJAKMS.KMT" holds one block for each pipe kind of the
// L-dimension page, as the page's initialise puts it back (the delivered nominal sizes,
// standard lengths and size values), under the header the master carries.
//   make_example_data FOLDER
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "ACD_MSMT_Builtin.h"
#include "ACD_MSMT_Files.h"
#include "ACD_ROT1_Kmt.h"
#include "bfilehead.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_example_data FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Bzi_kmt";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::cerr << "make_example_data: cannot make " << folder << ": " << ec.message() << "\n";
    return 1;
  }
  BFL_StdHead head{};
  bfileSetHead(&head, ACD_KMT_TYPE_TEIJAK, 0);
  bfileStdVersion(ACD_KMT_TYPE_TEIJAK, head.version);
  std::string bytes(reinterpret_cast<const char*>(&head), sizeof head);
  std::set<std::string> codes;
  int blocks = 0;
  for (int position = 0; position < ACD_PIPE_KIND_COUNT && blocks < ACD_TEIJAK_BLOCKS; ++position) {
    const std::string code = acdPipeKindCode(position);
    if (code.empty() || !codes.insert(code).second) continue;   // a kind listed twice has one block
    ACD_TeijakBlock block{};
    std::memcpy(block.head.kind, "PIPE", 4);
    std::memcpy(block.head.family, code.data(), std::min<size_t>(code.size(), sizeof block.head.family));
    acdRestorePipeBlock(block, position);
    bytes.append(reinterpret_cast<const char*>(&block.head), sizeof block.head);
    bytes.append(reinterpret_cast<const char*>(block.items), sizeof(ACD_StdLenItem) * size_t(block.head.itemCount));
    ++blocks;
  }
  const std::filesystem::path file = folder / ACD_KMT_TEIJAK_NAME;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out.flush()) {
    std::cerr << "make_example_data: cannot write " << file << "\n";
    return 1;
  }
  return 0;
}
