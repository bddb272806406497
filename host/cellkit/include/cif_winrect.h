// cellkit: the layout map of a library browser's window, one row per control or group, read by
// the browser base when its window is sized. A rows group stacks its rows, a columns group lays
// them side by side; a row's size rule is fixed (its parameter), the rest of the space, or what
// the control needs. A space is a fixed row without a control; a group's margins are packed as
// (vertical << 16) | horizontal; an end of group closes the last open group; the map ends with a
// row of flags 0.
#pragma once
#include <cstdint>

struct WINRECT {
  uint32_t flags;
  int32_t id;
  intptr_t param;
};

enum : uint32_t {
  WRCF_FIXED = 1,
  WRCF_REST = 3,
  WRCF_TOFIT = 4,
  WRCT_ROWS = 0x10,
  WRCT_COLS = 0x20,
  WRCT_END = 0xF0,
};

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
