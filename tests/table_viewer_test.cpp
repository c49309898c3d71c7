#include "tables/table_viewer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "console/run_error.h"
#include "key_strings.h"
#include "role_attr.h"
#include "viewer_fixture.h"

namespace varko {
namespace {

using testing::kDown;
using testing::kEnd;
using testing::kEsc;
using testing::kHome;
using testing::kLeft;
using testing::kPgDn;
using testing::kPgUp;
using testing::kRight;
using testing::kUp;
using testing::RoleAttr;

const char kTitle[] =
    "<<  View Tables    v2.4a (01/1995) >>   - by Tolvane                 - KELDRAN  ";

std::string Label(const std::string& name) {
  return name + std::string(kEntryLabelWidth - name.size(), ' ');
}

class TableViewerTest : public ViewerTest {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    WriteFile("VARKO.TBL", FixtureTables());
  }
  void Queue(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) console_.Key(key);
  }
  // A click: one poll with the buttons down, in a pass of its own after the keys queued.
  void Click(int buttons, int col, int row) { console_.Mouse(buttons, col, row); }
  uint8_t Attr(int fg, int bg) { return static_cast<uint8_t>((bg & 7) * 16 + (fg & 15)); }
  uint8_t Highlight() { return RoleAttr(settings_.colors, ColorRole::kHighlight); }
};

TEST_F(TableViewerTest, FirstVisitDrawsFrameUsageAndMenu) {
  Queue({kEsc});
  RunViewer();

  EXPECT_EQ(console_.RowText(1), kTitle);
  EXPECT_EQ(console_.AttrAt(1, 1), RoleAttr(settings_.colors, ColorRole::kTitle));
  EXPECT_EQ(console_.RowText(2), std::string(23, '\xC4') + "\xD2" + std::string(56, '\xC4'));
  for (int row = 3; row <= 25; ++row) EXPECT_EQ(console_.ReadCell(row, 24), 0xBA) << row;
  EXPECT_EQ(console_.Text(4, 32, 55), "             << USAGE >>");
  EXPECT_EQ(console_.Text(5, 32, 55), std::string(13, ' ') + std::string(11, '\xDF'));
  EXPECT_EQ(console_.Text(7, 32, 74), "\xFE  Mouse Pointer : Choose Item or Scrolling");
  EXPECT_EQ(console_.Text(12, 32, 76), "\xFE  Alt+P         : Print Table to 'VARKO.OUT'");
  EXPECT_EQ(console_.AttrAt(12, 32), 0x0F);

  const std::vector<std::string> labels = {"Varkoconverter \x10       ",
                                           Label("Color Code Table"),
                                           Label("Scan Code Viewer"),
                                           Label("Calendar"),
                                           Label("Length/Distance"),
                                           Label("Mass"),
                                           Label("Area/Surface"),
                                           Label("Empty"),
                                           Label("Time"),
                                           Label("")};
  for (size_t i = 0; i < labels.size(); ++i) {
    int row = static_cast<int>(i) + 3;
    EXPECT_EQ(console_.Text(row, 1, 23), labels[i]) << row;
    uint8_t expected = row == 3  ? Highlight()
                       : row < 7 ? RoleAttr(settings_.colors, ColorRole::kNormalText)
                                 : RoleAttr(settings_.colors, ColorRole::kFileCategory);
    EXPECT_EQ(console_.AttrAt(row, 1), expected) << row;
  }
  EXPECT_EQ(console_.Text(25, 1, 23), Label(""));

  EXPECT_FALSE(screen_switch_.data_load_pending);
  EXPECT_EQ(tables_.last_entry, 9);
  EXPECT_EQ(viewer_.selected_entry, 1);
  EXPECT_EQ(screen_switch_.last, SwitchedTo::kViewer);
  EXPECT_DOUBLE_EQ(console_.delayed_seconds(), 0.15);
}

