#pragma once

#include "BaseTypes.h"

// What drag targets answer and are told.
namespace DragDrop {

// Whether the data of a drag offers a flavor.
struct DataExchangeResponse {
	bool16 canDo = kFalse;
};

// kWontAccept, or a target that would take the drop.
enum eTargetResponse : int32 { kWontAccept = 0, kWouldAccept = 1 };

// A target's answer: whether the data offers what it takes, and four settings of its own, which the host keeps for
// whoever asks and reads nothing of.
class TargetResponse {
public:
	constexpr TargetResponse() = default;
	constexpr TargetResponse(const DataExchangeResponse& exchange, int32 s1, int32 s2, int32 s3, int32 s4)
		: fExchange(exchange), fSettings{s1, s2, s3, s4} {}
	constexpr eTargetResponse Response() const { return fExchange.canDo ? kWouldAccept : kWontAccept; }
	constexpr int32 Setting(int32 i) const { return i >= 0 && i < 4 ? fSettings[i] : 0; }

private:
	DataExchangeResponse fExchange{};
	int32 fSettings[4]{};
};

inline constexpr TargetResponse kWontAcceptTargetResponse{};

// What the host asks a target to do with the drop.
enum eCommandType : int32 { kDropCommand = 0 };

}  // namespace DragDrop
