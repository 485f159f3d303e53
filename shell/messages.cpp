/*
 * Looks up numbered messages in the generated table, and a few built-in texts by index.
 */
#include "shell/messages.h"

#include <algorithm>

#include "shell/message_table.h"

namespace zekodis {
namespace {

constexpr const char* kBuiltin[kBuiltinCount] = {
    "No hay memoria",
    "No se ha encontrado la cadena",
    "Aviso",
    "Pregunta",
};

}  // namespace

std::string_view LoadMessage(int id) {
  const MessageTableEntry* end = kMessageTable + kMessageTableSize;
  // The binary search relies on the table being sorted by id. An absent id gives an empty view.
  const MessageTableEntry* it = std::lower_bound(
      kMessageTable, end, id, [](const MessageTableEntry& e, int key) { return e.id < key; });
  if (it == end || it->id != id) return {};
  return it->text;
}

bool MessageExists(int id) {
  return !LoadMessage(id).empty();
}

std::string_view BuiltinMessage(int id) {
  // Out-of-range indices give an empty view.
  if (id < 0 || id >= kBuiltinCount || kBuiltin[id] == nullptr) return {};
  return kBuiltin[id];
}

}  // namespace zekodis
