#pragma once

#include "BaseTypes.h"
#include "HostAPI.h"
#include "TypedID.h"

// The type of the resources that lay out panels, dialogs and tree rows.
constexpr RsrcType kViewRsrcType = 0x56494557;  // 'VIEW'

// The locale the user interface runs in. The host has one set of resources for every locale.
class PMLocaleId {
public:
	constexpr PMLocaleId() = default;
	friend constexpr bool operator==(const PMLocaleId&, const PMLocaleId&) = default;
};

class MLocaleSetting {
public:
	static PMLocaleId GetLocale() { return PMLocaleId(); }
};

// Names one resource of one plug-in.
class RsrcSpec {
public:
	RsrcSpec(const PMLocaleId& locale, const PluginID& plugin, RsrcType type, RsrcID id, bool16 isFinal = kTrue)
		: fLocale(locale), fPlugin(plugin), fType(type), fID(id), fFinal(isFinal) {}

	const PMLocaleId& GetLocale() const { return fLocale; }
	PluginID GetPluginID() const { return fPlugin; }
	RsrcType GetType() const { return fType; }
	RsrcID GetRsrcID() const { return fID; }
	bool16 IsFinal() const { return fFinal; }

private:
	PMLocaleId fLocale;
	PluginID fPlugin;
	RsrcType fType;
	RsrcID fID;
	bool16 fFinal;
};
