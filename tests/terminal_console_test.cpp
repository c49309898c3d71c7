#include "console/terminal_console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "app/command_line.h"
#include "console/input_wait.h"
#include "console/mouse_tracker.h"
#include "key_strings.h"

namespace varko {
namespace {

// An extended key, by its scan code.
constexpr auto E = testing::Extended;

// The answer to the device attributes question, which the console asks last at its start.
constexpr char kAttributes[] = "\x1B[?64;1;2;6;9;15;16;17;18;21;22;28c";
// What gives the terminal back: margins, mouse reports and Alt as they were, the cursor
// shown, and the alternate screen left.
constexpr char kRestore[] =
    "\x1B[?69l\x1B[?7h\x1B[?1002l\x1B[?1006l\x1B[?1036;1039r\x1B[0 q\x1B[?25h\x1B[m\x1B[?1049l";

TEST(TerminalConsoleTest, ColourChoice) {
  struct Case {
    const char* no_color;
    const char* term;
    int colors;
    bool color;
  };
  const Case cases[] = {
      {nullptr, "xterm-256color", 256, true}, {"", "xterm", 8, true},
      {"1", "xterm-256color", 256, false},    {nullptr, nullptr, 256, false},
      {nullptr, "dumb", 256, false},          {nullptr, "vt100", -1, false},
      {nullptr, "xterm-mono", 2, false},      {nullptr, "", 8, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WantsColor(c.no_color, c.term, c.colors), c.color)
        << (c.term ? c.term : "(no TERM)") << " " << c.colors;
  }
}

TEST(MouseTrackerTest, ButtonsHeldAndClicksNotLost) {
  using A = MouseAction;
  struct Step {
    std::vector<MouseReport> reports;  // arrived before the poll
    int buttons, col, row;             // what the poll reads
  };
  const Step steps[] = {
      {{}, 0, 40, 12},                                            // nothing yet: the cell stays
      {{{0, A::kPress, 10, 5}}, 1, 10, 5},                        // left held
      {{}, 1, 10, 5},                                             // still held
      {{{0, A::kMotion, 11, 6}}, 1, 11, 6},                       // dragged
      {{{0, A::kRelease, 11, 6}}, 0, 11, 6},                      // let go
      {{{0, A::kPress, 3, 4}, {0, A::kRelease, 3, 4}}, 1, 3, 4},  // quick click: seen once
      {{}, 0, 3, 4},
      {{{2, A::kPress, 80, 25}}, 2, 80, 25},    // right button
      {{{2, A::kRelease, 81, 25}}, 0, 80, 25},  // released off the screen: still let go
      {{{0, A::kPress, 81, 3}, {0, A::kPress, 5, 26}}, 0, 80, 25},  // presses off screen
      {{{1, A::kPress, 7, 7}}, 4, 7, 7},                            // middle button
      {{{1, A::kRelease, 7, 7}, {0, A::kMotion, 9, 9}}, 1, 9, 9},   // a drag from outside
  };
  MouseTracker tracker;
  MouseState state{0, 40, 12};
  int n = 0;
  for (const Step& step : steps) {
    for (const MouseReport& report : step.reports) tracker.Apply(report);
    tracker.Poll(state);
    EXPECT_EQ(state.buttons, step.buttons) << "step " << n;
    EXPECT_EQ(state.col, step.col) << "step " << n;
    EXPECT_EQ(state.row, step.row) << "step " << n;
    ++n;
  }
}

// Sets an environment variable (nullptr: unsets it) for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_;
  std::string old_;
};

// The console on two pipes, in a colour terminal with a UTF-8 locale: the test types
// into one pipe and reads what is sent from the other.
class PipeConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pipe(keys_), 0);
    ASSERT_EQ(pipe2(shown_, O_NONBLOCK), 0);
    Open();
  }
  void TearDown() override {
    console_.reset();
    for (int fd : {keys_[0], keys_[1], shown_[0], shown_[1]}) close(fd);
  }
  void Open(const char* locale = "C.UTF-8") {
    console_.reset();
    ScopedEnv all("LC_ALL", locale), term("TERM", "xterm-256color"), no_color("NO_COLOR", nullptr);
    // The command tail as main gives it, from the words of the command line.
    console_ = std::make_unique<TerminalConsole>(CommandTailOf("  len"), keys_[0], shown_[1]);
    console_->Start();
    Shown();
    Type(kAttributes);  // the terminal has answered what it was asked
  }
  void Type(const std::string& bytes) {
    ASSERT_EQ(write(keys_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  std::string Shown() {
    std::string all;
    char buffer[65536];
    ssize_t got;
    while ((got = read(shown_[0], buffer, sizeof buffer)) > 0) all.append(buffer, got);
    return all;
  }
  // A read that waits a moment at most: ReadKey itself waits until something comes.
  std::string ReadSoon() {
    return console_->ReadKeyUntil(console_->Now() + std::chrono::milliseconds(100));
  }
  // Keys until `count` have come or reading gives nothing several times over.
  std::vector<std::string> Keys(size_t count) {
    std::vector<std::string> keys;
    for (int idle = 0; keys.size() < count && idle < 5;) {
      std::string key = ReadSoon();
      if (key.empty()) {
        ++idle;
      } else {
        keys.push_back(key);
      }
    }
    return keys;
  }

  int keys_[2];
  int shown_[2];
  std::unique_ptr<TerminalConsole> console_;
};

TEST_F(PipeConsoleTest, TenThousandKeysAllInOrder) {
  std::string typed;
  std::vector<std::string> expected;
  for (int i = 0; i < 10000; ++i) {
    if (i % 100 == 99) {
      typed += "\x1B[1;5D";
      expected.push_back(E(0x73));
    } else {
      typed += static_cast<char>('a' + i % 26);
      expected.push_back(std::string(1, static_cast<char>('a' + i % 26)));
    }
  }
  Type(typed);
  EXPECT_EQ(Keys(expected.size()), expected);
  EXPECT_EQ(ReadSoon(), "");
}

// A wait that has a wake-up time ends empty when nothing came, and a key already typed is
// read even when that time has passed.
TEST_F(PipeConsoleTest, WakeUpTimeEndsTheWaitButKeepsTheKeys) {
  EXPECT_EQ(console_->ReadKeyUntil(console_->Now() + std::chrono::milliseconds(20)), "");
  Type("q");
  EXPECT_EQ(console_->ReadKeyUntil(console_->Now() - std::chrono::seconds(1)), "q");
  EXPECT_EQ(console_->ReadKeyUntil(console_->Now() - std::chrono::seconds(1)), "");
}

TEST_F(PipeConsoleTest, LoneEscAndKeyboardFlags) {
  Type("\x1B");
  EXPECT_EQ(Keys(1), std::vector<std::string>{"\x1B"});
  EXPECT_EQ(console_->ReadKeyboardFlags().flags1, 0x20);  // Num Lock on at start

  Type("\x1B[1;5A");
  EXPECT_EQ(Keys(1), std::vector<std::string>{E(0x8D)});
  KeyboardFlags flags = console_->ReadKeyboardFlags();
  EXPECT_EQ(flags.flags1, 0x20 | 0x04);
  EXPECT_EQ(flags.flags2, 0x01);

  console_->ClearNumLock();
  Type("\x1B[1;4B");  // Shift+Alt+Down
  EXPECT_EQ(Keys(1), std::vector<std::string>{E(0xA0)});
  flags = console_->ReadKeyboardFlags();
  EXPECT_EQ(flags.flags1, 0x02 | 0x08);
  EXPECT_EQ(flags.flags2, 0x02);
  EXPECT_EQ(console_->CommandTail(), "LEN");
  std::string path = console_->ProgramPath();
  EXPECT_EQ(path.front(), '/');
  EXPECT_EQ(path.substr(path.rfind('/') + 1), "varko_tests");
}

TEST_F(PipeConsoleTest, MouseAndFlush) {
  Type("\x1B[<0;10;5M\x1B[<0;10;5m");
  EXPECT_EQ(console_->ReadKey(), "");
  MouseState state;
  console_->PollMouse(state);
  EXPECT_EQ(state.buttons, 1);
  EXPECT_EQ(state.col, 10);
  EXPECT_EQ(state.row, 5);
  console_->PollMouse(state);
  EXPECT_EQ(state.buttons, 0);

  // Typed-ahead keys go; the mouse report among them does not.
  Type("abc\x1B[<2;20;7Mdef");
  console_->FlushKeyboard();
  EXPECT_EQ(console_->ReadKey(), "");
  console_->PollMouse(state);
  EXPECT_EQ(state.buttons, 2);
  EXPECT_EQ(state.col, 20);
}

// The clipboard's text goes at once, as its own sequence; the screen is not sent with it.
// Once the terminal is given back nothing is sent.
TEST_F(PipeConsoleTest, CopiesToTheClipboard) {
  ScopedEnv tmux("TMUX", nullptr);
  console_->SetCursor(3, 1);
  console_->WriteText("drawn later");
  EXPECT_FALSE(console_->CopyToClipboard("-22:30")) << "not known to take it";
  EXPECT_EQ(Shown(), "\x1B]52;c;LTIyOjMw\x1B\\");
  // Device attributes that list clipboard access (52) show the terminal takes it.
  console_.reset();
  console_ = std::make_unique<TerminalConsole>("", keys_[0], shown_[1]);
  console_->Start();
  Type("\x1B[?64;1;2;22;52c");
  EXPECT_EQ(ReadSoon(), "");
  Shown();
  EXPECT_TRUE(console_->CopyToClipboard("-22:30"));
  EXPECT_EQ(Shown(), "\x1B]52;c;LTIyOjMw\x1B\\");
  console_->Finish();
  Shown();
  console_->CopyToClipboard("12");
  EXPECT_EQ(Shown(), "");
}

TEST_F(PipeConsoleTest, SendsTheScreenAndLeavesItReadable) {
  console_->SetColor(14, 1);
  console_->SetCursor(3, 1);
  console_->WriteText("Esc \x1B and bell \x07 ");
  console_->Delay(0.001);
  std::string shown = Shown();
  EXPECT_NE(shown.find("\x1B[93;44mEsc ← and bell • "), std::string::npos) << shown;
  EXPECT_EQ(shown.find('\x07'), std::string::npos);

  console_->SetColor(7, 0);
  console_->SetCursor(5, 1);
  console_->WriteText("  ** Terminate !! **   ");
  console_->Finish();
  shown = Shown();
  const std::string restore = kRestore;
  ASSERT_EQ(shown.substr(0, restore.size()), restore);
  EXPECT_EQ(shown.substr(restore.size()), "\n\nEsc ← and bell •\n\n  ** Terminate !! **\n");
}

// The console asks at its start whether the terminal has left and right margins; the
// answer switches them on (unless they are on already) and lets a scroll of part of the
// width use them. Any other answer leaves whole rows to scroll.
TEST_F(PipeConsoleTest, MarginsWhereTheTerminalReportsThem) {
  struct Case {
    const char* answer;
    bool switched_on;
    bool margins;
  };
  const Case cases[] = {
      {"\x1B[?69;2$y", true, true},   {"\x1B[?69;1$y", false, true},
      {"\x1B[?69;3$y", false, true},  {"\x1B[?69;0$y", false, false},
      {"\x1B[?69;4$y", false, false}, {"\x1B[?2026;2$y", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.answer)));
    console_.reset();
    ScopedEnv all("LC_ALL", "C.UTF-8"), term("TERM", "xterm-256color"),
        no_color("NO_COLOR", nullptr);
    console_ = std::make_unique<TerminalConsole>("", keys_[0], shown_[1]);
    console_->Start();
    EXPECT_NE(Shown().find("\x1B[?69$p"), std::string::npos) << "the question";
    Type(kAttributes);
    // A page of distinct rows right of a menu, drawn once.
    for (int row = 1; row <= kRows; ++row) {
      console_->SetCursor(row, 1);
      console_->WriteText(std::string(25, static_cast<char>('A' + row)));
      console_->WriteText(std::string(55, static_cast<char>('a' + row)));
    }
    console_->Delay(0);
    Shown();
    Type(c.answer);
    EXPECT_EQ(ReadSoon(), "") << "an answer is no key";
    EXPECT_EQ(Shown().find("\x1B[?69h") != std::string::npos, c.switched_on);

    console_->ScrollWindow(3, 26, 25, 80, 1, true);
    console_->Delay(0);
    std::string sent = Shown();
    EXPECT_EQ(sent.find("\x1B[3r\x1B[26;80s\x1B[S\x1B[s\x1B[r") == 0, c.margins)
        << ::testing::PrintToString(sent);
  }
}

