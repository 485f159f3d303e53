#pragma once
// The conditions that build a selection. Each takes what its dialog returned, clears the marks
// (one byte per record of the kind), sets kConditionMark on the records that satisfy it and
// returns how many it marked; ApplyCondition (selection.h) then combines the marks with the
// shown selection. "Seleccionar anterior o siguiente igual..." (1890) is MarkEqualNeighbours
// of element_sort.h.
#include <optional>
#include <span>
#include <string>

#include "database/timetable_document.h"
#include "shell/chooser_marks.h"
#include "shell/prompter.h"

namespace zekodis {

// How the type field compares: question 418 "¿Igualdad en modo exclusivo?" when selecting
// (Yes: exclusive), always exclusive when navigating.
enum class TypeEquality {
  kExclusive,  // identical type bits
  kIncluding,  // the other element has at least every type of the current one
};

// Equality of a field between the current element and another: abbreviation, name, code and
// the name parts (given name, first and second surname) without regard to case; level with
// second level; post with second post; teachers' level, weekly hours, days, hours and longest
// day as numbers; the format by all 16 digits; the type by typeEquality. A field the kind does
// not offer, and any other field, never matches.
bool FieldValuesEqual(const TimetableDocument& doc, int kind, int fieldId, int current, int other,
                      TypeEquality typeEquality);

// Asks 418 (flags 32): Yes exclusive, No including, Cancel nullopt.
std::optional<TypeEquality> AskTypeEquality(Prompter& ui);

// Dialog PideCampoDatosAP of "Seleccionar igual valor actual...": its title ("Elija campo para
// selección de " and the kind's name) and the line preselected among the kind's offered sort
// fields (the current field's, or the first when the current field is not offered).
std::string EqualValueFieldDialogTitle(int kind);
int EqualValueFieldLine(int kind, int currentFieldId);

// "Seleccionar igual valor actual..." (1881): the current element and every element whose value
// of the field equals its value.
int MarkEqualValue(const TimetableDocument& doc, int kind, int current, int fieldId,
                   TypeEquality typeEquality, ChooserMarks& marks);

// Title of the element selection dialog of "Seleccionar por niveles o tipos...": the first six
// characters of message 961 and the kind's plural name ("Elija Asignaturas").
std::string LevelsOrTypesDialogTitle(int kind);
// "Seleccionar por niveles o tipos..." (1887): the records the dialog reported.
int MarkRecords(const TimetableDocument& doc, int kind, std::span<const int> records,
                ChooserMarks& marks);

// "Seleccionar por niveles de profesores..." (2009, subjects): subjects whose teachers' level
// (department) is one of the departments chosen in ElijaDepas.
int MarkByTeachersLevel(const TimetableDocument& doc, std::span<const int> departments,
                        ChooserMarks& marks);

// "Seleccionar por cargos..." (2460, teachers): teachers from the second one on whose post or
// second post is one of the posts chosen in ElijaCargo2.
int MarkByPosts(const TimetableDocument& doc, std::span<const int> posts, ChooserMarks& marks);

// "Igual abreviatura" (2549, subjects): subjects whose abbreviation equals the current
// subject's without regard to case.
int MarkEqualAbbreviation(const TimetableDocument& doc, int currentSubject, ChooserMarks& marks);

}  // namespace zekodis
