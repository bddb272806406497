// The member kind codes of pipes (the part engine's zfigBziGetSubID, the part's sub-kind word),
// by the names the commands use: the straight, the reducer or joint in line, saddle, elbow, tee,
// flexible pipe, flange, valve, strainer and flexible joint, their any-angle (FREE_) variants,
// and the refrigerant reducer. The family of a code is its top four bits.
#pragma once
#include <cstdint>

enum : uint16_t {
  ID_PIPE_CHKN = 0x2000,
  ID_PIPE_REJ = 0x2010,
  ID_PIPE_SADORU = 0x2020,
  ID_PIPE_ERUBO = 0x2030,
  ID_PIPE_BUNKI = 0x2040,
  ID_PIPE_FLEX = 0x2050,
  ID_PIPE_FLNG = 0x2060,
  ID_PIPE_VALV = 0x2070,
  ID_PIPE_STRN = 0x2080,
  ID_PIPE_FLEXTUG = 0x2090,
  ID_PIPE_FREE_REJ = 0x2110,
  ID_PIPE_FREE_ERUBO = 0x2120,
  ID_PIPE_FREE_BUNKI = 0x2130,
  ID_PIPE_FREE_SADORU = 0x2140,
  ID_PIPE_FREE_FLEX = 0x2150,
  ID_PIPE_FREE_FLNG = 0x2160,
  ID_PIPE_FREE_VALV = 0x2170,
  ID_REIB_REJ = 0x3010,
};
