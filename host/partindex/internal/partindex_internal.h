// partindex's own services beside partindex.h: the generator numbers of the seed catalogue, the
// pipe tables and the catalogue lookups the part engine builds from.
#pragma once
#include <string>
#include <string_view>
#include <vector>
#include "corekit.h"
#include "partindex.h"

namespace hs::parts {

// The host's fixed-field copy (corekit's lstrCopyField) under the name the host's own sources use.
inline void copyText(char* field, const char* text, size_t n) { lstrCopyField(field, text, n); }

// Geometry generators of the part engine. A new kind of part adds a value here and a generator
// in fittingkit.
enum class Gen : uint8_t {
  None = 0,
  Straight = 1,
  Cap = 2,
  Plug = 3,
  // fittings (fitgen.h)
  Elbow = 10,
  Socket = 11,
  Transition = 12,
  Tee = 13,
  DuctBranch = 14,
  Support = 15,
  Damper = 16,
  Flex = 17,        // flexible ducts along a polyline
  ReibaiLine = 18,  // refrigerant pipe lines along a polyline
  InlinePart = 19,  // dampers, valves and flanges on a run line
  Area = 20,        // bases and spaces drawn as an area of points
  Steel = 21,       // structural steel members along an axis with an orientation point
  Sleeve = 22,      // sleeves and boxes where a run passes a building element
  EccSocket = 23,   // eccentric joints of pipes: the second end set off to one side
  TwinBend = 24,    // rectangular duct fittings of two bends: a first run, a middle run, a last run
  BeamWrap = 25,    // rectangular duct passing over or under a beam: a polyline of level and upright runs
  ThreePoint = 26,  // parts set at a point and turned in plan, laid on three points of their own
};

// The member kind code (zfigBziGetSubID) of a kind of the tables, from its group, generator, kind
// text and shape code. Pipe and refrigerant parts answer what they are: a straight, a reducer or
// joint in line (sockets of equal sizes or not), an elbow, an any-angle elbow, a tee; caps and plugs
// of pipes have codes of their own outside those; every other part answers its group and shape.
uint16_t memberKindOf(uint16_t subGroup, Gen gen, std::string_view kind, int16_t shape);

// Pipe tables: outside diameter of a nominal size and the piece lengths that a pipe code is
// delivered in (the "pipe table" of the straight creators).
double pipeOutsideDiameter(std::string_view pipeCode, double nominal);
double pipeStandardLength(std::string_view pipeCode);

// The part-exchange fields of a search record (search kind, shape code, sub-kind, port count and
// marker bytes) from its generator, kind text and ends.
void fillSearchData(tagZ_BziSrchData* d);

// The outline data of an air-outlet part code (its six values g0 to g5, Z_CBziComn::GetGbxData),
// or false for a code that keeps none.
bool outletOutline(std::string_view code, int32_t g[6]);

// The search record of a code, or false.
bool lookup(std::string_view code, tagZ_BziSrchData* out);
// All codes of the seed catalogue (straight pipes are listed with their known pipe codes).
std::vector<std::string> codes();

}  // namespace hs::parts
