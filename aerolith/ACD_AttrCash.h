// The attribute-cache scope of a store: a command that stores figures into a part file pushes a
// fresh save (or load) cache on the drawing and, on every way out, pops back to the cache that was
// current before, so no cache it pushed outlives the store.
#pragma once

struct BGB_CZum;
class BBATR_CSaveHelper;

struct ACD_AttrCashScope {
  bool save = true;                    // true: the drawing's save caches; false: its load caches
  BGB_CZum* zum = nullptr;             // the drawing whose caches are used
  BBATR_CSaveHelper* mark = nullptr;   // the drawing's current cache before the push
  int depth = 0;                       // caches pushed and not yet popped
};

// Pops the scope's caches (save or load, by `save`) one at a time while the drawing's current
// cache exists and is not `mark`, counting `depth` down for each pop.
void acdAttrCashRestore(ACD_AttrCashScope* scope);

// Opens a scope over the drawing's save caches: `mark` = the current save cache, one cache
// pushed, `depth` 1. A null drawing gives a scope that restores nothing.
ACD_AttrCashScope acdAttrCashOpenSave(BGB_CZum* zum);

class BCO_CComp;
struct BCO_CompBase;
struct B_FigNode;

// Stores a part figure's tree into the part file as the figure sequence of `base`: the base gets
// the file's next sequence position, the registration scale of the sheet the figure lies on (the
// sheet's own scale pair, else 1 : the drawing's scale) and the sequence's length. The store runs
// inside a save-cache scope on the figure's drawing, unwound on both ways out. 1 stored; 0 when
// the figure refused to be stored (the caller logs it); the base is not added to the file.
int acdCompStoreSeq(BCO_CComp* file, B_FigNode* part, BCO_CompBase* base);
