// The sizing rule of the pipe-size change.
#include "ACD_FlowSizeChange.h"
#include <algorithm>
#include <cstring>
#include "geomkit.h"

// Turns port flows into nominal sizes and decides which members stay out of the change. The table
// is searched from the top, so its rows must stand in ascending order: with rows of 20 and 40, a
// flow of 25 takes the second.
int acmdFlowSizeOfFlow(const FLOW_SizeTableRows& table, double flow) {
  if (lfigCmpr1D(flow, 0.0) == 0) return 0;
  for (uint32_t i = 0; i < table.GetSize(); ++i) {
    const tagFLOW_SizeTableMaster* row = table.GetAt(i);
    if (lfigCmpr1D(row->flow, flow) >= 0) return row->size;
  }
  return 0;
}

void acmdFlowComputeSizes(tagFLOW_SizeRemakeFigPrm* rec, const FLOW_SizeTableRows& table) {
  if (rec->computed) return;
  const int ports = std::clamp(rec->ports, 0, 4);
  for (int i = 0; i < ports; ++i) {
    rec->sizes[i] = rec->current[i];
    // A table answer of 0 means no size, so the port keeps its present one.
    if (rec->flows[i] > 0)
      if (const int size = acmdFlowSizeOfFlow(table, rec->flows[i])) rec->sizes[i] = size;
  }
  if (ports > 2) {
    const int run = ports == 3 ? 2 : 4;
    // With three ports sized 50, 65 and 25 the run becomes 65 and 65, and the branch stays 25.
    const int largest = *std::max_element(rec->sizes, rec->sizes + run);
    std::fill(rec->sizes, rec->sizes + run, largest);
  }
  rec->changed = 0;
  for (int i = 0; i < ports; ++i)
    if (rec->sizes[i] != rec->current[i]) rec->changed = 1;
  rec->computed = 1;
}

bool acmdFlowIsExcluded(const FLOW_SizeHenkoJyogaiMasterArray& rows, const char* code) {
  if (!code || !*code) return false;
  for (int i = 0; i < rows.GetSize(); ++i)
    if (rows[i].exclude != 0 && std::strcmp(rows[i].code, code) == 0) return true;
  return false;
}

bool acmdFlowReadExclusions(FLOW_SizeHenkoJyogaiMasterArray* rows) {
  rows->RemoveAll();
  FLOW_SizeHenkoJyogaiMasterArray read;
  const uint32_t status = acmdFlowReadSizeHenkoJyogaiMaster(&read, acmdFlowJyogaiMasterPath());
  if (status == FLOW_ERR_OPEN) return true;   // no master: nothing is excluded
  // 7 is IDNO; the caller's rows are already empty by then.
  if (status != 0 && acmdFlowShowMessage(status) == 7) return false;
  for (int i = 0; i < read.GetSize(); ++i)
    if (read[i].exclude != 0) rows->Add(read[i]);
  return true;
}
