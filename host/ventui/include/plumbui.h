// plumbui: the user-interface base of the sanitary product, the counterpart of ventui for the
// commands built with the sanitary profile (the stand-in keeps it in ventui's folder, whose
// settings it reads). Its system record gives the user's settings as the
// sanitary product reads them; the design mode is the user's own, one for both products, so it
// is the one the air-conditioning product's record keeps.
#pragma once
#include <cstdint>

class SGB_CSys {
 public:
  // The user's design mode (1 on, 0 construction drawing).
  int GetSekkeiMode() const;
};

extern SGB_CSys SGB_sCSys;

// Notifies the sanitary product's user interface (its panels and bars) of an event: the code and
// its two words. Always 1.
int sgbMsgNotify(int code, intptr_t a, intptr_t b);

// The help context of a dialog template in the sanitary product's help file.
int SDL_ConvHelpID(int id);
