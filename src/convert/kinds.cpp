#include "convert/category_kind.h"
#include "convert/file_kind.h"

namespace varko {

CategoryKind* KindOf(int category) {
  static FileKind file_kind;
  if (category >= kFirstFileCategory) return &file_kind;
  return nullptr;
}

}  // namespace varko
