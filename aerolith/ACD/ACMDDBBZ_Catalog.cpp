// Part catalogue step of the developer table (517): a whole parts library turned into printable
// catalogue drawings. The user picks the library's component file (".ncp"); the library's
// database beside it (".mdb") is walked in its order and, for each view chosen in the part image
// placement dialog, a series of drawings is laid out (ACMDDBBZ_CatalogPage.cpp) and saved beside
// the library as X_<view>001.kvo, X_<view>002.kvo ...; or, with the circle and arc option, the
// list of circles and arcs of every part picture is written instead.
#include "ACMDDBBZ_Catalog.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ACMDDBBZ.h"
#include "Acd_CmpDebug.h"
#include "bcmncancel.h"
#include "bfiledlg.h"
#include "bfl_zum.h"
#include "bgb_colorlayer.h"
#include "bwd_wnd.h"
#include "bco_compbase.h"
#include "cif_subset_sel.h"
#include "figstore.h"
#include "framekit.h"
#include "mfc/afxwin.h"
#include "zco_comp.h"

namespace {

constexpr const char* kViewNames[5] = {"平面図", "正面図", "背面図", "右側面図", "左側面図"};

// The catalogue's equipment kind: -1 none, 5 air-conditioning, 6 sanitary. It lives between
// runs and is set afresh at the start of each.
int32_t s_catalogKind = -1;

bool iequals(const std::string& a, const char* b) {
  const size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The library's records, as the catalogue reads them.
std::vector<tagACD_CatalogRow> readRows(CIF_SDB& walk) {
  std::vector<tagACD_CatalogRow> rows;
  for (walk.MoveFirst(); !walk.IsEOF(); walk.MoveNext()) {
    tagACD_CatalogRow r;
    r.component = std::string(walk.m_PartCode);
    r.level = r.component.empty() ? std::clamp(int(walk.m_RecKind), 1, 3) : 4;
    r.code = std::string(walk.GetBunruiCode());
    r.name = std::string(walk.m_Name);
    r.display = std::string(walk.m_DispCode);
    if (r.level < 4) r.below = walk.IsExist(1, r.code.c_str(), "0", "0") == 6;
    rows.push_back(std::move(r));
  }
  return rows;
}

// Whether each part row's picture of the view was registered between the two dates (both
// inclusive, compared as numbers).
std::vector<bool> partsInRange(const std::vector<tagACD_CatalogRow>& rows, BCO_CComp& dates, char view,
                               const tagACD_CatalogChoice& c) {
  std::vector<bool> in(rows.size(), false);
  if (!c.dateRange) return in;
  const long from = std::atol(c.from.c_str()), to = std::atol(c.to.c_str());
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].level != 4 || rows[i].component.size() < 2) continue;
    std::string name = rows[i].component;
    name[1] = view;
    BCO_CompBase base{};
    if (!dates.GetBase(name.c_str(), &base)) continue;
    char digits[9] = {};
    std::memcpy(digits, base.regDate, 8);
    const long d = std::atol(digits);
    in[i] = d >= from && d <= to;
  }
  return in;
}

// A new drawing made current through the host's File-New command: the catalogue draws into it.
BGB_CZum* newCatalogDrawing() {
  ::SendMessageA(bwndGetMainFrame(), WM_COMMAND, BWND_CMD_FILE_NEW, 0);
  return bgbZidToPtr(BGB_sCSys.curZid);
}

void savePage(ACD_CCatalogPage& page, BGB_CZum* zum, const std::string& compFile, char view, int n) {
  page.DropUnusedSheets();
  if (zum) BFL_CZum::WriteZum(zum, acdCatalogPageFile(compFile, view, n).c_str());
}

// One view's series of drawings. False when the library could not be read (after the message).
bool catalogueView(const std::string& compFile, const std::string& dbPath, char view, const tagACD_CatalogChoice& c) {
  CIF_SDB walk, query;
  if (!walk.Open(dbPath.c_str(), 0, 0, nullptr) || !query.Open(dbPath.c_str(), 0, 0, nullptr)) {
    AfxMessageBox("データベースファイルの読込みに失敗しました", MB_OK);
    return false;
  }
  BCO_CComp drawing, dates;
  if (!drawing.OpenFile(compFile.c_str()) || !dates.OpenFile(compFile.c_str())) {
    AfxMessageBox("指定ファイルの読込みに失敗しました", MB_OK);
    return false;
  }
  walk.MoveFirst();
  if (walk.IsEOF()) {
    AfxMessageBox("データベースが不正です", MB_OK);
    return false;
  }
  const std::vector<tagACD_CatalogRow> rows = readRows(walk);
  const std::string master(walk.GetSubsetMasterName());
  const std::string icons = std::string(BGB_CSys_UserSet::GetDefDirectory(2)) + "dbbzi.ncp";
  CWaitCursor wait;
  ACD_CCatalogPage page(c, view, s_catalogKind, master, compFile, icons);
  int file = 1;
  BGB_CZum* zum = newCatalogDrawing();
  if (!zum) return false;
  page.StartDrawing(zum);
  // The kind may have fallen back to none when the icons could not be read.
  s_catalogKind = page.Kind();
  page.DrawHeader();
  std::vector<bool> inRange = partsInRange(rows, dates, view, c);
  const bool nothingInRange = c.dateRange && std::none_of(inRange.begin(), inRange.end(), [](bool b) { return b; });
  page.SetRows(&rows, std::move(inRange));
  bool stop = bcmnCancel(1) != 0;
  for (size_t i = 0; !stop && !nothingInRange && i < rows.size();) {
    if (!page.Process(i)) {
      // The drawing is full: saved, and the row taken again on the next one.
      savePage(page, zum, compFile, view, file++);
      zum = newCatalogDrawing();
      if (!zum) return false;
      page.StartDrawing(zum);
      continue;
    }
    ++i;
    stop = bcmnCancel(1) != 0;
  }
  if (stop) AfxMessageBox("処理を中断します", MB_OK);
  page.Finish();
  savePage(page, zum, compFile, view, file);
  return true;
}

