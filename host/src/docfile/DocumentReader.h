#pragma once

#include <string>
#include <vector>

#include "docfile/JsonText.h"
#include "docfile/Participant.h"

namespace host {

class DataBase;

namespace docfile {

// Fills a new, empty document database, named `name`, from its file: the host's own members, then
// the participants' share. A fault is thrown with its place (Places).
void ReadDocument(const JsonFile& file, const std::string& name, DataBase& db, std::vector<Participant>& participants);

}  // namespace docfile
}  // namespace host
