// The single-installer atom as the installation actions hold it.
#pragma once

#include "SingleInstallerAtom.h"
#include "win32/winsys.h"

inline const char16_t* InstallerAtomName() { return u"" SingleInstallerAtom; }
inline bool InstallerAtomExists() { return GlobalFindAtomW(InstallerAtomName()) != 0; }
// Looks the atom up and adds it when absent: true when it exists afterwards.
inline bool MakeSureInstallerAtom() {
  if (!InstallerAtomExists()) GlobalAddAtomW(InstallerAtomName());
  return InstallerAtomExists();
}
// Deletes the atom until a look-up finds none, so that every reference is released.
inline void RemoveInstallerAtom() {
  for (ATOM a = GlobalFindAtomW(InstallerAtomName()); a; a = GlobalFindAtomW(InstallerAtomName()))
    if (GlobalDeleteAtom(a) != 0) break;
}