TEST_F(TableViewerTest, FirstKeyClearsTheUsagePanel) {
  Queue({kHome, kEsc});
  RunViewer();
  for (int row = 3; row <= 25; ++row) EXPECT_EQ(console_.Text(row, 26, 80), std::string(55, ' '));
}

TEST_F(TableViewerTest, LoadProgressStandsWhereTheMenuWillBe) {
  std::string big = Lines({"*  First", "row"}) + "*  Big\r\n";
  for (int r = 0; r < 596; ++r) big += "x\r\n";
  WriteFile("VARKO.TBL", big);
  EXPECT_THROW(RunViewer(), RunError);
  EXPECT_EQ(console_.Text(3, 1, 13), "Read Item : 5");
  EXPECT_EQ(console_.Text(12, 2, 21), "* Load data file ...");
}

TEST_F(TableViewerTest, MissingTableFileIsNotFound) {
  std::remove((dir_ + "/VARKO.TBL").c_str());
  try {
    RunViewer();
    FAIL() << "no error";
  } catch (const RunError& error) {
    EXPECT_EQ(error.code, kFileNotFound);
  }
}

struct MenuCase {
  std::vector<std::string> keys;
  int selected;
};

TEST_F(TableViewerTest, MenuKeysMoveTheSelection) {
  const MenuCase cases[] = {
      {{kDown}, 2},         {{kUp}, 9},  // from the first entry round to the last
      {{kEnd, kDown}, 1},   {{kEnd}, 9},        {{kPgDn}, 9},
      {{kEnd, kHome}, 1},   {{kEnd, kPgUp}, 1}, {{kDown, kDown, kUp}, 2},
      {{"m"}, 6},           {{"D"}, 5},                         // after the "/"
      {{"c", "c", "c"}, 2}, {{"q"}, 1},         {{"\x01"}, 1},  // Ctrl+A with the pointer nowhere
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "case with " << c.keys.size() << " keys, first "
                                      << static_cast<int>(c.keys[0].back()));
    ResetViewer();
    Queue(c.keys);
    Queue({kEsc});
    RunViewer();
    EXPECT_EQ(viewer_.selected_entry, c.selected);
    EXPECT_EQ(console_.AttrAt(c.selected + 2, 1), Highlight());
    for (int entry = 1; entry <= 9; ++entry) {
      if (entry == c.selected) continue;
      EXPECT_NE(console_.AttrAt(entry + 2, 1), Highlight()) << entry;
    }
  }
}

TEST(SpeedSearchTest, NextMatchingEntryRoundTheMenu) {
  TableCatalog catalog;
  const char* names[] = {"",
                         "Varkoconverter",
                         "Color Code Table",
                         "Scan Code Viewer",
                         "Calendar",
                         "Length/Distance",
                         "Mass",
                         "Area/Surface",
                         "Ends with/"};
  for (int entry = 1; entry < kEntryRows; ++entry) {
    catalog.entries[entry].label = Label(entry < 9 ? names[entry] : "");
  }
  struct Case {
    int selected;
    char typed;
    int found;
  };
  const Case cases[] = {
      {1, 'c', 2}, {2, 'c', 4}, {4, 'c', 2}, {4, 'C', 2}, {1, 'd', 5},
      {1, 'L', 5}, {5, 'l', 5},  // the current entry is never tested
      {1, 's', 3}, {3, 's', 7}, {7, 's', 3}, {2, 'v', 1}, {1, 'v', 1},
      {1, 'x', 1}, {1, 'e', 8}, {8, 'e', 8}, {1, '0', 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SpeedSearch(catalog, c.selected, c.typed), c.found)
        << c.selected << " '" << c.typed << "'";
  }
}

struct MouseCase {
  std::vector<std::string> keys_before;
  int buttons;
  int col;
  int row;
  int selected;
  size_t left_over;
};

