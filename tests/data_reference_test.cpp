// The shipped unit file against an independent reference: Debian's units program, which
// has its own definitions of the same units.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "shipped_data.h"

namespace varko {
namespace {

// The value of one `from` in `to`, as the units program prints it (17 digits), or its
// message when it cannot convert.
std::string UnitsProgramValue(const std::string& from, const std::string& to) {
  // The options -1 and -t leave just the number of the forward conversion, without the reciprocal
  // or any wording, and 17 significant digits are enough to carry a double unchanged. The single
  // quotes keep blanks, brackets and ^ from the shell, so neither argument may hold a single quote
  // itself. Standard error is joined to the output so that a message reaches the caller as text.
  const std::string command = "units -1 -t -o %.17g '" + from + "' '" + to + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  // This text does not begin with a number, so the caller's parse fails on it and shows it, as it
  // does with a message from the units program.
  if (pipe == nullptr) return "cannot start units";
  std::string out;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
  // The exit status is not looked at: the caller judges success by whether the text begins with a
  // number.
  pclose(pipe);
  return out;
}

// Each unit is compared through the reference unit of its category: the quotient of two factors
// from the shipped file must equal the value the units program gives for the same pair. A unit is
// thus named twice, by its symbol in the shipped file and by an expression the units program
// understands.
TEST(ShippedUnitFileTest, AgreesWithTheUnitsProgram) {
  // The shell's command -v returns 0 only when it finds the program. Without this stop the test
  // would go on to run a missing program and report that as an unreadable value.
  ASSERT_EQ(std::system("command -v units >/dev/null 2>&1"), 0)
      << "Debian's units program is missing: apt-get install units (make test installs it)";
  // Each category's unit of factor 1, as a units expression.
  struct Reference {
    // The category is matched by its exact text against the rows of cases and is also handed to
    // FactorOf, so one spelling has to serve both.
    const char* category;
    const char* symbol;
    // The symbol often cannot serve as the expression: Ω is written ohm, and N·m becomes N m,
    // where the blank multiplies.
    const char* expression;
  };
  // Every category used in cases needs a row here, and its expression must have the same dimension
  // as the expressions of that category, or the units program answers with a message in place of a
  // number. The brackets in liter/(100 km) keep both the 100 and the km under the division.
  const Reference references[] = {
      {"Length", "m", "m"},
      {"Mass/Weight", "kg", "kg"},
      {"Volume/Capacity", "L", "liter"},
      {"Area", "m²", "m^2"},
      {"Speed/Velocity", "m/s", "m/s"},
      {"Time", "s", "s"},
      {"Energy/Work", "J", "J"},
      {"Pressure/Stress", "Pa", "Pa"},
      {"Power", "W", "W"},
      {"Force", "N", "N"},
      {"Data Size", "B", "byte"},
      {"Data Rate/Bitrate", "bit/s", "bit/s"},
      {"Fuel Consumption", "L/100km", "liter/(100 km)"},
      {"Angle", "rad", "radian"},
      {"Frequency/RPM", "Hz", "Hz"},
      {"Temp. Difference", "K", "K"},
      {"Acceleration", "m/s²", "m/s^2"},
      {"Torque/Moment", "N·m", "N m"},
      {"Density", "kg/m3", "kg/m^3"},
      {"Flow (Volume)", "m3/s", "m^3/s"},
      {"Flow (Mass)", "kg/s", "kg/s"},
      {"Typography", "pt", "inch/72"},
      {"Current", "A", "A"},
      {"Voltage", "V", "V"},
      {"Resistance", "Ω", "ohm"},
      {"Charge", "C", "C"},
      {"Capacitance", "F", "F"},
      {"Inductance", "H", "H"},
      {"Magnetic Flux", "Wb", "Wb"},
      {"Flux Density (B)", "T", "T"},
      {"Illuminance", "lx", "lux"},
      {"Luminance", "cd/m²", "cd/m^2"},
      {"Radioactivity", "Bq", "Bq"},
      {"Absorbed Dose", "Gy", "Gy"},
      {"Equivalent Dose", "Sv", "Sv"},
      {"Amount (Moles)", "mol", "mol"},
      {"Dynamic Viscosity", "Pa·s", "Pa s"},
      {"Kinematic Visc.", "m²/s", "m^2/s"},
      {"Heat Conductivity", "W/(m·K)", "W/(m K)"},
      {"Specific Heat", "J/(kg·K)", "J/(kg K)"},
      {"Heat Flux", "W/m²", "W/m^2"},
  };
  struct Case {
    const char* category;
    // A symbol means something only within its category: pc is a parsec under Length but a sixth
    // of an inch under Typography, and F is a faraday under Charge but a farad under Capacitance.
    const char* symbol;
    const char* expression;
  };
  // Near namesakes need the exact expression: under Time, a is the Julian year of 365.25 days and
  // yr the common year of 365, which differ by far more than the tolerance. Likewise cal is 4.184
  // J and cal IT 4.1868 J. The temperature rows compare the size of a degree, not a reading on a
  // scale, so 1 °F is 5/9 K with no offset.
  const Case cases[] = {
      {"Length", "in", "inch"},
      {"Length", "ft", "foot"},
      {"Length", "yd", "yard"},
      {"Length", "mi", "mile"},
      {"Length", "nmi", "nauticalmile"},
      {"Length", "mil", "mil"},
      {"Length", "ftm", "fathom"},
      {"Length", "ch", "chain"},
      {"Length", "fur", "furlong"},
      {"Length", "rd", "rod"},
      {"Length", "lea", "league"},
      {"Length", "ftUS", "surveyfoot"},
      {"Length", "au", "au"},
      {"Length", "ly", "lightyear"},
      {"Length", "pc", "parsec"},
      {"Length", "Å", "angstrom"},
      {"Mass/Weight", "lb", "pound"},
      {"Mass/Weight", "oz", "ounce"},
      {"Mass/Weight", "gr", "grain"},
      {"Mass/Weight", "dr", "dram"},
      {"Mass/Weight", "st", "stone"},
      {"Mass/Weight", "sh cwt", "hundredweight"},
      {"Mass/Weight", "lg cwt", "longhundredweight"},
      {"Mass/Weight", "sh tn", "shortton"},
      {"Mass/Weight", "lg tn", "longton"},
      {"Mass/Weight", "oz t", "troyounce"},
      {"Mass/Weight", "lb t", "troypound"},
      {"Mass/Weight", "dwt", "pennyweight"},
      {"Mass/Weight", "ct", "metriccarat"},
      {"Mass/Weight", "slug", "slug"},
      {"Mass/Weight", "q", "quintal"},
      {"Volume/Capacity", "in3", "inch^3"},
      {"Volume/Capacity", "ft3", "ft^3"},
      {"Volume/Capacity", "yd3", "yard^3"},
      {"Volume/Capacity", "US gal", "usgallon"},
      {"Volume/Capacity", "US qt", "usquart"},
      {"Volume/Capacity", "US pt", "uspint"},
      {"Volume/Capacity", "US cup", "uscup"},
      {"Volume/Capacity", "US fl oz", "usfloz"},
      {"Volume/Capacity", "US tbsp", "ustablespoon"},
      {"Volume/Capacity", "US tsp", "usteaspoon"},
      {"Volume/Capacity", "US bu", "bushel"},
      {"Volume/Capacity", "cL", "centiliter"},
      {"Volume/Capacity", "dL", "deciliter"},
      {"Volume/Capacity", "imp gal", "brgallon"},
      {"Volume/Capacity", "imp qt", "brquart"},
      {"Volume/Capacity", "imp pt", "brpint"},
      {"Volume/Capacity", "imp fl oz", "brfloz"},
      {"Volume/Capacity", "imp bu", "brbushel"},
      {"Volume/Capacity", "bbl", "barrel"},
      {"Volume/Capacity", "ac ft", "acrefoot"},
      {"Area", "ha", "hectare"},
      {"Area", "a", "are"},
      {"Area", "ac", "acre"},
      {"Area", "ro", "rood"},
      {"Area", "mi²", "mile^2"},
      {"Area", "b", "barn"},
      {"Area", "cmil", "circularmil"},
      {"Area", "tsubo", "tsubo"},
      {"Area", "twp", "township"},
      {"Area", "in²", "inch^2"},
      {"Speed/Velocity", "mph", "mph"},
      {"Speed/Velocity", "kn", "knot"},
      {"Speed/Velocity", "km/h", "km/hr"},
      {"Speed/Velocity", "ft/min", "ft/min"},
      {"Speed/Velocity", "c", "c"},
      {"Time", "min", "minute"},
      {"Time", "h", "hour"},
      {"Time", "d", "day"},
      {"Time", "wk", "week"},
      {"Time", "fn", "fortnight"},
      {"Time", "a", "julianyear"},
      {"Time", "yr", "commonyear"},
      {"Time", "sh", "shake"},
      {"Time", "as", "attosecond"},
      {"Energy/Work", "cal", "thermcalorie"},
      {"Energy/Work", "cal IT", "calorie_IT"},
      {"Energy/Work", "BTU", "btu_IT"},
      {"Energy/Work", "GWh", "GW hour"},
      {"Energy/Work", "TWh", "TW hour"},
      {"Energy/Work", "thm", "therm"},
      {"Energy/Work", "quad", "quad"},
      {"Energy/Work", "eV", "eV"},
      {"Energy/Work", "erg", "erg"},
      {"Energy/Work", "ft·lbf", "ft lbf"},
      {"Energy/Work", "hp·h", "hp hour"},
      {"Energy/Work", "toe", "toe"},
      {"Energy/Work", "kWh", "kWh"},
      {"Pressure/Stress", "atm", "atm"},
      {"Pressure/Stress", "at", "at"},
      {"Pressure/Stress", "bar", "bar"},
      {"Pressure/Stress", "Torr", "torr"},
      {"Pressure/Stress", "mmHg", "mmHg"},
      {"Pressure/Stress", "inHg", "inHg"},
      {"Pressure/Stress", "mmH2O", "mmH2O"},
      {"Pressure/Stress", "inH2O", "inH2O"},
      {"Pressure/Stress", "psi", "psi"},
      {"Pressure/Stress", "ksi", "ksi"},
      {"Pressure/Stress", "dyn/cm²", "barye"},
      {"Power", "hp", "horsepower"},
      {"Power", "PS", "metrichorsepower"},
      {"Power", "hpE", "electrichorsepower"},
      {"Power", "TR", "tonref"},
      {"Power", "BTU/h", "btu_IT/hour"},
      {"Power", "ft·lbf/s", "ft lbf/s"},
      {"Force", "kgf", "kgf"},
      {"Force", "lbf", "lbf"},
      {"Force", "kip", "kip"},
      {"Force", "pdl", "poundal"},
      {"Force", "dyn", "dyne"},
      {"Force", "sn", "sthene"},
      {"Force", "tnf", "tonf"},
      {"Force", "ozf", "ounce force"},
      {"Data Size", "b", "bit"},
      {"Data Size", "nibble", "nibble"},
      {"Data Size", "KiB", "KiB"},
      {"Data Size", "GiB", "GiB"},
      {"Data Size", "TB", "TB"},
      {"Data Size", "Mbit", "Mbit"},
      {"Data Rate/Bitrate", "MB/s", "MB/s"},
      {"Data Rate/Bitrate", "Mibit/s", "Mibit/s"},
      {"Fuel Consumption", "US gal/100mi", "usgallon/(100 mile)"},
      {"Fuel Consumption", "imp gal/mi", "brgallon/mile"},
      {"Angle", "°", "degree"},
      {"Angle", "arcmin", "arcmin"},
      {"Angle", "arcsec", "arcsec"},
      {"Angle", "gon", "gon"},
      {"Angle", "rev", "revolution"},
      {"Frequency/RPM", "rpm", "1/min"},
      {"Temp. Difference", "°F", "degF"},
      {"Temp. Difference", "°Ré", "degreaumur"},
      {"Acceleration", "g0", "gravity"},
      {"Acceleration", "Gal", "galileo"},
      {"Acceleration", "ft/s²", "ft/s^2"},
      {"Torque/Moment", "lbf·ft", "lbf ft"},
      {"Torque/Moment", "kgf·m", "kgf m"},
      {"Density", "lb/ft3", "lb/ft^3"},
      {"Density", "lb/US gal", "lb/usgallon"},
      {"Density", "slug/ft3", "slug/ft^3"},
      {"Flow (Volume)", "gpm", "usgallon/min"},
      {"Flow (Volume)", "ft3/min", "ft^3/min"},
      {"Flow (Volume)", "bbl/d", "barrel/day"},
      {"Flow (Mass)", "lb/h", "lb/hour"},
      {"Typography", "pc", "inch/6"},
      {"Typography", "px", "inch/96"},
      {"Typography", "twip", "twip"},
      {"Typography", "TeX pt", "texpoint"},
      {"Typography", "sp", "texscaledpoint"},
      {"Typography", "Q", "Q"},
      {"Current", "abA", "abampere"},
      {"Current", "statA", "statampere"},
      {"Voltage", "abV", "abvolt"},
      {"Voltage", "statV", "statvolt"},
      {"Resistance", "abΩ", "abohm"},
      {"Resistance", "statΩ", "statohm"},
      {"Resistance", "RK", "R_K"},
      {"Charge", "Ah", "amp hour"},
      {"Charge", "F", "faraday"},
      {"Charge", "statC", "statcoulomb"},
      {"Charge", "e", "e"},
      {"Capacitance", "abF", "abfarad"},
      {"Capacitance", "statF", "statfarad"},
      {"Inductance", "abH", "abhenry"},
      {"Inductance", "statH", "stathenry"},
      {"Magnetic Flux", "Mx", "maxwell"},
      {"Magnetic Flux", "Φ0", "h/(2 e)"},
      {"Flux Density (B)", "G", "gauss"},
      {"Illuminance", "fc", "footcandle"},
      {"Illuminance", "ph", "phot"},
      {"Illuminance", "nx", "nox"},
      {"Luminance", "sb", "stilb"},
      {"Luminance", "La", "lambert"},
      {"Luminance", "asb", "apostilb"},
      {"Luminance", "fL", "footlambert"},
      {"Luminance", "sk", "skot"},
      {"Radioactivity", "Ci", "curie"},
      {"Radioactivity", "Rd", "rutherford"},
      {"Absorbed Dose", "rad", "rad"},
      {"Equivalent Dose", "rem", "rem"},
      {"Amount (Moles)", "lb-mol", "mol lb/g"},
      {"Amount (Moles)", "ent", "1/avogadro"},
      {"Dynamic Viscosity", "P", "poise"},
      {"Dynamic Viscosity", "reyn", "reyn"},
      {"Dynamic Viscosity", "lb/(ft·s)", "lb/(ft s)"},
      {"Kinematic Visc.", "St", "stokes"},
      {"Kinematic Visc.", "ft²/s", "ft^2/s"},
      {"Heat Conductivity", "BTU/(h·ft·°F)", "btu_IT/(hour ft degF)"},
      {"Heat Conductivity", "cal/(s·cm·°C)", "thermcalorie/(s cm degC)"},
      {"Specific Heat", "BTU/(lb·°F)", "btu_IT/(lb degF)"},
      {"Specific Heat", "cal/(g·°C)", "thermcalorie/(g degC)"},
      {"Heat Flux", "BTU/(h·ft²)", "btu_IT/(hour ft^2)"},
      {"Heat Flux", "Ly/min", "langley/min"},
  };
  for (const Case& c : cases) {
    const Reference* reference = nullptr;
    for (const Reference& r : references) {
      // Making a std::string compares the text, where two plain pointers would be compared by
      // address. Each category has one row in references, so the search need not stop at the first
      // match.
      if (std::string(r.category) == c.category) reference = &r;
    }
    // The pointer is used on the next line, so a category without a reference has to end the test
    // here.
    ASSERT_NE(reference, nullptr) << c.category;
    // The reference's factor is on top because a factor counts how many of the unit make one
    // reference unit. With m at 1 and ft at about 3.2808, the quotient is 0.3048, the metres in
    // one foot.
    const double ours = FactorOf(c.category, reference->symbol) / FactorOf(c.category, c.symbol);
    // The direction has to match the quotient above, from the tested unit to the reference; the
    // other way round would give the reciprocal.
    const std::string printed = UnitsProgramValue(c.expression, reference->expression);
    char* end = nullptr;
    // The parse stops at the newline that ends the output, which does no harm. If no number can be
    // read, end stays at the start of the text and the result is 0.
    const double theirs = std::strtod(printed.c_str(), &end);
    // This must come before the comparison, which would otherwise divide by that 0. It ends the
    // whole test, while a mere difference in value lets the remaining rows run.
    ASSERT_NE(end, printed.c_str()) << c.expression << ": " << printed;
    // The quotient is held against 1 to make the tolerance relative, one part in 1E9 whatever the
    // size of the unit. A barn is 1E-28 m², so an absolute tolerance of 1E-9 would accept almost
    // any wrong small value for it, while for a quad, about 1E18 J, it would be finer than a
    // double can resolve.
    EXPECT_NEAR(ours / theirs, 1, 1E-9) << c.category << ": 1 " << c.symbol << " is " << ours << " "
                                        << reference->symbol << ", units says " << printed;
  }
}

}  // namespace
}  // namespace varko
