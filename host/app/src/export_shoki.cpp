// The drawing's general settings in the JSON: the members of the settings record that the
// drawing-settings sheet's pages edit, under names a reader follows.
#include <cstdio>
#include <cstring>
#include <string>

#include "codekit.h"
#include "hostapp.h"
#include "zgb_bokiset.h"
#include "zgb_drawslb.h"
#include "zgb_general.h"
#include "zgb_hideset.h"
#include "zgb_kanroedit.h"
#include "zgb_scalerow.h"

namespace hs::app {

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
  auto real = [&](const char* name, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    o += std::string(",\"") + name + "\":" + buf;
  };
  real("curveRectBelow", g.curveRectBelow);
  real("curveRectFrom", g.curveRectFrom);
  real("curveRoundBelow", g.curveRoundBelow);
  real("curveRoundFrom", g.curveRoundFrom);
  real("riserOverhang", s->bziDisp.riserOverhang);
  // The fitting representation: shapes, the joint conversion by size, the refrigerant branch.
  add("fittingShapeRect", zgbGeneralByte(s, ZGB_OFS_FITTING_SHAPE_RECT));
  add("fittingShapePipe", zgbGeneralByte(s, ZGB_OFS_FITTING_SHAPE_PIPE));
  add("jointSwitchOn", s->bziDisp.jointSwitchOn);
  add("jointSwitchLimit", s->bziDisp.jointSwitchLimit);
  auto text = [&](const char* name, const char* v, size_t n) {
    o += std::string(",\"") + name + "\":\"" + std::string(v, strnlen(v, n)) + "\"";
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
  // The run editing values (machine-room option).
  o += ",\"runEditing\":[";
  for (int i = 0; i < 8; ++i) o += (i ? "," : "") + std::to_string(zgbKanroEdit(s)->words[i]);
  o += "]";
  // The member representation of each display-scale band.
  o += ",\"scaleBands\":[";
  for (int k = 0; k < 7; ++k) {
    const ZGB_CScaleRow& r = s->scaleRows[k];
    char buf[640];
    std::snprintf(buf, sizeof buf,
                  "%s{\"scale\":%d,\"rectForm\":%d,\"roundForm\":%d,\"pipeForm\":%d,\"rectBoundary\":%d,"
                  "\"roundBoundary\":%d,\"pipeBoundary\":%d,\"rectSymbol\":%d,\"rectSymbolA\":%.10g,"
                  "\"rectSymbolB\":%.10g,\"rectSymbolC\":%.10g,\"roundSymbol\":%d,\"roundSymbolA\":%.10g,"
                  "\"roundSymbolB\":%.10g,\"pipeSymbol\":%d,\"pipeSymbolA\":%.10g,\"pipeSymbolHalfA\":%.10g,"
                  "\"pipeSymbolB\":%.10g,\"reibaiSymbol\":%d,\"reibaiSymbolA\":%.10g,\"ductBendRadius\":%.10g,"
                  "\"reibaiBendRadius\":%.10g,\"flangeWidth\":%.10g,\"noFlange\":%d,\"noSingleReducer\":%d}",
                  k ? "," : "", r.scale, g.formRect[k], g.formRound[k], g.formPipe[k], r.rectBoundary, r.roundBoundary,
                  r.pipeBoundary, r.rectSymbol, r.rectSymbolA, r.rectSymbolB, r.rectSymbolC, r.roundSymbol, r.roundSymbolA,
                  r.roundSymbolB, r.pipeSymbol, r.pipeSymbolA, r.pipeSymbolHalfA, r.pipeSymbolB, zgbScaleRowReibaiDisp(r),
                  r.takeOutLength, r.ductBendRadius, r.bandValue, r.flangeWidth, r.noFlange, r.noSingleReducer);
    o += buf;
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
      for (int b = 0; b < ZGB_SLEB_BAND_COUNT; ++b) {
        char v[64];
        std::snprintf(v, sizeof v, "%s%.10g", b ? "," : "", static_cast<double>(get(b)));
        o += v;
      }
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
