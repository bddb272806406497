// The size-field number check (see lschk.h).
#include <string>

#include "lschk.h"

int lschkGdigit(const char* text) {
  if (!text) return 0;
  std::string t(text);
  const size_t a = t.find_first_not_of(" \t");
  if (a == std::string::npos) return 0;
  const size_t b = t.find_last_not_of(" \t");
  return lschkFdigit(t.substr(a, b - a + 1).c_str());
}
