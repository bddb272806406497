// The import run: paper and scale of the drawing, the list of spatial elements to import, one
// sheet per storey (and per site or building), the products as building elements or plain 3-D
// figures, progress and cancel, the automatic scale, the storey-height notes and the host's
// processing of the new building elements.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include "BIFC_CLogManager.h"
#include "BIFC_CProductImport.h"
#include "BIFC_CProductTree.h"
#include "BIFC_CProject.h"
#include "bform.h"
#include "bgbifc.h"
#include "figstore.h"
#include "bgb_sheetlimits.h"
#include "framekit.h"
#include "geomkit.h"
#include "propkit.h"

namespace {
const char kProject[] = "BIFC_CProject";
// Marks a storey height that is missing. DispFLInfo tests it with ==, so the settings must hold
// exactly this value and not merely a very low one.
constexpr double kNoData = -1.7976931348623157e308;

// Cuts toward zero, so 2.7 gives 2 and -2.7 gives -2. The integer result is what the %d formats in
// DispFLInfo need; the value must fit 32 bits.
int32_t truncated(double v) { return int32_t(v < 0 ? std::ceil(v) : std::floor(v)); }
}  // namespace

// Borrows settings and progress as raw pointers and leaves them set on return, so the settings
// must outlive later calls that read them, such as GetImportProductAttr. The per-run state is
// reset before the null check, so a call without a drawing also forgets the sheets of the previous
// run.
int BIFC_CProject::Import(BGB_CZum* drawing, BGB_CIFCImportSet& settings, BGB_CFileAccessGrow* progress) {
  BIFC_CLogManager unit(m_strPath);
  m_pSettings = &settings;
  m_pProgress = progress;
  m_pCurSheet = nullptr;
  m_nProgressPos = 0;
  m_nProgressStep = 0;
  m_mapSheets.clear();
  if (!drawing) return -1;

  BGB_CIFCImportPlan& plan = settings.Plan();
  // Automatic means that paper and scale start from the host's current values and AutoAdjust picks
  // the final scale once the figures exist. Otherwise the plan's own paper and scale stand.
  const bool automatic = plan.Action(1).Value() != 0 && plan.Action(5).Value() == 0;
  int8_t paper;
  double scale;
  if (automatic) {
    paper = BGB_sCSys.curPaper;
    scale = BGB_sCSys.curScale;
  } else {
    // Only the low byte counts, read as signed: 255 becomes -1, and a negative code leaves the
    // drawing's paper unchanged below.
    paper = int8_t(plan.Action(4).Value() & 0xFF);
    scale = plan.Action(3).Value();
  }
  // Written as a negation so that NaN is caught along with zero and negative values; the scale is
  // a divisor below.
  if (!(scale > 0)) scale = BGB_sCSys.curScale > 0 ? BGB_sCSys.curScale : 1;
  if (paper >= 0) {
    drawing->paperCode = paper;
    drawing->changed = true;
    bgbMsgNotify(1010, drawing->zid, 0);
    bgbMsgNotify(1012, drawing->zid, 0);
  }
  drawing->SetZumenScale(1.0 / scale);
  drawing->scaleSet = true;
  drawing->changed = true;
  bgbMsgNotify(1016, drawing->zid, 0);
  // Reads the drawing's paper code, not the local one, which may be negative. The area is kept in
  // drawing units: a sheet 420 wide at scale 100 covers 42000.
  tagRAREA area = bgbGetStdPaper(drawing->paperCode);
  area.x1 *= scale, area.y1 *= scale, area.x2 *= scale, area.y2 *= scale;
  drawing->SetPaperArea(area, false);

  std::vector<CImportSpatial> list;
  MakeImportList(settings, list);
  // Nothing to import counts as done, though the paper and scale set above remain changed.
  if (list.empty()) return 0;

  // A missing plug-in does not stop the run: after this one message ToKovo falls back to plain 3-D
  // figures.
  if (!m_pElementImport && plan.Action(2).Value() == 0) {
    if (bmsgSet(263585, 8, nullptr, 0)) bmsgDispMsgBox(0);
    BIFC_CLogManager::Error(kProject, "Import", "bimequip.dll Invalid", -1);
  }
  if (m_pProgress) {
    // One step for each list entry, taken in CreateSheet, and one for each contained element,
    // taken in ToKovo. The step is a whole number: a final count of 1000 over 300 steps gives 3,
    // and more steps than the count give 0. A negative element count is raised to 0 so that it
    // cannot wrap to a huge unsigned value.
    unsigned total = unsigned(list.size());
    for (CImportSpatial& e : list) total += unsigned(std::max(0, e.node->Product().GetElementCount()));
    m_nProgressStep = total ? m_pProgress->GetFinalCount() / total : 0;
  }

  std::vector<BGB_CSheet*> sheets;
  // The log is closed and the sheet recorded before the result is tested, so a cancelled or failed
  // element still keeps its log path. sheets gets one entry per list element, possibly null,
  // because DispFLInfo pairs the two by index. An early return skips the scale, the notes and the
  // final processing, and leaves the sheets made so far in the drawing.
  for (CImportSpatial& e : list) {
    const int result = ToKovo(drawing, e);
    if (m_pCurSheet) {
      CString path;
      // a path the drawing file cannot hold is not kept (the log itself stays in the work folder)
      if (BIFC_CLogManager::CloseSheetLog(&path) && size_t(path.GetLength()) <= BGB_SHEET_LOG_PATH_MAX)
        m_pCurSheet->importLogPath = static_cast<const char*>(path);
    }
    sheets.push_back(m_pCurSheet);
    if (result != 0) return result;
  }
  // Must come before the notes: they are placed at the corner of the final paper area, and would
  // otherwise count as figures when the scale is chosen.
  if (automatic) AutoAdjust(drawing);
  DispFLInfo(drawing, list, sheets, settings);
  if (plan.Action(2).Value() == 0) {
    BGB_CFileAccessGrow wait;
    wait.Start(nullptr, "包絡･隠線処理中です。お待ちください。", 0, nullptr, 0, 0, 0);
    burPartition();
  }
  return 0;
}

