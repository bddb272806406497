// Form records the commands fill for the host (see ACC_FormParm.h).
#include "ACC_FormParm.h"

#include "ACC_SourceInfo.h"
#include "zco_compdisp.h"

// Copies a standard attribute, frees a form's point buffer and looks up a display's figure; a null
// argument ends each call early.
ACMD_SOURCE_INFO(".\\ACC_FormParm");

B_CStdAttr* acdStdAttrAssign(B_CStdAttr* attr, const B_CStdAttr& form) {
  if (!attr) return attr;
  attr->kind = 0;
  attr->Copy(form);
  return attr;
}

void acdFormBufferFree(B_CFormVctPt* form) {
  if (!form || !form->block) return;
  delete[] form->block;
  // Pointer and count are cleared together, so no count outlives its buffer and a repeated call
  // returns at once.
  form->block = nullptr;
  form->count = 0;
}

B_FigNode* accCompDispFigAt(const ZCO_CCompDisp* disp, int i) {
  if (!disp || i > 5) return nullptr;
  if (i < 0) return disp->GetCurNode() ? disp->GetCurNode() : disp->GetPartNode();
  return size_t(i) < disp->nodes.size() ? disp->nodes[size_t(i)] : nullptr;
}
