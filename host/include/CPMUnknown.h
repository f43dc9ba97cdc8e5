#pragma once

#include "IPMUnknown.h"

// Base of every implementation: the object lives in a boss, which answers queries and keeps the count.
template <class I>
class CPMUnknown : public I {
public:
	explicit CPMUnknown(IPMUnknown* boss) : fBoss(boss) {}
	CPMUnknown(const CPMUnknown&) = delete;
	CPMUnknown& operator=(const CPMUnknown&) = delete;
	~CPMUnknown() override = default;

	IPMUnknown* QueryInterface(const PMIID& interfaceID) const override { return fBoss->QueryInterface(interfaceID); }
	void AddRef() const override { fBoss->AddRef(); }
	void Release() const override { fBoss->Release(); }

protected:
	IPMUnknown* GetBoss() const { return fBoss; }

private:
	IPMUnknown* fBoss;
};
