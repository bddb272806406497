// The toolkit file object: creation, loading, GUID texts, header and type queries.
#include "B_CIfcFile.h"

#include <cstring>

#include "B_CIfcHolder.h"
#include "corekit.h"
#include "ifcsvr.h"

namespace {
// The character table of the published IFC GlobalId compression, in the standard's order.
constexpr const char* kGlobalIdTable = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
}  // namespace

B_CIfcFile::B_CIfcFile() : m_pServer(ifcsvr::createServer(ifcsvr::kProgId)) {
  if (m_pServer) m_pServer->setGlobalIdTable(kGlobalIdTable);
}

// Defined here, where ifcsvr.h is included: the header only forward-declares Server, and
// unique_ptr needs the complete type to delete it.
B_CIfcFile::~B_CIfcFile() = default;

bool B_CIfcFile::Load(const char* path) {
  if (!m_pServer || !path) return false;
  // Assigned before the test, so a load that yields null also drops the model held until then.
  // Entity handles made earlier keep their own reference to that model.
  m_pModel = m_pServer->load(path);
  return m_pModel != nullptr;
}

CString B_CIfcFile::GetLoadError() const {
  return m_pServer ? CString(std::string_view(m_pServer->lastError())) : CString("the IFC toolkit is not available");
}

CString B_CIfcFile::Encode(const GUID& g, bool globalId) const {
  if (!m_pServer) return CString();
  CString hex;
  // Gives 32 upper-case digits without braces or hyphens, zero-padded so each field keeps its
  // place: a Data1 of 0x1A becomes "0000001A". Decode relies on the same layout.
  hex.Format("%08lX%04X%04X%02X%02X%02X%02X%02X%02X%02X%02X", static_cast<unsigned long>(g.Data1), g.Data2,
             g.Data3, g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
  std::string text = globalId ? m_pServer->encodeGlobalId(hex.GetString()) : m_pServer->encodeBase85(hex.GetString());
  return CString(std::string_view(text));
}

// Every failure answers the all-zero GUID, which a caller cannot tell from a text that really
// encodes zero.
GUID B_CIfcFile::Decode(const char* text, bool globalId) const {
  GUID g{};
  if (!m_pServer || !text) return g;
  std::string hex = globalId ? m_pServer->decodeGlobalId(text) : m_pServer->decodeBase85(text);
  // The length is tested first, since the offsets below reach up to digit 31.
  if (hex.size() != 32 || lschkHex(hex.c_str(), 32) != 1) return g;
  auto field = [&](int from, int digits) {
    // Room for the longest field, 8 digits, and the terminating zero.
    char part[9] = {};
    std::memcpy(part, hex.data() + from, static_cast<std::size_t>(digits));
    return lscvtHexToDword(part);
  };
  g.Data1 = field(0, 8);
  g.Data2 = static_cast<WORD>(field(8, 4));
  g.Data3 = static_cast<WORD>(field(12, 4));
  // Byte i takes digits 16 + 2i and 17 + 2i, so the last one reads 30 and 31.
  for (int i = 0; i < 8; ++i) g.Data4[i] = static_cast<BYTE>(field(16 + 2 * i, 2));
  return g;
}

CString B_CIfcFile::EncodeBase85(const GUID& guid) const { return Encode(guid, false); }
GUID B_CIfcFile::DecodeBase85(const char* text) const { return Decode(text, false); }
CString B_CIfcFile::EncodeBase64(const GUID& guid) const { return Encode(guid, true); }
GUID B_CIfcFile::DecodeBase64(const char* text) const { return Decode(text, true); }

CString B_CIfcFile::GenGUID() const {
  return m_pServer ? CString(std::string_view(m_pServer->genGuid())) : CString();
}

CString B_CIfcFile::GetHeaderText(int property) const {
  return m_pModel ? CString(std::string_view(m_pModel->headerText(property))) : CString();
}

bool B_CIfcFile::GetHeaderList(int property, const char* separator, CString& out) const {
  if (!m_pModel) return false;
  if (property != ifcsvr::HeaderDescription && property != ifcsvr::HeaderAuthor &&
      property != ifcsvr::HeaderOrganization)
    return false;
  std::vector<std::string> items = m_pModel->headerList(property);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Only between items: text already in `out` gets no separator before the first item, and a
    // null separator joins the items directly.
    if (i > 0 && separator) out += separator;
    out += CString(std::string_view(items[i]));
  }
  return true;
}

bool B_CIfcFile::GetInstances(const char* typeName, B_CIfcEntities& out) const {
  if (!m_pModel || !typeName) return false;
  auto found = m_pModel->instances(typeName);
  if (!found) return false;
  // The untyped constructor cannot check what it is given, so this must be an entities holder, not
  // an entity holder.
  BIFC_CEntitiesHolder h{m_pModel, found};
  out = B_CIfcEntities(&h);
  return true;
}
