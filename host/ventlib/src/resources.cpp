// The bitmaps of ventlib's own resources that other libraries load through its module
// ("ventlib.dll"): the folder and page pictures of the master tables' tree, 15 x 12 pixels each.
#include "win32/win32_internal.h"

namespace {
[[maybe_unused]] const bool g_bitmaps = [] {
  hs::registerBitmapResource("ventlib.dll", 149, 15, 12);   // closed folder
  hs::registerBitmapResource("ventlib.dll", 150, 15, 12);   // open folder
  hs::registerBitmapResource("ventlib.dll", 231, 15, 12);   // a master's page
  return true;
}();
}  // namespace
