#pragma once

#include <memory>
#include <vector>

#include "AttributeBossList.h"
#include "PMString.h"
#include "TypedID.h"

class IPanelControlData;

// The fifteen number format fields as the format editors (Formula Options, Number Format Options, the Formula
// Format panel) share them: which widget edits which attribute, how a value is shown in its widget and read back,
// how the style drop-downs are built, and each field's rule with its alert. Every editor keeps its own differences
// (what a mixed value shows, how a refusal ends, where a change goes) and calls these for the rest.
class NumoUIFormatFields {
public:
	enum class Kind { kType, kCount, kSymbol, kCheckBox, kPattern, kCustom, kCharStyle, kCellStyle };
	struct Field {
		WidgetID widget;  // kNumoUIFormatTypeClusterWidgetID for the type
		ClassID attrClass;
		PMIID valueIID;
		Kind kind;
		const char* alertKey;  // the rule's alert; nil for a field without a rule
		const char* name;      // the widget's name in a log line
	};
	// In the order the editors fill them.
	static const Field kFields[15];
	// The field the widget edits; nil for any other widget (the type radios among them).
	static const Field* Find(const WidgetID& widget);
	// The protocol an observer hears the field's widget under.
	static PMIID ProtocolOf(const Field& field);
	// Whether the message is one the field's value is judged on: a text field's when its entry ends, not at each
	// key; the check box's and the lists' at each change.
	static bool Judged(const Field& field, const ClassID& theChange, const PMIID& protocol);
	// The format type a radio stands for, -1 for a widget that is no type radio.
	static int32 TypeOfRadio(const WidgetID& widget);

	struct Observed {
		WidgetID widget;
		PMIID protocol;
	};
	// What an editor's observer hears: the six type radios, then the other fields in the order they are filled, each
	// under the protocol it tells its changes on.
	static std::vector<Observed> ObservedWidgets();

	struct ShowOptions {
		bool symbolsAsMetaChars = false;  // a tab shows as "^t"; else the character itself
		bool notifyType = false;          // the type radio is chosen with change notification
		bool notifyNoStyleByName = false;  // the do-not-change item, for a style set to none, with notification
	};
	// Shows the field's value of the list in its widget; with no list (or the attribute absent) the field shows
	// blank: "", an unchecked box, no type radio on, the do-not-change item. A style drop-down is made again first.
	// False, logged, when the widget or a value cannot be had: the editor stops filling there.
	static bool Show(IPanelControlData* panel, const Field& field, const AttributeBossList* values,
					 const ShowOptions& options);

	// The text a text field shows for the list's value ("" when absent); empty for the other fields.
	static PMString ShownText(const Field& field, const AttributeBossList* values, const ShowOptions& options);

	enum class Read { kAdded, kRefused, kNothing };
	// Reads the field's widget and adds its attribute to the list, or refuses it with the rule's alert (the field
	// keeps its text). An empty number field adds nothing: it is how a mixed value shows, and no value was typed.
	static Read ReadInto(IPanelControlData* panel, const Field& field, AttributeBossList& attributes);
	// A new format type attribute of the type, or nil (logged).
	static bool AddType(int32 type, AttributeBossList& attributes);

	// The rules: a symbol is one UTF-16 unit once its "^" codes are read; a pattern holds a "#".
	static bool SymbolPasses(const PMString& typed, textchar* symbol);
	static bool PatternPasses(const PMString& text) { return text.Contains(PMString("#")); }
	// Whether the field's text passes its rule; fields without a rule always pass.
	static bool TextPasses(const Field& field, const PMString& text);

	// The text of a field and its setting without notification, so that showing a value applies nothing.
	static PMString Text(IPanelControlData* panel, const WidgetID& widget);
	static void ShowText(IPanelControlData* panel, const WidgetID& widget, const PMString& text);
	// The symbol as its field shows it: the character, or its "^" code.
	static PMString SymbolText(textchar symbol, bool asMetaChars);
};
