// The library side of the unit deletion and maintenance steps: the working copies of the user
// unit libraries around the maintenance dialog, and the deletion of one unit from its library,
// the usage table and the unit component file.
#pragma once
#include <string>
#include <vector>

#include "mfc/afxstr.h"

// Each user unit library (2nd letter 'U', 3rd 'D') copied to its path with "TMP" for its last
// three characters and listed under its code with 'X' as 2nd letter; the number made.
int acmdUnitMakeMaintCopies();
// The copies (2nd letter 'X', 3rd 'D') deleted with their entries; the number removed.
int acmdUnitRemoveMaintCopies();
// 1 when the unit's code occurs more than once in the user unit libraries; the names of the
// libraries that hold it go into `names`.
int acmdUnitCountSharing(const CString& code, const CString& libraryCode, std::vector<CString>* names);
// Deletes one unit: its picture, its record and classification in the library of the component
// file, its usage rows and its body; 1 done, 0 failed (with its message where the step shows one).
int acmdUnitDeleteOne(const CString& code, const CString& compFile, const CString& library);
