// figstore: figures packed into bytes and made again on a sheet, as the host keeps the body of a
// unit in its component file. A pack holds each figure with everything below it (kind, part
// code, attributes, points, texts, attribute groups, alternate attributes and ports) and the
// joints between the packed figures; joints to figures outside the pack and placement-group
// membership are not kept. Points are kept relative to a base point.
#pragma once
#include <string>
#include <vector>

#include "figstore.h"
#include "geomtypes.h"

// The figures packed about the base point (its z the level the figures' heights are kept from);
// empty for no figure, a dead one or a figure of another drawing than the first.
std::string bfigPackFigures(const std::vector<B_FigNode*>& figures, const tagRPT3& base);

// The packed figures made again on the sheet, in their order, turned by the angle (degrees, in
// plan about the base point) and held with the base point at `at` (its z the level the heights
// are laid from), with the joints between them made again; the other ports are open. 1 done
// (the new top-level figures in `out`); 0, and nothing made, for a damaged pack, a missing sheet
// or a point outside the drawing's range.
int bfigUnpackFigures(BGB_CSheet* sheet, const std::string& pack, const tagRPT3& at, double angle,
                      std::vector<B_FigNode*>* out);
