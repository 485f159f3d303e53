#pragma once
// The numbered messages, generated from resources/messages.txt (see tools/msggen.cpp).

namespace zekodis {

struct MessageTableEntry {
  int id;
  const char* text;  // Windows-1252, at most 255 characters
};

extern const MessageTableEntry kMessageTable[];  // sorted by id
extern const int kMessageTableSize;

}  // namespace zekodis
