// Diagnostics and the error bases of source files.
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include "bliCAEAR.h"
#include "corekit.h"
#include "corekit_internal.h"
#include "win32/win32_internal.h"

int lsysRegisterExitProc(void (*proc)()) {
  if (!proc) return 0;
  hs::registerReset(proc);
  return 1;
}

namespace {
std::string describe(uint32_t code, bool mark);
}  // namespace

void ldbgSetErr(uint32_t code) { hs::logEvent({"diag", int64_t(code), describe(code, false), "", "error"}); }

void ldbgSetMarkErr(uint32_t code) { hs::logEvent({"diag", int64_t(code), describe(code, true), "", "mark"}); }

namespace {
// Paths compare case-insensitively, with either slash, as Windows paths do.
std::string normalisePath(const char* p) {
  std::string s;
  for (; p && *p; ++p) {
    char c = *p;
    if (c == '/') c = '\\';
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    s += c;
  }
  return s;
}
struct Registered {
  uint32_t base = 0;
  int instances = 0;
  bool probed = false;
  std::string path;   // as the source file gave it
};
std::map<std::string, Registered>& bases() {
  static std::map<std::string, Registered> m;
  return m;
}
// What a logged code means to a reader: the source file whose error base it carries (the high
// half, without the mark bit) and the site within that file (the low half, a source line or a
// number of its own), e.g. "error at site 0x97 of .\ACD\ACMDROOT.cpp".
std::string describe(uint32_t code, bool mark) {
  const uint32_t base = code & 0x7FFF0000u, site = code & 0xFFFFu;
  char text[64];
  std::snprintf(text, sizeof text, "%s at site 0x%X of ", mark ? "diagnostic mark" : "error", site);
  for (const auto& [path, r] : bases())
    if (r.base == base && base != 0) {
      const std::string own = r.path.empty() ? path : r.path;
      return text + own;
    }
  char unknown[32];
  std::snprintf(unknown, sizeof unknown, "a source of base 0x%08X", base);
  return text + std::string(unknown);
}
}  // namespace

// The base has the form 0xNNNN0000 with the low 16 bits free for sites: a hash of the path
// gives stability across runs, and probing keeps bases distinct within the process.
LDE_CSourceInfo::LDE_CSourceInfo(const char* relativePath) : m_path(relativePath) {
  std::string key = normalisePath(relativePath);
  auto& m = bases();
  auto it = m.find(key);
  if (it != m.end()) {
    m_base = it->second.base;
    it->second.instances += 1;
    return;
  }
  uint32_t h = 2166136261u;
  for (unsigned char c : key) h = (h ^ c) * 16777619u;
  uint32_t hi = ((h >> 16) ^ (h & 0xFFFF)) & 0x7FFF;   // keep bit 31 free for marks
  if (hi == 0) hi = 1;
  bool probed = false;
  for (;;) {
    uint32_t candidate = hi << 16;
    bool used = false;
    for (auto& kv : m) used = used || kv.second.base == candidate;
    if (!used) {
      m_base = candidate;
      break;
    }
    hi = (hi % 0x7FFF) + 1;
    probed = true;
  }
  m.emplace(key, Registered{m_base, 1, probed, relativePath ? relativePath : ""});
}

std::vector<hs::core::SourceInfoEntry> hs::core::sourceInfos() {
  std::vector<SourceInfoEntry> out;
  for (const auto& [path, r] : bases()) out.push_back({path, r.base, r.instances, r.probed});
  return out;
}

LDE_CSourceInfo::~LDE_CSourceInfo() = default;

void lsysThrowStandard(int code, const char* file) {
  throw std::runtime_error("host standard exception " + std::to_string(code) + " in " + (file ? file : ""));
}
