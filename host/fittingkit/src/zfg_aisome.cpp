// Isometric members (zfg_aisome.h).
#include "zfg_aisome.h"

#include <cstring>

#include "figstore.h"
#include "figstore_internal.h"
#include "win32/win32_internal.h"
#include "zlm_aisome.h"

// Draws a member's points as an isometric figure on a sheet and keeps the untouched model points
// beside the drawn ones. The creator runs each model point through the projection here, then
// stores the model points and the projection settings as attributes of the new figure. Those
// attributes mark the figure, and the form setter accepts only a member that has the model
// attribute. Scaling comes before the turn so that the factors act along the model's own axes:
// with base x 100 and scaleX 2, x 150 becomes 200 and the base itself stays put.
tagRPT3 zfgAisomeDrawnPoint(const tagZFG_AisomeCreateParm& r, const tagRPT3& model) {
  // scaled about the base point along the model's axes, then turned, then projected
  const tagRPT3 scaled{r.base.x + (model.x - r.base.x) * r.scaleX, r.base.y + (model.y - r.base.y) * r.scaleY,
                       r.base.z + (model.z - r.base.z) * r.scaleZ};
  const tagRPT3 turned = zlmAisomeTurnView(scaled, r.base, r.rotation);
  tagRPT3 out{};
  zlmAisomeChgBuzaiVct(&turned, &r.base, &out, 1, 1, 1, r.right, r.left);
  return tagRPT3{out.x + r.offsetX, out.y + r.offsetY, 0};
}

int zfgAisomeSetForm(B_FigNode* member, const std::vector<tagRPT3>& drawn) {
  if (!member || bfigIsAlive(member) != 1 || !member->data) return 0;
  FigData& d = *hs::fig::data(member);
  // Every check stands before noteChange, so a refused call leaves the member as it was. Only the
  // drawn points are replaced afterwards; the stored model points and settings stay.
  if (d.attrs.find(ZFG_AISOME_MODEL_ATTR) == d.attrs.end() || drawn.size() < 2 || !hs::fig::pointsOk(drawn)) return 0;
  hs::fig::noteChange(member);
  d.points = drawn;
  hs::fig::touch(member);
  return 1;
}

namespace {

B_FigNode* createAisome(BGB_CSheet* sheet, uint32_t kind, uint32_t, void* rec, int) {
  auto* r = static_cast<tagZFG_AisomeCreateParm*>(rec);
  if (!r || !r->form || !r->member || !bfigIsAlive(r->member) || r->form->GetNum() < 2) return nullptr;
  if (r->right < 0 || r->right > 90 || r->left < 0 || r->left > 90) return nullptr;
  BGB_CSheet* target = r->sheet ? r->sheet : sheet;
  std::vector<tagRPT3> drawn;
  const std::vector<tagRPT3> model = r->form->Points();
  for (const tagRPT3& p : model) drawn.push_back(zfgAisomeDrawnPoint(*r, p));
  // The projected points are tested before the figure is created, so a refusal leaves no
  // half-filled figure on the sheet.
  if (!target || !hs::fig::pointsOk(drawn)) return nullptr;
  B_FigNode* node = hs::fig::createFigure(target, kind ? kind : 0x500);
  if (!node) return nullptr;
  FigData& d = *hs::fig::data(node);
  const FigData* src = hs::fig::data(r->member);
  d.code = src ? src->code : hs::fig::PartCode();
  d.layer = r->form->layer;
  d.color = r->form->color;
  d.points = drawn;
  std::vector<uint8_t> bytes(model.size() * sizeof(tagRPT3));
  std::memcpy(bytes.data(), model.data(), bytes.size());
  d.attrs[ZFG_AISOME_MODEL_ATTR] = std::move(bytes);
  ZBA_AisomeParam v{};
  v.right = static_cast<int32_t>(r->right), v.left = static_cast<int32_t>(r->left);
  v.base[0] = r->base.x, v.base[1] = r->base.y, v.base[2] = r->base.z;
  v.scale[0] = r->scaleX, v.scale[1] = r->scaleY, v.scale[2] = r->scaleZ;
  v.rotation = r->rotation;
  std::vector<uint8_t> pb(sizeof v);
  std::memcpy(pb.data(), &v, sizeof v);
  d.attrs[ZFG_AISOME_PARAM_ATTR] = std::move(pb);
  hs::fig::touch(node);
  return node;
}

struct Registrar {
  Registrar() { hs::fig::registerCreate(ZFG_CREATE_AISOME, &createAisome); }
} s_registrar;

}  // namespace
