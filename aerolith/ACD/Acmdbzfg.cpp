// Member picture bulk registration (step 501 of its own table): each member code of the list file
// drawn in a work drawing, made plain figures and registered as a component.
#include "Acmdbzfg.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ACC_FigNode.h"
#include "ACC_RecInit.h"
#include "AcmdStepRecord.h"
#include "acl_compregist.h"
#include "bclb_selobj.h"
#include "bco_compbase.h"
#include "bform.h"
#include "binitsheet.h"
#include "bobj_explode.h"
#include "bsel.h"
#include "bsel_region.h"
#include "bzicreate.h"
#include "partengine.h"
#include "codekit.h"
#include "figattrchange.h"
#include "figstore.h"
#include "forms.h"
#include "lfile_text.h"
#include "member_msgs.h"
#include "mfc/afxwin.h"
#include "partindex.h"
#include "zfg_bziview.h"
#include "zfg_fitcode.h"
#include "zgb_drawslb.h"
#include "zgb_dyotokro.h"
#include "zgb_steel.h"
#include "zgb_syslayer.h"

constinit tagACMD_CmdSteps acmdBziFigStepTable = {1, 0, {}, {}, 1, 0x48, 0, nullptr};

ACMD_SOURCE_INFO(".\\ACD\\Acmdbzfg.cpp");
[[maybe_unused]] static const bool s_sourceSet = acmdSetStepSource(acmdBziFigStepTable, &acmdSourceInfo);

namespace {

constexpr uint16_t kKindCentreLine = 0x503;

// The colour and normal line width given to a figure and the figures below it (message 58).
void paint(B_FigNode* fig, uint32_t colour) {
  BFG_AttrChange change;
  change.flags = BFG_ATTR_COLOR | BFG_ATTR_LINE_WIDTH;
  change.attr.ColorIF().StandardColorNo(int(colour));
  change.attr.LineWidthIF().SetNormal();
  bobjSend(fig, FIG_MSG_SET_ATTR, &change);
}

BGB_CSheet* sheetOf(int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  return zum ? zum->firstSheet : nullptr;
}

std::string trimUpper(const char* line) {
  std::string s(line);
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t')) --b;
  s = s.substr(a, b - a);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The picture query: the member's outline in the view of its shape byte, from the part engine's
// views of the member; 0 when the engine answered it.
int pictureQuery(const char* code, BGB_CSheet* sheet, B_CListForm& picture) {
  tagZFG_BziViewReq q{};
  std::snprintf(q.code, sizeof q.code, "%s", code);
  q.view = acmdBziFigShapeByte(code);
  std::vector<B_CListForm> lists(ZFG_BZI_VIEWS);
  for (int k = 0; k < ZFG_BZI_VIEWS; ++k) q.lists[k] = &lists[size_t(k)];
  const int answer = bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_BZI_VIEWS, &q);
  if (answer != 0) return answer;
  const int view = q.view >= 1 && q.view <= ZFG_BZI_VIEWS ? q.view : 1;
  picture = lists[size_t(view - 1)];
  return picture.GetEntryNum() ? 0 : 1;
}

// The layout query of a straight: t, the first size the engine makes the piece in.
bool layoutQuery(const tagACD_BziCreateParm& rec, BGB_CSheet* sheet, int16_t* t) {
  ZFG_PreBziQuery q;
  q.parm = &rec;
  BZI_IF table;
  q.figTable = &table;
  const int answer = bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_MSG_PRE_BZI, &q);
  zfigPrePointsFree(&q.points);
  if (answer != 0) return false;
  *t = q.sizes[0];
  return true;
}

// The duct and pipe kinds laid along a route of their own.
bool hasRoute(uint16_t kind) {
  return kind == 0x1050 || kind == 0x1150 || kind == 0x2050 || kind == 0x2150 || kind == 0x1000 || kind == 0x2000;
}

// The route of a duct or pipe member of the figure kind; empty when the draw fails.
std::vector<tagRPT3> routeOf(uint16_t kind, tagACD_BziCreateParm& rec, BGB_CSheet* sheet) {
  switch (kind) {
    case 0x1050:
    case 0x1150: return {{-825, 137.5, 0}, {-275, 137.5, 0}, {275, -137.5, 0}, {825, -137.5, 0}};
    case 0x2050:
    case 0x2150: return {{-1100, 550, 0}, {0, 550, 0}, {0, -550, 0}, {1100, -550, 0}};
    case 0x1000:
    case 0x2000: {
      const double half = kind == 0x1000 ? 500 : 100;
      rec.start = {-half, 0, 0};
      rec.pts[0] = {half, 0, 0};
      rec.pts[1] = {-half, 0, 1};
      rec.segCount = 1;
      int16_t t = 0;
      if (!layoutQuery(rec, sheet, &t)) return {};
      const double x = kind == 0x1000 ? 0.75 * t : 1.25 * t;
      return {{-x, 0, 0}, {x, 0, 0}};
    }
    default: return {};
  }
}

