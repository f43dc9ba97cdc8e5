#pragma once

#include "IPMUnknown.h"
#include "NumoModelIDs.h"

// The most levels a sort has; the commands that take levels refuse more, so that a document's file keeps them all.
constexpr int32 kNumoMostSortLevels = 10000;

// One level of a sort.
struct NumoSortKey {
	// The column, or the row counted over header, body and footer rows, from 0.
	int32 index = 0;
	// 1 ascending, 0 descending.
	int16 order = 1;
	// 0 the number, 1, 2, 3 the first, second or third word.
	int32 sortOn = 0;

	friend bool operator==(const NumoSortKey&, const NumoSortKey&) = default;
};

// The levels and options of a table's sort: on the table model, the Sort dialog and the sort commands.
class INumoSortData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMOSORTDATA;
	virtual void AddKey(const NumoSortKey& key) = 0;
	// At an index from 0 to the count; outside it the key is added at the end.
	virtual void InsertKey(const NumoSortKey& key, int32 at) = 0;
	virtual void RemoveKey(int32 index) = 0;
	// Takes the key at from out and puts it at to; nothing when either is outside the keys.
	virtual void MoveKey(int32 from, int32 to) = 0;
	virtual int32 GetKeyCount() const = 0;
	// The stored key itself, for callers to change in place; index from 0 to count - 1.
	virtual NumoSortKey& GetKey(int32 index) = 0;
	virtual void Clear() = 0;
	// Keys and options.
	virtual void CopyFrom(const INumoSortData* source) = 0;

	virtual void SetSortRows(bool16 sortRows) = 0;
	virtual bool16 GetSortRows() const = 0;
	// 1 or 0.
	virtual void SetCaseSensitive(int32 caseSensitive) = 0;
	virtual int32 GetCaseSensitive() const = 0;
	virtual void SetMoveContent(bool16 moveContent) = 0;
	virtual bool16 GetMoveContent() const = 0;
};
