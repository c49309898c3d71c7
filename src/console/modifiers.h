// The modifier bits a key's byte sequence or a mouse report shows.
#pragma once

namespace varko {

constexpr int kShiftModifier = 1;
constexpr int kCtrlModifier = 2;
constexpr int kAltModifier = 4;

}  // namespace varko
