// The drawing's general settings in the JSON: the members of the settings record that the
// drawing-settings sheet's pages edit, under names a reader follows.
#include <cstdio>
#include <cstring>
#include <string>

#include "codekit.h"
#include "hostapp.h"
#include "win32/win32_internal.h"
#include "zgb_bokiset.h"
#include "zgb_bokistr.h"
#include "zgb_bokitext.h"
#include "zgb_bzicolor.h"
#include "zgb_drawslb.h"
#include "zgb_general.h"
#include "zgb_hideset.h"
#include "zgb_insert.h"
#include "zgb_kanroedit.h"
#include "zgb_kiban.h"
#include "zgb_steel.h"
#include "bgb_layertable.h"
#include "zgb_scalerow.h"

namespace hs::app {

namespace {
// A CP932 text as a JSON string.
std::string quoted(const std::string& cp932) {
  std::string o = "\"";
  for (unsigned char c : hs::cp932ToUtf8(cp932)) {
    if (c == '"' || c == '\\') o += '\\', o += char(c);
    else if (c >= 0x20) o += char(c);
  }
  return o + "\"";
}
}  // namespace

std::string drawingGeneralJson(BGB_CZum* zum) {
  ZGB_CShoki* s = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  if (!s) return "null";
  const ZGB_CGeneral& g = s->general;
  std::string o = "{";
  bool first = true;
  auto add = [&](const char* name, long v) {
    if (!first) o += ',';
    first = false;
    o += std::string("\"") + name + "\":" + std::to_string(v);
  };
  add("rectElbow", g.rectElbow);
  add("rectTakeOff", g.rectTakeOff);
  add("roundTakeOff", g.roundTakeOff);
  add("pipeElbow", g.pipeElbow);
  add("drainElbow", g.drainElbow);
  add("drainBranch", g.drainBranch);
  add("usageSymbol", g.bokiOn);
  add("riseDropSymbol", g.riseDropSymbol);
  add("displayUnits", g.flowUnitStyle);
  add("rectWidthOnly", g.rectWOnly);
  add("levelPriority", g.levelPriority);
  add("usageLock", g.usageLock);
  add("usageFromMember", g.usageFromMember);
  add("layerByUsage", g.layerByUsage);
  add("sizePriority", g.sizePriority);
  add("divideStraight", g.divideStraight);
  add("stdLenRect", g.stdLenRect);
  add("stdLenRound", g.stdLenRound);
  add("stdLenPipe", g.stdLenPipe);
  add("pipeLenFromMaster", g.pipeLenFromMaster);
  add("levelStep", g.levelStep);
  add("levelStepOn", g.levelStepOn);
  add("pipeBranch", g.machineRoomBranch);
  add("takeOffBranchKind", g.machineRoomTee);
  const ZGB_CMarume& m = s->marume;
  add("rectRoundThreshold", m.rectThreshold);
  add("rectRoundBelow", m.rectStepBelow);
  add("rectRoundFrom", m.rectStepFrom);
  add("roundThreshold1", m.roundThreshold1);
  add("roundThreshold2", m.roundThreshold2);
  add("hopperByLength", m.transByLength);
  add("hopperAngle", m.transAngle);
  o += ",\"hopperLengths\":[";
  for (int i = 0; i < 7; ++i) o += (i ? "," : "") + std::to_string(m.transLength[i]);
  o += "]";
  add("transitionLength", m.transLengthRound);
  auto real = [&](const char* name, double v) { o += std::string(",\"") + name + "\":" + jsonReal(v); };
  real("curveRectBelow", g.curveRectBelow);
  real("curveRectFrom", g.curveRectFrom);
  real("curveRoundBelow", g.curveRoundBelow);
  real("curveRoundFrom", g.curveRoundFrom);
  real("riserOverhang", s->bziDisp.riserOverhang);
  add("parametricColour", static_cast<long>(zgbGetColorPrmBzi(s)));
  // The fitting representation: shapes, the joint conversion by size, the refrigerant branch.
  add("fittingShapeRect", zgbGeneralByte(s, ZGB_OFS_FITTING_SHAPE_RECT));
  add("fittingShapePipe", zgbGeneralByte(s, ZGB_OFS_FITTING_SHAPE_PIPE));
  add("jointSwitchOn", s->bziDisp.jointSwitchOn);
  add("jointSwitchLimit", s->bziDisp.jointSwitchLimit);
  auto text = [&](const char* name, const char* v, size_t n) {
    o += std::string(",\"") + name + "\":" + jsonText(std::string(v, strnlen(v, n)));
  };
  text("jointFamilySmall", s->bziDisp.jointFamilySmall, sizeof s->bziDisp.jointFamilySmall);
  text("jointFamilyLarge", s->bziDisp.jointFamilyLarge, sizeof s->bziDisp.jointFamilyLarge);
  add("refrigerantBranch", s->reibai.GetBunkiKbn());
  // The annotation page: the item code of each field slot, the detail settings, hiding and display.
  const ZGB_CBokiField* bf = zgbBokiField(s);
  const ZGB_CBokiStrSet* bs = zgbBokiStrSet(s);
  o += ",\"annotationFields\":[";
  for (int i = 0; i < ZGB_BOKI_SLOT_COUNT; ++i) o += (i ? "," : "") + std::to_string(bf->slot[i]);
  o += "],\"annotationParentheses\":[";
  for (int i = 0; i < ZGB_BOKI_ITEM_COUNT; ++i) o += (i ? "," : "") + std::to_string(bf->paren[i]);
  o += "]";
  text("annotationLevelRef", bf->levelRef, sizeof bf->levelRef);
  add("annotationRectLevel", bf->rectLevel);
  add("annotationRoundLevel", bf->roundLevel);
  add("annotationPipeLevel", bf->pipeLevel);
  add("annotationMode", g.bokiMode);
  add("annotationShown", zgbGeneralByte(s, ZGB_OFS_BOKI_SHOWN));
  add("annotationNoBackground", zgbGeneralByte(s, ZGB_OFS_BOKI_NO_BACKGROUND));
  add("annotationHideMembers", zgbGeneralByte(s, ZGB_OFS_BOKI_HIDE_MEMBERS));
  add("annotationNoKeepPositions", zgbGeneralByte(s, ZGB_OFS_BOKI_NO_KEEP));
  add("annotationHideMode", bs->hideSpcMode);
  real("annotationHideWidth", bs->hideSpc);
  add("annotationLeaderColour", static_cast<long>(bs->leader.color));
  add("annotationLeaderType", bs->leader.lineType);
  add("annotationLeaderWidth", bs->leader.lineWidth);
  // The annotation texts' settings, as the texts take them (the defaults until stored).
  const ZGB_CBoki_String_Attr ts(static_cast<const ZGB_CShoki*>(s));
  add("annotationTextStored", zgbBokiText(s)->stored == 1 ? 1 : 0);
  add("annotationTextColour", static_cast<long>(ts.GetColor()));
  add("annotationTextColourFollows", ts.GetColorFlg());
  add("annotationTextPattern", static_cast<long>(ts.GetSzType()));
  text("annotationTextFont", ts.GetFont(), std::strlen(ts.GetFont()));
  real("annotationTextHeight", ts.GetHeight());
  real("annotationTextWidth", ts.GetWidth());
  real("annotationTextSpacing", ts.GetColuSpc());
  add("annotationTextSlant", ts.GetItalics());
  real("annotationTextRowSpacing", ts.GetRowSpc());
  real("annotationTextItemSpacing", ts.GetKouSpc());
  add("annotationTextSingleByte", ts.IsSingleByte());
  o += ",\"annotationTextCentre\":[";
  for (int i = 0; i < 4; ++i) o += (i ? "," : "") + std::to_string(ts.GetCenterFlg(i));
  o += "],\"annotationTextMemberSpacing\":[";
  for (int i = 0; i < 4; ++i) o += (i ? "," : "") + jsonReal(ts.GetBziSpc(i));
  o += "]";
  // The hidden-line page: the switches of the single set and of the ON and OFF modes, as
  // processing (real time, recovery, plan/section link) then targets (centre lines, equipment,
  // steel).
  const ZGB_CHideSet* hs = zgbHideSet(s);
  auto bytes = [&](const char* name, const uint8_t* v, int n) {
    o += std::string(",\"") + name + "\":[";
    for (int i = 0; i < n; ++i) o += (i ? "," : "") + std::to_string(v[i]);
    o += "]";
  };
  const uint8_t single[6] = {hs->process[0], hs->process[1], hs->process[2], hs->target[0], hs->target[1], hs->target[2]};
  const uint8_t on[6] = {hs->processOn[0], hs->processOn[1], hs->processOn[2], hs->targetOn[0], hs->targetOn[1], hs->targetOn[2]};
  const uint8_t off[6] = {hs->processOff[0], hs->processOff[1], hs->processOff[2],
                          hs->targetOff[0],  hs->targetOff[1],  hs->targetOff[2]};
  bytes("hiddenSwitches", single, 6);
  bytes("hiddenSwitchesOn", on, 6);
  bytes("hiddenSwitchesOff", off, 6);
  real("hiddenCutSingle", hs->cutSingle);
  real("hiddenCutDouble", hs->cutDouble);
  add("hiddenLineType", hs->lineType);
  add("hiddenOwnColour", hs->ownColor);
  add("hiddenColour", static_cast<long>(hs->color));
  add("hiddenOwnWidth", hs->ownWidth);
  add("hiddenWidth", hs->lineWidth);
  add("hiddenEraseUnderSingle", hs->eraseUnderSingle);
  bytes("hiddenDrops", hs->drop, 3);
  const uint8_t design[3] = {hs->designByUsage, hs->designByRoute, hs->designHorizontal};
  bytes("hiddenDesign", design, 3);
  // The usage priorities of design drawings and the usages hidden with equipment, by usage row.
  auto priorities = [&](const char* key, const int8_t* v, int n) {
    o += std::string(",\"") + key + "\":[";
    for (int i = 0; i < n; ++i) o += (i ? "," : "") + std::to_string(v[i]);
    o += "]";
  };
  priorities("hiddenDuctPriority", hs->ductPriority, 20);
  priorities("hiddenPipePriority", hs->pipePriority, 60);
  add("hiddenDuctEquipMask", static_cast<long>(hs->ductMask));
  add("hiddenPipeEquipMask0", static_cast<long>(hs->pipeMask[0]));
  add("hiddenPipeEquipMask1", static_cast<long>(hs->pipeMask[1]));
  // The insert settings: spacing by size (rectangular, round, the three pipe classes), the
  // placement values of each kind (the member kinds, then the hung units and the refrigerant
  // pipes as the insert page lists them), the refrigerant spacing.
  const ZGB_CInsertBlock* ib = zgbInsertBlock(s);
  o += ",\"insertSpacing\":[";
  for (int k = 0; k < 5; ++k) {
    const ZGB_CInsertSizeTable& t = ib->sizes[k];
    o += std::string(k ? "," : "") + "{\"count\":" + std::to_string(t.count) + ",\"limits\":[" + std::to_string(t.limit[0]) +
         "," + std::to_string(t.limit[1]) + "," + std::to_string(t.limit[2]) + "],\"pitches\":[" + std::to_string(t.pitch[0]) +
         "," + std::to_string(t.pitch[1]) + "," + std::to_string(t.pitch[2]) + "," + std::to_string(t.pitch[3]) + "]}";
  }
  o += "],\"insertPlacement\":[";
  const void* places[12] = {&ib->rectDist,   &ib->roundDist[0], &ib->roundDist[1], &ib->pipeDist[0],
                            &ib->pipeDist[1], &ib->hanging[0],   &ib->hanging[1],   &ib->hanging[2],
                            &ib->hanging[3], &ib->hanging[4],   &ib->hanging[5],   &ib->reibaiDist};
  for (int k = 0; k < 12; ++k) {
    int16_t v[8];
    std::memcpy(v, places[k], sizeof v);
    o += k ? ",[" : "[";
    for (int i = 0; i < 8; ++i) o += (i ? "," : "") + std::to_string(v[i]);
    o += "]";
  }
  char rb[160];
  std::snprintf(rb, sizeof rb, "],\"pitches\":[%d,%d,%d]}", ib->reibai.pitch[0], ib->reibai.pitch[1], ib->reibai.pitch[2]);
  o += "],\"insertRefrigerant\":{\"limits\":[" + jsonReal(ib->reibai.limit[0]) + "," + jsonReal(ib->reibai.limit[1]) + rb;
  // The steel and foundation pages: per kind its colour (-1 the user's own), width (-1 the
  // setting's own), paint colour (-1 none) and layer name.
  const BGB_CLayerTable layerTable = BGB_CZumLayer(zum).GetLayerTable();
  auto style = [&](const ZGB_CFigStyle& f) {
    std::string layer;
    for (const BGB_LayerEntry& e : layerTable.layers)
      if (e.number == f.layer) layer = e.name;
    char b[160];
    std::snprintf(b, sizeof b, "{\"colour\":%ld,\"width\":%ld,\"paint\":%ld,\"layer\":", f.colorFlag == 1 ? -1L : long(f.color),
                  f.widthFlag == 1 ? -1L : long(f.lineWidth), f.paintFlg == 1 ? long(f.paintRGB) : -1L);
    return std::string(b) + quoted(layer) + "}";
  };
  o += ",\"steel\":" + style(zgbSteel(s)->style) + ",\"foundations\":[";
  for (int k = 0; k < 3; ++k) o += (k ? "," : "") + style(zgbFoundation(s)->kinds[k]);
  o += "]";
  // The equipment-number page: frame, colour (-1 the user's own), width (-1 the own width),
  // layer (empty for the drawing layer) and text style.
  const ZGB_CKiban* kb = zgbKiban(s);
  {
    std::string layer;
    if (kb->GetLayerFlag() != 1)
      for (const BGB_LayerEntry& e : layerTable.layers)
        if (e.number == kb->GetKibanLayer()) layer = e.name;
    o += ",\"kiban\":{\"figure\":" + std::to_string(kb->GetFigure()) + ",\"sizes\":[" + jsonReal(kb->GetCir_r_OfDbl()) +
         "," + jsonReal(kb->GetEll_lr_OfDbl()) + "," + jsonReal(kb->GetEll_sr_OfDbl()) + "," + jsonReal(kb->GetHex_ld_OfDbl()) +
         "," + jsonReal(kb->GetHex_sd_OfDbl()) + "," + jsonReal(kb->GetHex_side_OfDbl()) +
         "],\"colour\":" + std::to_string(kb->GetColorFlag() == 1 ? -1L : long(kb->GetColor())) +
         ",\"width\":" + std::to_string(kb->GetLineWidthFlag() == 1 ? -1L : long(kb->GetLineWidth())) +
         ",\"height\":" + jsonReal(kb->GetHeight()) + ",\"textWidth\":" + jsonReal(kb->GetWidth()) +
         ",\"spacing\":" + jsonReal(kb->GetColuSpc()) + ",\"slant\":" + std::to_string(kb->GetItalics()) +
         ",\"pattern\":" + std::to_string(kb->GetSzType()) + ",\"layer\":" + quoted(layer) +
         ",\"font\":" + quoted(kb->GetFont()) + "}";
  }
  // The run editing values (machine-room option).
  o += ",\"runEditing\":[";
  for (int i = 0; i < 8; ++i) o += (i ? "," : "") + std::to_string(zgbKanroEdit(s)->words[i]);
  o += "]";
  // The member representation of each display-scale band.
  o += ",\"scaleBands\":[";
  for (int k = 0; k < 7; ++k) {
    const ZGB_CScaleRow& r = s->scaleRows[k];
    const auto n = [](long v) { return std::to_string(v); };
    o += std::string(k ? "," : "") + "{\"scale\":" + n(r.scale) + ",\"rectForm\":" + n(g.formRect[k]) +
         ",\"roundForm\":" + n(g.formRound[k]) + ",\"pipeForm\":" + n(g.formPipe[k]) +
         ",\"rectBoundary\":" + n(r.rectBoundary) + ",\"roundBoundary\":" + n(r.roundBoundary) +
         ",\"pipeBoundary\":" + n(r.pipeBoundary) + ",\"rectSymbol\":" + n(r.rectSymbol) +
         ",\"rectSymbolA\":" + jsonReal(r.rectSymbolA) + ",\"rectSymbolB\":" + jsonReal(r.rectSymbolB) +
         ",\"rectSymbolC\":" + jsonReal(r.rectSymbolC) + ",\"roundSymbol\":" + n(r.roundSymbol) +
         ",\"roundSymbolA\":" + jsonReal(r.roundSymbolA) + ",\"roundSymbolB\":" + jsonReal(r.roundSymbolB) +
         ",\"pipeSymbol\":" + n(r.pipeSymbol) + ",\"pipeSymbolA\":" + jsonReal(r.pipeSymbolA) +
         ",\"pipeSymbolHalfA\":" + jsonReal(r.pipeSymbolHalfA) + ",\"pipeSymbolB\":" + jsonReal(r.pipeSymbolB) +
         ",\"reibaiSymbol\":" + n(zgbScaleRowReibaiDisp(r)) + ",\"reibaiSymbolA\":" + jsonReal(r.takeOutLength) +
         ",\"ductBendRadius\":" + jsonReal(r.ductBendRadius) + ",\"reibaiBendRadius\":" + jsonReal(r.bandValue) +
         ",\"flangeWidth\":" + jsonReal(r.flangeWidth) + ",\"noFlange\":" + n(r.noFlange) +
         ",\"noSingleReducer\":" + n(r.noSingleReducer) + "}";
  }
  o += "]";
  // The sleeve settings, kind by kind in the order of the sleeve page's tree.
  add("sleevesWithRoute", zgbSlebWithRoute(s));
  const ZGB_CDrawSlb* slb = zgbDrawSlb(s);
  o += ",\"sleeves\":[";
  for (int k = 0; k < ZGB_SLEB_KIND_COUNT; ++k) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s{\"clearanceMode\":%d,\"clearance\":%u,\"sizeUp\":%u,\"linked\":%d,\"colour\":%u",
                  k ? "," : "", slb->GetHukasiMode(k), slb->GetHukashi(k), slb->GetSizeUp(k), slb->GetRendouKbn(k),
                  static_cast<unsigned>(slb->GetColor(k)));
    o += buf;
    auto list = [&](const char* name, auto get) {
      o += std::string(",\"") + name + "\":[";
      for (int b = 0; b < ZGB_SLEB_BAND_COUNT; ++b) o += (b ? "," : "") + jsonReal(static_cast<double>(get(b)));
      o += "]";
    };
    list("lineWidths", [&](int b) { return slb->GetLineW(k, b); });
    list("hatchLineWidths", [&](int b) { return slb->GetLineM(k, b); });
    list("hatchWidths", [&](int b) { return slb->GetHatchWid(k, b); });
    o += "}";
  }
  o += "]";
  return o + "}";
}

}  // namespace hs::app
