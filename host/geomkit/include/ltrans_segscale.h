// Small operations of the geometry library that the turning of leads and the marks of picked
// members need: an angle brought into one turn, and a point or a segment scaled about a centre.
#pragma once
#include "geomtypes.h"

// The angle (degrees) brought into [0, 360); an angle within the angle tolerance of a whole turn
// (0 or 360) is exactly 0.
double lfigAdjustLimitAng(double deg);
// Both ends of the segment scaled about the centre by fx along x and fy along y; `out` may be
// `in`.
void ltransXYScaleSeg(const tagRSEG* in, const tagRPT* centre, double fx, double fy, tagRSEG* out);
// Both ends of the segment scaled about the centre by one factor (the centre's own point stays);
// `out` may be `in`.
void ltransScaleSeg(const tagRSEG* in, const tagRPT* centre, double factor, tagRSEG* out);
// A point scaled about the centre (the origin when null) by one factor; `out` may be `in`.
void ltransScalePt(const tagRPT* in, const tagRPT* centre, double factor, tagRPT* out);
