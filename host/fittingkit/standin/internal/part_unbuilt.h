// What a member opened from a file is, read from its kept data before the part engine builds its
// state: its code and the code's search record. The kind queries (straight, pipe, duct, sleeve,
// support ...) and the code answer from these, so that a walk asking every member of an opened
// drawing what it is does not build every member; the state is built when its geometry or sizes
// are first asked for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "partindex.h"

struct B_FigNode;
struct FigData;

namespace hs::fit {

struct PartInput;

// A code as the build after an open reads it: its search record and the code as the built state
// keeps it (upper-case).
struct UnbuiltPart {
  tagZ_BziSrchData srch{};
  std::string code;
};

// The code of a member whose state is still to be built from the file's data, when those data
// would build one (a member kind, axis points, a code the tables hold). Null for a member whose
// state is built (or not to be built): ask partOf then. The answer is kept for the process.
const UnbuiltPart* unbuiltPart(B_FigNode* node);

// The kind code a part answers (0x0000 rectangular duct, 0x1000 round duct, 0x2000 pipe, 0x3000
// twin tube, 0x7000 one refrigerant tube, 0x8000 sheath pipe, 0x4000/0x5000 box/round sleeve,
// 0xFFFF none), from its search record and its first port (family and sizes; `ports` 0 for none).
uint16_t partKindCode(const tagZ_BziSrchData& srch, size_t ports, const char* family0, const double* size0);

// The sizes, usage and options a member opened from a file keeps for the engine (its engine group,
// or for drawings without it the sizes of its ends and its route attributes), into `in`.
void keptInputOfOpened(const FigData& d, PartInput* in);

// The usage and system kind of a member whose state is still to be built, from what it keeps;
// false as unbuiltPart is null.
bool unbuiltUsage(B_FigNode* node, int16_t* usage, uint8_t* sysKind);

}  // namespace hs::fit
