// The pictures of library parts (see cif_compimage.h).
#include "cif_compimage.h"

#include "cellkit_rows.h"
#include "dao/jet.h"

// Removes a part's stored picture rows from its file; a part without a picture still gives 1,
// while an empty argument or a database error gives 0.
int cifCompImageDel(const char* code, const char* partFile, void*) {
  if (!code || !*code || !partFile || !*partFile) return 0;
  try {
    hs::dao::Database db;
    db.open(partFile, false);
    hs::cellkit::deleteRows(db, "絵柄", "部品コード", code);
    db.close();
    return 1;
  } catch (const hs::dao::Error&) {
    return 0;
  }
}
