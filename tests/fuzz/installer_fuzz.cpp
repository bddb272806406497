// The installer's readers of outside data: a deferred action's data, the comma lists of the
// installation-information file, version-shift records, the access-control command line, and
// package files (any bytes) read through the Windows Installer stand-in.
#include <string>
#include "AclGrant.h"
#include "ActionFrame.h"
#include "VerShift.h"
#include "fuzz_input.h"
#include "fuzz_scratch.h"
#include "msi/msi.h"
#include "win32/win32_internal.h"

namespace {
void readPackage(const std::string& bytes) {
  const std::string path = fuzzFile("package.msi");
  fuzzWrite(path, bytes);
  MSIHANDLE db = 0;
  if (MsiOpenDatabaseA(path.c_str(), MSIDBOPEN_READONLY_A, &db) != ERROR_SUCCESS) return;
  MSIHANDLE info = 0;
  if (MsiGetSummaryInformationA(db, nullptr, 0, &info) == ERROR_SUCCESS) {
    for (UINT id = 1; id <= 19; ++id) {
      UINT type = 0;
      INT n = 0;
      FILETIME t{};
      char buf[64];
      DWORD len = sizeof buf;
      MsiSummaryInfoGetPropertyA(info, id, &type, &n, &t, buf, &len);
    }
    MsiCloseHandle(info);
  }
  MSIHANDLE view = 0;
  for (const char* q : {"SELECT * FROM Property", "SELECT * FROM CustomAction", "SELECT * FROM LoadDLLTable"}) {
    if (MsiDatabaseOpenViewA(db, q, &view) != ERROR_SUCCESS) continue;
    MsiViewExecute(view, 0);
    MSIHANDLE rec = 0;
    for (int rows = 0; rows < 1000 && MsiViewFetch(view, &rec) == ERROR_SUCCESS; ++rows) {
      UINT fields = MsiRecordGetFieldCount(rec);
      for (UINT f = 0; f <= fields; ++f) {
        DWORD len = 0;
        MsiRecordGetStringW(rec, f, nullptr, &len);
        std::u16string s(size_t(len) + 1, u'\0');
        DWORD room = len + 1;
        if (MsiRecordGetStringW(rec, f, s.data(), &room) != ERROR_SUCCESS) fuzzFail("a field read with its own length failed");
        if (MsiRecordDataSize(rec, f) > 1u << 30) fuzzFail("stream size out of range");
      }
      MsiCloseHandle(rec);
    }
    MsiCloseHandle(view);
  }
  MsiCloseHandle(db);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  const uint32_t kind = in.below(5);
  const std::string bytes = in.rest();
  const LString text = FromCodePage(bytes);
  switch (kind) {
    case 0: {
      // Quoting every field and splitting again gives the same fields (for fields without the
      // letters of the quote mark): no value can end its field early or start a key of its own.
      const LStringList fields = SplitActionData(text);
      bool plain = true;
      LString again;
      for (size_t i = 0; i < fields.size(); ++i) {
        plain = plain && fields[i].find_first_of(u"@$") == LString::npos;
        again += (i ? u"," : u"") + (u"@$@" + fields[i] + u"@$@");
      }
      if (plain && SplitActionData(again) != fields) fuzzFail("quoted action data does not read back");
      // Without quote marks the fields are the text's pieces between commas, quotes and all.
      if (text.find(u"@$@") == LString::npos) {
        size_t commas = 0;
        for (char16_t c : text) commas += c == u',';
        if (fields.size() != commas + 1) fuzzFail("a field of unquoted action data took a comma");
      }
      break;
    }
    case 1: {
      LStringList fields;
      CsvData_s_v(text, fields);
      if (fields.empty()) fuzzFail("the comma list gave no field");
      break;
    }
    case 2: {
      const LString key = VerShiftRecordKey(text);
      if (key.size() > text.size() || key.find(u' ') != LString::npos) fuzzFail("a key longer than its record");
      break;
    }
    case 3: {
      LStringList args;
      for (const std::u16string& a : CommandLineToArgvList(text)) args.push_back(a);
      AclArgs parsed;
      if (ParseAclArgs(args, parsed) == 0) {
        std::vector<AclEntry> entries;
        if (BuildAclEntries(args, parsed, entries) == 0 && entries.size() > 64) fuzzFail("more than 64 entries");
      }
      break;
    }
    default: readPackage(bytes); break;
  }
  return 0;
}
