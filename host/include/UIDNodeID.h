#pragma once

#include "HostAPI.h"
#include "NodeID.h"
#include "UID.h"
#include "WidgetIDs.h"

// A node that stands for an object of a database by its UID.
class HOST_API UIDNodeID : public NodeIDClass {
public:
	static constexpr int32 kNodeType = kUIDNodeIDType;

	static NodeID Create(UID uid) { return NodeID(new UIDNodeID(uid)); }
	UID GetUID() const { return fUID; }

	int32 GetNodeType() const override { return kNodeType; }
	int32 Compare(const NodeIDClass* other) const override;
	std::size_t Hash() const override;
	PMString Describe() const override;

private:
	explicit UIDNodeID(UID uid) : fUID(uid) {}
	UID fUID;
};
