/*
 * Keeps vectors of key-value pairs sorted by key, so that both lookup and insertion can use a
 * binary search.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "BaseTypes.h"

template <class T>
using K2Vector = std::vector<T>;

template <class K, class V>
struct KeyValuePair {
	KeyValuePair() = default;
	KeyValuePair(const K& key, const V& value) : fKey(key), fValue(value) {}
	const K& Key() const { return fKey; }
	const V& Value() const { return fValue; }
	V& Value() { return fValue; }

	K fKey{};
	V fValue{};
};

// Keeps a vector of pairs sorted by key: the index of the pair with the key, or -1.
template <class K, class V>
int32 FindLocationInSorted(const K2Vector<KeyValuePair<K, V>>& pairs, const K& key) {
	auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
							   [](const KeyValuePair<K, V>& p, const K& k) { return p.fKey < k; });
	// The search stops at the first key not below the one sought: among keys 2 and 5, 3 stops at
	// 5, and 3 < 5 gives -1.
	if (it == pairs.end() || key < it->fKey) return -1;
	return static_cast<int32>(it - pairs.begin());
}

// An equal key is not replaced: the new pair goes before it, and a lookup then finds the new one.
template <class K, class V>
void InsertKeyValueInSorted(K2Vector<KeyValuePair<K, V>>& pairs, const K& key, const V& value) {
	auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
							   [](const KeyValuePair<K, V>& p, const K& k) { return p.fKey < k; });
	pairs.insert(it, KeyValuePair<K, V>(key, value));
}
