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

// The members of one JSON object, written one after the other: a name, then its value.
struct Members {
  std::string o = "{";
  bool first = true;
  // The name of the next member, after a comma unless it is the first.
  void name(const char* n) {
    if (!first) o += ',';
    first = false;
    o += '"';
    o += n;
    o += "\":";
  }
  void add(const char* n, long v) {
    name(n);
    o += std::to_string(v);
  }
  void real(const char* n, double v) {
    name(n);
    o += jsonReal(v);
  }
  // A text of a fixed field: up to its first NUL, at most `size` bytes.
  void text(const char* n, const char* v, size_t size) {
    name(n);
    o += jsonText(std::string(v, strnlen(v, size)));
  }
  // An array of integers.
  template <class T>
  void list(const char* n, const T* v, int count) {
    name(n);
    o += '[';
    for (int i = 0; i < count; ++i) o += (i ? "," : "") + std::to_string(v[i]);
    o += ']';
  }
};

// The routing page: fittings and take-offs, symbols, usage and size rules, the division of
// straights, the level pitch and the machine-room branch.
void routingJson(Members& j, const ZGB_CGeneral& g) {
  j.add("rectElbow", g.rectElbow);
  j.add("rectTakeOff", g.rectTakeOff);
  j.add("roundTakeOff", g.roundTakeOff);
  j.add("pipeElbow", g.pipeElbow);
  j.add("drainElbow", g.drainElbow);
  j.add("drainBranch", g.drainBranch);
  j.add("usageSymbol", g.bokiOn);
  j.add("riseDropSymbol", g.riseDropSymbol);
  j.add("displayUnits", g.flowUnitStyle);
  j.add("rectWidthOnly", g.rectWOnly);
  j.add("levelPriority", g.levelPriority);
  j.add("usageLock", g.usageLock);
  j.add("usageFromMember", g.usageFromMember);
  j.add("layerByUsage", g.layerByUsage);
  j.add("sizePriority", g.sizePriority);
  j.add("divideStraight", g.divideStraight);
  j.add("stdLenRect", g.stdLenRect);
  j.add("stdLenRound", g.stdLenRound);
  j.add("stdLenPipe", g.stdLenPipe);
  j.add("pipeLenFromMaster", g.pipeLenFromMaster);
  j.add("levelStep", g.levelStep);
  j.add("levelStepOn", g.levelStepOn);
  j.add("pipeBranch", g.machineRoomBranch);
  j.add("takeOffBranchKind", g.machineRoomTee);
}

// The other representation: size rounding, hoppers, bend curvatures, the riser overhang and the
// colour of parametric members; then the fitting representation: shapes, the joint conversion
// by size, the refrigerant branch.
void representationJson(Members& j, ZGB_CShoki* s) {
  const ZGB_CGeneral& g = s->general;
  const ZGB_CMarume& m = s->marume;
  j.add("rectRoundThreshold", m.rectThreshold);
  j.add("rectRoundBelow", m.rectStepBelow);
  j.add("rectRoundFrom", m.rectStepFrom);
  j.add("roundThreshold1", m.roundThreshold1);
  j.add("roundThreshold2", m.roundThreshold2);
  j.add("hopperByLength", m.transByLength);
  j.add("hopperAngle", m.transAngle);
  j.list("hopperLengths", m.transLength, 7);
  j.add("transitionLength", m.transLengthRound);
  j.real("curveRectBelow", g.curveRectBelow);
  j.real("curveRectFrom", g.curveRectFrom);
  j.real("curveRoundBelow", g.curveRoundBelow);
  j.real("curveRoundFrom", g.curveRoundFrom);
  j.real("riserOverhang", s->bziDisp.riserOverhang);
  j.add("parametricColour", static_cast<long>(zgbGetColorPrmBzi(s)));
  j.add("fittingShapeRect", zgbGeneralByte(s, ZGB_OFS_FITTING_SHAPE_RECT));
  j.add("fittingShapePipe", zgbGeneralByte(s, ZGB_OFS_FITTING_SHAPE_PIPE));
  j.add("jointSwitchOn", s->bziDisp.jointSwitchOn);
  j.add("jointSwitchLimit", s->bziDisp.jointSwitchLimit);
  j.text("jointFamilySmall", s->bziDisp.jointFamilySmall, sizeof s->bziDisp.jointFamilySmall);
  j.text("jointFamilyLarge", s->bziDisp.jointFamilyLarge, sizeof s->bziDisp.jointFamilyLarge);
  j.add("refrigerantBranch", s->reibai.GetBunkiKbn());
}

