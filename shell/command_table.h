#pragma once
// One table per window for its commands: each row says when the command is enabled (a rule
// over the window's state snapshot), whether it is checked, whether the window's move mode
// blocks it, and which handler carries it out. A command that the program cannot carry out yet
// is a row without a handler: it stays in the menu, greyed. The menu state and the dispatch
// both read the table, so no id is listed twice.
//
//   using Table = CommandTable<Snapshot, void (*)(Window&)>;
//   constexpr Table::Row kRows[] = {
//       {kCmdSave, HasFileName, CommandSave},
//       {kCmdColours},  // not built yet
//   };
//   constexpr Table kCommands{kRows};
#include <span>

namespace zekodis {

struct MenuItemState {
  bool enabled = true;
  bool checked = false;
  bool operator==(const MenuItemState&) const = default;
};

template <typename State, typename Handler>
struct CommandRow {
  using Rule = bool (*)(const State&);

  int id = 0;
  Rule enabledWhen = nullptr;  // nullptr: whatever the state
  Handler handler = nullptr;   // nullptr: not built yet
  Rule checkedWhen = nullptr;  // nullptr: never checked
  bool blockedWhileMoving = false;
  // The dispatch checks the rule too: the command does nothing when it arrives disabled (by a
  // key, a posted message) instead of leaving the refusal to its handler.
  bool refusedWhenDisabled = false;
};

template <typename State, typename Handler>
class CommandTable {
 public:
  using Row = CommandRow<State, Handler>;

  constexpr explicit CommandTable(std::span<const Row> rows) : rows_(rows) {}

  std::span<const Row> Rows() const { return rows_; }

  const Row* Find(int id) const {
    for (const Row& row : rows_) {
      if (row.id == id) return &row;
    }
    return nullptr;
  }

  // Built, allowed by its rule and not blocked by the move mode.
  bool Enabled(const Row& row, const State& state, bool moving = false) const {
    if (row.handler == nullptr) return false;
    if (moving && row.blockedWhileMoving) return false;
    return row.enabledWhen == nullptr || row.enabledWhen(state);
  }

  // A command of no row is enabled and unchecked: the table does not own it.
  MenuItemState StateOf(int id, const State& state, bool moving = false) const {
    const Row* row = Find(id);
    if (row == nullptr) return {};
    return {Enabled(*row, state, moving), row->checkedWhen != nullptr && row->checkedWhen(state)};
  }

  // The row's handler; nullptr when the command has no row or is not built yet. The enabled
  // rule is the menu's: a command that arrives anyway (a posted message, a key) is the
  // handler's to refuse, with the message the user is to see.
  Handler HandlerOf(int id) const {
    const Row* row = Find(id);
    return row != nullptr ? row->handler : nullptr;
  }

 private:
  std::span<const Row> rows_;
};

}  // namespace zekodis
