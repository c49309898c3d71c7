/*
 * Maps a category number to one shared handler object, built on the first call and kept until
 * exit.
 */
#include "builtin/number_base.h"
#include "builtin/temperature.h"
#include "builtin/world_time.h"
#include "convert/category_kind.h"
#include "convert/file_kind.h"

namespace varko {

CategoryKind* KindOf(int category) {
  static FileKind file_kind;
  static NumberBaseKind number_base_kind;
  static TemperatureKind temperature_kind;
  static WorldTimeKind world_time_kind;
  switch (category) {
    case 2:
      return &number_base_kind;
    case 3:
      return &temperature_kind;
    case 4:
      return &world_time_kind;
    default:
      // Null for a number without a handler, so callers test the result first.
      return category >= kFirstFileCategory ? &file_kind : nullptr;
  }
}

}  // namespace varko
