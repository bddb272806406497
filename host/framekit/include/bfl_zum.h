// framekit: the drawing-file services of the host around the drawing database: the attribute
// record of a drawing file, the write of a drawing to its file, the file locks that keep two
// sessions from writing one file, the drawing's history file and the save dialog of drawings.
#pragma once
#include <cstdint>
#include <string>
#include "bfiledlg.h"
#include "figstore.h"

// The attribute record of a drawing file (128 bytes): the words at byte offsets 64 to 80 are
// the file's own words that a write in place keeps.
struct BFL_ZumAttr {
  uint8_t bytes[128];
};
static_assert(sizeof(BFL_ZumAttr) == 128);

class BFL_CZum {
 public:
  // The attribute record of the drawing file; 1, or 0 when the file cannot be read.
  static int GetAttr(const char* path, BFL_ZumAttr* attr);
  // Writes the attribute record back to the drawing file; 1, or 0 when the file is not there.
  static int SetAttr(const char* path, const BFL_ZumAttr* attr);
  // Writes the drawing to the file, which then has a fresh attribute record and is the drawing's
  // file; 1 written, 0 failed (nothing of an earlier file is lost).
  static int WriteZum(BGB_CZum* zum, const char* path);
  // The lock state of a file, with the holder's text: 0 not locked, 2 locked by this session,
  // 1 locked by another holder; -1 for an empty path.
  static int IsLocked(const char* path, std::string* holder);
  // Locks the file for this session; 1, or 0 when another holder has it.
  static int Lock(const char* path);
  // Test hook: the file counts as locked by the holder (an empty holder removes the lock).
  static void SetForeignLock(const char* path, const char* holder);
};

// The drawing's history file ("<file>.hist" beside the drawing file): created empty when there
// is none; 1, or 0 when it cannot be made.
int bgbZumCreateHistFile(BGB_CZum* zum, const char* path);

// The save (or open) dialog of drawings: the host's file dialog (template 1536, file-name edit
// 1152).
class BFL_CZumFileDialog : public B_CFileDialog {
 public:
  BFL_CZumFileDialog(BOOL open, const char* defExt, const char* fileName, DWORD flags, const char* filter,
                     CWnd* parent = nullptr)
      : B_CFileDialog(open, defExt, fileName, flags, filter, parent, 0) {}
};
