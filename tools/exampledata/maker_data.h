// The maker data of the example data folder and of the maker-data import tests: a maker master
// naming the maker "ABC123" (host code "XY"), its data folder "ABC123" with one index file of
// version 6 with two boilers (a plan outline with a connection point and two attributes each,
// the first with a front outline too) and their DXF outlines on the equipment layers, and, when
// asked for, the classification masters of their classes (the example data folder adds the
// classes to a master of its own).
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace maker_data {

inline const char kIndex[] =
    "MAKERCODE,SPVER\r\n"
    "ABC123,6\r\n"
    "PART,1,50050501100010,BX-100-A,炉筒煙管ボイラー小,BX100.DAT,\r\n"
    "DXF,1,BX100P.DXF\r\n"
    "DXF,2,BX100F.DXF\r\n"
    "CONN,2,0,1,400,300,500,0,300,0,0\r\n"
    "ATTR,1,能力,100,kW\r\n"
    "ATTR,2,重量,350,kg\r\n"
    "PART,2,50050501100010,BX-200,炉筒煙管ボイラー大,BX200.DAT,\r\n"
    "DXF,1,BX200P.DXF\r\n"
    "CONN,0,0,1,50,0,0,600,200,90,0\r\n"
    "ATTR,1,能力,200,kW\r\n";

inline std::string dxf(const std::string& layer, double w, double h) {
  std::ostringstream o;
  o << "0\nSECTION\n2\nENTITIES\n"
    << "0\nLWPOLYLINE\n8\n" << layer << "\n70\n1\n10\n" << -w / 2 << "\n20\n" << -h / 2 << "\n10\n" << w / 2
    << "\n20\n" << -h / 2 << "\n10\n" << w / 2 << "\n20\n" << h / 2 << "\n10\n" << -w / 2 << "\n20\n" << h / 2 << "\n"
    << "0\nCIRCLE\n8\n" << layer << "\n10\n0\n20\n0\n30\n0\n40\n50\n"
    << "0\nLINE\n8\n機器寸法線\n10\n" << -w / 2 << "\n20\n" << -h << "\n11\n" << w / 2 << "\n21\n" << -h << "\n"
    << "0\nTEXT\n8\n機器注記\n10\n0\n20\n" << h << "\n40\n100\n1\nBOILER\n"
    << "0\nENDSEC\n0\nEOF\n";
  return o.str();
}

// The classes of the boilers in the classification master of the newer edition ("AcmpCl01.mst").
inline const char kClassLines[] = "100ボイラー\r\n110炉筒煙管ボイラー\r\n111炉筒煙管ボイラー蒸気\r\n";

inline void put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline bool write(const std::string& dir, bool classMaster = true) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(dir + "/SUBSET", ec);
  fs::create_directories(dir + "/ABC123/BOILER", ec);
  if (ec) return false;
  put(dir + "/MakerMast.txt", "ABC123,XY,エービーシー\r\n");
  if (classMaster) {
    put(dir + "/AcmpCl01.mst", kClassLines);
    put(dir + "/AcmpClas.mst", "100ボイラー\r\n140水管ボイラー\r\n141水管ボイラー自然循環\r\n");
  }
  put(dir + "/ABC123/BOILER/BOILER.IDX", kIndex);
  for (const char* f : {"BX100.DAT", "BX200.DAT"}) put(dir + "/ABC123/BOILER/" + f, "data");
  put(dir + "/ABC123/BOILER/BX100P.DXF", dxf("機器簡略図形", 1000, 600));
  put(dir + "/ABC123/BOILER/BX100F.DXF", dxf("機器簡略図形", 1000, 800));
  put(dir + "/ABC123/BOILER/BX200P.DXF", dxf("機器詳細図形", 1200, 700));
  return fs::exists(dir + "/ABC123/BOILER/BX200P.DXF");
}

}  // namespace maker_data
