#pragma once

#include "IGraphicsPort.h"

// Saves the port's graphics state and restores it when it goes, on every path.
class AutoGSave {
public:
	explicit AutoGSave(IGraphicsPort* port) : fPort(port) {
		if (fPort) fPort->gsave();
	}
	~AutoGSave() {
		if (fPort) fPort->grestore();
	}
	AutoGSave(const AutoGSave&) = delete;
	AutoGSave& operator=(const AutoGSave&) = delete;

private:
	IGraphicsPort* fPort;
};
