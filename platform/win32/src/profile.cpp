// Private-profile (ini) files as Windows reads and writes them: "[section]" lines and
// "key=value" lines, names compared without case (ASCII letters only, CP932 characters byte
// for byte), values returned byte-exact. A write changes only the line it concerns, keeps
// every other line and its order, and replaces the file through a temporary file.
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace {

std::string g_folder;
void resetFolder() { g_folder.clear(); }
[[maybe_unused]] const bool registered = (hs::registerReset(resetFolder), true);

struct Line {
  enum Kind { Other, Section, Entry } kind = Other;
  std::string raw;
  std::string name;    // section name or key, trimmed
  std::string value;   // trimmed value of an entry
  bool hasEquals = false;
};

struct Profile {
  std::vector<Line> lines;
  std::string eol = "\r\n";
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

Line parseLine(std::string raw) {
  Line l;
  l.raw = std::move(raw);
  // A NUL ends the line's text, as it ends the string that Windows hands back.
  std::string t = trim(std::string_view(l.raw).substr(0, l.raw.find('\0')));
  if (t.empty() || t[0] == ';') return l;
  if (t[0] == '[') {
    size_t close = t.find(']');
    l.kind = Line::Section;
    l.name = trim(std::string_view(t).substr(1, close == std::string::npos ? std::string::npos : close - 1));
    return l;
  }
  l.kind = Line::Entry;
  size_t eq = t.find('=');
  if (eq == std::string::npos) {
    l.name = t;
  } else {
    l.hasEquals = true;
    l.name = trim(std::string_view(t).substr(0, eq));
    l.value = trim(std::string_view(t).substr(eq + 1));
  }
  return l;
}

// The file for a profile name: a bare name lives in the profile folder, as in the Windows
// folder; other names are Windows paths mapped onto this machine.
std::string resolve(LPCSTR file) {
  std::string f(file);
  if (f.find('\\') == std::string::npos && f.find('/') == std::string::npos && !g_folder.empty())
    return hs::mapPath(g_folder + "/" + f);
  return hs::mapPath(f);
}

// False when the file cannot be read; a missing file gives an empty profile with `missing` set.
bool load(const std::string& path, Profile& p, bool& missing) {
  missing = false;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    missing = errno == ENOENT || errno == ENOTDIR;
    return missing;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string data = ss.str();
  size_t firstNl = data.find('\n');
  if (firstNl != std::string::npos && (firstNl == 0 || data[firstNl - 1] != '\r'))
    p.eol.assign(1, '\n');   // not = "\n": GCC 12 warns of an overlapping copy there (-Wrestrict)
  size_t i = 0;
  while (i < data.size()) {
    size_t j = data.find('\n', i);
    if (j == std::string::npos) j = data.size();
    size_t end = j;
    if (end > i && data[end - 1] == '\r') --end;
    p.lines.push_back(parseLine(data.substr(i, end - i)));
    i = j + 1;
  }
  return true;
}

// Names in the file are trimmed, and so are the names asked for, as on Windows.
bool nameIs(const Line& l, Line::Kind kind, LPCSTR name) {
  return l.kind == kind && hs::compareNoCase(l.name, trim(name)) == 0;
}

// Index of the first "[section]" line, or -1.
long findSection(const Profile& p, LPCSTR section) {
  for (size_t i = 0; i < p.lines.size(); ++i)
    if (nameIs(p.lines[i], Line::Section, section)) return static_cast<long>(i);
  return -1;
}

// One past the last line of the section that starts at line s.
size_t sectionEnd(const Profile& p, size_t s) {
  size_t i = s + 1;
  while (i < p.lines.size() && p.lines[i].kind != Line::Section) ++i;
  return i;
}

long findKey(const Profile& p, long s, LPCSTR key) {
  if (s < 0) return -1;
  size_t end = sectionEnd(p, static_cast<size_t>(s));
  for (size_t i = static_cast<size_t>(s) + 1; i < end; ++i)
    if (nameIs(p.lines[i], Line::Entry, key)) return static_cast<long>(i);
  return -1;
}

std::string unquoted(const std::string& v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

// Copies text into out (size bytes), never cutting a double-byte character; returns the length.
DWORD copyOut(const std::string& text, LPSTR out, DWORD size) {
  size_t n = hs::cutLength(text, std::min<size_t>(text.size(), size - 1));
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  SetLastError(n < text.size() ? ERROR_MORE_DATA : ERROR_SUCCESS);
  return static_cast<DWORD>(n);
}

// A list of NUL-terminated names ended by one more NUL. A list that does not fit is cut at a
// whole name where possible, still ends in two NULs, and the answer is size - 2.
DWORD copyList(const std::vector<std::string>& names, LPSTR out, DWORD size) {
  if (size < 2) {
    if (size == 1) out[0] = '\0';
    return 0;
  }
  size_t used = 0;
  for (const std::string& n : names) {
    if (n.empty()) continue;   // an empty name would read as the end of the list
    if (used + n.size() + 1 > size - 1) {
      size_t room = size - 2 > used ? size - 2 - used : 0;
      size_t k = hs::cutLength(n, std::min(room, n.size()));
      std::memcpy(out + used, n.data(), k);
      used += k;
      std::memset(out + used, 0, size - used);
      SetLastError(ERROR_MORE_DATA);
      return size - 2;
    }
    std::memcpy(out + used, n.c_str(), n.size() + 1);
    used += n.size() + 1;
  }
  out[used] = '\0';
  if (used == 0 && size > 1) out[1] = '\0';
  SetLastError(ERROR_SUCCESS);
  return static_cast<DWORD>(used);
}

std::vector<std::string> sectionNames(const Profile& p) {
  std::vector<std::string> names;
  for (const Line& l : p.lines) {
    if (l.kind != Line::Section) continue;
    bool seen = false;
    for (const std::string& n : names) seen = seen || hs::compareNoCase(n, l.name) == 0;
    if (!seen) names.push_back(l.name);
  }
  return names;
}

bool save(const std::string& path, const Profile& p) {
  std::string data;
  for (const Line& l : p.lines) data += l.raw + p.eol;
  return hs::replaceFile(path, data);
}

bool hasLineBreak(LPCSTR s) { return s && std::strpbrk(s, "\r\n") != nullptr; }

// Keys are written and looked up trimmed; a line that starts with "[" or ";" is a section or
// a comment, so such a key (or a blank one) could never be found again and is refused.
bool keyReadsBack(LPCSTR key) {
  std::string t = trim(key);
  return !t.empty() && t[0] != '[' && t[0] != ';';
}

}  // namespace

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR def, LPSTR out, DWORD size, LPCSTR file) {
  if (!out || size == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  out[0] = '\0';
  Profile p;
  bool missing = false;
  bool readable = file && load(resolve(file), p, missing);
  if (section && key) {
    long s = findSection(p, section);
    long k = findKey(p, s, key);
    if (k >= 0) return copyOut(unquoted(p.lines[static_cast<size_t>(k)].value), out, size);
    // The default loses its trailing blanks, as on Windows.
    std::string d = def ? def : "";
    while (!d.empty() && (d.back() == ' ' || d.back() == '\t')) d.pop_back();
    DWORD n = copyOut(d, out, size);
    SetLastError(file ? ERROR_FILE_NOT_FOUND : ERROR_INVALID_PARAMETER);
    return n;
  }
  if (!readable || missing) {
    if (size > 1) out[1] = '\0';
    SetLastError(file ? ERROR_FILE_NOT_FOUND : ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (!section) return copyList(sectionNames(p), out, size);
  std::vector<std::string> keys;
  long s = findSection(p, section);
  if (s >= 0)
    for (size_t i = static_cast<size_t>(s) + 1; i < sectionEnd(p, static_cast<size_t>(s)); ++i)
      if (p.lines[i].kind == Line::Entry) keys.push_back(p.lines[i].name);
  return copyList(keys, out, size);
}

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT def, LPCSTR file) {
  char buf[64];
  // A value longer than the buffer still starts with its digits, which is all that is read.
  DWORD n = GetPrivateProfileStringA(section, key, "", buf, sizeof buf, file);
  if (n == 0) return static_cast<UINT>(def);
  const char* c = buf;
  while (*c == ' ' || *c == '\t') ++c;
  bool neg = false;
  if (*c == '-' || *c == '+') neg = *c++ == '-';
  long long v = 0;
  for (; *c >= '0' && *c <= '9'; ++c) {
    v = v * 10 + (*c - '0');
    if (v > 0xFFFFFFFFll) v = 0xFFFFFFFFll;
  }
  return static_cast<UINT>(neg ? -v : v);
}

DWORD GetPrivateProfileSectionA(LPCSTR section, LPSTR out, DWORD size, LPCSTR file) {
  if (!out || size == 0 || !section || !file) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  out[0] = '\0';
  if (size > 1) out[1] = '\0';
  Profile p;
  bool missing = false;
  if (!load(resolve(file), p, missing) || missing) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return 0;
  }
  std::vector<std::string> entries;
  long s = findSection(p, section);
  if (s >= 0)
    for (size_t i = static_cast<size_t>(s) + 1; i < sectionEnd(p, static_cast<size_t>(s)); ++i) {
      const Line& l = p.lines[i];
      if (l.kind == Line::Entry) entries.push_back(l.hasEquals ? l.name + "=" + l.value : l.name);
    }
  return copyList(entries, out, size);
}

DWORD GetPrivateProfileSectionNamesA(LPSTR out, DWORD size, LPCSTR file) {
  return GetPrivateProfileStringA(nullptr, nullptr, nullptr, out, size, file);
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR file) {
  if (!section && !key && !value) return TRUE;   // flushing: nothing is cached here
  // A line break in a name or value would write lines of its own into the file.
  if (!section || !file || hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value) ||
      std::strchr(section, ']') || (key && (std::strchr(key, '=') || !keyReadsBack(key)))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string path = resolve(file);
  Profile p;
  bool missing = false;
  if (!load(path, p, missing)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  long s = findSection(p, section);
  if (!key) {
    if (s < 0) return TRUE;
    p.lines.erase(p.lines.begin() + s, p.lines.begin() + static_cast<long>(sectionEnd(p, static_cast<size_t>(s))));
    return save(path, p) ? TRUE : FALSE;
  }
  long k = findKey(p, s, key);
  if (!value) {
    if (k < 0) return TRUE;
    p.lines.erase(p.lines.begin() + k);
    return save(path, p) ? TRUE : FALSE;
  }
  if (k >= 0) {
    Line& l = p.lines[static_cast<size_t>(k)];
    l = parseLine(l.name + "=" + value);
  } else if (s >= 0) {
    // After the section's last entry, so that blank lines and comments that close it stay there.
    size_t at = static_cast<size_t>(s) + 1;
    for (size_t i = at; i < sectionEnd(p, static_cast<size_t>(s)); ++i)
      if (p.lines[i].kind == Line::Entry) at = i + 1;
    p.lines.insert(p.lines.begin() + static_cast<long>(at), parseLine(trim(key) + "=" + value));
  } else {
    p.lines.push_back(parseLine("[" + trim(section) + "]"));
    p.lines.push_back(parseLine(trim(key) + "=" + value));
  }
  return save(path, p) ? TRUE : FALSE;
}

namespace hs {
void setProfileFolder(const std::string& folder) { g_folder = folder; }
}  // namespace hs
