// The route panel's sizes and level: number reading, width, height, diameter and level input,
// the level reference, setting a field from a number with snapping to the level step, the four
// spins and the UP/DOWN level history of design mode.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ACC_SizeSpin.h"
#include "ACD_ROT1.h"
#include "ACD_ROT1_Host.h"
#include "framekit.h"

namespace {

// Turns typed texts, spin steps and computed numbers into sizes and levels of the panel and the
// host block. The Apply methods parse a text, store an accepted value and set its valid flag,
// which in turn enables the run-kind and level-reference combos. SetFieldValue formats a number
// and sends it through the same Apply methods; OnSpin and StepLevel both use it. The host holds
// the centre level, while the level field shows the centre, top or bottom according to levelRef.
// The UP/DOWN history is a pair of parallel arrays with upDownIndex at the current entry.
std::string fmt(const char* f, double v) {
  char buf[64];
  std::snprintf(buf, sizeof(buf), f, v);
  return buf;
}

}  // namespace

// A refused text also returns 0, so only the valid flag tells it from a real zero.
double acdRouteParseNumber(const char* text, int32_t* valid) {
  if (!acdRouteIsNumberText(text)) {
    if (valid) *valid = 0;
    return 0;
  }
  double v = std::atof(text);
  // Refuses a zero that starts with a sign or a point: "-0" and ".0" fail, while "0.0", "-5" and
  // ".5" pass.
  if (v == 0 && (text[0] == '-' || text[0] == '.')) {
    if (valid) *valid = 0;
    return 0;
  }
  if (valid) *valid = 1;
  return v;
}

// A refused text leaves the last accepted width in place and locks the run-kind combo. The host
// receives whole numbers: 450.7 is stored there as 450, while width keeps 450.7.
void ACD_ROT1::ApplyWidth(const char* text) {
  int32_t ok = 0;
  double w = acdRouteParseNumber(text, &ok);
  if (!ok || w < 0 || w >= 32767) {
    widthValid = 0;
    EnableCtl(IDC_ROT1_KIND, false);
    return;
  }
  AGB_sCSys.block.wh[0][0] = static_cast<int16_t>(w);
  width = w;
  widthValid = 1;
  MarkChanged();
  if (heightValid && levelValid && transValid) EnableCtl(IDC_ROT1_KIND, true);
}

void ACD_ROT1::ApplyHeight(const char* text) {
  int32_t ok = 0;
  double h = acdRouteParseNumber(text, &ok);
  if (!ok || h < 0 || h > 32767) {
    heightValid = 0;
    EnableCtl(IDC_ROT1_KIND, false);
    EnableCtl(IDC_ROT1_LEVELREF, false);
    return;
  }
  AGB_sCSys.block.wh[0][1] = static_cast<int16_t>(h);
  double old = height;
  height = h;
  heightValid = 1;
  MarkChanged();
  // The centre moves so that the referenced edge stays where it was.
  double c = AGB_sCSys.block.fl[0];
  // With a centre of 2500 and a height going from 300 to 400, the top reference gives 2450 and
  // keeps the top at 2650; the bottom reference gives 2550 and keeps the bottom at 2350.
  if (AGB_sCSys.levelRef == 1) {
    c -= (h - old) / 2;
  } else if (AGB_sCSys.levelRef == 2) {
    c += (h - old) / 2;
  }
  SetLevelInTables(c, c - h / 2);
  if (widthValid && levelValid) EnableCtl(IDC_ROT1_KIND, true);
  if (levelValid && PlanKind() != 2) EnableCtl(IDC_ROT1_LEVELREF, true);
}

void ACD_ROT1::ApplyDiameter(const char* text) {
  int32_t ok = 0;
  double d = acdRouteParseNumber(text, &ok);
  if (!ok || d < 0 || d > 32767) {
    diameterValid = 0;
    EnableCtl(IDC_ROT1_KIND, false);
    return;
  }
  AGB_sCSys.block.diameter[0] = static_cast<int16_t>(d);
  diameter = d;
  diameterValid = 1;
  MarkChanged();
  if (levelValid) EnableCtl(IDC_ROT1_KIND, true);
}

