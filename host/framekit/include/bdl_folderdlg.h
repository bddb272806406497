// framekit: the host's folder chooser. Headless: a modal dialog of template 4622 whose edit
// (control 1001) the session fills with the name of a folder inside the starting folder (empty
// for the starting folder itself); a name with "\", "/" or "..", or a folder that is not there,
// keeps the chooser open with its message.
#pragma once
#include "mfc/afxstr.h"
#include "mfc/afxwin.h"

constexpr int BDL_FOLDERDLG_TEMPLATE = 4622;
constexpr int BDL_FOLDERDLG_NAME = 1001;

// 1 with the chosen folder's full path (without a trailing "\") in folder, 0 when cancelled.
int bdlSelectFolderDialog(CWnd* parent, const char* title, const char* start, CString& folder);
