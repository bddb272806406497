// The take-off records of air outlets: the outlet box size (user attribute 5828) and the
// sound-lining area (5836) kept on outlet figures for the quantity take-off, read with a value
// from the figure itself when none is stored, and applied to the figures connected to it. Also
// the take-off records that inserts carry and outlet changes clear: the member class (5800), the
// kind text (5814) and the size text (5829).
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

// A take-off text: at most 20 characters and a terminator.
struct tagACD_HTYPE_SYURUI {
  char text[21];
};
struct tagACD_HTYPE_SIZE_STR {
  char text[21];
};
static_assert(sizeof(tagACD_HTYPE_SYURUI) == 21 && sizeof(tagACD_HTYPE_SIZE_STR) == 21);

// The text "no value": a take-off text that is empty or reads so is removed, not stored.
constexpr const char* ACD_HIROI_NOT_GIVEN = "指定なし";

// The member class of the take-off (20 marks an insert).
class ACD_HHiroiBuzaiZokusei : public C_CFigAttrUser<uint16_t, 5, 800, 0> {
 public:
  // The member class the figure counts as (Derive), its unit code left aside; 1 when the class
  // is stored on the figure, 0 when it was derived.
  int Get(B_FigNode* figure, uint16_t* out) override;
  // The member class of the figure and its unit code (0, 1, 2 or 3; 3 when none is given): the
  // stored class (an insert's 20 only while the take-off lists inserts, unless `storedOnly`),
  // else, unless `storedOnly`, the class its member kind, part code or component code gives.
  virtual uint16_t Derive(B_FigNode* figure, uint16_t* unitCode, int storedOnly);
  // The value on each figure connected to the figure; 1 when each took it.
  virtual int SetConnected(B_FigNode* figure, uint16_t value);
  // Stores the value, then (with `connected` 1) on the connected figures too.
  virtual int SetEx(B_FigNode* figure, uint16_t value, int connected);
};

// A take-off text of one id: an empty text or "指定なし" removes the attribute, any other is
// stored; an outlet box hands it on to its outlet, and the connected figures take it too.
template <typename T, int Id>
class ACD_HHiroiAttrBase : public C_CFigAttrUser<T, 5, Id, 0> {
 public:
  virtual int SetConnected(B_FigNode* figure, const T& value);
  virtual int SetEx(B_FigNode* figure, const T& value, int connected, int withBox);
};

// The kind text of the take-off.
class ACD_HHiroiSyurui : public ACD_HHiroiAttrBase<tagACD_HTYPE_SYURUI, 814> {
 public:
  // The kind text the figure counts as (DeriveLong) cut to 20 bytes; 1 when it is stored.
  int Get(B_FigNode* figure, tagACD_HTYPE_SYURUI* out) override;
  // The kind text (Derive) cut to 40 bytes into `out` (41 bytes); true when it is stored.
  virtual bool DeriveLong(B_FigNode* figure, char out[41]);
  // The stored kind text ("指定なし" for an empty one) or the one the part gives: its valve
  // group, its kind of part or equipment, into `out` (101 bytes); true when it is stored.
  virtual bool Derive(B_FigNode* figure, char out[101]);
};

// The size text of the take-off.
class ACD_HHiroiSizeStr : public ACD_HHiroiAttrBase<tagACD_HTYPE_SIZE_STR, 829> {
 public:
  // The size text the figure counts as (Derive) cut to 20 bytes; 1 when it is stored.
  int Get(B_FigNode* figure, tagACD_HTYPE_SIZE_STR* out) override;
  // The stored size text ("指定なし" for an empty one) or the one the part's sizes give, into
  // `out` (45 bytes); true when it is stored.
  virtual bool Derive(B_FigNode* figure, char out[45]);
};

// A numeric size of the take-off (824: the size in millimetres).
template <int Id>
class ACD_HHiroiSizeUINT : public ACD_HHiroiNumBase<uint32_t, Id> {
 public:
  // The stored size (1); without one the figure's own first size, or 0 (0).
  int Get(B_FigNode* figure, uint32_t* out) override;
  virtual int SetConnected(B_FigNode* figure, uint32_t value, int deleteWhenZero);
  // 0 with `deleteWhenZero` removes the attribute, any other value is stored; with `withBox` an
  // outlet box hands it on to its outlet; with `connected` 1 the connected figures take it (the
  // answer is theirs then).
  virtual int SetEx(B_FigNode* figure, uint32_t value, int connected, int deleteWhenZero, int withBox);
};

// The take-off records of both products are the user attributes 800 to 899 of product 5 (air
// conditioning) and of product 6 (sanitary); keys are product x 1000 + id.
constexpr int ACD_HIROI_FIRST_ID = 800;
constexpr int ACD_HIROI_LAST_ID = 899;

// Strips every take-off record of either product from the figure, so that a figure copied for
// display only (a highlight copy on a result sheet) is not counted by the quantity take-off. The
// number of records removed; 0 for a null figure.
int acmdDelAllHiroiAttr(B_FigNode* figure);
