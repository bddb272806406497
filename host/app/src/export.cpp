// The session's JSON: the drawing's export with the settings that the commands change, indented
// on request.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include "codekit.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "framekit.h"
#include "hostapp.h"
#include "syskit.h"
#include "ventui.h"

namespace hs::app {
namespace {

std::string num(double v) {
  if (!std::isfinite(v)) return "null";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  // the shortest text that reads back the same
  for (int p = 1; p < 17; ++p) {
    char shorter[32];
    std::snprintf(shorter, sizeof shorter, "%.*g", p, v);
    if (std::strtod(shorter, nullptr) == v) return shorter;
  }
  return buf;
}

template <class T>
std::string list(const T* v, size_t n) {
  std::string o = "[";
  for (size_t i = 0; i < n; ++i) {
    if (i) o += ',';
    o += num(double(v[i]));
  }
  return o + "]";
}

std::string settingsJson() {
  const AGB_CSettingsBlock& b = AGB_sCSys.block;
  const BGB_CSys_CoordSet& cs = BGB_sCSys.coordSet;
  std::string o = "{\"designMode\":" + std::to_string(AGB_sCSys.GetSekkeiMode());
  o += ",\"rounding\":{\"on\":" + std::to_string(cs.marumeOn) + ",\"units\":" + list(cs.marume, 4) + "}";
  o += ",\"sheetConnectMode\":" + std::to_string(ZGB_sCSys.sheetConnectMode);
  o += ",\"settingsLock\":" + std::to_string(BGB_sCSys.settingsLock);
  o += ",\"curEquip\":" + std::to_string(BGB_sCSys.curEquip);
  o += ",\"coordAngle\":" + num(BGB_sCSys.coordAngleOn ? BGB_sCSys.coordAngle : 0.0);
  o += ",\"systemKind\":" + std::to_string(b.kind);
  o += ",\"usage\":" + list(b.yoto, 6);
  o += ",\"sizes\":{\"widthHeight\":[";
  // appended piece by piece: GCC 12 takes a literal + std::string for an overlapping copy (-Wrestrict)
  for (int i = 0; i < 4; ++i) {
    if (i) o += ',';
    o += list(b.wh[i], 2);
  }
  o += "],\"diameter\":";
  o += list(b.diameter, 4);
  o += ",\"pipe\":";
  o += list(b.pipe, 8);
  o += ",\"gas\":";
  o += list(b.gas, 4);
  o += ",\"liquid\":";
  o += list(b.liquid, 4);
  o += '}';
  o += ",\"level\":" + num(b.fl[0]);
  o += ",\"athreedFlag\":" + std::to_string(AGB_sCSys.athreedFlag);
  return o + "}";
}

}  // namespace

std::string prettyJson(const std::string& compact) {
  std::string o;
  int depth = 0;
  bool inString = false;
  auto newline = [&]() {
    o += '\n';
    o.append(size_t(depth) * 2, ' ');
  };
  for (size_t i = 0; i < compact.size(); ++i) {
    char c = compact[i];
    if (inString) {
      o += c;
      if (c == '\\' && i + 1 < compact.size()) o += compact[++i];
      else if (c == '"') inString = false;
      continue;
    }
    switch (c) {
      case '"': inString = true; o += c; break;
      case '{':
      case '[':
        o += c;
        // an empty object or list stays on its line
        if (i + 1 < compact.size() && (compact[i + 1] == '}' || compact[i + 1] == ']')) {
          o += compact[++i];
          break;
        }
        ++depth;
        newline();
        break;
      case '}':
      case ']':
        --depth;
        newline();
        o += c;
        break;
      case ',': o += c; newline(); break;
      case ':': o += ": "; break;
      case '\n': break;
      default: o += c;
    }
  }
  return o + "\n";
}

std::string sessionJson(bool pretty) {
  std::string o = hs::fig::drawingJson();
  while (!o.empty() && (o.back() == '\n' || o.back() == ' ')) o.pop_back();
  if (!o.empty() && o.back() == '}') o.insert(o.size() - 1, ",\"settings\":" + settingsJson());
  return pretty ? prettyJson(o) : o + "\n";
}

}  // namespace hs::app
