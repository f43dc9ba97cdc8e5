#pragma once

#include <memory>
#include <tuple>

namespace numobench {

// The one document of a size that a benchmark program's cases share. Making one costs far more than any case
// measures, so it is made on first use and again only when another size is asked for. Drop() lets its host quit
// before the program ends, or before another host starts.
template <class Document, class... Size>
class SharedDocument {
public:
	static Document& Of(Size... size) {
		State& state = Shared();
		const std::tuple<Size...> asked(size...);
		if (!state.document || state.size != asked) {
			state.document.reset();
			state.document = std::make_unique<Document>(size...);
			state.size = asked;
		}
		return *state.document;
	}
	static void Drop() { Shared().document.reset(); }

private:
	struct State {
		std::unique_ptr<Document> document;
		std::tuple<Size...> size;
	};
	static State& Shared() {
		static State state;
		return state;
	}
};

}  // namespace numobench