// Takes both values because the host levels hold the centre while the usage table holds the
// bottom. The table is chosen by the host's current kind, and a usage outside it skips only the
// table entry.
void ACD_ROT1::SetLevelInTables(double centre, double bottom) {
  AGB_sCSys.SetAllLevels(centre);
  uint8_t kind = AGB_sCSys.block.kind;
  int count = 0;
  double* table = UsageLevelTable(kind, &count);
  int16_t usage = AGB_sCSys.GetYoto(kind);
  if (usage >= 0 && usage < count) table[usage] = bottom;
}

void ACD_ROT1::ApplyLevel(const char* text) {
  int32_t ok = 0;
  double v = acdRouteParseNumber(text, &ok);
  if (!ok) {
    levelValid = 0;
    EnableCtl(IDC_ROT1_KIND, false);
    if (runKind == 0 && PlanKind() != 2) EnableCtl(IDC_ROT1_LEVELREF, false);
    return;
  }
  if (v < -1000000 || v > 1000000) {
    levelValid = 0;
    return;
  }
  level = v;
  double centre = v, bottom = v;
  // Only a rectangular duct's level can refer to an edge. For 2500 typed with a height of 300, the
  // top reference gives centre 2350 and bottom 2200, the bottom reference 2650 and 2500, the
  // centre reference 2500 and 2350.
  if (ComboGetCurSel(IDC_ROT1_KIND) == 0) {
    double h = AGB_sCSys.block.wh[0][1];
    switch (AGB_sCSys.levelRef) {
      case 1:
        centre = v - h / 2;
        bottom = v - h;
        break;
      case 2:
        centre = v + h / 2;
        bottom = v;
        break;
      default:
        centre = v;
        bottom = v - h / 2;
        break;
    }
  }
  SetLevelInTables(centre, bottom);
  levelValid = 1;
  MarkChanged();
  // The run-kind combo is released once the fields that belong to the current kind are valid too;
  // fields of other kinds are not asked.
  switch (runKind) {
    case 0:
      if (widthValid && heightValid) EnableCtl(IDC_ROT1_KIND, true);
      if (heightValid && PlanKind() != 2) EnableCtl(IDC_ROT1_LEVELREF, true);
      break;
    case 1:
      if (diameterValid) EnableCtl(IDC_ROT1_KIND, true);
      break;
    case 2:
    case 3:
      if (pipeValid) EnableCtl(IDC_ROT1_KIND, true);
      break;
    default:
      if (gasValid && liquidValid) EnableCtl(IDC_ROT1_KIND, true);
      break;
  }
}

// Without a drawing the step is 0, which makes a level step change nothing.
int ACD_ROT1::GetLevelStep(double* step) {
  ZGB_CShoki* s = Shoki();
  if (step) *step = s ? static_cast<double>(s->general.levelStep) : 0.0;
  return 0;
}

