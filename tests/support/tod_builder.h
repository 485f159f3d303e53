#pragma once
// Fixtures for the timetable file: the builder of database/ plus helpers to load built bytes and
// to tell whether a document changed.
#include <cstdint>
#include <string>
#include <vector>

#include "database/tod_file_builder.h"
#include "database/tod_reader.h"
#include "shell/scripted_prompter.h"

namespace zekodis {

// A small school: 3 subjects, 2 teachers, 3 distribution entries, 2 notes and a notes text.
TodFileBuilder SmallSchool();

int LoadTod(const std::vector<uint8_t>& bytes, TimetableDocument& doc, ScriptedPrompter& ui,
            const TodReadOptions& options = {});

// Every byte the document holds, to compare a document before and after an operation.
std::vector<uint8_t> Fingerprint(const TimetableDocument& doc);

}  // namespace zekodis
