// The route panel's slope and transition fields: slope texts "1/n", the fixed and the recent
// slopes, the slope lock, the transition list and value, and the transition length chosen after
// a size change of a rectangular duct.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ACD_ROT1.h"
#include "ACD_ROT1_Host.h"

namespace {

std::string slopeText(int n) {
  char buf[32];
  std::snprintf(buf, sizeof(buf), "1/%d", n);
  return buf;
}

// Inserts a number text before the first item whose number is larger, or appends it.
void insertAscending(ADL_CDialog* dlg, int id, int value) {
  std::string t = std::to_string(value);
  if (dlg->ComboFindExact(id, t) >= 0) return;
  int n = dlg->ComboCount(id);
  for (int i = 0; i < n; ++i) {
    if (std::atof(dlg->ComboItemText(id, i).c_str()) > value) {
      dlg->ComboInsert(id, i, t);
      return;
    }
  }
  dlg->ComboAdd(id, t);
}

// atoi of a slope text's number part, held to the 16-bit word it is kept in: a number past the
// word (or past the int range) reads as the word's limit, never wrapped back into range.
int16_t slopeNumber(const std::string& t) {
  const long long v = std::strtoll(t.c_str(), nullptr, 10);
  return static_cast<int16_t>(std::clamp<long long>(v, INT16_MIN, INT16_MAX));
}

}  // namespace

// Takes "1/n" or a bare n. A refusal leaves its reason in slopeError: 2 when the part before the
// slash is not 1, 3 when n is missing or zero, 4 when it is negative. Success does not clear
// slopeError, so ApplySlopeText resets it first.
bool ACD_ROT1::ParseSlopeText(const char* text, std::string* normalised, int16_t* denominator) {
  std::string t = text ? text : "";
  std::string number = t;
  size_t slash = t.find('/');
  if (slash != std::string::npos) {
    std::string before = t.substr(0, slash);
    if (before.empty() || slopeNumber(before) != 1) {
      slopeError = 2;
      return false;
    }
    number = t.substr(slash + 1);
    if (number.empty()) {
      slopeError = 3;
      return false;
    }
  }
  int n = slopeNumber(number);
  if (n <= 0) {
    if (denominator) *denominator = static_cast<int16_t>(n);
    slopeError = n == 0 ? 3 : 4;
    return false;
  }
  // Rounds down to a multiple of 5: 253 becomes 250. A small number such as 3 becomes 0 and still
  // returns true; the range test in ApplySlopeText is what turns it down.
  n -= n % 5;
  if (denominator) *denominator = static_cast<int16_t>(n);
  if (normalised) *normalised = slopeText(n);
  return true;
}

// On any refusal slopeDen keeps the last good slope and just slopeValid drops. The normalised text
// may already be written when the range test fails, so callers must look at slopeValid before
// using it.
void ACD_ROT1::ApplySlopeText(const char* text, std::string* normalised) {
  slopeError = 0;
  int16_t den = 0;
  if (!ParseSlopeText(text, normalised, &den)) {
    slopeValid = 0;
    return;
  }
  // The limits apply to the rounded number: 1004 has become 1000 and passes, 1005 is refused, and
  // 9 has become 5 and is refused.
  if (den < 10 || den > 1000) {
    slopeError = 1;
    slopeValid = 0;
    return;
  }
  slopeValid = 1;
  slopeDen = den;
  // For pipes the slope is also written to the current usage's row, where ApplyUsage reads it back
  // when that usage is chosen again.
  if (AGB_sCSys.block.kind == AGB_KIND_PIPE) {
    ZGB_CShoki* s = Shoki();
    int16_t usage = AGB_sCSys.GetYoto(AGB_KIND_PIPE);
    if (s && usage >= 0 && usage < ZGB_PIPE_YOTO_COUNT) s->pipeYoto[usage].slope = den;
  }
}

void ACD_ROT1::ApplySlopeCombo() {
  std::string norm;
  ApplySlopeText(CtlText(IDC_ROT1_SLOPE).c_str(), &norm);
  if (!slopeValid) return;
  SetCtlText(IDC_ROT1_SLOPE, norm);
  AddRecentSlope(slopeDen);
}

