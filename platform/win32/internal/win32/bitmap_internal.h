// What the stand-in keeps of a bitmap object loaded from a module: its module and number.
#pragma once
#include <string>

#include "win32/ctlimage.h"

namespace hs {
// The resource number of a bitmap object (0 for another object), and the module it came from.
int bitmapResourceId(HBITMAP bitmap);
HMODULE bitmapModule(HBITMAP bitmap);
// The name of a bitmap object loaded by name (empty for one loaded by number or another object).
std::string bitmapResourceName(HBITMAP bitmap);
// The first module that carries a bitmap resource of that number (null when none does), the
// current resource module's search of MFC going on to the other libraries.
HMODULE findBitmapModule(int id);
// The same for a bitmap resource of that name.
HMODULE findNamedBitmapModule(const char* name);
}  // namespace hs
