// Build tool: turns resources/messages.txt (UTF-8) into
//   message_ids.h      named constants for every message number
//   message_table.cpp  the table the portable core reads (Windows-1252 bytes)
//   messages.rc        the STRINGTABLE of zekodis.exe (Windows-1252)
//
// Source lines:   <id> <Name> "<text>"     (\n, \t, \" and \\ escapes inside the quotes)
// Blank lines and lines starting with '#' are ignored. Ids and names must be unique.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/codepage.h"

namespace {

struct Message {
  int id;
  std::string name;
  std::string cp1252;
  int line;
};

bool ParseQuoted(const std::string& s, size_t pos, std::string& out, std::string& error) {
  if (pos >= s.size() || s[pos] != '"') {
    error = "text must be in double quotes";
    return false;
  }
  ++pos;
  while (pos < s.size() && s[pos] != '"') {
    char c = s[pos++];
    if (c == '\\') {
      if (pos >= s.size()) break;
      char e = s[pos++];
      switch (e) {
        case 'n':
          out.push_back('\n');
          break;
        case 't':
          out.push_back('\t');
          break;
        case '"':
          out.push_back('"');
          break;
        case '\\':
          out.push_back('\\');
          break;
        default:
          error = std::string("unknown escape \\") + e;
          return false;
      }
    } else {
      out.push_back(c);
    }
  }
  if (pos >= s.size()) {
    error = "missing closing quote";
    return false;
  }
  for (size_t k = pos + 1; k < s.size(); ++k) {
    if (s[k] != ' ' && s[k] != '\t' && s[k] != '\r') {
      error = "text after the closing quote";
      return false;
    }
  }
  return true;
}

std::string CppLiteral(const std::string& bytes) {
  std::string out = "\"";
  bool lastWasHex = false;
  for (unsigned char c : bytes) {
    bool printable = c >= 0x20 && c < 0x7F && c != '"' && c != '\\' && c != '?';
    bool hexDigit = std::isxdigit(c) != 0;
    if (printable && !(lastWasHex && hexDigit)) {
      out.push_back(static_cast<char>(c));
      lastWasHex = false;
    } else if (printable) {
      out += "\" \"";
      out.push_back(static_cast<char>(c));
      lastWasHex = false;
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
      lastWasHex = true;
    }
  }
  out.push_back('"');
  return out;
}

std::string RcLiteral(const std::string& bytes) {
  std::string out = "\"";
  for (char c : bytes) {
    if (c == '"') {
      out += "\"\"";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out.push_back(c);
    }
  }
  out.push_back('"');
  return out;
}

bool WriteIfChanged(const std::string& path, const std::string& content) {
  std::ifstream in(path, std::ios::binary);
  if (in) {
    std::stringstream old;
    old << in.rdbuf();
    if (old.str() == content) return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: msggen messages.txt OUTDIR\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot open\n";
    return 1;
  }
  std::vector<Message> messages;
  std::map<int, int> ids;
  std::map<std::string, int> names;
  std::string line;
  int lineNo = 0;
  bool failed = false;
  auto fail = [&](int at, const std::string& why) {
    std::cerr << argv[1] << ":" << at << ": " << why << "\n";
    failed = true;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t p = line.find_first_not_of(" \t");
    if (p == std::string::npos || line[p] == '#') continue;
    size_t idEnd = line.find_first_of(" \t", p);
    if (idEnd == std::string::npos) {
      fail(lineNo, "expected: id Name \"text\"");
      continue;
    }
    std::string idText = line.substr(p, idEnd - p);
    if (idText.find_first_not_of("0123456789") != std::string::npos || idText.size() > 5) {
      fail(lineNo, "bad id '" + idText + "'");
      continue;
    }
    size_t nameStart = line.find_first_not_of(" \t", idEnd);
    size_t nameEnd =
        nameStart == std::string::npos ? nameStart : line.find_first_of(" \t", nameStart);
    if (nameEnd == std::string::npos) {
      fail(lineNo, "expected: id Name \"text\"");
      continue;
    }
    std::string name = line.substr(nameStart, nameEnd - nameStart);
    bool nameOk = !name.empty() && std::isupper(static_cast<unsigned char>(name[0]));
    for (char c : name)
      nameOk = nameOk && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    if (!nameOk) {
      fail(lineNo, "bad name '" + name + "' (letters and digits, starting with a capital)");
      continue;
    }
    size_t textStart = line.find_first_not_of(" \t", nameEnd);
    std::string utf8, error;
    if (textStart == std::string::npos || !ParseQuoted(line, textStart, utf8, error)) {
      fail(lineNo, error.empty() ? "missing text" : error);
      continue;
    }
    Message m{std::stoi(idText), name, "", lineNo};
    auto converted = zekodis::Utf8ToCp1252(utf8);
    if (!converted) {
      fail(lineNo, "not UTF-8, or a character that Windows-1252 does not have");
      continue;
    }
    m.cp1252 = *converted;
    if (m.cp1252.size() > 255) fail(lineNo, "text longer than 255 characters");
    if (auto it = ids.find(m.id); it != ids.end()) {
      fail(lineNo, "id " + idText + " already used at line " + std::to_string(it->second));
      continue;
    }
    if (auto it = names.find(name); it != names.end()) {
      fail(lineNo, "name " + name + " already used at line " + std::to_string(it->second));
      continue;
    }
    ids[m.id] = lineNo;
    names[name] = lineNo;
    messages.push_back(m);
  }
  if (failed) return 1;
  std::sort(messages.begin(), messages.end(),
            [](const Message& a, const Message& b) { return a.id < b.id; });

  const std::string outDir = argv[2];
  std::ostringstream h;
  h << "// Generated from resources/messages.txt. Do not edit.\n#pragma once\n\n"
       "namespace zekodis::msg {\n\n";
  for (const auto& m : messages) h << "inline constexpr int k" << m.name << " = " << m.id << ";\n";
  h << "\n}  // namespace zekodis::msg\n";

  std::ostringstream cpp;
  cpp << "// Generated from resources/messages.txt. Do not edit.\n"
         "#include \"shell/message_table.h\"\n\nnamespace zekodis {\n\n"
         "const MessageTableEntry kMessageTable[] = {\n";
  for (const auto& m : messages) cpp << "    {" << m.id << ", " << CppLiteral(m.cp1252) << "},\n";
  cpp << "};\n\nconst int kMessageTableSize = " << messages.size()
      << ";\n\n}  // namespace zekodis\n";

  std::ostringstream rc;
  rc << "// Generated from resources/messages.txt. Do not edit. Windows-1252.\n"
        "STRINGTABLE\nBEGIN\n";
  for (const auto& m : messages) rc << "  " << m.id << ", " << RcLiteral(m.cp1252) << "\n";
  rc << "END\n";

  bool ok = WriteIfChanged(outDir + "/message_ids.h", h.str()) &&
            WriteIfChanged(outDir + "/message_table.cpp", cpp.str()) &&
            WriteIfChanged(outDir + "/messages.rc", rc.str());
  if (!ok) {
    std::cerr << "msggen: cannot write into " << outDir << "\n";
    return 1;
  }
  return 0;
}