// Puts sites first, then buildings, then storeys. A GlobalId found at several tree nodes gives one
// entry per node. Sites and buildings carry an empty storey name, which keeps them out of the
// height notes.
void BIFC_CProject::MakeImportList(BGB_CIFCImportSet& settings, std::vector<CImportSpatial>& list) {
  BGB_CIFCImportPlan& plan = settings.Plan();
  if (plan.Action(19).Value() > 0) {
    for (const BGB_CIFCBasicSpatial& site : settings.GetSites()) {
      std::vector<BIFC_CProductTree*> nodes;
      GetTreeObject(site.GUID, BIFC_CProduct::SITE, nodes);
      for (BIFC_CProductTree* n : nodes) list.push_back({n, 4, site.Name, "", ""});
    }
    for (const BGB_CIFCBasicSpatial& b : settings.GetBuildings()) {
      std::vector<BIFC_CProductTree*> nodes;
      GetTreeObject(b.GUID, BIFC_CProduct::BUILDING, nodes);
      for (BIFC_CProductTree* n : nodes) list.push_back({n, 4, settings.GetSiteName(b.ParentGUID), b.Name, ""});
    }
  }
  const bool lower = plan.Action(18).Value() > 0;
  const bool upper = plan.Action(17).Value() > 0;
  auto append = [&](const BGB_CIFCStorey& s, int relation) {
    std::vector<BIFC_CProductTree*> nodes;
    GetTreeObject(s.GUID, BIFC_CProduct::STOREY, nodes);
    for (BIFC_CProductTree* n : nodes)
      list.push_back({n, relation, settings.GetSiteName(s.ParentGUID), settings.GetBuildingName(s.ParentGUID), s.Name});
  };
  std::vector<BGB_CIFCStorey>& storeys = settings.GetStoreys();
  // Without neighbours the storeys keep the order of the settings; with them they are ordered by
  // the parent's GlobalId text, then by the order of the settings.
  if (!lower && !upper) {
    for (const BGB_CIFCStorey& s : storeys)
      if (s.AsCurrent) append(s, 0);
    return;
  }
  // Grouping by parent keeps the top storey of one building from being taken as the neighbour of
  // the next building's lowest. Within a group the next entry counts as the upper one, so storeys
  // must be listed from bottom to top.
  std::map<std::string, std::vector<BGB_CIFCStorey*>> groups;
  for (BGB_CIFCStorey& s : storeys) groups[static_cast<const char*>(s.ParentGUID)].push_back(&s);
  for (auto& [parent, group] : groups)
    for (size_t i = 0; i < group.size(); ++i) {
      if (!group[i]->AsCurrent) continue;
      if (upper && i + 1 < group.size()) group[i + 1]->AsUpper = true;
      if (lower && i > 0) group[i - 1]->AsLower = true;
    }
  // A second pass is needed because a current storey also marks the one before it. With 1F to 5F,
  // 2F and 4F current and both options on, 1F becomes 2, 3F becomes 3 and 5F becomes 1. A current
  // storey stays 0 even if it is also a neighbour.
  for (auto& [parent, group] : groups)
    for (BGB_CIFCStorey* s : group) {
      int relation;
      if (s->AsCurrent) relation = 0;
      else if (s->AsUpper && s->AsLower) relation = 3;
      else if (s->AsUpper) relation = 1;
      else if (s->AsLower) relation = 2;
      else continue;
      append(*s, relation);
    }
}

