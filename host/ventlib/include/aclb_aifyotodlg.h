// ventlib: the usage settings dialog (`aclbAifYotoDlg`, template 4624): one row of the pipe or
// duct usage table of a settings record (`ZGB_CShoki`), edited in place: the row (edit 1001,
// counted from 1), its name (1002, at most 20 bytes), its category code (1003, 0 to 255), whether
// it is in use (check 1004) and, for a pipe row, its straight-pipe and joint kinds (1005, 1006, four
// characters each). The dialog opens on the row given (the first row for -1). A row number in
// "入替先No" (1007) exchanges the edited row with that row of the same table on OK; with a swap
// record (AIF_CShokiYotoSwap, aif_yotoswap.h) given, the exchange is registered in it, so that
// the usage sorting moves the drawing's members with their rows.
#pragma once

class CWnd;
struct ZGB_CShoki;

constexpr int ACLB_YOTO_TEMPLATE = 4624;
enum : int {
  IDC_ACLB_YOTO_ROW = 1001,
  IDC_ACLB_YOTO_NAME = 1002,
  IDC_ACLB_YOTO_CATEGORY = 1003,
  IDC_ACLB_YOTO_INUSE = 1004,
  IDC_ACLB_YOTO_PIPE = 1005,
  IDC_ACLB_YOTO_JOINT = 1006,
  IDC_ACLB_YOTO_EXCHANGE = 1007,
};

// 1 when the user confirmed the row (written into `settings`), 0 when cancelled or for a missing
// record. `swap` is the swap record or null; the mode and the last word are kept for the callers.
int aclbAifYotoDlg(ZGB_CShoki* settings, CWnd* parent, int mode, void* swap, int equip, int duct, int row, int flag);