void ACD_ROT1::SetFieldValue(int ctlId, double x, int32_t snap, const double* reference) {
  if (ctlId == IDC_ROT1_GAS || ctlId == IDC_ROT1_LIQUID || ctlId == IDC_ROT1_PIPE) return;
  const char* f = DesignMode() ? "%.3f" : "%.2f";
  std::string t = fmt(f, x);
  switch (ctlId) {
    case IDC_ROT1_FL: {
      // A tiny negative number would print as "-0.00", which acdRouteParseNumber refuses, so the
      // sign is dropped.
      if (std::atof(t.c_str()) == 0 && t[0] == '-') t = DesignMode() ? "0.000" : "0.00";
      double step = accFloorLevelStep(Shoki());
      double g = step > 0 ? std::fmod(std::fabs(x), step) : 0;
      // Snaps x to a multiple of the step in the direction of travel from the reference m. With
      // step 50 and x 2530, coming from 2500 gives 2550 and coming from 2600 gives 2500. A value
      // at most 0.1 short of the next multiple is left as it is.
      if (g != 0 && step - g > 0.1 && snap == 1) {
        double m;
        if (reference) {
          m = *reference;
        } else {
          m = acdRouteParseNumber(CtlText(IDC_ROT1_FL).c_str(), nullptr);
        }
        // The neighbouring multiple on the side of zero: 2500 for 2530, and 0 for -30.
        double o = x >= 0 ? x - g : x + g;
        double r;
        if (x == m) {
          r = m;
        } else if (x >= o) {
          r = x > m ? o + step : o;
        } else {
          r = x > m ? o : o - step;
        }
        x = r;
        t = fmt("%.2f", x);
      }
      ApplyLevel(t.c_str());
      break;
    }
    case IDC_ROT1_W:
      ApplyWidth(t.c_str());
      break;
    case IDC_ROT1_H:
      ApplyHeight(t.c_str());
      break;
    case IDC_ROT1_D:
      ApplyDiameter(t.c_str());
      break;
    case IDC_ROT1_TRANS:
      ApplyTransition(t.c_str());
      break;
    case IDC_ROT1_SLOPE: {
      char buf[32];
      // Only the whole part of the magnitude is used as the denominator: 100.7 gives "1/100".
      std::snprintf(buf, sizeof(buf), "1/%d", static_cast<int>(static_cast<int16_t>(std::fabs(x))));
      std::string norm;
      ApplySlopeText(buf, &norm);
      if (slopeValid) SetCtlText(IDC_ROT1_SLOPE, norm);
      return;
    }
    default:
      break;
  }
  // The field shows a whole number although the value applied above keeps its decimals.
  std::string shown = fmt("%.0f", x);
  if (shown != CtlText(ctlId)) SetCtlText(ctlId, shown);
}

// Converts the centre into what the field shows for the new reference: centre 2500 with height 300
// reads 2650 for the top and 2350 for the bottom. An active override supplies its own level and
// height, and round runs are never shifted.
void ACD_ROT1::OnLevelRefChange() {
  double b = levelOverride == 1 ? overrideLevel : AGB_sCSys.block.fl[0];
  level = b;
  int sel = ComboGetCurSel(IDC_ROT1_LEVELREF);
  auto half = [this]() {
    if (levelOverride == 1) return static_cast<double>(overrideHeight / 2);
    return acdRouteParseNumber(CtlText(IDC_ROT1_H).c_str(), nullptr) / 2;
  };
  if (sel == 1) {
    AGB_sCSys.levelRef = 1;
    levelRef = 1;
    if (runKind != 1) b += half();
  } else if (sel == 2) {
    AGB_sCSys.levelRef = 2;
    levelRef = 2;
    if (runKind != 1) b -= half();
  } else {
    AGB_sCSys.levelRef = 0;
    levelRef = 0;
  }
  SetCtlText(IDC_ROT1_FL, fmt("%.0f", b));
}

void ACD_ROT1::OnSpin(int id, int delta) {
  ZGB_CShoki* s = Shoki();
  int field = 0;
  double step = 0, lo = 0, hi = 99999;
  switch (id) {
    case IDC_ROT1_FL_SPIN:
      field = IDC_ROT1_FL;
      step = accFloorLevelStep(s);
      lo = -1000000;
      hi = 1000000;
      break;
    case IDC_ROT1_W_SPIN:
      field = IDC_ROT1_W;
      if (s) {
        // A size equal to the threshold already uses the larger range's step.
        step = AGB_sCSys.block.wh[0][0] < s->marume.rectThreshold ? s->marume.rectStepBelow
                                                                   : s->marume.rectStepFrom;
      }
      break;
    case IDC_ROT1_H_SPIN:
      field = IDC_ROT1_H;
      if (s) {
        step = AGB_sCSys.block.wh[0][1] < s->marume.rectThreshold ? s->marume.rectStepBelow
                                                                   : s->marume.rectStepFrom;
      }
      break;
    case IDC_ROT1_D_SPIN:
      field = IDC_ROT1_D;
      if (s) {
        int16_t d = AGB_sCSys.block.diameter[0];
        step = d < s->marume.roundThreshold1   ? s->marume.roundStep1
               : d < s->marume.roundThreshold2 ? s->marume.roundStep2
                                               : s->marume.roundStep3;
      }
      break;
    default:
      return;
  }
  double v = acdRouteParseNumber(CtlText(field).c_str(), nullptr);
  double next = delta < 0 ? v + step : v - step;
  // A step past a limit is undone, not clamped: 30 stepped down by 50 stays 30.
  if (next < lo || next > hi) next = delta < 0 ? next - step : next + step;
  SetFieldValue(field, next, 0, nullptr);
  if (id == IDC_ROT1_FL_SPIN) levelTyped = 1;
  if (id == IDC_ROT1_W_SPIN || id == IDC_ROT1_H_SPIN) TransitionChoice(id);
}

