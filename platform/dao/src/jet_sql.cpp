// Jet SQL on SQLite: literals become bound values, bracketed names stay bracketed (in UTF-8),
// and LIKE follows Jet's wildcards through a LIKE function registered on each connection.
#include <cstdlib>
#include <cstring>

#include "dao/jet.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace hs::dao {
namespace {

bool isLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Decodes UTF-8 into code points; a stray byte stands for itself.
std::u32string decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + n > s.size()) n = 1;
    char32_t cp = n == 1 ? c : (c & (0x7F >> n));
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out += cp;
    i += n;
  }
  return out;
}

char32_t fold(char32_t c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

// Matches a character class starting after '['; sets `end` past the closing ']'. False with
// end == npos when the class is not closed (then '[' is an ordinary character).
bool classMatch(const std::u32string& p, size_t start, char32_t c, size_t& end) {
  size_t i = start;
  bool negate = i < p.size() && p[i] == U'!';
  if (negate) ++i;
  bool hit = false;
  bool first = true;
  for (; i < p.size(); ++i) {
    if (p[i] == U']' && !first) {
      end = i + 1;
      return hit != negate;
    }
    first = false;
    char32_t lo = p[i], hi = p[i];
    if (i + 2 < p.size() && p[i + 1] == U'-' && p[i + 2] != U']') {
      hi = p[i + 2];
      i += 2;
    }
    if (fold(c) >= fold(lo) && fold(c) <= fold(hi)) hit = true;
  }
  end = std::u32string::npos;
  return false;
}

bool likeAt(const std::u32string& p, size_t pi, const std::u32string& t, size_t ti) {
  while (pi < p.size()) {
    char32_t pc = p[pi];
    if (pc == U'*') {
      while (pi < p.size() && p[pi] == U'*') ++pi;
      if (pi == p.size()) return true;
      for (size_t k = ti; k <= t.size(); ++k)
        if (likeAt(p, pi, t, k)) return true;
      return false;
    }
    if (ti >= t.size()) return false;
    if (pc == U'?') {
      ++pi;
    } else if (pc == U'#') {
      if (t[ti] < U'0' || t[ti] > U'9') return false;
      ++pi;
    } else if (pc == U'[') {
      size_t end;
      bool ok = classMatch(p, pi + 1, t[ti], end);
      if (end == std::u32string::npos) {
        if (t[ti] != U'[') return false;
        ++pi;
      } else {
        if (!ok) return false;
        pi = end;
      }
    } else {
      if (fold(pc) != fold(t[ti])) return false;
      ++pi;
    }
    ++ti;
  }
  return ti == t.size();
}

}  // namespace

bool jetLike(const std::string& pattern, const std::string& text) {
  return likeAt(decode(pattern), 0, decode(text), 0);
}

std::string unbracket(const std::string& name) {
  size_t b = name.find_first_not_of(" \t\r\n");
  size_t e = name.find_last_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  std::string s = name.substr(b, e - b + 1);
  if (s.size() >= 2 && s.front() == '[' && s.back() == ']') s = s.substr(1, s.size() - 2);
  return s;
}

Translated translateJet(const std::string& jet) {
  Translated out;
  std::string plain;   // CP932 text waiting for conversion
  auto flush = [&] {
    out.sql += hs::cp932ToUtf8(plain);
    plain.clear();
  };
  const size_t n = jet.size();
  for (size_t i = 0; i < n;) {
    unsigned char c = jet[i];
    if (isLead(c) && i + 1 < n) {
      plain.append(jet, i, 2);
      i += 2;
    } else if (c == '[') {
      size_t j = i + 1;
      while (j < n && jet[j] != ']') j += isLead(static_cast<unsigned char>(jet[j])) && j + 1 < n ? 2 : 1;
      if (j >= n) throw Error(JET_ERR_SYNTAX, "unterminated bracketed name");
      flush();
      out.sql += '[' + hs::cp932ToUtf8(jet.substr(i + 1, j - i - 1)) + ']';
      i = j + 1;
    } else if (c == '\'' || c == '"') {
      std::string lit;
      size_t j = i + 1;
      bool closed = false;
      while (j < n) {
        unsigned char d = jet[j];
        if (isLead(d) && j + 1 < n) {
          lit.append(jet, j, 2);
          j += 2;
        } else if (d == c) {
          if (j + 1 < n && static_cast<unsigned char>(jet[j + 1]) == c) {
            lit += char(c);
            j += 2;
          } else {
            closed = true;
            ++j;
            break;
          }
        } else {
          lit += char(d);
          ++j;
        }
      }
      if (!closed) throw Error(JET_ERR_SYNTAX, "unterminated text literal");
      flush();
      out.sql += '?';
      out.params.emplace_back(std::move(lit));
      i = j;
    } else if (c == '#') {
      throw Error(JET_ERR_SYNTAX, "date literals are not supported");
    } else if (c == '?') {
      throw Error(JET_ERR_TOO_FEW_PARAMETERS, "query parameters are not supported");
    } else if (c == '&') {
      plain += " || ";
      ++i;
    } else if ((c == '-' && i + 1 < n && jet[i + 1] == '-') || (c == '/' && i + 1 < n && jet[i + 1] == '*')) {
      // Not a comment in Jet: keep the two operators apart.
      plain += char(c);
      plain += ' ';
      ++i;
    } else if (c == ';') {
      // Jet allows one trailing semicolon; anything after it is a second statement.
      if (jet.find_first_not_of(" \t\r\n", i + 1) != std::string::npos)
        throw Error(JET_ERR_SYNTAX, "characters found after end of statement");
      ++i;
    } else {
      plain += char(c);
      ++i;
    }
  }
  flush();
  return out;
}

}  // namespace hs::dao
