#pragma once
// A school described in a small readable text, turned into a timetable file: the sample school
// and hand-made test schools are written this way.
//
// One statement a line ("#" starts a comment); fields are separated by "|":
//   dias N                                    days of the timetable
//   periodos N                                periods a day
//   nivel N | ABREV | Nombre                  a course level of the subjects (0..61)
//   departamento N | ABREV | Nombre           a department: a level of the teachers (0..62)
//   asignatura ABREV | Nombre | NIVEL | DEPTO | FORMATO
//                                             DEPTO is a department, VARIOS or NINGUNO;
//                                             FORMATO the hours of each class ("221")
//   profesor ABREV | Nombre | DEPTO | HORAS     DEPTO may be SIN (no department)
//   reparto ASIGNATURA | PROFESOR | VECES     occurrences given to a teacher
//   reparto ASIGNATURA | - | DEPTO | VECES    unassigned occurrences in a department
//                                             (SIN for no department)
//   nota profesor PROFESOR [| ASIGNATURA] | texto
//   nota departamento DEPTO [| ASIGNATURA] | texto
//   texto Una línea del texto de notas
// Texts are UTF-8 and must be representable in Windows-1252.
#include <string>
#include <string_view>

#include "database/tod_file_builder.h"

namespace zekodis {

// Adds the school to builder; false with a message naming the line on a mistake.
bool BuildSampleSchool(std::string_view description, TodFileBuilder& builder, std::string& error);

}  // namespace zekodis
