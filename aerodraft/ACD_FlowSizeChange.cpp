// The sizing rule of the pipe-size change.
#include "ACD_FlowSizeChange.h"
#include <algorithm>
#include "geomkit.h"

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
    if (rec->flows[i] > 0)
      if (const int size = acmdFlowSizeOfFlow(table, rec->flows[i])) rec->sizes[i] = size;
  }
  if (ports > 2) {
    const int run = ports == 3 ? 2 : 4;
    const int largest = *std::max_element(rec->sizes, rec->sizes + run);
    std::fill(rec->sizes, rec->sizes + run, largest);
  }
  rec->changed = 0;
  for (int i = 0; i < ports; ++i)
    if (rec->sizes[i] != rec->current[i]) rec->changed = 1;
  rec->computed = 1;
}
