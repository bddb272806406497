// fittingkit: the alternate vectors of a member. A tool that moves a member's form as a whole
// (a turn about an axis of its own choosing) starts from the member's form points, sets each
// point anew, and has the part engine make the member again through them, keeping its code,
// sizes and figure number.
#pragma once
#include <vector>

#include "geomtypes.h"
#include "zbzi.h"

class Z_CBziAlt : public Z_CBzi {
 public:
  Z_CBziAlt() = default;
  Z_CBziAlt(B_FigNode* node, int flag) : Z_CBzi(node, flag) {}

  // Starts the alternate vectors from the member's own form points (its axis points, then its
  // orientation point): 1 started, 0 for a figure that is no live part.
  int SetAltInit();
  // Vector i of the alternate form becomes p: 1 set, 0 before SetAltInit or for an i the form
  // has not.
  int SetAltVct(int i, const tagRPT3& p);
  // The member made again through the alternate vectors (the re-make of member_routemove.h with
  // the member's own code and sizes; the partners of ends that moved let go): 0 done, -1 refused
  // and the member unchanged (not started, or a form the engine cannot make).
  int BziAlt();
  // The alternate vectors as set so far.
  const std::vector<tagRPT3>& AltVct() const { return m_alt; }

 private:
  std::vector<tagRPT3> m_alt;
  bool m_started = false;
};
