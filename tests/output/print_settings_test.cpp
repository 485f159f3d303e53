// What printing keeps: the title dialog's settings in the settings file's options block and the
// print fonts block of the document, checked byte by byte.
#include "output/print_settings.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "shell/messages.h"

namespace zekodis {
namespace {

// LoadPrintChoices reads, from each mask, only the bit of the family passed. With a colour mask of
// 0b10100, families 4 and 16 load colourPrinting true, while families 1 and 2 load it false. The
// date-and-time bit, the notes bit and the right footer read the same for all four families
// checked.
TEST(PrintChoicesSettings, LoadTakesTheFamilysBitOfEachMask) {
  SettingsFile s;
  s.SetColourPrintouts(0b10100);    // families 4 and 16 in colour
  s.SetSeveralFontsPrintouts(0b1);  // family 1 with several fonts
  s.SetByte(2718, 0x20);            // "Imprimir fecha y hora"
  s.SetByte(2623, 0x08);            // "Imprimir notas" of the title dialog
  s.SetRightFooter("Centro Norte");
  struct Case {
    uint32_t bit;
    bool colour, several;
  } cases[] = {{1, false, true}, {4, true, false}, {16, true, false}, {2, false, false}};
  for (const Case& c : cases) {
    const PrintChoices p = LoadPrintChoices(s, c.bit);
    SCOPED_TRACE(c.bit);
    EXPECT_EQ(p.colourPrinting, c.colour);
    EXPECT_EQ(p.severalFonts, c.several);
    EXPECT_TRUE(p.printDateTime);
    EXPECT_TRUE(p.printNotes);
    EXPECT_TRUE(p.printCentreName);
    EXPECT_FALSE(p.preview);
    EXPECT_EQ(p.rightFooter, "Centro Norte");
  }
  // Setting each byte to all bits but 0x20, then all bits but 0x08, turns off only date-and-time
  // and notes. This shows each choice reads its own bit, not the whole byte.
  s.SetByte(2718, 0xDF);
  s.SetByte(2623, 0xF7);
  EXPECT_FALSE(LoadPrintChoices(s, 1).printDateTime);
  EXPECT_FALSE(LoadPrintChoices(s, 1).printNotes);
}

// StorePrintChoices for family 4 clears bit 4 of the colour mask (0b10101 becomes 0b10001) and
// sets it in the several-fonts mask (0b10000 becomes 0b10100). It ORs 0x20 into 0x01 to give 0x21,
// and 0x08 into 0x42 to give 0x4A. The 40-character footer is stored as its first 35.
TEST(PrintChoicesSettings, StoreChangesOnlyTheFamilysBitsAndTheDialogsSettings) {
  SettingsFile s;
  s.SetColourPrintouts(0b10101);
  s.SetSeveralFontsPrintouts(0b10000);
  s.SetByte(2718, 0x01);
  s.SetByte(2623, 0x42);
  PrintChoices c;
  c.colourPrinting = false;
  c.severalFonts = true;
  c.printDateTime = true;
  c.printNotes = true;
  c.rightFooter = std::string(40, 'p');
  StorePrintChoices(s, 4, c);
  EXPECT_EQ(s.ColourPrintouts(), 0b10001u);
  EXPECT_EQ(s.SeveralFontsPrintouts(), 0b10100u);
  EXPECT_EQ(s.Byte(2718), 0x21);
  EXPECT_EQ(s.Byte(2623), 0x4A);
  EXPECT_EQ(s.RightFooter(), std::string(35, 'p'));

  // Printing with defaults writes the masks back and nothing else.
  c.colourPrinting = true;
  c.severalFonts = false;
  c.printDateTime = false;
  c.rightFooter = "otro";
  // StorePrintMasks for family 16: the colour mask already has bit 16, so it stays 0b10001, and
  // several fonts false clears bit 16, leaving 0b00100. Byte 2718 and the footer keep what
  // StorePrintChoices wrote, although c now asks otherwise.
  StorePrintMasks(s, 16, c);
  EXPECT_EQ(s.ColourPrintouts(), 0b10001u);
  EXPECT_EQ(s.SeveralFontsPrintouts(), 0b00100u);
  EXPECT_EQ(s.Byte(2718), 0x21);
  EXPECT_EQ(s.RightFooter(), std::string(35, 'p'));
}

// Each byte holds (i * 7 + 3) cut to a byte, so a setter writing outside its field changes a byte
// away from this pattern.
class PrintFontsBlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (size_t i = 0; i < bytes_.size(); ++i) bytes_[i] = static_cast<uint8_t>(i * 7 + 3);
  }
  std::array<uint8_t, kPrintFontsBlockSize> bytes_{};
  PrintFontsBlock block_{bytes_};
};

