/*
 * Wraps a text as a tree node: callers go through Create, since the constructor is private, and
 * the node keeps its own copy of the text, which Get returns by reference.
 */
#pragma once

#include "HostAPI.h"
#include "NodeID.h"
#include "PMString.h"
#include "WidgetIDs.h"

// A node that stands for a text: a function name, a category.
class HOST_API StringNodeID : public NodeIDClass {
public:
	static constexpr int32 kNodeType = kStringNodeIDType;

	static NodeID Create(const PMString& value) { return NodeID(new StringNodeID(value)); }
	const PMString& Get() const { return fValue; }

	int32 GetNodeType() const override { return kNodeType; }
	int32 Compare(const NodeIDClass* other) const override;
	std::size_t Hash() const override;
	PMString Describe() const override;

private:
	explicit StringNodeID(const PMString& value) : fValue(value) {}
	PMString fValue;
};
