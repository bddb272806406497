// Plan vector helpers that several commands share (the insert chain, route edits): a vector made
// unit, a point turned about a centre, a line from a point to another, its half and mid-point, a
// segment scaled about a point. They keep no state.
#pragma once
#include "geomtypes.h"

// The vector divided by its length; a vector of no length (by the host's tolerance) is copied
// unchanged. Answers `out`.
tagRPT* acdPtUnit(const tagRPT& v, tagRPT* out);
// Turns the point in place about the centre by the angle in degrees; answers the point.
tagRPT* acdPtTurn(tagRPT* pt, const tagRPT& centre, double deg);
// The line from `from` to `to`; answers `out`.
tagRLINE* acdLineFromPts(tagRLINE* out, const tagRPT& from, const tagRPT& to);
// The first half of the line: from its start to its mid-point; answers `out` (may be `line`).
tagRLINE* acdLineHalf(tagRLINE* out, const tagRLINE& line);
// The mid-point of the line.
tagRPT acdLineMidPt(const tagRLINE& line);
// Both ends of the segment scaled about the point by the factor, in place; answers the segment.
tagRSEG* acdSegScale(tagRSEG* seg, const tagRPT& centre, double factor);
