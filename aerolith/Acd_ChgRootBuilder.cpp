// The route builder of the route change engine (Acd_ChgRoot.h): it takes the start member's
// attributes, size and line display, and lays straights and bends of the round duct family along
// a polyline through the part engine's composers, as outlines for the preview or as members made
// in the drawing. The same laying serves both, so the preview shows what confirming makes.
#include <cstring>

#include "ACC_RecInit.h"
#include "AcdSpaceVector.h"
#include "Acd_ChgRoot.h"
#include "Acd_ChgRootGeom.h"
#include "figstore.h"
#include "forms.h"
#include "partindex.h"
#include "zbzi.h"
#include "zfg_compose.h"

using namespace chgroot;

namespace {

// The part codes of the round duct family by fitting code: the straight piece, the bends of a
// 90-degree and of a 135-degree corner, and the bend of any other corner.
struct FittingCode {
  uint16_t fitting;
  const char* code;
};
constexpr FittingCode kRoundDuctCodes[] = {
    {0x1000, "DSPID01STT"},
    {0x2900, "DSPID91S00"},
    {0x2400, "DSPID41S00"},
    {0x2F00, "DSPIDX1S00"},
};

bool alive(B_FigNode* n) { return n && bfigIsAlive(n) == 1; }

}  // namespace

Acd_CChgRootBuilder::Acd_CChgRootBuilder() {
  accBziAttrRecInit(&attributeRecord);
  Clear();
}

void Acd_CChgRootBuilder::Clear() {
  polyline.clear();
  polyline.reserve(10);
  sheet = nullptr;
  initial = nullptr;
  partAttributes = nullptr;
  createdMembers = nullptr;
  size = 0;
  displayMode = 0;
  jointMode = 0;
}

bool Acd_CChgRootBuilder::Setup(B_FigNode* member, int16_t routeSize) {
  if (!alive(member)) return false;
  Z_CBzi bzi(member, 1);
  BGB_CSheet* memberSheet = bzi.GetSheet();
  ZGB_CShoki* memberInitial = bzi.GetShoki();
  // The member's attributes go into the builder's own record, so that the system's current
  // settings (the sizes the next route is drawn with) stay the user's.
  tagACD_BziAttrRec loaded{};
  accBziAttrRecInit(&loaded);
  if (!memberSheet || bzi.SetSuplyFormNode(&loaded, 1) != 1) return false;
  sheet = memberSheet;
  initial = memberInitial;
  attributeRecord = loaded;
  partAttributes = &attributeRecord;
  partAttributes->flag14 = 1;
  partAttributes->levelRef = 0;
  partAttributes->sysKind = 3;
  size = routeSize;
  jointMode = 3;
  displayMode = bzi.GetTanFuku();
  return true;
}

uint16_t Acd_CChgRootBuilder::JointCode() const {
  switch (jointMode) {
    case 0: return 0x2000;
    case 2: return 0;
    case 3: return 0x1000;
    default: return 0xFFFF;
  }
}

uint32_t Acd_CChgRootBuilder::SetEndSizes(int endIndex) {
  if (!partAttributes || endIndex < 0 || endIndex > 3) return 0;
  const uint16_t s = static_cast<uint16_t>(size);
  partAttributes->wh[endIndex][0] = s;
  partAttributes->wh[endIndex][1] = s;
  partAttributes->dia[endIndex] = s;
  partAttributes->pipe[endIndex] = s;
  return static_cast<uint32_t>(s) << 8;
}

bool Acd_CChgRootBuilder::GetPartCode(char* text, uint16_t fittingCode) const {
  text[0] = 0;
  // The pieces of a route change are joined by the round duct family's own joint.
  if (JointCode() != 0x1000) return false;
  for (const FittingCode& f : kRoundDuctCodes)
    if (f.fitting == fittingCode) {
      Z_CBziSrch srch;
      if (!srch.GetBziSrchData(f.code)) return false;
      std::strcpy(text, f.code);
      return true;
    }
  return false;
}

void Acd_CChgRootBuilder::setUpComposer(ZFG_CBziBentCompose& composer, uint8_t* display) {
  composer.Init();
  composer.SetSheet(sheet);
  composer.SetSupply(partAttributes, initial);
  SetEndSizes(0);
  *display = static_cast<uint8_t>((SetEndSizes(1) & ~0xFFu) | displayMode);
}

