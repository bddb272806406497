// Coverage for libFuzzer's engine from g++. g++ instruments with -fsanitize-coverage=trace-pc
// (a call per basic block) and trace-cmp, but libFuzzer takes its coverage from clang's
// counters. This shim counts each block's calls in a table in the section that libFuzzer reads
// as extra counters; the engine's own trace-pc entry (which refuses to run) is made weak when
// the engine's archive is copied, so this one takes its place. The comparison hooks of
// trace-cmp go to the engine as they are, except the floating-point ones, which it lacks.
#include <cstddef>
#include <cstdint>

namespace {
constexpr size_t kCounters = size_t(1) << 16;
}

extern "C" {

__attribute__((section("__libfuzzer_extra_counters"), used)) uint8_t hs_fuzz_counters[kCounters];

__attribute__((no_sanitize_coverage, no_sanitize("address", "undefined"))) void __sanitizer_cov_trace_pc() {
  auto pc = uint64_t(reinterpret_cast<uintptr_t>(__builtin_return_address(0)));
  uint8_t& c = hs_fuzz_counters[(pc * 0x9E3779B97F4A7C15ull) >> (64 - 16)];
  if (c != 0xFF) ++c;
}

__attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpf(float, float) {}
__attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpd(double, double) {}

}  // extern "C"
