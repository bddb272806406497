// "bteijak": the standard-length division of one straight duct or pipe run.
#pragma once
#include <cstdint>
#include <vector>

#include "geomtypes.h"

// How a run of length `total` is cut at the standard length `unit` (both in sheet units) in one
// of the three ways of dividing: 0 whole pieces and a shorter last piece, the end kept; 1 whole
// pieces only, the last one reaching past the run's end (the end moves outwards); 2 whole pieces
// only, the rest left off (the end moves inwards, onto the start when not one whole piece fits).
// A rest of 0.0002 or less counts as none.
struct tagACD_TeijakCut {
  std::vector<double> pieces;   // the lengths, from the division's start
  double shift = 0;             // how far the run's far end moves along the run (outwards > 0)
};
tagACD_TeijakCut acdTeijakCut(double total, double unit, int mode);

// The member kind of the division: 1 rectangular duct, 2 round duct, 3 pipe (the only one that
// offers the pipe master), 0 other; from the usage group of the member.
int acdTeijakMemberKind(uint8_t usageGroup);

// 2-D point helpers: (a·q + b·p)/(a + b), q when a + b is 0; and a segment whose end is that
// point of its start and end.
tagRPT* acdPt2Divide(const tagRPT* p, tagRPT* out, const tagRPT* q, double a, double b);
tagRSEG* acdSeg2DivideEnd(const tagRSEG* seg, tagRSEG* out, double a, double b);
