// Code-page conversions and the CP932 byte helpers: no input may break them, a cut never
// splits a double-byte character, and text that converts to UTF-8 and back unchanged does so
// again through UTF-16.
#include <algorithm>
#include <string>
#include "fuzz_input.h"
#include "fuzz_scratch.h"
#include "win32/win32.h"
#include "win32/win32_internal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  FuzzInput in(data, size);
  size_t max = in.below(64);
  std::string a = in.untilNul(), b = in.rest();
  std::string utf8 = hs::cp932ToUtf8(a);
  std::string back = hs::utf8ToCp932(utf8);
  std::u16string wide = hs::cp932ToUtf16(a);
  if (back == a && hs::utf16ToCp932(wide) != a) fuzzFail("UTF-8 and UTF-16 round trips disagree");
  hs::utf8ToCp932(b);
  hs::utf16ToCp932(std::u16string(reinterpret_cast<const char16_t*>(b.data()), b.size() / 2));
  size_t cut = hs::cutLength(a, std::min(max, a.size()));
  if (cut > max) fuzzFail("a cut is longer than asked");
  // The cut ends on a character boundary: walking whole characters from the start meets it.
  size_t i = 0;
  while (i < cut) i += hs::isLeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size() ? 2 : 1;
  if (i != cut) fuzzFail("a cut splits a double-byte character");
  int ab = hs::compareNoCase(a, b), ba = hs::compareNoCase(b, a);
  if ((ab < 0) != (ba > 0) || (ab == 0) != (ba == 0)) fuzzFail("comparison without case is not symmetric");
  std::string upper = a;
  CharUpperA(upper.data());
  return 0;
}
