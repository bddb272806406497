// The command library's picture buttons. ACD_CButton is a bitmap button with check behaviour:
// it shows a named bitmap of the plug-in (its transparent colour is the dialog's face colour)
// and keeps a checked state the dialog sets when the user chooses it, so a pair of buttons acts
// as a choice of two pictures. ACD_CImage is a picture button showing one bitmap resource of a
// module by number.
#pragma once
#include <cstdint>
#include <string>

#include "bdl_button.h"

class ACD_CButton : public BDL_CButton {
 public:
  // Subclasses the dialog's button and loads the bitmap of that name; false when the button or
  // the bitmap does not exist.
  bool Attach(int id, CWnd* dialog, const char* bitmapName, uint32_t transparent);
  uint32_t TransparentColor() const { return m_transparent; }
  const std::string& BitmapName() const { return m_name; }
  void SetChecked(bool on) { SetCheck(on ? BST_CHECKED : BST_UNCHECKED); }
  bool IsChecked() const { return GetCheck() == BST_CHECKED; }

 private:
  uint32_t m_transparent = 0xC0C0C0;
  std::string m_name;
};

class ACD_CImage : public BDL_CButton {
 public:
  // moduleName: the library whose resources hold the picture ("aerolith.DLL").
  explicit ACD_CImage(const char* moduleName = nullptr) : BDL_CButton(moduleName) {}
  // Subclasses the dialog's button and shows the module's bitmap of that number.
  bool Attach(int id, CWnd* dialog, int bitmapId, uint32_t transparent);
  int BitmapId() const { return m_bitmapId; }
  uint32_t TransparentColor() const { return m_transparent; }

 private:
  int m_bitmapId = 0;
  uint32_t m_transparent = 0xC0C0C0;
};