// The annotation page: the item code of each field slot, the detail settings, hiding and
// display; then the annotation texts' settings, as the texts take them (the defaults until
// stored).
void annotationJson(Members& j, ZGB_CShoki* s) {
  const ZGB_CGeneral& g = s->general;
  const ZGB_CBokiField* bf = zgbBokiField(s);
  const ZGB_CBokiStrSet* bs = zgbBokiStrSet(s);
  j.list("annotationFields", bf->slot, ZGB_BOKI_SLOT_COUNT);
  j.list("annotationParentheses", bf->paren, ZGB_BOKI_ITEM_COUNT);
  j.text("annotationLevelRef", bf->levelRef, sizeof bf->levelRef);
  j.add("annotationRectLevel", bf->rectLevel);
  j.add("annotationRoundLevel", bf->roundLevel);
  j.add("annotationPipeLevel", bf->pipeLevel);
  j.add("annotationMode", g.bokiMode);
  j.add("annotationShown", zgbGeneralByte(s, ZGB_OFS_BOKI_SHOWN));
  j.add("annotationNoBackground", zgbGeneralByte(s, ZGB_OFS_BOKI_NO_BACKGROUND));
  j.add("annotationHideMembers", zgbGeneralByte(s, ZGB_OFS_BOKI_HIDE_MEMBERS));
  j.add("annotationNoKeepPositions", zgbGeneralByte(s, ZGB_OFS_BOKI_NO_KEEP));
  j.add("annotationHideMode", bs->hideSpcMode);
  j.real("annotationHideWidth", bs->hideSpc);
  j.add("annotationLeaderColour", static_cast<long>(bs->leader.color));
  j.add("annotationLeaderType", bs->leader.lineType);
  j.add("annotationLeaderWidth", bs->leader.lineWidth);
  // The designation words of pipes, ducts, sleeves, refrigerant pipes and flexible ducts, and
  // whether each goes before the size.
  {
    const ZGB_CBoki_String_Attr words(static_cast<const ZGB_CShoki*>(s));
    const char* w[] = {words.GetKosyoPipe(), words.GetKosyoDuct(), words.GetKosyoSleeve(), words.GetKosyoReibai(1),
                       words.GetKosyoFureki(1)};
    const char* keys[] = {"annotationKosyoPipe", "annotationKosyoDuct", "annotationKosyoSleeve", "annotationKosyoReibai",
                          "annotationKosyoFureki"};
    for (int i = 0; i < 5; ++i) {
      const std::string word = w[i];
      j.text(keys[i], word.c_str(), word.size());
    }
    j.list("annotationKosyoFront", bs->kosyoFront, ZGB_BOKI_KOSYO_ROWS);
  }
  const ZGB_CBoki_String_Attr ts(static_cast<const ZGB_CShoki*>(s));
  j.add("annotationTextStored", zgbBokiText(s)->stored == 1 ? 1 : 0);
  j.add("annotationTextColour", static_cast<long>(ts.GetColor()));
  j.add("annotationTextColourFollows", ts.GetColorFlg());
  j.add("annotationTextPattern", static_cast<long>(ts.GetSzType()));
  j.text("annotationTextFont", ts.GetFont(), std::strlen(ts.GetFont()));
  j.real("annotationTextHeight", ts.GetHeight());
  j.real("annotationTextWidth", ts.GetWidth());
  j.real("annotationTextSpacing", ts.GetColuSpc());
  j.add("annotationTextSlant", ts.GetItalics());
  j.real("annotationTextRowSpacing", ts.GetRowSpc());
  j.real("annotationTextItemSpacing", ts.GetKouSpc());
  j.add("annotationTextSingleByte", ts.IsSingleByte());
  j.name("annotationTextCentre");
  j.o += '[';
  for (int i = 0; i < 4; ++i) j.o += (i ? "," : "") + std::to_string(ts.GetCenterFlg(i));
  j.o += ']';
  j.name("annotationTextMemberSpacing");
  j.o += '[';
  for (int i = 0; i < 4; ++i) j.o += (i ? "," : "") + jsonReal(ts.GetBziSpc(i));
  j.o += ']';
}

