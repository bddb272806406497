// The per-figure checks of the representation commands: which members are drawn double-line
// and which single-line, per product. A check answers nonzero to offer the figure.
#pragma once

struct B_FigNode;

// A live sanitary member (kind 0x600) drawn double-line.
int pSSL_DblBzi(B_FigNode* node, void* pickedElement);
// A live air-conditioning member (kind 0x500) drawn double-line that is no sleeve.
int pASL_DblBziExceptSleb(B_FigNode* node, void* pickedElement);
// A live sanitary member drawn single-line.
int pSSL_SingBzi(B_FigNode* node, void* pickedElement);
// A live air-conditioning member drawn single-line that is no refrigerant pipe.
int pASL_SingBziExceptReib(B_FigNode* node, void* pickedElement);
