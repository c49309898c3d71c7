#include "input/screen_stack.h"

#include <algorithm>
#include <utility>

#include "shared/color_scheme.h"
#include "shared/frame.h"
#include "shared/screen_layout.h"

namespace varko {

namespace {

class ScreenStack {
 public:
  ScreenStack(Console& console, const ColorScheme& colors, MouseState& mouse,
              const KeysPageMaker& keys_page)
      : console_(console), colors_(colors), mouse_(mouse), keys_page_(keys_page) {}

  // A screen's drawing, its step and the screens it opens or closes are all within the
  // traps; the outcome of a trap is not.
  void Run(InteractiveScreen& bottom) {
    bool begin_pass = true;
    try {
      Push(&bottom);
    } catch (const RunError& error) {
      begin_pass = Apply(Caught(error));
    }
    while (!screens_.empty()) {
      try {
        if (begin_pass) {
          ShowPosition();
          Top().BeginPass();
          if (std::string mark = Top().TakePassMark(); !mark.empty()) mark_ = std::move(mark);
        }
        ShowMark();
        Outcome outcome = Top().Handle(Wait());
        if (outcome.next != Next::kWait) TakeMarkAway();
        begin_pass = Apply(std::move(outcome));
      } catch (const RunError& error) {
        TakeMarkAway();
        begin_pass = Apply(Caught(error));
      }
    }
  }

 private:
  InteractiveScreen& Top() { return *screens_.back(); }

  // The one wait for input: a key, then the mouse, typed for the screen on top.
  ScreenEvent Wait() {
    InteractiveScreen& top = Top();
    const std::optional<ClockTime> wake_at = top.WakeAt();
    ScreenEvent event;
    event.key = wake_at ? console_.ReadKeyUntil(*wake_at) : console_.ReadKey();
    if (!top.ReadsMouse()) return event;
    console_.PollMouse(mouse_);
    if (!event.key.empty()) {
      // A key's pass: the mouse did nothing in it, the pointer stays where it was.
      event.mouse.col = mouse_.col;
      event.mouse.row = mouse_.row;
      return event;
    }
    event.mouse = MouseEventOf(mouse_, last_poll_);
    last_poll_ = mouse_;
    return event;
  }

  // The mark asked for, drawn once the screen on top has begun its pass: over the maker's
  // name, or over the whole maker's field when it is longer. What it covers is kept.
  void ShowMark() {
    if (mark_.empty()) return;
    TakeMarkAway();
    const size_t name_width = kCols + 1 - kMakerNameCol;
    marked_col_ = mark_.size() <= name_width ? kMakerNameCol : kMakerFieldCol;
    if (mark_.size() > name_width) mark_.resize(kCols + 1 - kMakerFieldCol, ' ');
    under_mark_ = TitleCells(marked_col_, mark_.size());
    // The screen's cursor and colour stay as they were: an open cell goes on where it was.
    const Screen& screen = console_.screen();
    const int row = screen.row();
    const int col = screen.col();
    const uint8_t attr = screen.attr();
    SetColor(console_, colors_, ColorRole::kTitleMark);
    console_.SetCursor(kTitleRow, marked_col_);
    console_.WriteText(mark_);
    console_.SetCursor(row, col);
    console_.SetAttr(attr);
    mark_cells_ = TitleCells(marked_col_, mark_.size());
    mark_.clear();
  }

  // What the mark covered is put back, unless the screen has written over the mark itself
  // since (a field of its own drawn again, the whole screen).
  void TakeMarkAway() {
    if (marked_col_ == 0) return;
    if (TitleCells(marked_col_, mark_cells_.size()) == mark_cells_) {
      for (size_t i = 0; i < under_mark_.size(); ++i) {
        console_.PutCell(kTitleRow, marked_col_ + static_cast<int>(i), under_mark_[i]);
      }
    }
    marked_col_ = 0;
  }

  std::vector<Cell> TitleCells(int col, size_t count) const {
    std::vector<Cell> cells;
    for (size_t i = 0; i < count; ++i) {
      cells.push_back(console_.screen().at(kTitleRow, col + static_cast<int>(i)));
    }
    return cells;
  }

