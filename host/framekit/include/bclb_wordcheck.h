// The host's checks of the values typed into text-setting dialogs (character height, width,
// spacings, slant, and plain lengths such as a hide width). Each check takes the edit's text and
// answers 1 when the value is usable; otherwise it tells the user itself (a message box naming
// the range) and answers 0, and the dialog stays open.
#pragma once

#include "win32/win32.h"

// A character height or width: a number above 0, up to 100 (millimetres on paper).
int bclbCheckWordHeight(const char* text);
int bclbCheckWordWidth(const char* text);
// A character spacing or a row spacing: a number from 0 up to 100.
int bclbCheckWordColuSpc(const char* text);
int bclbCheckWordLineSpc(const char* text);
// A slant: a whole number of degrees from -85 to 85.
int bclbCheckWordItalics(const char* text);
// A length that may not be negative: a number that is not below 0 (any other text passes: the
// value check tells it).
int bclbCheckWordMinus(const char* text);
// A length: a number from 0 up to 100.
int bclbCheckWordValue(const char* text);
// The value of a spin's edit stepped by `delta` steps of `step` (the text read as a number, 0
// for a text that is none).
double bclbCheckWordSpin(const char* text, int delta, double step);
// A value of a text-setting number list (height, width, spacing, slant): the index of the entry
// that reads exactly the text (case included), the text added at the end as a new entry when the
// list holds none; -1 for a window that is no list.
int bclbCheckWordCombo(HWND combo, const char* text);
