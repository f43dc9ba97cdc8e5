/*
 * Gives tree nodes their identity: equality, order, a hash and a printable form, so that they can
 * be keys of sorted and hashed containers. NodeID deals with what is the same for every kind of
 * node, namely the empty node and nodes of different types; the UID, integer and string kinds then
 * compare only their own values. Two nodes that are equal must also have equal hashes.
 */
#include "NodeID.h"

#include <functional>

#include "IntNodeID.h"
#include "StringNodeID.h"
#include "UIDNodeID.h"

NodeIDClass::~NodeIDClass() = default;

// The type goes into the hash because UID 5 and integer 5 are different nodes to operator==.
std::size_t NodeID::Hash() const {
	if (!fNode) return 0;
	return fNode->Hash() * 31 + static_cast<std::size_t>(fNode->GetNodeType());
}

PMString NodeID::Describe() const { return fNode ? fNode->Describe() : PMString("(no node)"); }

bool operator==(const NodeID& a, const NodeID& b) {
	if (a.fNode == b.fNode) return true;
	if (!a.fNode || !b.fNode) return false;
	return a.fNode->GetNodeType() == b.fNode->GetNodeType() && a.fNode->Compare(b.fNode.get()) == 0;
}

bool operator<(const NodeID& a, const NodeID& b) {
	// An empty node sorts before any other; of two empty ones neither is less, which agrees with
	// operator==.
	if (!a.fNode || !b.fNode) return !a.fNode && b.fNode;
	if (a.fNode->GetNodeType() != b.fNode->GetNodeType()) return a.fNode->GetNodeType() < b.fNode->GetNodeType();
	return a.fNode->Compare(b.fNode.get()) < 0;
}

namespace {

template <class T>
int32 Order(const T& a, const T& b) {
	// Comparing instead of subtracting keeps the sign right for values far apart, such as
	// -2000000000 and 2000000000.
	return a < b ? -1 : (b < a ? 1 : 0);
}

PMString Untranslated(const std::string& text) {
	PMString s(text.c_str());
	s.SetTranslatable(kFalse);
	return s;
}

}  // namespace

// The cast is unchecked, so both nodes must be of one type; the operators above see to that before
// they call Compare.
int32 UIDNodeID::Compare(const NodeIDClass* other) const {
	return Order(fUID.Get(), static_cast<const UIDNodeID*>(other)->fUID.Get());
}

std::size_t UIDNodeID::Hash() const { return std::hash<uint32>()(fUID.Get()); }

PMString UIDNodeID::Describe() const { return Untranslated("UID " + std::to_string(fUID.Get())); }

int32 IntNodeID::Compare(const NodeIDClass* other) const {
	return Order(fValue, static_cast<const IntNodeID*>(other)->fValue);
}

std::size_t IntNodeID::Hash() const { return std::hash<int32>()(fValue); }

PMString IntNodeID::Describe() const { return Untranslated("#" + std::to_string(fValue)); }

int32 StringNodeID::Compare(const NodeIDClass* other) const {
	return Order(fValue.GetText(), static_cast<const StringNodeID*>(other)->fValue.GetText());
}

std::size_t StringNodeID::Hash() const { return std::hash<std::u32string>()(fValue.GetText()); }

PMString StringNodeID::Describe() const { return Untranslated("\"" + fValue.GetUTF8String() + "\""); }
