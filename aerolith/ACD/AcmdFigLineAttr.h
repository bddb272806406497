// The line attributes of a figure as the commands hand them to the host: the record of figure
// message 58 (FIG_MSG_SET_ATTR), whose mask names the parts the figure and every figure below it
// take (BFG_ATTR_LINE_WIDTH 1, BFG_ATTR_LINE_TYPE 2, BFG_ATTR_COLOR 4). A fresh record has an
// empty mask and the default attribute, so it changes nothing until a part is named.
#pragma once

#include "figattrchange.h"

using tagACD_FigLineAttr = BFG_AttrChange;
