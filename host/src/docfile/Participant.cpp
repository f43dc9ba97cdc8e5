/*
 * Gathers the document file participants from the session's service registry, together with the
 * keys they announce, and looks names up in such key lists.
 */
#include "docfile/Participant.h"

#include <algorithm>

#include "IK2ServiceRegistry.h"
#include "ISession.h"

namespace host {
namespace docfile {

std::vector<Participant> LoadedParticipants() {
	std::vector<Participant> all;
	InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
	// Without a registry the list is empty, which callers see as no participants.
	if (!registry) return all;
	for (int32 i = 0; i < registry->GetServiceProviderCount(kDocumentFileParticipantService); ++i) {
		InterfacePtr<IPMUnknown> provider(registry->QueryNthServiceProvider(kDocumentFileParticipantService, i));
		InterfacePtr<IDocumentFileParticipant> part(provider, IID_IDOCUMENTFILEPARTICIPANT);
		// A provider without the participant interface is passed over.
		if (!part) continue;
		// The keys are fetched before `part` is moved into the entry and can no longer be used.
		IDocumentFileParticipant::Keys keys = part->GetKeys();
		all.push_back(Participant{std::move(part), std::move(keys)});
	}
	return all;
}

bool HasKey(const std::vector<std::string>& keys, const std::string& key) {
	return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace docfile
}  // namespace host
