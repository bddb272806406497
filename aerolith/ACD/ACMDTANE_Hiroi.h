// The take-off records of air outlets: the outlet box size (user attribute 5828) and the
// sound-lining area (5836) kept on outlet figures for the quantity take-off, read with a value
// from the figure itself when none is stored, and applied to the figures connected to it.
#pragma once
#include <cstdint>

#include "buser.h"

struct B_FigNode;

// Three sizes in millimetres, in the order of the name.
struct tagHiroiSizeWHL {
  uint32_t w = 0, h = 0, l = 0;
};
static_assert(sizeof(tagHiroiSizeWHL) == 12);

class ACD_HHiroiSizeWHL : public C_CFigAttrUser<tagHiroiSizeWHL, 5, 828, 0> {
 public:
  // The stored sizes (1); without them the figure's own sizes, or zeros (0).
  int Get(B_FigNode* figure, tagHiroiSizeWHL* out) override;
  virtual int SetToConnected(B_FigNode* figure, const tagHiroiSizeWHL& value);
  // Three zeros remove the attribute, other sizes are stored; with `propagate` the connected
  // figures take them too (the result of that).
  virtual int Apply(B_FigNode* figure, const tagHiroiSizeWHL& value, int propagate);
};

template <typename T, int Id>
class ACD_HHiroiNumBase : public C_CFigAttrUser<T, 5, Id, 0> {};

class ACD_HHiroiSyoon : public ACD_HHiroiNumBase<double, 836> {
 public:
  // The stored area (1); without one the host's default area of the figure (0).
  int Get(B_FigNode* figure, double* out) override;
  virtual int SetToConnected(B_FigNode* figure, double value, int removeIfZero);
  // 0 with `removeIfZero` removes the attribute, any other case stores the value; with `alsoInner`
  // an outlet box passes it to its outlet; with `propagate` the connected figures take it.
  virtual int Apply(B_FigNode* figure, double value, int propagate, int removeIfZero, int alsoInner);
};
