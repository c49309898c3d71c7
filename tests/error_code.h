// The run-time error a call raises: its code, 0 when it raises none.
#pragma once

#include "console/run_error.h"

namespace varko {

template <typename Call>
int ErrorCodeOf(Call&& call) {
  try {
    call();
  } catch (const RunError& error) {
    return error.code;
  }
  return 0;
}

}  // namespace varko
