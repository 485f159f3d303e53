/*
 * Saves and recovers a code file through a handle the chooser has already opened. The bytes come
 * from EncodeCodeFile or go to DecodeCodeFile, and the file is closed on every path, so the caller
 * must not close it again.
 */
#include "datawin/label_files.h"

namespace zekodis {

bool WriteCodeFile(Prompter& ui, FileHandle& file, LabelListKind list,
                   const std::vector<LabelRow>& rows) {
  const std::vector<uint8_t> bytes = EncodeCodeFile(list, rows);
  const bool written = WriteFileAll(ui, file, bytes.size(), bytes.data()) == 1;
  // CloseFileChecked is the left operand, so it runs even after a failed write; the result is true
  // only when both the write and the close succeed.
  return CloseFileChecked(ui, file) && written;
}

std::optional<std::vector<LabelRow>> ReadCodeFile(Prompter& ui, FileHandle& file,
                                                  LabelListKind list) {
  // One byte more than the file should hold tells a longer file from the right one.
  std::vector<uint8_t> bytes(CodeFileSize(list) + 1);
  // Example: a levels file asks for 2521 bytes. A file of 2521 bytes or more reads 2521, fails the
  // exact-size check and is refused with message 160.
  const int64_t read = ReadFileAt(ui, file, bytes.size(), 0, bytes.data());
  const bool closed = CloseFileChecked(ui, file);
  // A failed read or close gives nullopt before any decoding.
  if (read < 0 || !closed) return std::nullopt;
  // A short file is cut to the bytes actually read, so DecodeCodeFile sees its real length and
  // refuses it.
  bytes.resize(static_cast<size_t>(read));
  DecodedCodeFile decoded = DecodeCodeFile(list, bytes);
  if (decoded.error != 0) {
    ui.ShowError(decoded.error);
    return std::nullopt;
  }
  return std::move(decoded.rows);
}

}  // namespace zekodis