// The hidden-line page: the switches of the single set and of the ON and OFF modes, as
// processing (real time, recovery, plan/section link) then targets (centre lines, equipment,
// steel); cut widths, line, drops, the design drawings' rules; the usage priorities of design
// drawings and the usages hidden with equipment, by usage row.
void hiddenLineJson(Members& j, ZGB_CShoki* s) {
  const ZGB_CHideSet* hs = zgbHideSet(s);
  const uint8_t single[6] = {hs->process[0], hs->process[1], hs->process[2], hs->target[0], hs->target[1], hs->target[2]};
  const uint8_t on[6] = {hs->processOn[0], hs->processOn[1], hs->processOn[2], hs->targetOn[0], hs->targetOn[1], hs->targetOn[2]};
  const uint8_t off[6] = {hs->processOff[0], hs->processOff[1], hs->processOff[2],
                          hs->targetOff[0],  hs->targetOff[1],  hs->targetOff[2]};
  j.list("hiddenSwitches", single, 6);
  j.list("hiddenSwitchesOn", on, 6);
  j.list("hiddenSwitchesOff", off, 6);
  j.real("hiddenCutSingle", hs->cutSingle);
  j.real("hiddenCutDouble", hs->cutDouble);
  j.add("hiddenLineType", hs->lineType);
  j.add("hiddenOwnColour", hs->ownColor);
  j.add("hiddenColour", static_cast<long>(hs->color));
  j.add("hiddenOwnWidth", hs->ownWidth);
  j.add("hiddenWidth", hs->lineWidth);
  j.add("hiddenEraseUnderSingle", hs->eraseUnderSingle);
  j.list("hiddenDrops", hs->drop, 3);
  const uint8_t design[3] = {hs->designByUsage, hs->designByRoute, hs->designHorizontal};
  j.list("hiddenDesign", design, 3);
  j.list("hiddenDuctPriority", hs->ductPriority, 20);
  j.list("hiddenPipePriority", hs->pipePriority, 60);
  j.add("hiddenDuctEquipMask", static_cast<long>(hs->ductMask));
  j.add("hiddenPipeEquipMask0", static_cast<long>(hs->pipeMask[0]));
  j.add("hiddenPipeEquipMask1", static_cast<long>(hs->pipeMask[1]));
}

// The insert settings: spacing by size (rectangular, round, the three pipe classes), the
// placement values of each kind (the member kinds, then the hung units and the refrigerant
// pipes as the insert page lists them), the refrigerant spacing.
void insertJson(Members& j, ZGB_CShoki* s) {
  const ZGB_CInsertBlock* ib = zgbInsertBlock(s);
  std::string& o = j.o;
  j.name("insertSpacing");
  o += '[';
  for (int k = 0; k < 5; ++k) {
    const ZGB_CInsertSizeTable& t = ib->sizes[k];
    o += std::string(k ? "," : "") + "{\"count\":" + std::to_string(t.count) + ",\"limits\":[" + std::to_string(t.limit[0]) +
         "," + std::to_string(t.limit[1]) + "," + std::to_string(t.limit[2]) + "],\"pitches\":[" + std::to_string(t.pitch[0]) +
         "," + std::to_string(t.pitch[1]) + "," + std::to_string(t.pitch[2]) + "," + std::to_string(t.pitch[3]) + "]}";
  }
  o += ']';
  j.name("insertPlacement");
  o += '[';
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
  o += ']';
  char rb[160];
  std::snprintf(rb, sizeof rb, "],\"pitches\":[%d,%d,%d]}", ib->reibai.pitch[0], ib->reibai.pitch[1], ib->reibai.pitch[2]);
  j.name("insertRefrigerant");
  o += "{\"limits\":[" + jsonReal(ib->reibai.limit[0]) + "," + jsonReal(ib->reibai.limit[1]) + rb;
}

// The name of the drawing's layer `number`, "" when it has none.
std::string layerName(const BGB_CLayerTable& table, long number) {
  std::string layer;
  for (const BGB_LayerEntry& e : table.layers)
    if (e.number == number) layer = e.name;
  return layer;
}

