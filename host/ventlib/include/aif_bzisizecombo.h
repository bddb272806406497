// The size combo of the size panels: an editable drop-down bound to a combo control of a dialog
// that offers the sizes of one member kind (pipe nominal sizes, refrigerant gas or liquid sizes,
// pair and covered copper tube sizes, sheath sizes, flexible pipe sizes) and reads back the size
// the user chose or typed. The panels of the size change, the level change, the connection
// ports and the part placement share it, so that every panel offers the same lists.
#pragma once
#include <cstdint>
#include <vector>

#include "adl_dialog.h"

class ZGB_CShoki;

// Size types of SetSizeType.
enum : int {
  AIF_SIZE_NONE = -1,     // no size: the combo hides itself
  AIF_SIZE_PIPE = 0,      // pipe nominal sizes (A)
  AIF_SIZE_REIB = 1,      // refrigerant sizes: gas (first) or liquid (second)
  AIF_SIZE_PAIR = 2,      // pair and single tube sizes: inner (first) or outer (second)
  AIF_SIZE_COPPER = 3,    // covered copper tube sizes
  AIF_SIZE_SHEATH = 4,    // sheath pipes: the inner pipe (first) or the sheath (second)
  AIF_SIZE_FLEX = 5,      // flexible pipe sizes of a part code
};

class AIF_CBziSizeComboBox : public ADL_CComboBox {
 public:
  // Binds the combo to control `id` of the dialog.
  void SubclassDlgItem(int id, ADL_CDialog* dlg) { Attach(dlg, id); }
  // The initial settings of the drawing the sizes belong to (the pipe usages of a usage index).
  void SetShoki(const ZGB_CShoki* shoki) { m_shoki = shoki; }
  // The kind of size offered and which of a pair (0 first: gas, inner; 1 second: liquid, outer).
  // Type -1 hides the combo; any other type shows it and offers the type's own list until a
  // list of its own is given.
  void SetSizeType(int type, int which = 0);
  int GetSizeType() const { return m_type; }
  int GetSizeWhich() const { return m_which; }
  // 1: a refrigerant combo offers the host's standard gas or liquid sizes beside its own list.
  void SetEquipSizeListFlg(int on);
  int GetEquipSizeListFlg() const { return m_equip; }

  // Pipe sizes: of the straight pipe kind named by `name` (a part code after its family, as
  // "PSGP"), or of the pipe kind of a usage of the initial settings. 1 when the part tables know
  // the kind, else 0 and the standard nominal sizes are offered.
  int SetPipeSizeList(const char* name);
  int SetPipeSizeList(int16_t usage);
  // Flexible pipe sizes of a part code, from the flexible-pipe master: 1 when the master holds
  // the code, else 0 and nothing is offered.
  int SetPipeFlexSizeList(const char* code);
  // Refrigerant, pair, copper or sheath sizes: the caller's list (sizes in millimetres, kept in
  // ascending order by the caller), with the host's standard list of the type beside it when the
  // equipment list flag is on; null offers the type's standard list alone.
  int SetReibSizeList(const std::vector<double>* list);

  // A pipe or flexible pipe size: the entry equal to it is selected, else the size is typed.
  void SetPipeSize(int16_t size);
  void SetPipeFlexSize(int16_t size) { SetPipeSize(size); }
  // The size shown as a whole number; -1 when the field is empty or holds no number.
  int16_t GetPipeSize() const;
  int16_t GetPipeFlexSize() const { return GetPipeSize(); }
  // A refrigerant size in millimetres: the entry equal to it (lfigCmpr1D) is selected; when the
  // list has none, `show` 1 writes it into the field ("%.1f") and 0 leaves the field as it is.
  // 1 when the size is shown.
  int SetReibSize_OfDbl(double size, int show);
  // The size shown in millimetres; -1 when the field is empty or holds no number.
  double GetReibSize_OfDbl() const;

  // The sizes the combo offers now, in the order shown.
  const std::vector<double>& Sizes() const { return m_sizes; }

 private:
  void Fill();
  const ZGB_CShoki* m_shoki = nullptr;
  int m_type = AIF_SIZE_NONE;
  int m_which = 0;
  int m_equip = 0;
  std::vector<double> m_own;       // the list given by the caller
  bool m_hasOwn = false;
  std::vector<double> m_sizes;     // what the combo offers
};