// The kind bytes start at 496, one per role. The low seven bits are the point size and 0x80 is
// landscape, so 12 with landscape is 0x8C. A stored 0 starts at 9 points. A size of 200 is held at
// 127: 0xFF with landscape, 0x7F without. The neighbouring bytes 497 and 499 keep their pattern.
TEST_F(PrintFontsBlockTest, KindByteHoldsSizeAndLandscape) {
  bytes_[496 + 2] = 0;
  EXPECT_EQ(block_.StoredPoints(2), 0);
  EXPECT_EQ(block_.StartingPoints(2), 9);
  EXPECT_FALSE(block_.Landscape(2));

  block_.SetStoredPoints(2, 12);
  EXPECT_EQ(bytes_[498], 12);
  block_.SetLandscape(2, true);
  EXPECT_EQ(bytes_[498], 0x8C);
  EXPECT_EQ(block_.StartingPoints(2), 12);
  block_.SetStoredPoints(2, 200);  // at most 127, the landscape bit kept
  EXPECT_EQ(bytes_[498], 0xFF);
  block_.SetLandscape(2, false);
  EXPECT_EQ(bytes_[498], 0x7F);
  EXPECT_EQ(bytes_[497], static_cast<uint8_t>(497 * 7 + 3));
  EXPECT_EQ(bytes_[499], static_cast<uint8_t>(499 * 7 + 3));

  bytes_[496 + 4] = 0x8A;
  EXPECT_EQ(block_.StoredPoints(4), 10);
  EXPECT_TRUE(block_.Landscape(4));
}

// Record 4 starts at 240 and record 5 at 300, so records are 60 bytes apart. Within a record,
// weight is at +16, italic at +20 and the face at +28. Words are little-endian: -40 is 0xFFD8 and
// 700 is 0x02BC. The point word for kFontDate sits at 494, low byte first.
TEST_F(PrintFontsBlockTest, FontsAndTheirPointSizesAtTheirPlaces) {
  LogFontRecord font;
  font.height = -40;
  font.weight = 700;
  font.italic = 1;
  font.SetFace("Arial");
  block_.SetFont(kFontTeachers, font);
  block_.SetPoints(kFontDate, 0x0102);
  EXPECT_EQ(bytes_[240], 0xD8);  // height -40 at the start of record 4
  EXPECT_EQ(bytes_[241], 0xFF);
  EXPECT_EQ(bytes_[256], 0xBC);  // weight 700
  EXPECT_EQ(bytes_[260], 1);
  EXPECT_EQ(bytes_[268], 'A');
  EXPECT_EQ(bytes_[239], static_cast<uint8_t>(239 * 7 + 3));  // record 3 untouched
  EXPECT_EQ(bytes_[300], static_cast<uint8_t>(300 * 7 + 3));  // record 5 untouched
  EXPECT_EQ(bytes_[494], 0x02);
  EXPECT_EQ(bytes_[495], 0x01);
  EXPECT_EQ(block_.Font(kFontTeachers), font);
  EXPECT_EQ(block_.Points(kFontDate), 0x0102);
}

// ResetFonts rewrites every role's record and point word; bytes_[0] and the 'C' at 28 are the
// first record's height and face. The 32 kind bytes from 496 keep the fill pattern.
TEST_F(PrintFontsBlockTest, ResetGivesCourierNewAtNinePointsAndKeepsTheKinds) {
  block_.ResetFonts();
  LogFontRecord courier;
  courier.SetFace("Courier New");
  for (int role = 0; role < kPrintFontCount; ++role) {
    EXPECT_EQ(block_.Font(role), courier) << role;
    EXPECT_EQ(block_.Points(role), 9) << role;
  }
  EXPECT_EQ(bytes_[0], 0);
  EXPECT_EQ(bytes_[28], 'C');
  for (size_t i = 496; i < 528; ++i) EXPECT_EQ(bytes_[i], static_cast<uint8_t>(i * 7 + 3)) << i;
}

// The low 16 bits of the id select the first message and the high 16 bits an optional second,
// which is appended after it; 0 gives an empty text. DefaultsPrintTitle keeps at most 98
// characters.
TEST(PrintTitle, MessagesOfTheTitleId) {
  EXPECT_EQ(PrintTitleText(msg::kTotalCaption), "Total: ");
  EXPECT_EQ(PrintTitleText((uint32_t{msg::kHoursUnassignedCaption} << 16) | msg::kTotalCaption),
            "Total: (Horas - Sin asignar a prof.)");
  EXPECT_EQ(PrintTitleText(0), "");
  EXPECT_EQ(DefaultsPrintTitle(std::string(120, 't')), std::string(98, 't'));
  EXPECT_EQ(DefaultsPrintTitle("Notas:"), "Notas:");
}

// Blanks around each part are trimmed, and a blank between driver and port separates them when the
// second comma is missing. Absent parts come back empty.
TEST(DefaultPrinter, DeviceDriverAndPortOfTheProfileValue) {
  struct Case {
    const char* value;
    DefaultPrinterName expected;
  } cases[] = {
      {"HP LaserJet 4,winspool,Ne00:", {"HP LaserJet 4", "winspool", "Ne00:"}},
      {"PDF,winspool Ne01:", {"PDF", "winspool", "Ne01:"}},
      {"A, drv ,  LPT1:", {"A", "drv", "LPT1:"}},
      {",,,", {"", "", ""}},
      {"Solo", {"Solo", "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseDefaultPrinter(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace zekodis
