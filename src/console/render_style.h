// How a cell's attribute comes out on the terminal, for the renderer: a style is the
// attribute itself in colour, in monochrome the bold, blink and reverse video it comes
// down to; the SGR that changes styles, and what a blank or an erase shows of one.
#pragma once

#include <cstdint>
#include <string>

#include "console/renderer.h"
#include "console/screen.h"

namespace varko {

// The style a cell is drawn in: the attribute itself in colour; in monochrome the
// terminal attributes it comes down to.
int StyleOf(uint8_t attr, RenderOptions options);

// A cell that shows no glyph: only its background (in monochrome, reverse video) can be
// seen, so its foreground and blink need not be sent.
bool IsBlank(const Cell& cell, RenderOptions options);

// What a blank in the style shows: its background colour, in monochrome reverse video.
int BackgroundLook(int style, RenderOptions options);

// The style with its background look replaced by `look`.
int WithBackground(int style, int look, RenderOptions options);

// True when the cell comes out right drawn in the terminal's style `style` (-1: not known).
bool Fits(const Cell& cell, int style, RenderOptions options);

// True when the terminal shows the two cells alike.
bool LooksSame(const Cell& a, const Cell& b, RenderOptions options);

// True when an erase in a style of background look `look` leaves blanks of that look.
bool ErasesTo(int look, RenderOptions options);

// The SGR from style `from` (-1: not known) to `to`: the changes alone or a reset with
// everything, whichever is shorter.
std::string Sgr(int from, int to, RenderOptions options);

// The cell's glyph, in UTF-8 or as its ASCII stand-in.
void AppendGlyph(std::string& out, const Cell& cell, RenderOptions options);

}  // namespace varko
