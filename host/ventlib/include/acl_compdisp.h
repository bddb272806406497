// The component display of the command library: the part engine's component display of a library
// part loaded for placement, with the temporary figure of a part set into a run, which shows the
// part's ports besides its outline, so that the pair of ports the part meets the run with (the
// candidates the user steps through) can be told apart.
#pragma once
#include <cstdint>

#include "geomtypes.h"
#include "zco_compdisp.h"

struct BGB_CSheet;
struct B_FigNode;
class B_CListForm;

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
  // The figures a part shows besides its outline where it is previewed: an air outlet in a
  // sound-lined box shows the lining as the two diagonals of its plan box, drawn as the part
  // draws its outline (figure message 0xC0000025: about `position`, through the current planar
  // transform, which the caller has set to the place and the turn `angle`). Appended to `list`;
  // the number of figures added (0 for any other part).
  static int CreateSyoonFig(B_FigNode* part, BGB_CSheet* sheet, const tagRPT& position, double angle,
                            B_CListForm* list);

 private:
  intptr_t m_portTemp = 0;
};
