#pragma once

#include <vector>

#include "docfile/JsonText.h"
#include "docfile/Participant.h"

namespace host {

class DataBase;

namespace docfile {

// The value of a document's file: the host's own members and the participants' share. A fault is thrown with its
// place (Places).
Json WriteDocument(const DataBase& db, std::vector<Participant>& participants);

}  // namespace docfile
}  // namespace host
