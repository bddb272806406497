// The records of a unit registration: what the name and classification dialogs gave, the
// usages of the unit's members, and the writing of the unit's records into the all-units
// library and the target library.
#pragma once
#include <string>
#include <vector>

#include "ACD_UnitYoto.h"
#include "mfc/afxstr.h"

struct B_FigNode;

struct ACD_UnitRegRecord {
  CString name;            // as typed
  CString code;            // "M0" and the code as typed
  CString targetLibrary;   // the library file chosen in the classification dialog
  CString large, middle, small;
  bool overwrite = false;  // the code was registered already and is taken over
  ACD_UnitYotoMap usages;
};

// At most `limit` bytes of a CP932 text, not cutting a double-byte character.
std::string acdUnitClip(const std::string& s, size_t limit);
// The classification text of the name dialog: the large name, then "－" and the middle and the
// small names where those letters are set (not empty, not "0"); empty when the library does not
// open or has no large classification of the letter.
CString acdUnitClassText(const CString& library, const CString& large, const CString& middle, const CString& small);
// 1 when the unit component file holds a body of the code.
bool acdUnitCodeRegistered(const CString& code);
// The usages of the figures' duct and pipe members (the first member of a key wins): pipe usages
// above 59 and duct usages above 19 are left out; a row not in use gives an empty name and
// category 254.
void acmdUnitCollectUsages(const std::vector<B_FigNode*>& figures, ACD_UnitYotoMap* out);
// The unit's records: the classification "1" ("ユニット") and the unit record in the all-units
// library with its usage rows, then the unit record in the target library; 1 done, 0 failed.
int acmdUnitWriteRecords(const ACD_UnitRegRecord& rec);
