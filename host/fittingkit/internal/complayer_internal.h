// The part engine's reading of a component's layers from its component file (zco_complayer.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace hs::dao {
class Database;
}

namespace hs::fit {
// The layer block of a library part read from its open component file: the layers its figures
// lie on.
std::vector<uint8_t> componentLayerBlock(hs::dao::Database& db, const std::string& code);
}  // namespace hs::fit
