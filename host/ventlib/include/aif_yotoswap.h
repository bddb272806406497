// ventlib: the re-orderings of usage rows. The usage settings dialog registers in a swap record
// each pair of rows of the pipe or duct usage table it exchanged; the usage sorting then moves
// the members of a drawing from their old rows to the new ones, so that every member keeps its
// usage while the rows change places.
#pragma once
#include <vector>

#include "win32/win32.h"

struct BGB_CZum;

class AIF_CShokiYotoSwap {
 public:
  struct Swap {
    int duct;   // 0 the pipe usage table, 1 the duct usage table
    int a, b;   // the rows that changed places
  };
  // Forgets every swap registered.
  void Init() { m_swaps.clear(); }
  // Rows `a` and `b` of a table changed places (a pair of the same row is not a swap).
  void Regist(int duct, int a, int b);
  // TRUE when some swap is registered.
  BOOL IsRegist() const { return m_swaps.empty() ? FALSE : TRUE; }
  // The row that a member of row `row` takes after every swap registered, in their order.
  int NewRow(int duct, int row) const;
  const std::vector<Swap>& Swaps() const { return m_swaps; }

 private:
  std::vector<Swap> m_swaps;
};

// Moves every duct and pipe member of the drawing whose usage row changed place to its new row.
// 1 done (also with no swap record or none registered); 0 for no drawing or when a member could
// not take its row.
int aclbAifYotoSorting(BGB_CZum* zum, const AIF_CShokiYotoSwap* swap);
