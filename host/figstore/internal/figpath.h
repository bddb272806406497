// Path children that follow their owner: a member's path child holds the member's first two
// axis points, and a drawing holds millions of members, so the child may show the owner's points
// instead of keeping a copy. It reads, saves, exports and copies as a child with those points.
#pragma once
#include <span>
#include "figstore.h"

namespace hs::fig {

// Makes a live child figure show its owner's first two points while it holds none of its own
// (its own points are given back): it follows every change of the owner's points, and an undo
// of the owner's change gives both back together. A child that is written points of its own,
// or leaves its owner, shows its own again. False when the figure is no live child.
bool followOwnerPoints(B_FigNode* child);
// Whether a figure shows its owner's points (it holds none of its own).
bool followsOwnerPoints(B_FigNode* node);
// The points a figure shows: its own, or its owner's first two while it follows the owner.
std::span<const tagRPT3> shownPoints(B_FigNode* node);

}  // namespace hs::fig
