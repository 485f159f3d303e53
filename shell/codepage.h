#pragma once
// The program keeps every text in Windows-1252, as its files do. These convert at the edges
// only: the console, the message source and tests.
#include <optional>
#include <string>
#include <string_view>

namespace zekodis {

std::string Cp1252ToUtf8(std::string_view cp1252);

// nullopt when the text is not valid UTF-8 or holds a character Windows-1252 cannot show.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

// For literals in tests and tools that are known to be representable.
std::string Cp1252(std::string_view utf8);

}  // namespace zekodis
