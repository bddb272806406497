// Member data for the annotation commands (see zbo_boki.h).
#include "zbo_boki.h"

#include <cstring>

#include "bziattr.h"
#include "codekit.h"
#include "figstore.h"
#include "figstore_internal.h"

// Answers a member's system class and usage from its route attributes, and whether the drawing's
// settings give that usage a symbol; without a readable route it returns 0 and leaves out
// untouched.
int zfigGetPDKyotu(B_FigNode* member, tagZ_FigAttrBzi_PDKyotu* out) {
  if (!out || !member || !bfigIsAlive(member)) return 0;
  const FigData* d = hs::fig::data(member);
  auto it = d ? d->attrs.find(BZA_ROUTE) : decltype(d->attrs.end()){};
  ZBA_Route route{};
  if (!d || it == d->attrs.end() || !bzaRead(it->second, &route)) return 0;
  out->sysClass = route.sysClass;
  out->pipeKind = route.usage;
  out->symbolOn = 0;
  const ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(bfigGetNodeZum(member));
  if (shoki && route.usage >= 0) {
    // Classes 2 and 3 look usages below 20 up in ductYoto, other classes those below 60 in
    // pipeYoto.
    const bool duct = route.sysClass == 2 || route.sysClass == 3;
    if (duct && route.usage < 20)
      out->symbolOn = shoki->ductYoto[route.usage].symbol[0] ? 1 : 0;
    else if (!duct && route.usage < 60)
      out->symbolOn = shoki->pipeYoto[route.usage].symbol[0] ? 1 : 0;
  }
  return 1;
}
