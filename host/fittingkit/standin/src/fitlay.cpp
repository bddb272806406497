// Laying new pieces of a run beside a member (see fitlay_internal.h).
#include "fitlay_internal.h"

#include <cstdio>
#include <cstring>

#include "bzicreate.h"
#include "codekit.h"
#include "figstore.h"
#include "figstore_internal.h"
#include "forms.h"
#include "partengine.h"
#include "partengine_internal.h"
#include "partindex_internal.h"

namespace hs::fit::lay {

// The first four characters of the member's code choose the elbow: classes 1, 2 and 4 have fixed
// patterns, so angle "90" gives "DDCTD90L00" for class 1. Other classes try the joint family the
// drawing sets for the member's usage, then fall back to JNEJT.
std::string elbowCode(const PartState& st, BGB_CZum* zum, const char* angle) {
  const std::string family = st.in.code.substr(0, 4);
  const std::string a = angle;
  switch (hs::fit::portClass(family.c_str())) {
    case 1: return "DDCTD" + a + "L00";
    case 2: return "DSPID" + a + "S00";
    case 4: return "JREIR" + a + "S00";
    default: break;
  }
  if (ZGB_CShoki* shoki = ZGB_sCSys.GetShoki(zum)) {
    if (st.in.usage >= 0 && st.in.usage < 60) {
      const char* jf = shoki->pipeYoto[st.in.usage].jointFamily;
      // The family may fill its four bytes with no terminator, hence strnlen. With a two-character
      // angle, a shorter or empty family misses the ten characters tested next and falls through
      // to the default.
      const std::string code = std::string(jf, strnlen(jf, 4)) + "T" + a + "L00";
      if (code.size() == 10 && hs::parts::lookup(code, nullptr)) return code;
    }
  }
  return "JNEJT" + a + "L00";
}

// The new piece takes its kind from tpl, which also goes in as the record's figure; the form's
// points must stay in the order start, end, orientation.
B_FigNode* straight(BGB_CSheet* sheet, B_FigNode* tpl, const tagRPT3& s, const tagRPT3& e, const tagRPT3& orient) {
  B_CFormVctPt form;
  form.Add(s);
  form.Add(e);
  form.Add(orient);
  tagZFG_BziChgRec rec{};
  rec.fig = tpl;
  rec.mode = 3;
  rec.form = &form;
  return bobjCreate(sheet, tpl->kind, FIT_MSG_NEW_FORM, &rec, 1);
}

B_FigNode* elbow(BGB_CSheet* sheet, B_FigNode* tpl, const PartState& st, const tagRPT3& corner, const tagRPT3& back,
                 const tagRPT3& ahead, const char* angle) {
  const std::string code = elbowCode(st, bfigGetNodeZum(tpl), angle);
  tagACD_BziAttrRec attr{};
  std::memcpy(attr.wh, st.in.wh, sizeof attr.wh);
  std::memcpy(attr.dia, st.in.dia, sizeof attr.dia);
  std::memcpy(attr.pipe, st.in.pipe, sizeof attr.pipe);
  st.in.refr1.copyTo(attr.refr1);
  st.in.refr2.copyTo(attr.refr2);
  // Slot 0 is spread over the others, so a template with unequal ends still yields an elbow of one
  // size.
  for (int k = 1; k < 4; ++k) {
    attr.dia[k] = attr.dia[0];
    attr.wh[k][0] = attr.wh[0][0];
    attr.wh[k][1] = attr.wh[0][1];
  }
  for (int k = 1; k < 8; ++k) attr.pipe[k] = attr.pipe[0];
  attr.sysKind = st.in.sysKind;
  // A system kind of 6 or more has no usage slot, and the slots then stay zero.
  if (attr.sysKind < 6) attr.usage[attr.sysKind] = st.in.usage;
  attr.flag15 = 1;
  attr.flag465 = 1;
  attr.flag466 = 1;
  tagACD_BziCreateParm rec{};
  std::snprintf(rec.code, sizeof rec.code, "%s", code.c_str());
  rec.segCount = 2;
  rec.start = corner;
  rec.pts[0] = back;
  rec.pts[1] = ahead;
  rec.attr = &attr;
  rec.zum = bfigGetNodeZum(tpl);
  rec.sheet = sheet;
  rec.unsetMarker = 255;
  return bobjCreate(sheet, tpl->kind, 6, &rec, 1);
}

}  // namespace hs::fit::lay
