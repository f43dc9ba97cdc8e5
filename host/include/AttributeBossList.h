#pragma once

#include <vector>

#include "HostAPI.h"
#include "IAttrReport.h"
#include "IPMUnknown.h"
#include "InterfacePtr.h"

// A set of text attributes, at most one per attribute class. The list keeps its own copies: an attribute put in
// is copied, and changing an attribute the list holds changes nothing outside it. Read from text, an attribute
// absent from a list means its value is not the same over the text (mixed); applied to text, that it is left as
// it is. Lists travel between objects in std::shared_ptr.
class HOST_API AttributeBossList {
public:
	AttributeBossList() = default;
	AttributeBossList(const AttributeBossList& other);
	AttributeBossList& operator=(const AttributeBossList& other);
	AttributeBossList(AttributeBossList&&) noexcept = default;
	AttributeBossList& operator=(AttributeBossList&&) noexcept = default;
	~AttributeBossList();

	int32 CountBosses() const { return static_cast<int32>(fAttributes.size()); }
	// Attributes are kept in the order of their classes.
	ClassID GetClassN(int32 n) const;
	// A new reference to the interface of the nth attribute, or nil.
	IPMUnknown* QueryBossN(int32 n, const PMIID& interfaceID) const;

	// Puts a copy of the attribute (any interface of its boss) into the list, replacing one of the same class.
	// The class is the attribute's own when asClass is kInvalidClass. Nothing happens for an object that is no
	// text attribute.
	void ApplyAttribute(const IPMUnknown* attribute, const ClassID& asClass = kInvalidClass);
	void ApplyAttributes(const AttributeBossList* other);
	bool16 ContainsAttribute(const ClassID& attrClass) const;
	// A new reference to the interface of the attribute of the class, or nil.
	IPMUnknown* QueryByClassID(const ClassID& attrClass, const PMIID& interfaceID) const;
	void ClearOverride(const ClassID& attrClass);
	void ClearAllOverrides();

	// Same classes with equal values.
	bool16 IsEqual(const AttributeBossList& other) const;

private:
	struct Entry {
		ClassID cls;
		InterfacePtr<IAttrReport> attr;
	};
	const Entry* Find(const ClassID& attrClass) const;
	std::vector<Entry> fAttributes;
};

// Copies and comparisons of single attributes, by their stored values.
namespace AttributeUtils {
// A new attribute boss of the class (the attribute's own when kInvalidClass) holding the same value; its
// IAttrReport, counted, or nil.
HOST_API IAttrReport* Copy(const IPMUnknown* attribute, const ClassID& asClass = kInvalidClass);
HOST_API bool16 IsEqual(const IPMUnknown* a, const IPMUnknown* b);
// A new attribute boss of the class with the value its implementations start with; nil for a class that is no
// text attribute.
HOST_API IAttrReport* CreateDefault(const ClassID& attrClass);
}  // namespace AttributeUtils
