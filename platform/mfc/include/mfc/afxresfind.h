// Finding the module that holds a resource, as MFC's search along its libraries does.
#pragma once
#include "mfc/afxwin.h"
#include "win32/ctlimage.h"

// The module to load the resource from: the current resource module when it holds it, else the
// first library that does, else the current resource module. The stand-in knows bitmaps
// (RT_BITMAP) by number; for other types and named resources the current resource module.
HS_MFC_API HINSTANCE AfxFindResourceHandle(LPCTSTR name, LPCTSTR type);
