// The exported import interface of bimport: open an IFC file with the host's import settings
// (the user chooses in the import dialog), import it into a drawing, close; and a check, without
// dialog, of which sites, buildings and storeys a file still has and what they are called now.
#pragma once
#include <cstdint>
#include "BIFC_Export.h"
#include "bgbifc.h"

class BIFC_CProject;
class BGB_CFileAccessGrow;
struct BGB_CZum;

// One import: its project, bimport's copy of the settings, the caller's settings, the open
// result and the GUI mode word to give back at close.
struct BIFC_CImportHandle {
  BIFC_CProject* project = nullptr;
  BGB_CIFCImportSet settings;
  BGB_CIFCImportSet* callerSettings = nullptr;
  int openResult = 0;
  int savedGuiMode = 0;
};

// Returns null only when no handle could be made.
BIFC_C_API BIFC_CImportHandle* BIFC_Open(const char* path, BGB_CIFCImportSet* settings);
BIFC_C_API BIFC_CImportHandle* BIFC_OpenBySpecParam(BGB_CIFCImportSet* settings);
// 0 done; 2 cancelled or another schema; 0 nothing selected; -1 the file could not be loaded or
// a sheet could not be made.
BIFC_C_API int BIFC_Import(BIFC_CImportHandle* handle, BGB_CZum* drawing, BGB_CFileAccessGrow* progress);
BIFC_C_API bool BIFC_ImportItemCheck(const char* path, BGB_CIFCItemList* items);
BIFC_C_API void BIFC_Close(BIFC_CImportHandle* handle);
