// figstore: the outlines of a text figure's characters as polygons, placed as the text is drawn.
// The glyphs come from a Japanese TrueType font of the machine (IPA Gothic, found under
// /usr/share/fonts); their curves are flattened to polylines. A command that draws a text as
// lines (a text turned into an isometric view, for one) takes these polygons in its place.
#pragma once
#include <vector>

#include "figstore.h"
#include "geomtypes.h"

// The outline polygons of the characters of the text figure `text` (kind 0x70), in the drawing's
// units: each line of the text (lines end at a line break) lies in its band of the figure's box,
// the lines from the top down, each aligned as the insertion point stands to the box (at its
// right end, at its middle or at its left end); each character takes the cells its bytes take
// (a double-byte character two), its outline scaled to its cells and to the character height (a
// line's band is one and a half characters high). Every polygon is closed (its last point is
// its first) and lies at the insertion point's z. `scaleFraction` is the drawing's scale
// fraction (1/50 for 1:50): the curves are flattened to within 0.02 mm on paper.
// Fills `polys` (emptied first) and answers how many polygons it holds: 0 for a text without a
// visible character, for a figure that is no text or has no box, for a fraction not above 0,
// and when no font file is found (a diagnostic then names where it was looked for).
int bdspStringToPoly(B_FigNode* text, double scaleFraction, std::vector<std::vector<tagRPT3>>* polys);