int drawMember(const char* code, uint16_t kind, BGB_CZum* zum, BGB_CSheet* sheet) {
  tagACD_BziCreateParm rec;
  tagACD_BziAttrRec attr;
  accInitSettingsParm(&rec);
  accBziAttrRecInit(&attr);
  accCopyAgbSettings(&attr);
  rec.attr = &attr;
  rec.zum = zum;
  rec.shoki = ZGB_sCSys.GetShoki(zum);
  rec.sheet = sheet;
  std::snprintf(rec.code, sizeof rec.code, "%s", code);
  attr.flag14 = 0;
  attr.flag15 = 1;
  attr.levelRef = 0;
  attr.flag465 = 1;
  attr.flag466 = 1;
  attr.refrSingle = 0;
  rec.flag552 = 1;
  rec.drawStyle = kind == 0x2050 || kind == 0x2150 ? 1 : 2;
  const int family = kind >> 12;
  if (family == 1) {
    attr.sysKind = 3;
    attr.usage[3] = 0;
    const uint16_t dia[4] = {500, 500, 300, 300}, reducer[4] = {500, 400, 400, 400}, flex[4] = {300, 300, 300, 300};
    const uint16_t* d = kind == 0x1010 ? reducer : kind == 0x1050 || kind == 0x1150 ? flex : dia;
    for (int i = 0; i < 4; ++i) attr.dia[i] = d[i];
  } else {
    attr.sysKind = 0;
    attr.usage[0] = 0;
    const uint16_t pipe[4] = {100, 100, 50, 50}, reducer[4] = {100, 75, 75, 75};
    const uint16_t* p = kind == 0x2010 ? reducer : pipe;
    for (int i = 0; i < 4; ++i) attr.pipe[i] = p[i];
  }
  const std::vector<tagRPT3> route = routeOf(kind, rec, sheet);
  if (route.size() < 2) return 0;
  rec.start = route[0];
  for (size_t i = 1; i < route.size() && i <= 18; ++i) rec.pts[i - 1] = route[i];
  // The orientation point above the last point.
  rec.pts[route.size() - 1] = {route.back().x, route.back().y, route.back().z + 1};
  rec.segCount = static_cast<uint8_t>(route.size() - 1);
  B_FigNode* member = bobjCreate(sheet, FIG_KIND_MEMBER, 6, &rec, 1);
  if (!member) return 0;
  acmdBziFigRecolour(member);
  bobjExplode(member, 1);
  return 1;
}

// The layer a picture of the family is drawn on, starting from layer "通常" of group 4.
int32_t pictureLayer(const tagZ_BziSrchData& d, int family) {
  int32_t layer = 0;
  B_CIfLayer(&layer).SetEntity(1, ZGB_DEFAULT_LAYER_NAME, 4);
  BGB_CZum* cur = bgbZidToPtr(BGB_sCSys.curZid);
  if (family == 4 || family == 5) {
    layer = ZGB_CDrawSlb::GetSlebLayer(cur, layer, ZGB_CDrawSlb::GetIndex(d.category));
  } else if (acmdIsSteelClass(d.kindNo)) {
    layer = ZGB_CSteel::GetLayer(cur, layer);
  } else if (family == 0x0) {
    layer = ZGB_CShoki::GetDyotoKroLayer(cur, layer, ZGB_DYOTO_KRO_RECT);
  } else if (family == 0x3) {
    layer = ZGB_CShoki::GetDyotoKroLayer(cur, layer, ZGB_DYOTO_KRO_REIBAI);
  } else if (family == 0x7) {
    layer = ZGB_CShoki::GetDyotoKroLayer(cur, layer, ZGB_DYOTO_KRO_SHEATH);
  }
  return layer;
}

