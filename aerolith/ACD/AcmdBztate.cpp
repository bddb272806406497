// "bztate": vertical risers. A straight duct or pipe member standing upright at one picked plan
// point, from the lower to the upper floor level that the riser panel in the command bar shows,
// of the panel's member group (rectangular duct, spiral duct, pipe, refrigerant pipe), usage and
// size. Each click places one riser; Escape ends the command.
#include <cmath>
#include <cstring>
#include <string>

#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RecInit.h"
#include "ACD_Bun1.h"
#include "ACD_TATE.h"
#include "zgb_zumsetubi.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdRouteShared.h"
#include "AcmdRootContext.h"
#include "AcmdRootSub.h"
#include "Acmdrolb.h"
#include "forms.h"
#include "propkit.h"
#include "bzicreate.h"
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "framekit.h"
#include "partengine.h"
#include "stepkit.h"
#include "ventui.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdBztate");

namespace {

constexpr uint32_t kCancel = 0x20000;
constexpr uint32_t kMsgRefrZero = 0x500400DB, kMsgRectZero = 0x500400D3, kMsgGasLiquid = 0x5004000A;
constexpr uint32_t kMsgSameLevel = 0x50040060;
constexpr uint32_t kCreateFailed = 0x2103000F;
constexpr double kSameLevelRise = 3800;

struct TateState {
  ACD_TateParm parm;
  ACD_TATE* panel = nullptr;
  bool shown = false;
  uint8_t refrType = ACD_TATE_GAS_LIQUID;   // kept while the panel is closed
  BGB_CSheet* sheet = nullptr;
  tagACD_BziCreateParm rec{};
  AGB_CSettingsBlock attr{};
  // what the click fixed, for the creation
  double gas = 0, liquid = 0;
  // the preview: valid from its build until the sheet changes, the step ends or suspends
  bool previewValid = false;
  ACD_TateParm previewOf;
  BGB_CSheet* previewSheet = nullptr;
};
TateState s_tate;

const bool kRegistered = [] {
  lsysRegisterExitProc([] { s_tate.parm = ACD_TateParm{}; s_tate.refrType = ACD_TATE_GAS_LIQUID; });
  return true;
}();

int acmdBztateDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save*);

AcmdStepTables<1> s_tables;

tagBCD_WIZD_Save s_rec = [] {
  tagBCD_WIZD_Save w{};
  acmdBuildStepRecord(w, acmdSteps_bztate, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 1, .promptWord = 0x09000201, .guidance = 0x4226, .pick = {},
                        .inputMode = 0x100, .drag = &acmdBztateDrag}}, s_tables);
  return w;
}();

void invalidatePreview() {
  if (s_tate.previewValid) bdragErase();
  s_tate.previewValid = false;
}

const uint8_t* scaleTables(const ZGB_CShoki& sh) { return reinterpret_cast<const uint8_t*>(&sh.general); }

// The byte of the drawing's rectangular-duct and spiral-duct scale tables (7 bytes each in the
// initial settings) at a scale position 0-6; 128 beyond the last position.
uint8_t acdDuctScaleIndex(const ZGB_CShoki& sh, uint32_t position) {
  return acdParmByte16At(scaleTables(sh), position);
}
uint8_t acdSpiralScaleIndex(const ZGB_CShoki& sh, uint32_t position) {
  return acdParmByte23At(scaleTables(sh), position);
}

// The line form of a riser at the sheet's display scale: the byte of the drawing's table for the
// riser's member kind (rectangular duct, spiral duct, pipe) at the scale's band, 128 past the
// last band; a refrigerant riser is drawn with one line.
uint8_t riserDrawStyle(BGB_CSheet* sheet, int kind) {
  if (kind == 4) return 1;
  const ZGB_CShoki* sh = sheet && sheet->zum ? ZGB_sCSys.GetShoki(sheet->zum) : nullptr;
  if (!sh) return 0;
  const uint32_t band = uint32_t(acmdSheetScaleRatioIndex(sheet, sh));
  if (kind == 0) return acdDuctScaleIndex(*sh, band);
  if (kind == 1) return acdSpiralScaleIndex(*sh, band);
  return acdParmByteAt(scaleTables(*sh), band);
}

