// Windows Installer on the headless machine: packages and patches are SQLite files (one table per
// installer table, all columns text, the summary information in the table "_SummaryInformation"
// with the columns PID and Value); an installation is a handle over one package with its
// properties, its log and the custom actions it runs; installed products and their patches are
// read from the machine's registry, where the installer keeps them.
#pragma once

#include "win32/winsys.h"

typedef DWORD MSIHANDLE;

#define ERROR_INSTALL_USEREXIT 1602
#define ERROR_INSTALL_FAILURE 1603
#define ERROR_INSTALL_SUSPEND 1604
#define ERROR_UNKNOWN_PRODUCT 1605
#define ERROR_UNKNOWN_PROPERTY 1608
#define ERROR_INVALID_HANDLE_STATE 1609
#define ERROR_BAD_QUERY_SYNTAX 1615
#define ERROR_OPEN_FAILED 110
#define ERROR_CREATE_FAILED 1631
#define ERROR_FUNCTION_NOT_CALLED 1626
#define ERROR_FUNCTION_FAILED 1627
#define ERROR_INSTALL_PACKAGE_INVALID 1620
#define ERROR_PATCH_PACKAGE_INVALID 1636

// How a database is opened (the persist argument).
#define MSIDBOPEN_READONLY ((LPCWSTR)(uintptr_t)0)
#define MSIDBOPEN_TRANSACT ((LPCWSTR)(uintptr_t)1)
#define MSIDBOPEN_PATCHFILE ((LPCWSTR)(uintptr_t)16)
#define MSIDBOPEN_READONLY_A ((LPCSTR)(uintptr_t)0)
#define MSIDBOPEN_PATCHFILE_A ((LPCSTR)(uintptr_t)32)

// Summary property value types.
#define VT_EMPTY 0
#define VT_I2 2
#define VT_I4 3
#define VT_LPSTR 30
#define VT_FILETIME 64
struct FILETIME {
  DWORD dwLowDateTime, dwHighDateTime;
};

// Message kinds for MsiProcessMessage.
typedef int INSTALLMESSAGE;
#define INSTALLMESSAGE_FATALEXIT 0x00000000
#define INSTALLMESSAGE_ERROR 0x01000000
#define INSTALLMESSAGE_WARNING 0x02000000
#define INSTALLMESSAGE_USER 0x03000000
#define INSTALLMESSAGE_INFO 0x04000000
#define INSTALLMESSAGE_COMMONDATA 0x0B000000

UINT MsiCloseHandle(MSIHANDLE h);

UINT MsiOpenDatabaseA(LPCSTR path, LPCSTR persist, MSIHANDLE* db);
UINT MsiOpenDatabaseW(LPCWSTR path, LPCWSTR persist, MSIHANDLE* db);
UINT MsiDatabaseOpenViewA(MSIHANDLE db, LPCSTR query, MSIHANDLE* view);
UINT MsiDatabaseOpenViewW(MSIHANDLE db, LPCWSTR query, MSIHANDLE* view);
UINT MsiViewExecute(MSIHANDLE view, MSIHANDLE params);
UINT MsiViewFetch(MSIHANDLE view, MSIHANDLE* record);   // ERROR_NO_MORE_ITEMS at the end
UINT MsiViewClose(MSIHANDLE view);

MSIHANDLE MsiCreateRecord(UINT fields);
UINT MsiRecordGetFieldCount(MSIHANDLE record);
// Lengths in characters, without the terminator: a null buffer asks for the length; a buffer
// that is too small answers ERROR_MORE_DATA with the length needed.
UINT MsiRecordGetStringA(MSIHANDLE record, UINT field, LPSTR buf, DWORD* chars);
UINT MsiRecordGetStringW(MSIHANDLE record, UINT field, LPWSTR buf, DWORD* chars);
UINT MsiRecordSetStringA(MSIHANDLE record, UINT field, LPCSTR value);
UINT MsiRecordSetStringW(MSIHANDLE record, UINT field, LPCWSTR value);
UINT MsiRecordSetInteger(MSIHANDLE record, UINT field, int value);
int MsiRecordGetInteger(MSIHANDLE record, UINT field);
// A field's bytes as a stream: its size, and a read of up to *bytes bytes (a null buffer asks
// for the size).
UINT MsiRecordDataSize(MSIHANDLE record, UINT field);
UINT MsiRecordReadStream(MSIHANDLE record, UINT field, char* buf, DWORD* bytes);

// The summary information of a database handle, or of a file by path when the handle is 0.
UINT MsiGetSummaryInformationA(MSIHANDLE db, LPCSTR path, UINT updateCount, MSIHANDLE* info);
UINT MsiGetSummaryInformationW(MSIHANDLE db, LPCWSTR path, UINT updateCount, MSIHANDLE* info);
UINT MsiSummaryInfoGetPropertyA(MSIHANDLE info, UINT pid, UINT* type, INT* intValue, FILETIME* time,
                                LPSTR buf, DWORD* chars);
UINT MsiSummaryInfoGetPropertyW(MSIHANDLE info, UINT pid, UINT* type, INT* intValue, FILETIME* time,
                                LPWSTR buf, DWORD* chars);

// An installation: properties, the log, the active database, running an action by name.
UINT MsiGetPropertyW(MSIHANDLE install, LPCWSTR name, LPWSTR buf, DWORD* chars);
UINT MsiSetPropertyW(MSIHANDLE install, LPCWSTR name, LPCWSTR value);   // null or empty deletes
int MsiProcessMessage(MSIHANDLE install, INSTALLMESSAGE kind, MSIHANDLE record);
UINT MsiDoActionW(MSIHANDLE install, LPCWSTR action);
MSIHANDLE MsiGetActiveDatabase(MSIHANDLE install);

// Installed products and patches, as the machine's registry records them.
UINT MsiEnumPatchesA(LPCSTR product, DWORD index, LPSTR patch, LPSTR transforms, DWORD* transformChars);
UINT MsiEnumPatchesW(LPCWSTR product, DWORD index, LPWSTR patch, LPWSTR transforms, DWORD* transformChars);
// The products installed under an upgrade code, by index from 0 (a buffer of 39 characters).
UINT MsiEnumRelatedProductsW(LPCWSTR upgradeCode, DWORD reserved, DWORD index, LPWSTR product);
UINT MsiGetProductInfoA(LPCSTR product, LPCSTR property, LPSTR buf, DWORD* chars);
UINT MsiGetProductInfoW(LPCWSTR product, LPCWSTR property, LPWSTR buf, DWORD* chars);
