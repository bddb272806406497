// The sizing rule of the pipe-size change: a flow to the smallest size that carries it, and the
// sizes a straight pipe, a tee and a cross take from their port flows.
#include <gtest/gtest.h>
#include <vector>
#include "ACD_FlowSizeChange.h"

namespace {

// Rows go in ascending by size and by the flow each carries, so the first row that carries a flow
// is also the smallest such size.
FLOW_SizeTableRows table() {
  FLOW_SizeTableRows rows(50, 10);
  for (const tagFLOW_SizeTableMaster& r : {tagFLOW_SizeTableMaster{20, 13}, {25, 26}, {32, 51}}) rows.Add(r);
  return rows;
}

TEST(FlowSizeRule, AFlowTakesTheFirstSizeThatCarriesIt) {
  const FLOW_SizeTableRows rows = table();
  struct Case {
    double flow;
    int size;
  };
  // Each row's limit is inclusive: 13 still fits size 20, while 13.01 moves on to 25. A flow of 52
  // exceeds the last limit, 51, and gives 0, as does a flow of 0.
  const Case cases[] = {{13, 20}, {13.01, 25}, {1, 20}, {26, 25}, {51, 32}, {52, 0}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flow);
    EXPECT_EQ(acmdFlowSizeOfFlow(rows, c.flow), c.size);
  }
}

TEST(FlowSizeRule, BranchFittingsTakeTheLargestSizeOnTheirRunPorts) {
  const FLOW_SizeTableRows rows = table();
  struct Case {
    const char* what;
    int ports;
    std::vector<int> current;
    std::vector<double> flows;
    std::vector<int> sizes;
    int changed;
  };
  // In the tee, the larger run flow, 40, gives both run ports 32, while the branch's 5 gives it
  // 20. In the cross, the 40 on the last port sets all four. When no size is found, the current
  // sizes stay and changed is 0.
  const Case cases[] = {
      {"straight", 2, {20, 20}, {30, 30}, {32, 32}, 1},
      {"straight at its size", 2, {25, 25}, {20, 20}, {25, 25}, 0},
      {"no flow keeps the size", 2, {25, 25}, {-1, -1}, {25, 25}, 0},
      {"flow above the table keeps the size", 2, {25, 25}, {60, 60}, {25, 25}, 0},
      {"tee", 3, {20, 20, 20}, {20, 40, 5}, {32, 32, 20}, 1},
      {"cross", 4, {20, 20, 20, 20}, {20, 5, 5, 40}, {32, 32, 32, 32}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tagFLOW_SizeRemakeFigPrm rec;
    rec.ports = c.ports;
    for (int i = 0; i < c.ports; ++i) rec.current[i] = c.current[size_t(i)], rec.flows[i] = c.flows[size_t(i)];
    acmdFlowComputeSizes(&rec, rows);
    EXPECT_EQ(std::vector<int>(rec.sizes, rec.sizes + c.ports), c.sizes);
    EXPECT_EQ(rec.changed, c.changed);
    // The record counts as computed even when no port changed its size.
    EXPECT_EQ(rec.computed, 1);
  }
}

}  // namespace

namespace {

TEST(FlowSizeRule, OnlyARowWithItsFlagSetKeepsAMemberOut) {
  FLOW_SizeHenkoJyogaiMasterArray rows;
  tagFLOW_SizeHenkoJyogaiMaster row;
  row.code = "JNEJT92LFR";
  row.exclude = 1;
  rows.Add(row);
  row.code = "PIPEPSGP";
  row.exclude = 0;
  rows.Add(row);
  struct Case {
    const char* code;
    bool excluded;
  };
  // The second code is listed but has flag 0, so being in the table is not enough. The third is
  // only a prefix of a flagged code and must not match.
  const Case cases[] = {{"JNEJT92LFR", true}, {"PIPEPSGP", false}, {"JNEJT92LF", false}, {"", false}, {nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code ? c.code : "(none)");
    EXPECT_EQ(acmdFlowIsExcluded(rows, c.code), c.excluded);
  }
}

}  // namespace
