#pragma once

#include <vector>

#include "CObserver.h"
#include "PlugInResources.h"

// What the Names panel's tests put on bosses of their own.
namespace namesfakes {

constexpr ClassID kClickRecorderBoss{0x9BB0};
constexpr ImplementationID kClickRecorderImpl{0x9BB8};

// The columns a column header broadcasts as clicked, in order.
class ClickRecorder : public CObserver {
public:
	using CObserver::CObserver;
	void Update(const ClassID& change, ISubject*, const PMIID& protocol, void* changedBy) override;
	std::vector<int32> clicked;
};

std::vector<PlugInResources> Resources();

}  // namespace namesfakes