// Decides by the plan's switches for this product kind whether it is imported for the element's
// relation. A storey that is both upper and lower needs just one of the two switches. m_pSettings
// must be set.
bool BIFC_CProject::RelationEnabled(const CImportSpatial& element, int32_t pid) const {
  BGB_CIFCProduct& p = m_pSettings->Plan().Product(pid);
  switch (element.relation) {
    case 0: return p.Current;
    case 1: return p.Upper;
    case 2: return p.Lower;
    case 3: return p.Upper || p.Lower;
    default: return p.Other;
  }
}

void BIFC_CProject::Grow() {
  if (!m_pProgress) return;
  m_nProgressPos += m_nProgressStep;
  m_pProgress->Grow(m_nProgressPos, 1);
}

// Draws the spatial element's own figure first, then its contained elements. Returns 0 when done,
// 2 on cancel and -1 when a sheet cannot be made; a product that fails is only logged and the loop
// goes on.
int BIFC_CProject::ToKovo(BGB_CZum* drawing, CImportSpatial& element) {
  BIFC_CProduct& spatial = element.node->Product();
  BIFC_CLogManager scope(spatial, false);
  // A storey gets its sheet even if it turns out empty. A site or building gets one up front only
  // in a run by stored settings; otherwise a sheet is made below when there is something to draw
  // and none is current.
  if ((spatial.GetType() == BIFC_CProduct::STOREY || m_bOpenedBySettings) && !CreateSheet(drawing, element)) return -1;
  {
    BIFC_CLogManager item(spatial, true);
    BIFC_CProductImport own(spatial, this);
    if (own.ValidFig()) {
      if (!m_pCurSheet && !CreateSheet(drawing, element)) return -1;
      const int32_t pid = own.GetPID();
      if (RelationEnabled(element, pid)) {
        BIFC_CPlacingParm parm(element.node, m_pCurSheet, m_pSettings->Plan().Product(pid).Attr());
        if (!own.ToBasic3DFig(parm, nullptr, true))
          BIFC_CLogManager::AddInfo(BIFC_CLogManager::WARN, "BIFC Failed", -1);
      }
    }
  }
  if (!spatial.HasElements()) {
    BIFC_CLogManager::Report(kProject, "ToKovo", "No Element");
    return 0;
  }
  if (!m_pCurSheet && !CreateSheet(drawing, element)) return -1;
  // Also true when the plug-in is missing, which is what lets CreateProduct call the entry without
  // a null test.
  const bool plain3D = !m_pElementImport || m_pSettings->Plan().Action(2).Value() > 0;
  B_CIfcEntity entity;
  for (unsigned i = 0; spatial.GetElement(i, entity); ++i) {
    BIFC_CLogManager item(entity, true);
    BIFC_CProductImport product(entity, this);
    if (m_pProgress) {
      if (m_pProgress->IsCanceled(0)) return 2;
      Grow();
    }
    // Grids take fresh attributes made current for the drawing instead of the plan's, and skip
    // RelationEnabled, so they are placed whatever the storey's relation.
    if (product.GetType() == BIFC_CProduct::GRID) {
      B_CStdAttr attr(400);
      attr.SetCurrent(drawing, 1);
      product.MakeGrid(BIFC_CPlacingParm(element.node, m_pCurSheet, attr));
      continue;
    }
    CreateProduct(element, product, plain3D, false);
    std::vector<B_CIfcEntity> coverings;
    // Ceilings attached to a product are imported along with it, under the switches of their own
    // product kind; other coverings are passed over here.
    if (product.GetCoveringElements(coverings))
      for (const B_CIfcEntity& c : coverings) {
        BIFC_CLogManager coveringItem(c, true);
        BIFC_CProductImport covering(c, this);
        if (covering.IsCeiling()) CreateProduct(element, covering, plain3D, false);
      }
  }
  return 0;
}

