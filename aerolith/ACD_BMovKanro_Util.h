// What the route drag's pieces share: the member kinds it tells apart, the ports of a member, and
// the part engine's answers it asks for (a part's length at a size, a member made again).
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "ACC_PipeKind.h"
#include "lvec3.h"
#include "geomtypes.h"
#include "member_msgs.h"

struct B_FigNode;
class B_CListForm;

namespace acd_bmv {

using lvec::add;
using lvec::dist;
using lvec::dot;
using lvec::len;
using lvec::mul;
using lvec::sub;
using lvec::unit;

bool alive(B_FigNode* n);
bool isMember(B_FigNode* n);      // a duct or pipe member (kinds 0x480, 0x500, 0x600)
bool isStraight(B_FigNode* n);
bool isFlexible(B_FigNode* n);
bool isFlange(B_FigNode* n);
bool isReducer(B_FigNode* n);
std::string codeOf(B_FigNode* n);
// The figure joined at a port, or null.
B_FigNode* joinedAt(B_FigNode* from, const ZFG_PortEntry& p);
// The port of a member that lies at a point, -1 none.
int portAt(const std::vector<ZFG_PortEntry>& ports, const tagRPT3& p);
// The nominal size of a pipe member at its first port (its diameter for a round duct).
int16_t sizeOf(B_FigNode* n);
// Whether the part row of a code is made in a size.
bool madeIn(const std::string& code, int16_t size);
// The length the part engine gives a part of `code` at `size` laid from a point along a line, as
// the model member is laid (its usage and settings); 0 when it cannot be made.
double partLengthAt(B_FigNode* model, const std::string& code, int16_t size);
// The member made again with a code (empty: its own), a size at every end (0: its own) and the
// points of its form (empty: its own); true when the part engine made it.
bool remake(B_FigNode* n, const std::string& code, int16_t size, const std::vector<tagRPT3>& pts);
// The same with a size per end (0: the member's own at that end).
bool remakeEnds(B_FigNode* n, const std::string& code, const int16_t sizes[4], const std::vector<tagRPT3>& pts);
// The outline of a member as the part engine would make it on `pts` (its form as it reads back),
// with a code (empty: its own) and a size per end (none, or 0 at an end: its own), added to the
// list; the end points it would have there (none when it cannot be made so). Nothing changes.
std::vector<tagRPT3> outlineAt(B_FigNode* n, const std::vector<tagRPT3>& pts, B_CListForm* list,
                               const std::string& code = std::string(), const int16_t* sizes = nullptr);
// The outline of a part of `code` in `size` made on the sheet of `model` from `s` to `e` (its
// orientation point above its start), added to the list; false when it cannot be made so.
bool outlineOfPart(B_FigNode* model, const char* code, int16_t size, const tagRPT3& s, const tagRPT3& e,
                   B_CListForm* list);
// The straight at a member's port: the one joined there, else one of `straights` whose end lies
// on the port (a straight of another size than the member's is not joined to it); null none.
B_FigNode* straightAtPort(B_FigNode* member, const ZFG_PortEntry& p, const std::vector<B_FigNode*>& straights);
// The straight `a`'s end at `from` brought to `to`, then the straight `b` merged into it and both
// joined again; false (nothing changed) when the end could not be brought there.
bool mergeStraights(B_FigNode* a, const tagRPT3& from, const tagRPT3& to, B_FigNode* b);
// The rigid move of the drag: points turned by `m` (a 4 x 4 matrix, row major) and moved.
tagRPT3 apply(const double m[16], const tagRPT3& p);

}  // namespace acd_bmv
