// The code and kind of a member opened from a file, answered from its kept data while its part
// state is still to be built (see part_unbuilt.h): a walk asking what each member is (a selection
// by usage, a search for pipes or sleeves) does not build every member of the drawing.
#include "part_unbuilt.h"

#include <memory>
#include <unordered_map>

#include "figstore.h"
#include "figstate_pending.h"
#include "figstore_internal.h"
#include "partengine_internal.h"
#include "partindex_internal.h"

namespace hs::fit {

namespace {

// The answer for a code as the build after an open looks it up (the code as kept, then as the
// build reads it, upper-case); null when the tables hold neither. A drawing's codes are each kept
// once for good and the tables are fixed, so the answers are kept by the code's one copy: asking
// every member of a large drawing costs a look-up of a word each.
const UnbuiltPart* partOfCode(const std::string& code) {
  thread_local std::unordered_map<const std::string*, std::unique_ptr<const UnbuiltPart>> kept;
  // A walk meets runs of members of one code: the last answer first.
  thread_local const std::string* lastCode = nullptr;
  thread_local const UnbuiltPart* lastPart = nullptr;
  if (&code == lastCode) return lastPart;
  auto [it, fresh] = kept.try_emplace(&code);
  if (fresh) {
    auto part = std::make_unique<UnbuiltPart>();
    part->code = upperCode(code);
    tagZ_BziSrchData asKept{};
    if (hs::parts::lookup(code, &asKept) && hs::parts::lookup(part->code, &part->srch)) it->second = std::move(part);
  }
  lastCode = &code;
  lastPart = it->second.get();
  return lastPart;
}

}  // namespace

const UnbuiltPart* unbuiltPart(B_FigNode* node) {
  if (!node || !node->data || (node->flags & FIG_NODE_NODATA) || !hs::fig::engineStatePending(node)) return nullptr;
  const FigData* d = node->data;
  const uint32_t k = node->kind & 0xFFFF;
  if (k != FIG_KIND_MEMBER && k != FIG_KIND_MEMBER_600 && k != FIG_KIND_MEMBER_480) return nullptr;
  // The conditions the build after an open sets: without them the member gets no state.
  if (d->code.empty() || d->engineState || d->points.size() < 2) return nullptr;
  return partOfCode(d->code.str());
}

bool unbuiltUsage(B_FigNode* node, int16_t* usage, uint8_t* sysKind) {
  if (!unbuiltPart(node)) return false;
  PartInput in;
  keptInputOfOpened(*node->data, &in);
  *usage = in.usage;
  *sysKind = in.sysKind;
  return true;
}

uint16_t partKindCode(const tagZ_BziSrchData& srch, size_t ports, const char* family0, const double* size0) {
  if (srch.generator == static_cast<uint8_t>(hs::parts::Gen::Sleeve))
    return (srch.subId & 0xF000) == BZI_SUB_RECT ? 0x4000 : 0x5000;
  if (srch.subId == 0x7060) return 0x8000;   // a sheath pipe
  int cls = portClass(srch.family);
  if (cls == 0 && ports > 0) cls = portClass(family0);
  switch (cls) {
    case 1: return 0x0000;
    case 2: return 0x1000;
    case 3: return 0x2000;
    // A refrigerant line of one tube (gas or liquid only) is a refrigerant pipe; a pair is a
    // twin tube.
    case 4: {
      const bool gas = ports > 0 && size0[0] > 0, liquid = ports > 0 && size0[1] > 0;
      return gas != liquid ? 0x7000 : 0x3000;
    }
  }
  return 0xFFFF;
}

}  // namespace hs::fit