void ACD_ROT1::EnableUpDown(int on) {
  EnableCtl(IDC_ROT1_UP, on != 0);
  EnableCtl(IDC_ROT1_DOWN, on != 0);
}

// Starts the history with one entry marked -2, which StepLevel treats as fixed.
int ACD_ROT1::ResetUpDownPoints() {
  upDownMarks.RemoveAll();
  upDownLevels.RemoveAll();
  upDownIndex = 0;
  int8_t mark = -2;
  upDownMarks.Add(&mark);
  upDownLevels.Add(&level);
  return 0;
}

int ACD_ROT1::PushUpDownPoint() {
  int8_t mark = 0;
  upDownMarks.Add(&mark);
  upDownLevels.Add(&level);
  ++upDownIndex;
  return 0;
}

// The first entry cannot be removed, so the arrays are never emptied here.
int ACD_ROT1::PopUpDownPoint() {
  if (upDownIndex == 0) return -1;
  upDownMarks.RemoveAt(upDownMarks.GetSize() - 1);
  upDownLevels.RemoveAt(upDownLevels.GetSize() - 1);
  --upDownIndex;
  return 0;
}

int ACD_ROT1::GetUpDownMark() {
  if (upDownIndex < 0 || static_cast<uint32_t>(upDownIndex) >= upDownMarks.GetSize()) return -2;
  return upDownMarks[upDownIndex];
}

double ACD_ROT1::GetUpDownLevel() {
  if (upDownIndex < 0 || static_cast<uint32_t>(upDownIndex) >= upDownLevels.GetSize()) return level;
  return upDownLevels[upDownIndex];
}

// The mark records where the level stands against the recorded one: 1 a step above, 0 at it, -1 a
// step below. From 2500 with step 100, up gives 2600, a second up is refused, and down returns to
// 2500.
int ACD_ROT1::StepLevel(int sign) {
  if (upDownIndex < 0 || static_cast<uint32_t>(upDownIndex) >= upDownMarks.GetSize()) return 0;
  int8_t& mark = upDownMarks[upDownIndex];
  double recorded = upDownLevels[upDownIndex];
  if (mark == -2) {
    RedrawPanel();
    GiveFocusBack();
    return 0;
  }
  if (lfigCmpr1D(recorded, level) == 0) mark = 0;
  if (mark == sign) {
    RedrawPanel();
    GiveFocusBack();
    return 0;
  }
  double step = 0;
  GetLevelStep(&step);
  // Stepping back takes the recorded level itself, so it returns exactly even if the step setting
  // has changed.
  double next = mark == -sign ? recorded : level + sign * step;
  double old = level;
  SetFieldValue(IDC_ROT1_FL, next, 0, nullptr);
  mark = static_cast<int8_t>(mark + sign);
  RedrawPanel();
  GiveFocusBack();
  int r = acmdRouteRelayoutFromPanel(nullptr, 5, 0, connectStepMode);
  // -1 means that no junction was pending, so the step stands; any other non-zero result restores
  // the level and the mark.
  if (r != 0 && r != -1) {
    SetFieldValue(IDC_ROT1_FL, old, 0, nullptr);
    upDownMarks[upDownIndex] = static_cast<int8_t>(upDownMarks[upDownIndex] - sign);
  }
  return r;
}

int ACD_ROT1::StepLevelUp() { return StepLevel(1); }
int ACD_ROT1::StepLevelDown() { return StepLevel(-1); }
