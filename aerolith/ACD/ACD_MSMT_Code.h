// The code tables of the current equipment as an editable text file beside the binary code
// file (the same path with ".txt"): the export writes the text from codekit's tables, the
// import rebuilds the binary file from the text.
#pragma once
#include <cstdint>
#include <string>

constexpr uint32_t ACD_MSG_CODETEXT_DONE = 0x40461;
constexpr uint32_t ACD_MSG_CODETEXT_OPEN = 0xA0003;
constexpr uint32_t ACD_MSG_CODETEXT_READ = 0xA0006;
constexpr uint32_t ACD_MSG_CODETEXT_WRITE = 0xA0007;

// The text file of a binary code file: the path up to its last point, then ".txt".
std::string acdCodeTextPath(const std::string& binaryPath);

// Both show their result as a keyed message and return its code.
uint32_t ExportCodeTableText();
// A line the import cannot read (a row whose number is not a number, a section head without a
// count) refuses the whole text: the binary file is left as it was and 0xA0006 is shown. The
// binary file is replaced only once the whole text has been read. Sections are known by their
// heads and may stand in any order; a table the text has no section for keeps its rows.
uint32_t ImportCodeTableText();