TEST_F(PipeConsoleTest, AsciiWithoutUtf8Locale) {
  Open("C");
  console_->SetCursor(1, 1);
  console_->WriteText("\xC9\xCD\xBB \x1B \xE6");
  console_->Finish();
  EXPECT_NE(Shown().find("\x1B[?1049l+=+ < u\n"), std::string::npos);
}

// At its start the console asks for Alt as Esc and the key, having saved the setting,
// and asks what the terminal knows. Finish gives the screen back first; then the rest
// of the answers is read, so it never reaches the shell, unless a key came before any
// answer: that terminal answers nothing, and is not waited for.
TEST_F(PipeConsoleTest, AsksForEscapedAltAndAwaitsTheAnswers) {
  for (bool answering : {true, false}) {
    SCOPED_TRACE(answering ? "answering" : "silent");
    console_.reset();
    // Not read by the console before: the answer typed at the fixture's start.
    ASSERT_EQ(fcntl(keys_[0], F_SETFL, O_NONBLOCK), 0);
    char old[256];
    while (read(keys_[0], old, sizeof old) > 0) {
    }
    ASSERT_EQ(fcntl(keys_[0], F_SETFL, 0), 0);
    ScopedEnv all("LC_ALL", "C.UTF-8"), term("TERM", "xterm-256color");
    console_ = std::make_unique<TerminalConsole>("", keys_[0], shown_[1]);
    console_->Start();
    std::string start = Shown();
    EXPECT_NE(start.find("\x1B[?1036;1039s\x1B[?1036h\x1B[?1039h"), std::string::npos) << start;
    EXPECT_NE(start.find("\x1B[?69$p\x1B[?1036$p\x1B[c"), std::string::npos) << start;
    Type(answering ? "\x1B[?69;2$yq" : "q");
    EXPECT_EQ(ReadSoon(), "q");
    // The rest comes while Finish gives the terminal back.
    std::thread late([this] {
      usleep(50000);
      Type(std::string("\x1B[?1036;2$y") + kAttributes);
    });
    console_->Finish();
    late.join();
    EXPECT_NE(Shown().find(kRestore), std::string::npos);
    ASSERT_EQ(fcntl(keys_[0], F_SETFL, O_NONBLOCK), 0);
    char left[64];
    ssize_t got = read(keys_[0], left, sizeof left);
    if (answering) {
      EXPECT_EQ(got, -1) << "the answers were read";
    } else {
      EXPECT_GT(got, 0) << "a silent terminal is not waited for";
    }
    ASSERT_EQ(fcntl(keys_[0], F_SETFL, 0), 0);
  }
}

