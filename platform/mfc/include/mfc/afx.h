// The class library as one include: objects, strings, collections, windows, dialogs,
// controls, data exchange and the application object.
#pragma once

#include "mfc/afxobj.h"
#include "mfc/afxstr.h"
#include "mfc/afxcoll.h"
#include "mfc/afxwin.h"
