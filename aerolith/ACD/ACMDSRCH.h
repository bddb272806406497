// The command lookup of aerolith: the request record the host passes, the table of the 63
// command names with their drivers, and the step table of every command.
#pragma once
#include <cstdint>
#include "AcmdDriver.h"
#include "AcmdSearch.h"

// Lists the 63 commands once, in one macro, and lets each use of that list expand it into
// something different: the table of names and drivers, the step tables, the default drivers, and
// the declarations at the end. A lookup starts in Aerolith_Search, which hands the table, its row
// count and the shared search state to acmdSearchTable and so leads from a name to a driver. By
// default that driver runs the steps held in the command's own step table. Since everything comes
// from the same rows, a command is added or changed in the list, and the count has to follow it.
constexpr uint32_t ACMD_ERR_SEARCH_CODE = 0x25010001;   // the request's code was not 1000
constexpr uint32_t ACMD_ERR_SEARCH_DUP = 0x25010002;    // the table holds a name twice
constexpr uint32_t ACMD_ERR_SEARCH_NAME = 0x25010003;   // no row has the name

// The lookup over one table with its own search state, with aerolith's error codes and marks.
int acmdSearchTable(tagACMD_SearchItem* item, const tagACMD_CmdEntry* table, int rows, int16_t* state);

// Sizes acmdCmdTable and is also the row count given to the search, so it must equal the number of
// rows in ACMD_COMMAND_LIST. With more rows than this the table does not compile; with fewer it
// compiles, and the rows left over hold a null name and a null driver.
constexpr int ACMD_CMD_COUNT = 63;
// A row's index is its place in the list, because the table is filled in list order; the first
// argument of X only repeats that index for the reader. The name is the ident argument turned into
// a string, so renaming an ident also renames the command the host has to ask for.
extern const tagACMD_CmdEntry acmdCmdTable[ACMD_CMD_COUNT];
// Starts as ACMD_SEARCH_UNCHECKED and is handed by address to every search of acmdCmdTable, so it
// outlives a single call. A search over some other table needs a state variable of its own, as
// what is recorded here belongs to this table.
extern int16_t acmdSearchState;

// The host's entry: a command name to its driver. 1 found, 0 not (error in the item and as the
// thread's last error).
extern "C" __attribute__((visibility("default"))) int Aerolith_Search(tagACMD_SearchItem* item);

// One bit per step, counted from 501, so that several steps can be joined with |. For bomit,
// ACMD_E(503) | ACMD_E(504) is 4 | 8 = 12. For pcattrib the five bits 501 to 505 give 31, which
// with its six steps leaves 506 as the one to be filled. A step below 501 would give a negative
// shift, and the 32 bits reach up to step 532.
#define ACMD_E(step) (1u << ((step) - 501))

