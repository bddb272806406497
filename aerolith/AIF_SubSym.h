// The old-symbol conversion of the user libraries: a library taken in from an older system can
// name symbols of the system symbol library ("ASS0000002") by codes that the current symbols
// replaced. Each user library is converted once: those references take the new codes (unless
// the system symbol library still has the old one), the library is backed up first into
// "SymOld\UsrDesk\" of the common-data folder, and a marker row "旧シンボル" in its table
// "再編成" tells that it is done.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Converts every user library of the library folder that is not marked yet; 1.
int aifConvertOldSymbols();
// Prepares the work of the conversion: the part codes of the system symbol library (upper case)
// and a temporary folder for the copies of the libraries. True when both stand (at once when they
// were prepared before); false when the system symbol library cannot be read or the folder not
// made (nothing is kept then).
bool aifOpenSymbolWorkDB(std::vector<std::string>* system, char* tempDir, size_t size);
// True when the library file carries the conversion marker.
bool aifIsOldSymbolConverted(const std::string& library);
// Adds the conversion marker to the library file (its table made when missing); true when a
// row was added, false when it was there already or the file cannot be changed.
bool aifMarkOldSymbolConverted(const std::string& library);
