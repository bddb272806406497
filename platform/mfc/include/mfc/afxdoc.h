// Documents of the framework. The stand-in opens no document windows or templates: a document
// keeps its data and the mark that it was changed since it was last saved.
#pragma once
#include "mfc/afxwin.h"

class HS_MFC_API CDocument : public CCmdTarget {
 public:
  CDocument() = default;
  ~CDocument() override = default;
  CDocument(const CDocument&) = default;
  CDocument& operator=(const CDocument&) = default;
  virtual BOOL IsModified() { return m_bModified; }
  virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

 protected:
  BOOL m_bModified = FALSE;
};
