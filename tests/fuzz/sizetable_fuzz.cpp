// Pipe-size tables and the size-change exclusion master: the input is a file's bytes, read as
// either. Whatever a read delivers must write and read back to the same rows: sizes as read,
// positive flows as read, every other flow as 0.
#include <cmath>
#include <string>
#include "ACD_FlowSizeTable.h"
#include "fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string table = fuzzFile("table.csv");
  fuzzWrite(table, bytes);

  FLOW_SizeTableRows rows(50, 10);
  CStringArray notes;
  acmdFlowReadSizeTableMaster(&rows, table.c_str(), &notes);
  if (acmdFlowSaveSizeTableMaster(table.c_str(), &rows, &notes) != 0) fuzzFail("a table read could not be written");
  FLOW_SizeTableRows back(50, 10);
  if (acmdFlowReadSizeTableMaster(&back, table.c_str(), nullptr) == FLOW_MSG_FORMAT && rows.GetSize())
    fuzzFail("a written table lost its identifier");
  // Rows of size 225 never come back, so neither do rows written with a size that reads as 225.
  if (back.GetSize() > rows.GetSize()) fuzzFail("a written table grew");
  for (uint32_t i = 0, j = 0; i < rows.GetSize(); ++i) {
    if (rows[i].size == 225) continue;
    if (j >= back.GetSize()) fuzzFail("a written row did not read back");
    if (back[j].size != rows[i].size) fuzzFail("a size changed on the way back");
    const double want = rows[i].flow > 0 ? rows[i].flow : 0.0;
    if (std::fabs(back[j].flow - want) > std::fabs(want) * 1e-6 + 0.006) fuzzFail("a flow changed on the way back");
    ++j;
  }

  FLOW_SizeHenkoJyogaiMasterArray excl;
  acmdFlowReadSizeHenkoJyogaiMaster(&excl, table.c_str());
  for (INT_PTR i = 0; i < excl.GetSize(); ++i) {
    if (excl[i].insertMember.IsEmpty() || excl[i].code.IsEmpty()) fuzzFail("an exclusion row without member or code");
    if (excl[i].exclude != 0 && excl[i].exclude != 1) fuzzFail("an exclusion flag other than 0 or 1");
  }
  return 0;
}
