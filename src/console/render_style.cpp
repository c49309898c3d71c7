#include "console/render_style.h"

#include <string>
#include <vector>

#include "console/cp437.h"

namespace varko {

namespace {

constexpr const char* kCsi = "\x1B[";

// Monochrome style bits.
constexpr int kBold = 1;
constexpr int kBlinkStyle = 2;
constexpr int kReverse = 4;

int Foreground(uint8_t attr) { return attr & 15; }
int Background(uint8_t attr) { return (attr >> 4) & 7; }
bool Blinks(uint8_t attr) { return (attr & 128) != 0; }

// DOS colour 1 is blue where ANSI colour 1 is red: bits 0 and 2 trade places.
int Ansi(int dos) { return (dos & 2) | ((dos & 1) << 2) | ((dos & 4) >> 2); }

std::string ForegroundParam(int style) {
  int fg = Foreground(static_cast<uint8_t>(style));
  return std::to_string((fg >= 8 ? 90 : 30) + Ansi(fg & 7));
}

std::string BackgroundParam(int style) {
  return std::to_string(40 + Ansi(Background(static_cast<uint8_t>(style))));
}

std::string Join(const std::vector<std::string>& params) {
  std::string text;
  for (const std::string& p : params) {
    if (!text.empty()) text += ';';
    text += p;
  }
  return text;
}

}  // namespace

int StyleOf(uint8_t attr, RenderOptions options) {
  if (options.color) return attr;
  int style = 0;
  if (Foreground(attr) >= 8) style |= kBold;
  if (Blinks(attr)) style |= kBlinkStyle;
  if (Background(attr) != 0) style |= kReverse;
  return style;
}

bool IsBlank(const Cell& cell, RenderOptions options) {
  if (cell.ch == ' ' || cell.ch == 0 || cell.ch == 0xFF) return true;
  return !options.color && Foreground(cell.attr) == Background(cell.attr);
}

int BackgroundLook(int style, RenderOptions options) {
  return options.color ? Background(static_cast<uint8_t>(style)) : (style & kReverse);
}

bool Fits(const Cell& cell, int style, RenderOptions options) {
  int own = StyleOf(cell.attr, options);
  if (own == style) return true;
  return style >= 0 && IsBlank(cell, options) &&
         BackgroundLook(own, options) == BackgroundLook(style, options);
}

int WithBackground(int style, int look, RenderOptions options) {
  if (options.color) return (style & ~0x70) | (look << 4);
  return (style & ~kReverse) | look;
}

// A terminal that erases with the background in force fills in the style's own; any other
// may fill in the default rendition or the background in force (many that do are not
// described so), so only a look both give is relied on: none in colour, where every cell
// names its background, and in monochrome a blank without reverse video.
bool ErasesTo(int look, RenderOptions options) {
  return options.color ? options.erases_with_background : look == 0;
}

bool LooksSame(const Cell& a, const Cell& b, RenderOptions options) {
  if (a == b) return true;
  return IsBlank(a, options) && IsBlank(b, options) &&
         BackgroundLook(StyleOf(a.attr, options), options) ==
             BackgroundLook(StyleOf(b.attr, options), options);
}

std::string Sgr(int from, int to, RenderOptions options) {
  std::vector<std::string> full = {"0"};
  std::vector<std::string> delta;
  if (options.color) {
    bool blink = Blinks(static_cast<uint8_t>(to));
    if (blink) full.push_back("5");
    full.push_back(ForegroundParam(to));
    full.push_back(BackgroundParam(to));
    if (from >= 0) {
      if (blink != Blinks(static_cast<uint8_t>(from))) delta.push_back(blink ? "5" : "25");
      if (Foreground(static_cast<uint8_t>(from)) != Foreground(static_cast<uint8_t>(to))) {
        delta.push_back(ForegroundParam(to));
      }
      if (Background(static_cast<uint8_t>(from)) != Background(static_cast<uint8_t>(to))) {
        delta.push_back(BackgroundParam(to));
      }
    }
  } else {
    const struct {
      int bit;
      const char* on;
      const char* off;
    } kFlags[] = {{kBold, "1", "22"}, {kBlinkStyle, "5", "25"}, {kReverse, "7", "27"}};
    for (const auto& flag : kFlags) {
      if (to & flag.bit) full.push_back(flag.on);
      if (from >= 0 && (from & flag.bit) != (to & flag.bit)) {
        delta.push_back((to & flag.bit) ? flag.on : flag.off);
      }
    }
    if (full.size() == 1) full.clear();  // ESC [ m resets
  }
  std::string params = Join(full);
  if (from >= 0) {
    std::string changes = Join(delta);
    if (changes.size() < params.size()) params = changes;
  }
  return kCsi + params + "m";
}

void AppendGlyph(std::string& out, const Cell& cell, RenderOptions options) {
  uint8_t ch = cell.ch;
  // A monochrome display shows nothing where the text is in the background's colour.
  if (!options.color && Foreground(cell.attr) == Background(cell.attr)) ch = ' ';
  if (options.utf8) {
    AppendUtf8(out, Cp437ToUnicode(ch));
  } else {
    out += Cp437ToAscii(ch);
  }
}

}  // namespace varko
