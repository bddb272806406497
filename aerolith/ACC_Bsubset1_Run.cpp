// The run of the member placement object (see ACC_Bsubset1.h): the part chosen in the library
// dialog and taken for placement, the run begun with the step's wizard record, the inputs
// stepped forward and back, and the bar's values checked and taken into the settings.
#include <cctype>
#include <cstring>

#include "ACC_Bsubset1.h"
#include "ACC_SourceInfo.h"
#include "ACD_BziSizeDsp.h"
#include "ACD_Bzi_Denpyo.h"
#include "AIF_Sub1.h"
#include "framekit.h"
#include "partengine.h"
#include "partindex.h"
#include "partpattern.h"
#include "ventui.h"
#include "zba_xbziparm.h"
#include "zfg_area.h"

ACMD_SOURCE_INFO(".\\ACC_Bsubset1_Run");

namespace {

// The points a flexible duct's path holds at most: a creation record holds the path's first
// point and nineteen more, of which the last is the orientation point after the path.
constexpr int kLinePoints = 19;

}  // namespace

int ACC_CBsubset1::ChoosePartFromLibrary() {
  AIF_Subset_Sel dlg(CWnd::FromHandle(bwndGetMainFrame()), 0);
  accLoadSubsetRegData(&AGB_sCSys, &dlg.m_RegData);
  dlg.m_cKind = 'Z';
  dlg.m_strLibrary = AGB_sCSys.subsetLibrary;
  dlg.m_strCaption = "部材配置";
  dlg.m_nContextId = 4194;
  if (dlg.DoModal() != IDOK) return 0;
  accSaveSubsetRegData(&AGB_sCSys, dlg.m_RegData);
  m_libTexts[0] = dlg.GetPartCode();
  m_libTexts[1] = dlg.GetDispName();
  m_libTexts[2] = dlg.GetCompFile();
  return 1;
}

int ACC_CBsubset1::ChoosePart() {
  if (!HasPart()) {
    for (;;) {
      if (!ChoosePartFromLibrary()) return 0;
      CString code = m_libTexts[0];
      code.MakeUpper();
      if (SetLibraryPart(code)) break;
      // A part the placement does not make: the library again.
    }
  }
  ClearPosPt(1);
  m_pickCount = 1;
  m_allDone = 0;
  m_sheetTaken = 0;
  m_refPresent = false;
  m_prevRefPresent = false;
  m_onMember = nullptr;
  m_continue = nullptr;
  m_continueBefore.clear();
  return 1;
}

