// The text of the default box-size master of the air outlets ("TanBxSzS.kmt"): list rows by size
// index for the anemostats and the line outlets, the grilles their size plus an offset. The
// example data and the test data folders of the outlet and table commands write the same file.
#pragma once
#include <string>
#include <tuple>

inline std::string boxMasterText() {
  const int anemoFace[8] = {275, 300, 350, 400, 450, 500, 525, 550};
  const int lengths[9] = {1000, 1250, 1500, 1750, 2000, 2500, 3000, 3500, 4000};
  const int clSlots[13] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 14, 16, 18, 20};
  std::string kmt = "default box sizes of the air outlets\r\n";
  auto list = [&](const char* name, int n, auto row) {
    kmt += std::string("KIND,") + name + "\r\n";
    for (int i = 0; i < n; ++i) {
      const auto [l, w, h] = row(i);
      kmt += "LIST,," + std::to_string(l) + "," + std::to_string(w) + "," + std::to_string(h) + "\r\n";
    }
  };
  auto anemo = [&](int i) { return std::tuple{anemoFace[i] + 100, anemoFace[i] + 100, 300}; };
  list("C2", 8, anemo);
  list("E2", 7, anemo);
  list("PC", 7, anemo);
  list("PE", 7, anemo);
  list("BL", 36, [&](int i) { return std::tuple{lengths[i / 4] + 100, 300, 300}; });
  list("CL", 117, [&](int i) { return std::tuple{lengths[i / 13] + 100, 150 + 25 * clSlots[i % 13], 300}; });
  for (const char* name : {"VHS", "HS", "HAI", "SL", "V", "H", "VH", "HV", "VS", "HVS", "VHSSYO", "PNT"})
    kmt += std::string("KIND,") + name + "\r\nSIZEBASE,,0,0,250\r\nOFFSET,,100,100,50\r\n";
  return kmt;
}
