/*
 * Stands in for the sort data with an object that drops keys and settings passed to it and reports
 * no keys.
 */
#pragma once

#include "CPMUnknown.h"
#include "INumoSortData.h"
#include "NumoModelIDs.h"
#include "PlugInRegistration.h"

// Without the model plug-in the Sort dialog's boss still names the model's sort data.
class NoSortData final : public CPMUnknown<INumoSortData> {
public:
	using CPMUnknown::CPMUnknown;
	void AddKey(const NumoSortKey&) override {}
	void InsertKey(const NumoSortKey&, int32) override {}
	void RemoveKey(int32) override {}
	void MoveKey(int32, int32) override {}
	int32 GetKeyCount() const override { return 0; }
	// The reference needs an object that outlives the call, so any index, even with a count of 0,
	// yields this one shared key.
	NumoSortKey& GetKey(int32) override { return fNone; }
	void Clear() override {}
	void CopyFrom(const INumoSortData*) override {}
	void SetSortRows(bool16) override {}
	// Stays kTrue even after SetSortRows(kFalse).
	bool16 GetSortRows() const override { return kTrue; }
	void SetCaseSensitive(int32) override {}
	int32 GetCaseSensitive() const override { return 0; }
	void SetMoveContent(bool16) override {}
	bool16 GetMoveContent() const override { return kFalse; }

private:
	NumoSortKey fNone;
};

REGISTER_PMINTERFACE(NoSortData, kNumoSortDataImpl);