bool Acd_CChgRootBuilder::ComposeBendAt(ZFG_CBziBentCompose& composer, const char* code, B_CListForm* form,
                                        tagRPT3* corner, tagRPT3* nextSide, tagRPT3* previousSide) {
  uint8_t display = 0;
  setUpComposer(composer, &display);
  if (form) {
    B_CListForm scratch;
    if (composer.PreBziCreate(code, *corner, *nextSide, *previousSide, display) != 0 || !composer.GetFig(&scratch))
      return false;
    *form += scratch;
    scratch.DelAll();
  } else if (!alive(composer.BziCreate(code, *corner, *nextSide, *previousSide, display))) {
    return false;
  }
  const tagRPT3 zero{};
  const tagRPT3 c = composer.GetCntPt(), in = composer.GetInPt(), out = composer.GetOutPt();
  if (!same(c, zero)) *corner = c;
  if (!same(in, zero)) *nextSide = in;
  if (!same(out, zero)) *previousSide = out;
  return true;
}

int Acd_CChgRootBuilder::ComposeBend(ZFG_CBziBentCompose& composer, B_CListForm* form, tagRPT3* corner,
                                     tagRPT3* nextSide, tagRPT3* previousSide, B_FigNode** createdOut) {
  const double a = angleAt(*nextSide, *corner, *previousSide);
  const uint16_t fitting = is90(a) ? 0x2900 : is135(a) ? 0x2400 : 0x2F00;
  char code[16];
  if (!GetPartCode(code, fitting) || !ComposeBendAt(composer, code, form, corner, nextSide, previousSide)) return -1;
  if (createdOut) *createdOut = form ? nullptr : composer.LastMade();
  return 0;
}

bool Acd_CChgRootBuilder::ComposeStraight(ZFG_CBziChknCompose& composer, B_CListForm* form, tagRPT3* from,
                                          tagRPT3* to) {
  char code[16];
  if (!GetPartCode(code, 0x1000)) return false;
  uint8_t display = 0;
  setUpComposer(composer, &display);
  if (form) {
    B_CListForm scratch;
    if (composer.PreBziCreate(code, *from, *to, 0, display) != 0) return false;
    composer.GetFig(&scratch);
    *form += scratch;
    scratch.DelAll();
  } else {
    B_FigNode* made = composer.BziCreate(code, *from, *to, 0, display, 255);
    if (!alive(made)) return false;
    if (createdMembers) createdMembers->push_back(made);
  }
  *from = composer.GetInPt();
  *to = composer.GetOutPt();
  return true;
}

bool Acd_CChgRootBuilder::Compose(B_CListForm* form) {
  if (!sheet || !initial || !partAttributes || polyline.size() < 2) return false;
  const std::vector<tagRPT3>& pts = polyline;
  ZFG_CBziBentCompose bend;
  ZFG_CBziChknCompose straight;
  // Each straight is laid from the end of the piece before it to the next bend, so that its
  // first port meets that piece; a bend whose leg reaches back past that end leaves no room for
  // the route and fails it (a gap would leave the route unjoined).
  auto layStraight = [&](tagRPT3 from, tagRPT3 to) {
    if (same(from, to)) return true;
    return ComposeStraight(straight, form, &from, &to);
  };
  tagRPT3 last = pts[0];
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    tagRPT3 corner = pts[i], nextSide = pts[i + 1], previousSide = pts[i - 1];
    B_FigNode* made = nullptr;
    if (ComposeBend(bend, form, &corner, &nextSide, &previousSide, &made) != 0) return false;
    if (made && createdMembers) createdMembers->push_back(made);
    if (dot(sub(previousSide, last), sub(pts[i], pts[i - 1])) < -kEq) return false;
    if (!layStraight(last, previousSide)) return false;
    last = nextSide;
  }
  if (dot(sub(pts.back(), last), sub(pts.back(), pts[pts.size() - 2])) < -kEq) return false;
  return layStraight(last, pts.back());
}

bool Acd_CChgRootBuilder::ComposeFrom(const std::vector<tagRPT3>& pts, std::vector<B_FigNode*>* created) {
  createdMembers = created;
  polyline = pts;
  const bool ok = Compose(nullptr);
  createdMembers = nullptr;
  return ok;
}

bool Acd_CChgRootBuilder::ComposeInto(const std::vector<tagRPT3>& pts, B_CListForm* form) {
  polyline = pts;
  return Compose(form);
}

bool Acd_CChgRootBuilder::MeasureBendLegs(double* leg45Out, double* leg90Out) {
  ZFG_CBziBentCompose composer;
  char code[16];
  B_CListForm scratch;
  auto leg = [&](uint16_t fitting, tagRPT3 corner, tagRPT3 nextSide, tagRPT3 previousSide, double* out) {
    if (!GetPartCode(code, fitting) || !ComposeBendAt(composer, code, &scratch, &corner, &nextSide, &previousSide))
      return false;
    *out = acdPt3Dist(corner, nextSide);
    return true;
  };
  const bool ok = leg(0x2900, {0, 1000, 0}, {0, 0, 0}, {1000, 1000, 0}, leg90Out) &&
                  leg(0x2400, {707.11, 707.11, 0}, {0, 0, 0}, {1707.11, 707.11, 0}, leg45Out);
  scratch.DelAll();
  return ok;
}
