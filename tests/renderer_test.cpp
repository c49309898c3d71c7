#include "console/renderer.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>

#include "console/cp437.h"

namespace varko {
namespace {

// ANSI colour of each DOS colour 0..7 (DOS 1 is blue, ANSI 4).
constexpr int kDosToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The look of one cell, and also the pen that SGR codes change. A default Style is the state after
// SGR 0, so resetting the pen is a plain assignment of Style{}.
struct Style {
  int fg = 39;  // SGR codes; 39 and 49 are the terminal's own defaults
  int bg = 49;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const Style& o) const {
    return fg == o.fg && bg == o.bg && bold == o.bold && blink == o.blink && reverse == o.reverse;
  }
};

// What a terminal puts into the cells a scroll brings in: the renderer must not rely on it.
constexpr char32_t kFilledIn = U'\uFFFD';

// How a terminal fills the cells it erases: with the default rendition, or with the one
// in force (a terminal that erases with the background in force; some take all of it).
enum class Erase { kDefault, kInForce };

// A terminal of `width` columns and `height` rows (23 or more) that knows only what the
// renderer may send:
// CUP, CUU/CUD/CUF/CUB, CHA, ED 2, EL 0, ECH, ICH, DCH, SGR, cursor show/hide/shape,
// autowrap on/off, CR, LF, BS, UTF-8 text, and for its own scroll a scroll region, left and right
// margins (when it has them), line feed at the region's bottom, reverse index at its top and SU/SD;
// with the pending wrap of a real terminal at its last column. Anything else fails the test, and so
// does an erase right of column 80 or while a wrap is pending, and an insert or delete on a
// terminal wider than 80 columns (it would move cells past column 80).
class FakeTerminal {
 public:
  explicit FakeTerminal(int width, bool margins = false, int height = kRows,
                        Erase erase = Erase::kDefault)
      : width_(width),
        height_(height),
        has_margins_(margins),
        erase_(erase),
        glyphs_(height * width, U' '),
        styles_(height * width) {}

  // Takes the bytes apart until none are left, so an update must end on a complete sequence. ESC M
  // is tested first because it has no '[' and Sequence would reject it. Broken UTF-8 ends the call
  // at once, with the rest unread.
  void Feed(std::string_view bytes) {
    while (!bytes.empty()) {
      unsigned char ch = static_cast<unsigned char>(bytes[0]);
      if (ch == 0x1B && bytes.size() > 1 && bytes[1] == 'M') {
        // Reverse index scrolls down at the region's top row and elsewhere moves up one row,
        // keeping the column.
        if (row_ == top_) {
          Scroll(-1);
        } else {
          row_ = std::max(row_ - 1, 1);
        }
        wrap_ = false, bytes.remove_prefix(2);
      } else if (ch == 0x1B) {
        bytes.remove_prefix(Sequence(bytes));
      } else if (ch == '\r') {
        col_ = 1, wrap_ = false, bytes.remove_prefix(1);
      } else if (ch == '\n') {
        // A line feed scrolls at the region's bottom while a region is set. Without one it must
        // not come on the last drawn row: on a terminal of 30 rows that is still row 25, so a line
        // feed there fails although the terminal has room.
        if (row_ == bottom_ && region_set_) {
          Scroll(1);
        } else {
          if (row_ == last_row_) ADD_FAILURE() << "line feed on the last row scrolls";
          row_ = std::min(row_ + 1, height_);
        }
        wrap_ = false, bytes.remove_prefix(1);
      } else if (ch == '\b') {
        if (wrap_) ADD_FAILURE() << "backspace with a pending wrap differs between terminals";
        col_ = std::max(col_ - 1, 1), bytes.remove_prefix(1);
      } else if (ch < 0x20 || ch == 0x7F) {
        ADD_FAILURE() << "control byte " << int(ch) << " reached the terminal";
        bytes.remove_prefix(1);
      } else {
        char32_t cp;
        int length = DecodeUtf8Char(bytes, cp);
        ASSERT_GT(length, 0) << "broken UTF-8";
        Put(cp);
        bytes.remove_prefix(length);
      }
    }
  }

  // Rows and columns count from 1 as in the escape sequences, while the cells are stored row by
  // row from 0: on 100 columns, row 2 column 1 is index 100.
  char32_t glyph(int row, int col) const { return glyphs_[(row - 1) * width_ + col - 1]; }
  const Style& style(int row, int col) const { return styles_[(row - 1) * width_ + col - 1]; }
  int row() const { return row_; }
  int col() const { return col_; }
  bool cursor_visible() const { return cursor_visible_; }
  int shape() const { return shape_; }
  // A scroll region or margins still set after an update.
  bool scrolling_set() const { return region_set_ || margins_set_; }

