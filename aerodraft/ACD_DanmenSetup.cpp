// The set-up of a new section drawing from the old one: page, scale, coordinate range, grid
// settings, name and sheets with their properties.
#include <cmath>
#include <vector>

#include "ACC_ZumView.h"
#include "ACD_Danmen.h"
#include "bgb_sheetcontrol.h"
#include "bgbwick.h"
#include "binitsheet.h"
#include "framekit.h"

namespace {

// The texts of the section kinds in a drawing's name.
const char* const kKindText[] = {"平面", "正面断面", "右側面断面", "任意方向断面"};

}  // namespace

std::string acmdDanmenZumenName(const std::string& title, const std::string& path, int32_t kind) {
  std::string base = title;
  if (!path.empty()) {
    const size_t dot = title.rfind('.');
    if (dot != std::string::npos) base = title.substr(0, dot);
  }
  return base + "（" + (kind >= 0 && kind <= 3 ? kKindText[kind] : "") + "）";
}

void acmdDanmenSetZumenName(BGB_CZum* zum, int32_t kind) {
  if (!zum) return;
  const std::string title = zum->fileTitle.empty() ? "図面" + std::to_string(zum->zid) : zum->fileTitle;
  zum->SetZumenName(acmdDanmenZumenName(title, zum->filePath, kind).c_str());
  if (BWD_CWnd* v = bgbWidToPtr(zum->zid, bgbZumCurWid(zum))) ::SetWindowTextA(v->frame, zum->GetZumenName());
}

double acmdDanmenNormalAngle(double a) {
  while (a < 0) a += 360;
  while (a >= 360) a -= 360;
  return a;
}

ACD_DanmenSheetMap acmdDanmenCollectSheetInf(BGB_CZum* zum) {
  ACD_DanmenSheetMap map;
  for (BGB_CSheet* s = zum ? zum->firstSheet : nullptr; s; s = s->next) {
    tagACD_DanmenSheetInf inf;
    inf.place = s->place;
    inf.civilAngle = s->civilAngle;
    inf.floorLevel = s->floorLevel;
    inf.ownScale = s->flagA && s->flagB;
    inf.own1 = s->own1;
    inf.own2 = s->own2;
    inf.dispOn = s->dispEnabled;
    inf.editOn = s->editEnabled;
    map.emplace(s->name, inf);
  }
  return map;
}

void acmdDanmenApplySheetInf(BGB_CZum* zum, const ACD_DanmenSheetMap& map) {
  for (BGB_CSheet* s = zum ? zum->firstSheet : nullptr; s; s = s->next) {
    auto it = map.find(s->name);
    if (it == map.end()) continue;
    const tagACD_DanmenSheetInf& inf = it->second;
    s->place = inf.place;
    s->civilAngle = acmdDanmenNormalAngle(inf.civilAngle);
    zum->changed = true;
    s->floorLevel = inf.floorLevel;
    s->DispEnable(inf.dispOn);
    s->EditEnable(inf.editOn);
    if (inf.ownScale) {
      s->flagA = s->flagB = true;
      s->own1 = inf.own1;
      s->own2 = inf.own2;
    }
  }
}

void acmdDanmenSetupPage(BGB_CZum* from, BGB_CZum* to, const tagRPT& ref, uint8_t choice) {
  if (!from || !to) return;
  acdSetPaperSize(to, uint8_t(from->paperCode));
  to->SetPaperArea(from->paperArea, false);
  to->scaleDen = from->scaleDen;
  to->scale1 = from->scale1;
  to->scale2 = from->scale2;
  to->scaleSet = from->scaleSet;
  acdSetZumRange(to, from->coord.maxX - from->coord.minX);
  // The grid settings.
  if (BGB_ZumWick::IsSet(from)) BGB_ZumWick::Set(to, BGB_ZumWick::Of(from));
  to->changed = true;
  // Only the new drawing's current sheet stays; it takes the old one's sheets by name.
  std::vector<BGB_CSheet*> others;
  for (BGB_CSheet* s = to->firstSheet ? to->firstSheet->next : nullptr; s; s = s->next) others.push_back(s);
  for (BGB_CSheet* s : others) binitSheetDelete(s);
  // The paper centred on the reference point as the new side sees it.
  const tagRAREA& pa = to->paperArea;
  const double w = pa.x2 - pa.x1, h = pa.y2 - pa.y1;
  const double t = ref.x, o = ref.y;
  switch (choice) {
    case 1: to->SetPaperArea({-w / 2, o - h / 2, w / 2, o + h / 2}, false); break;
    case 2: to->SetPaperArea({-t - w / 2, -h / 2, -t + w / 2, h / 2}, false); break;
    case 3: to->SetPaperArea({-o - w / 2, -h / 2, -o + w / 2, h / 2}, false); break;
    case 4: to->SetPaperArea({t - w / 2, -h / 2, t + w / 2, h / 2}, false); break;
    default: break;
  }
  BGB_CZumSheet sheets(to);
  for (BGB_CSheet* s = from->firstSheet; s; s = s->next) {
    if (sheets.GetSameNameSheet(s->name.c_str())) continue;
    if (BGB_CSheet* made = binitSheetCreate(to, true, nullptr)) made->SetSheetName(s->name.c_str(), 1, 0);
  }
}
