// framekit: the names the host gives its equipment (the per-equipment folders below the host's
// user-data and common-data folders).
#pragma once

// The folder name of equipment `equipNo` (1 base, 4 electrical, 5 air-conditioning, 6 sanitary)
// copied into `out` (at most size - 1 bytes and a terminator). Returns the length of the name,
// or 0 for an equipment the host does not know (out is then empty).
int bcmnregGetEquipDirName(int equipNo, char* out, int size);
