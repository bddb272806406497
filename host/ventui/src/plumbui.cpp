// The sanitary product's user-interface base (see plumbui.h).
#include "plumbui.h"

#include <string>

#include "ventui.h"
#include "win32/win32_internal.h"

SGB_CSys SGB_sCSys;

// Holds no mode of its own: the value is read from AGB_sCSys, so a change made there shows here at
// once.
int SGB_CSys::GetSekkeiMode() const { return AGB_sCSys.GetSekkeiMode(); }

int sgbMsgNotify(int code, intptr_t a, intptr_t b) {
  hs::logEvent({"notify", code, "sgb", "", std::to_string(a) + "," + std::to_string(b)});
  return 1;
}

int SDL_ConvHelpID(int id) { return id; }
