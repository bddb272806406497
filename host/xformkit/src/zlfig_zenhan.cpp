// Letters and digits of a CP932 text in half or full width (see zlfig_zenhan.h).
#include "zlfig_zenhan.h"

#include <string>

namespace {

// A CP932 lead byte: the character takes it and the byte after it.
bool leadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The double-byte forms of the letters and digits: 0x82 then these trail bytes.
constexpr unsigned char kFullDigit0 = 0x4F, kFullUpperA = 0x60, kFullLowerA = 0x81;

}  // namespace

CString& zlfigCnvertStrEisuujiZenHan(const char* text, CString& out, int singleByte) {
  std::string o;
  const std::string in = text ? text : "";
  for (size_t i = 0; i < in.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(in[i]);
    if (leadByte(c) && i + 1 < in.size()) {
      const unsigned char t = static_cast<unsigned char>(in[i + 1]);
      if (singleByte && c == 0x82) {
        if (t >= kFullDigit0 && t < kFullDigit0 + 10) {
          o += char('0' + (t - kFullDigit0)), ++i;
          continue;
        }
        if (t >= kFullUpperA && t < kFullUpperA + 26) {
          o += char('A' + (t - kFullUpperA)), ++i;
          continue;
        }
        if (t >= kFullLowerA && t < kFullLowerA + 26) {
          o += char('a' + (t - kFullLowerA)), ++i;
          continue;
        }
      }
      o += char(c), o += char(t), ++i;
      continue;
    }
    if (!singleByte && ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
      const unsigned char t = c <= '9'   ? kFullDigit0 + (c - '0')
                              : c <= 'Z' ? kFullUpperA + (c - 'A')
                                         : kFullLowerA + (c - 'a');
      o += char(0x82), o += char(t);
      continue;
    }
    o += char(c);
  }
  out = o.c_str();
  return out;
}
