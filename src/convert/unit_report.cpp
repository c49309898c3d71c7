#include "convert/unit_report.h"

#include "app/data_files.h"
#include "console/run_error.h"
#include "convert/file_kind.h"
#include "input/blanks.h"
#include "input/number_text.h"

namespace varko {

namespace {

std::string Fit(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace

std::vector<std::string> UnitReportLines(const UnitCatalog& catalog, int category) {
  const int count = catalog.ItemCount(category);
  const auto& names = catalog.names[category];
  const auto& factors = catalog.factors[category];

  std::string header = Fit("<< " + TrimBlanks(names[0]) + " >>", 33);
  for (int j = 1; j <= count; ++j) header += Fit(TrimLeftBlanks(names[j]), 14) + " ";

  std::vector<std::string> lines{"", header, std::string(header.size(), '-')};
  for (int i = 1; i <= count; ++i) {
    std::string line = Fit(TrimLeftBlanks(names[i]), 27) + "  |";
    for (int j = 1; j <= count; ++j) {
      // How many of item i make one of item j; blank where a single cannot hold it.
      const double ratio = ConvertedValue(1, factors[j], factors[i], false);
      std::string value;
      if (FitsSingle(ratio)) value = FormatShort(static_cast<float>(ratio)).substr(0, 13);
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
