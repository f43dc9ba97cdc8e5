#pragma once

#include <cstdint>
#include <string>

#include "BaseTypes.h"
#include "IDataBase.h"
#include "INumoContext.h"
#include "IPMStream.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "UID.h"
#include "WideString.h"

// Values of the formula language as the two plug-ins hand them to each other. Both plug-ins compile these classes
// and call the virtual operations of terms the other one made, so the order of the operations, the fields and the
// type codes are fixed. The type code tells the kind; a term is never identified by its C++ type, since each
// plug-in has its own copy of the classes.

// Type codes.
constexpr int32 kNumoNameTermType = 2;
constexpr int32 kNumoAddressTermType = 7;
constexpr int32 kNumoErrorTermType = 9;

// The plug-in that compiles this header writes the one diagnostic line the terms need: a context that the database
// still knows but that gives no INumoContext. Each plug-in defines it once, for its own log.
void NumoTermLogNil(const char* file, int32 line, const char* variable);

class NumoTerm {
public:
	NumoTerm() = default;
	NumoTerm(const NumoTerm&) = default;
	NumoTerm& operator=(const NumoTerm&) = default;

	virtual void ReadWrite(IPMStream* stream) {}
	virtual WideString GetAsString(int16 unused) const { return WideString(); }
	virtual bool16 CanGetAsNumber() const { return kFalse; }
	// 0.0; the flag, when given, is set to 1.
	virtual PMReal GetAsNumber(int16* flag) const {
		if (flag) *flag = 1;
		return 0.0;
	}
	// A new term the caller owns; nil for a bare term.
	virtual NumoTerm* Duplicate() const { return nullptr; }
	virtual bool16 IsEqual(const NumoTerm* other) const { return kFalse; }
	// After the six shared operations, so their order stays as both plug-ins know it. Owners free terms through a
	// NumoTerm pointer.
	virtual ~NumoTerm() = default;

	int32 GetType() const { return fType; }

protected:
	explicit NumoTerm(int32 type) : fType(type) {}

	int32 fType = 0;
};

namespace numoterm {

// The letters of a 1-based column in bijective base 26: 1 gives A, 26 Z, 27 AA, 702 ZZ, 703 AAA. Empty below 1.
// Wider than a column, so that one past the largest 0-based column still counts.
inline std::u32string ColumnLetters(int64 column) {
	std::u32string letters;
	for (int64 n = column; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), U'A' + static_cast<char32_t>((n - 1) % 26));
	return letters;
}

// The context part of a cell reference: the context's name and a point, the name between apostrophes when it holds
// anything but letters and digits or starts with a digit, an apostrophe inside it doubled, so the text reads back
// as the same table. Empty when the database no longer holds the context.
inline std::u32string ContextPrefix(IDataBase* db, UID context) {
	if (!db || context == kInvalidUID || db->GetClass(context) == kInvalidClass) return std::u32string();
	InterfacePtr<INumoContext> numoContext(db, context, IID_INUMOCONTEXT);
	if (!numoContext) {
		NumoTermLogNil(__FILE__, __LINE__, "context");
		return std::u32string();
	}
	PMString name = numoContext->GetName();
	if (name.IsTranslatable() && !name.HasTranslated()) name.Translate();
	const std::u32string& text = name.GetText();
	bool quote = !text.empty() && UnicodeClass::IsRomanDigit(text.front());
	for (char32_t c : text) {
		if (!UnicodeClass::IsLetter(c) && !UnicodeClass::IsRomanDigit(c)) {
			quote = true;
			break;
		}
	}
	std::u32string prefix;
	if (quote) {
		prefix.push_back(U'\'');
		for (char32_t c : text) {
			if (c == U'\'') prefix.push_back(U'\'');
			prefix.push_back(c);
		}
		prefix.push_back(U'\'');
	} else {
		prefix = text;
	}
	prefix.push_back(U'.');
	return prefix;
}

}  // namespace numoterm

