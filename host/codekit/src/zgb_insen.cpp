// The hidden-line mode of a drawing's initial settings, and its place in the drawing's JSON.
#include <string>

#include "codekit.h"
#include "figstore_internal.h"

int ZGB_CShoki::GetInsenMode() const { return insenMode == 1 ? 1 : 0; }

void ZGB_CShoki::SetInsenMode(int mode) { insenMode = mode == 1 ? 1 : 0; }

namespace {

void writeJson(BGB_CZum* zum, std::string& o) {
  const ZGB_CShoki* s = ZGB_sCSys.GetShoki(zum);
  if (s) o += ",\"hiddenLineMode\":" + std::to_string(s->GetInsenMode());
}

struct Registrar {
  Registrar() { hs::fig::registerJsonDrawingExtra(writeJson); }
} g_registrar;

}  // namespace
