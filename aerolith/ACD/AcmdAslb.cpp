// "bsubset" step 501: single members placed by points. The member is chosen in "部材配置" and
// its size bar opens in the command bar; a straight duct takes its start and its end, a base,
// mount or space the corners of its area (confirmed with Enter), a flexible duct a path
// (Acmdb_s2.cpp). The member is made when all its picks are given.
#include <algorithm>
#include <cstring>
#include <memory>

#include "ACC_Bsubset1.h"
#include "AcmdAslb.h"
#include "ACC_MainDataGuard.h"
#include "ACMDSBST.h"
#include "ACMDSRCH.h"
#include "AcmdStepRecord.h"
#include "bformpoly.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"
#include "propkit.h"
#include "stepkit.h"
#include "bclb_wizdcb.h"
#include "ventui.h"
#include "zfg_area.h"
#include "zfg_slebsize.h"
#include "zgb_drawslb.h"

ACMD_SOURCE_INFO(".\\ACD\\AcmdAslb");
ACMD_STEP_SOURCE(bsubset);

namespace {

constexpr int kInputs = 2;

struct BsubsetPlaceRecord {
  tagBCD_WIZD_Save host;
  int32_t placePoint[4];      // the placement point worked out for the last pick
  int16_t pickZid = 0;        // the drawing of the picks
  int16_t leftZid = 0;        // the drawing left when the step was suspended
};

struct BsubsetPlaceStep {
  BsubsetPlaceRecord rec;
  AcmdStepTables<kInputs> tables;
};
BsubsetPlaceStep s_step;

// The placement object of the command: made at the first run of the step, gone when the step
// ends.
std::unique_ptr<ACC_CBsubset1> s_object;

int acmdBsubsetDrag(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);

const bool s_init = acmdBuildStepRecord(
    s_step.rec.host, acmdSteps_bsubset, sizeof(BsubsetPlaceRecord), {},
    {{.kind = 1, .promptWord = 1, .pick = {}},
     {.kind = 1, .promptWord = 0x09000201, .guidance = 0x4008, .pick = {}, .inputMode = 0x100,
      .drag = acmdBsubsetDrag}},
    s_step.tables);

ACC_CBsubset1* O() { return s_object.get(); }

// The form shown for the points given so far (the point input's fixed form).
B_CListForm s_pointsForm;
int acmdBsubsetPointsForm(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec);
const bool s_pointsFormSet = (bclbWizdSetFixFormFunc(&s_step.rec.host, 1, acmdBsubsetPointsForm), true);

BGB_CSheet* sheetOf(int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  return zum ? zum->firstSheet : nullptr;
}

// The polygon of the corners (and a new one first, when given).
double areaOf(const std::vector<tagRPT3>& given, const tagRPT3* first) {
  B_CFormPolyBase poly;
  if (first) poly.Add(*first);
  for (const tagRPT3& p : given) poly.Add(p);
  return poly.Space(0);
}

void showNoArea(ACC_CBsubset1* o) {
  const char* inserts[] = {static_cast<const char*>(o->Name()), nullptr};
  if (bmsgSet(0x50098807, 4, inserts, 0)) bmsgDispMsgBox(0);
}

// A new corner of an area: refused (0) when twenty corners would enclose no area, or when it is
// one of the corners given (status-bar message 0x40009); else 1.
int acmdBsubsetAreaPointCheck(ACC_CBsubset1* o, const tagRPT3& p) {
  const std::vector<tagRPT3>& given = o->Points();
  if (given.size() + 1 >= size_t(ZFG_AREA_MAX_POINTS) && areaOf(given, &p) == 0) {
    showNoArea(o);
    return 0;
  }
  const tagRPT a{p.x, p.y};
  for (size_t i = given.size(); i-- > 0;) {
    const tagRPT b{given[i].x, given[i].y};
    if (lchkposPtPt(&a, &b)) {
      bmsgSet(0x40009, 0, nullptr, 0);
      bmsgDispStsBar(0);
      return 0;
    }
  }
  return 1;
}

// Enter on an area: at least three corners enclosing an area; else refused (0).
int acmdBsubsetAreaConfirm(ACC_CBsubset1* o) {
  const std::vector<tagRPT3>& given = o->Points();
  if (given.size() <= 2) return 0;
  if (areaOf(given, nullptr) == 0) {
    showNoArea(o);
    return 0;
  }
  return 1;
}

// The rubber outline of an area part: from the cursor through the corners given, last first, back
// to the cursor (in a section of an open plan, the plan's outline shown in the section); 0.
int acmdBsubsetAreaDrag(ACC_CBsubset1* o, int16_t zid, const tagRPT& cursor, const tagBGB_Danmen* section) {
  const std::vector<tagRPT3>& given = o->Points();
  if (given.empty()) return 0;
  B_CFormVctPt form;
  form.SetDefault(56);
  const tagRPT3 at = section ? acsbSectionToPlan(section, cursor, nullptr) : o->PlacePoint(cursor);
  form.Add(at);
  for (size_t i = given.size(); i-- > 0;) form.Add(given[i]);
  form.Add(at);
  B_CListForm list;
  list.Entry(form);
  acsbProjectToSection(section, &list);
  brubberDraw(zid, &list, 0, 0);
  return 0;
}

// The polyline through the points the member's picks have given so far (where each pick was
// placed, as the preview lays them), for a member that is neither drawn as a path nor an area
// (those show their own); fewer than two points show none. The point input is the step's first
// that takes points, so no earlier input adds one before them.
int acmdBsubsetPointsForm(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  s_pointsForm.DelAll();
  ACC_CBsubset1* o = O();
  const bool shows = o && o->HasPart() && !o->IsLine() && !o->IsArea();
  const size_t given = shows ? std::min(o->Points().size(), size_t(std::max(o->PickCount() - 1, 0))) : 0;
  if (given < 2) {
    bclbWizdSetFixForm(rec, nullptr);
    return 0;
  }
  B_CFormVctPt form;
  form.SetDefault(56);
  for (size_t i = 0; i < given; ++i) form.Add(tagRPT3{o->Points()[i].x, o->Points()[i].y, 0});
  s_pointsForm.Entry(form);
  bclbWizdSetFixForm(rec, &s_pointsForm);
  return 0;
}

int acmdBsubsetDrag(tagBCD_IF_Item*, tagBCD_WIZD_Save*) {
  ACC_CBsubset1* o = O();
  if (!o || !o->HasPart()) return 0;
  const int16_t zid = BGB_sCSys.curZid;
  tagRPT cursor;
  if (!bclbGetMousePos(&cursor, zid)) return 0;
  o->RefreshBar();
  // A path picked in a section is previewed over its plan too (the path drag decides).
  if (o->PickCount() > 1 && zid != s_step.rec.pickZid && !o->IsLine()) return 0;
  if (!o->Sheet()) acsbSetSheet(o, sheetOf(zid));
  if (o->IsLine()) return acmdBsubsetPathDrag(o, zid, s_step.rec.pickZid);
  // A member picked in a section lies in the plan: the plan's preview is shown in the section.
  const tagBGB_Danmen* section = acsbPlanSection(zid);
  if (o->IsArea()) return acmdBsubsetAreaDrag(o, zid, cursor, section);
  B_CListForm list;
  if ((o->Points().empty() && !o->LaysOwnPoints()) ||
             (section ? o->PreparePreviewAt(o->SectionPreviewPoint(section, cursor), &list)
                      : o->PreparePreview(cursor, &list)) != 0) {
    return 0;
  }
  acsbProjectToSection(section, &list);
  brubberDraw(zid, &list, 0, 0);
  return 0;
}

int32_t beforeInput(tagBCD_IF_Item* item) {
  if (!s_object) s_object = std::make_unique<ACC_CBsubset1>();
  ACC_CBsubset1* o = O();
  ACC_CMainDataGuard guard(0, 1);
  acsbSetSheet(o, nullptr);
  s_step.rec.pickZid = int16_t(item->word1);
  if (!acsbChoosePart(o)) return 0x2000026;
  acsbAttachWizard(o, &s_step.rec.host);
  o->SetPickCount(1);
  // The member parameters of the first pick.
  if (!o->ReadPartParm()) return 0x2000023;
  if (!acsbOpenBars(o)) return 0x2000023;
  return bcdMove(1);
}

// The step's answer to the object's move to its next pick: all picks given, a further pick, or
// the part parameters that cannot be read (the step ends).
int32_t nextPickAnswer(int next) { return next < 0 ? 0x2000026 : next == 1 ? BCD_TAKE_NEXT : BCD_TAKE_STAY; }

int32_t pointInput(tagBCD_IF_Item* item) {
  ACC_CBsubset1* o = O();
  if (!o || !o->HasPart()) return BCD_ASK_AGAIN;
  if (o->IsLine()) return acmdBsubsetPathInput(item, o, &s_step.rec.pickZid);
  const uint32_t ev = BGB_sParmData.eventWord;
  // A value the bar refuses keeps a point or Enter out, never a step back.
  if (!(ev & 0x20000) && !o->ReadBar()) return BCD_ASK_AGAIN;
  if (ev & 0x400) {
    if (o->IsArea() && !acmdBsubsetAreaConfirm(o)) return BCD_ASK_AGAIN;
    if (!o->IsArea()) return BCD_ASK_AGAIN;
    return bcdMove(1);
  }
  if (ev & 0x20000) {
    bdragErase();
    const int back = o->BackPick();
    if (back < 0) return 0x2000026;
    if (back == 1) return bcdRedraw(ACMD_ANS_CANCELLED);
    if (o->PickCount() == 1 && !AGB_sCSys.GetSekkeiMode() && o->IsArea()) o->LockHeight(0);
    // The pick before stays the current input: the points given before it are kept.
    return BCD_ASK_AGAIN;
  }
  if (!(ev & 0x1) || (ev & 0x200)) return BCD_ASK_AGAIN;
  const int16_t zid = int16_t(item->word1);
  // Picks in a section cut from an open plan place the member in the plan.
  BGB_CSheet* plan = acmdBsubsetPlanSheet(zid);
  if (o->PickCount() == 1) {
    acsbSetSheet(o, plan ? plan : sheetOf(zid));
    s_step.rec.pickZid = zid;
  } else if (zid != s_step.rec.pickZid) {
    // The picks of one member lie in one drawing: a point in another is not taken.
    ACMD_MARK(__LINE__);
    return BCD_ASK_AGAIN;
  }
  if (plan) {
    // Each point at the height the section shows it at: the bar's height is not used there. An
    // inline part's pick, and in the AT mode a straight's, takes what the section shows under
    // it, as in a plan.
    tagRPT3 p{};
    const tagRPT3* keep = o->PickCount() > 1 && !o->Points().empty() ? &o->Points().back() : nullptr;
    const int first = o->PickCount() == 1 ? 1 : 0;
    o->SetZid(zid);
    if (o->StandsOnRun()) {
      p = o->ResolveSectionInlinePick(acsbPlanSection(zid), BGB_sParmData.point, first, keep);
    } else if (!o->IsArea() && AGB_sCSys.atkbMode == 1) {
      p = o->ResolveSectionRunPick(acsbPlanSection(zid), BGB_sParmData.point, first, keep);
    } else {
      acmdBsubsetSectToPlanPt(zid, BGB_sParmData.point, &p);
    }
    if (o->IsArea()) {
      if (!acmdBsubsetAreaPointCheck(o, p)) return BCD_ASK_AGAIN;
    }
    o->LockHeight(1);
    std::memcpy(s_step.rec.placePoint, &p, sizeof s_step.rec.placePoint);
    acsbSetPickPoint(o, p);
    bdragErase();
    return nextPickAnswer(o->NextPick());
  }
  // An inline part's, a support's or a sleeve's pick comes onto the run it is picked on; in the
  // AT mode a straight's pick takes what it meets (a member's end or side, a port).
  o->SetZid(zid);
  tagRPT3 p{};
  acsbPlacePoint(o, &p, &BGB_sParmData.point, o->PickCount() == 1 ? 1 : 0);
  if (o->IsArea()) {
    if (!acmdBsubsetAreaPointCheck(o, p)) return BCD_ASK_AGAIN;
    if (o->PickCount() == 1) o->LockHeight(1);
  }
  std::memcpy(s_step.rec.placePoint, &p, sizeof s_step.rec.placePoint);
  acsbSetPickPoint(o, p);
  bdragErase();
  return nextPickAnswer(o->NextPick());
}

// A sleeve or box is made with the clearance of its kind in the drawing's sleeve settings set
// aside (the sleeve takes the size it is given); a real sleeve with an inner flange is made in
// its real size, the given size with that clearance on each side.
void commitSleeve(ACC_CBsubset1* o) {
  ZGB_CDrawSlb* slb = zgbDrawSlbOf(o->Sheet()->zum);
  if (!slb) {
    acsbCommit(o);
    return;
  }
  const int kind = ZGB_CDrawSlb::GetIndex(o->SleeveType());
  const unsigned clearance = slb->GetHukashi(kind);
  if (o->SleeveType() == 2) {
    tagZFG_SlebSizeParm real;
    real.w = int16_t(o->Width());
    real.h = int16_t(o->Height());
    real.mode = 0;
    real.margin = int16_t(clearance);
    if (zfigGetSlebRealSize(&real) == 1) o->SetMadeSize(real.result1, real.result2);
  }
  slb->SetHukashi(kind, 0);
  acsbCommit(o);
  slb->SetHukashi(kind, clearance);
}

int32_t commit() {
  ACC_CBsubset1* o = O();
  bdragErase();
  if (o) acsbRefreshBars(o);
  if (o && o->HasPart() && o->Sheet()) {
    ACC_CMainDataGuard guard(0, 1);
    if (acsbIsSleeve(o)) commitSleeve(o);
    else acsbCommit(o);
  }
  if (o) {
    o->SetPickCount(0);
    o->LockHeight(0);
  }
  bgbMsgNotify(86, 0, 0);
  return 0x2000022;
}

int32_t endStep() {
  bdragErase();
  // The steel command's hand-off ends with the run, unless the run is broken off by the closing
  // of the drawing its picks were given in.
  const bool broken = bgbZidToPtr(BGB_sCSys.curZid) && s_object && s_object->PickCount() > 1 &&
                      !bclbZidExistChk(s_step.rec.pickZid);
  if (!broken) AGB_sCSys.handOff = 0;
  if (s_object) {
    acsbAttachWizard(s_object.get(), nullptr);
    acsbSetSheet(s_object.get(), nullptr);
    s_object.reset();
  }
  bgbMsgNotify(86, 0, 0);
  return 0x2000023;
}

int32_t phaseWork(tagBCD_IF_Item* item, tagBCD_WIZD_Save* rec) {
  switch (item->counter) {
    case BCD_PHASE_START:
      if (!s_object) s_object = std::make_unique<ACC_CBsubset1>();
      acmdBsubsetWorkInit();
      return 0x42000021;
    case BCD_PHASE_INPUT:
      if (rec->curInput == 0) {
        const uint32_t ev = BGB_sParmData.eventWord;
        if (ev & 0x20000) return 0x2000001;
        // Once a member is made (its last pick given, the path at the points it holds) the step
        // starts again with the same member: a point given then is the first pick of the next
        // one, not lost to the start.
        const bool again = s_object && s_object->HasPart() && (ev & 0x1) && !(ev & 0x200);
        const int32_t a = beforeInput(item);
        if (a != bcdMove(1) || !again) return a;
        const int32_t b = pointInput(item);
        // (the point input's answers, one input further on)
        if (b == BCD_TAKE_STAY || b == BCD_TAKE_NEXT) return b + 1;
        if (b == BCD_ASK_AGAIN) return bcdMove(1);
        return b;
      }
      return pointInput(item);
    case BCD_PHASE_EXEC: return commit();
    case BCD_PHASE_END: return endStep();
    case BCD_PHASE_SUSPEND:
      s_step.rec.leftZid = 0;
      if (rec->curInput == 1 && O()) {
        acsbShowBars(O(), SW_HIDE);
        if (O()->PickCount() > 1) s_step.rec.leftZid = s_step.rec.pickZid;
      }
      bdragErase();
      return 0x2000024;
    case BCD_PHASE_RESUME:
      if (rec->curInput == 1 && O()) {
        // The drawing of the picks closed meanwhile: its picks are forgotten.
        if (s_step.rec.leftZid && !bclbZidExistChk(s_step.rec.leftZid) && acsbChoosePart(O()))
          acsbAttachWizard(O(), &s_step.rec.host);
        acsbShowBars(O(), SW_SHOWNOACTIVATE);
      }
      return 0x2000025;
    default: return 0;
  }
}

}  // namespace

int acmdBsubsetPlaceStep(tagBCD_IF_Item* item) {
  return acmdSbsRunWizardStep(item, &s_step.rec.host, phaseWork);
}

ACMD_STEP(bsubset, 501, acmdBsubsetPlaceStep);
