// Compiled with a deliverable's include folders: the platform stand-in's services are not there,
// so this must not compile.
#include "win32/win32_internal.h"

HWND boundaryReachesIn() { return hs::mainWindow(); }
