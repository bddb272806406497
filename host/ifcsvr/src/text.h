// Decoding of the texts of an exchange file: the escapes of ISO 10303-21 to code page 932.
//
// A string's characters come either as Unicode (\X2\...\X0\, \X4\...\X0\) or as 8-bit bytes
// (plain characters, \X\hh, \S\c under the code page chosen with \Px\). The standard reads the
// bytes as ISO 8859; some writers put other encodings through these escapes instead:
//   - a run of bytes that is valid UTF-8 with at least one multi-byte sequence is read as UTF-8;
//   - a run that is a valid code page 932 sequence is read as code page 932 when it holds a byte
//     0x80-0x9F (a control character in ISO 8859, so the run cannot be ISO 8859 text) or when
//     the file as a whole writes code page 932 (every such run of the file is valid code page
//     932 and at least one holds a double-byte character);
//   - anything else is read as ISO 8859 (part 1 for \X\, the \P page for \S\).
// A malformed escape is kept as the characters it is written with. Characters that code page
// 932 lacks become '?'.
#pragma once
#include <string>
#include <string_view>

namespace ifcsvr::text {

// What one string says about the byte encoding of the file.
struct Evidence {
  int cp932 = 0;   // runs that only code page 932 explains
  int other = 0;   // runs that code page 932 cannot explain
  bool fileIsCp932() const { return cp932 > 0 && other == 0; }
};

// Decodes the contents of a string literal (between its apostrophes, doubled apostrophes still
// doubled) to code page 932.
std::string decode(std::string_view raw, bool fileIsCp932);
// Adds what the string's byte runs say about the file's encoding.
void weigh(std::string_view raw, Evidence& ev);
// True when the raw contents have a byte escape (\X\ or \S\) or a raw 8-bit byte.
bool hasByteRuns(std::string_view raw);
// UTF-8 to code page 932 (for texts given to the toolkit in UTF-8); '?' for what it lacks.
std::string unicodeToCp932(const std::u32string& text);

}  // namespace ifcsvr::text