int ACC_CBsubset1::SetLibraryPart(const char* code) {
  SetCurSheet();
  bobjSendStatic(m_kind, m_sheet, 0xE0050001u, nullptr);
  // The member parameter (the member view panel) loads the member data of the code.
  if (!m_viewPanel) m_viewPanel = new ACD_Bzi_Denpyo(nullptr, 1);
  m_viewPanel->SetCode(code, true);
  if (!code) return 1;
  const AbzBziParm& parm = *m_viewPanel;
  const bool known = parm.StsBziDll() != 0;
  const tagZ_BziSrchData& data = parm.BziData();
  const uint32_t f = known ? data.flags : 0;
  const bool area = known && acmdBsubsetIsAreaPart(code) && (f & BZI_FLAG_AREA);
  const bool duct = known && (f & BZI_FLAG_STRAIGHT) && (f & (BZI_FLAG_RECT | BZI_FLAG_ROUND | BZI_FLAG_PIPE));
  // A line member (its classification says it is drawn along a path): a flexible duct, or a
  // flexible or sheath pipe.
  const ZbaComn& cls = parm;
  const bool line = known && cls.bSetugo2 && (f & (BZI_FLAG_ROUND | BZI_FLAG_PIPE));
  const bool inlinePart = known && acmdBsubsetIsInlinePart(data);
  const int fitKind = known && !area && !duct && !line && !inlinePart ? acmdBsubsetFitKind(data)
                                                                      : int(ACC_SBS_FIT_NONE);
  // A code the part tables do not hold has no part to make; refrigerant parts belong to the
  // refrigerant piping, not to this placement.
  const uint32_t refused = !known ? 0x50040026u : (f & BZI_FLAG_REFR) ? 0x50040027u
                           : (!area && !duct && !line && !inlinePart && fitKind == ACC_SBS_FIT_NONE) ? 0x50040037u
                                                                                                    : 0u;
  if (refused) {
    ACMD_MARK(__LINE__);
    bmsgSet(refused, 4, nullptr, 0);
    bmsgDispMsgBox(0);
    return 0;
  }
  // The member kind of the settings follows the part's size kind.
  AGB_sCSys.block.kind = (f & BZI_FLAG_RECT) ? 2 : (f & BZI_FLAG_ROUND) ? 3 : 0;
  lstrCopyField(m_code, data.code, sizeof m_code - 1);
  // The name the library gives the member, else the part tables' name.
  m_name = m_libTexts[1].IsEmpty() ? CString(data.name) : m_libTexts[1];
  m_area = area;
  m_round = (f & BZI_FLAG_ROUND) != 0;
  m_pipe = (f & BZI_FLAG_PIPE) != 0;
  m_fitKind = fitKind;
  m_sleeveType = fitKind == ACC_SBS_FIT_SLEEVE ? data.category : 0;
  // Sleeves and boxes are of the slab classes 1 and 2 (their sleeve type), bases, mounts and
  // spaces of class 3.
  m_class = fitKind == ACC_SBS_FIT_SLEEVE ? uint8_t(m_sleeveType == 2 ? 2 : 1) : area ? uint8_t(3) : uint8_t(0);
  if (fitKind == ACC_SBS_FIT_SUPPORT || fitKind == ACC_SBS_FIT_POINTS) {
    // A support (or a part set on a run at a point) carries no size kind of its own: its code
    // names the run it stands on.
    m_round = std::strncmp(data.kind, "D01SEC", 6) == 0;
    m_pipe = std::strncmp(data.family, "ZPMP", 4) == 0;
  } else if (fitKind == ACC_SBS_FIT_SLEEVE) {
    // A box is rectangular, every other sleeve round.
    m_round = (data.subId & 0xF000) != BZI_SUB_RECT;
    m_pipe = false;
  }
  m_searchKind = data.searchKind;
  m_figureKind = data.kindNo;
  m_kindNo = data.subId;
  m_recordFlags = f;
  const tagZ_BziPatternData pattern = zbiGetPatternData(data);
  m_drawPattern = pattern.drawPattern;
  m_connectPattern = pattern.connectPattern;
  m_srch = std::make_shared<tagZ_BziSrchData>(data);
  // The parts of kind numbers 0, 0x1000, 0x2000 and 0x3000 (the first kind of each group) take
  // their level from the input they are given at, except figure kinds 0x450 and 0x4C3.
  m_levelPerInput = (data.subId & 0x0FFF) == 0 && m_figureKind != 0x450 && m_figureKind != 0x4C3;
  m_halfShift = 0;
  m_line = line;
  m_inline = inlinePart;
  m_fixedLevel = known && line && cls.bFixedFL;
  m_sized = (f & (BZI_FLAG_RECT | BZI_FLAG_ROUND | BZI_FLAG_PIPE)) != 0 || fitKind != ACC_SBS_FIT_NONE;
  m_longFlex = line && zfigIsFlexLBuzai(data.kindNo);
  m_needPicks = area ? ZFG_AREA_MAX_POINTS : line ? kLinePoints : fitKind ? acmdBsubsetFitPicks(fitKind) : 2;
  // The picks of the placement are the points the member parameter is read for.
  m_viewPanel->SetPointCapacity(m_needPicks);
  const AGB_CSettingsBlock& b = AGB_sCSys.block;
  if (m_pipe) m_W = b.pipe[0] > 0 ? b.pipe[0] : 50;
  else if (m_round) m_W = b.diameter[0] > 0 ? b.diameter[0] : 200;
  else m_W = b.wh[0][0] > 0 ? b.wh[0][0] : 400;
  m_H = m_round || m_pipe ? 0 : (b.wh[0][1] > 0 ? b.wh[0][1] : 300);
  return 1;
}

