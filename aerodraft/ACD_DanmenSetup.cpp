// The set-up of a new section drawing from the old one: page, scale, coordinate range, grid
// settings, name and sheets with their properties.
#include <cmath>
#include <vector>

#include "ACC_ZumView.h"
#include "ACC_ZumWick.h"
#include "ACD_Danmen.h"
#include "ACD_SheetIter.h"
#include "bclb_rescale.h"
#include "bgb_layertable.h"
#include "bgb_sheetcontrol.h"
#include "bgbwick.h"
#include "bgbzumview.h"
#include "binitsheet.h"
#include "framekit.h"

namespace {

// The texts of the section kinds in a drawing's name.
const char* const kKindText[] = {"平面", "正面断面", "右側面断面", "任意方向断面"};

}  // namespace

// The extension is cut from the title only when the drawing has a path; an unsaved title keeps its
// dots. "plan.x" with a path and kind 1 gives "plan（正面断面）". A kind outside 0 to 3 leaves the
// brackets empty.
std::string acmdDanmenZumenName(const std::string& title, const std::string& path, int32_t kind) {
  std::string base = title;
  if (!path.empty()) {
    const size_t dot = title.rfind('.');
    if (dot != std::string::npos) base = title.substr(0, dot);
  }
  return base + "（" + (kind >= 0 && kind <= 3 ? kKindText[kind] : "") + "）";
}

// A drawing without a file title is named by its number, so drawing 3 as a front section becomes
// "図面3（正面断面）". The frame's caption is set from the stored name, when the drawing has a window.
void acmdDanmenSetZumenName(BGB_CZum* zum, int32_t kind) {
  if (!zum) return;
  const std::string title = zum->fileTitle.empty() ? "図面" + std::to_string(zum->zid) : zum->fileTitle;
  zum->SetZumenName(acmdDanmenZumenName(title, zum->filePath, kind).c_str());
  if (BWD_CWnd* v = bgbWidToPtr(zum->zid, bgbZumCurWid(zum))) ::SetWindowTextA(v->frame, zum->GetZumenName());
}

// Brings an angle into 0 up to, but not including, 360: -90 gives 270, 360 gives 0. The second
// loop must come last, because a tiny negative angle rounds to exactly 360 when the first adds a
// turn.
double acmdDanmenNormalAngle(double a) {
  while (a < 0) a += 360;
  while (a >= 360) a -= 360;
  return a;
}

// Keyed by sheet name, since the new drawing's sheets are different objects. Of several sheets
// with one name the first is kept, and a null drawing gives an empty map.
ACD_DanmenSheetMap acmdDanmenCollectSheetInf(BGB_CZum* zum) {
  ACD_DanmenSheetMap map;
  for (BGB_CSheet* s = zum ? zum->firstSheet : nullptr; s; s = s->next) {
    tagACD_DanmenSheetInf inf;
    inf.basePt = s->basePt;
    inf.basePtOffset = s->basePtOffset;
    inf.civilAngle = s->civilAngle;
    s->GetFloorLebelInfo(&inf.floorInfo);
    inf.hasColor = s->GetColor(1, &inf.color) != 0;
    // A sheet without a scale of its own goes with its drawing's.
    inf.ownScale = s->flagA && s->flagB;
    inf.own1 = s->own1;
    inf.own2 = s->own2;
    inf.dispOn = s->IsStaticDispOn();
    inf.editOn = s->IsStaticEditOn();
    inf.name = s->name;
    map.emplace(s->name, inf);
  }
  return map;
}

// Needs the sheets already made and named by acmdDanmenSetupPage. A sheet whose name is not in the
// map stays as it is.
void acmdDanmenApplySheetInf(BGB_CZum* zum, const ACD_DanmenSheetMap& map) {
  for (BGB_CSheet* s = zum ? zum->firstSheet : nullptr; s; s = s->next) {
    auto it = map.find(s->name);
    if (it == map.end()) continue;
    const tagACD_DanmenSheetInf& inf = it->second;
    s->SetSheetBasePt(inf.basePt, 0);
    s->SetSheetBasePtOffset(inf.basePtOffset, 0, 0);
    s->civilAngle = acmdDanmenNormalAngle(inf.civilAngle);
    zum->changed = true;
    s->SetFloorLebelInfo(inf.floorInfo);
    // The stored colour means something only when GetColor delivered one; otherwise the sheet
    // keeps its present colour.
    if (inf.hasColor) s->SetColor(inf.color);
    s->DispEnable(inf.dispOn);
    s->EditEnable(inf.editOn);
    // Setting a scale on a sheet that had none would cut it loose from its drawing's scale.
    if (inf.ownScale) {
      bclbRedrawChangeScale(s, inf.own1, inf.own2);
      s->SetScale(inf.own1, inf.own2);
    }
  }
}