 private:
  // Up by n lines (down when negative) in the region, within the margins when set.
  void Scroll(int n) {
    int left = margins_set_ ? left_ : 1, right = margins_set_ ? right_ : width_;
    // The rows are copied in place, so the order matters: a source row must be read before it is
    // overwritten. With region 3..25 and n = 1, row 3 takes row 4 and so on down, and row 25 has
    // no source; with n = -1 the loop starts at row 25, which takes row 24, and row 3 has none.
    for (int i = 0; i <= bottom_ - top_; ++i) {
      int r = n > 0 ? top_ + i : bottom_ - i;
      int from = r + n;
      for (int c = left; c <= right; ++c) {
        bool inside = from >= top_ && from <= bottom_;
        // A cell without a source gets kFilledIn, which ExpectShows does not accept as a blank, so
        // a renderer that leaves such a cell undrawn fails even where the model has a space.
        glyphs_[(r - 1) * width_ + c - 1] = inside ? glyph(from, c) : kFilledIn;
        styles_[(r - 1) * width_ + c - 1] = inside ? style(from, c) : Style{};
      }
    }
  }

  void Put(char32_t cp) {
    if (scrolling_set()) ADD_FAILURE() << "text drawn while a scroll region is set";
    if (wrap_) {
      if (row_ == last_row_) ADD_FAILURE() << "wrap on the last row scrolls";
      row_ = std::min(row_ + 1, height_), col_ = 1, wrap_ = false;
    }
    if (col_ > kCols) ADD_FAILURE() << "text written right of column 80";
    glyphs_[(row_ - 1) * width_ + col_ - 1] = cp;
    styles_[(row_ - 1) * width_ + col_ - 1] = style_;
    if (col_ == width_) {
      wrap_ = autowrap_;
    } else {
      ++col_;
    }
  }

  // Reads one sequence of the form ESC [ parameters intermediates final and returns its length.
  // ESC [4 q gives parameters "4", intermediate " " and final 'q', 5 bytes in all. On a malformed
  // sequence it returns the size of all remaining bytes, which ends the loop in Feed.
  size_t Sequence(std::string_view bytes) {
    if (bytes.size() < 3 || bytes[1] != '[') {
      ADD_FAILURE() << "not a CSI sequence: " << ::testing::PrintToString(std::string(bytes));
      return bytes.size();
    }
    size_t i = 2;
    std::string params, intermediates;
    while (i < bytes.size() && bytes[i] >= 0x30 && bytes[i] <= 0x3F) params += bytes[i++];
    while (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x2F) intermediates += bytes[i++];
    if (i == bytes.size()) {
      ADD_FAILURE() << "unfinished sequence";
      return bytes.size();
    }
    Apply(params, intermediates, bytes[i]);
    return i + 1;
  }

  // Splits at semicolons; the one appended closes the last field. An empty field counts as 0, so
  // "" gives {0} and the result has at least one element, which lets Apply read n[0] unchecked.
  // std::stoi throws on a field that does not start with a number, so "?25" has to be handled
  // before this is called.
  static std::vector<int> Numbers(const std::string& params) {
    std::vector<int> numbers;
    std::string field;
    for (char ch : params + ";") {
      if (ch == ';') {
        numbers.push_back(field.empty() ? 0 : std::stoi(field));
        field.clear();
      } else {
        field += ch;
      }
    }
    return numbers;
  }

  void Apply(const std::string& params, const std::string& intermediates, char final) {
    if (params == "?25" && (final == 'h' || final == 'l')) {
      cursor_visible_ = final == 'h';
      return;
    }
    if (params == "?7" && (final == 'h' || final == 'l')) {
      autowrap_ = final == 'h';
      return;
    }
    std::vector<int> n = Numbers(params);
    int first = n[0] == 0 ? 1 : n[0];
    int second = n.size() > 1 && n[1] > 0 ? n[1] : 0;
    if (final == 'r' || final == 's') {
      if (final == 's' && !has_margins_) ADD_FAILURE() << "margins on a terminal without them";
      int& low = final == 'r' ? top_ : left_;
      int& high = final == 'r' ? bottom_ : right_;
      (final == 'r' ? region_set_ : margins_set_) = !params.empty();
      low = first;
      high = second ? second : (final == 'r' ? height_ : width_);
      EXPECT_LT(low, high) << "a region of one line or column";
      if (second) {
        EXPECT_LE(high, final == 'r' ? last_row_ : width_) << "a region below the screen";
      }
      row_ = col_ = 1, wrap_ = false;
      return;
    }
    if (final == 'S' || final == 'T') {
      if (!region_set_) ADD_FAILURE() << "the whole screen scrolled";
      Scroll(final == 'S' ? first : -first);
      return;
    }
    if (!intermediates.empty()) {
      if (intermediates == " " && final == 'q') {
        shape_ = n[0];
      } else {
        ADD_FAILURE() << "unexpected sequence " << params << intermediates << final;
      }
      return;
    }
    const bool wrap_pending = wrap_;
    wrap_ = false;
    if ((final == 'K' || final == 'X' || final == '@' || final == 'P') && wrap_pending) {
      ADD_FAILURE() << "erase, insert or delete with a pending wrap differs between terminals";
    }
    switch (final) {
      case 'H':
        row_ = first, col_ = n.size() > 1 && n[1] > 0 ? n[1] : 1;
        break;
      case 'A':
        row_ -= first;
        break;
      case 'B':
        row_ += first;
        break;
      case 'C':
        col_ += first;
        break;
      case 'D':
        col_ -= first;
        break;
      case 'G':
        col_ = first;
        break;
      case 'J':
        EXPECT_EQ(n[0], 2);
        std::fill(glyphs_.begin(), glyphs_.end(), U' ');
        std::fill(styles_.begin(), styles_.end(), Erased());
        break;
      case 'K':
        EXPECT_EQ(n[0], 0) << "only an erase to the line's end";
        EraseRow(width_ - col_ + 1);
        break;
      case 'X':
        EraseRow(first);
        break;
      case '@':
      case 'P':
        ShiftRow(final == '@' ? first : -first);
        break;
      case 'm':
        for (int p : n) Sgr(p);
        break;
      default:
        ADD_FAILURE() << "unexpected sequence " << params << final;
    }
    EXPECT_TRUE(row_ >= 1 && row_ <= last_row_ && col_ >= 1 && col_ <= width_)
        << "cursor moved off the terminal";
    row_ = std::clamp(row_, 1, height_);
    col_ = std::clamp(col_, 1, width_);
  }

