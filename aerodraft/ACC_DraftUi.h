// The user-interface base library of the product the drawing command library is built for:
// ventui for the air-conditioning product, plumbui for the sanitary one. The commands reach the
// user's design mode, the notices to the product's panels and the help contexts through these
// names, each answered by its product's library.
#pragma once
#include <cstdint>

#include "ACC_DraftProfile.h"

#if defined(ADFT_SANITARY)
#include "plumbui.h"
inline int adftSekkeiMode() { return SGB_sCSys.GetSekkeiMode(); }
inline int adftMsgNotify(int code, intptr_t a, intptr_t b) { return sgbMsgNotify(code, a, b); }
inline int adftConvHelpID(int id) { return SDL_ConvHelpID(id); }
#else
#include "ventui.h"
inline int adftSekkeiMode() { return AGB_sCSys.GetSekkeiMode(); }
inline int adftMsgNotify(int code, intptr_t a, intptr_t b) { return agbMsgNotify(code, a, b); }
inline int adftConvHelpID(int id) { return ADL_ConvHelpID(id); }
#endif
