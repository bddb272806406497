// The component display of the command library: the part engine's component display of a library
// part loaded for placement, with the temporary figure of a part set into a run, which shows the
// part's ports besides its outline, so that the pair of ports the part meets the run with (the
// candidates the user steps through) can be told apart.
#pragma once
#include <cstdint>

#include "geomtypes.h"
#include "zco_compdisp.h"

struct BGB_CSheet;

class ACL_CCompDisp : public ZCO_CCompDisp {
 public:
  ACL_CCompDisp() = default;
  ~ACL_CCompDisp() override;

  // The temporary figure of the part at a place (its base point at `at`, turned by `angle`
  // degrees about it): its plan outline as TempFigSetUp shows it, and the line of each of its
  // ports from the port's body side to its connection point. 1 shown, 0 without a part or a sheet.
  int TempFigSetUp2(BGB_CSheet* sheet, const tagRPT& at, double angle);
  // Deletes the temporary figures of both kinds.
  void TempFigDelete();

 private:
  intptr_t m_portTemp = 0;
};
