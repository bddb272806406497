// cellkit: the builders of a library browser's layout map, one row per control or group (the
// rows are framekit's WINRECT, laid out by its CWinMgr when the browser is shown).
#pragma once
#include <cstdint>

#include "bdl_winmgr.h"

constexpr WINRECT cifRowsGroup(uint32_t rule, int vMargin = 0, int hMargin = 0) {
  return {WRCT_ROWS | rule, -1, intptr_t((vMargin << 16) | hMargin)};
}
constexpr WINRECT cifColsGroup(uint32_t rule, int vMargin = 0, int hMargin = 0) {
  return {WRCT_COLS | rule, -1, intptr_t((vMargin << 16) | hMargin)};
}
constexpr WINRECT cifItem(int id, uint32_t rule, intptr_t param = 0) { return {rule, id, param}; }
constexpr WINRECT cifSpace(int size) { return {WRCF_FIXED, -1, size}; }
constexpr WINRECT cifEndGroup() { return {WRCT_END, -1, 0}; }
constexpr WINRECT cifEndMap() { return {0, -1, 0}; }
