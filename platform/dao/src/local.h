// Helpers of the Jet engine that other platform layers will provide once they land: the
// CP932/UTF-8 conversion and the mapping of Windows paths onto this machine.
#pragma once
#include <string>
#include <string_view>

namespace hs::dao::local {

std::string toUtf8(std::string_view cp932);
std::string toCp932(std::string_view utf8);   // unmappable characters become '?'
// "..\\Data\\MUS00001.MDB" -> "../Data/mus00001.mdb" when that is how the file is named here.
std::string mapPath(std::string_view windowsPath);

}  // namespace hs::dao::local
