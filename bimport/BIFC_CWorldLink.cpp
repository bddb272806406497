// Stand-ins of the world-coordinate steps for a build without the spatial tree and the
// project: they answer false, so a conversion fails with its log line instead of guessing.
// The definitions beside the spatial tree take their place (weak).
#include "BIFC_CWorldLink.h"

__attribute__((weak)) bool BIFC_PosInProject(BIFC_CProduct&, BIFC_CProductTree&, const BIFC_CVect&, BIFC_CVect&) {
  return false;
}

__attribute__((weak)) bool BIFC_ProjectWorldCoord(BIFC_CProduct&, const BIFC_CVect&, BIFC_CVect&) { return false; }
