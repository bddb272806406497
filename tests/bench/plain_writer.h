// The floor an export is measured against, shared by the benchmarks of the exports.
#pragma once
#include <benchmark/benchmark.h>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace bench {

// The floor an export is measured against: a plain writer of the same bytes. The export's own
// text is cut once, outside the timed loop, into literal runs and the numbers between them; the
// plain writer then only copies the literals and writes each number with std::to_chars into a
// buffer sized in advance: no figures to walk, no fields to look up. Whole numbers are written
// as integers, numbers with decimals with their decimals (JSON: shortest form; SVG: two places);
// a negative zero as the double it is.
struct Piece {
  uint32_t at, len;   // literal run in the text
  bool number;
  bool fixed2;        // a number written with two decimals
  bool integer;
  int64_t whole;
  double value;
};

inline std::vector<Piece> cut(const std::string& text, bool numbersInStrings) {
  std::vector<Piece> out;
  size_t lit = 0;
  bool inString = false;
  auto flush = [&](size_t end) {
    if (end > lit) out.push_back({uint32_t(lit), uint32_t(end - lit), false, false, false, 0, 0});
  };
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    if (!numbersInStrings && c == '"' && (i == 0 || text[i - 1] != '\\')) inString = !inString;
    bool startsNumber = !inString && (std::isdigit((unsigned char)c) || (c == '-' && i + 1 < text.size() &&
                                                                      std::isdigit((unsigned char)text[i + 1])));
    // a number stands alone: not a part of a name such as "DDCTD01STT" or "0x4001"
    if (startsNumber && i > 0 && (std::isalnum((unsigned char)text[i - 1]) || text[i - 1] == '_')) startsNumber = false;
    if (!startsNumber) {
      ++i;
      continue;
    }
    size_t j = i + 1;
    while (j < text.size() && (std::isdigit((unsigned char)text[j]) || text[j] == '.' || text[j] == 'e' ||
                               text[j] == 'E' || text[j] == '+' || (text[j] == '-' && (text[j - 1] == 'e'))))
      ++j;
    if (j < text.size() && (std::isalpha((unsigned char)text[j]) || text[j] == '_')) {   // e.g. "1F"
      i = j;
      continue;
    }
    std::string tok = text.substr(i, j - i);
    flush(i);
    Piece p{uint32_t(i), uint32_t(j - i), true, false, false, 0, 0};
    size_t dot = tok.find('.');
    if (tok.find_first_of("eE") == std::string::npos && dot == std::string::npos && tok != "-0") {
      p.integer = true;
      p.whole = std::stoll(tok);
    } else {
      p.value = std::stod(tok);
      p.fixed2 = numbersInStrings && dot != std::string::npos && tok.size() - dot == 3;
    }
    out.push_back(p);
    lit = j;
    i = j;
  }
  flush(text.size());
  return out;
}

inline std::string plainWrite(const std::string& text, const std::vector<Piece>& pieces) {
  std::string o;
  o.resize(text.size() + 64);
  char* p = o.data();
  char* end = p + o.size();
  for (const Piece& c : pieces) {
    if (!c.number) {
      std::memcpy(p, text.data() + c.at, c.len);
      p += c.len;
    } else if (c.integer) {
      p = std::to_chars(p, end, c.whole).ptr;
    } else if (c.fixed2) {
      p = std::to_chars(p, end, c.value, std::chars_format::fixed, 2).ptr;
    } else {
      p = std::to_chars(p, end, c.value).ptr;
    }
  }
  o.resize(size_t(p - o.data()));
  return o;
}

// Times the plain writer of `text` (an SVG picture when svg, else JSON).
inline void runPlainWriter(benchmark::State& state, const std::string& text, bool svg) {
  std::vector<Piece> pieces = cut(text, svg);
  if (plainWrite(text, pieces) != text) state.SkipWithError("the plain writer's bytes differ");
  for (auto _ : state) {
    std::string o = plainWrite(text, pieces);
    benchmark::DoNotOptimize(o.data());
  }
  state.counters["MB"] = double(text.size()) / 1e6;
}

}  // namespace bench
