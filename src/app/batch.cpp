#include "app/batch.h"

#include <string>

#include "app/conversion.h"
#include "app/conversion_words.h"
#include "app/print_support.h"

namespace varko {

int RunBatch(Console& console, const CommandLine& line, std::istream& in, std::ostream& out,
             std::ostream& err) {
  UnitCatalog units;
  try {
    units = LoadUnits(console);
  } catch (const Refusal& refusal) {
    err << "varko: " << refusal.message << '\n';
    return refusal.status;
  }
  Converter converter(console, units, line.format, line.raw);
  int status = 0;
  bool caveat_said = false;
  long number = 0;
  for (std::string text; std::getline(in, text);) {
    ++number;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const std::vector<std::string> words = BatchLineWords(text);
    std::string value;
    if (!words.empty()) {
      try {
        const ConversionWords conversion = ReadConversionWords(words);
        if (!conversion.error.empty()) throw CommandLineRefusal(conversion.error);
        value = converter.Value(words);
        // Said once, as it holds for every line of that category.
        const std::string caveat = converter.Caveat();
        if (!caveat.empty() && !caveat_said) {
          err << "varko: " << caveat << '\n';
          caveat_said = true;
        }
      } catch (const Refusal& refusal) {
        err << "varko: line " << number << ": " << refusal.message << '\n';
        status = kCommandLineStatus;
      }
    }
    out << value << '\n';
  }
  return status;
}

}  // namespace varko
