// The taps of a part that belong to an input slot, by the part's connection pattern, and the
// tee codes of the rectangular-duct family.
#include "ACC_Bsubset1.h"

#include <cstring>

#include "partpattern.h"

namespace {

constexpr uint16_t kNone = 0xFFFF;

struct TapPair {
  int first, second;   // -1: none
};

// The pair of taps of slot `a` for connection pattern `p`, figure kind `k` and point count `c`.
TapPair pairOf(int p, int k, int c, int a) {
  auto row211 = [&]() -> TapPair { return a == 0 ? TapPair{1, 0} : TapPair{3, 2}; };
  auto row255 = [&]() -> TapPair {
    if (a != 0) return {-1, -1};
    switch (k) {
      case 1409: return {2, 0};
      case 1413:
      case 1425: return {1, 0};
      case 1415: return {0, 1};
      default: return {-1, -1};
    }
  };
  switch (p) {
    case 60: return a == 0 ? TapPair{0, 1} : TapPair{c, c - 1};
    case 61: case 91: case 92: case 122: case 207: case 208: return a == 0 ? TapPair{0, 1} : TapPair{1, 0};
    case 90: return a == 0 ? TapPair{0, 1} : TapPair{c - 1, c - 2};
    case 121: case 205: case 209: case 214: return {a + 1, 0};
    case 150: case 151: case 152: case 153: case 154: case 155: case 156: case 157:
    case 204: case 210: return {2 * a + 1, 2 * a};
    case 206:
      if (a != 0) return {-1, -1};
      return k == 1442 ? TapPair{1, 0} : TapPair{0, 1};
    case 211: return a > 1 ? row255() : row211();
    case 255: return row255();
    default: return {-1, -1};
  }
}

uint16_t tapOf(int slot, int pointCount, const tagZ_BziSrchData* rec, bool second) {
  if (!rec) return kNone;
  const tagZ_BziPatternData d = zbiGetPatternData(*rec);
  if (slot < 0 || slot >= d.tapCount) return kNone;
  const TapPair t = pairOf(d.connectPattern, rec->kindNo, pointCount, slot);
  const int v = second ? t.second : t.first;
  return v < 0 ? kNone : static_cast<uint16_t>(v);
}

}  // namespace

uint16_t ACC_CBsubset1::PairTapFirst(int slot, int pointCount, const tagZ_BziSrchData* rec) {
  return tapOf(slot, pointCount, rec, false);
}

uint16_t ACC_CBsubset1::PairTapSecond(int slot, int pointCount, const tagZ_BziSrchData* rec) {
  return tapOf(slot, pointCount, rec, true);
}

int ACC_CBsubset1::IsTeeCode(const char* code) {
  static const char* const kTees[] = {"DDCTD92T00", "DDCTD92T06", "DDCTD92TSL", "DDCTD92TY1",
                                      "DDCTD92TY6", "DDCTD92TY2", "DDCTD92TT6"};
  if (!code) return 0;
  // Compared with the terminator, so that a longer code that starts with a tee code is none.
  for (const char* t : kTees)
    if (std::strncmp(code, t, 11) == 0) return 1;
  return 0;
}
