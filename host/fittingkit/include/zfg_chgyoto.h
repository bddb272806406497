// The usage change of a member: the member takes another row of its drawing's usage tables
// (its route attributes' usage index), as the host's usage change does. The drawing's JSON shows
// a member's usage row as "usage".
#pragma once
#include <vector>

struct B_FigNode;

// The member's usage becomes `usage` (a pipe row 0 to 59, a duct row 0 to 19); the member is
// added to `changed` when given. 1 done, 0 for a figure that is no duct or pipe member or a row
// outside its table. The remake parameters are the host's and not read.
int zfgBziChgYoto(B_FigNode* member, int usage, const void* remake, std::vector<B_FigNode*>* changed, int flag);
