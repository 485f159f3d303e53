/*
 * Turns each text into a fixed 16-byte array with StoreText and keeps the arrays in a sorted
 * vector; insertion uses lower_bound both to reject a duplicate and to find its place, and lookup
 * uses binary search.
 */
#include "database/code_list.h"

#include <algorithm>

#include "database/records.h"

namespace zekodis {

CodeList::Code CodeList::MakeCode(std::string_view text) {
  Code code;
  StoreText(code.data(), code.size(), text);
  return code;
}

bool CodeList::Insert(std::string_view code) {
  return Insert(MakeCode(code));
}

bool CodeList::Insert(const Code& code) {
  auto it = std::lower_bound(codes_.begin(), codes_.end(), code);
  if (it != codes_.end() && *it == code) return false;
  codes_.insert(it, code);
  return true;
}

bool CodeList::Contains(std::string_view text) const {
  Code code = MakeCode(text);
  return std::binary_search(codes_.begin(), codes_.end(), code);
}

}  // namespace zekodis
