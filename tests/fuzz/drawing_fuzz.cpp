// Drawing files as raw bytes: open, export and save again; a file that opens must save and
// open again to the same drawing.
#include <string>
#include "figstore.h"
#include "figstore_internal.h"
#include "hostapp.h"
#include "fuzz_scratch.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace {
// The figures of the current drawing as the JSON export lists them (the log around them grows
// with every open).
std::string figuresJson() {
  std::string j = hs::fig::drawingJson();
  size_t b = j.find("\"figures\":"), e = j.find(",\"messages\":");
  return b == std::string::npos || e == std::string::npos ? j : j.substr(b, e - b);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  hs::resetAll();
  std::string in = fuzzFile("in.drw"), again = fuzzFile("again.drw");
  fuzzWrite(in, std::string_view(reinterpret_cast<const char*>(data), size));
  std::string why;
  if (hs::fig::openDrawing(in, &why)) {
    std::string json = figuresJson();
    hs::app::drawingSvg();
    if (!hs::fig::saveDrawing(again, &why)) fuzzFail("an opened drawing does not save");
    if (!hs::fig::openDrawing(again, &why)) fuzzFail("a saved drawing does not open");
    if (figuresJson() != json) fuzzFail("a drawing changed through save and open");
  }
  hs::resetAll();
  return 0;
}
