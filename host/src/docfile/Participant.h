#pragma once

#include <string>
#include <vector>

#include "IDocumentFileParticipant.h"
#include "InterfacePtr.h"

namespace host {
namespace docfile {

// A plug-in's share of a document file, with the members and item kinds it reads and writes.
struct Participant {
	InterfacePtr<IDocumentFileParticipant> part;
	IDocumentFileParticipant::Keys keys;
};

// The participants of the running host, in the order their services were registered.
std::vector<Participant> LoadedParticipants();

bool HasKey(const std::vector<std::string>& keys, const std::string& key);

}  // namespace docfile
}  // namespace host