// An answer that comes in pieces, slower than a key's bytes, is still no key.
TEST_F(PipeConsoleTest, AnAnswerInPiecesIsNoKey) {
  Type("\x1B[?69;");
  std::thread rest([this] {
    usleep(60000);
    Type("2$y");
  });
  std::vector<std::string> keys = Keys(1);
  rest.join();
  EXPECT_EQ(keys, std::vector<std::string>{});
  Type("x");
  EXPECT_EQ(Keys(1), std::vector<std::string>{"x"});
}

// A lone Esc waits ESCDELAY for the rest of a sequence (100 ms by default): an arrow whose
// bytes come apart within it is the arrow.
TEST_F(PipeConsoleTest, EscDelay) {
  struct Case {
    const char* escdelay;
    int gap_ms;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {nullptr, 5, {E(0x48)}},
      {"150", 60, {E(0x48)}},
      {"0", 20, {"\x1B", "[", "A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.escdelay ? c.escdelay : "(default)");
    console_.reset();
    ScopedEnv all("LC_ALL", "C.UTF-8"), term("TERM", "xterm-256color"),
        delay("ESCDELAY", c.escdelay);
    console_ = std::make_unique<TerminalConsole>("", keys_[0], shown_[1]);
    console_->Start();
    Type(kAttributes);
    Type("\x1B");
    std::thread rest([this, &c] {
      usleep(c.gap_ms * 1000);
      Type("[A");
    });
    std::vector<std::string> keys = Keys(c.keys.size());
    rest.join();
    EXPECT_EQ(keys, c.keys);
  }
}

// Letters beyond ASCII are Alt keys only where the terminal's answer said Alt comes as
// the eighth bit; an Alt key sent with Esc shows it does not.
TEST_F(PipeConsoleTest, AltAsTheEighthBitOnlyWhereTheTerminalSaysSo) {
  Type("\xC3\xA6\xC3\xA9");  // æ é, from a terminal that did not answer
  EXPECT_EQ(Keys(2), (std::vector<std::string>{"\x91", "\x82"}));

  Open();
  Type("\x1B[?1036;2$y\xC3\xA6");  // it keeps Alt as the eighth bit
  EXPECT_EQ(Keys(1), std::vector<std::string>{E(0x21)});
  Type(
      "\x1B"
      "f\xC3\xA6");  // Alt+F with Esc: "æ" is a character from now on
  EXPECT_EQ(Keys(2), (std::vector<std::string>{E(0x21), "\x91"}));
  Open();
  Type("\x1B[?1036;1$y\xC3\xA6");  // it sends Alt as Esc
  EXPECT_EQ(Keys(1), std::vector<std::string>{"\x91"});
}

// The wait for input blocks with no timeout unless something is due; else it ends at
// the first thing due.
TEST(TerminalConsoleTest, InputWaitDeadline) {
  struct Case {
    std::optional<int> decoder_ms, wake_in_ms;
    bool held;
    std::optional<int> wait;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, false, std::nullopt},
      {100, std::nullopt, false, 100},
      {std::nullopt, 60000, false, 60000},
      {100, 30, false, 30},
      {5, 30, false, 5},
      {std::nullopt, std::nullopt, true, 10},
      {100, 60000, true, 10},
      {3, std::nullopt, true, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InputWaitMs(c.decoder_ms, c.wake_in_ms, c.held), c.wait)
        << c.decoder_ms.value_or(-1) << " " << c.wake_in_ms.value_or(-1) << " " << c.held;
  }
}

// When the terminal goes (end of input, a hang-up), reading a key ends the program.
TEST_F(PipeConsoleTest, TerminalGoneEndsTheProgram) {
  Type("ab");
  close(keys_[1]);
  keys_[1] = open("/dev/null", O_WRONLY);
  EXPECT_EQ(Keys(2), (std::vector<std::string>{"a", "b"}));
  EXPECT_THROW(console_->ReadKey(), TerminalLost);
}

// A TerminalConsole in a child process of its own, over two pipes: the keys it reads and
// the bytes it sends. The child runs `body` on the console and exits with what it returns
// (9 where a write of its own failed); the test writes keys, reads what was sent and waits.
class ChildConsole {
 public:
  struct Pipes {
    int keys;   // the test's end, for the child to write keys to itself
    int shown;  // the console's output, for marks between its bytes
  };
  using Body = std::function<int(TerminalConsole&, Pipes)>;

  // `before` runs in the child before the console is made (a signal ignored, a group).
  explicit ChildConsole(
      const Body& body, const std::function<void()>& before = [] {}) {
    if (pipe(keys_) != 0 || pipe(shown_) != 0) std::abort();
    pid_ = fork();
    if (pid_ < 0) std::abort();
    if (pid_ == 0) {
      before();
      TerminalConsole console("", keys_[0], shown_[1]);
      _exit(body(console, Pipes{keys_[1], shown_[1]}));
    }
    close(shown_[1]);
  }
  ~ChildConsole() {
    for (int fd : {keys_[0], keys_[1], shown_[0]}) close(fd);
  }

  int keys() const { return keys_[1]; }
  pid_t pid() const { return pid_; }

  // What the console sent in one read (up to 64 KiB), or until the child closed it.
  std::string ReadSome() {
    char buffer[65536];
    ssize_t got = read(shown_[0], buffer, sizeof buffer);
    return got > 0 ? std::string(buffer, static_cast<size_t>(got)) : std::string();
  }
  std::string ReadAll() {
    std::string out;
    for (std::string piece = ReadSome(); !piece.empty(); piece = ReadSome()) out += piece;
    return out;
  }

  // The child's status from waitpid (WUNTRACED: also when it stops); -1 when the wait failed.
  int Wait(int options = 0) {
    int status = 0;
    return waitpid(pid_, &status, options) == pid_ ? status : -1;
  }

 private:
  int keys_[2];
  int shown_[2];
  pid_t pid_;
};

// A signal that ends the program gives the terminal back first, then ends it as the
// signal would have; a hang-up the program was started to ignore stays ignored.
TEST(TerminalSignalTest, RestoresThenEndsAsTheSignalWould) {
  struct Case {
    int sig;
    bool ignored_before;
    bool killed;  // else the child goes on and exits with 7
  };
  const Case cases[] = {
      {SIGTERM, false, true},   {SIGINT, false, true},    {SIGHUP, false, true},
      {SIGQUIT, false, true},   {SIGABRT, false, true},   {SIGUSR1, false, true},
      {SIGUSR2, false, true},   {SIGALRM, false, true},   {SIGPIPE, false, true},
      {SIGXFSZ, false, true},   {SIGXCPU, false, true},   {SIGPROF, false, true},
      {SIGVTALRM, false, true}, {SIGSYS, false, true},    {SIGTRAP, false, true},
      {SIGPOLL, false, true},   {SIGSTKFLT, false, true}, {SIGPWR, false, true},
      {SIGRTMIN, false, true},  {SIGRTMAX, false, true},  {SIGHUP, true, false},
      {SIGUSR1, true, false},
  };
  const std::string restore = kRestore;
  for (const Case& c : cases) {
    SCOPED_TRACE(strsignal(c.sig));
    ChildConsole child(
        [&](TerminalConsole& console, ChildConsole::Pipes pipes) {
          console.Start();
          if (write(pipes.shown, "|", 1) != 1) return 9;  // marks the end of the start bytes
          raise(c.sig);
          return 7;
        },
        [&] {
          if (c.ignored_before) signal(c.sig, SIG_IGN);
        });
    const std::string out = child.ReadAll();
    const int status = child.Wait();
    ASSERT_NE(status, -1);
    std::string after = out.substr(out.find('|') + 1);
    if (c.killed) {
      ASSERT_TRUE(WIFSIGNALED(status));
      EXPECT_EQ(WTERMSIG(status), c.sig);
      EXPECT_EQ(after, restore);
    } else {
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 7);
      EXPECT_EQ(after, "");
    }
  }
}

