// fittingkit: the maker index access of the maker-data import and the maker master.
//
// The maker master is the text file "MakerMast.txt" of the common-data folder of the current
// equipment (CP932), one maker a line: its six-character stem code (the code a maker data folder
// ends in), its two-character host code and its name, separated by commas.
#pragma once
#include "cml_maker.h"
#include "mfc/afxstr.h"

// The index file reader of the import (the index reader of the dialog, opened again per file).
class ZSA_CIdxAccess : public CML_CAttrItem {};

class ZSA_CMakerMast {
 public:
  // The host code of a stem code (compared exactly); 1 found, 0 when the master has no such maker
  // or cannot be read.
  int StemCodeToRillCode(const char* stem, CString* hostCode);
  // The name of the maker of a two-character host code; 1 found, 0 otherwise.
  int GetMakerName(const char* hostCode, CString* name);
  static const char* FileName() { return "MakerMast.txt"; }
};
