// A text written into one growing buffer, for the exports of large drawings (JSON, SVG): each
// writer asks for the room it needs once, so a figure's many short pieces are not each checked
// and appended apart.
#pragma once
#include <algorithm>
#include <charconv>
#include <sys/mman.h>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace hs::text {

class Out {
 public:
  explicit Out(size_t reserve) {
    buf_.resize(std::max<size_t>(reserve, 256));
    p_ = buf_.data();
    end_ = p_ + buf_.size();
  }
  [[gnu::always_inline]] char* room(size_t n) {
    if (__builtin_expect(size_t(end_ - p_) < n, 0)) grow(n);
    return p_;
  }
  void advance(char* to) { p_ = to; }
  void put(char c) {
    room(1);
    *p_++ = c;
  }
  void put(std::string_view v) {
    std::memcpy(room(v.size()), v.data(), v.size());
    p_ += v.size();
  }
  Out& operator+=(char c) {
    put(c);
    return *this;
  }
  Out& operator+=(std::string_view v) {
    put(v);
    return *this;
  }
  size_t size() const { return size_t(p_ - buf_.data()); }
  void reserveTotal(size_t n) {
    if (n > buf_.size()) grow(n - size());
  }
  std::string take() {
    buf_.resize(size_t(p_ - buf_.data()));
    return std::move(buf_);
  }

 private:
  [[gnu::noinline]] void grow(size_t n) {
    const size_t used = size_t(p_ - buf_.data());
    const size_t size = std::max(buf_.size() + buf_.size() / 2, used + n + 4096);
    buf_.reserve(size);
    adviseBigPages(buf_.data() + used, size - used);
    buf_.resize(size);
    p_ = buf_.data() + used;
    end_ = buf_.data() + buf_.size();
  }
  // The text of a large drawing takes tens of megabytes: the pages of the part of the buffer
  // not written yet are made in one call where the system can, not in a page fault for every
  // four kilobytes the writing reaches.
  static void adviseBigPages(char* from, size_t bytes) {
    constexpr uintptr_t kPage = 4096;
    if (bytes < (size_t(4) << 20)) return;
    const uintptr_t a = (reinterpret_cast<uintptr_t>(from) + kPage - 1) & ~(kPage - 1);
    const uintptr_t e = (reinterpret_cast<uintptr_t>(from) + bytes) & ~(kPage - 1);
#ifdef MADV_POPULATE_WRITE
    if (e > a) ::madvise(reinterpret_cast<void*>(a), e - a, MADV_POPULATE_WRITE);
#endif
  }
  std::string buf_;
  char* p_;
  char* end_;
};

// The decimal digits of a whole number below 2^32, two at a time from a table of the pairs (the
// same digits std::to_chars writes), into room for ten; returns their end.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";
[[gnu::always_inline]] inline char* digits(char* at, uint32_t v) {
  unsigned n = 1;
  for (uint32_t t = v; t >= 10; t /= 10) ++n;
  char* const e = at + n;
  char* d = e;
  while (v >= 100) {
    const uint32_t r = v % 100;
    v /= 100;
    d -= 2;
    std::memcpy(d, kDigitPairs + 2 * r, 2);
  }
  if (v >= 10) std::memcpy(d - 2, kDigitPairs + 2 * v, 2);
  else d[-1] = char('0' + v);
  return e;
}

// A finite number as std::to_chars writes it at its shortest, into room for 32 characters;
// returns the end. A whole number below 2^53 in size (a drawing's coordinates, sizes and flags)
// is a double of its own, so its shortest digits are its own less their trailing zeros, and
// std::to_chars writes all its digits unless the exponent form is shorter, which takes five
// trailing zeros at least ("1e+05", "1.2e+07"). Whole numbers with fewer are written as integers,
// without the general conversion; the others go the general way. A negative zero is "-0".
[[gnu::always_inline]] inline char* shortest(char* at, double v) {
  constexpr double kExact = 9007199254740992.0;   // 2^53
  if (v > -kExact && v < kExact) {
    const int64_t i = static_cast<int64_t>(v);
    if (static_cast<double>(i) == v) {
      if (i == 0 && std::signbit(v)) {
        std::memcpy(at, "-0", 2);
        return at + 2;
      }
      const uint64_t u = i < 0 ? uint64_t(0) - uint64_t(i) : uint64_t(i);
      if (u < 100000 || u % 100000 != 0) {
        if (i < 0) *at++ = '-';
        if (u <= UINT32_MAX) return digits(at, static_cast<uint32_t>(u));
        return std::to_chars(at, at + 24, u).ptr;
      }
    }
  }
  return std::to_chars(at, at + 32, v).ptr;
}

// A number with two decimals, as printf's "%.2f" writes it after rounding to hundredths (halves
// away from zero), never "-0.00"; for values below 10^12 in size, whose double lies within a
// thousandth of its hundredths, so the digits are those of the rounded value. Returns the end of
// what it wrote into `at` (room for 24 characters).
inline bool fixed2Fits(double v) { return v > -1e12 && v < 1e12; }
inline char* fixed2(char* at, double v) {
  // The hundredths rounded as std::llround rounds them: the fraction of x is exact, for x is
  // below 2^53 in size.
  const double x = v * 100;
  long long k = static_cast<long long>(x);
  const double fraction = x - static_cast<double>(k);
  if (fraction >= 0.5) ++k;
  else if (fraction <= -0.5) --k;
  if (k < 0) {
    *at++ = '-';
    k = -k;
  }
  const unsigned long long u = static_cast<unsigned long long>(k), units = u / 100;
  at = units <= UINT32_MAX ? digits(at, static_cast<uint32_t>(units)) : std::to_chars(at, at + 24, units).ptr;
  *at = '.';
  std::memcpy(at + 1, kDigitPairs + 2 * (u % 100), 2);
  return at + 3;
}

}  // namespace hs::text
