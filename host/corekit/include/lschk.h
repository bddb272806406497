// corekit: number texts and rounding.
#pragma once

// 1 when the text is an integer: an optional sign and at least one decimal digit, nothing else.
int lschkDigit(const char* text);
// 1 when the text is a decimal number: an optional sign, digits with at most one decimal point,
// at least one digit, nothing else.
int lschkFdigit(const char* text);
// The value rounded half away from zero to the given number of decimals.
double lcalcRoundDouble(double value, int decimals);
// 1 when the text is a number as a size field takes it: a decimal number (lschkFdigit) with
// blanks allowed before and after it.
int lschkGdigit(const char* text);
// The value rounded half away from zero to the given number of decimals (the settings pages'
// rounding; lcalcRoundDouble).
double bdlRoundDouble(double value, int decimals);
// A number text trimmed to the decimal level: trailing zeros after the decimal point are taken
// off, but at least `level` decimals stay ("1.234600" -> "1.2346", "0.000000" -> "0.0" at level
// 1); a text without a decimal point gets one with `level` zeros. Writes `out` and returns it.
char* bdlRoundDecLevel(char* out, const char* text, int level);
