// The candidates of a part exchange (see partcandidates.h).
#include "partcandidates.h"

#include <cstring>
#include <string>

#include "partindex_internal.h"

// Puts the part itself first, then adds the other catalogue parts that share its top subId nibble,
// end count and straightness, and its generator too when sameGroup is set.
int zpiGetChangeCandidates(const char* code, int sameGroup, std::vector<tagZ_BziSrchData>* out) {
  if (!out) return 0;
  out->clear();
  tagZ_BziSrchData own{};
  if (!code || !hs::parts::lookup(code, &own)) return 0;
  out->push_back(own);
  const bool straight = (own.flags & BZI_FLAG_STRAIGHT) != 0;
  for (const std::string& c : hs::parts::codes()) {
    tagZ_BziSrchData d{};
    // The part's own record already heads the list, so it is passed over here.
    if (!hs::parts::lookup(c, &d) || std::strcmp(d.code, own.code) == 0) continue;
    if ((d.subId & 0xF000) != (own.subId & 0xF000) || d.ends != own.ends) continue;
    if (((d.flags & BZI_FLAG_STRAIGHT) != 0) != straight) continue;
    if (sameGroup && d.generator != own.generator) continue;
    out->push_back(d);
  }
  return static_cast<int>(out->size());
}
