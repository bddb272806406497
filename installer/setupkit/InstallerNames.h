// The names by which setupkit's actions meet the installer package: the installer properties
// (and action-data entries of the same names) that the actions read and set, and the package
// tables they query. One constant per name, so that an action and the one that reads what it
// set cannot drift apart by a typing slip.
#pragma once

#include "launch.h"

namespace prop {

// ---- the installer's own properties
inline constexpr LChar ProductCode[] = u"ProductCode";
inline constexpr LChar ProductName[] = u"ProductName";
inline constexpr LChar UILevel[] = u"UILevel";
inline constexpr LChar OriginalDatabase[] = u"OriginalDatabase";
inline constexpr LChar ProgramFilesFolder[] = u"ProgramFilesFolder";
inline constexpr LChar ProgramFiles64Folder[] = u"ProgramFiles64Folder";

// ---- the package's settings
inline constexpr LChar DInstallVer[] = u"DInstallVer";         // installation version text
inline constexpr LChar InstVer[] = u"InstVer";                 // "1": a beta package
inline constexpr LChar RegVer[] = u"RegVer";                   // application version of this package
inline constexpr LChar DExeName[] = u"DExeName";               // file name of the main program
inline constexpr LChar ChkDiskSize[] = u"ChkDiskSize";         // free space needed, in GB
inline constexpr LChar OrgInstDir[] = u"OrgInstDir";           // folder put back when one is refused
inline constexpr LChar OtherInstallChk[] = u"OtherInstallChk"; // marker of an earlier gathering
inline constexpr LChar OtherVerChk[] = u"OtherVerChk";         // another product's key word, or "none"
inline constexpr LChar RegPathUserName1[] = u"RegPathUserName1";
inline constexpr LChar RegPathUserName2[] = u"RegPathUserName2";
inline constexpr LChar SetDispDLog[] = u"SetDispDLog";         // "1": log lines go to DispDLog
inline constexpr LChar DispDLog[] = u"DispDLog";

// ---- the version shift
inline constexpr LChar VerShiftVer[] = u"VerShiftVer";
inline constexpr LChar VerShiftKidoApp[] = u"VerShiftKidoApp";
inline constexpr LChar VerShiftFrm[] = u"VerShiftFrm";
inline constexpr LChar VerShiftRec1[] = u"VerShiftRec1";
inline constexpr LChar VerShiftRec2[] = u"VerShiftRec2";
inline constexpr LChar VerShiftPath[] = u"VerShiftPath";

// ---- set by the actions for those that follow
inline constexpr LChar APPROOTDIR[] = u"APPROOTDIR";         // installation folder
inline constexpr LChar ChgInstDir[] = u"ChgInstDir";         // "0": the folder may not be changed
inline constexpr LChar OldInstallVer[] = u"OldInstallVer";   // section of the version replaced
inline constexpr LChar OLDINSTALLPATH[] = u"OLDINSTALLPATH"; // folder of the version replaced
inline constexpr LChar DAPPVER[] = u"DAPPVER";               // application version of that version
inline constexpr LChar USERNAME[] = u"USERNAME";
inline constexpr LChar COMPANYNAME[] = u"COMPANYNAME";
inline constexpr LChar VERSHIFTNO[] = u"VERSHIFTNO";         // version-shift numbers that apply
inline constexpr LChar DOSYSMENT[] = u"DOSYSMENT";           // "1": the maintenance backup runs
inline constexpr LChar ErrorMsg[] = u"ErrorMsg";             // refusal text for the dialog
inline constexpr LChar DATOMDELSTOP[] = u"DATOMDELSTOP";     // "1": another installer holds the atom
inline constexpr LChar DCREATEFOLDER[] = u"DCREATEFOLDER";   // "1": this installation made its folder

}  // namespace prop

namespace pkgtable {

inline constexpr LChar ExeChkTable[] = u"ExeChkTable";       // programs of the product family
inline constexpr LChar DCopyTable[] = u"DCopyTable";         // files kept across an upgrade
inline constexpr LChar OtherInstTable[] = u"OtherInstTable"; // products that must not be installed
inline constexpr LChar RegFileTable[] = u"RegFileTable";     // servers to register
inline constexpr LChar LoadDLLTable[] = u"LoadDLLTable";     // files stored in the package
inline constexpr LChar PathCnvTable[] = u"PathCnvTable";     // folder properties from templates

// The query that reads every row of a package table.
inline LString SelectAll(const LChar* table) { return LString(u"SELECT * FROM ") + table; }

}  // namespace pkgtable
