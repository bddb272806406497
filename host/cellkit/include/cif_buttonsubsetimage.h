// cellkit: the picture button of a library part (display only): the part's picture as the
// library's picture store keeps it, else as the part's definition in its component file draws it.
#pragma once
#include <string>

#include "mfc/afxstr.h"
#include "mfc/afxwin.h"

class CIF_Subset_Im;

class CIF_CButtonSubsetImage : public CButton {
 public:
  // Registers the picture of the part `key` on the button: the picture the open store `images`
  // keeps for the key; when it keeps none (or is not open), the picture made from the part's
  // definition in the component file `compFile` (its plan box and stored figures, not kept in
  // the file). 1 registered; 0, the button cleared, when neither gives a picture.
  int RegistPartImage(CIF_Subset_Im* images, const char* key, const char* compFile);
  // The button without a picture.
  void ClearImage();
  // Shows the registered picture (the headless host records what it shows: the key and where
  // the picture came from with the picture's view box, "nothing shown" without one).
  void RedrawImage();
  // The picture registered (an SVG text; empty without one), its part key, and 1 when it came
  // from the store, 2 from the component file, 0 for none.
  const CString& GetImage() const { return m_image; }
  const std::string& GetImageKey() const { return m_key; }
  int GetImageSource() const { return m_source; }

 private:
  CString m_image;
  std::string m_key;
  int m_source = 0;
};