void report(uint32_t code) {
  if (bmsgSet(code, 0, nullptr, 0)) bmsgDispMsgBox(0);
}
bool zero(double v) { return std::fabs(v) < 1e-9; }

double listAt(const B_CAEAR<double>& list, int32_t index) {
  return index >= 0 && uint32_t(index) < list.count && list.data ? list.data[index] : 0;
}

// Puts a size into an ascending list when it is not there; the index of the size, -2 when the
// list could not take it.
int32_t insertSorted(B_CAEAR<double>& list, double size) {
  uint32_t pos = 0;
  for (; pos < list.count; ++pos) {
    if (std::fabs(list.data[pos] - size) < 1e-9) return int32_t(pos);
    if (list.data[pos] > size) break;
  }
  if (!list.handle && !list.Create(8, 8)) return -2;
  if (!list.Insert(&size, pos)) return -2;
  return int32_t(pos);
}

// ---- 1100 ------------------------------------------------------------------------------------

int32_t start() {
  ACD_TateParm& p = s_tate.parm;
  AGB_CSys& sys = AGB_sCSys;
  p.gasIndex = sys.gasIndex;
  p.liquidIndex = sys.liquidIndex;
  p.gas = listAt(sys.gasList, sys.gasIndex);
  p.liquid = listAt(sys.liquidList, sys.liquidIndex);
  p.gasOnly = sys.block.gasOnly;
  p.liquidOnly = sys.block.liquidOnly;
  p.width = sys.block.wh[0][0];
  p.height = sys.block.wh[0][1];
  p.diameter = sys.block.diameter[0];
  p.pipe2 = p.pipe3 = sys.block.pipe[0];
  // every kind reaches up to the floor above of the drawing's current equipment; the lower
  // levels stay as the last run left them
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  if (const ZGB_CZumSetubi* setubi = zum ? zgbZumSetubiOf(zum, BGB_sCSys.curEquip) : nullptr)
    for (auto& level : p.level) level[1] = setubi->GetUpperLevel();
  if (!s_tate.panel) s_tate.panel = new ACD_TATE();
  if (!s_tate.shown) {
    s_tate.panel->refrType = s_tate.refrType;
    if (!s_tate.panel->CreatePanel(p)) {
      delete s_tate.panel;
      s_tate.panel = nullptr;
      return ACMD_ANS_START;
    }
    s_tate.panel->ShowWindow(SW_SHOWNORMAL);
    s_tate.shown = true;
  }
  return ACMD_ANS_START;
}

// ---- 1200 ------------------------------------------------------------------------------------

