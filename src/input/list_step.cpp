/*
 * Steps a highlight by one row and wraps at either end.
 */
#include "input/list_step.h"

namespace varko {

int StepInList(int current, ListStep step, int first, int last) {
  if (step == ListStep::kUp) return current <= first ? last : current - 1;
  return current >= last ? first : current + 1;
}

}  // namespace varko
