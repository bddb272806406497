// What a plug-in test reads of a member as the part engine built it, without the engine's
// internals: its axis (start, end ..., orientation point last), its ports (position, outward
// direction, the axis point each stands on), the outline forms it is drawn with and the input it
// was built from.
//
// A view is copied: a later change to the drawing does not show in a view taken before it. Two
// changes no command makes for a test are here too, done by the engine's own hand: a member laid
// anew on other points, and a member made again with another usage. And the record the engine
// keeps of its rejoins.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "figstore.h"

namespace hs::test {

struct PartPortView {
  tagRPT3 pt;      // position
  tagRPT3 dir;     // outward unit direction
  int ctr = 0;     // index of the port's point in the axis
};

struct PartFormView {
  std::vector<tagRPT3> pts;
};

struct PartView {
  bool built = false;                 // false: the figure is no member the engine made
  std::vector<tagRPT3> axis;
  std::vector<PartPortView> ports;
  std::vector<PartFormView> outline;
  bool straight = false;              // a straight piece (its outline one line)
  double length = 0;                  // the length of the part made
  double maxLength = 0;               // the longest piece the engine makes of its code, 0 none
  // The creation input the member was built from (sizes as used): its start point, axis points
  // and orientation point, and the size words of ducts (width, height), round ducts and pipes.
  struct Input {
    std::vector<tagRPT3> pts;
    uint16_t wh[4][2] = {};
    uint16_t dia[4] = {};
    uint16_t pipe[8] = {};
  } in;
};

// The part engine's member behind the figure; an empty view (built false) for anything else.
PartView partOf(B_FigNode* n);

// The member laid anew on the points (start, axis points, orientation point last), its joints
// kept; false when the engine refuses.
bool reshapePart(B_FigNode* n, const std::vector<tagRPT3>& pts);
// The member made again from its own input with another usage; false when the engine refuses.
bool rebuildPartWithUsage(B_FigNode* n, int16_t usage);

// The system type word seen by each re-attachment of the engine's members to a node array since
// the host was reset, in call order (a test may clear it).
std::vector<int32_t>& rejoinTypeWords();

}  // namespace hs::test
