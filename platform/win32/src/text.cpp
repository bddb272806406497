// Text in code page 932: lead bytes, byte-safe cuts, case changes that leave double-byte
// characters alone, conversions between CP932, UTF-8 and UTF-16 (through iconv), and the
// mapping of Windows paths onto this machine's files.
#include <dirent.h>
#include <iconv.h>
#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <map>
#include "win32/win32.h"
#include "win32/win32_internal.h"

namespace hs {

bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

size_t cutLength(std::string_view text, size_t max) {
  if (max >= text.size()) return text.size();
  size_t i = 0;
  while (i < max) {
    size_t step = (isLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
    if (i + step > max) break;
    i += step;
  }
  return i;
}

int compareNoCase(std::string_view a, std::string_view b) {
  size_t i = 0, j = 0;
  // Folded to lower case, as the Windows run-time library compares without case.
  auto fold = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; };
  while (i < a.size() && j < b.size()) {
    unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[j]);
    bool la = isLeadByte(ca) && i + 1 < a.size(), lb = isLeadByte(cb) && j + 1 < b.size();
    if (la || lb) {
      // A double-byte character is compared byte for byte, its trail byte never folded.
      if (ca != cb) return ca < cb ? -1 : 1;
      if (la != lb) return la ? 1 : -1;
      unsigned char ta = static_cast<unsigned char>(a[i + 1]), tb = static_cast<unsigned char>(b[j + 1]);
      if (ta != tb) return ta < tb ? -1 : 1;
      i += 2;
      j += 2;
      continue;
    }
    ca = fold(ca);
    cb = fold(cb);
    if (ca != cb) return ca < cb ? -1 : 1;
    ++i;
    ++j;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

namespace {

// One iconv descriptor per direction and thread.
struct Descriptors {
  std::map<std::pair<std::string, std::string>, iconv_t> open;
  ~Descriptors() {
    for (auto& [k, cd] : open)
      if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  }
};

iconv_t descriptor(const char* to, const char* from) {
  thread_local Descriptors descriptors;
  auto& cache = descriptors.open;
  auto key = std::make_pair(std::string(to), std::string(from));
  auto it = cache.find(key);
  if (it != cache.end()) {
    iconv(it->second, nullptr, nullptr, nullptr, nullptr);
    return it->second;
  }
  iconv_t cd = iconv_open(to, from);
  cache.emplace(key, cd);
  return cd;
}

// Length of the input character that could not be converted, so that it can be skipped.
size_t badCharLength(const char* from, const unsigned char* p, size_t left) {
  if (std::strcmp(from, "CP932") == 0) return (isLeadByte(p[0]) && left >= 2) ? 2 : 1;
  if (std::strcmp(from, "UTF-16LE") == 0) {
    if (left < 2) return left;
    unsigned hi = p[1];
    return (hi >= 0xD8 && hi <= 0xDB && left >= 4) ? 4 : 2;
  }
  // UTF-8: the lead byte tells the length; stray continuation bytes go one by one.
  size_t n = 1;
  if (p[0] >= 0xF0) n = 4; else if (p[0] >= 0xE0) n = 3; else if (p[0] >= 0xC0) n = 2;
  if (n > left) n = left;
  for (size_t k = 1; k < n; ++k)
    if ((p[k] & 0xC0) != 0x80) return k;
  return n;
}

// Converts bytes; a character that cannot be converted becomes `replacement`. `replaced`
// tells whether that happened. False only when iconv knows neither code page.
bool convert(const char* to, const char* from, std::string_view in, std::string_view replacement,
             std::string& out, bool& replaced) {
  out.clear();
  replaced = false;
  iconv_t cd = descriptor(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  char buf[1024];
  while (left > 0) {
    char* dst = buf;
    size_t room = sizeof buf;
    size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf, static_cast<size_t>(dst - buf));
    if (r == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // EILSEQ or an incomplete character at the end: replace it and go on.
      size_t skip = badCharLength(from, reinterpret_cast<const unsigned char*>(src), left);
      src += skip;
      left -= skip;
      out.append(replacement);
      replaced = true;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return true;
}

std::string bytesOf(std::u16string_view s) {
  return std::string(reinterpret_cast<const char*>(s.data()), s.size() * sizeof(char16_t));
}
std::u16string unitsOf(const std::string& bytes) {
  std::u16string r(bytes.size() / 2, u'\0');
  std::memcpy(r.data(), bytes.data(), r.size() * 2);
  return r;
}

const char kUtf8Replacement[] = "\xEF\xBF\xBD";
const char kUtf16Replacement[] = "\xFD\xFF";

}  // namespace

std::string cp932ToUtf8(std::string_view cp932) {
  std::string out;
  bool replaced;
  convert("UTF-8", "CP932", cp932, kUtf8Replacement, out, replaced);
  return out;
}

std::string utf8ToCp932(std::string_view utf8) {
  std::string out;
  bool replaced;
  convert("CP932", "UTF-8", utf8, "?", out, replaced);
  return out;
}

std::u16string cp932ToUtf16(std::string_view cp932) {
  std::string out;
  bool replaced;
  convert("UTF-16LE", "CP932", cp932, std::string_view(kUtf16Replacement, 2), out, replaced);
  return unitsOf(out);
}

std::string utf16ToCp932(std::u16string_view utf16) {
  std::string out;
  bool replaced;
  convert("CP932", "UTF-16LE", bytesOf(utf16), "?", out, replaced);
  return out;
}

// ---- paths ----------------------------------------------------------------------------------

namespace {

bool sameNameNoCase(const std::string& a, const char* b) {
  size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

bool exists(const std::string& p) {
  struct stat st;
  return lstat(p.c_str(), &st) == 0;
}

bool isMissing(const std::string& p, const std::string* missing) { return (missing && p == *missing) || !exists(p); }

constexpr size_t kAsWritten = static_cast<size_t>(-1);

// Windows drops the dots and blanks that end a name, so a name made of nothing else is cut
// down to "." or ".." (". ." is the folder itself, ".. " its parent).
std::string windowsName(std::string comp) {
  if (comp.empty() || comp == "." || comp == ".." || comp.find_first_not_of(". ") != std::string::npos) return comp;
  return comp.rfind("..", 0) == 0 ? ".." : ".";
}

// The '/'-separated path `p` with its empty components dropped. From the component numbered
// `from` on (counting the non-empty ones from 0), one that does not exist as written takes the
// name of the entry of its folder that matches it without case; after one that matches
// nothing, the rest stays as written. `components` receives the number of components.
// `missing` is a path just found not to exist: it is not looked up again.
std::string matchNames(const std::string& p, size_t from, size_t* components = nullptr,
                       const std::string* missing = nullptr) {
  std::string out;
  size_t i = 0;
  if (!p.empty() && p[0] == '/') {
    out.push_back('/');
    i = 1;
  }
  bool matching = true;
  size_t k = 0;
  while (i <= p.size()) {
    size_t j = p.find('/', i);
    if (j == std::string::npos) j = p.size();
    std::string comp = windowsName(p.substr(i, j - i));
    bool last = j >= p.size();
    if (!comp.empty()) {
      const bool lookUp = k++ >= from;
      std::string name = comp;
      if (matching && lookUp && comp != "." && comp != ".." && isMissing(out + comp, missing)) {
        matching = false;
        std::string base = out.empty() ? std::string(".") : out;
        if (DIR* d = opendir(base.c_str())) {
          while (dirent* e = readdir(d)) {
            if (sameNameNoCase(comp, e->d_name)) {
              name = e->d_name;
              matching = true;
              break;
            }
          }
          closedir(d);
        }
      }
      out += name;
      if (!last) out += '/';
    } else if (!last && !out.empty() && out.back() != '/') {
      out += '/';
    }
    i = j + 1;
  }
  if (components) *components = k;
  return out;
}

}  // namespace

// Most paths name something that exists as written, or a new file in a folder that does. A
// path that exists as it stands matches at every component (each folder on the way was found
// under its own name), so one look-up answers for all of them; when only its folder exists,
// the last component alone is looked for. Any other path is matched component by component.
std::string mapPath(std::string_view windowsPath) {
  std::string p = cp932ToUtf8(windowsPath);
  for (char& c : p)
    if (c == '\\') c = '/';
  size_t count = 0;
  const std::string plain = matchNames(p, kAsWritten, &count);
  if (exists(plain)) return plain;
  if (count > 1) {
    std::string folder = plain;
    if (folder.back() == '/') folder.pop_back();
    const size_t cut = folder.rfind('/');
    folder = cut == 0 ? std::string("/") : folder.substr(0, cut);
    if (exists(folder)) return matchNames(p, count - 1, nullptr, &plain);
  }
  return matchNames(p, 0);
}

}  // namespace hs

// ---- Win32 ------------------------------------------------------------------------------------

BOOL IsDBCSLeadByte(BYTE b) { return hs::isLeadByte(b) ? TRUE : FALSE; }

namespace {
LPSTR changeCase(LPSTR text, bool upper) {
  auto one = [upper](unsigned char c) -> unsigned char {
    if (upper && c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    if (!upper && c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    return c;
  };
  // A pointer value below 0x10000 is one character in the low byte, as on Windows.
  uintptr_t v = reinterpret_cast<uintptr_t>(text);
  if ((v >> 16) == 0) return reinterpret_cast<LPSTR>(static_cast<uintptr_t>(one(static_cast<unsigned char>(v & 0xFF))));
  for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p; ++p) {
    if (hs::isLeadByte(*p)) {
      if (!p[1]) break;
      ++p;   // the trail byte of a double-byte character stays as it is
      continue;
    }
    *p = one(*p);
  }
  return text;
}

bool codePageOf(UINT cp, const char*& name) {
  if (cp == CP_ACP || cp == CP_OEMCP || cp == 932) { name = "CP932"; return true; }
  if (cp == CP_UTF8) { name = "UTF-8"; return true; }
  return false;
}
}  // namespace

LPSTR CharUpperA(LPSTR text) { return changeCase(text, true); }
LPSTR CharLowerA(LPSTR text) { return changeCase(text, false); }
int lstrcmpiA(LPCSTR a, LPCSTR b) { return hs::compareNoCase(a ? a : "", b ? b : ""); }

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR src, int srcLen, LPWSTR dst, int dstLen) {
  const char* from;
  if (!codePageOf(codePage, from) || !src || srcLen < -1 || srcLen == 0 || dstLen < 0 || (dstLen > 0 && !dst)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t n = srcLen == -1 ? std::strlen(src) + 1 : static_cast<size_t>(srcLen);
  std::string out;
  bool replaced;
  hs::convert("UTF-16LE", from, std::string_view(src, n), std::string_view(hs::kUtf16Replacement, 2), out, replaced);
  if (replaced && (flags & MB_ERR_INVALID_CHARS)) {
    SetLastError(ERROR_NO_UNICODE_TRANSLATION);
    return 0;
  }
  int units = static_cast<int>(out.size() / 2);
  if (dstLen == 0) return units;
  if (units > dstLen) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(dst, out.data(), out.size());
  return units;
}

int WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR src, int srcLen, LPSTR dst, int dstLen, LPCSTR defaultChar,
                        BOOL* usedDefault) {
  const char* to;
  if (!codePageOf(codePage, to) || !src || srcLen < -1 || srcLen == 0 || dstLen < 0 || (dstLen > 0 && !dst)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  size_t n = 0;
  if (srcLen == -1) {
    while (src[n]) ++n;
    ++n;
  } else {
    n = static_cast<size_t>(srcLen);
  }
  std::string repl = codePage == CP_UTF8 ? std::string(hs::kUtf8Replacement) : std::string(defaultChar ? defaultChar : "?");
  std::string out;
  bool replaced;
  hs::convert(to, "UTF-16LE", hs::bytesOf(std::u16string_view(src, n)), repl, out, replaced);
  if (usedDefault) *usedDefault = replaced ? TRUE : FALSE;
  if (dstLen == 0) return static_cast<int>(out.size());
  if (out.size() > static_cast<size_t>(dstLen)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  std::memcpy(dst, out.data(), out.size());
  return static_cast<int>(out.size());
}
