// The figure information of a figure (message 0xC0000217): the layers, colours and line types its
// lines are drawn with, for the dialogs that tell a designer how a figure is drawn.
//
// - bobjSend(node, BOB_MSG_FIG_INFO, BOB_CFigInfoParm*) fills the record with the values of the
//   figure and of every live figure below it, each value once, in the order first met (the figure
//   itself first, then the figures below it, depth first); 0 done, FIG_MSG_REFUSED without a
//   record. The names are the host's: a colour's name is "標準" for the standard colour 0 and
//   "色N" for the colour of number N, a line type's "実線" for the solid type 0 and "線種N" for
//   type N (the host has no palette of named colours or named dash patterns).
#pragma once
#include <cstdint>
#include <string>

#include "mfc/afxcoll.h"

struct B_FigNode;

constexpr uint32_t BOB_MSG_FIG_INFO = 0xC0000217;

struct BOB_CFigInfoParm {
  CArray<int32_t> layers;      // layer numbers
  CArray<uint32_t> colors;     // colour numbers
  CArray<int32_t> lineTypes;   // line type numbers
  CStringArray colorNames;     // the names of `colors`, one each
  CStringArray lineTypeNames;  // the names of `lineTypes`, one each
};

// The host's name of a colour and of a line type (CP932, as every host text).
std::string bgbColorName(uint32_t color);
std::string bgbLineTypeName(int32_t lineType);
