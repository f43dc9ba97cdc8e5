#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host {
namespace docfile {

// What is wrong with a document file, with the place it lies at; the caller adds the file's name.
struct Fault {
	std::string what;
};

// Where a value stands in a file's text: a member where its name begins, a list's element where it begins. Lines
// and columns count from 1, a column is a character (not a byte).
struct TextPlace {
	int64_t line = 0;
	int64_t column = 0;
	std::string Text() const;  // "line 4, column 12"
};

// Every message of reading and writing a document file is made here, so each says where its fault lies: the way
// through the document's members ("story 2: table 1: cell B3: ") or a line and column of the file's text.
class Places {
public:
	// One step on the way through the members, for as long as the scope lasts.
	class Scope {
	public:
		Scope(Places& places, std::string place) : fPlaces(places) { fPlaces.fStack.push_back(std::move(place)); }
		~Scope() { fPlaces.fStack.pop_back(); }
		Scope(const Scope&) = delete;
		Scope& operator=(const Scope&) = delete;

	private:
		Places& fPlaces;
	};

	[[noreturn]] void Fail(const std::string& what) const { FailAt(Where(), what); }
	// At a place of the file's text (none: the way alone), then the way to it.
	[[noreturn]] void Fail(const TextPlace* place, const std::string& what) const { FailAt(place, Where(), what); }
	[[noreturn]] static void FailAt(const TextPlace* place, const std::string& where, const std::string& what) {
		FailAt((place ? place->Text() + ": " : std::string()) + where, what);
	}
	// The way to here, kept for a fault found later (a participant's refusal once every story is read).
	std::string Where() const;

	[[noreturn]] static void FailAt(const std::string& where, const std::string& what) { throw Fault{where + what}; }
	// At a byte of the file's text: lines and columns count from 1, a column is a character (not a byte).
	[[noreturn]] static void FailInText(const std::string& text, std::size_t byte, const std::string& what);

private:
	std::vector<std::string> fStack;
};

}  // namespace docfile
}  // namespace host
