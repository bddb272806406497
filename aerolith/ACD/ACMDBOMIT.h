// "bomit": omission ends (break symbols) on ducts and pipes.
#pragma once
#include <cstdint>
#include <vector>

#include "geomtypes.h"

// 1 and the point moved onto the segment when its foot lies strictly inside it; 0 and the point
// unchanged otherwise (the foot at an end or beyond it).
int acdOmitPtInsideSeg(const tagRSEG* seg, tagRPT* point);
// The straight run of a polyline (in plan) that holds the point: the nearest segment grown over
// collinear vertices at one height, backwards and forwards. 1 with the run and its two vector
// indexes; 0 with the indexes 0 and 1 when no segment has the point's foot.
int acdOmitFindStraightRun(const tagRPT* point, const std::vector<tagRPT3>& pts, tagRSEG* run, int16_t* start,
                           int16_t* end);
// The segment scaled about its start: start + (end - start) * ratio.
tagRSEG* acdSegAtRatio(tagRSEG* out, double ratio, const tagRSEG* in);
