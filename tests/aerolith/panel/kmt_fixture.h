// Builds small standard-length master files for the panel tests.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "ACD_ROT1_Kmt.h"

// Turns a list of record specs into the bytes of a master file: one header, then each record
// followed directly by its items. A test builds the bytes with kmtBytes and stores them with
// writeFile, for which tempDir can supply an empty folder.
struct KmtRecordSpec {
  std::string family;
  std::vector<int16_t> sizes;
  int16_t countOverride = -1;   // written as the count when >= 0 and not equal to sizes.size()
  // This flag alone decides which count is written. When set, countOverride goes out as it stands,
  // -1 included, so a record can claim more or fewer items than follow it.
  bool overrideCount = false;
};

inline std::string kmtBytes(const std::vector<KmtRecordSpec>& records, uint16_t type = 24327,
                            const char* magic = "KOVO") {
  std::string out;
  BFL_StdHead head{};
  // Four bytes are copied without looking for the end of the text, so magic needs at least three
  // characters and its terminator.
  std::memcpy(head.magic, magic, 4);
  head.type = type;
  const int32_t version[4] = {2, 0, 3, 3};
  std::memcpy(head.version, version, sizeof(version));
  out.append(reinterpret_cast<const char*>(&head), sizeof(head));
  for (const auto& r : records) {
    ACD_StdLenRecord rec{};
    std::memcpy(rec.kind, "PIPE", 4);
    // A family shorter than four characters is filled up with zeros, a longer one is cut to four.
    std::memcpy(rec.family, r.family.data(), r.family.size() < 4 ? r.family.size() : 4);
    rec.itemCount = r.overrideCount ? r.countOverride : static_cast<int16_t>(r.sizes.size());
    out.append(reinterpret_cast<const char*>(&rec), sizeof(rec));
    for (int16_t s : r.sizes) {
      ACD_StdLenItem item{};
      item.size = s;
      out.append(reinterpret_cast<const char*>(&item), sizeof(item));
    }
  }
  return out;
}

inline void writeFile(const std::filesystem::path& p, const std::string& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::FILE* f = std::fopen(p.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// The process id keeps test processes running side by side apart. Asking again for the same name
// within one process deletes what the first call's folder held.
inline std::filesystem::path tempDir(const std::string& name) {
  auto d = std::filesystem::temp_directory_path() / ("hs_panel_" + name + "_" +
                                                     std::to_string(::getpid()));
  std::filesystem::remove_all(d);
  std::filesystem::create_directories(d);
  return d;
}
