/*
 * Unpacks and repacks the data windows' colouring byte. It also picks the colour slot of a subject
 * or teacher record for a colouring mode, reading either the level byte or the stored colour
 * group. The result is -1 when the mode gives no colour or, for key-based modes, when the kind's
 * order is cancelled.
 */
#include "datawin/element_colour.h"

#include "database/colour_slots.h"
#include "database/records.h"
#include "database/timetable_document.h"
#include "datawin/data_view_state.h"

namespace zekodis {

int ColouringModeOf(uint8_t colouring) {
  return colouring & 0x03;
}

int ElementColourTable(uint8_t colouring) {
  return (colouring >> 2) & 0x03;
}

int CursorColourTable(uint8_t colouringAtOpening) {
  const int table = (colouringAtOpening >> 4) & 0x07;
  // Three bits can hold up to 7, but only four tables exist, so values 4-7 fall back to table 0.
  return table > 3 ? 0 : table;
}

uint8_t WithModeAndTable(uint8_t colouring, int mode, int table) {
  // For example, colouring 0xA5 with mode 2 and table 1 gives 0xA0 | 0x04 | 0x02 = 0xA6.
  return static_cast<uint8_t>((colouring & 0xF0) | ((table & 0x03) << 2) | (mode & 0x03));
}

int ElementColourSlot(const TimetableDocument& doc, int kind, int record, int mode) {
  if ((kind != kSubjects && kind != kTeachers) || record < 0 || record >= doc.Count(kind)) {
    return -1;
  }
  const uint8_t* r = doc.RecordAt(kind, record);
  switch (mode) {
    case kColourByLevel:
      return LevelColourSlot(r[144]);
    case kColourFirstKey:
    case kColourFirstTwoKeys: {
      // Key-based colours follow the sort groups, which mean nothing while the order is cancelled.
      if (OrderCancelled(doc, kind)) return -1;
      const int group = kind == kSubjects ? ConstSubjectRecord(r).ColourGroup()
                                          : ConstTeacherRecord(r).ColourGroup();
      return GroupColourSlot(group);
    }
  }
  // kColourNone, and any mode outside the switch, gives no slot.
  return -1;
}

}  // namespace zekodis