// The creation record of the riser at plan point (x, y) on the sheet; false (with its message)
// when the panel's values are refused.
int32_t buildRiser(const tagRPT& at) {
  ACD_TateParm& p = s_tate.parm;
  BGB_CSheet* sheet = s_tate.sheet;
  const bool design = AGB_sCSys.GetSekkeiMode() != 0;
  const int k = p.kind;
  if (design && k == 4 && zero(p.gas) != zero(p.liquid) && s_tate.panel->refrType == ACD_TATE_GAS_LIQUID) {
    report(kMsgRefrZero);
    return BCD_CB_REFUSE;
  }
  if (design && k == 0 && (p.width == 0) != (p.height == 0)) {
    report(kMsgRectZero);
    return BCD_CB_REFUSE;
  }
  tagACD_BziCreateParm& rec = s_tate.rec;
  accInitSettingsParm(&rec);
  AGB_CSettingsBlock& attr = s_tate.attr;
  accCopyAgbSettings(&attr, &AGB_sCSys.block);
  std::string code;
  const int usage = p.usage[k] & 0xFFFF;
  if (k == 0) {
    code = "DDCTD01STT";
    attr.kind = AGB_KIND_RECT_DUCT;
    attr.yoto[AGB_KIND_RECT_DUCT] = int16_t(usage);
    for (auto& wh : attr.wh) {
      wh[0] = int16_t(p.width);
      wh[1] = int16_t(p.height);
    }
  } else if (k == 1) {
    code = "DSPID01STT";
    attr.kind = AGB_KIND_ROUND_DUCT;
    attr.yoto[AGB_KIND_ROUND_DUCT] = int16_t(usage);
    for (auto& d : attr.diameter) d = int16_t(p.diameter);
  } else if (k == 2 || k == 3) {
    ZGB_CShoki* sh = sheet && sheet->zum ? ZGB_sCSys.GetShoki(sheet->zum) : nullptr;
    const int row = p.usage[k];
    char family[6] = {};
    if (sh && row >= 0 && row < ZGB_PIPE_YOTO_COUNT) std::memcpy(family, sh->pipeYoto[row].pipeFamily, 5);
    code = std::string("PIPE") + family;
    int32_t& size = k == 2 ? p.pipe2 : p.pipe3;
    if (size >= 81 && size <= 90) size = 100;
    attr.kind = AGB_KIND_PIPE;
    attr.yoto[AGB_KIND_PIPE] = int16_t(usage);
    for (auto& a : attr.pipe) a = int16_t(size);
  } else {
    code = "ZCU1HFK001";
    const uint8_t type = s_tate.panel->refrType;
    if (type == ACD_TATE_GAS_LIQUID && p.gas < p.liquid) {
      // back to the settings' sizes
      p.gas = listAt(AGB_sCSys.gasList, AGB_sCSys.gasIndex);
      p.liquid = listAt(AGB_sCSys.liquidList, AGB_sCSys.liquidIndex);
      p.gasIndex = p.liquidIndex = -1;
      report(kMsgGasLiquid);
      invalidatePreview();
      s_tate.panel->SetRefrigSizes(p);
      return BCD_CB_REFUSE;
    }
    attr.kind = AGB_KIND_PIPE;
    attr.yoto[AGB_KIND_PIPE] = int16_t(usage);
    if (type == ACD_TATE_GAS_LIQUID) {
      for (double& g : attr.gas) g = p.gas;
      for (double& l : attr.liquid) l = p.liquid;
    } else if (type == ACD_TATE_GAS_ONLY) {
      attr.gasOnly = p.gasOnly;
    } else {
      attr.liquidOnly = p.liquidOnly;
    }
    attr.tubeKind = type == ACD_TATE_GAS_LIQUID ? 0 : type;
  }
  attr.filled = 0;
  attr.basePoint = 1;
  const double lowerMm = p.level[k][0];
  double upperMm = p.level[k][1];
  if (upperMm == lowerMm) upperMm += kSameLevelRise;
  const double lower = accScaleByView(&lowerMm, sheet);
  const double upper = accScaleByView(&upperMm, sheet);
  if (p.level[k][1] == p.level[k][0]) {
    report(kMsgSameLevel);
    return ACMD_ANS_CANCELLED;
  }
  lstrCopyField(rec.code, code.c_str(), sizeof(rec.code) - 1);
  rec.start = {at.x, at.y, lower};
  rec.pts[0] = {at.x, at.y, upper};
  rec.pts[1] = {at.x, at.y + 10, lower};
  rec.segCount = 1;
  rec.zum = sheet->zum;
  rec.shoki = ZGB_sCSys.GetShoki(sheet->zum);
  rec.attr = reinterpret_cast<tagACD_BziAttrRec*>(&attr);
  rec.sheet = sheet;
  rec.flag552 = 0;
  rec.drawStyle = riserDrawStyle(sheet, k);
  return ACMD_ANS_TAKEN;
}

int32_t input(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  if (rec->curInput != 0) return BCD_CB_REFUSE;
  if (BGB_sParmData.eventWord & kCancel) return ACMD_ANS_CANCELLED;
  BGB_CZum* zum = bgbZidToPtr(item->word1 ? item->word1 : BGB_sCSys.curZid);
  if (!zum || !zum->firstSheet || !s_tate.panel) return BCD_CB_REFUSE;
  s_tate.sheet = zum->firstSheet;
  s_tate.panel->GetParm(&s_tate.parm);
  return buildRiser(BGB_sParmData.point);
}

