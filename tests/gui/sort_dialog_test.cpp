// Dialog OrdenarDatosAP under Wine: the offered keys in order and alphabetically, the current
// and new key lists, and what "Aceptar" and "Cancelar" leave in the document.
#include "datawin/win/sort_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datawin/sort_keys.h"
#include "gui/gui_support.h"
#include "resources/resource_ids.h"
#include "shell/codepage.h"
#include "shell/settings_file.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::gui {
namespace {

std::vector<std::string> ListTexts(HWND list) {
  std::vector<std::string> texts;
  // Each entry is converted from code page 1252, so accented texts compare equal to the UTF-8
  // literals.
  int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    char text[128] = {};
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    texts.push_back(Cp1252ToUtf8(text));
  }
  return texts;
}

std::string SelectedText(HWND list) {
  auto i = SendMessageA(list, LB_GETCURSEL, 0, 0);
  // With no selection, LB_ERR gives an empty string.
  if (i == LB_ERR) return {};
  char text[128] = {};
  SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
  return Cp1252ToUtf8(text);
}

void ChooseField(HWND dialog, int index, bool descending) {
  // The direction radio is set before the double-click, because the field is added with the
  // checked direction. For example, index 1 with descending gives "D-Abrev.".
  CheckRadioButton(dialog, IDC_SORT_ASCENDING, IDC_SORT_DESCENDING,
                   descending ? IDC_SORT_DESCENDING : IDC_SORT_ASCENDING);
  HWND list = GetDlgItem(dialog, IDC_SORT_FIELDS);
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  // LBN_DBLCLK is sent straight to the dialog, as if the entry had been double-clicked.
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_SORT_FIELDS, LBN_DBLCLK),
               reinterpret_cast<LPARAM>(list));
}

void PressButton(HWND dialog, int id) {
  // Focus moves to the button before the click is posted, as a real press would do. Posting lets
  // the handler return before the modal loop ends.
  SetFocus(GetDlgItem(dialog, id));
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

class SortDialogGuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TimetableDocument& doc = win::Document();
    // The document is reset and four teachers are appended, each with its abbreviation equal to
    // its name. Records 1 to 4 are those teachers in this order, so record 0 is the one present
    // before them.
    ASSERT_TRUE(doc.ResetDocument(win::Ui(), true));
    for (const char* a : {"PEA", "gom", "ALV", "Ruiz"}) {
      TeacherRecord t = doc.TeacherAt(doc.AddRecord(win::Ui(), kTeachers));
      t.SetAbbreviation(a);
      t.SetName(a);
    }
    SortKeys keys;
    // The current keys are Nombre ascending and Nivel descending. Only the second key is
    // descending, so descendingMask is 2, which the cancel test reads back.
    keys.Append(kKeyName, false);
    keys.Append(kKeyLevel, true);
    WriteSortKeys(doc, kTeachers, keys);
    // The cancelled bit and 0x03 are set here. Accepting leaves the flags at 0, while cancelling
    // leaves them as they are.
    SetOrderFlags(doc, kTeachers, kOrderCancelledBit | 0x03);
    // The alphabetical listing is turned off, so the fields are first offered in their fixed
    // order.
    win::Settings().SetFlag(opt::SortAlphabetical(kTeachers), false);
  }
  // Returns the record numbers in display order.
  std::vector<int> Shown() {
    std::vector<int> order;
    for (int p = 0; p < win::Document().Count(kTeachers); ++p) {
      order.push_back(win::Document().RecordAtPosition(kTeachers, p));
    }
    return order;
  }
};