// The steel and foundation pages: per kind its colour (-1 the user's own), width (-1 the
// setting's own), paint colour (-1 none), paint effect and layer name; the equipment-number page: frame,
// colour (-1 the user's own), width (-1 the own width), layer (empty for the drawing layer) and
// text style.
void steelAndKibanJson(Members& j, BGB_CZum* zum, ZGB_CShoki* s) {
  const BGB_CLayerTable layerTable = BGB_CZumLayer(zum).GetLayerTable();
  auto style = [&](uint8_t colorFlag, uint32_t color, uint8_t widthFlag, int32_t width, uint8_t paintFlg, uint32_t paint,
                   uint32_t effect, int32_t layer) {
    char b[200];
    std::snprintf(b, sizeof b, "{\"colour\":%ld,\"width\":%ld,\"paint\":%ld,\"effect\":%lu,\"layer\":",
                  colorFlag == 1 ? -1L : long(color), widthFlag == 1 ? -1L : long(width), paintFlg == 1 ? long(paint) : -1L,
                  static_cast<unsigned long>(effect));
    return std::string(b) + quoted(layerName(layerTable, layer)) + "}";
  };
  std::string& o = j.o;
  const ZGB_CSteel* st = zgbSteel(s);
  const ZGB_CFoundation* f = zgbFoundation(s);
  j.name("steel");
  o += style(st->GetColorFlag(), st->GetColor(0), st->GetLineWidthFlag(), st->GetLineWidth(0), st->GetSteelPaintFlg(),
             st->GetSteelPaintRGB(), st->GetSteelEffect(), st->GetLayer());
  j.name("foundations");
  o += '[';
  o += style(f->GetFoundationColorFlag(), f->GetFoundationColor(0), f->GetFoundationLineWidthFlag(),
             f->GetFoundationLineWidth(0), f->GetFoundationPaintFlg(), f->GetFoundationPaintRGB(), f->GetFoundationEffect(),
             f->GetFoundationLayer());
  o += ',' + style(f->GetBousinKadaiColorFlag(), f->GetBousinKadaiColor(0), f->GetBousinKadaiLineWidthFlag(),
                   f->GetBousinKadaiLineWidth(0), f->GetBousinKadaiPaintFlg(), f->GetBousinKadaiPaintRGB(),
                   f->GetBousinKadaiEffect(), f->GetBousinKadaiLayer());
  o += ',' + style(f->GetMainteSpcColorFlag(), f->GetMainteSpcColor(0), f->GetMainteSpcLineWidthFlag(),
                   f->GetMainteSpcLineWidth(0), f->GetMainteSpcPaintFlg(), f->GetMainteSpcPaintRGB(), f->GetMainteSpcEffect(),
                   f->GetMainteSpcLayer());
  o += ']';
  const ZGB_CKiban* kb = zgbKiban(s);
  const std::string layer = kb->GetLayerFlag() != 1 ? layerName(layerTable, kb->GetKibanLayer()) : std::string();
  j.name("kiban");
  o += "{\"figure\":" + std::to_string(kb->GetFigure()) + ",\"sizes\":[" + jsonReal(kb->GetCir_r_OfDbl()) +
       "," + jsonReal(kb->GetEll_lr_OfDbl()) + "," + jsonReal(kb->GetEll_sr_OfDbl()) + "," + jsonReal(kb->GetHex_ld_OfDbl()) +
       "," + jsonReal(kb->GetHex_sd_OfDbl()) + "," + jsonReal(kb->GetHex_side_OfDbl()) +
       "],\"colour\":" + std::to_string(kb->GetColorFlag() == 1 ? -1L : long(kb->GetColor())) +
       ",\"width\":" + std::to_string(kb->GetLineWidthFlag() == 1 ? -1L : long(kb->GetLineWidth())) +
       ",\"height\":" + jsonReal(kb->GetHeight()) + ",\"textWidth\":" + jsonReal(kb->GetWidth()) +
       ",\"spacing\":" + jsonReal(kb->GetColuSpc()) + ",\"slant\":" + std::to_string(kb->GetItalics()) +
       ",\"pattern\":" + std::to_string(kb->GetSzType()) + ",\"layer\":" + quoted(layer) +
       ",\"font\":" + quoted(kb->GetFont()) + "}";
}

// The member representation of each display-scale band.
void scaleBandsJson(Members& j, ZGB_CShoki* s) {
  const ZGB_CGeneral& g = s->general;
  std::string& o = j.o;
  j.name("scaleBands");
  o += '[';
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
  o += ']';
}

// The sleeve settings, kind by kind in the order of the sleeve page's tree.
void sleevesJson(Members& j, ZGB_CShoki* s) {
  j.add("sleevesWithRoute", zgbSlebWithRoute(s));
  const ZGB_CDrawSlb* slb = zgbDrawSlb(s);
  std::string& o = j.o;
  j.name("sleeves");
  o += '[';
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
  o += ']';
}
}  // namespace

std::string drawingGeneralJson(BGB_CZum* zum) {
  ZGB_CShoki* s = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  if (!s) return "null";
  Members j;
  routingJson(j, s->general);
  representationJson(j, s);
  annotationJson(j, s);
  hiddenLineJson(j, s);
  insertJson(j, s);
  steelAndKibanJson(j, zum, s);
  // The run editing values (machine-room option).
  j.list("runEditing", zgbKanroEdit(s)->words, 8);
  scaleBandsJson(j, s);
  sleevesJson(j, s);
  return j.o + "}";
}

}  // namespace hs::app