// SIGTSTP (Ctrl+Z) gives the terminal back and stops the program; continued, it takes
// the terminal again and draws the whole screen.
TEST(TerminalSignalTest, SuspendsAndResumes) {
  ChildConsole child(
      [](TerminalConsole& console, ChildConsole::Pipes pipes) {
        console.Start();
        console.SetCursor(5, 1);
        console.WriteText("drawn");
        console.Delay(0);
        if (write(pipes.keys, kAttributes, sizeof kAttributes - 1) < 0) return 9;
        if (write(pipes.shown, "|", 1) != 1) return 9;
        if (write(pipes.keys, "\x1A", 1) != 1) return 9;  // Ctrl+Z
        for (int i = 0; i < 100 && console.ReadKey() != "q"; ++i) {
        }
        if (write(pipes.shown, "|", 1) != 1) return 9;
        console.Finish();
        return 7;
      },
      [] { setpgid(0, 0); });  // a process group of its own, which job control may stop
  int status = child.Wait(WUNTRACED);
  ASSERT_TRUE(WIFSTOPPED(status));
  EXPECT_EQ(WSTOPSIG(status), SIGTSTP);
  std::string out = child.ReadSome();
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.substr(out.find('|') + 1), kRestore) << "given back while stopped";

  ASSERT_EQ(kill(child.pid(), SIGCONT), 0);
  ASSERT_EQ(write(child.keys(), "q", 1), 1);
  out = child.ReadAll();
  status = child.Wait();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 7);
  std::string resumed = out.substr(0, out.find('|'));
  EXPECT_EQ(resumed.find("\x1B[?1049h\x1B[?25l\x1B[?1002h\x1B[?1006h\x1B[?1036;1039s\x1B[?1036h"),
            0u)
      << ::testing::PrintToString(resumed);
  EXPECT_NE(resumed.find("\x1B[2J"), std::string::npos) << "everything drawn again";
  EXPECT_NE(resumed.find("drawn"), std::string::npos);
}

}  // namespace
}  // namespace varko
