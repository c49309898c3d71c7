// The shipped unit and table files, read with the program's own loaders: the room they
// use, units that convert, well-known equalities, tables that fit the viewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console/run_error.h"
#include "convert/file_kind.h"
#include "input/number_text.h"
#include "shared/screen_layout.h"
#include "shipped_data.h"
#include "tables/table_page.h"

namespace varko {
namespace {

// Compared with the size of a name stripped of its outer blanks, so padding in the catalog does
// not count against it.
constexpr int kMaxUnitNameWidth = 27;

// Expects a line already stripped of its outer blanks: a line of spaces alone, or a comment that
// is indented, would otherwise pass for a unit line.
bool IsBlankOrComment(const std::string& trimmed) { return trimmed.empty() || trimmed[0] == ';'; }

// What the unit file holds as written: each header's name and its unit lines.
struct WrittenCategory {
  // The header's text from its fourth character on, stripped; empty when the header has nothing
  // there.
  std::string name;
  // Starts at 0 so that a header can be pushed with its name alone and the count raised as the
  // lines below it are met.
  int units = 0;
};

// Counts from the file's lines and not from the catalog, so a category or unit that the loader
// leaves out shows up as a difference between the two.
std::vector<WrittenCategory> WrittenCategories() {
  std::vector<WrittenCategory> written;
  bool started = false;
  for (const std::string& line : ShippedLines("VARKO.UNT")) {
    // Text ahead of the first "*" in column one belongs to no category and is passed over. The
    // line that sets this flag also pushes the first entry, so back() below has an element to
    // count into.
    started = started || (!line.empty() && line[0] == '*');
    if (!started) continue;
    const std::string trimmed = WithoutOuterBlanks(line);
    if (!trimmed.empty() && trimmed[0] == '*') {
      // "*  Length" gives "Length". The length test matters because substr(3) throws on a line
      // shorter than three characters; a bare "*" gives an empty name instead.
      written.push_back({line.size() > 3 ? WithoutOuterBlanks(line.substr(3)) : ""});
    } else if (!IsBlankOrComment(trimmed)) {
      // Whatever is neither blank, comment nor header counts as a unit, even if malformed, so a
      // line the loader rejects makes the counts differ.
      ++written.back().units;
    }
  }
  return written;
}

// Sets the loader's catalog against WrittenCategories, category by category in file order, then
// checks the totals against the file's closing line. Adding a unit or a category to the file
// therefore means updating that line too.
TEST(ShippedUnitFileTest, FillsTheCatalogWithNothingDropped) {
  const UnitCatalog& catalog = Shipped().catalog;
  const std::vector<WrittenCategory> written = WrittenCategories();
  // Both ends are file categories, hence the 1 added: rows 3 to 5 would be three categories.
  const int categories = Shipped().last - Shipped().catalog.first_file_category + 1;
  // A floor on the size, since a file cut short would still agree with its own count.
  EXPECT_GE(categories, 40);
  // Every category is read, and the shipped ones fill the grid's first page.
  ASSERT_EQ(static_cast<int>(written.size()), categories);
  EXPECT_GE(Shipped().last, kGridCells);
  int units = 0;
  // The ASSERT above ends the test when the sizes differ, so written[i] exists for each i here.
  // The pairing relies on the catalog keeping the file's order from first_file_category on.
  for (int i = 0; i < categories; ++i) {
    const int row = Shipped().catalog.first_file_category + i;
    SCOPED_TRACE(written[i].name);
    EXPECT_LE(written[i].name.size(), static_cast<size_t>(kCategoryNameWidth));
    // The catalog's name is stripped before comparing because the written one was stripped as
    // well.
    EXPECT_EQ(WithoutOuterBlanks(catalog.CategoryName(row)), written[i].name);
    EXPECT_EQ(catalog.UnitCount(row), written[i].units);
    EXPECT_LE(written[i].units, kPanelRows);  // so no panel scrolls
    // Summed from the catalog, so the closing line is checked against what was loaded.
    units += catalog.UnitCount(row);
  }
  EXPECT_GE(units, 600);
  // The file's last line says what it holds.
  const std::vector<std::string> lines = ShippedLines("VARKO.UNT");
  // back() on an empty vector is undefined, so the test has to stop here if nothing was read.
  ASSERT_FALSE(lines.empty());
  // The match is exact, down to the full stop: 40 categories and 600 units would need "; 40
  // categories, 600 units." as the very last line, with no other line after it.
  EXPECT_EQ(lines.back(), "; " + std::to_string(categories) + " categories, " +
                              std::to_string(units) + " units.");
}

TEST(ShippedUnitFileTest, EveryUnitIsUsable) {
  const UnitCatalog& catalog = Shipped().catalog;
  for (int row = Shipped().catalog.first_file_category; row <= Shipped().last; ++row) {
    SCOPED_TRACE(catalog.CategoryName(row));
    // Made anew for each category: a name may stand in two categories, but not twice in one.
    std::set<std::string> names;
    bool has_reference = false;
    for (const Unit& unit : catalog.categories[row].units) {
      const std::string name = WithoutOuterBlanks(unit.name);
      const double factor = unit.factor;
      SCOPED_TRACE(name);
      // Rejects 0, infinity and NaN, which would spoil any quotient of factors; the sign is not
      // checked.
      EXPECT_TRUE(std::isfinite(factor) && factor != 0);
      EXPECT_LE(name.size(), static_cast<size_t>(kMaxUnitNameWidth));
      // The symbol first, then the name in parentheses.
      const size_t open = name.find(" (");
      // The blank before the parenthesis is part of the search, so a symbol may hold parentheses
      // or blanks of its own. In "BTU/(lb·°F) (...)" the first "(" follows a slash and is passed
      // over; in "oz t (...)" the match is at 4, after the whole symbol.
      EXPECT_TRUE(open != std::string::npos && open > 0 && name.back() == ')');
      // insert reports false in second when the set already holds the name.
      EXPECT_TRUE(names.insert(name).second) << "duplicate";
      // An exact comparison: a factor merely close to 1 does not make a unit the reference of its
      // category.
      has_reference = has_reference || factor == 1;
    }
    EXPECT_TRUE(has_reference) << "no unit of factor 1";
  }
}

// Every value the screens and the report draw at 1 is one unit of a category converted
// into another: each must be a normal single, or a cell shows blank. Both orders of
// every pair are taken, so the reciprocal view is covered too.
TEST(ShippedUnitFileTest, EveryRatioIsANormalSingle) {
  const UnitCatalog& catalog = Shipped().catalog;
  for (int row = Shipped().catalog.first_file_category; row <= Shipped().last; ++row) {
    SCOPED_TRACE(catalog.CategoryName(row));
    for (const Unit& i : catalog.categories[row].units) {
      for (const Unit& j : catalog.categories[row].units) {
        // Converts 1 j into i, which is the number of i per j, as the failure message words it:
        // with j a mile and i a metre, 1609.344. The inner loop covers the whole category again,
        // so the opposite order comes up later, and a unit against itself too.
        const double ratio = ConvertedValue(1, j, i, false);
        // Stays 0 when ToSingle raises an error. As 0 is not a normal number, the check below then
        // fails for that pair and names it, and the loops go on to the next.
        float single = 0;
        try {
          single = ToSingle(ratio);
        } catch (const RunError&) {
        }
        // isnormal is false for 0, infinity, NaN and subnormals, so a ratio that is finite but
        // below about 1.18E-38 in size fails as well.
        EXPECT_TRUE(std::isnormal(single)) << WithoutOuterBlanks(i.name) << " per "
                                           << WithoutOuterBlanks(j.name) << " is " << ratio;
      }
    }
  }
}

// Compares conversions with figures written here by hand, so a mistyped factor shows even when the
// file is well formed. A factor wrong in the same proportion as its partner would pass, which is
// why many units are tied to more than one other.
TEST(ShippedUnitFileTest, WellKnownEqualities) {
  struct Case {
    // Needed to find the unit, as symbols recur: "pc" is 3.0856775814913673E16 m under Length but
    // 12 pt under Typography, and "mil" is both a length and an angle.
    const char* category;
    // Not 1 where another amount lets both sides be written without rounding: 3937 ftUS are 1200
    // m, while one ftUS in metres has no finite decimal.
    double from_amount;
    const char* from;
    double to_amount;
    const char* to;
  };
  // A new row needs to_amount correct to more than 12 significant digits, and not 0, since the
  // check divides by it.
  const Case cases[] = {
      {"Length", 1, "mi", 1609.344, "m"},
      {"Length", 1, "ft", 0.3048, "m"},
      {"Length", 1, "in", 2.54, "cm"},
      {"Length", 1, "yd", 3, "ft"},
      {"Length", 1, "nmi", 1852, "m"},
      {"Length", 1, "au", 149597870700, "m"},
      {"Length", 1, "ly", 9460730472580800, "m"},
      {"Length", 1, "fur", 660, "ft"},
      {"Length", 1, "ch", 22, "yd"},
      {"Length", 1, "lea", 3, "mi"},
      {"Length", 1, "ftm", 6, "ft"},
      {"Length", 1, "Å", 0.1, "nm"},
      {"Length", 1, "mil", 25.4, "µm"},
      {"Length", 1, "mi", 1.609344, "km"},
      {"Length", 1, "pc", 3.0856775814913673E16, "m"},
      {"Length", 3937, "ftUS", 1200, "m"},
      {"Mass/Weight", 1, "lb", 0.45359237, "kg"},
      {"Mass/Weight", 1, "lb", 16, "oz"},
      {"Mass/Weight", 1, "lb", 7000, "gr"},
      {"Mass/Weight", 1, "st", 14, "lb"},
      {"Mass/Weight", 1, "oz t", 31.1034768, "g"},
      {"Mass/Weight", 1, "ct", 200, "mg"},
      {"Mass/Weight", 1, "sh tn", 2000, "lb"},
      {"Mass/Weight", 1, "lg tn", 1016.0469088, "kg"},
      {"Mass/Weight", 1, "t", 1000, "kg"},
      {"Mass/Weight", 1, "slug", 14.593902937206364, "kg"},
      {"Volume/Capacity", 1, "US gal", 3.785411784, "L"},
      {"Volume/Capacity", 1, "US gal", 231, "in3"},
      {"Volume/Capacity", 1, "US gal", 128, "US fl oz"},
      {"Volume/Capacity", 1, "imp gal", 4.54609, "L"},
      {"Volume/Capacity", 1, "imp gal", 160, "imp fl oz"},
      {"Volume/Capacity", 1, "US cup", 236.5882365, "mL"},
      {"Volume/Capacity", 1, "US tbsp", 3, "US tsp"},
      {"Volume/Capacity", 1, "US fl oz", 29.5735295625, "mL"},
      {"Volume/Capacity", 1, "imp pt", 568.26125, "mL"},
      {"Volume/Capacity", 1, "bbl", 42, "US gal"},
      {"Volume/Capacity", 1, "ft3", 28.316846592, "L"},
      {"Volume/Capacity", 1, "m3", 1000, "L"},
      {"Volume/Capacity", 1, "US bu", 35.23907016688, "L"},
      {"Volume/Capacity", 1, "ac ft", 1233.48183754752, "m3"},
      {"Area", 1, "ac", 4046.8564224, "m²"},
      {"Area", 1, "ha", 10000, "m²"},
      {"Area", 1, "mi²", 640, "ac"},
      {"Area", 1, "ft²", 144, "in²"},
      {"Area", 1, "km²", 100, "ha"},
      {"Area", 1, "twp", 36, "mi²"},
      {"Speed/Velocity", 3600, "kn", 1852, "m/s"},
      {"Speed/Velocity", 1, "mph", 1.609344, "km/h"},
      {"Speed/Velocity", 1, "m/s", 3.6, "km/h"},
      {"Speed/Velocity", 1, "c", 299792458, "m/s"},
      {"Speed/Velocity", 1, "mph", 0.44704, "m/s"},
      {"Time", 1, "d", 86400, "s"},
      {"Time", 1, "wk", 7, "d"},
      {"Time", 1, "a", 365.25, "d"},
      {"Time", 1, "h", 3600, "s"},
      {"Time", 1, "yr", 365, "d"},
      {"Time", 1, "fn", 14, "d"},
      {"Time", 1, "cen", 36525, "d"},
      {"Time", 1, "fs", 1000, "as"},
      {"Energy/Work", 1, "kWh", 3.6E6, "J"},
      {"Energy/Work", 1, "cal", 4.184, "J"},
      {"Energy/Work", 1, "cal IT", 4.1868, "J"},
      {"Energy/Work", 1, "BTU", 1055.05585262, "J"},
      {"Energy/Work", 1, "eV", 1.602176634E-19, "J"},
      {"Energy/Work", 1, "kcal", 4184, "J"},
      {"Energy/Work", 1, "thm", 105480400, "J"},
      {"Energy/Work", 1, "ft·lbf", 1.3558179483314004, "J"},
      {"Energy/Work", 1, "tTNT", 4.184E9, "J"},
      {"Energy/Work", 1, "erg", 1E-7, "J"},
      {"Energy/Work", 1, "quad", 1.05505585262E18, "J"},
      {"Energy/Work", 1, "hp·h", 2684519.537696172792, "J"},
      {"Pressure/Stress", 1, "atm", 101325, "Pa"},
      {"Pressure/Stress", 1, "atm", 760, "Torr"},
      {"Pressure/Stress", 1, "bar", 100, "kPa"},
      {"Pressure/Stress", 1, "psi", 6894.757293168361, "Pa"},
      {"Pressure/Stress", 1, "atm", 1.01325, "bar"},
      {"Pressure/Stress", 1, "at", 98066.5, "Pa"},
      {"Pressure/Stress", 1, "mmHg", 133.322387415, "Pa"},
      {"Pressure/Stress", 1, "inHg", 3386.388640341, "Pa"},
      {"Pressure/Stress", 1, "inH2O", 249.08891, "Pa"},
      {"Power", 1, "hp", 745.69987158227022, "W"},
      {"Power", 1, "PS", 735.49875, "W"},
      {"Power", 1, "hpE", 746, "W"},
      {"Power", 1, "TR", 12000, "BTU/h"},
      {"Power", 1, "kW", 1000, "W"},
      {"Force", 1, "kgf", 9.80665, "N"},
      {"Force", 1, "lbf", 4.4482216152605, "N"},
      {"Force", 1, "kip", 1000, "lbf"},
      {"Force", 1, "dyn", 1E-5, "N"},
      {"Force", 1, "pdl", 0.138254954376, "N"},
      {"Data Size", 1, "KiB", 1024, "B"},
      {"Data Size", 1, "GiB", 1073741824, "B"},
      {"Data Size", 1, "B", 8, "b"},
      {"Data Size", 1, "MB", 1000, "kB"},
      {"Data Size", 1, "TiB", 1099511627776, "B"},
      {"Data Rate/Bitrate", 1, "MB/s", 8, "Mbit/s"},
      {"Data Rate/Bitrate", 1, "Gbit/s", 125, "MB/s"},
      {"Fuel Consumption", 1, "US gal/100mi", 2.352145833333333, "L/100km"},
      {"Fuel Consumption", 1, "L/km", 100, "L/100km"},
      // Distance per volume, reciprocal to volume per distance.
      {"Fuel Consumption", 30, "mpg", 7.840486111111111, "L/100km"},
      {"Fuel Consumption", 6.5, "L/100km", 43.458605589511095, "mpg imp"},
      {"Fuel Consumption", 20, "km/L", 5, "L/100km"},
      {"Fuel Consumption", 20, "km/L", 47.04291666666667, "mpg"},
      {"Fuel Consumption", 1, "mi/L", 1.609344, "km/L"},
      {"Fuel Consumption", 1, "mpg imp", 0.83267418462899, "mpg"},
      {"Fuel Consumption", 10, "mpg", 0.1, "US gal/mi"},
      {"Energy/Work", 1, "GWh", 3.6E12, "J"},
      {"Energy/Work", 1, "TWh", 1000, "GWh"},
      {"Energy/Work", 1, "thm EC", 105.506, "MJ"},
      {"Volume/Capacity", 1, "cL", 10, "mL"},
      {"Volume/Capacity", 1, "dL", 100, "mL"},
      {"Density", 100, "mg/dL", 1, "g/L"},
      {"Density", 1, "ppm", 1, "mg/L"},
      {"Pressure/Stress", 1, "at", 98066.5, "Pa"},
      {"Angle", 180, "°", 3.141592653589793, "rad"},
      {"Angle", 1, "rev", 360, "°"},
      {"Angle", 1, "°", 60, "arcmin"},
      {"Angle", 1, "arcmin", 60, "arcsec"},
      {"Angle", 1, "rev", 400, "gon"},
      {"Angle", 1, "rev", 6400, "mil"},
      {"Frequency/RPM", 60, "rpm", 1, "Hz"},
      {"Frequency/RPM", 1, "Hz", 6.283185307179586, "rad/s"},
      {"Temp. Difference", 9, "°F", 5, "K"},
      {"Temp. Difference", 1, "°C", 1, "K"},
      {"Temp. Difference", 4, "°Ré", 5, "°C"},
      {"Acceleration", 1, "g0", 9.80665, "m/s²"},
      {"Acceleration", 1, "Gal", 1, "cm/s²"},
      {"Torque/Moment", 1, "lbf·ft", 1.3558179483314004, "N·m"},
      {"Torque/Moment", 1, "lbf·ft", 12, "lbf·in"},
      {"Density", 1, "g/cm3", 1000, "kg/m3"},
      {"Density", 1, "lb/ft3", 16.018463373960138, "kg/m3"},
      {"Flow (Volume)", 1, "gpm", 3.785411784, "L/min"},
      {"Flow (Volume)", 1, "ft3/s", 28.316846592, "L/s"},
      {"Flow (Mass)", 1, "t/h", 1000, "kg/h"},
      {"Typography", 1, "in", 72, "pt"},
      {"Typography", 1, "pc", 12, "pt"},
      {"Typography", 1, "in", 96, "px"},
      {"Typography", 72.27, "TeX pt", 1, "in"},
      {"Typography", 1157, "dd", 1238, "TeX pt"},
      {"Typography", 1, "cc", 12, "dd"},
      {"Current", 1, "abA", 10, "A"},
      {"Voltage", 1, "statV", 299.792458, "V"},
      {"Resistance", 1, "RK", 25812.80745930451, "Ω"},
      {"Resistance", 1, "kΩ", 1000, "Ω"},
      {"Charge", 1, "Ah", 3600, "C"},
      {"Charge", 1, "mAh", 3.6, "C"},
      {"Charge", 1, "F", 96485.33212331002, "C"},
      {"Capacitance", 1, "µF", 1E6, "pF"},
      {"Inductance", 1, "mH", 1000, "µH"},
      {"Magnetic Flux", 1, "Mx", 1E-8, "Wb"},
      {"Flux Density (B)", 1, "G", 1E-4, "T"},
      {"Illuminance", 1, "fc", 10.763910416709722, "lx"},
      {"Illuminance", 1, "ph", 10000, "lx"},
      {"Luminance", 1, "fL", 3.4262590996353905, "cd/m²"},
      {"Luminance", 1, "sb", 10000, "cd/m²"},
      {"Radioactivity", 1, "Ci", 3.7E10, "Bq"},
      {"Absorbed Dose", 1, "Gy", 100, "rad"},
      {"Equivalent Dose", 1, "Sv", 100, "rem"},
      {"Amount (Moles)", 1, "lb-mol", 453.59237, "mol"},
      {"Amount (Moles)", 1, "mol", 6.02214076E23, "ent"},
      {"Concentration", 1, "M", 1000, "mol/m3"},
      {"Dynamic Viscosity", 1, "P", 0.1, "Pa·s"},
      {"Dynamic Viscosity", 1, "cP", 1, "mPa·s"},
      {"Kinematic Visc.", 1, "St", 1E-4, "m²/s"},
      {"Kinematic Visc.", 1, "cSt", 1, "mm²/s"},
      {"Specific Heat", 1, "BTU/(lb·°F)", 4186.8, "J/(kg·K)"},
      {"Specific Heat", 1, "cal/(g·°C)", 4184, "J/(kg·K)"},
      {"Heat Flux", 1, "kcal/(h·m²)", 1.163, "W/m²"},
      {"Heat Conductivity", 1, "BTU/(h·ft·°F)", 1.730734666371391, "W/(m·K)"},
  };
  for (const Case& c : cases) {
    // Reciprocal units go through the same call: 20 km/L must come out as 100 / 20 = 5 L/100km,
    // where a plain quotient of factors times the amount would grow with the amount instead of
    // shrinking.
    const double converted = ConvertedValue(c.from_amount, ShippedUnit(c.category, c.from),
                                            ShippedUnit(c.category, c.to), false);
    // The quotient makes the tolerance relative, so one bound serves amounts from 1.602176634E-19
    // to 6.02214076E23. An absolute 1E-12 would accept any tiny value for the electronvolt.
    EXPECT_NEAR(converted / c.to_amount, 1, 1E-12)
        << c.category << ": " << c.from_amount << " " << c.from << " = " << c.to_amount << " "
        << c.to << ", the file gives " << converted;
  }
}

TEST(ShippedDataFilesTest, AreUtf8WithCodePage437CharactersOnly) {
  for (const char* name : {"VARKO.UNT", "VARKO.TBL"}) {
    SCOPED_TRACE(name);
    // Binary mode keeps the bytes as stored, with no translation of line ends before they are
    // checked.
    std::ifstream in(ShippedPath(name), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(IsValidUtf8(bytes));
    // A character without a code page 437 form reads as "?".
    size_t marks = 0;
    for (const std::string& line : ShippedLines(name)) {
      marks += std::count(line.begin(), line.end(), '?');
    }
    // Question marks written in the file are in both counts, so only replaced characters make a
    // difference: two written and one character replaced would give 3 against 2.
    EXPECT_EQ(marks, static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '?')));
  }
}

TEST(ShippedTableFileTest, FitsTheViewer) {
  TableCatalog tables;
  TextReader file = ReadTextFile(ShippedPath("VARKO.TBL"));
  // The callback is required by the loader but has nothing to do here.
  LoadTableFile(file, tables, [](int) {});
  const int last = tables.last_entry;
  const int count = last - kFirstFileEntry + 1;
  EXPECT_GE(count, 15);
  for (int entry = kFirstFileEntry; entry <= last; ++entry) {
    const TableEntry& table = tables.entries[entry];
    SCOPED_TRACE(table.label);
    EXPECT_FALSE(WithoutOuterBlanks(table.label).empty());
    // The catalog keeps the row count as text, so it has to be read as a number first.
    const double rows = ReadNumber(table.row_count);
    EXPECT_GE(rows, 1);
    EXPECT_LE(rows, 595);
    // The body is one string with each row filled to the full width and no separators, so a
    // missing or short row shows in its length.
    EXPECT_EQ(table.body.size(), static_cast<size_t>(rows) * kTableRowWidth);
  }

  // As written: no row wider than the page, no tab, a reference comment above the rows of
  // each table, and no table past the 19 the loader takes.
  int headers = 0;
  bool referenced = false;
  for (const std::string& line : ShippedLines("VARKO.TBL")) {
    if (!line.empty() && line[0] == '*') {
      ++headers;
      // Cleared at each header, so a reference given for one table does not count for the next.
      referenced = false;
    } else if (!line.empty() && line[0] == ';') {
      // Any comment line in column one will do; its wording is not examined.
      referenced = true;
    } else if (headers > 0 && !WithoutOuterBlanks(line).empty()) {
      // The line is measured unstripped, so trailing blanks count towards the width.
      EXPECT_LE(line.size(), static_cast<size_t>(kTableRowWidth)) << line;
      EXPECT_EQ(line.find('\t'), std::string::npos) << line;
      EXPECT_TRUE(referenced) << "no reference comment above " << line;
    }
  }
  // count comes from the loader, so a table it left out makes the two differ.
  EXPECT_EQ(headers, count);
}

// The rows of the shipped table whose name (the label without its padding) is given.
std::vector<std::string> ShippedTableRows(const std::string& name) {
  TableCatalog tables;
  TextReader file = ReadTextFile(ShippedPath("VARKO.TBL"));
  LoadTableFile(file, tables, [](int) {});
  for (int entry = kFirstFileEntry; entry <= tables.last_entry; ++entry) {
    const TableEntry& table = tables.entries[entry];
    // The whole stripped label has to match, case included.
    if (WithoutOuterBlanks(table.label) != name) continue;
    std::vector<std::string> rows;
    // Rows are numbered from 1, and the last one is included.
    for (int row = 1; row <= RowCount(table); ++row) rows.push_back(TableRow(table, row));
    return rows;
  }
  // ASSERT macros need a function returning void, so the failure is recorded and the caller goes
  // on with no rows.
  ADD_FAILURE() << "no table " << name;
  return {};
}

// Splits at runs of white space, so the padding between columns gives no empty words and a blank
// row gives an empty list. A name of two words would move the columns after it by one.
std::vector<std::string> Words(const std::string& row) {
  std::istringstream in(row);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// base^exponent written out in decimal, by long multiplication on the digits.
std::string PowerText(int base, int exponent) {
  // Kept as text because powers such as 10^30 exceed a 64-bit integer and a double would not hold
  // each digit.
  std::string digits = "1";  // least significant first
  for (int i = 0; i < std::abs(exponent); ++i) {
    int carry = 0;
    for (char& d : digits) {
      const int product = (d - '0') * base + carry;
      d = static_cast<char>('0' + product % 10);
      carry = product / 10;
    }
    // The carry can have several digits when base is above 10. For 1024^1 the digit 1 becomes 4
    // with 102 carried; this adds 2, 0 and 1, giving "4201", which reversed is "1024".
    for (; carry > 0; carry /= 10) digits += static_cast<char>('0' + carry % 10);
  }
  std::reverse(digits.begin(), digits.end());
  // Exponent 0 skips the loop and returns "1". Below zero the digits are not used: -3 gives "0."
  // then two zeros then "1", or "0.001", and -1 gives "0.1".
  if (exponent >= 0) return digits;
  // Only powers of ten are written as fractions here.
  return "0." + std::string(-exponent - 1, '0') + "1";
}

TEST(ShippedTableFileTest, EveryPrefixHasItsDecimalValue) {
  // Rows without a "^" in the third word are skipped as headings or notes, so the total at the end
  // is what catches a prefix row that lost its factor.
  int prefixes = 0;
  for (const std::string& row : ShippedTableRows("SI Prefixes")) {
    const std::vector<std::string> words = Words(row);
    // Name, symbol, factor as base^exponent, decimal value.
    if (words.size() < 3 || words[2].find('^') == std::string::npos) continue;
    SCOPED_TRACE(row);
    ++prefixes;
    const std::string& factor = words[2];
    const int base = std::stoi(factor.substr(0, factor.find('^')));
    // stoi takes the sign along: "10^-3" gives base 10 and exponent -3.
    const int exponent = std::stoi(factor.substr(factor.find('^') + 1));
    // Has to stop the test before words[3] is read. A value with its digits grouped by blanks
    // fails here too, as it splits into more words.
    ASSERT_EQ(words.size(), 4u) << "no decimal value";
    // Compared as text, so one zero too many or too few fails.
    EXPECT_EQ(words[3], PowerText(base, exponent));
  }
  EXPECT_EQ(prefixes, 24 + 8);  // the SI prefixes of 2022 and the IEC binary ones
}

TEST(ShippedTableFileTest, HttpStatusCodesAreTheRegisteredOnes) {
  // The IANA HTTP Status Code Registry, every code assigned (the unused ones included).
  const std::vector<int> registered = {
      100, 101, 102, 103, 200, 201, 202, 203, 204, 205, 206, 207, 208, 226, 300, 301,
      302, 303, 304, 305, 306, 307, 308, 400, 401, 402, 403, 404, 405, 406, 407, 408,
      409, 410, 411, 412, 413, 414, 415, 416, 417, 418, 421, 422, 423, 424, 425, 426,
      428, 429, 431, 451, 500, 501, 502, 503, 504, 505, 506, 507, 508, 510, 511};
  std::vector<int> listed;
  for (const std::string& row : ShippedTableRows("HTTP Status Codes")) {
    const std::vector<std::string> words = Words(row);
    // Looks at the first word alone, so a three-digit number later in a row is not taken for a
    // code, and a heading such as "1xx" is passed over.
    if (!words.empty() && words[0].size() == 3 &&
        std::all_of(words[0].begin(), words[0].end(), [](char c) { return std::isdigit(c); })) {
      listed.push_back(std::stoi(words[0]));
    }
  }
  // Comparing the vectors checks order as well as content: a code that is missing, repeated, or
  // out of ascending order fails.
  EXPECT_EQ(listed, registered);
}

}  // namespace
}  // namespace varko