int drawPicture(uint16_t kind, const tagZ_BziSrchData& d, const B_CListForm& picture, BGB_CSheet* sheet) {
  const int32_t layer = pictureLayer(d, kind >> 12);
  const tagACD_BziFigColours c = acmdBziFigColours(kind);
  // The picture's area, to centre it on the origin.
  bool any = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  for (auto* n = picture.GetFirstNode(); n; n = picture.GetNextNode(n))
    for (const tagRPT3& p : n->form->Points()) {
      if (!any) x1 = x2 = p.x, y1 = y2 = p.y;
      x1 = std::min(x1, p.x), y1 = std::min(y1, p.y), x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
      any = true;
    }
  const double ox = -(x1 + x2) / 2, oy = -(y1 + y2) / 2;
  // The engine's view of a member is one entry, its outline (no centre line of kind 0x503 and no
  // frame of kind 0x508 among it): every form takes colour B.
  for (auto* n = picture.GetFirstNode(); n; n = picture.GetNextNode(n)) {
    B_CFormVctPt form;
    form.Copy(*n->form);
    if (layer) form.layer = layer;
    form.LineWidthIF().SetNormal();
    form.ColorIF().StandardColorNo(int(c.b));
    for (uint32_t i = 0; i < form.GetNum(); ++i) {
      tagRPT3 p = form.GetPt(i);
      p.x += ox, p.y += oy;
      form.SetPt(i, p);
    }
    if (!bobjCreate(sheet, form.kind, 5, &form, 1)) return 0;
  }
  return 1;
}

// The run: the question, the work drawing, every code of the list, the closing message.
int32_t registWork() {
  if (AfxMessageBox("部材絵柄一括登録を行ないます。よろしいですか。", MB_OKCANCEL) != IDOK) return ACMD_ANS_EXEC;
  CWaitCursor wait;
  const int16_t work = binitZumInit(BGB_sCSys.curZid);
  if (!work) return ACMD_ANS_EXEC;
  const std::string folder = BGB_sCSys.pathData.GetDir_Work();
  const std::string list = folder + ACMD_BZIFIG_LIST, log = folder + ACMD_BZIFIG_LOG;
  ::DeleteFileA(log.c_str());
  void* reader = nullptr;
  void* writer = nullptr;
  bool logged = false;
  char line[13];
  while (lfileReadText(&reader, list.c_str(), line, sizeof line, -1)) {
    if (line[0] == '#') continue;
    const std::string code = trimUpper(line);
    const char* failure = nullptr;
    if (!acmdBziFigDraw(code.c_str(), work)) failure = ACMD_BZIFIG_LOG_PICTURE;
    else if (!acmdBziFigRegist(code.c_str(), work)) failure = ACMD_BZIFIG_LOG_REGIST;
    if (!failure) continue;
    char text[128];
    std::snprintf(text, sizeof text, failure, code.c_str());
    lfileWriteText(&writer, log.c_str(), text);
    logged = true;
  }
  if (GetLastError() == LFILE_ERR_END_OF_FILE)
    AfxMessageBox(logged ? "エラーの発生した部材コードがありました。bzifig.logを確認してください。" : "全て正常に終了しました。",
                  MB_OK);
  else
    AfxMessageBox("テキストファイルの読み込みでエラーが発生しました。", MB_OK);
  lfileReadTextEnd(&reader);
  lfileWriteTextEnd(&writer);
  binitZumExit(work);
  return ACMD_ANS_EXEC;
}

int32_t registPhase(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec, int16_t phase) {
  switch (phase) {
    case BCD_PHASE_INPUT: return rec->inputGiven == 0 ? BCD_TAKE_NEXT : registWork();
    case BCD_PHASE_EXEC: return registWork();
    default: return acmdPhaseAnswer(phase);
  }
}

// The selection of the work drawing taken into the registration (the registration's own
// selection reader reads the current drawing's window, which the work drawing never is). 1 with
// at least one figure.
int takeSelection(int16_t zid, ACL_CCompRegist& reg) {
  void* h = nullptr;
  if (bselGetSelFigInit(&h, zid, 0, nullptr) != 0) return 0;
  int taken = 0;
  for (B_FigNode* f = nullptr; bselGetSelFigInf(h, 1, &f, nullptr) == 0;) taken += reg.FigNodeEntry(f);
  bselGetSelFigEnd(h);
  return taken > 0 ? 1 : 0;
}

AcmdStepRecord<1> s_rec501;
[[maybe_unused]] const bool s_built501 = acmdBuildStepRecord(
    s_rec501, acmdBziFigStepTable, {.optionWord = 178}, {tagACMD_StepInput{.kind = 1, .promptWord = 1, .guidance = 0x42}});

}  // namespace

uint8_t acmdBziFigShapeByte(const char* code) {
  if (!code) return 1;
  if (std::strcmp(code, "DSNTDIFF00") == 0) return 3;
  if (std::strcmp(code, "DSNTBLEZ01") == 0 || std::strcmp(code, "DSNTCRML01") == 0) return 2;
  return 1;
}

tagACD_BziFigColours acmdBziFigColours(uint16_t figKind) {
  if (figKind == 0x1050) return {1, 174};
  if (figKind == 0x2050) return {3, 3};
  if ((figKind >> 12) == 0x2) return {54, 5};
  return {54, 174};
}

