// "akiki": equipment placed over a rectangular area by load (501) or by air volume (502). The
// step takes the two corners of the area, checks its load or air volume against the accepted
// range and opens the placement panel of the step in the command bar; Enter places what the
// panel shows, Escape closes the panel and the corners are picked again.
#include "AcmdKiki.h"

#include <cmath>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACD_AKK1.h"
#include "ACD_AKK2.h"
#include "ACMDSRCH.h"
#include "AcmdDriver.h"
#include "AcmdEquipShare.h"
#include "AcmdRouteShared.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "stepkit.h"
#include "bclb_wizdcb.h"
#include "zgb_zumsetubi.h"

// Runs two equipment steps that share one flow and differ by a load flag, which picks the step
// record, the panel and the range check. runStep lets the host's wizard start routine act first
// and passes the call to work only when that answers 0. work takes the first corner, has pickArea
// test the rectangle and open a panel filled from the kept settings, and lets place copy the
// panel's values back and lay out the equipment. The panel pointers and the settings are file-wide
// state, so a panel has to be closed through its close function, which also saves its position and
// clears the pointer.
ACMD_SOURCE_INFO(".\\ACD\\AcmdKiki");

namespace {

constexpr uint32_t kCancel = 0x20000;
constexpr uint32_t kMsgAreaTooSmall = 0x50040001;
// Serves both as the divisor from square millimetres to square metres and as the smallest area a
// pick may have.
constexpr double kSquareMetre = 1000000.0;
constexpr long kMaxValue = 999999;
const char kLoadRange[] = "冷房/暖房全熱負荷の入力範囲内に収まる領域を指定して下さい。";
const char kAirRange[] = "全風量値の入力範囲内に収まる領域を指定して下さい。";

// Settings kept from one run to the next while the host runs.
struct Settings {
  double coolRef = 140.0, heatRef = 134.0;
  int16_t unitKind = 0, model = 45, direction = 0, showInfo = 0;
  double airChanges = 10.0;
  int16_t outletKind = 0, outletSize = 2, boxMode = 1, showInfo2 = 0, showBoxSize = 1;
  uint8_t boxBottomSet = 0;
  double boxBottom = 0.0;
  // Shared by both panels: whichever closes last sets the rectangle handed to the next one, of
  // either step.
  RECT panelRect{-1, 0, 0, 0};
};
Settings s_set;

struct AreaPick {
  tagRPT first{0, 0};
  int16_t zid = 0;
};
AreaPick s_pick;
ACD_AKK1* s_loadPanel = nullptr;
ACD_AKK2* s_airPanel = nullptr;

int32_t s_areaInputWord = 0;

// The panels are closed before the settings are reset, because closing writes the panel rectangle
// into s_set; in the other order an old rectangle would survive the reset.
const bool kRegistered = [] {
  lsysRegisterExitProc([] {
    acmdAkikiCloseLoadPanel();
    acmdAkikiCloseAirPanel();
    s_set = Settings{};
    s_pick = AreaPick{};
    s_areaInputWord = 0;
  });
  return true;
}();

BGB_CZum* currentZum() { return bgbZidToPtr(BGB_sCSys.curZid); }

// Gives 0 when there is no current drawing or no settings record for it, so callers need no check
// of their own.
uint8_t unitsFlag() {
  BGB_CZum* zum = currentZum();
  ZGB_CShoki* sh = zum ? ZGB_sCSys.GetShoki(zum) : nullptr;
  return sh && sh->general.flowUnitStyle == 1 ? 1 : 0;
}

// The rectangle of the two corners in the frame turned by the coordinate angle, normalised.
struct Box {
  double x1, y1, x2, y2;
};
// Both corners are turned back by the angle about the origin, so the sides of a turned area run
// parallel to the axes and plain differences give width and height. The result stays in that
// turned frame, which is why SetArea is given the angle as well.
Box areaBox(const tagRPT& a, const tagRPT& b, double angle) {
  const tagRPT origin{0, 0};
  tagRPT p, q;
  ltransTurnPt(&a, &origin, -angle, &p);
  ltransTurnPt(&b, &origin, -angle, &q);
  tagRAREA r{p.x, p.y, q.x, q.y};
  lfigAreaAdjust(&r);
  return Box{r.x1, r.y1, r.x2, r.y2};
}

// Zero is out of range, so a load or volume that truncates to 0 is rejected like one that is too
// large.
bool inRange(long v) { return v >= 1 && v <= kMaxValue; }

void exclamation(const char* text) { ::MessageBoxA(accMainWnd(), text, nullptr, MB_OK | MB_ICONEXCLAMATION); }

// Steps 501 and 502 share their inputs: two corners and the panel.
constexpr int kInputs = 3;
struct StepRecord {
  AcmdStepTables<kInputs> tables;
  tagBCD_WIZD_Save rec{};
};

void bindRecord(StepRecord& s) {
  // The three entries match inputs 0, 1 and 2 in work: first corner, second corner with the rubber
  // rectangle, and the panel.
  acmdBuildStepRecord(s.rec, acmdSteps_akiki, sizeof(tagBCD_WIZD_Save), {},
                      {{.kind = 1, .promptWord = 1, .guidance = 0x4203, .pick = {}},
                       {.kind = 1, .promptWord = 0x09000201, .guidance = 0x4204, .pick = {}, .inputMode = 0x100,
                        .drag = &acmdAkikiRubberArea},
                       {.kind = 1, .promptWord = 0x10000421, .guidance = 0x4205, .pick = {}}},
                      s.tables);
}

StepRecord s_loadRec, s_airRec;
// Has to stay below the two records: objects in one source file are initialised in order of
// definition, so both exist when they are filled.
const bool kBound = [] {
  bindRecord(s_loadRec);
  bindRecord(s_airRec);
  return true;
}();

// ---- the area pick ---------------------------------------------------------------------------

// Checks the picked rectangle and opens the panel of the step; the status word.
int32_t pickArea(bool load, int16_t zid, tagBCD_WIZD_Save* rec) {
  const double angle = BGB_sCSys.GetCoordAngle();
  // the first corner is the point of input 0
  if (const tagBCD_InputItem* first = acmdWizdItemAt(rec, 0)) s_pick.first = tagRPT{first->point.x, first->point.y};
  const Box b = areaBox(s_pick.first, BGB_sParmData.point, angle);
  const double area = acmdAkikiAreaOf(b.x1, b.y1, b.x2, b.y2);
  if (area < kSquareMetre) {
    if (bmsgSet(kMsgAreaTooSmall, 0, nullptr, 0)) bmsgDispStsBar(0);
    return BCD_CB_REFUSE;
  }
  const double ceiling = acmdAkikiCeilLevel();
  if (load) {
    // Both loads must be in range. With the default references 20 m² gives 2800 cooling and 2680
    // heating, which pass; 7143 m² gives 1000020 cooling and is rejected.
    const long cooling = long(std::trunc(area / kSquareMetre * s_set.coolRef));
    const long heating = long(std::trunc(area / kSquareMetre * s_set.heatRef));
    if (!inRange(cooling) || !inRange(heating)) {
      exclamation(kLoadRange);
      return ACMD_ANS_CANCELLED;
    }
    // Closing an earlier panel first also stores its rectangle in s_set.panelRect, which the new
    // panel reads below.
    acmdAkikiCloseLoadPanel();
    auto* p = new ACD_AKK1();
    p->m_nKind = s_set.unitKind;
    p->m_nDefaultKind = s_set.unitKind;
    p->m_nModel = s_set.model;
    p->m_nDefaultModel = s_set.model;
    p->m_nDirection = s_set.direction;
    p->m_nDefaultDirection = s_set.direction;
    p->m_bShowInfo = s_set.showInfo;
    p->m_dCoolRef = s_set.coolRef;
    p->m_dHeatRef = s_set.heatRef;
    p->SetArea(b.x1, b.y1, b.x2, b.y2, angle);
    p->m_dCeiling = ceiling;
    p->m_bUnitKcal = unitsFlag();
    p->m_zid = zid;
    p->m_rcSaved = s_set.panelRect;
    s_loadPanel = p;
    p->Create(ACD_AKK1_TEMPLATE, bwndGetMainFrame());
    p->ShowWindow(SW_SHOWNOACTIVATE);
  } else {
    // Square metres times millimetres of height gives litres, hence the division by 1000 in the
    // check. For 20 m², a 2500 mm ceiling and 10 air changes the product is 500000, checked as
    // 500. Without an equipment record the ceiling is 0, so the volume is 0 and the area is
    // rejected.
    const unsigned long volume = static_cast<unsigned long>(std::trunc(area / kSquareMetre * ceiling * s_set.airChanges));
    if (!inRange(long(volume / 1000))) {
      exclamation(kAirRange);
      return ACMD_ANS_CANCELLED;
    }
    acmdAkikiCloseAirPanel();
    auto* p = new ACD_AKK2();
    p->m_nKind = s_set.outletKind;
    p->m_nSize = s_set.outletSize;
    p->m_nBoxMode = s_set.boxMode;
    p->m_bShowInfo = s_set.showInfo2;
    p->m_bShowBoxSize = s_set.showBoxSize;
    p->m_dAirChanges = s_set.airChanges;
    p->m_bBoxBottomSet = s_set.boxBottomSet;
    p->m_dBoxBottom = s_set.boxBottom;
    p->SetArea(b.x1, b.y1, b.x2, b.y2, angle);
    p->m_dCeiling = ceiling;
    p->m_bUnitCMH = unitsFlag();
    p->m_zid = zid;
    p->m_rcSaved = s_set.panelRect;
    s_airPanel = p;
    p->Create(ACD_AKK2_TEMPLATE, bwndGetMainFrame());
    p->ShowWindow(SW_SHOWNOACTIVATE);
  }
  BGB_sCSys.cmdBarWord = 1;
  // The panel was shown without being activated, and the focus goes to the main window as well, so
  // keyboard input stays with the command.
  accFocusMainWnd();
  return ACMD_ANS_TAKEN;
}

// Enter on the panel: the settings back, the ceiling level written back, the placement.
void place(bool load) {
  if (load) {
    ACD_AKK1* p = s_loadPanel;
    if (!p) return;
    p->TakeValues();
    s_set.coolRef = p->m_dCoolRef;
    s_set.heatRef = p->m_dHeatRef;
    s_set.unitKind = int16_t(p->m_nKind);
    s_set.model = p->m_nModel;
    s_set.direction = p->m_nDirection;
    s_set.showInfo = p->m_bShowInfo;
    acmdAkikiSetCeilLevel(p->m_dCeiling);
    p->DrawLayout(0x21, -1);
    acmdAkikiCloseLoadPanel();
  } else {
    ACD_AKK2* p = s_airPanel;
    if (!p) return;
    p->TakeValues();
    s_set.outletKind = p->m_nKind;
    s_set.outletSize = p->m_nSize;
    s_set.boxMode = p->m_nBoxMode;
    s_set.showInfo2 = p->m_bShowInfo;
    s_set.showBoxSize = p->m_bShowBoxSize;
    s_set.airChanges = p->m_dAirChanges;
    s_set.boxBottomSet = p->m_bBoxBottomSet;
    s_set.boxBottom = p->m_dBoxBottom;
    acmdAkikiSetCeilLevel(p->m_dCeiling);
    p->PreviewLayout(1);
    p->PlaceLayout(0x21);
    acmdAkikiCloseAirPanel();
  }
  acdSetSysNotify86(0);
}

int32_t work(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, bool load) {
  const uint32_t ev = BGB_sParmData.eventWord;
  switch (item->counter) {
    case BCD_PHASE_START: return ACMD_ANS_START;
    case BCD_PHASE_INPUT:
      // Tested before the input number, so it holds at every input; with no panel open the close
      // call does nothing.
      if (ev & kCancel) {
        // Escape at the panel closes it; the corners are picked again.
        if (load) acmdAkikiCloseLoadPanel();
        else acmdAkikiCloseAirPanel();
        return ACMD_ANS_CANCELLED;
      }
      switch (rec->curInput) {
        case 0:
          s_pick.first = BGB_sParmData.point;
          // The drawing comes from the item when it names one, otherwise the current drawing is
          // used; pickArea hands it to the panel.
          s_pick.zid = item->word1 ? item->word1 : BGB_sCSys.curZid;
          acdSetSysNotify86(1);
          return ACMD_ANS_TAKEN;
        case 1: return pickArea(load, s_pick.zid, rec);
        case 2:
          if (load && s_loadPanel) s_loadPanel->TakeValues();
          if (!load && s_airPanel) s_airPanel->TakeValues();
          return ACMD_ANS_TAKEN;
        default: break;
      }
      // Reached once curInput is past the panel input, whose values were taken in case 2.
      place(load);
      return ACMD_ANS_EXEC;
    case BCD_PHASE_EXEC: place(load); return ACMD_ANS_EXEC;
    case BCD_PHASE_END:
      if (load) acmdAkikiCloseLoadPanel();
      else acmdAkikiCloseAirPanel();
      acdSetSysNotify86(0);
      return ACMD_ANS_END;
    case BCD_PHASE_SUSPEND:
      if (load && s_loadPanel) {
        // The panel is only hidden, and its entries are taken first, so the object carries them
        // until the step resumes.
        s_loadPanel->TakeValues();
        s_loadPanel->ShowWindow(SW_HIDE);
      } else if (!load && s_airPanel) {
        s_airPanel->TakeValues();
        s_airPanel->ShowWindow(SW_HIDE);
      }
      return ACMD_ANS_SUSPEND;
    case BCD_PHASE_RESUME:
      // A panel belongs on screen only at input 2. The unit flag is read again because the
      // drawing's setting may have changed during the suspension.
      if (rec->curInput == 2) {
        if (load && s_loadPanel) {
          s_loadPanel->m_bUnitKcal = unitsFlag();
          s_loadPanel->ShowWindow(SW_SHOWNOACTIVATE);
          s_loadPanel->RedrawPanel();
        } else if (!load && s_airPanel) {
          s_airPanel->m_bUnitCMH = unitsFlag();
          s_airPanel->ShowWindow(SW_SHOWNOACTIVATE);
          s_airPanel->RedrawPanel();
        }
      }
      return ACMD_ANS_RESUME;
    default: return 0;
  }
}

// Start answers -1 for a false end, another non-zero value to be passed on as it is, and 0 when
// work has to handle the phase. A 0 from work returns without an end call.
int runStep(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec, bool load) {
  const int a = bclbWizdStart(item, rec);
  if (a == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (a != 0) return bclbWizdEndTrue(item, rec, a, 0, 0);
  const int32_t answer = work(item, rec, load);
  if (answer == 0) return 0;
  return bclbWizdEndTrue(item, rec, answer, 0, 0);
}

}  // namespace

// ---- computations --------------------------------------------------------------------------

double acmdAkikiRealLength(double length) {
  BGB_CZum* zum = currentZum();
  return accScaleByView2(length, zum ? zum->firstSheet : nullptr);
}

double acmdAkikiAreaOf(double x1, double y1, double x2, double y2, double* dxdy) {
  if (dxdy) {
    dxdy[0] = x2 - x1;
    dxdy[1] = y2 - y1;
  }
  // Each side is converted by itself, so a length factor counts twice: at a factor of 50, 100 x 80
  // on the sheet becomes 5000 x 4000, or 20 m².
  return acmdAkikiRealLength(x2 - x1) * acmdAkikiRealLength(y2 - y1);
}

// The staggered forms fill every other place and complement each other. For counts 3 and 5 the
// grid holds 15, the first stagger 1 * 5 + 1 * 2 = 7 and the second 1 * 5 + 1 * 3 = 8. At 1 x 1
// the first stagger holds 0.
uint32_t acmdAkikiCapacity(const uint32_t counts[2], int arrangement) {
  const uint32_t a = counts[0], d = counts[1];
  switch (arrangement) {
    case ACD_AKIKI_GRID: return a * d;
    case ACD_AKIKI_STAGGER1: return (a / 2) * d + (a % 2) * (d / 2);
    case ACD_AKIKI_STAGGER2: return (a / 2) * d + (a % 2) * ((d + 1) / 2);
    default: return 1;
  }
}

// Each round raises the down count while down/across is below height/width, otherwise the across
// count. For 6 units on 6000 x 4000 (ratio 0.67) the grid goes 1x1, 2x1, 2x2, 3x2 and returns 6;
// asking for 5 ends there too, so the result can exceed the request. A zero width gives ratio 0
// and grows only across. The arrangement has to be one of the three named ones, whose capacity
// rises with the counts and so ends the loop.
uint32_t acmdAkikiFitCounts(uint32_t required, double width, double height, uint32_t counts[2], int arrangement) {
  const double r = width != 0 ? height / width : 0;
  uint32_t c[2] = {1, 1};
  uint32_t cap = acmdAkikiCapacity(c, arrangement);
  while (cap < required) {
    if (double(c[1]) / double(c[0]) < r) ++c[1];
    else ++c[0];
    cap = acmdAkikiCapacity(c, arrangement);
  }
  counts[0] = c[0];
  counts[1] = c[1];
  return cap;
}

double acmdAkikiCeilLevel() {
  ZGB_CZumSetubi* s = zgbZumSetubiOf(currentZum(), BGB_sCSys.curEquip);
  return s ? s->GetCeilLevel() : 0.0;
}

void acmdAkikiSetCeilLevel(double level) {
  if (ZGB_CZumSetubi* s = zgbZumSetubiOf(currentZum(), BGB_sCSys.curEquip)) s->SetCeilLevel(level);
}

// Set to 1 when the first corner is taken and back to 0 after placing or at the end of the step.
void acdSetSysNotify86(int32_t value) {
  s_areaInputWord = value;
  bgbMsgNotify(86, value, 0);
}

// ---- the steps --------------------------------------------------------------------------------

int acmdAkikiRubberArea(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) { return bclbWizdCallBackRubFigArea(item, rec, 1); }

// The rectangle is read after the window is destroyed and before the delete, so the object must
// outlive its window and must not delete itself. The layout call needs the panel too and comes
// first. Repeated calls do nothing.
int acmdAkikiCloseLoadPanel() {
  if (s_loadPanel) {
    s_loadPanel->DrawLayout(1, -1);
    s_loadPanel->DestroyWindow();
    s_set.panelRect = s_loadPanel->m_rcSaved;
    delete s_loadPanel;
    s_loadPanel = nullptr;
  }
  return 0;
}

int acmdAkikiCloseAirPanel() {
  if (s_airPanel) {
    s_airPanel->PreviewLayout(1);
    s_airPanel->DestroyWindow();
    s_set.panelRect = s_airPanel->m_rcSaved;
    delete s_airPanel;
    s_airPanel = nullptr;
  }
  return 0;
}

int acmdAkikiLoadStep(tagBCD_IF_Item* item) { return runStep(item, &s_loadRec.rec, true); }
int acmdAkikiAirStep(tagBCD_IF_Item* item) { return runStep(item, &s_airRec.rec, false); }

// The command's driver: step 501 places ceiling units by load, step 502 outlets by air volume.
int acmdAkikiDriver(tagBCD_IF_Item* item) { return acmdRunCommand(item, acmdSteps_akiki); }

ACMD_STEP(akiki, 501, acmdAkikiLoadStep);
ACMD_STEP(akiki, 502, acmdAkikiAirStep);
ACMD_STEP_SOURCE(akiki);
