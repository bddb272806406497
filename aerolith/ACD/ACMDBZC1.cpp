// Member creation by code (steps 501 and 503 of its own table): the code typed or taken from a
// picked member, the member's values, its points (taking over the sizes and level of a member
// picked), and the member made, a long run in pieces of its standard length.
#include "ACMDBZC1.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>
#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "ACC_FigNode.h"
#include "ACC_Geom.h"
#include "ACC_MainDataGuard.h"
#include "ACC_RecInit.h"
#include "ACD_BziSizeDsp.h"
#include "ACD_Bzi_Denpyo.h"
#include "ACMDDBBZ.h"
#include "AcmdStepRecord.h"
#include "aif_xbuzai.h"
#include "codekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "geomkit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "ventui.h"

constinit tagACMD_CmdSteps acmdBziCodeStepTable = {1, 0, {}, {}, 3, 0x4A, 0x2, nullptr};

// The record of the two steps: the host part, then the step's own data.
struct tagACMD_BziCodeRec {
  tagBCD_WIZD_Save host;
  int16_t valueCount;
  int16_t levelRow;
  BGB_CSheet* sheet;
  ACD_Bzi_Denpyo* voucher;
  uint8_t sheetTaken;
};

ACMD_SOURCE_INFO(".\\ACD\\ACMDBZC1.cpp");
[[maybe_unused]] static const bool s_sourceSet = acmdSetStepSource(acmdBziCodeStepTable, &acmdSourceInfo);

