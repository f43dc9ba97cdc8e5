#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "BaseTypes.h"
#include "HostAPI.h"
#include "PMString.h"

// What one node of a tree view stands for. Each kind of node derives from NodeIDClass; NodeID holds one, shared and
// never changed, so copying a NodeID is cheap.
class HOST_API NodeIDClass {
public:
	virtual ~NodeIDClass();
	virtual int32 GetNodeType() const = 0;
	// Below 0, 0 or above 0 as this node orders before, equal to or after the other, which has the same type.
	virtual int32 Compare(const NodeIDClass* other) const = 0;
	virtual std::size_t Hash() const = 0;
	// The node as a user reads it, for what the test kit reports.
	virtual PMString Describe() const = 0;
};

class HOST_API NodeID {
public:
	NodeID() = default;
	explicit NodeID(const NodeIDClass* adopted) : fNode(adopted) {}

	bool16 IsValid() const { return fNode != nullptr; }
	int32 GetNodeType() const { return fNode ? fNode->GetNodeType() : 0; }
	const NodeIDClass* Get() const { return fNode.get(); }
	std::size_t Hash() const;
	PMString Describe() const;

	friend HOST_API bool operator==(const NodeID& a, const NodeID& b);
	friend bool operator!=(const NodeID& a, const NodeID& b) { return !(a == b); }
	friend HOST_API bool operator<(const NodeID& a, const NodeID& b);

private:
	std::shared_ptr<const NodeIDClass> fNode;
};

// No node.
inline const NodeID kInvalidNodeID;

using NodeIDList = std::vector<NodeID>;

// The node as its own kind, or nil when it is of another kind: TreeNodePtr<UIDNodeID> uidNode(node).
template <class T>
class TreeNodePtr {
public:
	explicit TreeNodePtr(const NodeID& node)
		: fNode(node.IsValid() && node.GetNodeType() == T::kNodeType ? static_cast<const T*>(node.Get()) : nullptr) {}
	const T* operator->() const { return fNode; }
	const T* get() const { return fNode; }
	explicit operator bool() const { return fNode != nullptr; }

private:
	const T* fNode;
};

template <>
struct std::hash<NodeID> {
	std::size_t operator()(const NodeID& node) const noexcept { return node.Hash(); }
};
