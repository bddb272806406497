// CObject's run-time class information and the library's exceptions.
#include <cstring>
#include "mfc/afx.h"
#include "win32/win32_internal.h"
#include "mfc/afxwin_internal.h"

// Answers run-time type questions by walking CRuntimeClass records through their base-class
// getters, and throws the library's exceptions as heap objects. CObject's record has no getter and
// so ends the walk.
CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};

CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const {
  const CRuntimeClass* mine = GetRuntimeClass();
  return mine && mine->IsDerivedFrom(cls) ? TRUE : FALSE;
}

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  // Records are compared by address, not by name. A class counts as derived from itself, and a
  // null base gives FALSE.
  for (const CRuntimeClass* c = this; c; c = c->m_pfnGetBaseClass ? c->m_pfnGetBaseClass() : nullptr)
    if (c == base) return TRUE;
  return FALSE;
}

void CException::Delete() {
  // The object may be gone after this call, so the caller must not touch it again.
  if (m_bAutoDelete) delete this;
}

BOOL CException::GetErrorMessage(LPSTR buf, UINT max, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  if (buf && max) buf[0] = '\0';
  return FALSE;
}

void AfxThrowUserException() { throw new CUserException; }
void AfxThrowNotSupportedException() { throw new CNotSupportedException; }
void AfxThrowInvalidArgException() { throw new CInvalidArgException; }
void AfxThrowMemoryException() { throw new CMemoryException; }