  Style Erased() const { return erase_ == Erase::kInForce ? style_ : Style{}; }

  // Erases n cells from the cursor, which stays.
  void EraseRow(int n) {
    if (col_ + n - 1 > kCols) ADD_FAILURE() << "erased right of column 80";
    for (int c = col_; c < col_ + n && c <= width_; ++c) {
      glyphs_[(row_ - 1) * width_ + c - 1] = U' ';
      styles_[(row_ - 1) * width_ + c - 1] = Erased();
    }
  }

  // Inserts n cells at the cursor (deletes -n), the rest of the row moved; what comes in
  // is not relied on.
  void ShiftRow(int n) {
    if (width_ != kCols) ADD_FAILURE() << "cells moved past column 80";
    if (scrolling_set()) ADD_FAILURE() << "a row shifted while a scroll region is set";
    auto row = glyphs_.begin() + (row_ - 1) * width_;
    auto styles = styles_.begin() + (row_ - 1) * width_;
    const int from = col_ - 1, k = std::min(std::abs(n), width_ - from);
    if (n > 0) {
      std::copy_backward(row + from, row + width_ - k, row + width_);
      std::copy_backward(styles + from, styles + width_ - k, styles + width_);
      std::fill(row + from, row + from + k, kFilledIn);
      std::fill(styles + from, styles + from + k, Style{});
    } else {
      std::copy(row + from + k, row + width_, row + from);
      std::copy(styles + from + k, styles + width_, styles + from);
      std::fill(row + width_ - k, row + width_, kFilledIn);
      std::fill(styles + width_ - k, styles + width_, Style{});
    }
  }

  // Accepts the codes the renderer may send. 39 and 49 are not among them: the default colours
  // come back only through 0.
  void Sgr(int p) {
    if (p == 0) {
      style_ = Style{};
    } else if (p == 1 || p == 22) {
      style_.bold = p == 1;
    } else if (p == 5 || p == 25) {
      style_.blink = p == 5;
    } else if (p == 7 || p == 27) {
      style_.reverse = p == 7;
    } else if ((p >= 30 && p <= 37) || (p >= 90 && p <= 97)) {
      style_.fg = p;
    } else if (p >= 40 && p <= 47) {
      style_.bg = p;
    } else {
      ADD_FAILURE() << "unexpected SGR " << p;
    }
  }