// Two orders are kept here: recentSlopes runs from newest to oldest, while the combo box runs from
// the largest n to the smallest.
void ACD_ROT1::AddRecentSlope(int16_t n) {
  if (n < 10 || n > 1000) return;
  for (int16_t f : fixedSlopes) {
    if (f == n) return;
  }
  // A slope already remembered moves to the front, which saves it from being dropped next. The
  // combo box stays as it is, because its order does not depend on age.
  for (size_t i = 0; i < recentSlopes.size(); ++i) {
    if (recentSlopes[i] == n) {
      recentSlopes.erase(recentSlopes.begin() + static_cast<long>(i));
      recentSlopes.insert(recentSlopes.begin(), n);
      return;
    }
  }
  recentSlopes.insert(recentSlopes.begin(), n);
  std::vector<int16_t> removed;
  // Fixed and recent slopes share ten places. With 4 fixed and 6 recent ones, a new slope makes 11
  // and the oldest recent one goes.
  while (fixedSlopes.size() + recentSlopes.size() > 10) {
    removed.push_back(recentSlopes.back());
    recentSlopes.pop_back();
  }
  int count = ComboCount(IDC_ROT1_SLOPE);
  // The new item goes before the first smaller number, or at the end: 250 lands between 300 and
  // 200.
  int at = count;
  for (int i = 0; i < count; ++i) {
    if (static_cast<uint32_t>(ComboItemData(IDC_ROT1_SLOPE, i)) < static_cast<uint32_t>(n)) {
      at = i;
      break;
    }
  }
  ComboInsert(IDC_ROT1_SLOPE, at, slopeText(n), static_cast<uintptr_t>(n));
  // Dropped slopes are found by their item data, not by position, since the insertion above has
  // shifted the items.
  for (int16_t r : removed) {
    int items = ComboCount(IDC_ROT1_SLOPE);
    for (int i = 0; i < items; ++i) {
      if (ComboItemData(IDC_ROT1_SLOPE, i) == static_cast<uintptr_t>(r)) {
        ComboDelete(IDC_ROT1_SLOPE, i);
        break;
      }
    }
  }
}

// Replaces the remembered list without touching the combo box or trimming to ten; the trimming
// happens at the next AddRecentSlope.
void ACD_ROT1::SetRecentSlopes(const std::vector<int16_t>* list) {
  if (!list || list == &recentSlopes) return;
  recentSlopes = *list;
}

void ACD_ROT1::GetRecentSlopes(std::vector<int16_t>* list) const {
  if (!list || list == &recentSlopes) return;
  *list = recentSlopes;
}

// A negative direction leaves the chosen direction alone. Locking disables both fields, while
// unlocking gives back the direction list itself and leaves the slope field to OnSlopeDirChange.
void ACD_ROT1::LockSlope(int direction, int lock) {
  slopeLocked = lock;
  if (direction >= 0) SelectChoice(IDC_ROT1_SLOPE_DIR, static_cast<unsigned>(direction));
  EnableCtl(IDC_ROT1_SLOPE_DIR, lock == 0);
  if (lock) EnableCtl(IDC_ROT1_SLOPE, false);
}

void ACD_ROT1::OnSlopeDirChange() {
  slopeDir = ComboGetCurSel(IDC_ROT1_SLOPE_DIR);
  if (slopeDir != 0) {
    if (!slopeLocked) EnableCtl(IDC_ROT1_SLOPE, true);
  } else {
    // Without a slope direction there is no slope to enter, so the level field and its spin are
    // opened instead.
    EnableCtl(IDC_ROT1_SLOPE, false);
    EnableCtl(IDC_ROT1_FL, true);
    EnableCtl(IDC_ROT1_FL_SPIN, true);
  }
  int kind = ComboGetCurSel(IDC_ROT1_KIND);
  if (!connectStepMode && (kind == 2 || kind == 3)) acdRot1RememberedSlopeDir = slopeDir;
}

// The ranges 10 to 90 and 100 to 3000 are the ones ApplyTransition accepts, so a listed value is
// never refused there. Lengths go through insertAscending, which sorts them and drops repeats
// whatever their order in the master.
void ACD_ROT1::FillTransitionList(int angle) {
  ComboReset(IDC_ROT1_TRANS);
  ZGB_CShoki* s = Shoki();
  if (angle) {
    for (const char* a : {"15", "20", "30", "45", "60"}) ComboAdd(IDC_ROT1_TRANS, a);
    if (s && s->marume.transAngle >= 10 && s->marume.transAngle <= 90) {
      insertAscending(this, IDC_ROT1_TRANS, s->marume.transAngle);
    }
    return;
  }
  if (!s) return;
  for (int i = 0; i < 8; ++i) {
    // The eighth pass takes transLengthRound, which lies outside the seven-entry array.
    int16_t l = i < 7 ? s->marume.transLength[i] : s->marume.transLengthRound;
    if (l >= 100 && l <= 3000) insertAscending(this, IDC_ROT1_TRANS, l);
  }
}

