// The stand-in's answer to the standard fitting code request 0xE0052714 (see zfg_fitcode.h): the
// right-angle, 45-degree or any-angle elbow of the usage's family, or its straight, as the part
// tables hold it.
#include "zfg_fitcode.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "codekit.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "partindex_internal.h"

namespace {

constexpr uint8_t kRefrigerantCategory = 21;

// The angle part of an elbow code for the request kind ("91", "41" or "X1"), or null for another
// kind.
const char* angleOf(int16_t kind) {
  switch (kind) {
    case ZFG_FITTING_RISE_ELBOW: return "91";
    case ZFG_FITTING_HALF_ELBOW: return "41";
    case ZFG_FITTING_ANY_ELBOW: return "X1";
    default: return nullptr;
  }
}

// The straight of a usage: the duct straights of the two duct groups, the refrigerant straight,
// else "PIPE" with the usage row's pipe family.
std::string straightCode(const ZFG_FittingCodeQuery& q) {
  if (q.usageGroup == 2) return "DDCTD01STT";
  if (q.usageGroup == 3) return "DSPID01STT";
  if (!q.settings || q.usage < 0 || q.usage >= ZGB_PIPE_YOTO_COUNT) return {};
  const ZGB_CPipeYoto& row = q.settings->pipeYoto[q.usage];
  if (row.code == kRefrigerantCategory) return "JREIR01STT";
  const std::string family(row.pipeFamily, strnlen(row.pipeFamily, 4));
  return family.size() == 4 ? "PIPE" + family : std::string{};
}

// The elbow code of a usage for the request kind (the straight for ZFG_FITTING_STRAIGHT), or
// empty when the settings name none the tables hold.
std::string elbowCode(const ZFG_FittingCodeQuery& q) {
  if (q.kind == ZFG_FITTING_STRAIGHT) return straightCode(q);
  const char* angle = angleOf(q.kind);
  if (!angle) return {};
  const std::string a(angle);
  if (q.usageGroup == 2) return "DDCTD" + a + "L00";
  if (q.usageGroup == 3) return "DSPID" + a + "S00";
  if (!q.settings || q.usage < 0 || q.usage >= ZGB_PIPE_YOTO_COUNT) return {};
  const ZGB_CPipeYoto& row = q.settings->pipeYoto[q.usage];
  if (row.code == kRefrigerantCategory) return "JREIR" + a + "S00";
  const std::string code = std::string(row.jointFamily, strnlen(row.jointFamily, 4)) + "T" + a +
                           (q.kind == ZFG_FITTING_ANY_ELBOW ? "S00" : "L00");
  return code.size() == 10 ? code : std::string{};
}

int fittingCode(uint32_t, BGB_CSheet*, uint32_t, void* req) {
  auto* r = static_cast<ZFG_FittingCodeRequest*>(req);
  if (!r || !r->query) return FIG_MSG_REFUSED;
  const std::string code = elbowCode(*r->query);
  if (code.empty() || !hs::parts::lookup(code, nullptr)) return FIG_MSG_REFUSED;
  std::snprintf(r->query->code, sizeof r->query->code, "%s", code.c_str());
  return 0;
}

struct Registrar {
  Registrar() { hs::fig::registerStatic(ZFG_MSG_FITTING_CODE, fittingCode); }
} registrar;

}  // namespace