int acmdIsSteelClass(int classCode) {
  return classCode == 1445 || classCode == 1446 || classCode == 1447 || (classCode >= 1451 && classCode <= 1461) ? 1 : 0;
}

uint16_t acmdBziFigKind(const char* code) {
  Z_CBziSrch srch;
  if (!code || !srch.GetBziSrchData(code)) return 0xFFFF;
  const tagZ_BziSrchData& d = srch.Data();
  const int family = d.subId >> 12;
  if ((d.flags & BZI_FLAG_STRAIGHT) && (family == 1 || family == 2)) return static_cast<uint16_t>(family << 12);
  return d.subId;
}

const char* acmdBziFigCompFile(int family) {
  switch (family) {
    case 0x0:
    case 0x1:
    case 0x4:
    case 0x5:
    case 0x6: return ACMD_BZIFIG_DUCT_FILE;
    default: return ACMD_BZIFIG_PIPE_FILE;
  }
}

int acmdBziFigRecolour(B_FigNode* member) {
  if (!member || bfigIsAlive(member) != 1) return 1;
  char code[32] = {};
  zfigBziGetBziCode(member, code);
  const tagACD_BziFigColours c = acmdBziFigColours(acmdBziFigKind(code));
  // The part engine draws a member's outline as the member's own elements (no sub-figure holds
  // them): the member takes colour B first, as its outline sub-figures would, then the
  // sub-figures take theirs.
  paint(member, c.b);
  B_CAEAR<B_FigNode*> kids(8, 8);
  bfigGetChildren(member, &kids);
  for (uint32_t i = 0; i < kids.count; ++i) {
    B_FigNode* sub = *kids.GetAt(i);
    const uint16_t kind = static_cast<uint16_t>(accFigNodeKindEx(sub) & 0xFFFF);
    if (kind != 0x502 && kind != kKindCentreLine && kind != 0x504 && kind != 0x5F0) continue;
    // Message 58 takes the sub-figure with everything it draws (its lines, arcs, polylines,
    // circles and texts, the element kinds that take the colours).
    paint(sub, kind == kKindCentreLine ? c.a : c.b);
  }
  return 1;
}

int acmdBziFigDraw(const char* code, int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  BGB_CSheet* sheet = sheetOf(zid);
  Z_CBziSrch srch;
  if (!zum || !sheet || !code || !srch.GetBziSrchData(code)) return 0;
  const uint16_t kind = acmdBziFigKind(code);
  B_CListForm picture;
  const bool pictured = pictureQuery(code, sheet, picture) == 0;
  const int family = kind >> 12;
  // Ducts and pipes laid along a route of their kind are made as members. The part engine gives
  // the picture of any other duct or pipe member (a support hung from a pipe, for one) as its
  // outline forms, with no route points: that picture is drawn as the other families' are.
  if ((family == 1 || family == 2) && hasRoute(kind)) return drawMember(code, kind, zum, sheet);
  if (!pictured) return 0;
  return drawPicture(kind, srch.Data(), picture, sheet);
}

int acmdBziFigRegist(const char* code, int16_t zid) {
  if (!code || !bgbZidToPtr(zid)) return 0;
  const std::string name = std::string(ACMD_BZIFIG_COMP_PREFIX) + code;
  const std::string file =
      std::string(BGB_sCSys.pathData.GetDir_CommonData_CurrentEquip()) + acmdBziFigCompFile(acmdBziFigKind(code) >> 12);
  BCO_CompBase base;
  std::memset(&base, 0, sizeof base);
  std::snprintf(base.code, sizeof base.code, "%s", name.c_str());
  std::snprintf(base.name, sizeof base.name, "%s", name.c_str());
  base.method = 1;   // byte 41 of the part after the name field
  ACL_CCompRegist reg;
  bselExecSelFreeAll(zid);
  int ok = bselExecSelect(zid, static_cast<const tagBSEL_Region*>(nullptr)) == 1;
  ok = ok && takeSelection(zid, reg);
  ok = ok && reg.SetCompName(name.c_str()) && reg.ExecReqProc(file.c_str(), &base, tagRPT{0, 0}, 0, 0.0) == 1;
  // The work drawing is emptied for the next code in every case.
  bselExecSelect(zid, static_cast<const tagBSEL_Region*>(nullptr));
  bclbSelObjDelete(zid, 0);
  return ok ? 1 : 0;
}

int acmdBziFigRegistStep(tagBCD_IF_Item* item) { return acmdWizardStep(item, &s_rec501.host, registPhase); }

[[maybe_unused]] static const bool s_filled501 = acmdSetStep(acmdBziFigStepTable, 501, &acmdBziFigRegistStep);
