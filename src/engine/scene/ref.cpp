/*
 * Gives each node and component a numbered slot with a generation count, which a Ref copies and
 * later compares, so that raising the count on retirement empties every older handle at once.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <vector>

#include "engine/scene/guard.h"
#include "engine/scene/log.h"

namespace engine {
namespace {

// An empty Ref carries generation 0, so this 1 never matches it.
constinit std::uint32_t noneSlot = 1;

struct SlotTable {
  std::vector<std::uint32_t> generations{noneSlot};
  std::vector<std::uint32_t> free;
};

/// Never freed, since handles in statics are tested until the process ends.
SlotTable& Slots() {
  static auto* table = new SlotTable;
  return *table;
}

}  // namespace

constinit std::uint32_t* detail::generations = &noneSlot;

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  name.pop_back();
  throw std::runtime_error(Format("used an empty Ref<{}> in {}", name, CallerNames()));
}

Referable::Referable() {
  SlotTable& table = Slots();
  if (table.free.empty()) {
    slot = static_cast<std::uint32_t>(table.generations.size());
    table.generations.push_back(1);
    // The push may have moved the array.
    detail::generations = table.generations.data();
  } else {
    slot = table.free.back();
    table.free.pop_back();
  }
}

void Referable::Retire() {
  // The destructor comes here again after an early Retire.
  if (slot == 0) return;
  ++detail::generations[slot];
  Slots().free.push_back(slot);
  slot = 0;
}

}  // namespace engine