void catalogueWork() {
  B_CFileDialog dlg(TRUE, "ncp", "*.ncp", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "部品ファイル(*.ncp)|*.ncp||");
  dlg.SetInitialDir(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip());
  if (dlg.DoModal() != IDOK) return;
  const std::string path(dlg.GetPathName());
  if (!iequals(std::string(dlg.GetFileExt()), "ncp")) {
    AfxMessageBox("指定ファイルが不正です", MB_OK);
    return;
  }
  const std::string db = path.substr(0, path.size() - 4) + ".mdb";
  if (s_catalogKind == -1) s_catalogKind = acdCatalogKindOfFolder(path);
  Acd_CmpDebug choice(bwndGetMainFrame());
  if (choice.DoModal() != IDOK) return;
  tagACD_CatalogChoice c;
  int inFrame = 1;
  choice.GetViewList(&c.views, &inFrame);
  c.inFrame = inFrame != 0;
  c.countFile = choice.IsCountFile();
  c.dateRange = choice.IsDateRange();
  c.from = choice.GetDateFrom();
  c.to = choice.GetDateTo();
  c.threeSize = !c.inFrame && choice.IsThreeSize();
  if (c.countFile) {
    acmdDebugCountCircleArc(path.c_str(), db.c_str(), c.views);
    return;
  }
  for (char v : c.views)
    if (!catalogueView(path, db, v, c)) return;   // the views not yet done are skipped
}

int32_t catalogPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_START: return 0x2000021;
    case BCD_PHASE_INPUT:
      if (rec->inputGiven == 0) {
        // A number given with the step names the equipment kind; else the library's folder does.
        s_catalogKind = -1;
        if (BGB_sParmData.eventWord & 0x4) s_catalogKind = static_cast<int32_t>(BGB_sParmData.value);
        return BCD_TAKE_NEXT;
      }
      catalogueWork();
      return ACMD_ANS_EXEC;
    case BCD_PHASE_EXEC:
      catalogueWork();
      return ACMD_ANS_EXEC;
    default: return acmdPhaseAnswer(phase);
  }
}

AcmdStepRecord<1> s_rec517;
[[maybe_unused]] const bool s_built517 =
    acmdBuildStepRecord(s_rec517, acmdDebugStepTable, {.optionWord = 178}, {acmdDebugInputRow(0x1, 1, 0x42, 0x1000001, 0, 0x100)});

}  // namespace

const char* acdCatalogViewName(char digit) { return digit >= '0' && digit <= '4' ? kViewNames[digit - '0'] : ""; }

std::string acdCatalogPageFile(const std::string& compFile, char view, int n) {
  const std::string stem = compFile.size() >= 4 ? compFile.substr(0, compFile.size() - 4) : std::string();
  char buf[1024];
  std::snprintf(buf, sizeof buf, "%s_%s%.3d%s", stem.c_str(), acdCatalogViewName(view), n, ".kvo");
  return buf;
}

int acdCatalogKindOfFolder(const std::string& compFile) {
  const size_t slash = compFile.find_last_of("\\/");
  if (slash == std::string::npos) return -1;
  const std::string folder = compFile.substr(0, slash);
  const size_t up = folder.find_last_of("\\/");
  const std::string last = up == std::string::npos ? folder : folder.substr(up + 1);
  if (iequals(last, "AIRCON")) return 5;
  if (iequals(last, "Sanitary")) return 6;
  return -1;
}

int acmdDebugStepPartCatalog(tagBCD_IF_Item* item) {
  return acmdDebugWizardStep(item, &s_rec517.host, catalogPhase, nullptr);
}

[[maybe_unused]] static const bool s_filled517 = acmdSetStep(acmdDebugStepTable, 517, &acmdDebugStepPartCatalog);
