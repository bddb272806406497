// The global atom that keeps one installer running at a time: setupkit adds it while an
// installation runs and deletes it at the end; patchgate refuses to start while it exists.
#pragma once

#define SingleInstallerAtom "VelmorSingleInstaller_{6C1F4E2A-93B7-4D58-A0E6-2F8B91C4D7A3}"
