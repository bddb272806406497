// The delivered contents of the pipe-settings and straight-pipe masters that the initialise
// button of the master maintenance puts back, and the restore of one pipe-kind block and of
// the straight-pipe kinds from them.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ACD_MSMT_Files.h"

constexpr int ACD_PIPE_KIND_COUNT = 76;

// The four-letter kind code at a position of the L-dimension page's kind list (0 to 75); the
// empty code for other positions. Positions 31 and 33 both give "PFLG", 32 and 34 "PFL2".
const char* acdPipeKindCode(int position);

// One built-in row: nominal size, ten standard lengths, seven size values.
using AcdBuiltinPipeRow = std::array<int16_t, 18>;
// The built-in rows of the kind at a list position, nominal sizes ascending; empty for a
// position outside 0 to 75.
std::vector<AcdBuiltinPipeRow> acdBuiltinPipeRows(int position);

// The built-in pipe kind symbol and material symbol of a straight-pipe kind code; false for a
// code the table does not hold.
bool acdBuiltinPipeSymbols(const char* code, std::string& pipeSymbol, std::string& materialSymbol);
constexpr float ACD_BUILTIN_ROUGHNESS = 0.3f;

// Puts the built-in rows of the kind at `position` into a block: the nominal sizes and standard
// lengths return to the built-in ones, while the size values of a nominal size the block held
// before stay as they were. Positions outside 0 to 75 leave the block unchanged.
void acdRestorePipeBlock(ACD_TeijakBlock& block, int position);

// The straight-pipe kinds from the part engine into the dialog's kind array, and for every
// record of the list with such a kind: the built-in symbols where the table has the code and
// the built-in roughness in every case.
void acdRestoreStraightPipeKinds(ACD_CMSMenteFiles& files);
