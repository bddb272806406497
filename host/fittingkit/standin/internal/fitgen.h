// Geometry generators of the part engine's fittings: elbows and bends, sockets and collars,
// rectangular transitions, branch pieces and tees, supports. Each builds, from the part code,
// the defining points of the creation record and the sizes, the axis polyline, the ports and
// the outline of a PartState (partengine.h).
//
// The axis polyline is what the creators read back as the part's outline points, and what the
// engine writes back into the creation record's points (point k into the k-th point slot from
// byte 40). Round, pipe and refrigerant fittings keep the part's origin (corner, joint or foot
// of the branch) at point 0 and end k at point k. Rectangular fittings keep their own layouts:
//   elbows, sockets, transitions   0 end 1, 1 start of the first run, 2 end 2, 3 end of the second run
//   branch pieces (kind 92)        0 foot, 1 end 1, 2 end 2, 3 end 2, 4 end 3, 5 end of the branch run
//   tees (kind 93)                 0 end 1, 1 start of leg 1 ..., end k at 2(k-1), its run's far end after it
#pragma once
#include <cstdint>
#include <cmath>
#include <string>
#include <vector>
#include "lvec3.h"
#include "partengine_internal.h"

namespace hs::fit::gen {

bool elbow(PartState* st, std::string* why);        // kinds x91, x41, xX1
// Whether a rectangular elbow's second end is of another size than its first (fitgen_reduceelbow.cpp).
bool reducingRectElbow(const PartState& st);
// The outline ring of a reducing elbow about its centre arc (centre o, start direction -u, first
// run d1, radius r, turn theta): its width goes evenly from w1 at end 1 to w2 at end 2.
std::vector<tagRPT3> reducingElbowRing(const tagRPT3& o, const tagRPT3& u, const tagRPT3& d1, double r, double theta,
                                       double w1, double w2);
bool socket(PartState* st, std::string* why);       // straight joints, collars
bool eccSocket(PartState* st, std::string* why);    // eccentric pipe joints (fitgen_eccsocket.cpp)
bool transition(PartState* st, std::string* why);   // rectangular transition
bool tee(PartState* st, std::string* why);          // round, pipe and refrigerant branches and tees
bool ductBranch(PartState* st, std::string* why);   // rectangular branch pieces and tees
bool support(PartState* st, std::string* why);      // supports under a run (no ports)
bool damper(PartState* st, std::string* why);       // fire dampers in a run
bool inlinePart(PartState* st, std::string* why);   // dampers, valves and flanges inserted in a run
// Whether a rectangular inline part turned about its run line holds its sizes the other way round
// against the run: its first size no longer lies level across a level run.
bool inlineHeldTurned(const PartState& st);
bool flex(PartState* st, std::string* why);         // flexible ducts along a polyline
bool reibaiLine(PartState* st, std::string* why);   // refrigerant pipe lines along a polyline
bool area(PartState* st, std::string* why);         // bases and spaces over an area of points
bool steel(PartState* st, std::string* why);        // structural steel members (fitgen_steel.cpp)
bool sleeve(PartState* st, std::string* why);       // sleeves and boxes (fitgen_sleeve.cpp)
bool twinBend(PartState* st, std::string* why);     // rectangular fittings of two bends (fitgen_twinbend.cpp)
bool beamWrap(PartState* st, std::string* why);     // rectangular beam wraps (fitgen_beamwrap.cpp)
bool threePoint(PartState* st, std::string* why);   // parts set at a point and turned (fitgen_threepoint.cpp)

// Sizes the engine makes a fitting code in: nominal pipe sizes, diameters or widths. False when
// the code has no limits (every size is made).
bool sizeRange(const std::string& code, int* lo, int* hi);

// Bend radius of an elbow of the code for the size across (centre line radius).
double bendRadius(const std::string& code, double across);

// Shared pieces of the generators.
namespace geo {
using lvec::add;
using lvec::cross;
using lvec::dist;
using lvec::dot;
using lvec::len;
using lvec::mul;
using lvec::sub;
using lvec::unit;
// A unit vector at right angles to d, in the plane of d and hint when they span one.
tagRPT3 across(const tagRPT3& d, const tagRPT3& hint);
// The way a straight is as wide as its size: square to d and to its orientation vector (its up).
tagRPT3 sideOf(const tagRPT3& d, const tagRPT3& orientVec);
// The way a part set in a run is as wide as its size: level and square to the run, as a level
// straight's band lies (a vertical run's square to its orientation vector, as its straight's).
tagRPT3 levelSide(const tagRPT3& d, const tagRPT3& orientVec);
// Points of a bend's arc of radius r about centre o, from the direction -u (its start) turning
// toward d1 through theta (radians).
std::vector<tagRPT3> arc(const tagRPT3& o, const tagRPT3& u, const tagRPT3& d1, double r, double theta);
}  // namespace geo

// The size of a size slot (0..3: the attribute record's end slots; pipe slot k is end k + 1)
// by the part's port class: out[0..1] as the port keeps them, `width` the drawn width.
// False when the slot has no size.
bool slotSize(const PartState& st, int slot, double out[4], double* width);
// The pipe code of the part's usage row (pipe setting kind), so that a fitting's outside
// diameter is the one of the pipes it joins; empty when the part has no pipe usage.
std::string usagePipeCode(const PartState& st);
// Clamps the sizes of the slots to the code's range (the host writes the sizes it used back).
void clampSizes(PartState* st);
// A port of the part at a point with its outward direction, the size of a slot and its axis index.
PartPort port(const PartState& st, const tagRPT3& pt, const tagRPT3& dir, int slot, int ctr);
// Outline pieces: the double-line band of a straight stretch, a segment, a polyline.
PartForm band(const tagRPT3& a, const tagRPT3& b, const tagRPT3& side, double width);
PartForm line(const std::vector<tagRPT3>& pts);
// True when the part is drawn single line.
bool singleLine(const PartState& st);

// Parts along a polyline (flexible ducts, refrigerant pipe lines). Legs of no length carry no
// direction: the ends take the first and the last leg that has one (first < 0: none has).
struct PolyLegs {
  int first = -1;
  int last = -1;
  double length = 0;   // the sum of the legs
};
PolyLegs polylineLegs(const std::vector<tagRPT3>& pts);
// The axis (the points, then the orientation point above the last), the length, end 1 leaving
// the first point against the first leg, end 2 the last point along the last leg, and the
// outline started anew with the centre line as a polyline (a single leg gets its midpoint, so
// that the centre line is never a segment). `legs` comes from polylineLegs and has a leg.
void polylineBody(PartState* st, const std::vector<tagRPT3>& pts, const PolyLegs& legs);
// The arcs that round the level bends of a flexible part's centre line (`pts` its polyline, `d`
// the diameter it is drawn with): one outline piece per inner vertex that stands level with both
// its neighbours and turns, at the vertex's radius (the part's radius at that bend, else the
// part's own, else its diameter), drawn no larger than the legs beside it leave room for.
void flexBendArcs(PartState* st, const std::vector<tagRPT3>& pts, double d);
// False with the reason.
bool refuse(std::string* why, const char* text);

}  // namespace hs::fit::gen