TEST_F(TableViewerTest, MouseOnMenuAndPage) {
  const MouseCase cases[] = {
      {{}, 1, 5, 8, 6, 1},                             // picks the entry under the pointer
      {{}, 1, 23, 11, 9, 1},    {{}, 1, 5, 12, 1, 1},  // below the last entry: unchanged
      {{}, 1, 5, 2, 1, 1},                             // rows 1 and 2 and column 24 give nothing
      {{}, 1, 5, 1, 1, 1},      {{}, 1, 24, 8, 1, 1},
      {{}, 2, 5, 8, 1, 1},   // the right button alone does nothing here
      {{}, 1, 40, 8, 1, 1},  // a click on the empty page of entry 1
      {{}, 1, 5, 3, 1, 2},   // the first entry leaves the viewer
      {{kDown}, 1, 5, 3, 2, 2},
  };
  for (const MouseCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "buttons " << c.buttons << " at " << c.col << "," << c.row);
    ResetViewer();
    Queue(c.keys_before);
    Click(c.buttons, c.col, c.row);
    Queue({kEsc, kEsc});
    RunViewer();
    EXPECT_EQ(viewer_.selected_entry, c.selected);
    EXPECT_EQ(console_.pending_events(), c.left_over);
  }
}

TEST_F(TableViewerTest, CtrlAPicksTheEntryUnderThePointer) {
  console_.Mouse(2, 5, 9);  // moves the pointer, gives no event
  Queue({"\x01", kEsc});
  RunViewer();
  EXPECT_EQ(viewer_.selected_entry, 7);
}

TEST_F(TableViewerTest, ClickOnThePageOpensTheTable) {
  Queue({kDown, kDown, kDown, kDown, kDown, kDown});  // Area/Surface
  Click(1, 60, 20);                                   // opens the page
  console_.Mouse(1, 60, 20);  // held on its lower half: the click that opened it scrolls not
  console_.Mouse(0, 60, 20);
  console_.Mouse(1, 60, 20);  // a new press there: one line down
  Queue({kEsc, kEsc});
  RunViewer();
  EXPECT_EQ(viewer_.top_row, 2);
  EXPECT_EQ(console_.Text(3, 26, 36), "area row 2 ");
  EXPECT_EQ(console_.AttrAt(3, 26), RoleAttr(settings_.colors, ColorRole::kNormalText));
  EXPECT_EQ(console_.Text(1, 72, 80), "KELDRAN  ");
  EXPECT_EQ(console_.pending_events(), 0u);
}

struct OpenCase {
  int downs;
  std::string open_key;
  std::vector<std::string> in_page;  // keys the opened page takes before it closes
};

// Each opened page takes its own closing key; then one Esc leaves the viewer.
// A notch moves the menu's highlight as Up and Down do, and scrolls an open table three
// lines.
TEST_F(TableViewerTest, WheelMovesTheMenuAndScrollsAPage) {
  for (int i = 0; i < 8; ++i) console_.Wheel(1, 60, 10);
  console_.Wheel(-1, 10, 10);  // back up to Area/Surface
  console_.Wheel(-1, 10, 10);
  Queue({"\r"});
  console_.Wheel(1, 60, 10);
  console_.Wheel(1, 60, 10);
  console_.Wheel(-1, 60, 20);
  Queue({kEsc, kEsc});
  RunViewer();
  EXPECT_EQ(viewer_.selected_entry, 7);
  EXPECT_EQ(viewer_.top_row, 4);
  EXPECT_EQ(console_.Text(3, 26, 36), "area row 4 ");
  EXPECT_EQ(console_.Text(25, 26, 37), "area row 26 ");
  EXPECT_EQ(console_.pending_events(), 0u);
}

