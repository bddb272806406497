// A composite figure broken into its pieces, a part member into plain figures (see
// bobj_explode.h).
#include "bobj_explode.h"

#include <vector>

#include "figelem_engine.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"

namespace {

// The member's elements made plain figures of its sheet with its attribute; the member deleted
// once every element stands.
int explodeMember(B_FigNode* figure) {
  std::vector<B_CForm> forms;
  uint16_t kind = 0;
  if (!hs::fig::engineElementForms(figure, forms, &kind) || forms.empty()) return 0;
  BGB_CSheet* sheet = bfigGetNodeSheet(figure);
  const FigData* d = hs::fig::data(figure);
  if (!sheet || !d) return 0;
  int made = 0;
  for (const B_CForm& f : forms) {
    B_CFormVctPt plain;
    const bool arc = f.Kind() == BFORM_ARC;
    plain.SetDefault(arc ? BFORM_ARC : BFORM_POLYLINE);
    plain.layer = d->layer;
    plain.color = d->color;
    plain.lineType = d->lineType;
    plain.lineWidth = d->lineWidth;
    plain.closed = 0;
    if (arc) {
      // A plain arc figure: centre, start, end.
      const B_CArc a = f.Arc();
      plain.Add(a.centre);
      plain.Add(a.start);
      plain.Add(a.end);
    } else {
      for (const tagRPT3& p : f.Poly3()) plain.Add(p);
    }
    if (plain.GetNum() == 0) continue;
    if (bobjCreate(sheet, plain.kind, 5, &plain, 1)) ++made;
  }
  if (made) bobjDelete(figure, 0);
  return made;
}

}  // namespace

int bobjExplode(B_FigNode* figure, int) {
  if (!figure || bfigIsAlive(figure) != 1) return 0;
  if (const int made = explodeMember(figure)) return made;
  B_CAEAR<B_FigNode*> kids(8, 8);
  if (!bfigGetChildren(figure, &kids)) return 0;
  int freed = 0;
  for (uint32_t i = 0; i < kids.count; ++i) freed += baltDetach(*kids.GetAt(i));
  return freed;
}
