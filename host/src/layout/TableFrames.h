#pragma once

#include "IDataBase.h"
#include "layout/Composer.h"

namespace host {

// Gives the tables of a new composition their table frames: those of the one before for the same table, new ones
// where there are more parts; frames no part needs any more leave the database. Not part of any command's undo.
void KeepTableFrames(IDataBase* db, const Composition& before, Composition& made);

// The composition of the story that holds the table, and the table's part of it; nil when it has none.
const Composition::Table* ComposedTable(const IPMUnknown* table, const Composition** composition = nullptr);

}  // namespace host
