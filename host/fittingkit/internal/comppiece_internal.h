// The component display's side of a component's member pieces (zco_comppiece.h).
#pragma once
#include <functional>
#include <string>

#include "geomtypes.h"

struct B_FigNode;
namespace hs::dao {
class Database;
}

namespace hs::fit {

// The pieces the component file lists for the code, made under the loaded part.
void loadComponentPieces(hs::dao::Database& db, const char* code, B_FigNode* part);
// The member pieces of `from` made again under `to` with their points carried by `place`; then
// joined to each other where they meet.
void drawComponentPieces(B_FigNode* from, B_FigNode* to, const std::function<tagRPT3(const tagRPT3&)>& place);
// After the component's points moved (a move or a change of level): each piece is built again
// where its points now lie, and its joints with figures outside the component are opened.
void settleComponentPieces(B_FigNode* comp);
// Whether the figure is a member piece (a part-engine member) of a component.
bool isComponentPiece(B_FigNode* node);
// A piece as a row of a component file lists it: its part code, axis ends (where they lie in the
// drawing) and size; false for a figure that is no piece.
bool componentPieceRow(B_FigNode* node, std::string* code, tagRPT3* start, tagRPT3* end, double* size);

}  // namespace hs::fit