// A cell of a table, named by its context: rows count from 0, columns from 1.
class NumoAddressTerm : public NumoTerm {
public:
	NumoAddressTerm() : NumoTerm(kNumoAddressTermType) {}
	NumoAddressTerm(IDataBase* contextDB, UID contextUID, bool16 rowAbsolute, int32 row, bool16 columnAbsolute,
					int32 column)
		: NumoTerm(kNumoAddressTermType),
		  fContextDB(contextDB),
		  fContextUID(contextUID),
		  fRowAbsolute(rowAbsolute),
		  fRow(row),
		  fColumnAbsolute(columnAbsolute),
		  fColumn(column) {}

	// The context is not transferred: a term read back keeps its own.
	void ReadWrite(IPMStream* stream) override {
		if (!stream) return;
		stream->XferBool(fRowAbsolute);
		stream->XferInt32(fRow);
		stream->XferBool(fColumnAbsolute);
		stream->XferInt32(fColumn);
	}

	// Sales.A1, 'Q1 Sales'.$AB10, or A1 without a context.
	WideString GetAsString(int16) const override {
		std::u32string text = numoterm::ContextPrefix(fContextDB, fContextUID);
		if (fColumnAbsolute && fColumn >= 0) text.push_back(U'$');
		text += numoterm::ColumnLetters(fColumn);
		const int64 rowNumber = static_cast<int64>(fRow) + 1;
		if (rowNumber > 0) {
			if (fRowAbsolute && fRow >= 0) text.push_back(U'$');
			for (char c : std::to_string(rowNumber)) text.push_back(static_cast<char32_t>(c));
		}
		return WideString(std::move(text));
	}

	NumoTerm* Duplicate() const override { return new NumoAddressTerm(*this); }

	// The absolute flags do not count: A1 and $A$1 of one context are equal.
	bool16 IsEqual(const NumoTerm* other) const override {
		if (!other || other->GetType() != fType) return kFalse;
		const auto* address = static_cast<const NumoAddressTerm*>(other);
		return address->fContextUID == fContextUID && address->fContextDB == fContextDB && address->fRow == fRow &&
			   address->fColumn == fColumn;
	}

	IDataBase* GetContextDataBase() const { return fContextDB; }
	UID GetContextUID() const { return fContextUID; }
	bool16 IsRowAbsolute() const { return fRowAbsolute; }
	int32 GetRow() const { return fRow; }
	bool16 IsColumnAbsolute() const { return fColumnAbsolute; }
	int32 GetColumn() const { return fColumn; }

private:
	IDataBase* fContextDB = nullptr;
	UID fContextUID = kInvalidUID;
	bool16 fRowAbsolute = kFalse;
	int32 fRow = 0;
	bool16 fColumnAbsolute = kFalse;
	int32 fColumn = 0;
};

// A named value of a context.
class NumoNameTerm : public NumoTerm {
public:
	NumoNameTerm() : NumoTerm(kNumoNameTermType) {}
	NumoNameTerm(IDataBase* contextDB, UID contextUID, const WideString& name)
		: NumoTerm(kNumoNameTermType), fContextDB(contextDB), fContextUID(contextUID), fName(name) {}

	// The name only; the context is not transferred.
	void ReadWrite(IPMStream* stream) override {
		if (stream) fName.ReadWrite(stream);
	}

	WideString GetAsString(int16) const override { return fName; }

	NumoTerm* Duplicate() const override { return new NumoNameTerm(*this); }

	// Names that differ only in letter case are equal.
	bool16 IsEqual(const NumoTerm* other) const override {
		if (!other || other->GetType() != fType) return kFalse;
		const auto* name = static_cast<const NumoNameTerm*>(other);
		if (name->fContextUID != fContextUID || name->fContextDB != fContextDB) return kFalse;
		WideString mine(fName);
		WideString theirs(name->fName);
		mine.ToUpper();
		theirs.ToUpper();
		return mine == theirs ? kTrue : kFalse;
	}

	IDataBase* GetContextDataBase() const { return fContextDB; }
	UID GetContextUID() const { return fContextUID; }
	const WideString& GetName() const { return fName; }

private:
	IDataBase* fContextDB = nullptr;
	UID fContextUID = kInvalidUID;
	WideString fName;
};
