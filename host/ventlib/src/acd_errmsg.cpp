// ventlib: the numeric entry error boxes (see acd_errmsg.h).
#include "acd_errmsg.h"

#include <cstdio>

#include "framekit.h"
#include "win32/win32.h"

namespace {
// Shows numeric entry errors as boxes owned by the main frame, one built from the allowed limits
// and one fixed request for an integer, sharing this title.
constexpr const char* kTitle = "エラー";
}

void acdErrMessageBox1(int minValue, int maxValue) {
  char text[128];
  std::snprintf(text, sizeof text, "%d～%dの範囲で入力してください。", minValue, maxValue);
  ::MessageBoxA(bwndGetMainFrame(), text, kTitle, MB_OK | MB_ICONERROR);
}

void acdErrMessageBox3() { ::MessageBoxA(bwndGetMainFrame(), "整数値を入力してください。", kTitle, MB_OK | MB_ICONERROR); }
