// The base word of a part object: the sub-kind of the member's part in the part tables (its
// family group and shape, e.g. 0x2050 for a flexible tube), which the attribute and size commands
// read to tell parts of one kind apart.
#pragma once
#include <cstdint>

class Z_CBziComn;

// The part's base word; 0xFFFF when the part object holds no part of the tables.
uint16_t acdBziBaseWord(const Z_CBziComn& part);
