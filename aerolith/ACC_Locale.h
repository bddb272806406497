// The locale the command libraries' application objects set when the module loads.
#pragma once

// Sets the process locale to Japanese (code page 932). "Japanese" is the name the run-time of
// the original platform knows; where it is unknown a Japanese locale in a CP932 (Shift_JIS)
// coding is taken instead, and without one the C locale stays. Returns the locale now set.
const char* acmdSetJapaneseLocale();
