// Attribute dumps of the host's figure-information display: a plug-in builds one object per
// attribute key it stores, of a class derived from BCM_CDebugFigAttr; the host reaches the
// objects through the base (they register themselves while they live) and asks each for the
// lines of an attribute.
#pragma once
#include <cstdint>

#include "bform.h"
#include "figstore.h"
#include "mfc/afxcoll.h"

class BCM_CDebugFigAttr {
 public:
  BCM_CDebugFigAttr();
  virtual ~BCM_CDebugFigAttr();
  BCM_CDebugFigAttr(const BCM_CDebugFigAttr&) = delete;
  BCM_CDebugFigAttr& operator=(const BCM_CDebugFigAttr&) = delete;
  // The lines of one attribute (data, its header, the figure's 16-bit kind, a word the host
  // passes along); the number of lines written, 0 when the attribute is not the object's.
  virtual int DumpAttr(const void* data, const BFG_AttrInfo* header, uint16_t figKind, int word,
                       CStringArray* lines) = 0;

  // The live dump objects, in the order they were built.
  static int Count();
  static BCM_CDebugFigAttr* At(int index);

  // The text the figure-information display gives a drawing attribute: a colour as its standard
  // number ("色番号=%d"), a line width as its width number ("線幅=%d", "標準" for the normal
  // width), a line type as its number ("線種=%d", "実線" for the solid line).
  static CString Info(const B_CIfColor& color);
  static CString Info(const B_CIfLineWidth& width);
  static CString Info(const B_CIfLineType& type);
};

// The dump of every alternate attribute of a figure that a live dump object knows: the lines of
// each attribute in turn. The number of lines.
int bcmDumpFigAttrs(B_FigNode* node, CStringArray* lines);
