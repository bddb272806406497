// The services the equipment commands share (see AcmdEquipShare.h).
#include "AcmdEquipShare.h"

#include <cstring>

#include "ACC_Geom.h"
#include "bgb_colorlayer.h"
#include "bob_altattr.h"
#include "bform.h"
#include "bwo_stringframe.h"
#include "forms.h"
#include "codekit.h"
#include "figstore.h"
#include "framekit.h"
#include "geomkit.h"

// Null-guarded helpers that mostly hold no state of their own: they read the current window,
// drawing settings, planar transform or user's string attribute and pass the result to the host
// library. Several build on one another: the pick check goes through the input item lookup, the
// kind 56 initialiser through the general form initialiser, and the text attribute sender through
// the setter that fills its parameter.
tagBCD_InputItem* acmdWizdItemAt(tagBCD_WIZD_Save* rec, int index) {
  if (!rec || !rec->inputItems || index < 0 || index >= rec->inputCount) return nullptr;
  return &rec->inputItems[index];
}

ZGB_CZZumGblPair* acdZumGblOf(ZGB_CSys& sys, int16_t zid) {
  BGB_CZum* zum = bgbZidToPtr(zid);
  return zum ? sys.GetZZumGbl(zum, 0) : nullptr;
}

int acmdPickMemberOrPart(tagBCD_IF_Item*, tagBCD_WIZD_Save* rec) {
  const tagBCD_InputItem* it = rec ? acmdWizdItemAt(rec, rec->curInput) : nullptr;
  // The order matters: the node is tested for null before it is asked whether it is alive, and its
  // handle id is read only once it is.
  if (!it || !bclbZidExistChk(it->zid) || !it->node || bfigIsAlive(it->node) != 1) return BCD_CB_REFUSE;
  const uint32_t id = bfigHandleID(it->node);
  return id == 0x500 || id == 0x600 || id == 0x50120 || id == 0x60120 ? 0 : BCD_CB_REFUSE;
}

int acdLineOutletKataban(int kind, int index) {
  // For kind 4, index 3 stays 3, 4 gives 8, 7 gives 11 and 8 gives 16.
  if (kind == 4) return index < 4 ? index : index < 8 ? index + 4 : index + 8;
  // For kind 5, index 12 stays 12, 13 gives 26 and 26 gives 52.
  if (kind == 5) return index < 13 ? index : index < 26 ? index + 13 : index + 26;
  return 0;
}

double acdAkiToDrawLength(double mm) {
  BGB_CZum* zum = bgbZidToPtr(BGB_sCSys.curZid);
  return accScaleByView(&mm, zum ? zum->firstSheet : nullptr);
}

tagRPT* acdStringFrame(tagRPT out[4], const B_CFormString& text, BGB_CZum* zum) {
  bwoExistString(&text, out, zum ? zum->scaleDen : 1.0, 0);
  return out;
}

B_CFormVctPt* acdFormAttrInit(B_CFormVctPt* form, uint32_t kind, BGB_CZum* zum) {
  if (!form) return form;
  if (zum) form->SetCurrent(kind, zum, 1);
  else form->SetDefault(kind);
  // The attribute is set first, then the points are dropped; clearing the pointer and count keeps
  // the form from referring to the freed block.
  delete[] form->block;
  form->block = nullptr;
  form->count = 0;
  form->growInit = 1;
  form->growStep = 10;
  return form;
}

B_CFormVctPt* acdStdAttrInitKind56(B_CFormVctPt* poly, BGB_CZum* zum) { return acdFormAttrInit(poly, 56, zum); }

B_CStdAttr* acdStdAttrInitKind16(B_CStdAttr* rec, BGB_CZum* zum) {
  if (rec && zum) rec->SetCurrent(16, zum, 1);
  else if (rec) rec->SetDefault(16);
  return rec;
}

int acdCopyFormsTransformed(const B_CListForm& source, B_CListForm* target) {
  const B_CListForm::Node* n = source.GetFirstNode();
  if (!n) return 0;
  for (; n; n = source.GetNextNode(n)) {
    if (!n->form) continue;
    // A copy is changed, so the source list keeps its own points.
    B_CFormVctPt f(*n->form);
    // The points carried through the current planar transform as a polygon form (levels kept).
    B_CForm form(BFORM_POLY3, 0);
    form.Poly3() = f.Points();
    form.Matx(lmtransGet());
    for (uint32_t i = 0; i < f.GetNum(); ++i) f.SetPt(i, form.Poly3()[i]);
    // Without a target nothing is stored, yet the answer is still 1.
    if (target) target->Entry(f);
  }
  return 1;
}

B_FigNode* acdNextFigNode(B_FigNode* node) {
  // An odd link is not a parent figure and must not be followed as a pointer.
  if (!node || !node->link || (node->link & 1u)) return nullptr;
  B_CAEAR<B_FigNode*> kids(8, 8);
  bfigGetChildren(reinterpret_cast<B_FigNode*>(node->link), &kids);
  // Adding to i rather than subtracting from the unsigned size avoids a wrap on an empty list.
  for (uint32_t i = 0; i + 1 < kids.GetSize(); ++i)
    if (kids[i] == node) return kids[i + 1];
  return nullptr;
}

void* acdClearRecord48(void* rec) {
  if (rec) std::memset(rec, 0, 48);
  return rec;
}

void* acdCopyRec48(void* target, const void* source) {
  if (target && source && target != source) std::memmove(target, source, 48);
  return target;
}

void acdSetFigAttrString(BOB_CAltAttrParm* parm, const B_CFigAttrString* rec) {
  if (!parm) return;
  if (rec && rec->select != 0) {
    // The parameter keeps the caller's pointer as well as a copy, so the record must outlive its
    // use.
    parm->stringSource = rec;
    parm->stringAttr = *rec;
    return;
  }
  parm->stringSource = nullptr;
  parm->stringAttr.Clear();
}

int acdTextTakeUserStringAttr(B_FigNode* text, const B_CStdAttr& attr) {
  if (!text) return -1;
  B_CFigAttrString rec = BGB_CSys_UserSet::GetStringAttr();
  rec.colour = attr.color;
  rec.lineType = int16_t(attr.lineType);
  // Any non-zero select makes acdSetFigAttrString keep the record; with 0 it would clear the
  // attribute.
  rec.select = 2;
  BOB_CAltAttrParm parm;
  acdSetFigAttrString(&parm, &rec);
  // The parameter points at the local record, which stays valid during this send.
  return bobjSend(text, BOB_MSG_ALT_ATTR_PUT, &parm);
}
