// The installer stand-in's own services: making packages and patches, starting an installation
// over a package, reading back what it logged, and registering installed products on the
// machine. Tests and hostsim use them; a deliverable sees only msi.h.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>
#include "msi/msi.h"

namespace hs::msi {

// A package or patch file: tables of text columns (the first column of each is its key), plus
// summary information by property id (texts; ids 1, 14, 15, 16 and 19 are stored as integers).
struct Table {
  std::string name;
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};
struct PackageContents {
  std::vector<Table> tables;
  std::map<int, std::string> summary;
};
// Writes the file (a path of this machine, UTF-8 texts); false when it cannot be written.
bool writePackage(const std::string& path, const PackageContents& contents);

// One log line or message of an installation: the kind (INSTALLMESSAGE_...) and its fields
// (field 0 first), UTF-8.
struct Message {
  int kind = 0;
  std::vector<std::string> fields;
};

// Opens an installation of the package file (a Windows path, CP932) as the installer would:
// the properties of its Property table, then OriginalDatabase = the path, then the given
// properties (UTF-8). 0 when the package cannot be opened.
MSIHANDLE openInstallation(const std::string& packagePath,
                           const std::map<std::string, std::string>& properties = {});
// Runs an action of the package's CustomAction table (columns Action, Type, Source, Target:
// Source the library's file name, Target its export) as the installer does: the library is
// loaded once per installation and freed when the installation is closed. A deferred action
// (Type with the bit 0x400) sees its data in the property CustomActionData: the value of the
// property named like the action. ERROR_FUNCTION_NOT_CALLED when the package has no such action.
UINT runAction(MSIHANDLE install, const std::string& action);
// Ends the installation: its handle goes and the libraries its actions loaded are freed, so that
// the next installation loads them afresh, as a new installer run does.
void closeInstallation(MSIHANDLE install);

std::string property(MSIHANDLE install, const std::string& name);   // UTF-8, empty when unset
bool hasProperty(MSIHANDLE install, const std::string& name);
void setProperty(MSIHANDLE install, const std::string& name, const std::string& value);
// Reads of this property are refused (ERROR_INVALID_HANDLE), as an installer may.
void refuseProperty(MSIHANDLE install, const std::string& name);
const std::vector<Message>& messages(MSIHANDLE install);
// The action log: field 0 of every information message, in order (UTF-8).
std::vector<std::string> infoLines(MSIHANDLE install);
// The actions run through MsiDoAction, in order, with their results.
const std::vector<std::pair<std::string, UINT>>& actionsRun(MSIHANDLE install);

// The packed registry form of a code ("{12345678-...}"): empty when it does not have that shape.
std::string packedCode(const std::string& code);

// Registers a product as installed on the machine: its package code, its cached package
// ("LocalPackage") and the patches applied to it, each with its patch code and cached patch file.
struct InstalledPatch {
  std::string code;
  std::string localPackage;
};
void registerProduct(const std::string& productCode, const std::string& packageCode,
                     const std::string& localPackage, const std::vector<InstalledPatch>& patches = {});

// Records a product as installed under an upgrade code (the related products of that code).
void registerUpgradeCode(const std::string& upgradeCode, const std::string& productCode);

}  // namespace hs::msi