CString acmdDanmenGetSysLayer5Name(BGB_CZum* zum) { return BGB_CIfLayerSysData(zum, BWICK_SYS_TAG).GetLayerName(); }

void acmdDanmenCopyLayers(BGB_CZum* from, BGB_CZum* to) {
  if (!from || !to) return;
  // Many layers change at once: the host hears of the outcome only.
  bgbMsgNotifyLock();
  BGB_CLayerTable table = BGB_CZumLayer(from).GetLayerTable();
  // The groups other drawings brought in stay with the drawing that refers to them.
  std::vector<int32_t> refGroups, refLayers;
  // First pass only notes group ids and layer numbers: deleting here would upset the index loop,
  // and a group's layers have to be read while the group still exists.
  for (int i = 0; i < table.GetGrpNum(); ++i) {
    const BGB_CLayerGrp* g = table.GetGrp(i);
    if (!g->IsRefGrp()) continue;
    refGroups.push_back(g->GetGrpID(0));
    for (const BGB_LayerEntry& l : table.GetLayer(g->GetGrpID(0))) refLayers.push_back(l.number);
  }
  for (int32_t id : refGroups) {
    // The group is looked up again by id, because earlier deletions may have moved the indexes.
    // Its reference count is cleared before DelGrp is asked to remove it.
    for (int i = 0; i < table.GetGrpNum(); ++i)
      if (table.GetGrp(i)->GetGrpID(0) == id) table.GetGrp(i)->ClearRefCnt();
    table.DelGrp(id);
  }
  for (int32_t number : refLayers) table.DeleteLayer(number);
  BGB_CZumLayer(to).SetLayerTable(table, 1, 0);
  bgbMsgNotifyUnLock();
  // Sent after the unlock, so that the lock does not catch them.
  bgbMsgNotify(1034, to->zid, 0);
  bgbMsgNotify(1070, to->zid, 0);
}

void acmdDanmenCopyWickSettings(BGB_CZum* from, BGB_CZum* to) {
  if (!from || !to) return;
  BGB_ZumWick source = BGB_ZumWick::Of(from);
  // The two system layers travel by name and are set in the target by name, which is why
  // acmdDanmenSetupPage copies the layers before it calls this.
  CString layer4;
  acdGetSysLayer4Name(from, &layer4);
  const CString layer5 = acmdDanmenGetSysLayer5Name(from);
  // A peculiar width (by layer or figure kind) means nothing in another drawing: the normal one.
  int32_t width = source.lineWidth;
  if (B_CIfLineWidth(&width).IsPeculiar()) source.lineWidth = B_CIfLineWidth::Normal();
  BGB_ZumWick settings = BGB_ZumWick::Of(to);
  acdCopyWick(settings, source);
  acdSetWickLayer4(to, settings, layer4);
  acdSetWickLayer5(to, settings, layer5);
  // The merged settings get the same check, whatever width the copy and the two layer calls left
  // in them.
  width = settings.lineWidth;
  if (B_CIfLineWidth(&width).IsPeculiar()) settings.lineWidth = B_CIfLineWidth::Normal();
  BGB_ZumWick::Set(to, settings);
  to->changed = true;
}