// The commands in table order: row, name, driver, steps, report site, steps that stay empty.
#define ACMD_COMMAND_LIST(X)                                                        \
  X(0, acurve, acmdAcurve, 1, 0x5E, 0)                                              \
  X(1, akiki, acmdAkikiDriver, 2, 0x5D, 0)                                          \
  X(2, aisome, acmdAisomeDriver, 2, 0x60, 0)                                        \
  X(3, athreed, acmdAthreedDriver, 1, 0x51, 0)                                      \
  X(4, batdisp, acmdBatdispDriver, 11, 0x7F, ACMD_E(502))                           \
  X(5, bchange, acmdBchangeDriver, 1, 0x6C, 0)                                      \
  X(6, bcenter, acmdBcenterDriver, 1, 0x53, 0)                                      \
  X(7, bdimensi, acmdBdimensiDriver, 2, 0x78, 0)                                    \
  X(8, bdisplay, acmdBdisplayDriver, 1, 0x58, 0)                                    \
  X(9, bedit, acmdBEditDriver, 5, 0x74, 0)                                          \
  X(10, bfukaset, acmdBfukaset, 3, 0x66, ACMD_E(501))                               \
  X(11, bhoko, acmdBhokoDriver, 2, 0x54, 0)                                         \
  X(12, bkobai, acmdBkobaiDriver, 3, 0x73, 0)                                       \
  X(13, bomit, acmdBomitDriver, 6, 0x65, ACMD_E(503) | ACMD_E(504))                 \
  X(14, bsdbl, acmdBsdblDriver, 2, 0x60, 0)                                         \
  X(15, bshokich, acmdBshokichDriver, 3, 0x55, ACMD_E(502))                         \
  X(16, bsubset, acmdBsubsetDriver, 2, 0x7C, 0)                                     \
  X(17, bteijak, acmdBteijakDriver, 1, 0x57, 0)                                     \
  X(18, btrim, acmdBtrimDriver, 7, 0x6D, ACMD_E(503))                               \
  X(19, bztate, acmdBztateDriver, 1, 0x56, 0)                                       \
  X(20, bcnv, acmdBcnvDriver, 2, 0x52, 0)                                           \
  X(21, bhoon, acmdBhoon, 4, 0x5F, 0)                                               \
  X(22, bremake, acmdBrmkDriver, 2, 0x5C, 0)                                        \
  X(23, bcattrib, acmdBcattrib, 1, 0x53, 0)                                         \
  X(24, chbdimen, acmdChbdimenDriver, 2, 0x65, ACMD_E(501))                         \
  X(25, chgdmytx, acmdChgdmytxDriver, 1, 0x4F, 0)                                   \
  X(26, cinet, acmdCinetDriver, 4, 0x87, ACMD_E(502))                               \
  X(27, comph, acmdComphDriver, 1, 0x53, 0)                                         \
  X(28, connect, acmdConnect, 4, 0x8A, ACMD_E(503))                                 \
  X(29, ctable, acmdCtableDriver, 2, 0x6E, 0)                                       \
  X(30, chgroot, acmdChgrootDriver, 1, 0x52, 0)                                     \
  X(31, dcattrib, acmdDcAttrib, 2, 0x66, 0)                                         \
  X(32, ddcattri, acmdDdcAttri, 4, 0x5E, 0)                                         \
  X(33, dmeas, acmdDmeasDriver, 2, 0x54, 0)                                         \
  X(34, flexlong, acmdFlexlongDriver, 1, 0x51, 0)                                   \
  X(35, froute, acmdFRutDriver, 1, 0x59, 0)                                         \
  X(36, interfer, acmdInterfer, 2, 0xB0B, 0)                                        \
  X(37, insert, acmdInsertDriver, 4, 0x59, 0)                                       \
  X(38, kiban, acmdKibanDriver, 3, 0x57, 0)                                         \
  X(39, kikiwiz, acmdKikiwizDriver, 6, 0x61, 0)                                     \
  X(40, lsun, acmdLsun, 1, 0x57, 0)                                                 \
  X(41, marume, acmdMarumeDriver, 1, 0x4F, 0)                                       \
  X(42, msmente, acmdMsmenteDriver, 1, 0x51, 0)                                     \
  X(43, pcattrib, acmdPcAttrib, 6, 0x68,                                            \
    ACMD_E(501) | ACMD_E(502) | ACMD_E(503) | ACMD_E(504) | ACMD_E(505))            \
  X(44, piattr, acmdPiAttr, 1, 0x4F, 0)                                             \
  X(45, reproute, acmdReprouteDriver, 1, 0x55, 0)                                   \
  X(46, rmnt, acmdRmntDriver, 2, 0x55, 0)                                           \
  X(47, route, acmdRouteDriver, 6, 0x97, ACMD_E(503))                               \
  X(48, reibai, acmdReibaiDriver, 3, 0x88, 0)                                       \
  X(49, rootupdn, acmdRootUpDnDriver, 2, 0x54, 0)                                   \
  X(50, seiatu, acmdSeiatu, 5, 0x58, 0)                                             \
  X(51, sekkei, acmdSekkeiDriver, 1, 0x51, 0)                                       \
  X(52, shconn, acmdShConn, 2, 0x54, 0)                                             \
  X(53, shset, acmdShsetDriver, 1, 0x4F, 0)                                         \
  X(54, slattr, acmdSlattrDriver, 2, 0x66, 0)                                       \
  X(55, slchang, acmdSlchang, 2, 0x148, 0)                                          \
  X(56, sleb, acmdSlebDriver, 3, 0x222, 0)                                          \
  X(57, steel, acmdSteelDriver, 2, 0xB7, 0)                                         \
  X(58, subset, acmdSubsetDriver, 12, 0x70, 0)                                      \
  X(59, subentry, acmdSubEntryDriver, 10, 0xC2, 0)                                  \
  X(60, tanemo, acmdTanemoDriver, 5, 0x69, 0)                                       \
  X(61, updownsy, acmdUpdownsy, 7, 0x78, 0)                                         \
  X(62, xselect, acmdXselDriver, 3, 0x57, 0)

// Per command: its step table `acmdSteps_<name>` and its driver.
#define ACMD_DECLARE_COMMAND(row, ident, driver, n, site, empty) \
  extern tagACMD_CmdSteps acmdSteps_##ident;                      \
  int driver(tagBCD_IF_Item* item);
// For tanemo this gives acmdSteps_tanemo and acmdTanemoDriver. The declarations must stay without
// the weak attribute: the default driver is weak where it is defined, and a command's own driver
// replaces it by being an ordinary definition. A weak declaration here would make that one weak
// too, and the linker would no longer have to prefer it.
ACMD_COMMAND_LIST(ACMD_DECLARE_COMMAND)
#undef ACMD_DECLARE_COMMAND
