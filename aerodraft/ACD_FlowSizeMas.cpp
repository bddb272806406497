// The result sheets of the flow command.
#include "ACD_FlowSizeMas.h"
#include <cstring>
#include "ACC_SourceInfo.h"
#include "binitsheet.h"
#include "framekit.h"
#include "ACC_DraftProfile.h"
#include "ACD_FlowCheck.h"
#include "bgb_iflayer.h"
#include "bfig_isconnect.h"
#include "bgb_layerattr.h"
#include "bgb_layername.h"
#include "codekit.h"
#include "figattrchange.h"
#include "member_msgs.h"
#include "ventlib.h"
#include "zbzi.h"
#include "zgb_bokistr.h"

// Finds or makes the sheets and the layer that hold the flow results, and keeps a flow text on
// each eligible member. A text is not remembered between runs: it is found again through its link
// to the member, its item kind and its layer, so all three must hold for a later run to reuse it.
// The layer is settled first, then each member's texts are looked up, and one is removed, created
// or just recoloured.
ACMD_SOURCE_INFO(".\\ACD_FlowSizeMas.cpp");

BGB_CSheet* acmdFlowGetSheet(BGB_CZum* zum, const char* name) {
  if (!zum || !name) return nullptr;
  // The name must match exactly, including case; of several sheets with the same name the first in
  // the list is returned.
  for (BGB_CSheet* s = zum->firstSheet; s; s = s->next)
    if (std::strcmp(s->GetSheetName(), name) == 0) return s;
  return nullptr;
}

BGB_CSheet* acmdFlowCreateSheet(BGB_CZum* zum, const char* name, int recreate) {
  if (!zum || !name) return nullptr;
  if (BGB_CSheet* found = acmdFlowGetSheet(zum, name)) {
    // A sheet that cannot be deleted (the drawing's only one) is kept as it is.
    if (!recreate || !binitSheetDelete(found)) {
      found->DispEnable(1);
      return found;
    }
  }
  // Reached when no such sheet existed or the old one has been deleted, so found must not be used
  // from here on. If creation fails, the deleted sheet is not brought back.
  BGB_CSheet* sheet = binitSheetCreate(zum, true, nullptr);
  if (!sheet) return nullptr;
  sheet->SetSheetName(name, 1, 0);
  sheet->DispEnable(1);
  return sheet;
}

int32_t acmdFlowAnnotationLayer(BGB_CZum* zum, const char* name) {
  if (!zum || !name) return -1;
  int32_t layer = bgbLayerFind(zum, ADFT_FLOW_LAYER_APL, name);
  if (layer < 0) {
    BGB_CLayerAttr().AddLayer(zum, ADFT_FLOW_LAYER_APL, name);
    // The layer is looked up again to get its number, which stays negative if adding it failed.
    layer = bgbLayerFind(zum, ADFT_FLOW_LAYER_APL, name);
  }
  // This runs for a layer that already existed too, so each call puts it back to state 3.
  if (layer >= 0) bgbLayerSetState(zum, layer, 3);
  return layer;
}

void acmdVRXFlowSetBokiMojiColor(B_FigNode* figure, B_CIfColor colour) {
  if (!figure) return;
  BFG_AttrChange change;
  change.flags = BFG_ATTR_COLOR;
  B_CIfColor(&change.attr.color).StandardColorNo(int(colour.Get()));
  bobjSend(figure, FIG_MSG_SET_ATTR, &change);
}

