#include "app/batch.h"

#include <algorithm>
#include <array>
#include <streambuf>
#include <string>

#include "app/conversion.h"
#include "app/conversion_words.h"
#include "app/print_support.h"
#include "console/text_file.h"

namespace varko {

namespace {

enum class LineRead { kEnd, kLine, kTooLong };

// The next line of the input without its line end (LF or CR LF), held only up to
// kMaxLineLength bytes: the rest of a longer line is read and dropped.
LineRead ReadBatchLine(std::istream& in, std::string& text) {
  text.clear();
  std::streambuf& input = *in.rdbuf();
  bool any = false;
  bool too_long = false;
  for (int ch = input.sbumpc(); ch != std::char_traits<char>::eof(); ch = input.sbumpc()) {
    any = true;
    if (ch == '\n') break;
    // One byte more for a CR LF's CR.
    if (text.size() <= kMaxLineLength) {
      text.push_back(static_cast<char>(ch));
    } else {
      too_long = true;
    }
  }
  if (!any) return LineRead::kEnd;
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return too_long || text.size() > kMaxLineLength ? LineRead::kTooLong : LineRead::kLine;
}

// Before a read that may wait: what was answered so far goes out, so a program that
// writes a line and waits for its answer gets it; a batch read from a file or a pipe
// flushes only as its input buffer runs dry. The messages go first, so a refused line's
// message is there by the time its empty answer is read.
void FlushBeforeWaiting(std::istream& in, std::ostream& out, std::ostream& err) {
  if (in.rdbuf()->in_avail() <= 0) {
    err.flush();
    out.flush();
  }
}

// The messages' buffer, each message put in whole: whenever it writes its bytes (full, or
// flushed), the answers so far are flushed first, so where both go to one file a message never
// comes before the answer of a line before it; and the answers are not written at every message, as
// a stream tied to them would.
class MessagesAfterAnswers : public std::streambuf {
 public:
  MessagesAfterAnswers(std::ostream& answers, std::streambuf& messages)
      : answers_(answers), messages_(messages) {
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  }
  MessagesAfterAnswers(const MessagesAfterAnswers&) = delete;
  MessagesAfterAnswers& operator=(const MessagesAfterAnswers&) = delete;
  ~MessagesAfterAnswers() override { WriteOut(); }

 protected:
  int_type overflow(int_type ch) override {
    if (!WriteOut()) return traits_type::eof();
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
  }
  int sync() override { return WriteOut() ? 0 : -1; }
  // A message comes whole, and goes out whole: never cut by the answers.
  std::streamsize xsputn(const char* text, std::streamsize size) override {
    if (size > epptr() - pptr() && !WriteOut()) return 0;
    if (size > epptr() - pptr()) {  // longer than the buffer: written at once
      answers_.flush();
      return messages_.sputn(text, size) == size && messages_.pubsync() == 0 ? size : 0;
    }
    std::copy(text, text + size, pptr());
    pbump(static_cast<int>(size));
    return size;
  }

 private:
  bool WriteOut() {
    const std::streamsize held = pptr() - pbase();
    if (held == 0) return true;
    answers_.flush();
    const bool written = messages_.sputn(pbase(), held) == held && messages_.pubsync() == 0;
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return written;
  }

  std::ostream& answers_;
  std::streambuf& messages_;
  std::array<char, 8192> buffer_;
};

}  // namespace

int RunBatch(Console& console, const CommandLine& line, std::istream& in, std::ostream& out,
             std::ostream& err) {
  UnitCatalog units;
  try {
    units = LoadUnits(console);
  } catch (const Refusal& refusal) {
    err << "varko: " << refusal.message << '\n';
    return refusal.status;
  }
  MessagesAfterAnswers messages_buffer(out, *err.rdbuf());
  std::ostream messages(&messages_buffer);
  Converter converter(console, units, line.format, line.raw);
  int status = 0;
  bool caveat_said = false;
  long number = 0;
  std::string text;
  for (;;) {
    FlushBeforeWaiting(in, out, messages);
    const LineRead read = ReadBatchLine(in, text);
    if (read == LineRead::kEnd) break;
    ++number;
    std::string value;
    std::string refused;  // why the line gives no value
    if (read == LineRead::kTooLong) {
      refused = LineTooLongText();
    } else if (const std::vector<std::string> words = BatchLineWords(text); !words.empty()) {
      try {
        const ConversionWords conversion = ReadConversionWords(words);
        if (!conversion.error.empty()) throw CommandLineRefusal(conversion.error);
        // By their place the words name no category: a word no category has is said
        // without converting (Value would refuse it alike).
        if (std::optional<std::string> none = converter.NoCategoryHas(conversion)) {
          refused = std::move(*none);
        } else {
          value = converter.Value(words);
        }
        // Said once, as it holds for every line of that category.
        const std::string caveat = converter.Caveat();
        if (!caveat.empty() && !caveat_said) {
          messages << "varko: " + caveat + '\n';
          caveat_said = true;
        }
      } catch (const Refusal& refusal) {
        refused = refusal.message;
      }
    }
    if (!refused.empty()) {
      messages << "varko: line " + std::to_string(number) + ": " + refused + "\n";
      status = kCommandLineStatus;
    }
    out << value << '\n';
  }
  messages.flush();
  return status;
}

}  // namespace varko