  // The top screen's position over the maker's name while no mark stands there (one too
  // long for it, "(1000/1000)", over the whole field), or the maker's field again once a
  // position has gone.
  void ShowPosition() {
    const std::optional<std::string> position = Top().Position();
    if (marked_col_ != 0 || !position) return;
    if (!position->empty() || positioned_) DrawMakerField(console_, colors_, kMakerFieldCol);
    if (!position->empty()) {
      const int width = kCols - kMakerFieldCol + 1;
      const std::string text = position->substr(0, width);
      const int col = std::min(kMakerNameCol, kCols + 1 - static_cast<int>(text.size()));
      console_.SetCursor(kTitleRow, col);
      console_.WriteText(text + std::string(kCols + 1 - col - text.size(), ' '));
    }
    positioned_ = !position->empty();
  }

  // Whether a new pass begins.
  bool Apply(Outcome outcome) {
    if (!outcome.mark.empty()) mark_ = std::move(outcome.mark);
    if (outcome.pause > 0) console_.Delay(outcome.pause);
    switch (outcome.next) {
      case Next::kWait:
        return false;
      case Next::kStay:
        return true;
      case Next::kOpen:
        Push(std::move(outcome.opened));
        return true;
      case Next::kKeysPage:
        if (keys_page_) Push(keys_page_(Top().KeysOfScreen()));
        return true;
      case Next::kClose:
        Pop();
        if (!screens_.empty()) return ResumeTop();
        return false;
      case Next::kQuit:
        while (!screens_.empty()) Pop();
        return false;
    }
    return true;
  }

  // The screen below the one that closed goes on; its outcome is applied in turn.
  bool ResumeTop() {
    Outcome outcome = Top().Resume(*closed_);
    closed_.reset();
    return Apply(std::move(outcome));
  }

  // The nearest screen, from the top down, that traps the error; those over it close.
  Outcome Caught(const RunError& error) {
    for (size_t i = screens_.size(); i-- > 0;) {
      if (std::optional<Outcome> outcome = screens_[i]->Trap(error)) {
        while (screens_.size() > i + 1) Pop();
        closed_.reset();
        return std::move(*outcome);
      }
    }
    throw;
  }

  // A screen that opens or comes back ignores the buttons held now: to it they are no press.
  void Push(InteractiveScreen* screen) {
    screens_.push_back(screen);
    console_.IgnoreHeldButtons();
    last_poll_.buttons = 0;
    screen->Start();
  }
  void Push(std::unique_ptr<InteractiveScreen> screen) {
    owned_.push_back(std::move(screen));
    Push(owned_.back().get());
  }

  // The top screen leaves the stack; one it opened is kept as closed_ until the screen
  // below has heard of it.
  void Pop() {
    InteractiveScreen* top = screens_.back();
    screens_.pop_back();
    closed_.reset();
    if (!owned_.empty() && owned_.back().get() == top) {
      closed_ = std::move(owned_.back());
      owned_.pop_back();
    }
    console_.IgnoreHeldButtons();
    last_poll_.buttons = 0;
  }

  Console& console_;
  const ColorScheme& colors_;
  MouseState& mouse_;
  const KeysPageMaker& keys_page_;
  std::vector<InteractiveScreen*> screens_;
  std::vector<std::unique_ptr<InteractiveScreen>> owned_;
  std::unique_ptr<InteractiveScreen> closed_;
  MouseState last_poll_;          // the mouse as the last pass without a key polled it
  std::string mark_;              // the mark to show at the next pass
  int marked_col_ = 0;            // where a mark stands, 0: none
  std::vector<Cell> under_mark_;  // what the mark covers
  std::vector<Cell> mark_cells_;  // the mark as it was drawn
  bool positioned_ = false;       // a position stands over the maker's name
};

}  // namespace

void RunScreens(Console& console, const ColorScheme& colors, MouseState& mouse,
                InteractiveScreen& bottom, const KeysPageMaker& keys_page) {
  ScreenStack(console, colors, mouse, keys_page).Run(bottom);
}

}  // namespace varko
