// The checks of typed text-setting values (bclb_wordcheck.h).
#include "bclb_wordcheck.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framekit.h"
#include "mfc/afxwin.h"

namespace {

// The whole text has to be a finite number: "12.5" passes, while "5mm", "inf" and an empty text
// fail. A failed call may still have written *v ("5mm" leaves 5 there).
bool number(const char* text, double* v) {
  if (!text || !*text) return false;
  char* end = nullptr;
  *v = std::strtod(text, &end);
  return end && *end == '\0' && std::isfinite(*v);
}

// Returns 0 so that a check can hand the refusal straight back as its own result.
int refuse(double lo, double hi) {
  char msg[160];
  std::snprintf(msg, sizeof msg, "%g から %g までの数値を入力してください。", lo, hi);
  AfxMessageBox(msg, MB_ICONEXCLAMATION);
  return 0;
}

// A number within lo to hi (above lo when `above`), a whole one when `whole`.
int inRange(const char* text, double lo, double hi, bool above, bool whole) {
  double v = 0;
  // number() comes first because the other tests read v. With lo 0 and `above` set, "0" is refused
  // and "100" still accepted.
  if (!number(text, &v) || v < lo || v > hi || (above && v <= lo) || (whole && std::floor(v) != v)) return refuse(lo, hi);
  return 1;
}

}  // namespace

int bclbCheckWordHeight(const char* text) { return inRange(text, 0, 100, true, false); }
int bclbCheckWordWidth(const char* text) { return inRange(text, 0, 100, true, false); }
int bclbCheckWordColuSpc(const char* text) { return inRange(text, 0, 100, false, false); }
int bclbCheckWordLineSpc(const char* text) { return inRange(text, 0, 100, false, false); }
// Whole values only: "12.0" passes, "12.5" does not.
int bclbCheckWordItalics(const char* text) { return inRange(text, -85, 85, false, true); }
int bclbCheckWordValue(const char* text) { return inRange(text, 0, 100, false, false); }

int bclbCheckWordMinus(const char* text) {
  double v = 0;
  // Only a readable negative number is refused here; text that is no number returns 1.
  if (number(text, &v) && v < 0) {
    AfxMessageBox("負の値は入力できません。", MB_ICONEXCLAMATION);
    return 0;
  }
  return 1;
}

double bclbCheckWordSpin(const char* text, int delta, double step) {
  double v = 0;
  // Needed although v began as 0, since number() may have stored the leading part of a text it
  // refused.
  if (!number(text, &v)) v = 0;
  return v + step * delta;
}

int bclbCheckWordCombo(HWND combo, const char* text) {
  if (!combo || !text) return -1;
  const LRESULT n = ::SendMessageA(combo, CB_GETCOUNT, 0, 0);
  if (n == CB_ERR) return -1;
  for (LRESULT i = 0; i < n; ++i) {
    const LRESULT len = ::SendMessageA(combo, CB_GETLBTEXTLEN, WPARAM(i), 0);
    if (len < 0) continue;
    // One byte more than the text for the terminating null, which the resize below cuts off again.
    std::string item(size_t(len) + 1, '\0');
    ::SendMessageA(combo, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(item.data()));
    item.resize(std::strlen(item.c_str()));
    // Compared byte by byte, so entries that differ only in case stay separate.
    if (item == text) return int(i);
  }
  const LRESULT at = ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  // Both failure codes of CB_ADDSTRING are negative and come back as -1.
  return at < 0 ? -1 : int(at);
}
