// The auxiliary files: colour tables, palettes and print fonts, through their flow.
#include <gtest/gtest.h>

#include "database/aux_files.h"
#include "database/byte_order.h"
#include "database/file_flows.h"
#include "shell/messages.h"
#include "support/flow_result_print.h"
#include "support/temp_dir.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

// Turns a literal into the byte vector the readers take.
std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(FileFlowAuxTest, ColourTablesAreTakenWholeWhenTheirLengthAndColoursAreRight) {
  ScriptedPrompter ui;
  std::vector<uint8_t> tables(kColourTablesFileSize, 0);
  std::vector<uint8_t> file(kColourTablesFileSize, 0x11);
  // Dwords 64 to 143 get a value whose top byte is zero; bad later puts a non-zero top byte at 143
  // and is rejected with kDataError.
  for (int i = 64; i <= 143; ++i) PutDword(file.data() + 4 * i, 0x00FFFFFF);
  EXPECT_EQ(ReadColourTablesFile(file, "c.cod", tables, ui), 1);
  EXPECT_EQ(tables, file);

  std::vector<uint8_t> bad = file;
  PutDword(bad.data() + 4 * 143, 0x01000000);
  std::vector<uint8_t> shorter(kColourTablesFileSize - 1, 0);
  // Each rejected file asks once and leaves tables as the first read set it.
  EXPECT_EQ(ReadColourTablesFile(bad, "c.cod", tables, ui), 0);
  EXPECT_EQ(ReadColourTablesFile(shorter, "c.cod", tables, ui), 0);
  EXPECT_EQ(ui.AskedIds(), (std::vector<int>{msg::kDataError, msg::kWrongFileLength}));
  // The length message is followed by the file name on its own line.
  EXPECT_EQ(ui.Boxes()[1].text, std::string(LoadMessage(msg::kWrongFileLength)) + "\nc.cod");
  EXPECT_EQ(tables, file);
}

TEST(FileFlowAuxTest, PalettesReadWriteAndStopEarly) {
  ScriptedPrompter ui;
  std::vector<uint8_t> tables(kColourTablesFileSize, 0);
  // Palette colours start at dword 80, byte offset 320; colour i has low byte 3i, so the second
  // colour prints as 3 2 1.
  for (int i = 0; i < kPaletteColours; ++i)
    PutDword(tables.data() + 4 * (80 + i), 0x010203u * i & 0xFFFFFF);
  std::vector<uint8_t> text = FormatPalette(tables);
  EXPECT_EQ(std::string(text.begin(), text.begin() + 31),
            "JASC-PAL\r\n0100\r\n256\r\n0 0 0\r\n3 2");
  std::vector<uint8_t> back(kColourTablesFileSize, 0xAA);
  EXPECT_EQ(ReadPaletteFile(text, back, ui), 1);
  // Only the palette part, from byte 320 on, is compared.
  EXPECT_TRUE(std::equal(back.begin() + 320, back.end(), tables.begin() + 320));

  std::vector<uint8_t> partial(kColourTablesFileSize, 0xAA);
  // A file that stops after one full colour is still accepted: bytes 1 2 3 are stored low first as
  // 0x030201, and the next dword keeps its 0xAA fill.
  EXPECT_EQ(ReadPaletteFile(Bytes("JASC-PAL\r\n0100\r\n256\r\n1 2 3\r\n4 5"), partial, ui), 1);
  EXPECT_EQ(GetDword(partial.data() + 320), 0x030201u);
  EXPECT_EQ(GetDword(partial.data() + 324), 0xAAAAAAAAu);
  EXPECT_TRUE(ui.AskedIds().empty());

  // A channel above 255, a non-numeric count line and a count of 2 each fail with kDataError.
  for (std::string_view bad :
       {"JASC-PAL\r\n0100\r\n256\r\n1 2 300\r\n", "JASC-PAL\r\n0100\r\nxyz 1 2 3 4 5 6 7",
        "JASC-PAL\r\n0100\r\n2\r\n1 2"}) {
    ScriptedPrompter asked;
    EXPECT_EQ(ReadPaletteFile(Bytes(bad), partial, asked), 0) << bad;
    EXPECT_EQ(asked.AskedIds(), std::vector<int>{msg::kDataError});
  }
}

TEST(FileFlowAuxTest, FlowWritesAndReadsPrintFontsAndPalettes) {
  TempDir dir;
  TimetableDocument doc;
  ScriptedPrompter ui;
  ScriptedFileDialogs dialogs;
  FileFlowHost host;
  FileFlowContext ctx{doc, ui, dialogs, PortableFileSystem(), host};
  doc.fileName = (dir.path() / "centro").string();
  std::vector<uint8_t> tables(kColourTablesFileSize, 0), fonts(kPrintFontsFileSize, 0x41);
  AuxFileData data{tables, fonts, {}};

  dialogs.Choose((dir.path() / "letras.txt").string());
  // The chosen .txt extension becomes .fue, and the dialog proposes the document's base name.
  ASSERT_EQ(AuxFileFlow(ctx, kAuxPrintFonts, FileFlowMode::kSaveWithDialog, data),
            FlowResult::kDone);
  EXPECT_EQ(dir.Read("letras.fue"), std::string(kPrintFontsFileSize, 'A'));
  EXPECT_EQ(dialogs.requests()[0].fileName, "centro");
  EXPECT_EQ(dialogs.requests()[0].patterns, std::vector<std::string>{"*.fue"});

  std::fill(fonts.begin(), fonts.end(), 0);
  // The first choice does not exist, so kFileNotFound is shown and the dialog comes back; the
  // second, given without an extension, opens letras.fue.
  dialogs.Choose((dir.path() / "nada").string()).Choose((dir.path() / "letras").string());
  ASSERT_EQ(AuxFileFlow(ctx, kAuxPrintFonts, FileFlowMode::kOpen, data), FlowResult::kDone);
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kFileNotFound});
  EXPECT_EQ(fonts, std::vector<uint8_t>(kPrintFontsFileSize, 0x41));

  dir.Write("corto.fue", "abc");
  dialogs.Choose((dir.path() / "corto.fue").string());
  // A three-byte fonts file has the wrong length and fails the flow.
  EXPECT_EQ(AuxFileFlow(ctx, kAuxPrintFonts, FileFlowMode::kOpen, data), FlowResult::kFailed);
  EXPECT_EQ(ui.AskedIds().back(), msg::kWrongFileLength);

  PutDword(tables.data() + 4 * 80, 0x123456);
  dialogs.Choose((dir.path() / "p.pal").string());
  ASSERT_EQ(AuxFileFlow(ctx, kAuxPalette, FileFlowMode::kSaveWithDialog, data), FlowResult::kDone);
  // After the 21-byte header, colour 0x123456 is written low byte first in decimal: 86 52 18.
  EXPECT_EQ(dir.Read("p.pal").substr(21, 10), "86 52 18\r\n");

  dialogs.Choose("x");
  doc.fileName.clear();
  // With no document name, the text dialog proposes DIVA_ASIGNAT.TXT.
  EXPECT_EQ(AuxFileFlow(ctx, kAuxText, FileFlowMode::kOpen, data), FlowResult::kCancelled);
  EXPECT_EQ(dialogs.requests().back().fileName, "DIVA_ASIGNAT.TXT");
}

}  // namespace
}  // namespace zekodis
