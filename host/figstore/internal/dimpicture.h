// figstore: how a dimension figure (kinds 289 and 0x50121) is shown, for the drawing's picture:
// the dimension line over its feet, the extension line of each dimension point to its foot, the
// extra line when the dimension has one, a tick at every foot and the value text of every
// segment in the box the dimension keeps for it.
#pragma once
#include <string>
#include <vector>

#include "figstore.h"
#include "geomtypes.h"

namespace hs::fig {

struct DimPicture {
  struct Line {
    tagRPT a, b;
  };
  struct Value {
    tagRPT at;           // the middle of the text box's foot, on the dimension line
    tagRPT up{0, 1};     // the side of the line the text stands on (unit)
    tagRPT along;        // the direction the text runs (unit)
    double height = 0;   // the text's height in drawing units
    double value = 0;    // the value as the dimension keeps it
    std::string text;    // the value as it is written
  };
  tagRPT along{1, 0};    // the dimension line's direction (unit)
  std::vector<Line> lines;     // the dimension line first, then the extension lines (and the extra line)
  std::vector<tagRPT> feet;    // where the ticks stand
  std::vector<Value> values;   // one per segment
};

// The picture of a dimension figure; false for a figure that is no dimension (or whose record is
// short).
bool dimensionPicture(B_FigNode* node, DimPicture* out);

// A dimension value as it is written: whole millimetres without decimals, else to a tenth
// ("3000", "2345.5").
std::string dimensionValueText(double value);

}  // namespace hs::fig
