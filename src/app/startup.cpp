#include "app/startup.h"

#include <cctype>

namespace varko {

namespace {

constexpr char kViewTablesName[] = "View Tables \x10    ";
constexpr char kNumberBaseName[] = "Number Base      ";
constexpr char kTemperatureName[] = "Temperature      ";
constexpr char kWorldTimeName[] = "World Time       ";

constexpr const char* kBaseItems[] = {"binary (2)", "octal (8)", "decimal (10)",
                                      "hexadecimal (16)"};

// Each temperature item: the formulas that give its scale from Kelvin, Celsius, Rankine and
// Fahrenheit, in 20-character fields, then its label.
struct TemperatureItem {
  const char* fields[4];
  const char* label;
};

constexpr TemperatureItem kTemperatureItems[] = {
    {{"         K          ",
      "    \xF8"
      "C+273.15       ",
      "     (5/9)*\xF8R       ",
      "(5/9)*(\xF8"
      "F-32)+273.15"},
     " K (Kelvin)"},
    {{"      K-273.15      ",
      "        \xF8"
      "C          ",
      " (5/9)*(\xF8R-491.67)  ",
      "   (5/9)*(\xF8"
      "F-32)    "},
     "\xF8"
     "C (Celsius)"},
    {{"      (9/5)*K       ",
      "  (9/5)*\xF8"
      "C+491.67   ",
      "        \xF8R          ",
      "     \xF8"
      "F+459.67      "},
     "\xF8R (Rankine)"},
    {{"(9/5)*(K-273.15)+32 ",
      "    (9/5)*\xF8"
      "C+32     ",
      "     \xF8R-459.67      ",
      "        \xF8"
      "F          "},
     "\xF8"
     "F (Fahrenheit)"},
};

struct Zone {
  const char* text;
  double hours;  // offset from zone 1
};

constexpr Zone kZones[] = {
    {"Korea, Japan", 0},
    {"China, Hongkong, Philippiness", -1},
    {"Thailand, Indonesia, Malysia", -2},
    {"Burma", -3},
    {"Srilanka, India, Nepal", -4},
    {"Afganistan", -5},
    {"Iraq, Kenya, Iran, Kuwait", -6},
    {"Finland, Eqypt, Turkey, Israel", -7},
    {"France, Germany, Itary, Sweden", -8},
    {"U.K., Switzerland, Denmark", -8},
    {"(G.M.T.) Spain, Morocco", -9},
    {"Argentina, Brazil", -12},
    {"(A.S.T.) Puerto-Rico, Uruguay", -13},
    {"(E.S.T.) Washington, N.Y.", -14},
    {"(C.S.T.) Chicago, Mexico", -15},
    {"(M.S.T.) Denver, Wester-Mexico", -16},
    {"(P.S.T.) SanFran.,Vancouver,L.A.", -17},
    {"Alaska, Hawaii", -19},
    {"New Zealand", 3},
    {"Australia, Guam, Papua", 1},
};

void StoreBuiltInCategories(UnitCatalog& catalog) {
  catalog.names[1][0] = kViewTablesName;
  for (int row = kFirstFileCategory; row <= kLastCategoryRow; ++row)
    catalog.names[row][0] = std::string(kCategoryNameWidth, ' ');

  catalog.names[2][0] = kNumberBaseName;
  catalog.factors[2][0] = 4;
  for (int i = 0; i < 4; ++i) catalog.names[2][i + 1] = kBaseItems[i];

  catalog.names[3][0] = kTemperatureName;
  catalog.factors[3][0] = 4;
  for (int i = 0; i < 4; ++i) {
    std::string text;
    for (const char* field : kTemperatureItems[i].fields) text += field;
    catalog.names[3][i + 1] = text + kTemperatureItems[i].label;
  }

  catalog.names[4][0] = kWorldTimeName;
  catalog.factors[4][0] = 20;
  for (int i = 0; i < 20; ++i) {
    catalog.names[4][i + 1] = kZones[i].text;
    catalog.factors[4][i + 1] = kZones[i].hours;
  }
}

}  // namespace

std::string ProgramBaseOf(const std::string& program_path) {
  size_t slash = program_path.rfind('/');
  std::string dir = slash == std::string::npos ? "" : program_path.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? program_path : program_path.substr(slash + 1);
  size_t dot = name.find('.');
  if (dot != std::string::npos) name.erase(dot);
  for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return dir + name + ".";
}

void RunStartUp(Console& console, AppState& state) {
  state.program_base = ProgramBaseOf(console.ProgramPath());
  state.colors = MakeColorScheme(console.IsColorDisplay());
  console.ClearNumLock();
  state.mouse_present = console.MouseReset();
  console.MouseSetPosition(136, 64);
  StoreBuiltInCategories(state.catalog);
}

}  // namespace varko
