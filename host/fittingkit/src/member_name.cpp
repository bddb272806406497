// The name a member was given by hand (one that differs from the name of its part in the part
// tables) shows in the drawing's JSON as "name"; members that keep their part's name show none.
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "bziattr.h"
#include "member_msgs.h"
#include "figstore_internal.h"
#include "fittingkit_internal.h"
#include "partindex.h"
#include "win32/win32_internal.h"

namespace hs::fig {
namespace {

// The name and part code a member holds in its common block; false for a figure that is no
// member or holds no such block.
bool memberNames(B_FigNode* node, std::string* name, std::string* code) {
  const uint32_t kind = node ? node->kind & 0xFFFF : 0;
  if ((kind != FIG_KIND_MEMBER && kind != FIG_KIND_MEMBER_600) || !node->data) return false;
  auto it = node->data->attrs.find(BZA_COMMON);
  ZBA_Common c{};
  if (it == node->data->attrs.end() || !bzaRead(it->second, &c)) return false;
  name->assign(c.name, strnlen(c.name, sizeof c.name));
  code->assign(c.code, strnlen(c.code, sizeof c.code));
  return true;
}

// The name of the part a code stands for in the part tables (empty for a code they lack).
std::string partName(const std::string& code) {
  Z_CBziSrch part;
  if (!part.GetBziSrchData(code.c_str())) return std::string();
  return std::string(part.Data().name, strnlen(part.Data().name, sizeof part.Data().name));
}

// A member's name when it differs from its part's own (which a member holds cut to its field).
std::string givenName(std::string name, const std::string& own) {
  if (name == std::string_view(own).substr(0, sizeof ZBA_Common{}.name - 1)) return std::string();
  return name;
}

}  // namespace

std::string memberGivenName(B_FigNode* node) {
  std::string name, code;
  if (!memberNames(node, &name, &code)) return std::string();
  return givenName(std::move(name), partName(code));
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

// The part names one export has looked up, by code: a drawing holds many members of few parts,
// and the part tables are searched once for each code (as often as before for the search's
// head table, which notes each code found). Emptied as each export begins.
std::unordered_map<std::string, std::string>& exportPartNames() {
  static std::unordered_map<std::string, std::string> names;
  return names;
}

const std::string& exportPartName(const std::string& code) {
  auto& names = exportPartNames();
  auto it = names.find(code);
  if (it == names.end()) it = names.emplace(code, hs::fig::partName(code)).first;
  return it->second;
}

void beginExport(BGB_CZum*, std::string&) { exportPartNames().clear(); }

void writeName(B_FigNode* node, std::string& o) {
  std::string given, code;
  if (!hs::fig::memberNames(node, &given, &code)) return;
  const std::string name = hs::fig::givenName(std::move(given), exportPartName(code));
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
  Registrar() {
    hs::fig::registerJsonDrawingExtra(&beginExport);
    hs::fig::registerJsonExtra(&writeName);
  }
} s_registrar;

}  // namespace
