// Redraw of the annotations linked to a member after the member changed (ventlib's link and
// annotation check), over the member's chain: the member and the straights joined to it straight
// to straight. An annotation of a member that lay on the chain and is gone (the chain's straights
// laid anew as other pieces) is hung on the straight of the chain it stands by: the one whose
// span holds the foot of its insertion point, else the nearest. The stand-in host keeps no
// annotation layout of its own beyond that: the call records that the check ran, with the
// member's id and the display flag, so a session or test sees which member was checked.
#pragma once

struct B_FigNode;

// (member, show: 1 when the drawing's automatic annotation is on, data or null, mode) -> 1 when
// the member is a live figure and the check ran, 0 for a null or dead member (nothing recorded)
// or when an annotation of the chain found no straight to hang on.
int aclLinkChknBziBokiDraw(B_FigNode* member, int show, void* data, int mode);

// The member's live annotations counted by their item kind: counts[k] the number whose record
// kind is k (1 name, 2 usage, 3 size, 4 level, 5 flow; 0 and 6 for records of no listed item or
// above it). Returns their total; 0 (every count 0) for a null or dead member.
constexpr int ACL_BOKI_COUNTS = 7;
int aclBokiGetNum(B_FigNode* member, int counts[ACL_BOKI_COUNTS]);