// A negative w means that no new size is given: the recorded size stays, and the list is refilled
// just when the field was hidden before.
void ACD_ROT1::ShowTransitionField(int show, int32_t mode, double w, double h) {
  if (show) {
    if (!transShown || w >= 0) FillTransitionList(angleMode);
    transShown = 1;
    transMode = mode;
    if (w >= 0) {
      recordedW = w;
      recordedH = h;
    }
    SetCtlText(IDC_ROT1_TRANS_LABEL, angleMode ? "θ：" : "L：");
  } else {
    transShown = 0;
    transMode = 0;
    recordedW = recordedH = 0;
    // A hidden field counts as valid, so a text refused earlier leaves no mark in transValid.
    transValid = 1;
  }
  ShowCtl(IDC_ROT1_TRANS_LABEL, show != 0);
  ShowCtl(IDC_ROT1_TRANS, show != 0);
}

void ACD_ROT1::ApplyTransition(const char* text) {
  transError = 0;
  int32_t ok = 0;
  double c = acdRouteParseNumber(text, &ok);
  double lo = angleMode ? 10 : 100, hi = angleMode ? 90 : 3000;
  // transError tells the cases apart: 1 for a number out of range, 2 for a text that is no number.
  // The run kind list stays disabled until a good value arrives.
  if (!ok || c < lo || c > hi) {
    transError = ok ? 1 : 2;
    transValid = 0;
    EnableCtl(IDC_ROT1_KIND, false);
    return;
  }
  if (angleMode) {
    AGB_sCSys.transAngle = c;
  } else {
    AGB_sCSys.transLength = c;
  }
  transValue = c;
  MarkChanged();
  transValid = 1;
  // A good transition alone does not reopen the run kind list; width, height and level must be
  // valid as well.
  if (widthValid && heightValid && levelValid) {
    EnableCtl(IDC_ROT1_KIND, true);
    if (!connectStepMode && relayFlag) acmdRouteRelayoutFromPanel(nullptr, 6, 0, 0);
  }
}

// Picks the transition length from the larger of the width and height changes against the recorded
// size. Nothing happens while drawing, when the master does not choose by length, or when the
// field is hidden or in another mode.
void ACD_ROT1::TransitionChoice(int ctlId) {
  if (acmdRouteIsDrawing()) return;
  ZGB_CShoki* s = Shoki();
  if (!s || s->marume.transByLength == 0) return;
  if (!transShown || transMode != 0) return;
  bool widthSide = ctlId == IDC_ROT1_W || ctlId == IDC_ROT1_W_SPIN;
  if (widthSide ? !widthValid : !heightValid) return;
  if (recordedW < 0) return;
  double recH = recordedH;
  if (ctlId == IDC_ROT1_W || ctlId == IDC_ROT1_H) {
    if (recordedH < 0) return;
    if (width == recordedW && height == recordedH) return;
  } else if (recordedH >= 0) {
    if (width == recordedW && height == recordedH) return;
  } else {
    // For the spin controls an unknown recorded height is replaced by the recorded width. The edit
    // fields give up in that case.
    recH = recordedW;
  }
  int dh = std::abs(static_cast<int16_t>(recH) - static_cast<int16_t>(height));
  int dw = std::abs(static_cast<int16_t>(recordedW) - static_cast<int16_t>(width));
  int d = dh > dw ? dh : dw;
  // The limits are inclusive. From 500 x 300 to 700 x 350 the changes are 200 and 50, so d is 200
  // and entry 1 is taken; a change above 400 falls to the seventh entry.
  static const int kLimits[6] = {150, 200, 250, 300, 350, 400};
  int band = 6;
  for (int i = 0; i < 6; ++i) {
    if (d <= kLimits[i]) {
      band = i;
      break;
    }
  }
  SetFieldValue(IDC_ROT1_TRANS, s->marume.transLength[band], 0, nullptr);
}