// ---- 1300 ------------------------------------------------------------------------------------

void updateRefrigerantLists() {
  ACD_TateParm& p = s_tate.parm;
  AGB_CSys& sys = AGB_sCSys;
  const uint8_t type = s_tate.panel ? s_tate.panel->refrType : s_tate.refrType;
  auto touch = [](B_CAEAR<double>& list, double size, int32_t& sysIndex, int32_t& parmIndex) {
    const int32_t at = insertSorted(list, size);
    if (at == -2) {
      sysIndex = parmIndex = -2;
      return;
    }
    if (sysIndex != at) sysIndex = at;
    parmIndex = at;
  };
  if (type == ACD_TATE_GAS_ONLY) {
    touch(sys.gasList, p.gasOnly, sys.gasIndex, p.gasIndex);
  } else if (type == ACD_TATE_LIQUID_ONLY) {
    touch(sys.liquidList, p.liquidOnly, sys.liquidIndex, p.liquidIndex);
  } else {
    touch(sys.gasList, p.gas, sys.gasIndex, p.gasIndex);
    touch(sys.liquidList, p.liquid, sys.liquidIndex, p.liquidIndex);
  }
  if (s_tate.panel) s_tate.panel->SetRefrigSizes(p);
}

bool exec() {
  ACD_TateParm& p = s_tate.parm;
  BGB_CSheet* sheet = s_tate.sheet;
  if (!sheet || !sheet->zum) return false;
  AGB_sCSys.block.kind = s_tate.attr.kind;
  AGB_sCSys.block.yoto[s_tate.attr.kind] = s_tate.attr.yoto[s_tate.attr.kind];
  AGB_sCSys.block.tubeKind = p.kind == 4 && s_tate.panel ? s_tate.panel->refrType : 0;
  B_FigNode* riser = nullptr;
  {
    ACC_CMainDataGuard guard(0, 1);
    riser = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &s_tate.rec, 1);
    if (riser) zfigSetBziSetugoInfo(riser, 0, 0, nullptr, nullptr);
  }
  invalidatePreview();
  if (riser && p.kind == 4) updateRefrigerantLists();
  return riser != nullptr;
}

// ---- preview --------------------------------------------------------------------------------

// The kind's own size, usage and levels are what the last preview was built of.
bool samePreview(const ACD_TateParm& a, const ACD_TateParm& b, uint8_t type) {
  const int k = a.kind;
  if (k != b.kind || a.usage[k] != b.usage[k] || a.level[k][0] != b.level[k][0] || a.level[k][1] != b.level[k][1])
    return false;
  switch (k) {
    case 0: return a.width == b.width && a.height == b.height;
    case 1: return a.diameter == b.diameter;
    case 2: return a.pipe2 == b.pipe2;
    case 3: return a.pipe3 == b.pipe3;
    default:
      if (type == ACD_TATE_GAS_ONLY) return a.gasOnly == b.gasOnly;
      if (type == ACD_TATE_LIQUID_ONLY) return a.liquidOnly == b.liquidOnly;
      return a.gas == b.gas && a.liquid == b.liquid;
  }
}

void rangeMessage(bool* told, const char* low) {
  if (*told) return;
  *told = true;
  const char* const inserts[] = {low, "32767", nullptr};
  if (bmsgSet(0x404B2, 0, inserts, 0)) bmsgDispMsgBox(0);
}

