// framekit: whether a text's font is a TrueType font that holds double-byte characters (a
// "TrueType multi-font"). Such texts can be drawn as glyph outlines; a double-byte text in any
// other font (a stroke font of the host, or a font the machine does not have) cannot.
#pragma once

// True for the host's default text font "ＭＳ ゴシック" (drawn with the host's Japanese TrueType
// font) and for a font family of the TrueType and OpenType files under the font folder (named as
// BGB_CWord::CreateFontList names it) that has a glyph for "あ"; false for any other name,
// an empty name and null. `name` is CP932.
bool bwoIsTTMulti(const char* name);
