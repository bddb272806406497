// Decoding of exchange-file strings to code page 932.
#include "text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <vector>

namespace ifcsvr::text {
namespace {

// One decoded unit: a Unicode character, or an 8-bit byte with the ISO 8859 part it would be
// read under (1 to 9; 0 for a raw byte of the file).
struct Unit {
  // A code point when isByte is false, otherwise 0 to 255.
  uint32_t value;
  bool isByte;
  uint8_t page;
};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Needs exactly n digits inside the string; `out` means nothing on false. The callers' widest run,
// 8 digits, just fits 32 bits.
bool hexRun(std::string_view s, std::size_t pos, int n, uint32_t& out) {
  if (pos + n > s.size()) return false;
  out = 0;
  for (int i = 0; i < n; ++i) {
    int d = hexDigit(s[pos + i]);
    if (d < 0) return false;
    out = out * 16 + static_cast<uint32_t>(d);
  }
  return true;
}

// Splits the raw string into units, resolving every escape.
void units(std::string_view s, std::vector<Unit>& out) {
  // Each string starts under part 1; a \P directive changes the page for the rest of that string
  // only.
  uint8_t page = 1;
  std::size_t i = 0;
  auto ascii = [&](char c) { out.push_back({static_cast<unsigned char>(c), true, page}); };
  while (i < s.size()) {
    char c = s[i];
    if (c == '\'') {  // doubled apostrophe
      ascii('\'');
      // A lone apostrophe is accepted too and moves on by one character.
      i += (i + 1 < s.size() && s[i + 1] == '\'') ? 2 : 1;
      continue;
    }
    if (c != '\\') {
      unsigned char u = static_cast<unsigned char>(c);
      // A high byte standing raw in the file gets page 0, which keeps walk from counting it as an
      // escaped control code.
      out.push_back({u, true, static_cast<uint8_t>(u < 0x80 ? page : 0)});
      ++i;
      continue;
    }
    std::string_view rest = s.substr(i);
    uint32_t v = 0;
    if (rest.size() >= 2 && rest[1] == '\\') {
      ascii('\\');
      i += 2;
    } else if (rest.size() >= 5 && rest.substr(0, 3) == "\\X\\" && hexRun(s, i + 3, 2, v)) {
      // \X\E9 gives byte 0xE9, read under part 1 whatever page is set.
      out.push_back({v, true, 1});
      i += 5;
    } else if (rest.size() >= 4 && rest.substr(0, 3) == "\\S\\") {
      unsigned char b = static_cast<unsigned char>(rest[3]);
      // The escape carries the low seven bits: \S\i turns 0x69 into 0xE9, read under the current
      // page.
      out.push_back({static_cast<uint32_t>(b | 0x80), true, page});
      i += (b == '\'' && rest.size() > 4 && rest[4] == '\'') ? 5 : 4;
    } else if (rest.size() >= 4 && rest[1] == 'P' && rest[3] == '\\' && rest[2] >= 'A' && rest[2] <= 'I') {
      page = static_cast<uint8_t>(rest[2] - 'A' + 1);
      i += 4;
    } else if (rest.size() >= 4 && (rest.substr(0, 4) == "\\X2\\" || rest.substr(0, 4) == "\\X4\\")) {
      const int width = rest[2] == '2' ? 4 : 8;
      std::size_t j = i + 4;
      std::vector<uint32_t> codes;
      bool ok = true;
      while (true) {
        if (s.substr(j, 4) == "\\X0\\") {
          j += 4;
          break;
        }
        if (!hexRun(s, j, width, v)) {
          ok = false;
          break;
        }
        codes.push_back(v);
        j += width;
      }
      if (!ok) {  // malformed: keep the backslash as written and go on after it
        ascii('\\');
        ++i;
        continue;
      }
      for (std::size_t k = 0; k < codes.size(); ++k) {
        uint32_t cp = codes[k];
        // Joins a UTF-16 surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. An
        // unpaired half is passed on and ends as '?' in appendCodePoint.
        if (width == 4 && cp >= 0xD800 && cp <= 0xDBFF && k + 1 < codes.size() && codes[k + 1] >= 0xDC00 &&
            codes[k + 1] <= 0xDFFF) {
          cp = 0x10000 + ((cp - 0xD800) << 10) + (codes[k + 1] - 0xDC00);
          ++k;
        }
        out.push_back({cp, false, 0});
      }
      i = j;
    } else {  // no escape of the standard: the backslash stands for itself
      ascii('\\');
      ++i;
    }
  }
}

// Length of the UTF-8 sequence at b[i] (2 to 4), or 0 when none starts there.
std::size_t utf8Sequence(const std::vector<unsigned char>& b, std::size_t i) {
  unsigned char c = b[i];
  // Here n counts the bytes after the lead. C0, C1 and F5 upwards start no valid UTF-8 sequence.
  std::size_t n = (c >= 0xC2 && c <= 0xDF) ? 1 : (c >= 0xE0 && c <= 0xEF) ? 2 : (c >= 0xF0 && c <= 0xF4) ? 3 : 0;
  if (n == 0) return 0;
  for (std::size_t k = 1; k <= n; ++k)
    if (i + k >= b.size() || (b[i + k] & 0xC0) != 0x80) return 0;
  return n + 1;
}

// Counts the multi-byte UTF-8 sequences of a run and the 8-bit bytes outside them.
void utf8Score(const std::vector<unsigned char>& b, int& sequences, int& strays) {
  // ASCII counts as neither: E3 81 82 41 FF gives one sequence and one stray.
  sequences = strays = 0;
  for (std::size_t i = 0; i < b.size();) {
    if (b[i] < 0x80) {
      ++i;
      continue;
    }
    std::size_t n = utf8Sequence(b, i);
    if (n) {
      ++sequences;
      i += n;
    } else {
      ++strays;
      ++i;
    }
  }
}

// False for pure ASCII as well, because at least one sequence is required.
bool validUtf8Multibyte(const std::vector<unsigned char>& b) {
  int sequences = 0, strays = 0;
  utf8Score(b, sequences, strays);
  return sequences > 0 && strays == 0;
}

// Accepts ASCII, single-byte half-width katakana (A1 to DF) and lead and trail pairs. doubleByte
// can be set before a later byte fails, so it counts only when the result is true.
bool validCp932(const std::vector<unsigned char>& b, bool& doubleByte) {
  doubleByte = false;
  for (std::size_t i = 0; i < b.size(); ++i) {
    unsigned char c = b[i];
    if (c < 0x80 || (c >= 0xA1 && c <= 0xDF)) continue;
    bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    if (!lead || i + 1 >= b.size()) return false;
    unsigned char t = b[i + 1];
    if (!((t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFC))) return false;
    doubleByte = true;
    // The trail must be skipped with its lead: it may look like ASCII, as in 83 5C, or like
    // another lead.
    ++i;
  }
  return true;
}

// Owns one iconv descriptor, hence no copies: two owners would close it twice. If opening failed,
// every conversion returns false.
class Converter {
 public:
  explicit Converter(const char* from) : cd_(iconv_open("CP932", from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  // Converts one character given as bytes; false when code page 932 lacks it.
  bool one(const char* in, std::size_t n, std::string& out) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return false;
    char buf[8];
    char* ip = const_cast<char*>(in);
    char* op = buf;
    std::size_t il = n, ol = sizeof buf;
    // Null buffers put the descriptor back in its initial state, so a character that failed before
    // cannot affect this one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1)) return false;
    out.append(buf, static_cast<std::size_t>(op - buf));
    return true;
  }

 private:
  iconv_t cd_;
};

// Appends something for every input: zero, surrogates, values beyond U+10FFFF and characters code
// page 932 lacks all become '?'.
void appendCodePoint(uint32_t cp, std::string& out) {
  if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    out += '?';
    return;
  }
  if (cp < 0x80) {
    out += static_cast<char>(cp);
    return;
  }
  if (cp == 0xA5) {  // the yen sign has no double-byte form; CP932 writes it as the backslash byte
    out += '\\';
    return;
  }
  // One descriptor per thread: it holds conversion state and must not be shared by concurrent
  // calls, and opening it for each character would be costly.
  thread_local Converter conv("UTF-32LE");
  // Lowest byte first to match UTF-32LE on any host: U+3042 becomes 42 30 00 00.
  char in[4] = {static_cast<char>(cp & 0xFF), static_cast<char>((cp >> 8) & 0xFF),
                static_cast<char>((cp >> 16) & 0xFF), static_cast<char>((cp >> 24) & 0xFF)};
  if (!conv.one(in, 4, out)) out += '?';
}

// Part 1 equals Unicode byte for byte, and below 0xA0 the parts agree, so only the rest needs
// iconv: 0xE8 under part 5 is U+0448. A byte the part leaves undefined gives '?'.
uint32_t latinToUnicode(unsigned char b, uint8_t page) {
  if (page <= 1 || b < 0xA0) return b;
  static const char* names[] = {"", "ISO-8859-1", "ISO-8859-2", "ISO-8859-3", "ISO-8859-4", "ISO-8859-5",
                                "ISO-8859-6", "ISO-8859-7", "ISO-8859-8", "ISO-8859-9"};
  iconv_t cd = iconv_open("UTF-32LE", names[page]);
  if (cd == reinterpret_cast<iconv_t>(-1)) return '?';
  char in = static_cast<char>(b);
  char buf[4] = {};
  char* ip = &in;
  char* op = buf;
  std::size_t il = 1, ol = 4;
  uint32_t cp = '?';
  if (iconv(cd, &ip, &il, &op, &ol) != static_cast<std::size_t>(-1) && ol == 0)
    cp = static_cast<unsigned char>(buf[0]) | (static_cast<unsigned char>(buf[1]) << 8) |
         (static_cast<unsigned char>(buf[2]) << 16) | (static_cast<uint32_t>(static_cast<unsigned char>(buf[3])) << 24);
  iconv_close(cd);
  return cp;
}

enum class RunCode { Ascii, Utf8, Cp932, Latin };

// UTF-8 is tested before code page 932 because its bytes can pass as both: E3 81 82 E3 81 82 is
// two UTF-8 characters but also three valid double-byte pairs. With damage, two sequences and one
// stray still count as UTF-8, two and two do not.
RunCode classify(const std::vector<unsigned char>& bytes, bool hasC1, bool fileIsCp932) {
  bool high = false;
  for (unsigned char b : bytes) high = high || b >= 0x80;
  if (!high) return RunCode::Ascii;
  int sequences = 0, strays = 0;
  utf8Score(bytes, sequences, strays);
  // Mostly UTF-8 with a few damaged bytes: still UTF-8 (code page 932 text is almost never
  // read as two or more UTF-8 sequences outnumbering the rest).
  if (sequences > 0 && (strays == 0 || (sequences >= 2 && sequences > strays))) return RunCode::Utf8;
  bool dbl = false;
  // Being valid is not enough, since Latin text can be too: E9 74 is a valid pair but also "ét".
  // It takes escaped bytes 80 to 9F, control codes in ISO 8859, or the caller's word for the file.
  if (validCp932(bytes, dbl) && (hasC1 || fileIsCp932)) return RunCode::Cp932;
  return RunCode::Latin;
}

// UTF-8 to code page 932; bytes outside a valid sequence become '?'.
void decodeUtf8(const std::vector<unsigned char>& b, std::string& out) {
  for (std::size_t i = 0; i < b.size();) {
    unsigned char c = b[i];
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    std::size_t n = utf8Sequence(b, i);
    if (!n) {
      out += '?';
      ++i;
      continue;
    }
    // The lead keeps 5, 4 or 3 bits by length and each further byte adds 6: E3 81 82 goes 0x3,
    // 0xC1, 0x3042.
    uint32_t cp = n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (b[i + k] & 0x3F);
    appendCodePoint(cp, out);
    i += n;
  }
}

// Walks the runs of byte units between the Unicode ones.
template <class Run, class Uni>
void walk(const std::vector<Unit>& us, Run run, Uni uni) {
  std::size_t i = 0;
  std::vector<unsigned char> bytes;
  std::vector<uint8_t> pages;
  while (i < us.size()) {
    if (!us[i].isByte) {
      uni(us[i].value);
      ++i;
      continue;
    }
    bytes.clear();
    pages.clear();
    bool hasC1 = false;
    for (; i < us.size() && us[i].isByte; ++i) {
      bytes.push_back(static_cast<unsigned char>(us[i].value));
      pages.push_back(us[i].page);
      hasC1 = hasC1 || (us[i].value >= 0x80 && us[i].value <= 0x9F && us[i].page != 0);
    }
    run(bytes, pages, hasC1);
  }
}

}  // namespace

bool hasByteRuns(std::string_view raw) {
  for (std::size_t i = 0; i < raw.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(raw[i]);
    if (c >= 0x80) return true;
    if (c == '\\' && i + 2 < raw.size() && (raw[i + 1] == 'X' || raw[i + 1] == 'S') && raw[i + 2] == '\\')
      return true;
  }
  return false;
}

// Adds to the counts without resetting them, so one Evidence can gather many strings. Runs that
// are ASCII or valid UTF-8 add nothing, nor do those with only single-byte katakana, whose bytes
// could as well be Latin letters.
void weigh(std::string_view raw, Evidence& ev) {
  std::vector<Unit> us;
  units(raw, us);
  walk(
      us,
      [&](const std::vector<unsigned char>& bytes, const std::vector<uint8_t>&, bool) {
        bool high = false;
        for (unsigned char b : bytes) high = high || b >= 0x80;
        if (!high || validUtf8Multibyte(bytes)) return;
        bool dbl = false;
        if (!validCp932(bytes, dbl))
          ++ev.other;
        else if (dbl)
          ++ev.cp932;
      },
      [](uint32_t) {});
}

std::string decode(std::string_view raw, bool fileIsCp932) {
  bool plain = true;
  // An apostrophe rules out the shortcut as well, because a doubled one must shrink to one.
  for (char c : raw) plain = plain && c != '\\' && c != '\'' && static_cast<unsigned char>(c) < 0x80;
  if (plain) return std::string(raw);
  std::vector<Unit> us;
  units(raw, us);
  std::string out;
  out.reserve(raw.size());
  walk(
      us,
      [&](const std::vector<unsigned char>& bytes, const std::vector<uint8_t>& pages, bool hasC1) {
        switch (classify(bytes, hasC1, fileIsCp932)) {
          case RunCode::Ascii:
          case RunCode::Cp932:
            // These bytes already are code page 932 and are copied as they stand; only a zero byte
            // is replaced.
            for (unsigned char b : bytes) out += b == 0 ? '?' : static_cast<char>(b);
            break;
          case RunCode::Utf8:
            decodeUtf8(bytes, out);
            break;
          // Raw bytes carry page 0 and are read as part 1.
          case RunCode::Latin:
            for (std::size_t k = 0; k < bytes.size(); ++k)
              appendCodePoint(bytes[k] < 0x80 ? bytes[k] : latinToUnicode(bytes[k], pages[k] ? pages[k] : 1), out);
            break;
        }
      },
      [&](uint32_t cp) { appendCodePoint(cp, out); });
  return out;
}

// Follows the same replacement rules as decode, with one '?' for each character that cannot be
// written.
std::string unicodeToCp932(const std::u32string& t) {
  std::string out;
  for (char32_t c : t) appendCodePoint(static_cast<uint32_t>(c), out);
  return out;
}

}  // namespace ifcsvr::text
