// The usage change of a member (see zfg_chgyoto.h).
#include "zfg_chgyoto.h"

#include <charconv>
#include <cstddef>
#include <cstring>
#include <string>

#include "bziattr.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "partengine_internal.h"

int zfgBziChgYoto(B_FigNode* member, int usage, const void*, std::vector<B_FigNode*>* changed, int) {
  if (!member || bfigIsAlive(member) != 1 || !member->data) return 0;
  FigData* d = member->data;
  auto it = d->attrs.find(BZA_ROUTE);
  if (it == d->attrs.end() || it->second.size() < sizeof(ZBA_Route)) return 0;
  ZBA_Route r{};
  if (!bzaRead(it->second, &r)) return 0;
  const bool duct = r.sysClass >= 2;
  if (usage < 0 || usage > (duct ? 19 : 59)) return 0;
  if (r.usage != usage) {
    // The part is made again with the new usage, so that the engine's own input (which every
    // later rebuild starts from) and the route group agree; a member the engine did not make
    // only has its route group.
    if (const hs::fit::PartState* st = hs::fit::partOf(member)) {
      hs::fit::PartInput in = st->in;
      in.usage = int16_t(usage);
      if (!hs::fit::rebuild(member, in)) return 0;
    } else {
      hs::fig::noteChange(member);
      const int16_t u = int16_t(usage);
      std::memcpy(d->attrs[BZA_ROUTE].data() + offsetof(ZBA_Route, usage), &u, sizeof u);
      hs::fig::touch(member);
    }
  }
  if (changed) changed->push_back(member);
  return 1;
}

namespace {

// The usage row of a duct or pipe member in the drawing's JSON ("usage").
void writeUsage(B_FigNode* node, std::string& o) {
  const uint32_t kind = node->kind & 0xFFFF;
  if ((kind != FIG_KIND_MEMBER && kind != FIG_KIND_MEMBER_600) || !node->data) return;
  auto it = node->data->attrs.find(BZA_ROUTE);
  if (it == node->data->attrs.end() || it->second.size() < sizeof(ZBA_Route)) return;
  int16_t usage;   // the one field written, read where it lies
  std::memcpy(&usage, it->second.data() + offsetof(ZBA_Route, usage), sizeof usage);
  char buf[8];
  o += ",\"usage\":";
  o.append(buf, std::to_chars(buf, buf + sizeof buf, usage).ptr);
}

struct Registrar {
  Registrar() { hs::fig::registerJsonExtra(&writeUsage); }
} s_registrar;

}  // namespace
