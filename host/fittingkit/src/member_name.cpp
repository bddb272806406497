// The name a member was given by hand (one that differs from the name of its part in the part
// tables) shows in the drawing's JSON as "name"; members that keep their part's name show none.
#include <cstring>
#include <string>

#include "bziattr.h"
#include "member_msgs.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "partindex.h"
#include "win32/win32_internal.h"

namespace hs::fig {
std::string memberGivenName(B_FigNode* node) {
  const uint32_t kind = node ? node->kind & 0xFFFF : 0;
  if ((kind != FIG_KIND_MEMBER && kind != FIG_KIND_MEMBER_600) || !node->data) return std::string();
  auto it = node->data->attrs.find(BZA_COMMON);
  ZBA_Common c{};
  if (it == node->data->attrs.end() || !bzaRead(it->second, &c)) return std::string();
  const std::string name(c.name, strnlen(c.name, sizeof c.name));
  const std::string code(c.code, strnlen(c.code, sizeof c.code));
  Z_CBziSrch part;
  const std::string own = part.GetBziSrchData(code.c_str()) ? std::string(part.Data().name, strnlen(part.Data().name, sizeof part.Data().name))
                                                             : std::string();
  if (name == own.substr(0, sizeof c.name - 1)) return std::string();   // the part's name as a member keeps it
  return name;
}

void refreshNameTexts(B_FigNode* member) {
  if (!member || bfigIsAlive(member) != 1 || !member->data) return;
  auto it = member->data->attrs.find(BZA_COMMON);
  ZBA_Common c{};
  if (it == member->data->attrs.end() || !bzaRead(it->second, &c)) return;
  setItemTexts(member, ZBO_ITEM_NAME, std::string(c.name, strnlen(c.name, sizeof c.name)));
}
}  // namespace hs::fig

namespace {

void writeName(B_FigNode* node, std::string& o) {
  const std::string name = hs::fig::memberGivenName(node);
  if (name.empty()) return;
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
