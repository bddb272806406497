// The unit folder and its files: the all-units library ("MUS00001.MDB") with the unit records,
// classifications and the usage table, the unit component file ("MUS00001.NCP") with the unit
// bodies, and the control masters that list the unit libraries. The key letter of the unit
// libraries is 'M'; the all-units library is "MUS0000001".
#pragma once
#include <string>

#include "mfc/afxstr.h"

inline constexpr char ACD_UNIT_KEY = 'M';
inline constexpr const char ACD_UNIT_ALL_CODE[] = "MUS0000001";
extern const char ACD_UNIT_ALL_NAME[];   // "全ユニット(ユニット実体データ)"

// The unit folder: the host's common-data folder and "Other\Unit\".
CString acdUnitFolder();
// A file of the unit folder (plain concatenation).
CString acdUnitFile(const char* name);
inline CString acdUnitAllLibrary() { return acdUnitFile("MUS00001.MDB"); }
inline CString acdUnitCompFile() { return acdUnitFile("MUS00001.NCP"); }
inline CString acdUnitControlMaster() { return acdUnitFile("MUSUBCTR.MST"); }
inline CString acdUnitSecondMaster() { return acdUnitFile("MSSUBCTR.MST"); }
CString acdUnitListMaster();   // folder + "%cSubCtrl.MST" with the key letter

// A path with its last three characters replaced ("TMP", "LDB", "mdb").
CString acdUnitSwapExtension(const CString& path, const char* three);
// A file name that stays in the unit folder: no folder separator, drive or "..".
bool acdUnitPlainName(const char* name);

// Library preparation of a registration: the folder made when missing and the second control
// master made empty when missing; then the all-units library and the component file (below). 1
// when the folder is there.
int acmdUnitPrepareLibrary();
// The all-units library made when missing (its master name and its entry in the control
// master), then the component file; 1 done, 0 on failure.
int acmdUnitEnsureLibrary(int check);
// The unit component file made with room for 10000 bases when missing; 1 when it is there. With
// the check, a file with fewer than 100 free bases asks whether to reorganise it (0x50098800),
// or, when the unit does not fit, whether to go on at all (0x50098803: No answers 0).
int acmdUnitEnsureComponentFile(int check);
// The component file copied into "MUS00001.TMP" with room for the capacity below and moved over
// it (0x50048801); a base that cannot be copied stops it (0x500A8802). 1 done.
int acmdUnitReorganiseComponentFile();
// The capacity of a reorganised component file: a file with more than 4999 free bases shrinks by
// 10000 at a time while more than 15000 are free; a fuller one grows by 10000.
int acdUnitReorganisedCapacity(int capacity, int used);
// The all-units entry of the library list master ("MSubCtrl.MST") written when it is missing.
void acdUnitEnsureListEntry();