namespace {

int32_t layerOf(B_FigNode* figure) {
  // The preset -1 stands if the figure gives no answer. It matches no layer searched for, as both
  // callers of annotationsOn turn negative numbers away.
  int32_t number = -1;
  bobjSend(figure, FIG_MSG_GET_LAYER, &number);
  return number;
}

// Annotates the member with its flow: a text at the middle of its first axis segment, on the layer.
B_FigNode* createFlowAnnotation(B_FigNode* member, BGB_CZum* zum, int32_t layer) {
  Z_CBziComn part(member);
  tagRPT3 a{}, b{};
  if (!part.GetVectPoi(0, &a) || !part.GetVectPoi(1, &b)) return nullptr;
  tagZBO_BuzaiBokiDraw rec;
  // For axis points (0, 0) and (1000, 400) the text and its lead point both stand at (500, 200).
  rec.x = rec.leadX = (a.x + b.x) / 2;
  rec.y = rec.leadY = (a.y + b.y) / 2;
  rec.member = member;
  rec.shoki = ZGB_sCSys.GetShoki(zum);
  const ZGB_CBoki_String_Attr strings(rec.shoki);
  rec.sizeType = strings.GetSzType();
  rec.rowSpacing = strings.GetRowSpc();
  rec.placement = 1;
  rec.mode = 1;
  rec.kind = ZBO_ITEM_FLOW;
  if (aclBuzaiBokiDraw(&rec, 1) != 1 || rec.figures.GetSize() == 0) return nullptr;
  B_FigNode* text = rec.figures[0];
  bobjSend(text, FIG_MSG_DISPLAY_STATE, nullptr);
  BFG_LayerChoice choice;
  choice.number = layer;
  // Without this move annotationsOn would not find the text on its layer, and the next run would
  // add a second one.
  bobjSend(text, FIG_MSG_SET_LAYER, &choice);
  return text;
}

// The member's live flow annotations that lie on the layer.
std::vector<B_FigNode*> annotationsOn(B_FigNode* member, int32_t layer) {
  std::vector<B_FigNode*> out;
  Z_CBokiBziCone cones(member);
  ZBO_BokiRec r{};
  for (int i = 0; i < cones.GetCnt(); ++i) {
    B_FigNode* t = cones.GetCone(i);
    // The order of the tests matters: r is shared by all passes and holds this text's record only
    // once zboBokiRecord has succeeded.
    if (t && bfigIsAlive(t) == 1 && zboBokiRecord(t, &r) && r.kind == ZBO_ITEM_FLOW && layerOf(t) == layer)
      out.push_back(t);
  }
  return out;
}

}  // namespace

std::vector<B_FigNode*> acmdFlowMemberAnnotations(B_FigNode* member, BGB_CZum* zum) {
  if (!member || !zum) return {};
  // The layer is only looked up, not created, so asking for annotations does not change the
  // drawing.
  const int32_t layer = bgbLayerFind(zum, ADFT_FLOW_LAYER_APL, FLOW_LAYER_NAME);
  return layer < 0 ? std::vector<B_FigNode*>() : annotationsOn(member, layer);
}

void acmdFlowCreateBokiFig(std::vector<B_FigNode*>* members, BGB_CZum* zum, const char* layerName) {
  if (!zum || !members) return;
  const int32_t layer = acmdFlowAnnotationLayer(zum, layerName);
  if (layer < 0) return;
  uint32_t colour = ZGB_CBoki_String_Attr(ZGB_sCSys.GetShoki(zum)).GetColor();
  for (B_FigNode* m : *members) {
    if (!m || bfigIsAlive(m) != 1) continue;
    // A member on a hidden layer (one the drawing defines, at state 0) shows no flow.
    const BGB_CIfLayer own = bfigLayerOf(m);
    int32_t number = own.GetNumber();
    const bool hidden = own.GetState() == 0 && !B_CIfLayer(&number).GetLayerName().IsEmpty();
    B_FigNode* annotation = nullptr;
    bool deleted = false;
    // Annotations hang on their member by a link: a member without links has none.
    const std::vector<B_FigNode*> existing = bfigIsConnect(m) == 1 ? annotationsOn(m, layer) : std::vector<B_FigNode*>();
    // The loop runs over a copied list, so deleting a text does not disturb the iteration.
    for (B_FigNode* t : existing) {
      if (hidden) {
        bobjDelete(t, 0);
        deleted = true;
      } else {
        annotation = t;
      }
    }
    std::vector<double> values;
    // Only the member's first value counts; a failed read or an empty list counts as 0.
    const double value = acmdFlowReadValues(m, &values) && !values.empty() ? values[0] : 0.0;
    if (!annotation && !deleted && !hidden) annotation = createFlowAnnotation(m, zum, layer);
    if (!annotation) continue;
    // A flow above 0 takes the annotation colour of the drawing's settings, anything else standard
    // colour 1. Texts that already existed are recoloured as well, so the colour follows the
    // present flow.
    uint32_t c = value > 0 ? colour : 0;
    B_CIfColor ifc(&c);
    if (!(value > 0)) ifc.StandardColorNo(1);
    acmdVRXFlowSetBokiMojiColor(annotation, ifc);
  }
}
