// ventlib: the classification tree of library parts. A classification master is a text file,
// one class a line: its first three characters are the class key (large, middle and small
// class code, "0" where a level is not used: "L00" a large class, "LM0" a middle class below
// it, "LMS" a small class) and the rest of the line is the class name. The tree shows the large
// classes with their middle classes below them and the small classes below those.
#pragma once
#include <string>
#include <vector>

#include "mfc/afxcmn.h"
#include "mfc/afxstr.h"

// One class of a master.
struct AIF_CmpClass {
  std::string key;    // three characters
  std::string name;   // at most 36 bytes
};

// Reads a classification master; false when the file cannot be read. Lines shorter than the
// key are left out; a line is read to at most 48 bytes and a name to at most 36.
bool aifReadCmpClasMaster(const char* path, std::vector<AIF_CmpClass>* out);

class AIF_CCmpClasTree : public CTreeCtrl {
 public:
  // Fills the tree from the master at `path`: the classes whose key is not of one of the three
  // shapes, or whose parent class is missing, are left out. The item whose codes, joined
  // without the unused levels ("L", "LM" or "LMS"), equal `select` is selected and shown (with
  // `expand` set its parents are opened); none when no item has them. False (the tree empty)
  // when the master cannot be read or holds no class.
  BOOL InitCtrl(const char* path, const char* select, int expand);
  // The codes and names of the selected item and of its parents; the levels below it are
  // empty. False when no item is selected.
  BOOL GetSelectedItemData(CString* largeCode, CString* largeName, CString* middleCode, CString* middleName,
                           CString* smallCode, CString* smallName) const;
  // The codes of an item, joined without the unused levels; empty for an unknown item.
  std::string ItemKey(HTREEITEM item) const;

 private:
  std::vector<AIF_CmpClass> m_classes;   // an item's data is its index here
};
