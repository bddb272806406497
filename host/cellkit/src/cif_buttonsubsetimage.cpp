// cellkit: the picture button of a library part (cif_buttonsubsetimage.h).
#include "cif_buttonsubsetimage.h"

#include "cif_compimagetodb.h"
#include "cif_subset_im.h"
#include "win32/win32_internal.h"

// Chooses the picture of a part, first from the open library and otherwise made from the component
// file, and keeps it with its key and source number for RedrawImage to log. The old picture is
// cleared first, so a failed call leaves the button empty rather than showing the previous part.
int CIF_CButtonSubsetImage::RegistPartImage(CIF_Subset_Im* images, const char* key, const char* compFile) {
  ClearImage();
  if (!key || !*key) return 0;
  CString picture;
  if (images && images->IsOpen() && images->Find(key, &picture) && !picture.IsEmpty()) {
    m_image = picture;
    m_source = 1;
  } else {
    std::string made;
    if (!compFile || !cifCompImageMake(key, compFile, &made)) return 0;
    m_image = CString(made.c_str());
    m_source = 2;
  }
  m_key = key;
  return 1;
}

void CIF_CButtonSubsetImage::ClearImage() {
  m_image = CString();
  m_key.clear();
  m_source = 0;
}

void CIF_CButtonSubsetImage::RedrawImage() {
  hs::Event e;
  e.kind = "picture";
  e.code = m_hWnd ? GetDlgCtrlID() : 0;
  e.text = m_key;
  e.detail = m_source == 1 ? "library picture" : m_source == 2 ? "component file picture" : "nothing shown";
  // The picture's extent, as its view box gives it.
  const std::string svg = static_cast<const char*>(m_image);
  const size_t at = svg.find("viewBox=\"");
  // A missing marker carries npos through, and no extent is logged. The 9 skips the marker itself:
  // viewBox="0 -20 30 20" adds " 0 -20 30 20" to the detail.
  const size_t end = at == std::string::npos ? at : svg.find('"', at + 9);
  if (end != std::string::npos) e.detail += " " + svg.substr(at + 9, end - at - 9);
  hs::logEvent(std::move(e));
  if (m_hWnd) Invalidate();
}
