#include "app/word_index.h"

#include <algorithm>

#include "catalog/unit_catalog.h"
#include "input/characters.h"

namespace varko {

namespace {

static_assert(kCategoryRows <= 64, "a slot holds each category row as a bit");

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

}  // namespace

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

void WordIndex::Add(int category, const std::vector<UnitNames>& units) {
  for (size_t i = 0; i < units.size(); ++i) {
    const UnitNames& unit = units[i];
    // The plain symbols name a unit only as written (no edits make one).
    for (const std::vector<std::string>* texts : {&unit.symbols, &unit.names}) {
      for (const std::string& text : *texts) {
        by_length_[std::min(text.size(), kLongest)].push_back(
            {category, static_cast<int>(i) + 1, text.size(), CharactersOf(text)});
      }
    }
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
        slot.categories |= uint64_t{1} << category;
      }
    }
  }
}

std::vector<int> WordIndex::CategoriesWith(std::string_view word) const {
  std::vector<int> categories;
  for (uint64_t bits = slots_[SlotOf(HashOfFolded(word))].categories; bits != 0; bits &= bits - 1)
    categories.push_back(__builtin_ctzll(bits));
  return categories;
}

std::vector<std::pair<int, int>> WordIndex::UnitsNear(std::string_view word, int edits) const {
  const size_t limit = static_cast<size_t>(edits);
  const uint64_t characters = CharactersOf(word);
  std::vector<std::pair<int, int>> units;
  const size_t shortest = std::min(word.size() > limit ? word.size() - limit : 0, kLongest);
  for (size_t length = shortest; length <= std::min(word.size() + limit, kLongest); ++length) {
    for (const Text& text : by_length_[length]) {
      const size_t apart =
          text.length > word.size() ? text.length - word.size() : word.size() - text.length;
      if (apart <= limit &&
          static_cast<size_t>(__builtin_popcountll(text.characters ^ characters)) <= 2 * limit)
        units.emplace_back(text.category, text.item);
    }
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
  for (const Slot& slot : old) {
    if (slot.hash != 0) slots_[SlotOf(slot.hash)] = slot;
  }
}

}  // namespace varko
