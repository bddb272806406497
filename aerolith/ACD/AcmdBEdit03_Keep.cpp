// The kept attributes of step 503's slide move (see AcmdBEdit03_Keep.h).
#include "AcmdBEdit03_Keep.h"

#include "AcmdBEdit03.h"
#include "ACD_BMovFlex.h"
#include "bgbsys.h"
#include "codekit.h"
#include "figstore.h"
#include "geomkit.h"
#include "zbzi.h"
#include "zfg_reibai.h"

ACD_BMoveKeepAtrList::~ACD_BMoveKeepAtrList() {
  for (INT_PTR i = 0; i < GetSize(); ++i) {
    acdObjSendBufFree(&ElementAt(i));
  }
}

bool acmdBMvKeepAtrEnds(B_FigNode* member, bool last, tagRPT3* end, tagRPT3* inner) {
  if (!member || bfigIsAlive(member) != 1) return false;
  Z_CBziComn b(member);
  const int n = b.GetVectPoiNum();
  if (n < 2) return false;
  return b.GetVectPoi(last ? n - 1 : 0, end) == 1 && b.GetVectPoi(last ? n - 2 : 1, inner) == 1;
}

namespace {

void store(tagACD_BMoveKeepAtr& r, B_FigNode* member, bool last) {
  acdObjSendBufFree(&r);
  acdObjSendBufInit(&r);
  r.kind = ZFG_KEEP_STORE;
  bobjSend(member, ZFG_MSG_DISPLAY_CONTROL, &r);
  acmdBMvKeepAtrEnds(member, last, &r.end, &r.inner);
}

// True when a point lies on the line through two others (its distance compares equal to 0).
bool onLine(const tagRPT3& p, const tagRVCT3& line) { return lfigCmpr0D(lfig3dLengPtLine(&p, &line)) == 0; }

}  // namespace

int acmdBMvKeepAtrStore(ACD_BMoveKeepAtrList* list, int at, B_FigNode* member, bool last) {
  if (!list || !member) return -1;
  if (at < 0 || at >= list->GetSize()) at = static_cast<int>(list->Add(tagACD_BMoveKeepAtr{}));
  store(list->ElementAt(at), member, last);
  return at;
}

void acmdBMvSlideWithKeptAttrs(tagACD_BMvSlideWork* work) {
  tagACD_BMvSlideCand& c = work->cand[work->current];
  const int n = c.itemCount;
  ACD_BMoveKeepAtrList keep;
  keep.SetSize(n);
  acmdBMvSlideCommit(work, 0, &keep);
  for (int i = 0; i < n; ++i) {
    const tagACD_BMvSlideItem& it = c.items[i];
    if (it.reform && bfigIsAlive(it.reform) == 1) acmdBMvKeepAtrStore(&keep, i, it.reform, it.reformVertex != 0);
  }
  acmdBMvMoveFigures(work);
  acmdBMvRejoinSide(work, 0, 0, nullptr);
  acmdBMvRejoinSide(work, 1, 0, nullptr);
  // Each kept end goes back to the member that carries it now: the one whose new end lies on
  // the line of the kept end and its inner point.
  for (int i = 0; i < n; ++i) {
    const tagACD_BMvSlideItem& it = c.items[i];
    tagRPT3 end, inner;
    if (!it.reform || !acmdBMvKeepAtrEnds(it.reform, it.reformVertex != 0, &end, &inner)) continue;
    tagRVCT3 line;
    line.Set(end, inner);
    for (INT_PTR j = 0; j < keep.GetSize(); ++j) {
      tagACD_BMoveKeepAtr& r = keep.ElementAt(j);
      if (!r.data || !onLine(r.end, line) || !onLine(r.inner, line)) continue;
      r.kind = ZFG_KEEP_TAKE;
      bobjSend(it.reform, ZFG_MSG_DISPLAY_CONTROL, &r);
    }
  }
  B_FigNode* first = c.moving.empty() ? nullptr : c.moving[0];
  BGB_CSheet* sheet = first && bfigIsAlive(first) == 1 ? bfigGetNodeSheet(first) : nullptr;
  if (!sheet) {
    BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
    sheet = zum ? zum->firstSheet : nullptr;
  }
  if (sheet)
    for (INT_PTR j = 0; j < keep.GetSize(); ++j)
      if (keep.GetAt(j).data) bobjSendStatic(FIG_KIND_MEMBER, sheet, ZFG_STATIC_KEPT_ATTR, &keep.ElementAt(j));
}
