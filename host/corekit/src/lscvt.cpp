// Width conversion of CP932 texts: the full-width forms of the printable ASCII characters.
#include "lscvt.h"

#include <cstdint>

namespace {

// The CP932 double-byte code of the full-width form of each printable ASCII character from the
// blank (0x20) to the tilde (0x7E); 0 where CP932 has none.
const uint16_t kWide[95] = {
    0x8140, 0x8149, 0x8168, 0x8194, 0x8190, 0x8193, 0x8195, 0x8166, 0x8169, 0x816A, 0x8196, 0x817B,
    0x8143, 0x817C, 0x8144, 0x815E, 0x824F, 0x8250, 0x8251, 0x8252, 0x8253, 0x8254, 0x8255, 0x8256,
    0x8257, 0x8258, 0x8146, 0x8147, 0x8183, 0x8181, 0x8184, 0x8148, 0x8197, 0x8260, 0x8261, 0x8262,
    0x8263, 0x8264, 0x8265, 0x8266, 0x8267, 0x8268, 0x8269, 0x826A, 0x826B, 0x826C, 0x826D, 0x826E,
    0x826F, 0x8270, 0x8271, 0x8272, 0x8273, 0x8274, 0x8275, 0x8276, 0x8277, 0x8278, 0x8279, 0x816D,
    0x818F, 0x816E, 0x814F, 0x8151, 0x8165, 0x8281, 0x8282, 0x8283, 0x8284, 0x8285, 0x8286, 0x8287,
    0x8288, 0x8289, 0x828A, 0x828B, 0x828C, 0x828D, 0x828E, 0x828F, 0x8290, 0x8291, 0x8292, 0x8293,
    0x8294, 0x8295, 0x8296, 0x8297, 0x8298, 0x8299, 0x829A, 0x816F, 0x8162, 0x8170, 0x8160,
};

// True for the first byte of a double-byte character; the half-width katakana, 0xA1 to 0xDF, fall
// between the two ranges and count as single bytes.
bool leadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

}  // namespace

// Full-width forms found in the table become ASCII and everything else is copied, so the result is
// never longer than the text.
std::string lscvtZenToHanNormal(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // A lead byte that ends the text has no partner and is copied as a single byte.
    if (leadByte(c) && i + 1 < text.size()) {
      const uint16_t code = uint16_t(c << 8 | static_cast<unsigned char>(text[i + 1]));
      int narrow = -1;
      // The index in the table gives the character: 0x8260 stands at index 33, and 0x20 + 33 is
      // 0x41, the letter A.
      for (int k = 0; k < 95 && narrow < 0; ++k)
        if (kWide[k] == code) narrow = 0x20 + k;
      if (narrow >= 0) {
        out += char(narrow);
      } else {
        out += text[i];
        out += text[i + 1];
      }
      // Steps over the second byte, which would otherwise be read as a character of its own.
      ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

std::string lscvtHanToZenNormal(const std::string& text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (leadByte(c) && i + 1 < text.size()) {
      // An existing pair passes whole; its second byte may lie in the ASCII range and must not be
      // widened by itself.
      out += text[i];
      out += text[++i];
    } else if (c >= 0x20 && c <= 0x7E && kWide[c - 0x20] != 0) {
      out += char(kWide[c - 0x20] >> 8);
      out += char(kWide[c - 0x20] & 0xFF);
    } else {
      out += text[i];
    }
  }
  return out;
}