namespace {

constexpr int kInputCode = 0, kInputKind = 1, kInputValues = 2, kInputPoints = 3;
constexpr uint32_t kEvPoint = 0x1, kEvNumber = 0x4, kEvNoPoint = 0x200, kEvEnter = 0x400, kEvBack = 0x20000;
constexpr double kPieceTolerance = 0.0002;
// A point given with no drawing to lay the member in: the step ends.
constexpr int32_t kNoDrawing = INT32_MIN;

// The statics of the step, made at its first call in this order.
struct Statics {
  tagACD_BziCreateParm parm{};
  std::unique_ptr<ACD_Bzi_Denpyo> voucher;
  std::unique_ptr<ACD_BziSizeDsp> bar;
  int32_t values[8] = {0, 0, 0, 0, 0, 0, 0, 0};
  uint8_t block[64] = {};
  tagACD_BziEndLine line, prevLine;
  tagACD_BziPointSnap snap;
  char lastFamily[5] = {0};
  char lastKind[13] = {0};
  Statics() {
    accInitSettingsParm(&parm);
    voucher = std::make_unique<ACD_Bzi_Denpyo>(nullptr, 1);
    bar = std::make_unique<ACD_BziSizeDsp>();
    acmdBziEndLineClear(&line);
    acmdBziEndLineClear(&prevLine);
  }
};
Statics& S() {
  static Statics s;
  return s;
}

tagACMD_BziCodeRec s_rec{};
AcmdStepTables<4> s_tables;

// The rows are built as those of the developer step table are.
tagACMD_StepInput inputRow(uint32_t prompt, int32_t word, int16_t guidance, uint32_t pick, int32_t pickHost,
                           uint32_t input) {
  return acmdDebugInputRow(prompt, word, guidance, pick, pickHost, input);
}

tagACMD_StepInput pointsRow() {
  tagACMD_StepInput r =
      acmdDebugWithCallback(inputRow(0x01000601, 0, 18406, 0x0100FFFF, 0x700, 0x0201), 0x101, &acmdBziCodeTempForm);
  r.inputFunc2 = &acmdBziCodeRubberBand;
  return r;
}

[[maybe_unused]] const bool s_built = acmdBuildStepRecord(
    s_rec.host, acmdBziCodeStepTable, sizeof s_rec, {.optionWord = 178, .optionWord2 = 0},
    {inputRow(0x000005A0, 0, 18385, 0x01000001, 0, 0x0100), inputRow(0x000005A0, 1, 18386, 0x01000001, 0x500, 0x0100),
     inputRow(0x00000402, 0, 18388, 0x01000008, 0x700, 0x0100), pointsRow()},
    s_tables);

bool fullForm() { return acmdBziCodeStepTable.stepNo == 501; }

AbzBziParm& member() { return *S().voucher; }

BGB_CSheet* currentSheet() {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  return zum ? zum->firstSheet : nullptr;
}

void message(uint32_t code) {
  bmsgSet(code, 4, nullptr, 0);
  bmsgDispMsgBox(0);
}

void closeVoucher() {
  if (S().voucher->HasWindow() || S().voucher->IsCreated()) S().voucher->DestroyWindow();
}

void closeBar() {
  if (S().bar->HasWindow()) S().bar->DestroyWindow();
  S().bar->SetViewPanel(nullptr);
}

// The size slot `slot` of the settings block for the member's size kind: width and height, the
// diameter, or the third size (a pipe's nominal size).
struct SlotSize {
  int16_t w, h;
};
SlotSize slotSize(int slot) {
  const AGB_CSettingsBlock& b = AGB_sCSys.block;
  const AbzBziParm& m = member();
  const int k = std::clamp(slot, 0, 3);
  if (m.flagWH) return {b.wh[k][0], b.wh[k][1]};
  if (m.flagDiameter) return {b.diameter[k], 0};
  return {b.pipe[k], 0};
}

// The bar's selections after the values input (afterValues) or after a point or a step back.
void setBarSelections(bool afterValues) {
  ACD_BziSizeDsp* bar = S().bar.get();
  if (!bar->HasWindow()) return;
  AbzBziParm& m = member();
  const int p = std::max(0, m.PointCount() - 1);
  const int r = m.curRow;
  auto set = [bar](int L, int S) {
    bar->SetFLIndex(L);
    bar->SetSizeIndex(S);
  };
  if (m.flagRun) return set(p, 0);
  if (!m.StsDenpyo()) return set(p, p);
  if (r < 0) return set(0, 0);
  bar->SetSizeIndex(r);
  if (m.flagWH) return m.flagAlternate ? (afterValues ? set(r, 0) : set(0, r)) : set(r, r);
  if (m.flagDiameter) return set(0, r);
  if (m.flagThird) return m.flagAlternate ? set(r, r) : set(0, r);
  set(0, 0);
}

// The bar shows the settings' values again for its level row and size slot.
void refreshBar() {
  if (fullForm() && S().bar->HasWindow()) S().bar->Refresh();
}

void takeLevelRow() {
  if (S().bar->HasWindow()) s_rec.levelRow = int16_t(S().bar->GetFLIndex());
}

// The settings' member shape follows the member's size kind.
uint8_t shapeOf(const AbzBziParm& m) { return m.flagWH ? 2 : m.flagDiameter ? 3 : 0; }

int32_t checkCode(bool picked) {
  tagACD_BziCreateParm& parm = S().parm;
  for (char& c : parm.code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  bobjSendStatic(FIG_KIND_MEMBER, s_rec.sheet, 0xE0050001u, nullptr);
  S().voucher->SetCode(parm.code, true);
  AbzBziParm& m = member();
  if (!m.StsBziDll()) {
    message(0x50040026);
    return BCD_ASK_AGAIN;
  }
  if (m.category == 3 || (m.category >= 12 && m.category <= 14)) {
    message(0x50040027);
    return 0x2000001;
  }
  std::snprintf(S().lastFamily, sizeof S().lastFamily, "%.4s", parm.code);
  std::snprintf(S().lastKind, sizeof S().lastKind, "%s", parm.code + std::min<size_t>(4, std::strlen(parm.code)));
  AGB_sCSys.block.kind = shapeOf(m);
  return picked ? bcdMove(2) : bcdMove(1);
}

int32_t codeInput(tagBCD_WIZD_Save* rec) {
  s_rec.sheetTaken = 0;
  tagACD_BziCreateParm& parm = S().parm;
  const uint32_t ev = BGB_sParmData.eventWord;
  B_FigNode* picked = rec->inputItems ? rec->inputItems[kInputCode].node : nullptr;
  if ((ev & kEvPoint) && picked) {
    char code[32] = {0};
    if (bfigIsAlive(picked) != 1 || !zfigBziGetBziCode(picked, code) || !code[0]) return BCD_ASK_AGAIN;
    std::snprintf(parm.code, sizeof parm.code, "%.12s", code);
    return checkCode(true);
  }
  if (ev & kEvEnter) {
    std::snprintf(parm.code, sizeof parm.code, "%s", std::strlen(S().lastFamily) == 4 ? S().lastFamily : "DDCT");
    return BCD_TAKE_NEXT;
  }
  if (!(ev & kEvNumber)) return BCD_ASK_AGAIN;
  if (std::strlen(BGB_sParmData.text) != 4) {
    message(0x50040039);
    return 0x2000001;
  }
  std::snprintf(parm.code, sizeof parm.code, "%.12s", BGB_sParmData.text);
  return BCD_TAKE_NEXT;
}

int32_t kindInput() {
  tagACD_BziCreateParm& parm = S().parm;
  const uint32_t ev = BGB_sParmData.eventWord;
  std::string kind;
  if (ev & kEvEnter) {
    if (S().lastKind[0]) kind = S().lastKind;
    else if (std::strcmp(parm.code, "DDCT") == 0) kind = "D01STT";
    else return BCD_ASK_AGAIN;
  } else if (ev & kEvNumber) {
    kind = BGB_sParmData.text;
    if (kind.empty()) return BCD_ASK_AGAIN;
  } else {
    return BCD_ASK_AGAIN;
  }
  // The kind follows the family (a code holds twelve characters at most).
  const std::string code = std::string(parm.code, strnlen(parm.code, 4)) + kind;
  if (code.size() >= sizeof parm.code) {
    message(0x50040026);
    return BCD_ASK_AGAIN;
  }
  std::snprintf(parm.code, sizeof parm.code, "%s", code.c_str());
  return checkCode(false);
}

// The member values dialog: the settings copy, the member's code, the value slots and block;
// on OK all come back, the port sizes into the size slots.
bool valuesDialog() {
  AbzBziParm& m = member();
  ACC_CMainDataGuard guard(1, 1);
  AIF_XBuzai dlg(bwndGetMainFrame());
  accCopyAgbSettings(&dlg.settings, &AGB_sCSys.block);
  std::snprintf(dlg.code, sizeof dlg.code, "%s", S().parm.code);
  std::memcpy(dlg.values, S().values, sizeof dlg.values);
  std::memcpy(dlg.block, S().block, sizeof dlg.block);
  dlg.ports = std::clamp(m.sizeSlots, 0, 4);
  dlg.twoSizes = m.flagWH;
  dlg.flag = 1;   // the port sizes are given here
  for (int k = 0; k < dlg.ports; ++k) {
    const SlotSize s = slotSize(k);
    dlg.portSize[k][0] = s.w;
    dlg.portSize[k][1] = s.h;
  }
  if (dlg.DoModal() != IDOK) return false;
  AGB_sCSys.block = dlg.settings;
  for (int k = 0; k < dlg.ports; ++k) {
    AGB_CSettingsBlock& b = AGB_sCSys.block;
    if (m.flagWH) {
      b.wh[k][0] = dlg.portSize[k][0];
      b.wh[k][1] = dlg.portSize[k][1];
    } else if (m.flagDiameter) {
      b.diameter[k] = dlg.portSize[k][0];
    } else if (m.flagThird) {
      b.pipe[k] = dlg.portSize[k][0];
    }
  }
  std::memcpy(S().values, dlg.values, sizeof dlg.values);
  std::memcpy(S().block, dlg.block, sizeof dlg.block);
  return true;
}

int32_t valuesInput() {
  const uint32_t ev = BGB_sParmData.eventWord;
  AbzBziParm& m = member();
  if (!(ev & kEvEnter)) {
    if (!(ev & kEvNumber)) return BCD_ASK_AGAIN;
    if (s_rec.valueCount < 8) S().values[s_rec.valueCount++] = int32_t(std::lround(BGB_sParmData.value));
    if (s_rec.valueCount < 8) return BCD_TAKE_STAY;
    // The eighth value ends the values as Enter does: the points are asked for with the member
    // parameters of the first point read (and the windows open), not with none.
  }
  if (s_rec.valueCount < m.valueLimit && fullForm() && !valuesDialog()) return 0x2000001;
  m.SetPointCount(0);
  m.createParm = &S().parm;
  if (fullForm() && m.StsDenpyo()) {
    closeVoucher();
    if (S().voucher->HasWindow()) return BCD_ASK_AGAIN;
    S().voucher->voucherValue = acmdBziCodeVoucherByte();
    if (!S().voucher->Create(ACD_BZI_DENPYO_TEMPLATE, bwndGetMainFrame())) {
      closeVoucher();
      return BCD_ASK_AGAIN;
    }
    // Shown beside the command bar, as the member placement shows it.
    S().voucher->ShowWindow(SW_SHOWNOACTIVATE);
  }
  m.SetPointCount(1);
  if (!m.GetBziParm()) return ACMD_ANS_EXEC;
  if (!fullForm()) {
    acmdBziEndLineClear(&S().line);
    acmdBziEndLineClear(&S().prevLine);
    return bcdMove(1);
  }
  ACD_BziSizeDsp* bar = S().bar.get();
  closeBar();
  bar->SetShownRecord(&S().parm);
  // The bar outlives the drawing it was last shown for: it takes the settings of the sheet the
  // member is made on.
  bar->SetShoki(s_rec.sheet && s_rec.sheet->zum ? ZGB_sCSys.GetShoki(s_rec.sheet->zum) : nullptr);
  bar->SetBziCode(S().parm.code);
  bar->m_name = m.kindName;
  bar->m_sized = m.flagWH || m.flagDiameter || m.flagThird;
  bar->m_twoSizes = m.flagWH;
  bar->m_pipe = m.flagThird;
  const SlotSize s0 = slotSize(0);
  bar->m_W = s0.w;
  bar->m_H = s0.h;
  bar->m_height = int32_t(std::lround(AGB_sCSys.block.fl[0]));
  if (!bar->Create(ACD_BZISIZEDSP_TEMPLATE, bwndGetMainFrame())) {
    closeBar();
    return BCD_ASK_AGAIN;
  }
  bar->ShowWindow(SW_SHOWNOACTIVATE);
  accFocusMainWnd();
  bar->SetViewPanel(m.StsDenpyo() ? S().voucher.get() : nullptr);
  setBarSelections(true);
  takeLevelRow();
  acmdBziEndLineClear(&S().line);
  acmdBziEndLineClear(&S().prevLine);
  return bcdMove(1);
}

// The level taken over from a member met: every level from the level row to the twentieth.
void takeLevel(double level) {
  BGB_CSheet* sheet = s_rec.sheet;
  const double v = accScaleByView2(level, sheet);
  for (int k = std::max<int>(0, s_rec.levelRow); k < 20; ++k) AGB_sCSys.block.fl[k] = v;
}

// The member's half height added for level reference 1, taken off for 2.
double byReference(double level, double half) {
  const double h = accScaleByView(&half, s_rec.sheet);
  switch (acmdBziCodeLevelReference()) {
    case 1: return level + h;
    case 2: return level - h;
    default: return level;
  }
}

// The take-over of sizes and level from the member under the point (steps 4 to 7 of a point).
void takeOver(tagBCD_IF_Item* item, tagRPT* point) {
  AbzBziParm& m = member();
  if (!acmdBziCodeTakeOverSwitch() || (!m.allSlots && !m.takeOverMode)) return;
  uint8_t flags[4];
  for (int k = 0; k < 4; ++k) flags[k] = m.allSlots ? 1 : m.takeOver[k];
  const bool levelToo = s_rec.levelRow >= 0 && (((m.flagWH | m.flagDiameter) == 1) || m.PointCount() <= 2);
  tagZFG_BziGetSizeParm q;
  q.pt = *point;
  q.zid = item->word1;
  q.sheetWord = item->word2;
  const int16_t kind = zfigBziGetSize(nullptr, 1, 0, &q, nullptr);
  if (kind != ZFG_SIZE_SIDE && kind != ZFG_SIZE_END0 && kind != ZFG_SIZE_END) return;
  if (!s_rec.sheetTaken && q.node) {
    if (BGB_CSheet* sh = accNodeSheet(q.node)) s_rec.sheet = sh;
    s_rec.sheetTaken = 1;
  }
  const bool side = kind == ZFG_SIZE_SIDE;
  // What was met: the member's reference point and the point on it that answers the pick (an
  // end: its inner point and the end point; a side: the foot on the axis), and its two levels.
  const tagRPT3 ref = q.p[0];
  const tagRPT3 at = side ? q.p[0] : q.p[2];
  const double level1 = q.p[0].z, level2 = side ? q.p[4].z : q.p[2].z;
  const int found = q.node ? (side ? 0 : q.endNo) : -1;
  if (!side) {
    AGB_CSettingsBlock& b = AGB_sCSys.block;
    for (int k = 0; k < 4; ++k) {
      if (!flags[k]) continue;
      if (m.flagWH) {
        const bool turned = q.sideCode == 2;
        b.wh[k][0] = turned ? q.height : q.width;
        b.wh[k][1] = turned ? q.width : q.height;
      } else if (m.flagDiameter) {
        b.diameter[k] = q.width;
      } else if (m.flagThird) {
        b.pipe[k] = q.third ? q.third : q.pipeSize;
      }
    }
  }
  if (found == -1) return;
  const tagRPT atPlan{at.x, at.y}, refPlan{ref.x, ref.y};
  const bool first = m.PointCount() == 1;
  const bool lineStart = first && (m.flagRun || acmdBziCodeVoucherByte() == 2);
  if (!side) {
    *point = atPlan;
    if (lineStart && !lchkposPtPt(&refPlan, point)) S().line = {1, refPlan, *point};
  } else if (lineStart && !lchkposPtPt(&refPlan, point)) {
    S().line = {1, refPlan, *point};
  }
  if (!levelToo) return;
  double level = side ? double(int16_t((level1 + level2) / 2.0)) : double(int16_t(level2));
  if (m.flagWH) {
    const int row = std::clamp<int>(s_rec.levelRow, 0, 3);
    if (!side) {
      level = byReference(level, slotSize(row).h / 2.0);
    } else if (q.shape == 2) {
      level = byReference(level, double(int16_t((q.sideCode == 2 ? q.width : q.height) / 2)));
    }
  }
  takeLevel(level);
  refreshBar();
}

int32_t stepBack() {
  AbzBziParm& m = member();
  if (m.PointCount() <= 1) return 0x2000001;
  for (;;) {
    m.SetPointCount(m.PointCount() - 1);
    if (!m.GetBziParm()) return ACMD_ANS_EXEC;
    if (m.takeOverMode == 2) {
      if (m.PointCount() <= 1) return 0x2000001;
      continue;
    }
    s_rec.sheet = currentSheet();
    s_rec.sheetTaken = 0;
    if (fullForm()) {
      setBarSelections(false);
      takeLevelRow();
    }
    return 0x2000001;
  }
}

int32_t pointsInput(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  AbzBziParm& m = member();
  tagACD_BziCreateParm& parm = S().parm;
  const uint32_t ev = BGB_sParmData.eventWord;
  if (ev & kEvEnter) {
    m.SetPointCount(m.PointCount() - 1);
    return bcdMove(1);
  }
  if (!(ev & kEvPoint)) return (ev & kEvBack) ? stepBack() : BCD_ASK_AGAIN;
  if (ev & kEvNoPoint) return BCD_ASK_AGAIN;
  // What was typed into the bar is taken first.
  if (fullForm() && S().bar->HasWindow()) {
    if (!S().bar->ReadValues()) return BCD_ASK_AGAIN;
    S().bar->StoreFL();
    S().bar->StoreSize();
    takeLevelRow();
  }
  S().prevLine = S().line;
  S().line.valid = 0;
  tagRPT point = BGB_sParmData.point;
  takeOver(item, &point);
  if (!S().line.valid && S().prevLine.valid) {
    tagRPT foot;
    if (lptVertToLine(&point, &S().prevLine.a, &S().prevLine.b, &foot) == 0) point = foot;
  }
  rec->inputValue.pt = point;
  double level = AGB_sCSys.block.fl[std::clamp<int>(s_rec.levelRow, 0, 19)];
  const tagRPT3 p{point.x, point.y, accScaleByView(&level, s_rec.sheet)};
  const int n = m.PointCount();
  if (n == 1) {
    parm.start = p;
    if (!s_rec.sheetTaken) {
      BGB_CSheet* sheet = currentSheet();
      if (!sheet) return kNoDrawing;
      s_rec.sheet = sheet;
    }
    for (tagRPT3& q : parm.pts) q = p;
  } else if (n >= 2 && n <= 20 && m.takeOverMode != 2) {
    for (int k = n - 2; k < 19; ++k) parm.pts[k] = p;
  }
  if (S().snap.snap) {
    S().snap.last = point;
    S().snap.lineValid = S().line.valid;
    S().snap.lineA = S().line.a;
  }
  if (m.PointCount() >= m.PointCapacity()) return bcdMove(1);
  for (;;) {
    m.SetPointCount(m.PointCount() + 1);
    if (!m.GetBziParm()) return ACMD_ANS_EXEC;
    if (m.takeOverMode != 2) break;
    if (m.PointCount() >= m.PointCapacity()) return bcdMove(1);
  }
  if (fullForm()) {
    setBarSelections(false);
    takeLevelRow();
  }
  return (ev & kEvBack) ? 0x2000001 : BCD_TAKE_STAY;
}

B_FigNode* createPiece() { return bobjCreate(s_rec.sheet, FIG_KIND_MEMBER, 6, &S().parm, 1); }

void joint(B_FigNode* piece) { zfigSetBziSetugoInfo(piece, 0, 0, nullptr, nullptr); }

int create(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  closeBar();
  AbzBziParm& m = member();
  tagACD_BziCreateParm& parm = S().parm;
  const tagRPT3 P0 = parm.start, P1 = parm.pts[0];
  double total = m.PointCount() > 1 ? lfig3dLengPtPt(&P0, &P1) : 0;
  const uint8_t division = acmdBziCodeDivisionByte();
  if (m.flagRun && !m.flagUndivided && (division == 3 || division == 4)) total = 0;
  parm.length = 0;
  if (!s_rec.sheet) s_rec.sheet = currentSheet();
  parm.sheet = nullptr;
  parm.zum = s_rec.sheet ? s_rec.sheet->zum : nullptr;
  parm.shoki = parm.zum ? ZGB_sCSys.GetShoki(parm.zum) : nullptr;
  parm.segCount = uint8_t(std::clamp(m.PointCount() - 1, 0, 19));
  parm.flag552 = 1;
  parm.flag553 = 0;
  parm.drawStyle = 0;
  auto done = [&](int32_t answer) {
    closeVoucher();
    return bclbWizdEndTrue(item, rec, answer, 0, 0);
  };
  B_FigNode* piece = createPiece();
  if (!piece) {
    message(0x50040025);
    return done(ACMD_ANS_EXEC);
  }
  auto single = [&](B_FigNode* made) {
    joint(made);
    return done(ACMD_ANS_EXEC);
  };
  if (!m.flagRun || m.flagUndivided || lfigCmpr0D(total) <= 0) return single(piece);
  const double s = accScaleByView2(parm.length, s_rec.sheet);
  if (std::fabs(total - s) < kPieceTolerance) return single(piece);
  if (total < s) {
    if (bobjDelete(piece, 0) != 0) return bclbWizdEndFalse(item, rec, 0x2103000F, 0);
    parm.length = total;
    parm.start = P0;
    parm.pts[0] = parm.pts[1] = P1;
    piece = createPiece();
    if (!piece) {
      message(0x50040025);
      return done(ACMD_ANS_EXEC);
    }
    return single(piece);
  }
  // The first piece stands as the host made it (its far end in the point list); the others are
  // laid from there on, each joined to the one before. The first is joined too: its start may
  // stand on the member a point was picked on, which would stay open otherwise.
  joint(piece);
  const tagACMD_BziCodePieces pieces = acmdBziCodePieces(total, s);
  auto next = [&](double length) {
    parm.length = length;
    parm.start = parm.pts[0];
    parm.pts[0] = parm.pts[1] = P1;
    B_FigNode* made = createPiece();
    if (made) joint(made);
    return made;
  };
  for (int k = 2; k <= pieces.whole; ++k)
    if (!next(0)) return bclbWizdEndFalse(item, rec, 0x2103000F, 0);
  if (pieces.rest > 0 && !next(pieces.rest)) return bclbWizdEndFalse(item, rec, 0x2103000F, 0);
  return done(ACMD_ANS_EXEC);
}

int32_t startPhase() {
  s_rec.valueCount = 0;
  s_rec.levelRow = -1;
  tagACD_BziCreateParm& parm = S().parm;
  parm.attr = reinterpret_cast<tagACD_BziAttrRec*>(&AGB_sCSys.block);
  parm.valueSlot = S().values;
  parm.valueBlock = S().block;
  AbzBziParm& m = member();
  m.modeWord = 3;
  m.stepRecord = &s_rec.host;
  m.snapRecord = &S().snap;
  S().snap.snap = 0;
  s_rec.voucher = S().voucher.get();
  s_rec.sheet = currentSheet();
  return ACMD_ANS_START;
}

}  // namespace

void acmdBziEndLineClear(tagACD_BziEndLine* line) {
  if (line) *line = tagACD_BziEndLine{};
}

tagACMD_BziCodePieces acmdBziCodePieces(double total, double standard) {
  tagACMD_BziCodePieces out;
  if (std::fabs(total - standard) < kPieceTolerance || total < standard || standard <= 0) return out;
  out.whole = int(std::floor(total / standard));
  const double r = std::fmod(total, standard);
  out.rest = std::fabs(r) > kPieceTolerance ? r : 0;
  return out;
}

uint8_t& acmdBziCodeTakeOverSwitch() { return AGB_sCSys.popIn; }
uint8_t& acmdBziCodeLevelReference() { return AGB_sCSys.block.byte464; }
uint8_t& acmdBziCodeDivisionByte() { return AGB_sCSys.block.reserved470[0]; }
uint8_t& acmdBziCodeVoucherByte() { return AGB_sCSys.block.basePoint; }

int acmdBziCodeRubberBand(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  // From the last point given (a member picked for its code is no point of the member).
  if (!member().inputActive || member().PointCount() < 2 || !rec || !rec->pickList || rec->pickList->GetSize() == 0)
    return 0;
  const tagBCD_PickRec& last = *rec->pickList->GetAt(rec->pickList->GetSize() - 1);
  tagRPT mouse;
  if (!bclbGetMousePos(&mouse, last.zid)) return 0;
  const tagACD_BziPointSnap& snap = S().snap;
  // The last point as the step took it (it may have come onto a member's end).
  const tagRPT from = snap.snap ? snap.last : tagRPT{last.point.x, last.point.y};
  if (snap.lineValid == 1) {
    if (lchkposPtPt(&from, &snap.lineA)) return 0;
    tagRPT foot;
    if (lptVertToLine(&mouse, &from, &snap.lineA, &foot) == 0) mouse = foot;
  }
  bclbSetRubSeg(last.zid, &from, &mouse, 0);
  return 0;
}

int acmdBziCodeTempForm(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  if (!rec || !rec->pickList) return 0;
  // The points given at the points input, in pick order: the last picks of the list (a member
  // picked for its code comes before them).
  std::vector<tagBCD_PickRec> picks;
  const int n = rec->pickList->GetSize();
  const int given = std::min(n, std::max(0, member().PointCount() - 1));
  for (int i = n - given; i < n; ++i) picks.push_back(*rec->pickList->GetAt(i));
  if (picks.size() <= 1) return 0;
  B_CListForm form;
  B_CFormVctPt poly;
  poly.SetDefault(56);
  poly.kind = 56;
  for (const tagBCD_PickRec& p : picks) poly.Add(p.point);
  form.Entry(poly);
  brubberDraw(picks.back().zid, &form, 0, 0);
  return 0;
}

int acmdBziCodeStep(tagBCD_IF_Item* item) {
  S();
  tagBCD_WIZD_Save* rec = &s_rec.host;
  const int v = bclbWizdStart(item, rec);
  if (v == -1) return bclbWizdEndFalse(item, rec, 0, 0);
  if (v != 0) return bclbWizdEndTrue(item, rec, v, 0, 0);
  int32_t answer = 0;
  switch (item->counter) {
    case BCD_PHASE_START: answer = startPhase(); break;
    case BCD_PHASE_INPUT: {
      const int given = rec->inputGiven;
      if ((BGB_sParmData.eventWord & kEvBack) && given != kInputPoints && given <= kInputPoints) {
        answer = 0x2000001;
        break;
      }
      switch (given) {
        case kInputCode: answer = codeInput(rec); break;
        case kInputKind: answer = kindInput(); break;
        case kInputValues: answer = valuesInput(); break;
        case kInputPoints: answer = pointsInput(item, rec); break;
        default: return create(item, rec);
      }
      if (answer == kNoDrawing) return bclbWizdEndTrue(item, rec, ACMD_ANS_EXEC, 0x2103000F, 0);
      break;
    }
    case BCD_PHASE_EXEC: return create(item, rec);
    case BCD_PHASE_END:
      closeVoucher();
      closeBar();
      s_rec.sheetTaken = 0;
      answer = ACMD_ANS_END;
      break;
    case BCD_PHASE_SUSPEND: answer = ACMD_ANS_SUSPEND; break;
    case BCD_PHASE_RESUME: answer = ACMD_ANS_RESUME; break;
    default: return 0;
  }
  return bclbWizdEndTrue(item, rec, answer, 0, 0);
}

[[maybe_unused]] static const bool s_filled501 = acmdSetStep(acmdBziCodeStepTable, 501, &acmdBziCodeStep);
[[maybe_unused]] static const bool s_filled503 = acmdSetStep(acmdBziCodeStepTable, 503, &acmdBziCodeStep);
