// The sleeves that go with a member: the boxes and sleeves placed round a duct or pipe where it
// passes a wall, a slab or a beam, which are to move with it when it moves.
//
//   zfigGetRendoSleb (request): the sleeves that go with the request's member. A sleeve goes with
//       it when it stands free (none of its ends joined: a sleeve in the run's own place is a
//       member of the run instead), its axis lies on the member's centre line as the request
//       gives it (in space, between the line's ends), and it is in the member's placement group
//       (any sheet of the drawing) or, standing on another sheet, it is one of the request's
//       linked members (the members of other sheets a move keeps with the runs it moves). Each
//       sleeve found takes the offset of its place along the line: the start's offset at the
//       line's start, the end's at its end, in proportion between. Answers the number found.
#pragma once
#include <cstdint>
#include <vector>

#include "geomtypes.h"
#include "mfc/afxcoll.h"

struct B_FigNode;

struct tagZFG_RendoSleb {
  B_FigNode* node = nullptr;   // the sleeve
  tagRPT3 offset;              // how far it moves
};

struct tagZFG_RendoSlebParm {
  B_FigNode* node = nullptr;                      // the member
  tagRVCT3 line;                                  // its centre line (before it moves)
  tagRPT3 startOff, endOff;                       // the moves of the line's start and end
  const CArray<B_FigNode*>* linkedNodes = nullptr;   // members of other sheets to look at
  std::vector<tagZFG_RendoSleb> sleeves;          // answered
};

int zfigGetRendoSleb(tagZFG_RendoSlebParm* parm);
