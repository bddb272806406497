// The single-line symbol values of duct and pipe members (see member_symbol.h).
#include "member_symbol.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bziattr.h"
#include "figstore.h"
#include "fittingkit_internal.h"
#include "figstore_internal.h"
#include "member_symbol_internal.h"
#include "partengine.h"
#include "partengine_internal.h"
#include "zfg_reibai.h"
#include "zfg_sizechg.h"

namespace {

bool liveMember(B_FigNode* node) { return hs::fit::liveMemberFigure(node); }

ZBA_Symbol symbolOf(const FigData& d) {
  ZBA_Symbol s{};
  auto it = d.attrs.find(BZA_SYMBOL);
  if (it != d.attrs.end()) bzaRead(it->second, &s);
  return s;
}

// The route block as raw bytes (152), zero when the member has none.
std::vector<uint8_t> routeOf(const FigData& d) {
  auto it = d.attrs.find(BZA_ROUTE);
  std::vector<uint8_t> r = it != d.attrs.end() ? it->second.copy() : std::vector<uint8_t>{};
  // Forces the fixed size, so the offsets used by realAt and setReal lie within the buffer even
  // when the stored block is shorter.
  r.resize(sizeof(ZBA_Route), 0);
  return r;
}

// Copies bytes instead of casting the pointer, since the offset need not be aligned for a double.
// The caller must keep at + 8 within the buffer.
double realAt(const std::vector<uint8_t>& b, size_t at) {
  double v = 0;
  std::memcpy(&v, b.data() + at, sizeof v);
  return v;
}
void setReal(std::vector<uint8_t>& b, size_t at, double v) { std::memcpy(b.data() + at, &v, sizeof v); }

// The top hex digit of the sub ID picks the class, so 0x2013 is handled as 0x2000. Classes 0 and 1
// keep their values in the symbol block, classes 2 to 4 in the route block; writeSymbol and
// regenerateSymbol must agree on this.
int symbolClass(B_FigNode* m, const ZBA_Symbol& s) {
  switch (zfigBziGetSubID(m) & 0xF000) {
    case 0x0000: return 0;
    case 0x1000: return 1;
    case 0x2000:
      // Cast iron is decided first, so such a pipe is never asked whether it is class 4.
      if (s.castIron == 1) return 3;
      return bobjSend(m, ZFG_MSG_IS_REIB_PIPE, nullptr) == 1 ? 4 : 2;
    case 0x3000:
    case 0x7000: return 4;
    default: return -1;
  }
}

// Appends a member to a JSON object that is already open, hence the leading comma. Without a
// symbol block, or with class -1, nothing is appended.
void writeSymbol(B_FigNode* node, std::string& o) {
  if (!node->data || !node->data->attrs.count(BZA_SYMBOL)) return;
  const ZBA_Symbol s = symbolOf(*node->data);
  const std::vector<uint8_t> r = routeOf(*node->data);
  double a = 0, b = 0, c = 0, radius = realAt(r, ZBA_ROUTE_SYMBOL_RADIUS);
  switch (symbolClass(node, s)) {
    case 0: a = s.a, b = s.b, c = s.c; break;
    case 1: a = s.a, b = s.b; break;
    case 2: a = realAt(r, ZBA_ROUTE_SYMBOL_A), b = realAt(r, ZBA_ROUTE_SYMBOL_B); break;
    case 3: a = realAt(r, ZBA_ROUTE_SYMBOL_A); break;
    case 4: a = realAt(r, ZBA_ROUTE_SYMBOL_B); break;
    default: return;
  }
  char buf[200];
  // Seventeen significant digits let a double be read back exactly. Values that went through float
  // show it: 0.1 set for a rectangular duct comes out as 0.10000000149011612.
  std::snprintf(buf, sizeof buf, ",\"symbol\":{\"mode\":%d,\"a\":%.17g,\"b\":%.17g,\"c\":%.17g,\"radius\":%.17g",
                r[ZBA_ROUTE_SYMBOL_MODE], a, b, c, radius);
  o += buf;
  if (s.reducerGiven) o += ",\"reducer\":" + std::to_string(s.reducerMode);
  o += "}";
}

struct Registrar {
  Registrar() { hs::fig::registerJsonExtra(&writeSymbol); }
} s_registrar;

}  // namespace

namespace hs::fit {

// Works on copies of both blocks and stores them only at the end, so a refusal leaves the node's
// blocks unchanged.
int regenerateSymbol(B_FigNode* node, const tagZFG_BziRegenParm& rq) {
  if (!liveMember(node) || !memberPartOf(node) || !rq.symbolRow) return FIG_MSG_REFUSED;
  const tagACD_BrmkTansenRow& row = *rq.symbolRow;
  ZBA_Symbol s = symbolOf(*node->data);
  std::vector<uint8_t> r = routeOf(*node->data);
  const int cls = symbolClass(node, s);
  bool applied = false;
  auto mode = [&](uint8_t m) { r[ZBA_ROUTE_SYMBOL_MODE] = m; applied = true; };
  switch (cls) {
    case 0:
      if (row.applyRect) {
        mode(row.modeRect);
        s.a = float(row.rectA), s.b = float(row.rectB), s.c = float(row.rectC);
        setReal(r, ZBA_ROUTE_SYMBOL_RADIUS, row.rectRadius);
      }
      break;
    case 1:
      if (row.applyRound) {
        mode(row.modeRound);
        s.a = float(row.roundA), s.b = float(row.roundB);
        setReal(r, ZBA_ROUTE_SYMBOL_RADIUS, row.roundRadius);
      }
      break;
    case 2:
      if (row.applyPipe) {
        mode(row.modePipe);
        setReal(r, ZBA_ROUTE_SYMBOL_A, row.pipeA);
        setReal(r, ZBA_ROUTE_SYMBOL_B, row.pipeB);
      }
      break;
    case 3:
      if (row.applyCast) {
        mode(row.modeCast);
        setReal(r, ZBA_ROUTE_SYMBOL_A, row.castA);
      }
      break;
    case 4:
      if (row.applyReib) {
        mode(row.modeReib);
        setReal(r, ZBA_ROUTE_SYMBOL_B, row.reibA);
      }
      // The radius is separate from applyReib here and counts as a change by itself; in classes 0
      // and 1 it comes with the mode.
      if (row.reibRadiusGiven) {
        setReal(r, ZBA_ROUTE_SYMBOL_RADIUS, row.reibRadius);
        applied = true;
      }
      break;
    default: return FIG_MSG_REFUSED;
  }
  // The reducer setting applies to every known class and is enough by itself to make the request
  // succeed.
  if (row.reducerGiven) {
    s.reducerGiven = 1, s.reducerMode = row.reducerMode;
    applied = true;
  }
  if (!applied) return FIG_MSG_REFUSED;
  // noteChange must come before the two assignments to meet the old blocks, and touch after them.
  // Both blocks are stored even if one is unchanged, so a member without them gains them.
  hs::fig::noteChange(node);
  node->data->attrs[BZA_SYMBOL] = bzaBlock(s);
  node->data->attrs[BZA_ROUTE] = r;
  hs::fig::touch(node);
  return 0;
}

}  // namespace hs::fit