// The scan code viewer reads no mouse: a click there is dropped, not taken by the menu
// after Esc (it would open the viewer again).
TEST_F(TableViewerTest, ClickInTheScanCodeViewerIsDropped) {
  Queue({kDown, kDown, "\r"});
  Click(1, 60, 10);
  Queue({kEsc, kEsc});
  EXPECT_NO_THROW(RunViewer());
  EXPECT_EQ(console_.Text(4, 28, 77), "                 Scan Code Viewer                 ");
  EXPECT_EQ(console_.pending_events(), 0u);
}

// Held on, the click on the calendar's page that opened it does not page it too; a new
// press does.
TEST_F(TableViewerTest, ClickThatOpensTheCalendarDoesNotPageIt) {
  Queue({kDown, kDown, kDown});
  Click(1, 60, 10);
  console_.Mouse(1, 60, 10);
  console_.Mouse(1, 60, 10);
  Queue({kEsc, kEsc});
  RunViewer();
  EXPECT_EQ(viewer_.calendar.first_month, 1);
  EXPECT_EQ(viewer_.calendar.year, 1995);

  console_ = ScriptConsole();
  Click(1, 60, 10);
  console_.Mouse(0, 60, 10);
  console_.Mouse(1, 60, 10);
  Queue({kEsc, kEsc});
  RunViewer();
  EXPECT_EQ(viewer_.calendar.first_month, 9);
  EXPECT_EQ(viewer_.calendar.year, 1994);
}

TEST_F(TableViewerTest, EnterSpaceAndRightOpenThePage) {
  const OpenCase cases[] = {
      {2, "\r", {"a", kEsc}},  // scan code viewer ends on Esc
      {2, " ", {kEsc}},
      {3, kRight, {kDown, kEsc}},       // calendar
      {4, "\r", {kDown, kDown, kEsc}},  // a table
      {6, " ", {kLeft}},
      {1, "\r", {}},  // the colour table opens nothing
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "entry " << c.downs + 1);
    ResetViewer();
    for (int i = 0; i < c.downs; ++i) Queue({kDown});
    Queue({c.open_key});
    Queue(c.in_page);
    Queue({kEsc});
    RunViewer();
    EXPECT_EQ(viewer_.selected_entry, c.downs + 1);
    EXPECT_EQ(console_.pending_events(), 0u);
    EXPECT_EQ(console_.RowText(1), kTitle);
  }
}

TEST_F(TableViewerTest, EntryOneAndItsClickLeaveTheViewer) {
  for (const bool by_click : {false, true}) {
    console_ = ScriptConsole();
    if (by_click) {
      Queue({kDown, kUp});
      Click(1, 10, 3);
    } else {
      Queue({kDown, kUp, "\r"});
    }
    EXPECT_NO_THROW(RunViewer()) << by_click;
    EXPECT_EQ(viewer_.selected_entry, 1);
  }
}

TEST_F(TableViewerTest, SelectionKeptAcrossVisitsWithoutReadingTheFileAgain) {
  Queue({kDown, kDown, kDown, kDown, kEsc});
  RunViewer();
  ASSERT_EQ(viewer_.selected_entry, 5);
  std::remove((dir_ + "/VARKO.TBL").c_str());
  screen_switch_.last = SwitchedTo::kTitle;  // as the title sequence leaves it

  console_ = ScriptConsole();
  Queue({kEsc});
  RunViewer();
  EXPECT_EQ(viewer_.selected_entry, 5);
  EXPECT_EQ(console_.AttrAt(7, 1), Highlight());
  EXPECT_EQ(console_.AttrAt(3, 1), RoleAttr(settings_.colors, ColorRole::kNormalText));
  EXPECT_EQ(console_.Text(3, 26, 37), "1 m = 100 cm");
  // No usage panel: below the table's rows the page is blank.
  EXPECT_EQ(console_.Text(7, 26, 80), std::string(55, ' '));
  EXPECT_EQ(console_.Text(12, 26, 80), std::string(55, ' '));
  EXPECT_DOUBLE_EQ(console_.delayed_seconds(), 0.15);
}

}  // namespace
}  // namespace varko
