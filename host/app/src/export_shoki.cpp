// The drawing's general settings in the JSON: the members of the settings record that the
// drawing-settings sheet's routing and other pages edit, under names a reader follows.
#include <cstdio>
#include <string>

#include "codekit.h"
#include "hostapp.h"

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
  return o + "}";
}

}  // namespace hs::app
