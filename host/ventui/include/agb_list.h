// The column widths of the equipment list tables that the air-conditioning system object keeps
// for the host session: 25 character counts (full-width characters), the outlet table's seven
// columns for each of its three layouts, then the fixture table's four.
#pragma once
#include <cstdint>

struct tagAGB_List {
  // 0-6 horizontal outlet table: room, usage, name and type, size, air volume, count, box size;
  // 7-13 vertical and 14-20 individual outlet table, the same seven; 21 fixture name, 22 count,
  // 23 remarks, 24 classification.
  int32_t counts[25] = {12, 3, 13, 12, 5, 3, 8, 12, 3, 13, 12, 5, 3, 8, 12, 3, 13, 12, 5, 3, 8, 16, 3, 10, 16};
};

// The stored counts (the defaults until set); 1, 0 for a null record.
int agbGetListData(tagAGB_List* out);
int agbSetListData(const tagAGB_List& in);
