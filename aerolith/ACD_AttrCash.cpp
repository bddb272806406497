// The attribute-cache scope of a store and the store of a part figure (see ACD_AttrCash.h).
#include "ACD_AttrCash.h"

#include "bco_compbase.h"
#include "bfg_nodeseq.h"
#include "figstore.h"
#include "zco_comp.h"

// Stores a part figure as a sequence in a part file, with the drawing's save caches kept as they
// were. acdCompStoreSeq opens a scope, sends the store message and restores the scope before it
// looks at the answer, so a refusal is unwound too. The mark taken on opening tells the restore
// where to stop.
void acdAttrCashRestore(ACD_AttrCashScope* scope) {
  if (!scope || !scope->zum) return;
  BGB_CZum* zum = scope->zum;
  if (scope->save) {
    while (BBATR_CSaveHelper* cur = zum->BaseAttrSaveHelper()) {
      if (cur == scope->mark) break;
      zum->PopSaveCash(0);
      --scope->depth;
    }
  } else {
    while (BBATR_CSaveHelper* cur = zum->BaseAttrLoadHelper()) {
      if (cur == scope->mark) break;
      zum->PopLoadCash(0);
      --scope->depth;
    }
  }
}

ACD_AttrCashScope acdAttrCashOpenSave(BGB_CZum* zum) {
  ACD_AttrCashScope scope;
  scope.save = true;
  scope.zum = zum;
  if (!zum) return scope;
  // The mark must be read before the push; read after it, the restore would stop at once and leave
  // the pushed cache behind.
  scope.mark = zum->BaseAttrSaveHelper();
  zum->PushSaveCash(0);
  scope.depth = 1;
  return scope;
}

int acdCompStoreSeq(BCO_CComp* file, B_FigNode* part, BCO_CompBase* base) {
  if (!file || !part || !base) return 0;
  B_FigNode* founder = bfigNodeFounder(part);
  BGB_CZum* zum = bfigGetNodeZum(founder ? founder : part);
  if (!zum) return 0;
  base->seqPos = file->SeqPos();
  BFG_CNodeSeq seq(0x90000003u, file, zum);
  const int32_t start = seq.GetCurrentPos();
  seq.StoreStart();
  ACD_AttrCashScope scope = acdAttrCashOpenSave(zum);
  const int refused = bobjSend(part, BFG_MSG_STORE_SEQ, &seq);
  acdAttrCashRestore(&scope);
  if (refused != 0) return 0;
  double a = 1.0, b = zum->scaleDen;
  if (const BGB_CSheet* sheet = bfigGetNodeSheet(founder ? founder : part)) bgbSheetScalePair(sheet, &a, &b);
  base->zumWord1 = int32_t(a);
  base->zumWord2 = int32_t(b);
  // Measured before StoreEnd, so nothing that call may write is counted.
  base->seqLen = seq.GetCurrentPos() - start;
  seq.StoreEnd();
  return 1;
}
