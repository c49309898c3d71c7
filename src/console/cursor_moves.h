// The bytes that move the terminal's cursor, for the renderer: the shortest of an
// absolute move, relative moves, line feeds, a carriage return, backspaces and the cells
// of a short gap printed again.
#pragma once

#include <string>

#include "console/renderer.h"
#include "console/screen.h"

namespace varko {

// text, times times.
std::string Repeat(const char* text, int times);

// CSI n final, n left out where it is 1.
std::string Relative(int n, char final);

// CUP to (row, col), the parameters that are 1 left out.
std::string Absolute(int row, int col);

// The shortest bytes that take the terminal's cursor from where the view has it (row 0:
// not known; column 0: waiting to wrap or right of column 80) to (row, col) of the screen.
std::string Move(const Screen& screen, const TerminalView& view, int row, int col,
                 RenderOptions options);

}  // namespace varko
