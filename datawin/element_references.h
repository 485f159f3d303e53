#pragma once
// Where the document refers to subjects and teachers, for replacing and deleting elements. The
// document holds the references of the distribution (section 13) and its notes (section 14); the
// blocks, units, teacher-classes and substitutions of the other programs of the suite are dropped
// on reading, so they never refer to anything here. Besides those, subjects link to a subject
// (byte 158, index + 1) and teachers to two teachers (bytes 162 and 186, index); deleting an
// element renumbers the links too.
#include <functional>
#include <string>

#include "database/timetable_document.h"

namespace zekodis {

// FindElementUse: one bit per table that refers to the element; the "Figura en" lines.
enum ElementUse : int {
  kUsedInBlocks = 1,
  kUsedInTeacherClasses = 2,
  kUsedInUnits = 4,
  kUsedInSubstitutions = 8,
  kUsedInTimetableNotes = 16,
  kUsedInDistribution = 32,
};

// The tables that refer to element record of kind (subjects or teachers): the distribution bit
// when an entry or a note key names it (a subject as an entry's subject or a note's subject
// item, a teacher as the teacher of an entry's or a note's owner word).
int FindElementUse(const TimetableDocument& doc, int kind, int record);

// Message 174 "Figura en" followed by one line per bit of use (messages 175..180).
std::string ElementUseText(int use);

// Rewrites every reference of the distribution and its notes to an element of kind: map takes
// the referenced record and gives the new one. With retagDepartment, an entry whose teacher
// changed takes the new teacher's department (teachers only). True when anything changed.
bool MapDistributionReferences(TimetableDocument& doc, int kind, const std::function<int(int)>& map,
                               bool retagDepartment);

}  // namespace zekodis
