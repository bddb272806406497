// Maker data: the input is split at its first NUL into a DXF file and a maker index file. The
// converter either takes the DXF file or refuses it leaving the drawing as it was; the index
// reader either refuses the file or answers every part it counted, and no more.
#include <string>

#include "cml_maker.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "fuzz_input.h"
#include "fuzz_scratch.h"
#include "win32/win32_internal.h"
#include "xlatekit.h"

namespace {

size_t topCount(BGB_CZum* zum) {
  size_t n = 0;
  BFG_CWalkTop walk(zum);
  for (B_FigNode* f = walk.Current(); f; f = walk.Next()) ++n;
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hs::resetAll();
  FuzzInput in(data, size);
  const std::string dxf = in.untilNul(), idx = in.rest();
  const std::string dxfFile = fuzzFile("fuzz.dxf"), idxFile = fuzzFile("fuzz.idx");
  fuzzWrite(dxfFile, dxf);
  fuzzWrite(idxFile, idx);
  BGB_CZum* zum = hs::fig::currentDrawing();
  BCN_CheckData check;
  const int r = bcnvImportCINet(&check, dxfFile.c_str(), "DXFCINET.DX_", zum);
  const size_t made = topCount(zum);
  if (r != BCNV_OK && made != 0) fuzzFail("a refused DXF file left figures behind");
  if (r == BCNV_OK && check.made == 0 && made != 0) fuzzFail("figures were made that were not counted");
  CML_CAttrItem reader;
  int n = 0;
  if (reader.Open(idxFile.c_str(), &n)) {
    B_CAEAR<CML_DxfFileInfo> files(10, 10);
    B_CAEAR<CML_ConnectInfo> conns(10, 10);
    CML_MakerCompInfo info;
    for (int e = 1; e <= n; ++e) {
      if (!reader.GetDxfFileName(e, &files, &conns, &info)) fuzzFail("a counted part cannot be read");
      for (uint32_t k = 0; k < files.count; ++k)
        if (files.GetAt(k)->kind < 1 || files.GetAt(k)->kind > 7) fuzzFail("an outline kind outside 1..7");
      CML_MakerAttrData a;
      int end = 0, guard = 0;
      if (!reader.GetFirstData(e, &a)) fuzzFail("a counted part has no attribute walk");
      while (!end && ++guard < 5000) reader.GetNextData(&a, &end);
      if (!end) fuzzFail("the attribute walk does not end");
    }
    if (reader.GetDxfFileName(n + 1, &files, &conns, &info)) fuzzFail("a part past the count");
  }
  hs::resetAll();
  return 0;
}