  int width_;
  int height_;
  int last_row_ = std::min(height_, kRows);  // of the screen drawn: no scroll below it
  bool has_margins_;
  Erase erase_;
  std::vector<char32_t> glyphs_;
  std::vector<Style> styles_;
  Style style_;
  int row_ = 1;
  int col_ = 1;
  bool wrap_ = false;
  bool autowrap_ = true;  // off, a glyph in the last column leaves the cursor there
  bool cursor_visible_ = true;
  int shape_ = 0;
  int top_ = 1, bottom_ = height_, left_ = 1, right_ = width_;
  bool region_set_ = false, margins_set_ = false;
};

// Works out the style from a DOS attribute apart from the renderer: bits 0-3 are the foreground,
// 4-6 the background, 7 blink. In colour, 0x9E gives foreground 14, so 90 + 3 = 93, background 1,
// so 40 + 4 = 44, and blink. In monochrome, 0x7F gives bold and reverse, and the colours stay at
// their defaults.
Style ExpectedStyle(uint8_t attr, bool color) {
  int fg = attr & 15, bg = (attr >> 4) & 7;
  Style style;
  style.blink = (attr & 128) != 0;
  if (color) {
    style.fg = (fg >= 8 ? 90 : 30) + kDosToAnsi[fg & 7];
    style.bg = 40 + kDosToAnsi[bg];
  } else {
    style.bold = fg >= 8;
    style.reverse = bg != 0;
  }
  return style;
}

// Compares the first options.rows rows and 80 columns. Its assertions only leave this function, so
// callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test too.
void ExpectShows(const FakeTerminal& term, const Screen& screen, RenderOptions options) {
  ASSERT_FALSE(term.scrolling_set()) << "the scroll region was not given back";
  for (int r = 1; r <= options.rows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      const Cell& cell = screen.at(r, c);
      uint8_t ch = cell.ch;
      // In monochrome, text whose foreground equals its background, as in 0x77 or 0x00, would
      // become readable, so a blank is expected instead.
      if (!options.color && (cell.attr & 15) == ((cell.attr >> 4) & 7)) ch = ' ';
      char32_t glyph = options.utf8 ? Cp437ToUnicode(ch) : Cp437ToAscii(ch);
      // Of a blank only the background (in monochrome, reverse video) can be seen.
      bool blank = ch == ' ' || ch == 0 || ch == 0xFF;
      char32_t shown_glyph = term.glyph(r, c);
      if (blank && (shown_glyph == U' ' || shown_glyph == U'\u00A0')) shown_glyph = glyph;
      ASSERT_EQ(shown_glyph, glyph) << "row " << r << " col " << c;
      Style expected = ExpectedStyle(cell.attr, options.color);
      const Style& shown = term.style(r, c);
      bool looks_right =
          blank ? shown.bg == expected.bg && shown.reverse == expected.reverse : shown == expected;
      ASSERT_TRUE(looks_right) << "row " << r << " col " << c << " attr " << int(cell.attr);
    }
  }
  // A model cursor on a row the terminal does not have must be hidden: row 25 on a terminal of 24
  // rows, for example. A hidden cursor's position and shape are not compared.
  const bool cursor_shown = screen.cursor_visible() && screen.row() <= options.rows;
  ASSERT_EQ(term.cursor_visible(), cursor_shown);
  if (cursor_shown) {
    EXPECT_EQ(term.row(), screen.row());
    EXPECT_EQ(term.col(), screen.col());
    EXPECT_EQ(term.shape(), screen.cursor_shape() == CursorShape::kHalfBlock ? 2 : 4);
  }
}

// Random runs of text and of blanks in random colours, random scrolls of parts of the
// screen, texts grown or shrunk in their rows, the cursor shown and hidden: after every update,
// terminals of 80 x 25 and 100 x 30, with and without left and right margins, show exactly the
// model; terminals of 80 x 24 and 80 x 23 show its rows down to theirs, and nothing is drawn or
// scrolled below. A renderer told that the terminal erases with the background in force is run on
// one that does; one told nothing, on terminals that erase either way.
TEST(RendererTest, TerminalShowsTheModelAfterEveryUpdate) {
  struct Config {
    RenderOptions options;
    Erase erase;
  };
  RenderOptions erasing{true, true, false};
  erasing.erases_with_background = true;
  RenderOptions erasing_mono = erasing, erasing_margins = erasing;
  erasing_mono.color = false;
  erasing_margins.margins = true;
  const Config configs[] = {{{true, true, false}, Erase::kDefault},
                            {{false, true, false}, Erase::kDefault},
                            {{true, false, false}, Erase::kDefault},
                            {{true, true, true}, Erase::kDefault},
                            {{true, true, false}, Erase::kInForce},
                            {{false, true, false}, Erase::kInForce},
                            {erasing, Erase::kInForce},
                            {erasing_mono, Erase::kInForce},
                            {erasing_margins, Erase::kInForce}};
  const std::pair<int, int> sizes[] = {{80, kRows}, {100, 30}, {80, 24}, {80, 23}};
  for (auto [width, height] : sizes) {
    for (auto [options, erase] : configs) {
      options.rows = std::min(height, kRows);
      options.cols = width;
      SCOPED_TRACE(::testing::Message()
                   << width << " x " << height << " color " << options.color << " utf8 "
                   << options.utf8 << " margins " << options.margins << " erases with background "
                   << options.erases_with_background << " erases in force "
                   << (erase == Erase::kInForce));
      std::mt19937 random(width + options.color * 2 + options.utf8 + options.margins * 4 +
                          (kRows - options.rows) * 8 + options.erases_with_background * 64 +
                          (erase == Erase::kInForce) * 128);
      auto random_text = [&random](size_t length) {
        std::string text(length, ' ');
        for (char& ch : text) ch = static_cast<char>(random() % 4 ? 'a' + random() % 26 : random());
        return text;
      };
      // Runs of every code that shows no glyph, drawn from a generator of their own.
      std::mt19937 blank_random(random());
      auto random_blanks = [&blank_random](size_t length) {
        std::string text(length, ' ');
        for (char& ch : text) ch = "\0 \xFF"[blank_random() % 3];
        return text;
      };
      Screen screen;
      for (int r = 1; r <= kRows; ++r) {
        screen.Locate(r, 1);
        screen.WriteText(random_text(r == kRows ? kCols - 1 : kCols));
      }
      TerminalView view;
      FakeTerminal term(width, options.margins, height, erase);
      term.Feed(RenderFull(screen, options, view));
      ASSERT_NO_FATAL_FAILURE(ExpectShows(term, screen, options));
      size_t bytes = 0, changed = 0;
      int scrolled = 0, shifted = 0;
      const std::regex kShift("\x1B\\[[0-9]*[@P]");
      for (int round = 0; round < 150; ++round) {
        Screen before = screen;
        if (random() % 2) {
          int top = 1 + random() % 20, left = 1 + random() % 40;
          screen.ScrollWindow(top, left, top + 2 + random() % (kRows - top - 1),
                              left + 20 + random() % (kCols - left - 19), 1 + random() % 3,
                              random() % 2);
        }
        for (int run = random() % 4; run >= 0; --run) {
          screen.set_attr(static_cast<uint8_t>(random() % 4 == 0 ? random() : 0x1E));
          screen.Locate(1 + random() % kRows, 1 + random() % kCols);
          std::string text = random_text(1 + random() % 20);
          if (blank_random() % 3 == 0) text = random_blanks(text.size() * 3);
          if (screen.row() == kRows)
            text.resize(std::min<size_t>(text.size(), kCols + 1 - screen.col()));
          screen.WriteText(text);
        }
        // A text in a row grown or shrunk by a few characters, the rest of the row moved.
        if (blank_random() % 3 == 0) {
          const int r = 1 + blank_random() % kRows, at = 1 + blank_random() % 60;
          const int by = 1 + blank_random() % 6;
          const bool grown = blank_random() % 2;
          Screen moved = screen;
          for (int c = at; c <= kCols; ++c) {
            const int from = grown ? c - by : c + by;
            moved.at(r, c) = from >= at && from <= kCols ? screen.at(r, from) : Cell{'+', 0x1E};
          }
          screen = moved;
        }
        switch (random() % 3) {
          case 0:
            screen.HideCursor();
            break;
          case 1:
            screen.ShowCursor(CursorShape::kUnderline);
            break;
          default:
            screen.ShowCursor(CursorShape::kHalfBlock);
            break;
        }
        for (int r = 1; r <= kRows; ++r)
          for (int c = 1; c <= kCols; ++c) changed += before.at(r, c) != screen.at(r, c);
        std::string out = RenderChanges(screen, options, view);
        bytes += out.size();
        scrolled += out.find("\x1B[r") != std::string::npos;
        shifted += std::regex_search(out, kShift);
        term.Feed(out);
        ASSERT_NO_FATAL_FAILURE(ExpectShows(term, screen, options)) << "round " << round;
      }
      EXPECT_GE(scrolled, options.margins ? 30 : 5) << "the terminal's own scroll was used";
      if (width == kCols) {
        EXPECT_GE(shifted, 5) << "rows were shifted sideways";
      }
      if (options.color && options.utf8) {
        EXPECT_LE(static_cast<double>(bytes) / changed, 6.0);
      }
      EXPECT_EQ(RenderChanges(screen, options, view), "");
    }
  }
}

