// The dimension links of a member (see zdm_bzidimlink.h).
#include "zdm_bzidimlink.h"

#include "bob_dimension.h"
#include "bob_dimlink.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "partengine.h"

namespace {

// Lists the dimension points linked to a member by searching from the other side: each live
// dimension of the drawing is asked for its links, and those naming the member's id are kept. The
// list is emptied first, so a member without dimensions gets 0 and an empty list.
int onDimLinks(B_FigNode* member, uint32_t, void* data) {
  auto* out = static_cast<Z_CDimBziGetLinkAttr*>(data);
  if (!out || !member || bfigIsAlive(member) != 1 || zfigBziGetSubID(member) == 0xFFFF) return FIG_MSG_REFUSED;
  out->RemoveAll();
  const int32_t own = static_cast<int32_t>(member->id);
  for (B_FigNode* dim : hs::fig::figures(bfigGetNodeZum(member))) {
    const uint32_t k = bfigHandleID(dim);
    if (bfigIsAlive(dim) != 1 || (k != BOB_DIM_KIND && k != BOB_DIM_OFFSET_KIND)) continue;
    ZDM_CUnionDimAttrList links;
    if (bobjSend(dim, BOB_MSG_DIM_UNION, &links) != 0) continue;
    for (INT_PTR i = 0; i < links.GetSize(); ++i) {
      if (links[i].FigureId() != own) continue;
      tagZ_FigAttrBzi_DimLink l;
      l.dimension = static_cast<int32_t>(dim->id);
      // The place in the link list is the dimension's point number, so a dimension with two points
      // on the member gives two entries.
      l.point = static_cast<int16_t>(i);
      l.kind = static_cast<int16_t>(links[i].kind);
      l.member = own;
      out->Add(l);
    }
  }
  return 0;
}

const bool g_registered = [] {
  for (uint32_t kind : {uint32_t(FIG_KIND_MEMBER), uint32_t(FIG_KIND_MEMBER_600), uint32_t(FIG_KIND_MEMBER_480)})
    hs::fig::registerKindMsg(kind, ZFG_MSG_DIM_LINKS, onDimLinks);
  return true;
}();

}  // namespace