// The riser of the panel's values at the drawing's origin, as the outline the host builds.
bool buildPreview(const tagACD_RootContext& ctx, BGB_CSheet* sheet, ACD_TateParm& p, uint8_t type, B_CListForm* list,
                  AGB_CSettingsBlock* used) {
  const int k = p.kind;
  bool told = false;
  tagACD_BziCreateParm rec;
  accInitSettingsParm(&rec);
  AGB_CSettingsBlock attr;
  accCopyAgbSettings(&attr, &AGB_sCSys.block);
  std::string code;
  auto fits = [&](int32_t v) {
    if (v <= 32767) return true;
    rangeMessage(&told, "0");
    return false;
  };
  if (k == 0) {
    code = "DDCTD01STT";
    attr.kind = AGB_KIND_RECT_DUCT;
    if (fits(p.width))
      for (auto& wh : attr.wh) wh[0] = int16_t(p.width);
    if (fits(p.height))
      for (auto& wh : attr.wh) wh[1] = int16_t(p.height);
  } else if (k == 1) {
    code = "DSPID01STT";
    attr.kind = AGB_KIND_ROUND_DUCT;
    if (fits(p.diameter))
      for (auto& d : attr.diameter) d = int16_t(p.diameter);
  } else if (k == 2 || k == 3) {
    code = "PIPEPSGP";
    attr.kind = AGB_KIND_PIPE;
    int32_t size = k == 2 ? p.pipe2 : p.pipe3;
    if (size >= 81 && size <= 90) size = 100;
    if (fits(size))
      for (auto& a : attr.pipe) a = int16_t(size);
  } else {
    code = "ZCU1HFK001";
    attr.kind = AGB_KIND_PIPE;
    auto refr = [&](double v) {
      if (v >= 0.1 && v <= 32767) return true;
      rangeMessage(&told, "0.1");
      return false;
    };
    if (type == ACD_TATE_GAS_ONLY) {
      if (refr(p.gasOnly)) attr.gasOnly = p.gasOnly;
    } else if (type == ACD_TATE_LIQUID_ONLY) {
      if (refr(p.liquidOnly)) attr.liquidOnly = p.liquidOnly;
    } else {
      if (refr(p.gas))
        for (double& g : attr.gas) g = p.gas;
      if (refr(p.liquid))
        for (double& l : attr.liquid) l = p.liquid;
    }
    attr.tubeKind = type == ACD_TATE_GAS_LIQUID ? 0 : type;
  }
  attr.filled = 0;
  attr.placeDir = 1;
  attr.basePoint = 1;
  const double lowerMm = p.level[k][0];
  const double upperMm = p.level[k][1] == lowerMm ? lowerMm + kSameLevelRise : p.level[k][1];
  const double lower = accScaleByView(&lowerMm, sheet), upper = accScaleByView(&upperMm, sheet);
  lstrCopyField(rec.code, code.c_str(), sizeof(rec.code) - 1);
  rec.start = {0, 0, lower};
  rec.pts[0] = {0, 0, upper};
  rec.pts[1] = {0, 10, lower};
  rec.segCount = 1;
  rec.zum = sheet->zum;
  rec.shoki = ZGB_sCSys.GetShoki(sheet->zum);
  rec.attr = reinterpret_cast<tagACD_BziAttrRec*>(&attr);
  rec.sheet = sheet;
  rec.drawStyle = riserDrawStyle(sheet, k);
  const bool built = acmdRouteGetPartFigure(ctx, sheet, &rec, list, 2, uint8_t(k <= 3 ? k : 4)) == 1;
  *used = attr;   // the sizes the host built the riser with
  return built && list->GetEntryNum() > 0;
}

// When the host built the preview with other sizes than the panel's (a pipe size of 81 to 90 is
// built as 100, a size out of range as the settings' own), the record and the panel take them.
void takeUsedSizes(ACD_TateParm& p, const AGB_CSettingsBlock& used) {
  ACD_TateParm before = p;
  const int k = p.kind;
  if (k == 0) {
    p.width = used.wh[0][0];
    p.height = used.wh[0][1];
  } else if (k == 1) {
    p.diameter = used.diameter[0];
  } else if (k == 2) {
    p.pipe2 = used.pipe[0];
  } else if (k == 3) {
    p.pipe3 = used.pipe[0];
  } else {
    return;   // the refrigerant sizes are built as they are given
  }
  if (p.width == before.width && p.height == before.height && p.diameter == before.diameter &&
      p.pipe2 == before.pipe2 && p.pipe3 == before.pipe3)
    return;
  AGB_sCSys.block.kind = used.kind;
  if (used.kind < 6) AGB_sCSys.block.yoto[used.kind] = int16_t(p.usage[k] & 0xFFFF);
  s_tate.previewOf = p;
  if (!s_tate.panel) return;
  switch (k) {
    case 0: s_tate.panel->SetRectSizes(p); break;
    case 1: s_tate.panel->SetRoundSize(p); break;
    case 2: s_tate.panel->SetPipeSize2(p); break;
    default: s_tate.panel->SetPipeSize3(p); break;
  }
}

int acmdBztateDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  const int16_t zid = BGB_sCSys.curZid;
  BGB_CZum* zum = bgbZidToPtr(zid);
  tagRPT at;
  if (!zum || !zum->firstSheet || !s_tate.panel || !bclbGetMousePos(&at, zid)) return 0;
  BGB_CSheet* sheet = zum->firstSheet;
  if (sheet != s_tate.previewSheet) invalidatePreview();
  ACD_TateParm& p = s_tate.parm;
  s_tate.panel->GetParm(&p);
  const uint8_t type = s_tate.panel->refrType;
  if (AGB_sCSys.GetSekkeiMode() != 0) {
    if (p.kind == 4 && type == ACD_TATE_GAS_LIQUID && zero(p.gas) != zero(p.liquid)) p.gas = p.liquid = 0;
    if (p.kind == 0 && (p.width == 0) != (p.height == 0)) p.width = p.height = 0;
  }
  if (!(s_tate.previewValid && samePreview(p, s_tate.previewOf, type))) {
    invalidatePreview();
    s_tate.previewOf = p;
    s_tate.previewSheet = sheet;
    B_CListForm list;
    AGB_CSettingsBlock used;
    const tagACD_RootContext ctx = acmdRouteOtherCommandContext();
    const bool built = buildPreview(ctx, sheet, p, type, &list, &used);
    takeUsedSizes(p, used);
    if (!built) return 0;
    bdragStartEntry(&list, nullptr, 0, -1, 0, 1);
    const tagRPT base{0, 0};
    bdragSetBasePoint(&base);
    s_tate.previewValid = true;
  }
  bdragDraw(&at, zid);
  return 0;
}

void keepPanelState() {
  if (s_tate.panel) s_tate.refrType = s_tate.panel->refrType;
}

int acmdBztateStep(tagBCD_IF_Item* item) {
  tagBCD_WIZD_Save* rec = &s_rec;
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  switch (item->counter) {
    case BCD_PHASE_START: return bclbWizdEndTrue(item, rec, start(), 0, 0);
    case BCD_PHASE_INPUT: return bclbWizdEndTrue(item, rec, input(item, rec), 0, 0);
    case BCD_PHASE_EXEC: return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, exec() ? 0 : kCreateFailed, 0);
    case BCD_PHASE_END:
      invalidatePreview();
      keepPanelState();
      if (s_tate.panel) {
        if (s_tate.panel->HasWindow()) s_tate.panel->DestroyWindow();
        delete s_tate.panel;
        s_tate.panel = nullptr;
      }
      s_tate.shown = false;
      return bclbWizdEndTrue(item, rec, ACMD_ANS_END, 0, 0);
    case BCD_PHASE_SUSPEND:
      invalidatePreview();
      if (s_tate.panel && s_tate.shown) {
        s_tate.panel->GetParm(&s_tate.parm);
        keepPanelState();
        s_tate.panel->ShowWindow(SW_HIDE);
      }
      return bclbWizdEndTrue(item, rec, ACMD_ANS_SUSPEND, 0, 0);
    case BCD_PHASE_RESUME:
      // The panel hidden at the point input shows the drawing now current: another drawing, or
      // settings changed meanwhile, give it their usages and sizes.
      if (rec->curInput == 0 && s_tate.panel && s_tate.panel->HasWindow() && !s_tate.panel->IsWindowVisible()) {
        s_tate.panel->refrType = s_tate.refrType;
        s_tate.panel->ShowAgain();
      }
      invalidatePreview();
      return bclbWizdEndTrue(item, rec, ACMD_ANS_RESUME, 0, 0);
    default: return 0;
  }
}

}  // namespace

// The command's driver: step 501 places the riser.
int acmdBztateDriver(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_bztate); }

ACMD_STEP(bztate, 501, acmdBztateStep);
ACMD_STEP_SOURCE(bztate);
