// The checks of typed text-setting values (bclb_wordcheck.h).
#include "bclb_wordcheck.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "framekit.h"
#include "mfc/afxwin.h"

namespace {

bool number(const char* text, double* v) {
  if (!text || !*text) return false;
  char* end = nullptr;
  *v = std::strtod(text, &end);
  return end && *end == '\0' && std::isfinite(*v);
}

int refuse(double lo, double hi) {
  char msg[160];
  std::snprintf(msg, sizeof msg, "%g から %g までの数値を入力してください。", lo, hi);
  AfxMessageBox(msg, MB_ICONEXCLAMATION);
  return 0;
}

// A number within lo to hi (above lo when `above`), a whole one when `whole`.
int inRange(const char* text, double lo, double hi, bool above, bool whole) {
  double v = 0;
  if (!number(text, &v) || v < lo || v > hi || (above && v <= lo) || (whole && std::floor(v) != v)) return refuse(lo, hi);
  return 1;
}

}  // namespace

int bclbCheckWordHeight(const char* text) { return inRange(text, 0, 100, true, false); }
int bclbCheckWordWidth(const char* text) { return inRange(text, 0, 100, true, false); }
int bclbCheckWordColuSpc(const char* text) { return inRange(text, 0, 100, false, false); }
int bclbCheckWordLineSpc(const char* text) { return inRange(text, 0, 100, false, false); }
int bclbCheckWordItalics(const char* text) { return inRange(text, -85, 85, false, true); }
int bclbCheckWordValue(const char* text) { return inRange(text, 0, 100, false, false); }

int bclbCheckWordMinus(const char* text) {
  double v = 0;
  if (number(text, &v) && v < 0) {
    AfxMessageBox("負の値は入力できません。", MB_ICONEXCLAMATION);
    return 0;
  }
  return 1;
}

double bclbCheckWordSpin(const char* text, int delta, double step) {
  double v = 0;
  if (!number(text, &v)) v = 0;
  return v + step * delta;
}
