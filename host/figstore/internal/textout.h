// A text written into one growing buffer, for the exports of large drawings (JSON, SVG): each
// writer asks for the room it needs once, so a figure's many short pieces are not each checked
// and appended apart.
#pragma once
#include <algorithm>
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

// A number with two decimals, as printf's "%.2f" writes it after rounding to hundredths (halves
// away from zero), never "-0.00"; for values below 10^12 in size, whose double lies within a
// thousandth of its hundredths, so the digits are those of the rounded value. Returns the end of
// what it wrote into `at` (room for 24 characters).
inline bool fixed2Fits(double v) { return v > -1e12 && v < 1e12; }
inline char* fixed2(char* at, double v) {
  long long k = std::llround(v * 100);
  if (k < 0) {
    *at++ = '-';
    k = -k;
  }
  // The digits go straight to their places: at least three (units and the two decimals).
  unsigned long long u = static_cast<unsigned long long>(k);
  size_t n = 3;
  for (unsigned long long t = u / 1000; t; t /= 10) ++n;
  char* const e = at + n + 1;   // with the point
  char* d = e;
  *--d = char('0' + u % 10);
  u /= 10;
  *--d = char('0' + u % 10);
  u /= 10;
  *--d = '.';
  do {
    *--d = char('0' + u % 10);
    u /= 10;
  } while (u);
  return e;
}

}  // namespace hs::text