void acmdDanmenSetupPage(BGB_CZum* from, BGB_CZum* to, const tagRPT& ref, uint8_t choice) {
  if (!from || !to) return;
  acdSetPaperSize(to, uint8_t(from->paperCode));
  to->SetPaperArea(from->paperArea, false);
  to->scaleDen = from->scaleDen;
  to->scale1 = from->scale1;
  to->scale2 = from->scale2;
  to->scaleSet = from->scaleSet;
  // The paper kind, when the old drawing's is one of the four.
  if (const uint8_t kind = bgbPaperKind(from); kind >= 1 && kind <= 4) acdSetPaperKind(to, kind);
  acdSetZumRange(to, from->coord.maxX - from->coord.minX);
  // The layers, so that the figures carried over find theirs, and the grid settings.
  acmdDanmenCopyLayers(from, to);
  acmdDanmenCopyWickSettings(from, to);
  // Only the new drawing's current sheet stays; it takes the old one's sheets by name.
  std::vector<BGB_CSheet*> others;
  // Gathered first, because deleting a sheet during the walk would destroy the link to the next
  // one.
  for (BGB_CSheet* s = to->firstSheet ? to->firstSheet->next : nullptr; s; s = s->next) others.push_back(s);
  for (BGB_CSheet* s : others) binitSheetDelete(s);
  // The paper centred on the reference point as the new side sees it.
  const tagRAREA& pa = to->paperArea;
  // Width and height are taken as values before the switch: pa refers to the very area that
  // SetPaperArea changes.
  const double w = pa.x2 - pa.x1, h = pa.y2 - pa.y1;
  const double t = ref.x, o = ref.y;
  // With a 400 by 200 paper and the reference point (50, 30), the centre becomes (0, 30) for
  // choice 1, (-50, 0) for 2, (-30, 0) for 3 and (50, 0) for 4. Any other choice keeps the old
  // paper's place.
  switch (choice) {
    case 1: to->SetPaperArea({-w / 2, o - h / 2, w / 2, o + h / 2}, false); break;
    case 2: to->SetPaperArea({-t - w / 2, -h / 2, -t + w / 2, h / 2}, false); break;
    case 3: to->SetPaperArea({-o - w / 2, -h / 2, -o + w / 2, h / 2}, false); break;
    case 4: to->SetPaperArea({t - w / 2, -h / 2, t + w / 2, h / 2}, false); break;
    default: break;
  }
  BGB_CZumSheet sheets(to);
  for (BGB_CSheet* s = from->firstSheet; s; s = s->next) {
    // A name the new drawing already has, such as its current sheet's, gets no second sheet. Later
    // steps find sheets by these names.
    if (sheets.GetSameNameSheet(s->name.c_str())) continue;
    if (BGB_CSheet* made = binitSheetCreate(to, true, nullptr)) made->SetSheetName(s->name.c_str(), 1, 0);
  }
}

ACD_DanmenBaseMap acmdDanmenCollectBases(BGB_CZum* zum) {
  ACD_DanmenBaseMap map;
  for (BGB_CSheet* s = zum ? zum->firstSheet : nullptr; s; s = s->next) {
    tagRPT3 base;
    // The point is stored by value at once, as the returned pointer may refer to the local
    // variable.
    map.emplace(s->name, *acdSheet3DBase(s, &base));
  }
  return map;
}

// Also used to put the plan's base points back after linking. Sheets without an entry keep theirs.
void acmdDanmenApplyBases(BGB_CZum* zum, const ACD_DanmenBaseMap& bases) {
  for (BGB_CSheet* s = zum ? zum->firstSheet : nullptr; s; s = s->next)
    if (auto it = bases.find(s->name); it != bases.end()) s->Set3DBase(it->second.x, it->second.y, it->second.z);
}

namespace {

// A sheet's scale value: its own when it has one, else its drawing's.
double scaleOf(const BGB_CSheet* s) {
  if (!s) return 1;
  // An own scale of 0 is passed over in favour of the drawing's.
  if (s->flagA && s->flagB && s->own1 != 0) return s->own1;
  return s->zum ? s->zum->scaleDen : 1;
}

// Positive degrees turn x toward y: (1, 0) about the origin goes to (0, 1) at 90 and to (0, -1) at
// 270.
tagRPT turned(const tagRPT& p, double degrees, const tagRPT& about) {
  const double a = degrees * M_PI / 180, c = std::cos(a), sn = std::sin(a);
  const double x = p.x - about.x, y = p.y - about.y;
  return {about.x + x * c - y * sn, about.y + x * sn + y * c};
}

}  // namespace

