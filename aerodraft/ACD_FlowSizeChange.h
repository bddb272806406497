// The sizing rule of the pipe-size change: the nominal size a pipe-size table gives for a flow,
// and the new sizes of a member from its port flows.
#pragma once
#include <cstdint>
#include "ACD_FlowSizeTable.h"

struct B_FigNode;

// One member to be resized.
struct tagFLOW_SizeRemakeFigPrm {
  B_FigNode* member = nullptr;
  char code[11] = {};          // the member's part code
  uint8_t single = 0;          // the member has one connection only
  int ports = 0;               // pipe ports
  int current[4] = {};         // nominal size (A) of each port now
  int sizes[4] = {};           // nominal size chosen for each port
  double flows[4] = {};        // flow of each port, L/min
  uint8_t joined[4] = {};      // the port joins another member being resized
  B_FigNode* neighbours[4] = {};
  int computed = 0;            // the chosen sizes are up to date
  int changed = 1;             // some chosen size differs from the size now
};

// The size of the first row (in table order, ascending sizes) whose flow is equal to or greater
// than the flow; 0 (no size) for a flow of 0 or a flow above every row.
int acmdFlowSizeOfFlow(const FLOW_SizeTableRows& table, double flow);

// Chooses the sizes of a record whose computed flag is 0: each port with a flow above 0 takes the
// table's size for it (a port without one keeps its size); a branch fitting's run ports (the
// first two of three ports, all four of a cross) then all take the largest of them. Sets the
// changed and computed flags.
void acmdFlowComputeSizes(tagFLOW_SizeRemakeFigPrm* rec, const FLOW_SizeTableRows& table);

// A member is kept out of the size change when an exclusion row whose flag is set names exactly
// its part code; a member without a code never is.
bool acmdFlowIsExcluded(const FLOW_SizeHenkoJyogaiMasterArray& rows, const char* code);

// The exclusions in force: the rows of the exclusion master whose flag is set (none when there is
// no master). False when the master cannot be read and the user chose not to go on.
bool acmdFlowReadExclusions(FLOW_SizeHenkoJyogaiMasterArray* rows);
