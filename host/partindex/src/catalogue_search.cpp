// The part-exchange fields of the search records: each part's search kind (how its ports lie about
// its centre), its shape code and its count and marker bytes, worked out from the generator that
// builds it and from its kind text ("D91" a 90-degree bend, "D41" 45 degrees, "DX1" and "DX2" any angle,
// "92"/"42" a 90 or 45-degree branch, "93" a cross).
#include <cstring>
#include "partindex.h"
#include "partindex_internal.h"

namespace hs::parts {

namespace {

bool kindHas(const tagZ_BziSrchData& d, const char* text) { return std::strstr(d.kind, text) != nullptr; }

int16_t searchKindOf(const tagZ_BziSrchData& d) {
  switch (static_cast<Gen>(d.generator)) {
    case Gen::Straight:
    case Gen::InlinePart:
    case Gen::Damper:
    case Gen::Flex: return BZI_SRCH_INLINE;
    case Gen::Cap:
    case Gen::Plug: return BZI_SRCH_END;
    case Gen::Socket:
    case Gen::EccSocket:
    case Gen::Transition: return BZI_SRCH_REDUCER;
    case Gen::Elbow:
      if (kindHas(d, "X1") || kindHas(d, "X2")) return BZI_SRCH_ELBOWANY;
      return kindHas(d, "41") ? BZI_SRCH_ELBOW45 : BZI_SRCH_ELBOW90;
    case Gen::Tee:
    case Gen::DuctBranch:
      if (d.ends >= 4 || kindHas(d, "93")) return BZI_SRCH_CROSS;
      return kindHas(d, "42") ? BZI_SRCH_TEE45 : BZI_SRCH_TEE90;
    case Gen::Support:
    case Gen::Area: return BZI_SRCH_NOPORT;
    default: return BZI_SRCH_NONE;
  }
}

uint8_t shapeCodeOf(const tagZ_BziSrchData& d) {
  // Rectangular ducts have no part that lies along its run line in this sense.
  if (d.flags & BZI_FLAG_RECT) return 0;
  if (!(d.flags & (BZI_FLAG_PIPE | BZI_FLAG_ROUND))) return 0;
  switch (static_cast<Gen>(d.generator)) {
    case Gen::Straight: return (d.flags & BZI_FLAG_PIPE) ? 1 : 2;
    case Gen::Socket:
    case Gen::EccSocket:
    case Gen::Transition: return 3;
    case Gen::InlinePart:
    case Gen::Damper: return 4;
    default: return 0;
  }
}

}  // namespace

void fillSearchData(tagZ_BziSrchData* d) {
  if (!d) return;
  d->searchKind = searchKindOf(*d);
  d->shapeCode = shapeCodeOf(*d);
  d->subKind = 0;
  d->portCountByte = d->ends;
  d->marker = 'a';
}

}  // namespace hs::parts
