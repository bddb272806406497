// ventlib: the error boxes of the air-conditioning dialogs' numeric entries: a value outside its
// range (with the two bounds) and an entry that is no whole number. Both are modal message boxes
// with an OK button and the error icon, owned by the host's main window.
#pragma once

// "MIN～MAXの範囲で入力してください。"
void acdErrMessageBox1(int minValue, int maxValue);
// "整数値を入力してください。"
void acdErrMessageBox3();
