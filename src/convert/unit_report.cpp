#include "convert/unit_report.h"

#include "app/data_files.h"
#include "console/run_error.h"
#include "input/number_text.h"

namespace varko {

namespace {

std::string Fit(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string TrimLeft(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

std::string Trim(const std::string& text) {
  std::string left = TrimLeft(text);
  size_t last = left.find_last_not_of(' ');
  return last == std::string::npos ? "" : left.substr(0, last + 1);
}

}  // namespace

std::vector<std::string> UnitReportLines(const UnitCatalog& catalog, int category) {
  const int count = catalog.ItemCount(category);
  const auto& names = catalog.names[category];
  const auto& factors = catalog.factors[category];

  std::string header = Fit("<< " + Trim(names[0]) + " >>", 33);
  for (int j = 1; j <= count; ++j) header += Fit(TrimLeft(names[j]), 14) + " ";

  std::vector<std::string> lines{"", header, std::string(header.size(), '-')};
  for (int i = 1; i <= count; ++i) {
    std::string line = Fit(TrimLeft(names[i]), 27) + "  |";
    for (int j = 1; j <= count; ++j) {
      std::string value;
      if (factors[i] != 0 && factors[j] != 0)
        value = FormatShort(ToSingle(factors[i] / factors[j])).substr(0, 13);
      line += "  " + Fit(value, 13);
    }
    lines.push_back(line);
  }
  lines.push_back("");
  return lines;
}

void WriteUnitReport(Console& console, const AppState& state) {
  std::vector<std::string> lines = UnitReportLines(state.catalog, state.current_category);
  try {
    console.AppendToFile(ReportFilePath(state), lines);
  } catch (const RunError&) {
    console.PlayTone(200, 5);
  }
}

}  // namespace varko
