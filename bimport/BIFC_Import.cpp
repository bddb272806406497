// The exported import functions: one project per handle, its results mapped to the host's codes.
#include "BIFC_Import.h"
#include <map>
#include <new>
#include <string>
#include "BIFC_CProject.h"
#include "figstore.h"
#include "framekit.h"

namespace {
// Opening and importing are separate calls joined by a handle, which owns the project and a copy
// of the settings. A failed open still yields a handle; its code waits in openResult until
// BIFC_Import turns it into the host's result, and BIFC_Close frees everything. The caller's
// settings are written back in mode 0 after a successful open. BIFC_ImportItemCheck works without
// a handle, on a project of its own.
BIFC_CImportHandle* openWith(const char* path, BGB_CIFCImportSet* settings, int mode) {
  auto* h = new (std::nothrow) BIFC_CImportHandle{};
  if (!h) return nullptr;
  h->settings = BGB_CIFCImportSet(path, settings);
  h->callerSettings = mode == 0 ? settings : nullptr;
  h->savedGuiMode = mode == 0 ? BGB_sCSys.guiMode : 0;
  h->project = new BIFC_CProject();
  h->openResult = h->project->Open(h->settings, mode);
  if (mode == 0 && h->openResult == 0 && settings) *settings = h->settings;
  return h;
}
}  // namespace

BIFC_CImportHandle* BIFC_Open(const char* path, BGB_CIFCImportSet* settings) { return openWith(path, settings, 0); }

BIFC_CImportHandle* BIFC_OpenBySpecParam(BGB_CIFCImportSet* settings) { return openWith(nullptr, settings, 1); }

int BIFC_Import(BIFC_CImportHandle* handle, BGB_CZum* drawing, BGB_CFileAccessGrow* progress) {
  if (!handle || !handle->project) return -1;
  switch (handle->openResult) {
    case 0: {
      BDA_CPeriodBase period(false);
      period.begin();
      const int r = handle->project->Import(drawing, handle->settings, progress);
      // The hanging nodes are removed after the import but still inside the period.
      bobjDeleteHangingNodes(drawing);
      period.end();
      return r;
    }
    case 1: return 2;
    case 2: return 0;
    case -1: {
      const CString schema = handle->project->FileInfo().m_strSchema;
      // The list ends with a null entry and points into schema, which therefore has to outlive it.
      const char* inserts[] = {schema, nullptr};
      if (bmsgSet(263581, 8, inserts, 0)) bmsgDispMsgBox(0);
      return 2;
    }
    default: return -1;
  }
}

bool BIFC_ImportItemCheck(const char* path, BGB_CIFCItemList* items) {
  BGB_CIFCImportSet record(path, nullptr);
  BIFC_CProject project;
  if (project.Open(record, 2) != 0) return false;
  // For a GUID that occurs twice the later entry wins, storeys over buildings over sites. Items
  // without a match keep their name and get found 0.
  std::map<std::string, CString> names;
  for (const auto& s : record.GetSites()) names[static_cast<const char*>(s.GUID)] = s.Name;
  for (const auto& b : record.GetBuildings()) names[static_cast<const char*>(b.GUID)] = b.Name;
  for (const auto& s : record.GetStoreys()) names[static_cast<const char*>(s.GUID)] = s.Name;
  if (items)
    for (BGB_CIFCItem& item : *items) {
      auto it = names.find(static_cast<const char*>(item.key));
      item.found = it != names.end() ? 1 : 0;
      if (it != names.end()) item.name = it->second;
    }
  return true;
}

void BIFC_Close(BIFC_CImportHandle* handle) {
  if (!handle) return;
  delete handle->project;
  handle->project = nullptr;
  // A saved mode of 0 means nothing to restore, as for handles opened with mode 1.
  if (handle->savedGuiMode) bguiChg(handle->savedGuiMode);
  delete handle;
}
