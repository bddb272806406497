// ventlib: hands a size chosen in a tool window to the host's size-receiving window.
#pragma once
#include "aif_forward.h"
#include "win32/win32.h"

// Hands the record to the host's size-receiving window: the bar open in the command bar that
// takes forwarded sizes (AIF_CForWardDialog::OpenBar), when there is one; the stand-in host also
// records every forwarded size in its event log ("forward", code = kind, detail "first,second").
// The calling window is only the sender.
void AIF_ForWardSizeWnd(HWND window, tagAIF_ForWardParm* parm);
