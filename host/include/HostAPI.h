#pragma once

// Symbols of the SDK runtime that plug-ins and programs link against.
#define HOST_API __attribute__((visibility("default")))
