#pragma once

class IGraphicsPort;

// What a drawing goes to, handed with a draw event.
class GraphicsData {
public:
	explicit GraphicsData(IGraphicsPort* port = nullptr) : fPort(port) {}
	IGraphicsPort* GetGraphicsPort() const { return fPort; }

private:
	IGraphicsPort* fPort;  // not counted: it outlives the drawing
};
