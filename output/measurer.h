#pragma once
// How the page model learns the size of printed text. The print engine measures on the printer
// through GDI; the tests measure with a fixed-width fake. Lengths are in printer pixels.
#include <string_view>

namespace zekodis {

// The eight fonts of the several-fonts mode, in the order PrintFontsBlock keeps them.
enum PrintFontRole : int {
  kFontGeneral = 0,
  kFontSubjects = 1,
  kFontGroups = 2,
  kFontRooms = 3,
  kFontTeachers = 4,
  kFontFootNotes = 5,  // "Notas pie"
  kFontTitle = 6,
  kFontDate = 7,
};
inline constexpr int kPrintFontCount = 8;
// Fonts 0..4 may decide the width of a character column and the height of a line.
inline constexpr int kLayoutFontCount = 5;

// A font of the printout. In single-font mode only font 0 exists: the printout's font and, bold,
// its heading copy. In several-fonts mode font is a role above; bold is font 0 at weight 700.
struct FontChoice {
  int font = kFontGeneral;
  bool bold = false;
  bool operator==(const FontChoice&) const = default;
};

inline constexpr FontChoice kNormalFont{kFontGeneral, false};
inline constexpr FontChoice kBoldFont{kFontGeneral, true};

// The text metrics of a font as the printer reports them.
struct FontMetrics {
  int height = 0;
  int averageWidth = 0;
  int maxWidth = 0;
  int internalLeading = 0;
  int externalLeading = 0;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual FontMetrics Metrics(FontChoice font) const = 0;
  // The extent of the text printed on one line, without prefix processing.
  virtual int TextWidth(std::string_view text, FontChoice font) const = 0;
  virtual int TextHeight(std::string_view text, FontChoice font) const = 0;
};

}  // namespace zekodis
