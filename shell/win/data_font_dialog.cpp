#include "shell/win/data_font_dialog.h"

#include <windows.h>
#include <commdlg.h>

#include <algorithm>
#include <cstring>

#include "database/parameter_normalisation.h"
#include "shell/frame_commands.h"
#include "shell/win/editor_host.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/shared_gdi.h"

namespace zekodis::win {
namespace {

constexpr int kSmallestPoints = 2;
constexpr int kLargestPoints = 9;

// Keeps the chosen description in the document, which carries the data font in its file.
void StoreInDocument(const LOGFONTA& font) {
  auto& block = Document().dataFont;
  std::memcpy(block.data(), &font, std::min(block.size(), sizeof font));
}

// The data font's character is the one the cell sizes are checked against, on loading and on
// restoring an undo snapshot as well.
void FollowDataFont() {
  SetEditorFont(Program().gdi.dataFont);
  Undo().SetCharacterCell(DataCharacterCell());
}

// The font a document's description names; false when it names no face.
bool FontOfDescription(std::span<const uint8_t> description, LOGFONTA& font) {
  font = LOGFONTA{};
  std::memcpy(&font, description.data(), std::min(description.size(), sizeof font));
  font.lfFaceName[LF_FACESIZE - 1] = '\0';
  return font.lfFaceName[0] != '\0';
}

}  // namespace

CharacterCell DataCharacterCell() {
  SIZE c = Program().gdi.dataChar;
  if (c.cx <= 0 || c.cy <= 0) return {};
  return {static_cast<int>(c.cx), static_cast<int>(c.cy)};
}

void TakeDocumentDataFont() {
  LOGFONTA font{};
  if (!FontOfDescription(Document().dataFont, font)) return;
  SetDataFont(font);
  FollowDataFont();
}

std::optional<CharacterCell> MeasureDataFont(std::span<const uint8_t> description) {
  LOGFONTA font{};
  if (!FontOfDescription(description, font)) return std::nullopt;
  HFONT created = CreateFontIndirectA(&font);
  if (created == nullptr) return std::nullopt;
  SIZE c = DataFontCharacter(created);
  DeleteObject(created);
  if (c.cx <= 0 || c.cy <= 0) return std::nullopt;
  return CharacterCell{static_cast<int>(c.cx), static_cast<int>(c.cy)};
}

void ChooseDataFont(HWND owner) {
  Program().helpContext = kCmdDataFont;
  LOGFONTA font{};
  if (Program().gdi.dataFont != nullptr) GetObjectA(Program().gdi.dataFont, sizeof font, &font);
  CHOOSEFONTA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpLogFont = &font;
  dialog.Flags = CF_SCREENFONTS | CF_SCRIPTSONLY | CF_LIMITSIZE | CF_INITTOLOGFONTSTRUCT;
  dialog.nSizeMin = kSmallestPoints;
  dialog.nSizeMax = kLargestPoints;
  BOOL accepted = FALSE;
  {
    ModalScope modal;
    accepted = ChooseFontA(&dialog);
  }
  if (!accepted) return;
  SetDataFont(font);
  StoreInDocument(font);
  FollowDataFont();
  ApplyDataFontCell(Document(), DataCharacterCell());
}

}  // namespace zekodis::win
