// The segment engine's and the route library's share of the route run record.
#pragma once
#include <cstdint>
#include "figstore.h"
#include "geomtypes.h"

class Z_COmitBziGetLinkAttr;
class ZBO_CBokiGroupArray;

struct tagACD_RootRunEngine {
  // Kept by the segment engine and the route library.
  double sectionLevel;        // level kept for a section sheet
  int32_t sectionLevelFlag;
  uint8_t runExtended;        // 1 when the last piece extended or trimmed the run to the pick
  uint8_t noSide;             // when set, the first segment gets no side choice
  B_FigNode* designMember;    // member connected in design mode
  B_FigNode* lastCreated;     // every creator stores the member it made here
  B_FigNode* relaidPiece[2];  // the first and the second new piece of a re-lay
  Z_COmitBziGetLinkAttr* omitLink;   // created on first use
  ZBO_CBokiGroupArray* bokiGroups;   // created on first use
  uint8_t endOfRun;           // rise/drop mode state, with the bend class, level direction and
  uint8_t fireDamper;         // alternation step above
  tagRPT lastRiseDropPlan;
  B_FigNode* hidden[2];       // hidden at commit when the end state is 2, then cleared
  int32_t zeroOffset;         // set by the level test of a run under way, cleared after dispatch
  tagRVCT3 lastSegment;       // the last segment laid, written by the run builders
};