void BIFC_CProject::CreateProduct(CImportSpatial& element, BIFC_CProductImport& product, bool plain3D, bool ownOnly) {
  if (!product.ValidFig() && ownOnly) return;
  const int32_t pid = product.GetPID();
  if (!RelationEnabled(element, pid)) return;
  B_CStdAttr attr(400);
  attr.Copy(m_pSettings->Plan().Product(pid).Attr());
  BIFC_CPlacingParm parm(element.node, m_pCurSheet, attr);
  // The plug-in is tried first, and only a result above 0 ends the work. With 0 or -1 the product
  // still gets a plain 3-D figure below, as it does when the current equipment is 1.
  if (!plain3D && product.BuzaiCheck(parm)) {
    if (BGB_sCSys.curEquip != 1) {
      if (m_pElementImport(&product, &parm) > 0) return;
      BIFC_CLogManager::Failed(kProject, "CreateProduct", "HIFC Failed", -1);
    } else {
      // Import does not reset this flag, so the message does not come up again for each product or
      // on a repeated import.
      if (!m_bBaseMessageShown) {
        if (bmsgSet(263585, 36, nullptr, 0)) bmsgDispMsgBox(0);
        m_bBaseMessageShown = true;
      }
      BIFC_CLogManager::Failed(kProject, "CreateProduct", "CurrentEquip : BASE", -1);
    }
  }
  if (!product.ToBasic3DFig(parm, nullptr, ownOnly))
    BIFC_CLogManager::AddInfo(BIFC_CLogManager::WARN, "BIFC Failed", -1);
}

// Makes the element's sheet current, reusing one made earlier in the run. Site and building names
// are added only where needed to tell sheets apart: with two sites and one building, storey 2F of
// site A becomes "A:2F"; with one of each it is just "2F".
bool BIFC_CProject::CreateSheet(BGB_CZum* drawing, CImportSpatial& element) {
  const BIFC_CProduct::Type type = element.node->Product().GetType();
  CString name;
  if (type == BIFC_CProduct::SITE || m_pSettings->GetSites().size() > 1) name = element.siteName;
  if (type == BIFC_CProduct::BUILDING || m_pSettings->GetBuildings().size() > 1) {
    if (!name.IsEmpty()) name += ":";
    name += element.buildingName;
  }
  if (type == BIFC_CProduct::STOREY) {
    if (!name.IsEmpty()) name += ":";
    name += element.storeyName;
  }
  const CString& guid = element.node->Attr().GlobalId;
  // The GlobalId keeps storeys of the same name on separate sheets, while several nodes of one
  // storey share a sheet.
  const std::string key = std::string(static_cast<const char*>(name)) + static_cast<const char*>(guid);
  if (auto it = m_mapSheets.find(key); it != m_mapSheets.end()) {
    m_pCurSheet = it->second;
  } else {
    BGB_CSheet* sheet = binitSheetCreate(drawing, true, nullptr);
    if (!sheet) {
      BIFC_CLogManager::Error(kProject, "CreateSheet", "binitSheetCreate()", -1);
      return false;
    }
    m_mapSheets[key] = sheet;
    sheet->SetSheetName(name, 1, 0);
    // the sheet keeps what an IFC GlobalId can be (22 characters): the drawing file holds no more
    sheet->ifcGlobalId = std::string_view(guid.GetString(), std::min<size_t>(guid.GetLength(), BGB_SHEET_GLOBALID_MAX));
    m_pCurSheet = sheet;
  }
  Grow();
  // Drops the characters Windows forbids in file names, so "A:2F" logs as "A2F"; a name with
  // nothing left becomes "SHEET".
  std::string logName;
  for (char c : std::string(m_pCurSheet->GetSheetName()))
    if (!std::strchr("\\/:*?\"<>|", c)) logName += c;
  if (logName.empty()) logName = "SHEET";
  BIFC_CLogManager::StartSheetLog(logName.c_str());
  return true;
}