TEST_F(SortDialogGuiTest, OffersTheKeysInOrderAndAcceptSorts) {
  TestFrame frame;
  OnNextBox([&](HWND box) {
    EXPECT_EQ(Cp1252ToUtf8(WindowText(box)), "Elija campos para ordenación de Profesores");
    HWND fields = GetDlgItem(box, IDC_SORT_FIELDS);
    EXPECT_EQ(ListTexts(fields),
              (std::vector<std::string>{"Introd", "Abrev.", "Nombre", "Nivel", "Tipo", "Código",
                                        "Cargo", "Horas semanales", "NivAl (Nivel alfabético)",
                                        "Nombre1", "Apellido1", "Apellido2"}));
    EXPECT_EQ(ListTexts(GetDlgItem(box, IDC_SORT_CURRENT)),
              (std::vector<std::string>{"A-Nombre", "D-Nivel"}));
    EXPECT_TRUE(ListTexts(GetDlgItem(box, IDC_SORT_NEW)).empty());
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(box, IDC_SORT_REMOVE_LAST)));
    EXPECT_EQ(IsDlgButtonChecked(box, IDC_SORT_ASCENDING), BST_CHECKED);
    // While the dialog is open the document reports no keys. After Cancel, the other test reads
    // the two old keys again.
    EXPECT_EQ(ReadSortKeys(win::Document(), kTeachers).Count(), 0);

    ChooseField(box, 1, true);   // D-Abrev.
    ChooseField(box, 3, false);  // A-Nivel
    ChooseField(box, 4, false);  // A-Tipo
    EXPECT_EQ(ListTexts(GetDlgItem(box, IDC_SORT_NEW)),
              (std::vector<std::string>{"D-Abrev.", "A-Nivel", "A-Tipo"}));
    // Remove-last drops "A-Tipo", the field added last, and stays enabled while entries remain.
    SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDC_SORT_REMOVE_LAST, BN_CLICKED), 0);
    EXPECT_EQ(ListTexts(GetDlgItem(box, IDC_SORT_NEW)),
              (std::vector<std::string>{"D-Abrev.", "A-Nivel"}));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(box, IDC_SORT_REMOVE_LAST)));

    // Alphabetical: the list is filled again and "Horas semanales" stays selected.
    SendMessageA(fields, LB_SETCURSEL, 7, 0);
    CheckDlgButton(box, IDC_SORT_ALPHABETICAL, BST_CHECKED);
    SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDC_SORT_ALPHABETICAL, BN_CLICKED), 0);
    EXPECT_EQ(ListTexts(fields),
              (std::vector<std::string>{"Introd", "Abrev.", "Apellido1", "Apellido2", "Cargo",
                                        "Código", "Horas semanales", "NivAl (Nivel alfabético)",
                                        "Nivel", "Nombre", "Nombre1", "Tipo"}));
    EXPECT_EQ(SelectedText(fields), "Horas semanales");
    SaveScreenshot("sort-dialog");
    PressButton(box, IDOK);
  });
  // The call returns 1 on "Aceptar" and -1 on "Cancelar".
  EXPECT_EQ(win::ChooseSortKeys(kTeachers, frame.hwnd()), 1);
  EXPECT_EQ(win::ModalDepth(), 0);
  SortKeys keys = ReadSortKeys(win::Document(), kTeachers);
  ASSERT_EQ(keys.Count(), 2);
  EXPECT_EQ(keys.ids[0], kKeyAbbreviation);
  EXPECT_EQ(keys.ids[1], kKeyLevel);
  // A mask of 1 means only the first key, Abrev., is descending.
  EXPECT_EQ(keys.descendingMask, 1);
  EXPECT_EQ(OrderFlags(win::Document(), kTeachers), 0);
  // Abbreviations from Z to A, teacher 1 first: Ruiz, PEA, gom, ALV.
  EXPECT_EQ(Shown(), (std::vector<int>{0, 4, 1, 2, 3}));
  // Accepting stores the alphabetical choice in the settings.
  EXPECT_TRUE(win::Settings().Flag(opt::SortAlphabetical(kTeachers)));
}

TEST_F(SortDialogGuiTest, CancelKeepsTheKeysFlagsAndOrder) {
  TestFrame frame;
  OnNextBox([&](HWND box) {
    // A descending Nombre is added to the new list before cancelling, so cancelling has something
    // to discard.
    ChooseField(box, 2, true);
    PressButton(box, IDCANCEL);
  });
  EXPECT_EQ(win::ChooseSortKeys(kTeachers, frame.hwnd()), -1);
  SortKeys keys = ReadSortKeys(win::Document(), kTeachers);
  ASSERT_EQ(keys.Count(), 2);
  EXPECT_EQ(keys.ids[0], kKeyName);
  EXPECT_EQ(keys.descendingMask, 2);
  EXPECT_EQ(OrderFlags(win::Document(), kTeachers), kOrderCancelledBit | 0x03);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace zekodis::gui
