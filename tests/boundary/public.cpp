// Compiled with a deliverable's include folders: the host's public headers are there.
#include "codekit.h"
#include "corekit.h"
#include "figstore.h"
#include "forms.h"
#include "framekit.h"
#include "member_msgs.h"
#include "partengine.h"
#include "partindex.h"
#include "stepkit.h"
#include "win32/win32.h"
#include "zbzi.h"

int boundaryPublicCall(B_FigNode* node) {
  B_CFormVctPt form;
  return bobjGetForm(node, &form) + bfigIsAlive(node);
}
