// Laying new pieces of a run beside a member: elbows of a member's family and straights made
// like a member, as the route reconnection and the rise/drop of a level change lay them.
#pragma once
#include <string>

#include "geomtypes.h"

struct B_FigNode;
struct BGB_CSheet;
struct BGB_CZum;

namespace hs::fit {
struct PartState;

namespace lay {

// The elbow code of the member's family at the angle ("91" right angle, "41" 45 degrees): the
// ducts' and refrigerant pipes' own, a pipe's from the joint family of its usage.
std::string elbowCode(const PartState& st, BGB_CZum* zum, const char* angle);
// A straight made like `tpl` from s to e; `orient` the orientation point (the section's upward
// side). Null when the host refuses it.
B_FigNode* straight(BGB_CSheet* sheet, B_FigNode* tpl, const tagRPT3& s, const tagRPT3& e, const tagRPT3& orient);
// An elbow of `tpl`'s family and sizes with its corner at `corner`, coming from `back` and
// going toward `ahead`. Null when the host refuses it.
B_FigNode* elbow(BGB_CSheet* sheet, B_FigNode* tpl, const PartState& st, const tagRPT3& corner, const tagRPT3& back,
                 const tagRPT3& ahead, const char* angle);

}  // namespace lay
}  // namespace hs::fit
