// The turned extent of a text (see bwo_stringframe.h).
#include "bwo_stringframe.h"

#include <cmath>

#include "textbox.h"

// Takes the unturned box of the text from textBox and turns its corners about the text's origin by
// its angle in degrees, leaving box untouched when it returns 0.
int bwoExistString(const B_CFormString* text, tagRPT box[4], double scale, int) {
  if (!text || !box || text->text.empty()) return 0;
  tagRPT3 lo{}, hi{};
  hs::fig::detail::textBox(*text, scale, lo, hi);
  const double a = text->str.angle * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  const double ox = text->str.x, oy = text->str.y;
  const tagRPT corners[4] = {{lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}};
  for (int i = 0; i < 4; ++i) {
    const double dx = corners[i].x - ox, dy = corners[i].y - oy;
    // At 90 degrees a corner 10 to the right of the origin lands 10 above it.
    box[i] = tagRPT{ox + dx * c - dy * s, oy + dx * s + dy * c};
  }
  return 1;
}
