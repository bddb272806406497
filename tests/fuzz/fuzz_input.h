// Reading a fuzz input as a sequence of choices: numbers, byte strings and the rest. Reads
// past the end give zeros and empty strings, so every input is a valid program of choices.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : m_p(data), m_left(size) {}
  bool empty() const { return m_left == 0; }
  uint8_t byte() {
    if (!m_left) return 0;
    --m_left;
    return *m_p++;
  }
  // A number below `bound` (bound > 0).
  uint32_t below(uint32_t bound) {
    uint32_t v = 0;
    for (int i = 0; i < 4 && m_left; ++i) v = (v << 8) | byte();
    return v % bound;
  }
  double real() {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= uint64_t(byte()) << (8 * i);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  }
  int64_t integer() {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= uint64_t(byte()) << (8 * i);
    return int64_t(bits);
  }
  // A string of up to `max` bytes, its length taken from the input first.
  std::string text(size_t max = 64) {
    size_t n = below(uint32_t(max + 1));
    n = n < m_left ? n : m_left;
    std::string s(reinterpret_cast<const char*>(m_p), n);
    m_p += n, m_left -= n;
    return s;
  }
  // Bytes up to (not including) the next NUL, or to the end.
  std::string untilNul() {
    const void* z = std::memchr(m_p, 0, m_left);
    size_t n = z ? size_t(static_cast<const uint8_t*>(z) - m_p) : m_left;
    std::string s(reinterpret_cast<const char*>(m_p), n);
    m_p += n, m_left -= n;
    if (m_left) ++m_p, --m_left;
    return s;
  }
  std::string rest() {
    std::string s(reinterpret_cast<const char*>(m_p), m_left);
    m_p += m_left, m_left = 0;
    return s;
  }

 private:
  const uint8_t* m_p;
  size_t m_left;
};
