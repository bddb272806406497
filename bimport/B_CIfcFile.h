// The IFC toolkit as bimport holds it: the toolkit's server, created by its program identifier,
// and the one model loaded from a file. It also converts GUIDs to and from the toolkit's
// compressed texts and answers the file's header texts and the instances of a type.
#pragma once
#include <memory>

#include "B_CIfcEntity.h"
#include "BIFC_Export.h"
#include "mfc/afxstr.h"
#include "win32/win32.h"

namespace ifcsvr {
class Server;
class Model;
}  // namespace ifcsvr

class BIFC_API B_CIfcFile {
 public:
  // Creates the toolkit. Never fails visibly: without it the server stays empty and Load fails.
  B_CIfcFile();
  ~B_CIfcFile();
  B_CIfcFile(const B_CIfcFile&) = delete;
  B_CIfcFile& operator=(const B_CIfcFile&) = delete;

  // True when a model was loaded from the file; it replaces the model held before.
  bool Load(const char* path);

  CString EncodeBase85(const GUID& guid) const;
  GUID DecodeBase85(const char* text) const;
  CString EncodeBase64(const GUID& guid) const;   // the 22-character IFC GlobalId
  GUID DecodeBase64(const char* text) const;
  CString GenGUID() const;                        // a new GlobalId

  // The loaded model's header: a single text (properties 1, 2, 3, 5 to 9 of the toolkit;
  // 2 is the schema name), and a list text (properties 4, 10, 11) joined with `separator`
  // and appended to `out`; false for a property that is no list, or without a model.
  CString GetHeaderText(int property) const;
  bool GetHeaderList(int property, const char* separator, CString& out) const;
  // Every instance of the type or a subtype, in file order; false when there is none.
  bool GetInstances(const char* typeName, B_CIfcEntities& out) const;
  // Why the last Load failed (the toolkit's message); empty after a successful one.
  CString GetLoadError() const;

  // For bimport's own use: the toolkit's model, null before a file is loaded.
  const ifcsvr::Model* Model() const { return m_pModel.get(); }

 private:
  CString Encode(const GUID& guid, bool globalId) const;
  GUID Decode(const char* text, bool globalId) const;

  std::unique_ptr<ifcsvr::Server> m_pServer;
  std::shared_ptr<const ifcsvr::Model> m_pModel;
};