// Works in two steps for each new sheet: the old section's kind turns the same-named old sheet's
// base into v, w and q, then the choice turns these into the new base. It must run while the old
// section still has its section entry, and after acmdDanmenSetupPage has set the new paper and
// sheet names.
void acmdDanmenCalcBases(BGB_CZum* s, BGB_CZum* n, double cx, double cy, double h, uint8_t choice) {
  const tagBGB_Danmen* rec = s ? s->side.GetDanmenInf() : nullptr;
  if (!rec || !n) return;
  BGB_CZumSheet sheets(s);
  const BGB_CSheet* cur = s->firstSheet;
  const double curScale = scaleOf(cur);
  const tagRAREA& sp = s->paperArea;
  const tagRAREA& np = n->paperArea;
  const double p0 = sp.y2 - sp.y1, dw = np.x2 - np.x1;
  const tagRPT corner{sp.x1, sp.y1};
  ACD_DanmenBaseMap bases;
  for (BGB_CSheet* ns = n->firstSheet; ns; ns = ns->next) {
    const BGB_CSheet* os = sheets.GetSameNameSheet(ns->name.c_str());
    const tagRPT3 b = os ? os->place : tagRPT3{0, 0, 0};
    // The sheet's scale relative to the old current sheet's: 100 against 50 gives 2. A sheet with
    // no old namesake starts from a zero base with factor 1.
    const double L = os && curScale != 0 ? scaleOf(os) / curScale : 1;
    const double X = b.x, Y = b.y, Z = b.z;
    double v = 0, w = 0, q = 0, g = 0, m = 0, u = 0, k = 0, l = 0;
    switch (rec->kind) {
      // Traced to choice 2 with base (10, 5, 3) and h = 2: v = 10, w = 5, q = -3, k = l = -2, so x
      // = -10, y = 5, G = -4 and z = -3 + 4 = 1.
      case 1: v = X, w = Y, q = -Z, g = m = cx, u = cy, k = l = -h; break;
      case 2: {
        const tagRPT qw = turned({X - (p0 * L / 2 + np.x1 + dw * L / 2 - sp.x1), Y - p0 * L / 2}, 270, corner);
        // The window's centre takes the same path as the base point, with a scale factor of 1.
        const tagRPT lu = turned({cx - (p0 / 2 + dw / 2 + np.x1 - sp.x1), cy - p0 / 2}, 270, corner);
        q = qw.x, w = qw.y, l = lu.x, u = lu.y, k = l, g = m = h;
        break;
      }
      case 3: {
        // The direction of the cut decides which coordinate counts: at angle 0 q is -Z, at 90
        // degrees it is X.
        const double a = std::atan2(rec->p2.y - rec->p1.y, rec->p2.x - rec->p1.x);
        w = Y, q = X * std::sin(a) - Z * std::cos(a), g = m = cx * std::cos(a) + h * std::sin(a);
        k = l = cx * std::sin(a) - h * std::cos(a), u = cy;
        break;
      }
      default: break;
    }
    double x = 0, R = 0, G = 0, Q = 0;
    // Since g equals m and k equals l for each kind, only choices 2 and 4 shift z through G.
    switch (choice) {
      case 1: x = q, R = l - k, G = m - g, Q = v; break;
      case 2: x = -v, R = g - m, G = k + l, Q = q; break;
      case 3: x = -q, R = k - l, G = g - m, Q = -v; break;
      case 4: x = v, R = m - g, G = -l - k, Q = -q; break;
      default: break;
    }
    const double z = Q - G;
    double y = w;
    // Only leaving a right side section needs this shift; for kinds 1 and 3 w is the plain Y.
    if (rec->kind == 2 && choice != 1) y = w - (u + cx);
    // The exact reverse of the turn and offsets of kind 2, so a right side section seen from the
    // right again gets its own X and Y back.
    if (choice == 1) {
      const tagRPT t = turned({x - R, y}, 90, corner);
      const double wh = p0 * L / 2;
      x = wh + np.x1 + L * dw / 2 - sp.x1 + t.x;
      y = t.y + wh;
    }
    bases[ns->name] = {x, y, z};
  }
  acmdDanmenApplyBases(n, bases);
}
