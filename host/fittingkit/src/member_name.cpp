// The name a member was given by hand (one that differs from the name of its part in the part
// tables) shows in the drawing's JSON as "name"; members that keep their part's name show none.
#include <cstring>
#include <string>

#include "bziattr.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "partindex.h"
#include "win32/win32_internal.h"

namespace {

void writeName(B_FigNode* node, std::string& o) {
  const uint32_t kind = node->kind & 0xFFFF;
  if ((kind != FIG_KIND_MEMBER && kind != FIG_KIND_MEMBER_600) || !node->data) return;
  auto it = node->data->attrs.find(BZA_COMMON);
  ZBA_Common c{};
  if (it == node->data->attrs.end() || !bzaRead(it->second, &c)) return;
  const std::string name(c.name, strnlen(c.name, sizeof c.name));
  const std::string code(c.code, strnlen(c.code, sizeof c.code));
  Z_CBziSrch part;
  const std::string own = part.GetBziSrchData(code.c_str()) ? std::string(part.Data().name, strnlen(part.Data().name, sizeof part.Data().name))
                                                             : std::string();
  if (name == own.substr(0, sizeof c.name - 1)) return;   // the part's name as a member keeps it
  o += ",\"name\":\"";
  for (char ch : hs::cp932ToUtf8(name)) {
    const unsigned char u = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') o += '\\';
    if (u < 0x20) continue;   // a name holds no control characters
    o += ch;
  }
  o += '"';
}

struct Registrar {
  Registrar() { hs::fig::registerJsonExtra(&writeName); }
} s_registrar;

}  // namespace
