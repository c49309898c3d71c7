#include "app/word_index.h"

#include <algorithm>
#include <array>
#include <functional>

#include "input/characters.h"

namespace varko {

namespace {

// FoldedCase of every byte, looked up: every text of every unit is hashed in it.
const std::array<unsigned char, 256>& FoldedBytes() {
  static const std::array<unsigned char, 256> folded = [] {
    std::array<unsigned char, 256> made{};
    for (size_t byte = 0; byte < made.size(); ++byte)
      made[byte] = static_cast<unsigned char>(FoldedCase(static_cast<char>(byte)));
    return made;
  }();
  return folded;
}

// FNV-1a over the text in folded case, never 0 (the empty slot's mark).
uint64_t HashOfFolded(std::string_view text) {
  const std::array<unsigned char, 256>& folded = FoldedBytes();
  uint64_t hash = 14695981039346656037ULL;
  for (char ch : text) {
    hash ^= folded[static_cast<unsigned char>(ch)];
    hash *= 1099511628211ULL;
  }
  return hash == 0 ? 1 : hash;
}

uint64_t CharactersOf(std::string_view text) {
  uint64_t characters = 0;
  for (char ch : text)
    characters |= uint64_t{1} << (static_cast<unsigned char>(FoldedCase(ch)) % 64);
  return characters;
}

// The bits set, counted in the word itself.
int BitsSet(uint64_t bits) {
  bits -= (bits >> 1) & 0x5555555555555555ULL;
  bits = (bits & 0x3333333333333333ULL) + ((bits >> 2) & 0x3333333333333333ULL);
  bits = (bits + (bits >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<int>((bits * 0x0101010101010101ULL) >> 56);
}

// The characters of the units' names, the most common first (a character not here is
// rarer than any that is): a text is listed under its rarest, which few words have.
constexpr std::string_view kCommonFirst = " eraiotnslcmudphgbyfkvw/-.1234567890xzjq";

// How common each character bit is: the higher, the more (0: not among kCommonFirst).
std::array<int, 64> Commonness() {
  std::array<int, 64> commonness{};
  for (size_t i = 0; i < kCommonFirst.size(); ++i) {
    const int bit = __builtin_ctzll(CharactersOf(kCommonFirst.substr(i, 1)));
    if (commonness[bit] == 0) commonness[bit] = static_cast<int>(kCommonFirst.size() - i);
  }
  return commonness;
}

// The kRarest least common of the characters (all of them where there are fewer).
uint64_t RarestOf(uint64_t characters) {
  static const std::array<int, 64> commonness = Commonness();
  uint64_t rarest = 0;
  for (size_t taken = 0; taken < WordIndex::kRarest && characters != 0; ++taken) {
    uint64_t least = 0;
    for (uint64_t bits = characters; bits != 0; bits &= bits - 1) {
      const uint64_t bit = bits & (~bits + 1);
      if (least == 0 || commonness[__builtin_ctzll(bit)] < commonness[__builtin_ctzll(least)])
        least = bit;
    }
    rarest |= least;
    characters &= ~least;
  }
  return rarest;
}

}  // namespace

NearWord::NearWord(std::string_view word, int edits)
    : word_(word), edits_(edits), characters_(CharactersOf(word)) {}

bool NearWord::MayBe(std::string_view text) const {
  const size_t limit = static_cast<size_t>(edits_);
  if (text.size() + limit < word_.size() || text.size() > word_.size() + limit) return false;
  const uint64_t characters = CharactersOf(text);
  return BitsSet(characters & ~characters_) <= edits_ &&
         BitsSet(characters_ & ~characters) <= edits_;
}

std::vector<UnitNames> CategoryUnitNames(const CategoryKind& kind, const CategoryView& view) {
  std::vector<UnitNames> names;
  for (int i = 1; i <= kind.ItemCount(view); ++i) {
    UnitNames unit = NamesOfUnit(kind.ItemName(view, i));
    for (std::string& word : kind.ItemWords(i)) unit.symbols.push_back(std::move(word));
    for (std::string& name : kind.ItemNames(i)) unit.names.push_back(std::move(name));
    if (std::string detail = kind.ItemDetail(i); !detail.empty())
      unit.names.push_back(std::move(detail));
    names.push_back(std::move(unit));
  }
  return names;
}

void ForEachUnitText(const CategoryKind& kind, const CategoryView& view,
                     const std::function<void(int, TypedRole, std::string_view)>& take) {
  for (int i = 1; i <= kind.ItemCount(view); ++i) {
    const std::string name = kind.ItemName(view, i);
    const std::string symbol = Abbreviation(name);
    take(i, TypedRole::kSymbol, symbol);
    ForEachTypedName(LongName(name), symbol,
                     [&](TypedRole role, std::string_view text) { take(i, role, text); });
    for (const std::string& word : kind.ItemWords(i)) take(i, TypedRole::kSymbol, word);
    for (const std::string& other : kind.ItemNames(i)) take(i, TypedRole::kName, other);
    if (const std::string detail = kind.ItemDetail(i); !detail.empty())
      take(i, TypedRole::kName, detail);
  }
}

void WordIndex::AddNear(int category, const CategoryKind& kind, const CategoryView& view) {
  ForEachUnitText(kind, view, [&](int item, TypedRole role, std::string_view text) {
    // The plain symbols name a unit only as written (no edits make one).
    if (role == TypedRole::kPlainSymbol) return;
    const Text near{category, item, CharactersOf(text)};
    const size_t length = std::min(text.size(), kLongest);
    by_length_[length].push_back(near);
    for (uint64_t bits = RarestOf(near.characters); bits != 0; bits &= bits - 1)
      by_rarest_[length][__builtin_ctzll(bits)].push_back(near);
  });
}

void WordIndex::Add(int category, const CategoryKind& kind, const CategoryView& view) {
  ForEachUnitText(kind, view, [&](int, TypedRole, std::string_view text) {
    if (2 * (used_ + 1) > slots_.size()) Grow();
    Put({HashOfFolded(text), category});
  });
}

std::vector<int> WordIndex::CategoriesWith(std::string_view word) const {
  const uint64_t hash = HashOfFolded(word);
  std::vector<int> categories;
  const size_t mask = slots_.size() - 1;
  for (size_t at = HomeOf(hash); slots_[at].hash != 0; at = (at + 1) & mask) {
    if (slots_[at].hash == hash) categories.push_back(slots_[at].category);
  }
  std::sort(categories.begin(), categories.end());
  return categories;
}

// The texts of one length list with at most `edits` characters the word lacks, and that
// lack at most `edits` of the word's: an edit brings in one character at most (added or
// changed to), and takes one away at most (dropped or changed from). Counted by the
// processor's own instruction where it has one: a mistyped word is held to every text
// near it in length.
__attribute__((target_clones("popcnt", "default"))) void AddTextsNear(
    const std::vector<WordIndex::Text>& texts, uint64_t characters, int edits,
    std::vector<std::pair<int, int>>& units) {
  for (const WordIndex::Text& text : texts) {
    if (__builtin_popcountll(text.characters & ~characters) <= edits &&
        __builtin_popcountll(characters & ~text.characters) <= edits)
      units.emplace_back(text.category, text.item);
  }
}

std::vector<std::pair<int, int>> WordIndex::UnitsNear(std::string_view word, int edits) const {
  const size_t limit = static_cast<size_t>(edits);
  std::vector<std::pair<int, int>> units;
  const size_t shortest = word.size() > limit ? word.size() - limit : 0;
  const size_t longest = word.size() + limit;
  const uint64_t characters = CharactersOf(word);
  // A text within the edits has one of its kRarest rarest characters among the word's:
  // else it lacks more than the edits (or it has fewer characters, none of the word's,
  // and each of the word's is dropped or changed, though the word is longer than the edits).
  const bool by_rarest = static_cast<size_t>(edits) < kRarest && word.size() > limit;
  for (size_t length = std::min(shortest, kLongest); length <= std::min(longest, kLongest);
       ++length) {
    if (!by_rarest) {
      AddTextsNear(by_length_[length], characters, edits, units);
      continue;
    }
    for (uint64_t bits = characters; bits != 0; bits &= bits - 1)
      AddTextsNear(by_rarest_[length][__builtin_ctzll(bits)], characters, edits, units);
  }
  std::sort(units.begin(), units.end());
  units.erase(std::unique(units.begin(), units.end()), units.end());
  return units;
}

// The slot in its place (open addressing, probed in turn), unless one holds it already.
void WordIndex::Put(Slot slot) {
  const size_t mask = slots_.size() - 1;
  size_t at = HomeOf(slot.hash);
  for (; slots_[at].hash != 0; at = (at + 1) & mask) {
    if (slots_[at].hash == slot.hash && slots_[at].category == slot.category) return;
  }
  slots_[at] = slot;
  ++used_;
}

void WordIndex::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  used_ = 0;
  for (const Slot& slot : old) {
    if (slot.hash != 0) Put(slot);
  }
}

}  // namespace varko