int ACC_CBsubset1::ReadPartParm() {
  if (!m_viewPanel) return 0;
  m_viewPanel->SetPointCount(m_pickCount);
  return m_viewPanel->GetBziParm();
}

void ACC_CBsubset1::Init() {
  ClearPosPt(1);
  m_pickCount = 0;
  if (m_viewPanel) m_viewPanel->SetPointCount(0);
  m_runFlag = 0;
  m_wizd = nullptr;
  m_allDone = 0;
  m_sheetTaken = 0;
  if (m_prepared) m_prepared->DelAll();
}

void ACC_CBsubset1::BeginRun(tagBCD_WIZD_Save* wizd) {
  if (!wizd) {
    Init();
    return;
  }
  SetCurSheet();
  SetCurShoki();
  m_wizd = wizd;
  m_runFlag = 1;
  m_pickCount = 0;
  m_allDone = 0;
  m_sheetTaken = 0;
}

int ACC_CBsubset1::NextInput() {
  if (m_pickCount >= m_needPicks) {
    m_allDone = 1;
    return 1;
  }
  ++m_pickCount;
  if (!ReadPartParm()) return -1;
  SyncBarIndices();
  return 0;
}

int ACC_CBsubset1::PrevInput() {
  --m_pickCount;
  if (m_pickCount <= 0) {
    BeginRun(nullptr);
    return 1;
  }
  m_allDone = 0;
  // The member parameter sees the input before first, then the input gone back to.
  if (m_pickCount > 1 && m_viewPanel) {
    m_viewPanel->SetPointCount(m_pickCount - 1);
    if (!m_viewPanel->GetBziParm()) return -1;
  }
  if (!ReadPartParm()) return -1;
  // The point of the input gone back to, and those after it, are given again.
  if (m_posPt.size() > size_t(m_pickCount - 1)) m_posPt.resize(size_t(m_pickCount - 1));
  if (m_pickCount == 1) {
    m_sheetTaken = 0;
    SetCurSheet();
    m_refPresent = false;
    m_prevRefPresent = false;
    m_onMember = nullptr;
    m_continue = nullptr;
    m_continueBefore.clear();
  }
  SyncBarIndices();
  return 0;
}

void ACC_CBsubset1::SetViewSheet(BGB_CSheet* sheet) {
  SetSheet(sheet);
  if (m_bar) m_bar->SetShoki(m_shoki);
}

void ACC_CBsubset1::ClearReference() {
  m_refPresent = false;
  m_prevRefPresent = false;
}

int ACC_CBsubset1::GetPartCodeText(char* buffer) const {
  if (buffer) std::memcpy(buffer, m_code, std::strlen(m_code) + 1);
  return 1;
}

int ACC_CBsubset1::IsSlabClass3to8() const { return m_class >= 3 && m_class <= 8 ? 1 : 0; }

int ACC_CBsubset1::GetPartFigure(B_CListForm* list, int) const {
  if (!list || !m_prepared || m_prepared->GetEntryNum() == 0) return 0;
  *list += *m_prepared;
  return 1;
}

int ACC_CBsubset1::ValidateBar() {
  if (!m_bar || !m_bar->HasWindow()) return 1;
  return m_bar->ReadValues();
}

void ACC_CBsubset1::StoreBarSettings() {
  if (!m_bar || !m_bar->HasWindow()) return;
  StoreBarLevel();
  m_bar->StoreSize();
  m_bar->StoreAngles();
}

void ACC_CBsubset1::LockBarFL(int lock) {
  if (m_bar) m_bar->EnableFLControls(lock == 1 ? 1 : 0);
}

void ACC_CBsubset1::SetBarFLText(int value) {
  if (m_bar) m_bar->SetFLText(value);
}
