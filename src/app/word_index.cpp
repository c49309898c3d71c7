#include "app/word_index.h"

#include "catalog/unit_catalog.h"
#include "input/characters.h"

namespace varko {

namespace {

static_assert(kCategoryRows <= 64, "a slot holds each category row as a bit");

// FNV-1a over the text in capitals, never 0 (the empty slot's mark).
uint64_t HashOfCapitals(std::string_view text) {
  uint64_t hash = 14695981039346656037ULL;
  for (char ch : text) {
    hash ^= static_cast<unsigned char>(UpperCase(ch));
    hash *= 1099511628211ULL;
  }
  return hash == 0 ? 1 : hash;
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
  for (const UnitNames& unit : units) {
    for (const std::vector<std::string>* texts : {&unit.symbols, &unit.names}) {
      for (const std::string& text : *texts) {
        if (2 * (used_ + 1) > slots_.size()) Grow();
        const uint64_t hash = HashOfCapitals(text);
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
  for (uint64_t bits = slots_[SlotOf(HashOfCapitals(word))].categories; bits != 0; bits &= bits - 1)
    categories.push_back(__builtin_ctzll(bits));
  return categories;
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
