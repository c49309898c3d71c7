#include "app/word_index.h"

#include <algorithm>

#include "input/characters.h"

namespace varko {

namespace {

// FNV-1a over the text in folded case, never 0 (the empty slot's mark).
uint64_t HashOfFolded(std::string_view text) {
  uint64_t hash = 14695981039346656037ULL;
  for (char ch : text) {
    hash ^= static_cast<unsigned char>(FoldedCase(ch));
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

}  // namespace

NearWord::NearWord(std::string_view word, int edits)
    : word_(word), edits_(edits), characters_(CharactersOf(word)) {}

bool NearWord::MayBe(std::string_view text) const {
  const size_t limit = static_cast<size_t>(edits_);
  if (text.size() + limit < word_.size() || text.size() > word_.size() + limit) return false;
  return BitsSet(characters_ ^ CharactersOf(text)) <= 2 * edits_;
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

void WordIndex::AddNear(int category, const std::vector<UnitNames>& units) {
  for (size_t i = 0; i < units.size(); ++i) {
    // The plain symbols name a unit only as written (no edits make one).
    for (const std::vector<std::string>* texts : {&units[i].symbols, &units[i].names}) {
      for (const std::string& text : *texts) {
        by_length_[std::min(text.size(), kLongest)].push_back(
            {category, static_cast<int>(i) + 1, CharactersOf(text)});
      }
    }
  }
}

void WordIndex::Add(int category, const std::vector<UnitNames>& units) {
  for (const UnitNames& unit : units) {
    for (const std::vector<std::string>* texts :
         {&unit.symbols, &unit.names, &unit.plain_symbols}) {
      for (const std::string& text : *texts) {
        if (2 * (used_ + 1) > slots_.size()) Grow();
        const uint64_t hash = HashOfFolded(text);
        Slot& slot = slots_[SlotOf(hash)];
        if (slot.hash == 0) {
          slot.hash = hash;
          ++used_;
        }
        std::vector<int>& rows = slot.categories;
        const auto at = std::lower_bound(rows.begin(), rows.end(), category);
        if (at == rows.end() || *at != category) rows.insert(at, category);
      }
    }
  }
}

std::vector<int> WordIndex::CategoriesWith(std::string_view word) const {
  return slots_[SlotOf(HashOfFolded(word))].categories;
}

// The texts of one length list whose characters differ from the word's in at most `most`
// (counted by the processor's own instruction where it has one: a mistyped word is held
// to every text near it in length).
__attribute__((target_clones("popcnt", "default"))) void AddTextsNear(
    const std::vector<WordIndex::Text>& texts, uint64_t characters, int most,
    std::vector<std::pair<int, int>>& units) {
  for (const WordIndex::Text& text : texts) {
    if (__builtin_popcountll(text.characters ^ characters) <= most)
      units.emplace_back(text.category, text.item);
  }
}

std::vector<std::pair<int, int>> WordIndex::UnitsNear(std::string_view word, int edits) const {
  const size_t limit = static_cast<size_t>(edits);
  std::vector<std::pair<int, int>> units;
  const size_t shortest = word.size() > limit ? word.size() - limit : 0;
  const size_t longest = word.size() + limit;
  for (size_t length = std::min(shortest, kLongest); length <= std::min(longest, kLongest);
       ++length) {
    // Each edit adds or takes away at most two of the characters a text has.
    AddTextsNear(by_length_[length], CharactersOf(word), 2 * edits, units);
  }
  std::sort(units.begin(), units.end());
  units.erase(std::unique(units.begin(), units.end()), units.end());
  return units;
}

// The text's slot, or the empty one where it would go (open addressing, probed in turn).
size_t WordIndex::SlotOf(uint64_t hash) const {
  const size_t mask = slots_.size() - 1;
  size_t at = hash & mask;
  while (slots_[at].hash != hash && slots_[at].hash != 0) at = (at + 1) & mask;
  return at;
}

void WordIndex::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  for (Slot& slot : old) {
    if (slot.hash != 0) slots_[SlotOf(slot.hash)] = std::move(slot);
  }
}

}  // namespace varko
