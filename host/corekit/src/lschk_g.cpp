// The size-field number check (see lschk.h).
#include <cstring>
#include <string>

#include "lschk.h"

int lschkGdigit(const char* text) {
  if (!text) return 0;
  // lschkFdigit refuses blanks, so they are cut from both ends first; blanks inside still fail.
  std::string t(text);
  const size_t a = t.find_first_not_of(" \t");
  if (a == std::string::npos) return 0;
  const size_t b = t.find_last_not_of(" \t");
  return lschkFdigit(t.substr(a, b - a + 1).c_str());
}

double bdlRoundDouble(double value, int decimals) { return lcalcRoundDouble(value, decimals); }

// Works on the digits as text and never rounds: level is the least number of decimals kept. "3" at
// level 2 becomes "3.00", "1.2500" at level 1 becomes "1.25". The caller's out must have room for
// the padded text and its terminator.
char* bdlRoundDecLevel(char* out, const char* text, int level) {
  if (!out) return out;
  std::string t = text ? text : "";
  if (level < 0) level = 0;
  size_t dot = t.find('.');
  if (dot == std::string::npos) {
    if (level > 0) t += "." + std::string(static_cast<size_t>(level), '0');
  } else {
    size_t keep = dot + 1 + static_cast<size_t>(level);
    size_t end = t.size();
    while (end > keep && t[end - 1] == '0') --end;
    if (end < keep) t.append(keep - end, '0'), end = keep;
    t.resize(end);
    if (level == 0 && !t.empty() && t.back() == '.') t.pop_back();
  }
  std::memcpy(out, t.c_str(), t.size() + 1);
  return out;
}
