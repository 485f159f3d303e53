#pragma once
// The HTML page of a general listing of the distribution ("Salida HTML"): the template lines of
// the string table, one block per department with its heading, level rows, subjects, totals and
// teachers, each row in a borderless table whose cells are as wide as the screen shows them,
// names in the colours of a colour table, notes under their rows. CR LF line ends, Windows-1252.
//
// Every text that comes from the data or was typed by the user is written with "&", "<" and ">"
// escaped, so that a name like "Lengua & Literatura" cannot break the page; the template lines
// and the page's own markup ("&nbsp" included) are written as they are.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/file_flows.h"
#include "database/timetable_document.h"
#include "distribution/distribution_model.h"
#include "distribution/general_listing.h"
#include "output/page_layout.h"

namespace zekodis {

// The choices of dialog TituloHtml's colour group: tables 1 to 4 (0..3) or "Ninguna".
inline constexpr int kHtmlNoColourTable = 4;
inline constexpr int kHtmlColourChoices = 5;
// The record read for a table: its first twelve colours.
inline constexpr size_t kHtmlColourRecordSize = 4 * kColourTableEntries;  // 48
// Entries of a colour table the page uses.
inline constexpr int kHtmlSubjectsColour = 0;
inline constexpr int kHtmlTeachersColour = 6;
inline constexpr int kHtmlPageTextColour = 10;

// Where the record of colour table `choice` (0..3) lies in the settings file.
size_t HtmlColourRecordOffset(int choice);
PrintColourTable DecodeHtmlColourRecord(std::span<const uint8_t, kHtmlColourRecordSize> bytes);

struct HtmlColours {
  bool none = true;  // "Ninguna": the template's colours stay as they are
  PrintColourTable table{};
  // The system's colours that stand in for "no colour": window text and window background.
  uint32_t windowText = 0x000000;
  uint32_t window = 0xFFFFFF;
};

// The colour the page writes for an entry of the table: a colour with any of its top eight bits
// set is no colour, and then entries below 10 take the window text colour (even entries) or the
// window colour (odd ones), entries from 10 on black.
uint32_t HtmlEntryColour(const HtmlColours& colours, int entry);
// Six lowercase hexadecimal digits: red, green, blue (a Windows colour has red in its low byte).
std::string HtmlColourDigits(uint32_t colour);

// "&", "<" and ">" as the page writes them.
std::string HtmlEscaped(std::string_view text);

struct HtmlListing {
  const TimetableDocument* doc = nullptr;
  const DistributionList* rows = nullptr;  // department by department, ascending
  ListingVariant variant = ListingVariant::kDistribution;
  ListingLabels labels;
  bool printNotes = false;
  std::string title;       // empty: no title heading
  std::string centreName;  // lines separated by character 160; empty: no centre heading
  int charWidth = 8;       // the screen's fixed-pitch character width, in pixels
  HtmlColours colours;
};

// The page in the pieces it is written in, each ending with its line end (the last one with the
// page's end).
std::vector<std::string> HtmlPage(const HtmlListing& listing);

// Asks the file name with the save dialog of HTML files and writes the page safely (a write
// failure leaves no file behind and shows message 166); message 621 "Terminado correctamente"
// when it was written. kDone, kCancelled at the dialog or the overwrite question, kFailed after
// a message.
FlowResult SaveHtmlPage(FileFlowContext& ctx, const std::vector<std::string>& page);

}  // namespace zekodis
