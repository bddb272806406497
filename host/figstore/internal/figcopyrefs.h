// Alternate attributes that name other figures of the drawing by number and hold points of the
// sheet (the hidden parts of a member name the member in front and the stretch hidden under it).
// A copy of figures keeps them true of the copy: bobjCopy names the copy of a figure copied with
// it in place of that figure; a pack (bfigPackFigures) keeps the records that name a packed
// top-level figure, by its place in the pack, with their points about the base point, and drops
// those that name a figure left out, and the figures made from it (bfigUnpackFigures) name the
// figure made of that place, their points placed as the figures' own. The engine that owns such
// an attribute is told of every top-level copy made, so that what it keeps of the drawing beside
// the figures (an index of the figures holding the attribute) takes the copy in.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "figstore.h"
#include "geomtypes.h"

namespace hs::fig {

struct FigRefAlternate {
  uint32_t altKind = 0;                  // the alternate attribute: an array of records
  uint32_t stride = 0;                   // the bytes of one record
  uint32_t idOffset = 0;                 // where a record keeps a figure number (int32, 0 none)
  std::vector<uint32_t> pointOffsets;    // where it keeps points of the sheet (three doubles)
};
// From a static initialiser: one registration per attribute.
void registerFigRefAlternate(const FigRefAlternate& alt);
// Called for every top-level figure a copy or a pack made, after its data and joints.
void registerCopyMade(void (*fn)(B_FigNode* copy));

// How a record's points move with the copy: the base subtracted, then turned by (c, s) in plan
// about the origin and `at` added.
struct CopyRefPlace {
  tagRPT3 base{};
  tagRPT3 at{};
  double c = 1, s = 0;
};
// The records of a registered alternate's bytes renamed through `ids` (old number -> new; a
// number the map lacks is kept when `keepOthers`, else its record is dropped; 0 stays 0) and
// their points moved by `place` (null: kept). False, the bytes untouched, for an attribute that
// is not registered.
bool renameFigRefBytes(uint32_t altKind, std::vector<uint8_t>& bytes, const std::map<uint32_t, uint32_t>& ids,
                       bool keepOthers, const CopyRefPlace* place);
// Tells the registered engines of a copy made.
void noteCopyMade(B_FigNode* copy);

}  // namespace hs::fig
