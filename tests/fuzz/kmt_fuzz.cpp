// The standard-length master "TEIJAKMS.KMT": any bytes as the file, read for a family the
// input names and for the default family; every size found must come from the file.
#include <cstring>
#include <string>
#include "ACD_ROT1_Kmt.h"
#include "fuzz_input.h"
#include "fuzz_scratch.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  std::string family = in.text(6);
  family = family.substr(0, family.find('\0'));
  std::string bytes = in.rest();
  std::string file = fuzzFile("TEIJAKMS.KMT");
  fuzzWrite(file, bytes);
  for (const std::string& f : {family, std::string("PFLG")}) {
    std::vector<int16_t> sizes;
    AcdStdLenRead r = acdReadStdLengthSizes(file, f.c_str(), sizes);
    if (r != AcdStdLenRead::Found && !sizes.empty()) fuzzFail("sizes given without a record");
    if (sizes.size() * sizeof(ACD_StdLenItem) > bytes.size()) fuzzFail("more sizes than the file holds");
  }
  if (bytes.size() >= sizeof(BFL_StdHead)) {
    BFL_StdHead head;
    std::memcpy(&head, bytes.data(), sizeof head);
    acdCheckMasterHead(0, &head, head.type);
  }
  return 0;
}
