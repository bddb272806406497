// Form records of the drawing database: the standard attribute of a figure, the 3-D
// vector-point form, the figure list handed to previews, and the temporary-display record.
#pragma once
#include <cstdint>
#include <vector>
#include "geomtypes.h"

struct BGB_CZum;

// The standard attribute: figure kind, flag word, layer, colour, line type and width.
// Bit 31 of the flag word marks a temporary display.
struct B_CStdAttr {
  uint32_t kind = 56;
  uint32_t flags = 0;
  int32_t layer = 0;
  uint32_t color = 0;
  int32_t lineType = 0;
  int32_t lineWidth = 0;

  B_CStdAttr() { SetDefault(56); }
  explicit B_CStdAttr(uint32_t k) { SetDefault(k); }
  // Default attribute of a figure kind: layer 0, colour 0, solid, normal width.
  void SetDefault(uint32_t k);
  // The drawing's current attribute (its current layer) for this attribute's kind, or for `k`.
  void SetCurrent(BGB_CZum* zum, int flag);
  void SetCurrent(uint32_t k, BGB_CZum* zum, int flag);
  void Copy(const B_CStdAttr& src) { *this = src; }
  // Views of the layer, colour, line type and width (declared in bform.h).
  class B_CIfLayer LayerIF();
  class B_CIfColor ColorIF();
  class B_CIfLineType LineTypeIF();
  class B_CIfLineWidth LineWidthIF();
};
constexpr uint32_t STDATTR_TEMPORARY = 0x80000000u;
// The attribute record of building elements and figure forms: the standard attribute itself.
using B_StdAttr = B_CStdAttr;

// A form of 3-D points: the standard attribute (default kind 104), the point count and block,
// and the growth values (initial 1, step 10). The form owns its block.
class B_CFormVctPt : public B_CStdAttr {
 public:
  uint32_t count = 0;
  tagRPT3* block = nullptr;
  int32_t growInit = 1;
  int32_t growStep = 10;
  int32_t closed = 1;
  // Extra bytes for the created figure: stored as its attribute group `extraKind` (a port's
  // 48-byte connection record, for one).
  const void* extra = nullptr;
  uint32_t extraSize = 0;
  uint32_t extraKind = 0;

  B_CFormVctPt() : B_CStdAttr(104) {}
  B_CFormVctPt(const B_CFormVctPt& src) : B_CStdAttr(104) { Copy(src); }
  B_CFormVctPt& operator=(const B_CFormVctPt& src) {
    if (this != &src) Copy(src);
    return *this;
  }
  ~B_CFormVctPt() { delete[] block; }

  void Copy(const B_CFormVctPt& src);
  int SetNum(uint32_t n);                       // 1 done; new points are zero
  int Add(const tagRPT3& p);
  int SetPt(uint32_t i, const tagRPT3& p);      // 0 when i is out of range
  tagRPT3 GetPt(uint32_t i) const { return i < count ? block[i] : tagRPT3{}; }
  uint32_t GetNum() const { return block ? count : 0; }
  std::vector<tagRPT3> Points() const { return std::vector<tagRPT3>(block, block + GetNum()); }

 private:
  uint32_t m_capacity = 0;
};

// A list of forms (preview figures). Entry copies the form or takes over one made with new.
class B_CListForm {
 public:
  struct Node {
    B_CFormVctPt* form;
    Node* next;
  };
  B_CListForm() = default;
  B_CListForm(const B_CListForm& src) { *this += src; }
  B_CListForm& operator=(const B_CListForm& src) {
    if (this != &src) {
      DelAll();
      *this += src;
    }
    return *this;
  }
  ~B_CListForm() { DelAll(); }

  int Entry(const B_CFormVctPt& form);
  int Entry(B_CFormVctPt* owned);
  void DelAll();
  Node* GetFirstNode() const { return m_first; }
  Node* GetNextNode(const Node* n) const { return n ? n->next : nullptr; }
  uint32_t GetEntryNum() const { return m_count; }
  B_CListForm& operator+=(const B_CListForm& src);

 private:
  Node* m_first = nullptr;
  Node* m_last = nullptr;
  uint32_t m_count = 0;
};

// Temporary-display information: the colour, line type and line width a preview is locked to.
// A preview whose line type or width is not locked draws each form in its own.
struct BDP_CTempInf {
  uint32_t lockColor = 0;
  int32_t locked = 0;
  int32_t lockStyle = 0;     // a line type as B_CIfLineType keeps it
  int32_t lockWidth = 0;     // a line width as B_CIfLineWidth keeps it
  int32_t styleLocked = 0;
  int32_t widthLocked = 0;
  void SetLockColor(uint32_t c) {
    lockColor = c;
    locked = 1;
  }
  void SetLockStyle(int32_t type) {
    lockStyle = type;
    styleLocked = 1;
  }
  void SetLockWidth(int32_t width) {
    lockWidth = width;
    widthLocked = 1;
  }
};
