// figstore: what a sheet holds at most, in bytes. Its name (CP932): SetSheetName cuts a longer
// name at a character boundary, and an IFC import cuts the names it reads to it. The GlobalId of
// what an IFC import showed on the sheet (an IFC GlobalId is 22 characters) and the path of the
// import's item log (at most the 32,767 characters of a Windows path): the drawing file holds no
// more, so a sheet-import row beyond these is damaged.
#pragma once
#include <cstddef>

constexpr size_t BGB_SHEET_NAME_MAX = 63;
constexpr size_t BGB_SHEET_GLOBALID_MAX = 22;
constexpr size_t BGB_SHEET_LOG_PATH_MAX = 32767;