void BIFC_CProject::DispFLInfo(BGB_CZum* drawing, const std::vector<CImportSpatial>& list,
                               const std::vector<BGB_CSheet*>& sheets, const BGB_CIFCImportSet& settings) {
  B_CFormString note;
  note.attr.SetCurrent(112, drawing, true);
  note.str = BGB_sCSys.word.GetStringAttr(0);
  note.attr.ColorIF().StandardColorNo(1);
  note.attr.LayerIF().SetEntity(1, "____IFC_階高情報");
  note.str.x = drawing->paperArea.x2;
  note.str.y = drawing->paperArea.y2;
  note.str.angle = 0;
  note.str.spacing = 0;
  note.str.ratio = 100;
  note.str.frame = 0;
  note.str.flags |= BSTR_MULTILINE | BSTR_ALIGN_TOP | BSTR_ALIGN_RIGHT;
  note.str.flags &= ~uint32_t(BSTR_ALIGN_MIDDLE | BSTR_VERTICAL | BSTR_ALIGN_CENTRE | BSTR_FRAME | BSTR_UNDERLINE);
  std::set<std::string> done;
  // The first storey of each name (compared without regard to case), found in one look-up for
  // each sheet however many storeys the settings hold.
  struct NoCase {
    bool operator()(const CString& a, const CString& b) const { return a.CompareNoCase(b) < 0; }
  };
  std::map<CString, const BGB_CIFCStorey*, NoCase> byName;
  for (const BGB_CIFCStorey& s : settings.GetStoreys()) byName.emplace(s.Name, &s);
  for (size_t i = 0; i < list.size() && i < sheets.size(); ++i) {
    const CImportSpatial& e = list[i];
    // The name is marked as done only after the other tests pass, so an entry without a sheet does
    // not use up the note of a later one.
    if (!sheets[i] || e.storeyName.IsEmpty() || !done.insert(static_cast<const char*>(e.storeyName)).second) continue;
    auto found = byName.find(e.storeyName);
    if (found == byName.end()) continue;
    const BGB_CIFCStorey* storey = found->second;
    CString title, fl, base;
    title.Format("\n[ %s ]", static_cast<const char*>(e.storeyName));
    // A missing floor level is spelled out in the note, whereas a missing base height is shown as
    // 0.
    if (storey->FL == kNoData) fl = "\n  FL:(no data)";
    else fl.Format("\n  FL:%9d", truncated(storey->FL));
    base.Format("      階基準点Z座標:%6d", storey->BaseZ == kNoData ? 0 : truncated(storey->BaseZ));
    note.text = static_cast<const char*>(title + fl + base);
    B_FigNode* fig = bobjCreate(sheets[i], 112, 5, &note, 1);
    tagRAREA box;
    // The next note starts at the lower edge of this one, even on another sheet, so the notes do
    // not cover each other. If no figure or area is available, the position stays.
    if (fig && bfigGetNodeArea(fig, &box)) note.str.y = box.y1 / (drawing->scale1 != 0 ? drawing->scale1 : 1.0);
  }
}

void BIFC_CProject::AutoAdjust(BGB_CZum* drawing) {
  // Starts inside out, so that the first figure's bounds replace every side.
  tagRAREA area{1e50, 1e50, -1e50, -1e50};
  if (!bfigGetDrawArea(drawing, &area, 0)) return;
  tagRAREA paper = drawing->paperArea;
  if (lfigCmpr0D(area.Width()) <= 0 || lfigCmpr0D(area.Height()) <= 0 || lfigCmpr0D(paper.Width()) <= 0 ||
      lfigCmpr0D(paper.Height()) <= 0)
    return;
  // The paper area already includes the current denominator, so the overrun times that denominator
  // gives the one needed. Figures 63000 wide on paper 42000 wide at 1:100 give 150, if the height
  // needs less.
  const double ratio = std::max(area.Height() / paper.Height(), area.Width() / paper.Width()) * drawing->scaleDen;
  static const std::pair<double, double> kSteps[] = {{500, 1000}, {250, 500}, {200, 250}, {100, 200}, {50, 100},
                                                     {30, 50},    {20, 30},   {10, 20},   {1, 10}};
  double den = 1;
  // Runs from the largest step down and takes the first limit exceeded: 150 gives 200, exactly 100
  // stays 100, and 1 or less gives 1. Anything above 500 gives 1000, however large.
  for (auto [above, value] : kSteps)
    if (ratio > above) {
      den = value;
      break;
    }
  // The old paper area was sized for the old denominator, so it is rebuilt from the standard paper
  // after a change.
  if (den != drawing->scaleDen) {
    bgnlChangeZumScaleData(drawing, den, 0, 0);
    paper = bgbGetStdPaper(drawing->paperCode);
    paper.x1 *= den, paper.y1 *= den, paper.x2 *= den, paper.y2 *= den;
  }
  // Moves the paper over the middle of the figures without changing its size; the figures
  // themselves stay where they are.
  const double cx = (area.x1 + area.x2) / 2, cy = (area.y1 + area.y2) / 2;
  const double w = paper.Width(), h = paper.Height();
  paper = {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
  drawing->SetPaperArea(paper, false);
}

// Without settings it returns a shared default, so callers need no null test. Otherwise the result
// comes from the plan and must not be kept beyond the settings' life.
const B_CStdAttr& BIFC_CProject::GetImportProductAttr(int32_t pid) const {
  static const B_CStdAttr none(400);
  return m_pSettings ? m_pSettings->Plan().Product(pid).Attr() : none;
}

