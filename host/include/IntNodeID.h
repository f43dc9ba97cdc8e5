#pragma once

#include "HostAPI.h"
#include "NodeID.h"
#include "WidgetIDs.h"

// A node that stands for a number: a row of a list, an index into the caller's data.
class HOST_API IntNodeID : public NodeIDClass {
public:
	static constexpr int32 kNodeType = kIntNodeIDType;

	static NodeID Create(int32 value) { return NodeID(new IntNodeID(value)); }
	int32 Get() const { return fValue; }

	int32 GetNodeType() const override { return kNodeType; }
	int32 Compare(const NodeIDClass* other) const override;
	std::size_t Hash() const override;
	PMString Describe() const override;

private:
	explicit IntNodeID(int32 value) : fValue(value) {}
	int32 fValue;
};
