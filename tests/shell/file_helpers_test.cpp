/*
 * Exercises the file helpers that read at an offset, write whole buffers, close handles and grow
 * byte buffers, each reporting failures through the prompter it is given. The tests check both the
 * returned counts and which message ids the scripted prompter recorded, so silent outcomes (a
 * short read, a zero-length write, closing an unopened handle) are told apart from those that show
 * a box.
 */
#include "shell/file_helpers.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "message_ids.h"
#include "shell/scripted_prompter.h"
#include "support/temp_dir.h"

namespace zekodis {
namespace {

TEST(FileHelpersTest, ReadAtOffsetShortReadAndFailures) {
  TempDir dir;
  std::string path = dir.Write("data.bin", "0123456789");
  ScriptedPrompter ui;
  FileHandle f = FileHandle::Open(path, "rb");
  ASSERT_TRUE(f);
  char buf[16] = {};
  // The arguments are a count then an offset: 4 bytes from offset 3 of "0123456789" are "3456".
  EXPECT_EQ(ReadFileAt(ui, f, 4, 3, buf), 4);
  EXPECT_EQ(std::string(buf, 4), "3456");
  // From offset 8 only "89" remain, so 2 comes back with no box.
  EXPECT_EQ(ReadFileAt(ui, f, 16, 8, buf), 2);  // short read is not a failure
  EXPECT_EQ(ReadFileAt(ui, f, 0, 99, buf), 0);
  EXPECT_TRUE(ui.Boxes().empty());
  // A negative offset, and below a closed handle, each return -1, show kFileReadError and restore
  // the cursor once.
  EXPECT_EQ(ReadFileAt(ui, f, 4, -1, buf), -1);
  FileHandle closed;
  EXPECT_EQ(ReadFileAt(ui, closed, 4, 0, buf), -1);
  EXPECT_EQ(ui.AskedIds(), (std::vector<int>{msg::kFileReadError, msg::kFileReadError}));
  EXPECT_EQ(ui.cursorRestores, 2);
  EXPECT_TRUE(CloseFileChecked(ui, f));
  EXPECT_FALSE(f);
  EXPECT_TRUE(CloseFileChecked(ui, f));  // an unopened handle is ignored
}

TEST(FileHelpersTest, WriteAllAndWriteFailure) {
  TempDir dir;
  std::string path = (dir.path() / "out.bin").string();
  ScriptedPrompter ui;
  {
    FileHandle f = FileHandle::Open(path, "wb");
    EXPECT_EQ(WriteFileAll(ui, f, 3, "abc"), 1);
    // A zero-length write with no data still returns 1.
    EXPECT_EQ(WriteFileAll(ui, f, 0, nullptr), 1);
    EXPECT_TRUE(CloseFileChecked(ui, f));
  }
  EXPECT_EQ(std::filesystem::file_size(path), 3u);
  FileHandle readOnly = FileHandle::Open(path, "rb");
  // Writing through a handle opened "rb" fails with -1 and kFileWriteError.
  EXPECT_EQ(WriteFileAll(ui, readOnly, 3, "xyz"), -1);
  EXPECT_EQ(ui.AskedIds(), (std::vector<int>{msg::kFileWriteError}));
}

TEST(FileHelpersTest, AllocOrGrowSizesAndFailure) {
  ScriptedPrompter ui;
  std::vector<uint8_t> buf;
  ASSERT_TRUE(AllocOrGrow(ui, buf, 100, 5));
  EXPECT_EQ(buf.size(), 100u);  // a new buffer gets exactly the size
  buf[99] = 7;
  // A request at or below the current size leaves the buffer untouched.
  ASSERT_TRUE(AllocOrGrow(ui, buf, 50, 5));
  EXPECT_EQ(buf.size(), 100u);
  ASSERT_TRUE(AllocOrGrow(ui, buf, 101, 5));
  EXPECT_EQ(buf.size(), 201u);  // size + 20 * spare records
  EXPECT_EQ(buf[99], 7);
  // A size that cannot be allocated fails with message 0, whose text is the built-in no-memory
  // string, and keeps the old contents.
  EXPECT_FALSE(AllocOrGrow(ui, buf, SIZE_MAX - 1, 0));
  EXPECT_EQ(buf.size(), 201u);  // left as it was
  EXPECT_EQ(buf[99], 7);
  EXPECT_EQ(ui.AskedIds(), (std::vector<int>{0}));
  EXPECT_EQ(ui.Boxes()[0].text, "No hay memoria");
  FreeAndClear(buf);
  EXPECT_TRUE(buf.empty());
  EXPECT_EQ(buf.capacity(), 0u);
}

}  // namespace
}  // namespace zekodis
