// A member's child figure of one kind: zlfigGetChildNode(kind, member, index) answers the
// index-th live child (counted from 0) of the member whose kind (the low word of its extended
// kind) is `kind`, or null. A member made by the part engine keeps its outline along its axis as
// a child of kind 104 (the path child).
#pragma once
#include <cstdint>

struct B_FigNode;

B_FigNode* zlfigGetChildNode(uint32_t kind, B_FigNode* member, int index);
