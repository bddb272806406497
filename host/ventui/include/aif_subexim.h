// ventui: import and export of the air-conditioning parts libraries. An exchange file is a
// library file of the common-data folder holding the exported parts; each part's file key names
// the library whose component file holds its component, so that an imported part is placed from
// the component file of the library it came from.
#pragma once
#include "cif_expsel.h"
#include "cif_sbie.h"

// Import modes.
enum : int {
  AIF_IMPORT_OVERWRITE = 0,   // parts of the same code are replaced, the others added
  AIF_IMPORT_REPLACE = 1,     // the target's parts are all replaced by the file's
  AIF_IMPORT_ADD = 2,         // only parts of a code the target lacks are added
};

class AIF_SubExIm : public CIF_SBIE {
 public:
  // Takes the parts of an exchange file into a library (both in the common-data folder). The
  // import works on a copy of the target that replaces it only once everything was written, so
  // that a failure leaves the target as it was; each part taken writes a row of the target's
  // import log. A replacing import into a target that does not exist yet makes it: a new
  // library of the file's own tables holding the file's parts (nothing is written on failure).
  // Reports the outcome on the owner (flag bit 1) and answers 0 done, 1 failed.
  int Import(const char* source, const char* target, CWnd* owner, int mode, int flag);
  // Writes the parts of a library into an exchange file (an existing file is replaced only
  // when the user says so); 0 done, 1 failed or not wanted. Reports the outcome on the owner.
  int Export(const char* source, const char* destination, CWnd* owner);
  // The same for the parts chosen (by display code; null: every part). The library's other
  // records (its classifications) go with them.
  int Export(const char* source, const char* destination, const B_CAEAR<tagC_SelCompList>* chosen, CWnd* owner);

  // The number of parts the last import took.
  int TakenCount() const { return m_nTaken; }

 private:
  int m_nTaken = 0;
};