// Golden bytes of small updates from a blank screen that the terminal shows already.
TEST(RendererTest, SendsOnlyWhatChangedTheCheapestWay) {
  struct Cell3 {
    int row, col;
    uint8_t ch, attr;
  };
  struct Case {
    const char* name;
    RenderOptions options;
    std::vector<Cell3> cells;
    std::string bytes;
  };
  const RenderOptions kColor{true, true, false}, kMono{false, true, false},
      kAscii{true, false, false};
  const Case cases[] = {
      {"nothing", kColor, {}, ""},
      {"home", kColor, {{1, 1, 'A', 7}}, "\x1B[HA"},
      {"small gap reprinted",
       kColor,
       {{1, 1, 'A', 7}, {1, 2, 'B', 7}, {1, 5, 'C', 7}},
       "\x1B[HAB  C"},
      {"long gap skipped", kColor, {{1, 1, 'A', 7}, {1, 20, 'C', 7}}, "\x1B[HA\x1B[20GC"},
      {"gap in another colour skipped",
       kColor,
       {{1, 1, 'A', 0x1E}, {1, 3, 'C', 0x1E}},
       "\x1B[H\x1B[93;44mA\x1B[CC"},
      {"row start", kColor, {{2, 1, 'x', 7}}, "\x1B[2Hx"},
      {"same row", kColor, {{25, 1, 'z', 7}}, "\rz"},
      {"down and back", kColor, {{3, 10, 'A', 7}, {4, 10, 'B', 7}}, "\x1B[3;10HA\n\bB"},
      {"after column 80", kColor, {{5, 80, 'x', 7}, {6, 1, 'y', 7}}, "\x1B[20Ax\r\ny"},
      {"after column 80, column 3",
       kColor,
       {{5, 80, 'x', 7}, {5, 3, 'y', 7}},
       "\x1B[5;3Hy\x1B[80Gx"},
      {"bright on blue", kColor, {{3, 10, 'A', 0x1E}}, "\x1B[3;10H\x1B[93;44mA"},
      {"blue is 34", kColor, {{3, 10, 'A', 0x01}}, "\x1B[3;10H\x1B[34mA"},
      {"light red", kColor, {{3, 10, 'A', 0x0C}}, "\x1B[3;10H\x1B[91mA"},
      {"blink only", kColor, {{3, 10, 'A', 0x87}}, "\x1B[3;10H\x1B[5mA"},
      {"blink off again",
       kColor,
       {{3, 10, 'A', 0x87}, {3, 11, 'B', 7}},
       "\x1B[3;10H\x1B[5mA\x1B[25mB"},
      {"reset is shorter",
       kColor,
       {{3, 10, 'A', 0x9E}, {3, 11, 'B', 0x0C}},
       "\x1B[3;10H\x1B[5;93;44mA\x1B[0;91;40mB"},
      {"control codes as glyphs",
       kColor,
       {{1, 1, 27, 7}, {1, 2, 7, 7}, {1, 3, 0, 0x1E}},
       "\x1B[H←•\x1B[93;44m "},
      {"a blank in another foreground",
       kColor,
       {{1, 1, 'A', 0x1E}, {1, 2, ' ', 0x14}, {1, 3, 'B', 0x1E}},
       "\x1B[H\x1B[93;44mA B"},
      {"a blank repainted in another foreground", kColor, {{1, 1, ' ', 0x0C}, {1, 2, 0, 0x87}}, ""},
      {"mono reverse", kMono, {{1, 1, 'A', 0x70}}, "\x1B[H\x1B[7mA"},
      {"mono bold", kMono, {{1, 1, 'A', 0x0F}}, "\x1B[H\x1B[1mA"},
      {"mono bold blink", kMono, {{1, 1, 'A', 0x8F}}, "\x1B[H\x1B[1;5mA"},
      {"mono bold reverse", kMono, {{1, 1, 'A', 0x7F}}, "\x1B[H\x1B[1;7mA"},
      {"mono hidden text", kMono, {{1, 1, 'A', 0x77}, {1, 2, 'B', 0x00}}, "\x1B[H\x1B[7m "},
      {"ascii lines", kAscii, {{1, 1, 0xC4, 7}, {1, 2, 0xBA, 7}, {1, 3, 0x1A, 7}}, "\x1B[H-|>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen screen;
    TerminalView view;
    RenderFull(screen, c.options, view);
    for (const Cell3& cell : c.cells) screen.at(cell.row, cell.col) = Cell{cell.ch, cell.attr};
    EXPECT_EQ(RenderChanges(screen, c.options, view), c.bytes);
    EXPECT_EQ(RenderChanges(screen, c.options, view), "");
  }
}

// Golden bytes of blanking part of a row of a full screen: a run of blanks is erased where
// the terminal erases to its look and that is shorter, with EL where it reaches column 80
// of an 80-column terminal (the bottom right cell too), else with ECH, the cursor staying
// where the erase began; every terminal of each case then shows the screen.
TEST(RendererTest, ErasesRunsOfBlanksWhereThatIsShorter) {
  struct Case {
    const char* name;
    RenderOptions options;
    uint8_t text_attr;  // of the text everywhere before
    int row, col;
    std::string text;  // written there, in attr
    uint8_t attr;
    std::string bytes;
  };
  const std::string to_end(71, ' ');  // from column 10
  std::string every_blank;
  while (every_blank.size() < to_end.size()) every_blank += std::string("\0 \xFF", 3);
  every_blank.resize(to_end.size());
  RenderOptions bce{true, true, false}, plain{true, true, false}, mono{false, true, false};
  bce.erases_with_background = true;
  RenderOptions wide = bce, mono_bce = mono;
  wide.cols = 100;
  mono_bce.erases_with_background = true;
  const Case cases[] = {
      {"to the row's end", bce, 0x1E, 3, 10, to_end, 0x1E, "\x1B[3;10H\x1B[K"},
      {"within the row", bce, 0x1E, 3, 10, std::string(31, ' '), 0x1E, "\x1B[3;10H\x1B[31X"},
      {"three blanks printed", bce, 0x1E, 3, 10, "   ", 0x1E, "\x1B[3;10H   "},
      {"five blanks before text printed", bce, 0x1E, 3, 10, "     y", 0x1E, "\x1B[3;10H     y"},
      {"in another background", bce, 0x1E, 3, 10, to_end, 0x4F, "\x1B[3;10H\x1B[41m\x1B[K"},
      {"a blank in another background", bce, 0x1E, 3, 10, " ", 0x40, "\x1B[3;10H\x1B[41m\x1B[X"},
      {"every blank code", bce, 0x1E, 3, 10, every_blank, 0x1E, "\x1B[3;10H\x1B[K"},
      {"the bottom row", bce, 0x1E, 25, 1, std::string(80, ' '), 0x1E, "\r\x1B[K"},
      {"on a wider terminal", wide, 0x1E, 3, 10, to_end, 0x1E, "\x1B[3;10H\x1B[71X"},
      {"no erase in colour without bce", plain, 0x1E, 3, 10, to_end, 0x1E, "\x1B[3;10H" + to_end},
      {"mono without bce", mono, 0x07, 3, 10, to_end, 0x07, "\x1B[3;10H\x1B[K"},
      {"mono, out of reverse video", mono, 0x70, 3, 10, to_end, 0x07, "\x1B[3;10H\x1B[m\x1B[K"},
      {"mono reverse video printed", mono_bce, 0x07, 3, 10, to_end, 0x70,
       "\x1B[3;10H\x1B[7m" + to_end},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen screen;
    for (int r = 1; r <= kRows; ++r) {
      for (int col = 1; col <= kCols; ++col) screen.at(r, col) = Cell{'x', c.text_attr};
    }
    TerminalView view;
    std::string bytes = RenderFull(screen, c.options, view);
    for (size_t i = 0; i < c.text.size(); ++i) {
      screen.at(c.row, c.col + static_cast<int>(i)) = Cell{static_cast<uint8_t>(c.text[i]), c.attr};
    }
    std::string out = RenderChanges(screen, c.options, view);
    EXPECT_EQ(out, c.bytes);
    EXPECT_EQ(RenderChanges(screen, c.options, view), "");
    for (Erase erase : {Erase::kDefault, Erase::kInForce}) {
      if (c.options.erases_with_background && erase == Erase::kDefault) continue;
      FakeTerminal term(c.options.cols, false, kRows, erase);
      term.Feed(bytes + out);
      ASSERT_NO_FATAL_FAILURE(ExpectShows(term, screen, c.options));
    }
  }
}

// A table page right of a menu, scrolled by a line: the terminal's own scroll, then the
// cells it did not bring into place (the line scrolled in is drawn whole, whatever the
// terminal filled it with, its blanks erased where the terminal erases with the
// background in force). With left and right margins only the page scrolls; without them
// whole rows do, when the left part is blank.
TEST(RendererTest, ScrollsWithTheTerminalWhereItIsCheaper) {
  struct Case {
    const char* name;
    bool margins;
    bool menu;  // letters in columns 1..25, else blanks
    bool up;
    bool erasing;
    std::string bytes;
  };
  const std::string rest_of_row(48, ' ');
  const Case cases[] = {
      {"page up, margins", true, true, true, false,
       "\x1B[3r\x1B[26;80s\x1B[S\x1B[s\x1B[r\x1B[25;26Hnew row" + rest_of_row},
      {"page down, margins", true, true, false, false,
       "\x1B[3;25r\x1B[26;80s\x1B[T\x1B[s\x1B[r\x1B[3;26Hnew row" + rest_of_row},
      {"whole rows up", false, false, true, false,
       "\x1B[3;25r\x1B[25H\n\x1B[r\x1B[25H" + std::string(25, ' ') + "new row" + rest_of_row},
      {"whole rows down", false, false, false, false,
       "\x1B[3;25r\x1B[3H\x1BM\x1B[r\n\n" + std::string(25, ' ') + "new row" + rest_of_row},
      {"page up, margins, erasing", true, true, true, true,
       "\x1B[3r\x1B[26;80s\x1B[S\x1B[s\x1B[r\x1B[25;26Hnew row\x1B[K"},
      {"whole rows down, erasing", false, false, false, true,
       "\x1B[3;25r\x1B[3H\x1BM\x1B[r\n\n\x1B[25X\x1B[26Gnew row\x1B[K"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderOptions options{true, true, c.margins};
    options.erases_with_background = c.erasing;
    Screen screen;
    for (int r = 1; r <= kRows; ++r) {
      screen.Locate(r, 1);
      screen.WriteText(std::string(25, c.menu ? static_cast<char>('A' + r) : ' '));
      screen.WriteText(std::string(r == kRows ? 54 : 55, static_cast<char>('a' + r)));
    }
    TerminalView view;
    FakeTerminal term(kCols, c.margins, kRows, c.erasing ? Erase::kInForce : Erase::kDefault);
    term.Feed(RenderFull(screen, options, view));
    screen.ScrollWindow(3, 26, 25, 80, 1, c.up);
    screen.Locate(c.up ? 25 : 3, 26);
    screen.set_attr(7);
    screen.WriteText("new row");
    std::string out = RenderChanges(screen, options, view);
    EXPECT_EQ(out, c.bytes);
    term.Feed(out);
    ASSERT_NO_FATAL_FAILURE(ExpectShows(term, screen, options));
  }
}

// Rows that take turns between two styles are drawn style by style, each set once; runs
// that stand under one another are drawn column by column, straight down.
TEST(RendererTest, DrawsStyleByStyleAndColumnByColumnWhereThatIsShorter) {
  struct Column {
    int col;
    std::string text;
    uint8_t attr;
    std::string style;  // the SGR that sets it after the one before
  };
  struct Case {
    const char* name;
    std::vector<Column> columns;  // each written in rows 3 to 25
  };
  const Case cases[] = {
      {"two styles", {{10, "12345", 0x0B, "\x1B[96m"}, {30, "abcde", 0x0A, "\x1B[92m"}}},
      {"one style", {{10, "1", 0x07, ""}, {30, "2", 0x07, ""}}},
  };
  const RenderOptions options;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen screen;
    TerminalView view;
    FakeTerminal term(kCols);
    term.Feed(RenderFull(screen, options, view));
    std::string expected;
    for (const Column& column : c.columns) {
      expected += "\x1B[3;" + std::to_string(column.col) + "H" + column.style + column.text;
      const std::string back =
          column.text.size() == 1 ? "\b" : "\x1B[" + std::to_string(column.text.size()) + "D";
      for (int r = 3; r <= kRows; ++r) {
        screen.Locate(r, column.col);
        screen.set_attr(column.attr);
        screen.WriteText(column.text);
        if (r > 3) expected += "\n" + back + column.text;
      }
    }
    std::string out = RenderChanges(screen, options, view);
    EXPECT_EQ(out, expected);
    term.Feed(out);
    ASSERT_NO_FATAL_FAILURE(ExpectShows(term, screen, options));
  }
}

// Names that grew or shrank by a letter in many rows, the rest of each row the same:
// the rest is moved sideways by inserting or deleting characters (on an 80-column
// terminal; on a wider one cells would move past column 80), which costs less than
// drawing it again.
TEST(RendererTest, ShiftsRowsSidewaysWhereTextGrewOrShrank) {
  struct Case {
    const char* name;
    std::string before, after;
    const char* shift;  // the final byte of the shift sent
  };
  const Case cases[] = {
      {"grown", "kel1 (Kelp unit 1 of 11)", "lum1 (Lumen unit 1 of 11)", "@"},
      {"shrunk", "lum1 (Lumen unit 1 of 11)", "kel1 (Kelp unit 1 of 11)", "P"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string sent[2];
    for (int width : {kCols, 100}) {
      RenderOptions options;
      options.cols = width;
      Screen screen;
      for (int r = 3; r <= 22; ++r) {
        screen.Locate(r, 50);
        screen.WriteText(c.before);
      }
      TerminalView view;
      FakeTerminal term(width);
      term.Feed(RenderFull(screen, options, view));
      for (int r = 3; r <= 22; ++r) {
        screen.Locate(r, 50);
        screen.WriteText(c.after + " ");
      }
      std::string out = RenderChanges(screen, options, view);
      term.Feed(out);
      ASSERT_NO_FATAL_FAILURE(ExpectShows(term, screen, options));
      sent[width == kCols ? 0 : 1] = out;
    }
    EXPECT_TRUE(std::regex_search(sent[0], std::regex(std::string("\x1B\\[[0-9]*") + c.shift)));
    EXPECT_FALSE(std::regex_search(sent[1], std::regex("\x1B\\[[0-9]*[@P]")));
    EXPECT_LT(sent[0].size(), sent[1].size());
  }
}

// No scroll where a few cells moved, nor where nothing moved but everything changed.
TEST(RendererTest, DrawsCellsWhereAScrollGainsNothing) {
  const RenderOptions options{true, true, true};
  auto fill = [](Screen& screen, char first) {
    for (int r = 1; r <= kRows; ++r) {
      screen.Locate(r, 1);
      screen.WriteText(std::string(r == kRows ? 79 : 80, static_cast<char>(first + r)));
    }
  };
  Screen screen;
  fill(screen, 'A');
  TerminalView view;
  RenderFull(screen, options, view);
  // Moves cells within just 3 rows of 10 columns, too few to pay for setting up and resetting a
  // region.
  screen.ScrollWindow(3, 1, 5, 10, 1, true);
  EXPECT_EQ(RenderChanges(screen, options, view).find("\x1B[r"), std::string::npos);
  // Upper-case letters become lower-case, so no row matches any row shown before and a scroll
  // would bring nothing into place.
  fill(screen, 'a');
  EXPECT_EQ(RenderChanges(screen, options, view).find("\x1B[r"), std::string::npos);
}

TEST(RendererTest, CursorLastAndOnlyWhenItChanges) {
  const RenderOptions options;
  Screen screen;
  TerminalView view;
  std::string full = RenderFull(screen, options, view);
  // The 7 characters are ESC [m and ESC [2J. The reset has to come first, since a clear fills the
  // screen with the current colours.
  EXPECT_EQ(full.substr(0, 7), "\x1B[m\x1B[2J");
  EXPECT_NE(full.find("\x1B[?25l"), std::string::npos);

  screen.Locate(10, 5);
  screen.ShowCursor(CursorShape::kUnderline);
  // The cursor is moved and shaped before it is shown, so it does not appear in its old place or
  // shape.
  EXPECT_EQ(RenderChanges(screen, options, view), "\x1B[10;5H\x1B[4 q\x1B[?25h");
  EXPECT_EQ(RenderChanges(screen, options, view), "");
  screen.ShowCursor(CursorShape::kHalfBlock);
  EXPECT_EQ(RenderChanges(screen, options, view), "\x1B[2 q");
  // The terminal's cursor already stands at row 10, column 5, and printing two letters takes it to
  // column 7, where the model's is too, so no move is sent.
  screen.WriteText("ab");  // the cursor follows the text
  EXPECT_EQ(RenderChanges(screen, options, view), "ab");
  screen.HideCursor();
  // The position of a hidden cursor is not sent. It follows when the cursor is shown again,
  // without the shape, which is still the half block sent earlier.
  screen.Locate(1, 1);
  EXPECT_EQ(RenderChanges(screen, options, view), "\x1B[?25l");
  screen.Locate(1, 1);
  screen.ShowCursor(CursorShape::kHalfBlock);
  EXPECT_EQ(RenderChanges(screen, options, view), "\x1B[H\x1B[?25h");
}

}  // namespace
}  // namespace varko
