// codekit: the soundness of a drawing's initial settings as read from a file.
#pragma once

struct ZGB_CShoki;

// True when every real number of the settings (lengths, sizes and spacings of the pages: the
// curve thresholds, the scale bands' symbol sizes, the text, hiding, insert, sleeve and
// equipment-number sizes) is finite and within the drawing's coordinate range. Settings read
// from a file that fail it are damaged.
bool zgbShokiNumbersOk(const ZGB_CShoki* shoki);
