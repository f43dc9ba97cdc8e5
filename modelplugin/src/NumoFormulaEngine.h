#pragma once

#include <memory>
#include <string>
#include <vector>

#include "IDataBase.h"
#include "NumoFormulaText.h"
#include "UIDRef.h"
#include "WideString.h"
#include "numo/lang/CellReference.h"
#include "numo/lang/Parser.h"
#include "numo/lang/Rewrite.h"

// What the model's commands do to formulas, inside the command that does it: every change is recorded, so a failed
// command leaves the document as it was.
namespace numomodel {

class FormulaImpl;

// Makes a formula with the text at a text index of a story: the formula boss, its anchor, its context (the table
// of the cell, named when it had no name yet, or the document's) and its place in the formula list; then evaluates
// it. A text that does not parse is refused with the parser's code; an empty text makes a formula still to be
// written. *namedTable is the table that got its name here, if any.
ErrorCode MakeFormula(IDataBase* db, UID story, int32 index, const WideString& text, UID* made, UID* namedTable);

// The making alone: the formula boss with the text as it is, its anchor (showing nothing yet), its context and its
// place in the list; neither evaluated nor followed by the others. Reading a document makes its formulas so and
// evaluates them all once.
ErrorCode PlaceFormula(IDataBase* db, UID story, int32 index, const WideString& text, UID* made, UID* namedTable,
					   std::shared_ptr<const numo::lang::ParseResult> parsed = nullptr);

// Makes a formula of the text of a range of a story (within one cell), in place of that text. The text must parse;
// a range that holds a formula already is refused.
ErrorCode MakeFormulaFromText(IDataBase* db, UID story, int32 start, int32 end, UID* made, UID* namedTable);

// Takes a formula out of the document: its anchor, its place in the list, its boss; the text it shows goes too, or
// stays as plain text when asked.
ErrorCode RemoveFormula(IDataBase* db, UID formula, bool keepText);
// The part of that after the anchor has gone: the listed ones of the formulas leave the list (its dependency index
// forgets them) and the database. What read their cells is the caller's to bring up to date.
void DropFormulas(IDataBase* db, const std::vector<UID>& formulas);

// The parsed form of a formula's text, or the parser's code. An empty text stays empty. *parsed, when asked for, is
// the parse of the written form when the text was written so already (a formula read from a file), else nil.
ErrorCode ParsedForm(const WideString& text, WideString* written,
					 std::shared_ptr<const numo::lang::ParseResult>* parsed = nullptr);

// Stores a new text for a formula: it must parse, or be empty. The formula is evaluated again.
ErrorCode SetFormulaText(IDataBase* db, UID formula, const WideString& text);

// Evaluates the formulas and shows their results. Without force they are evaluated only when live updates are on in
// the document, and shown again in any case (a changed format); with force they are evaluated and their texts
// written even when unchanged. Each is evaluated after those of the list it reads. kSuccess, or the error of
// writing a text; *evaluated the number evaluated.
ErrorCode EvaluateFormulas(IDataBase* db, const std::vector<UID>& formulas, bool force, int32* evaluated = nullptr);

// An area of a table's addresses.
struct TableArea {
	UID table = kInvalidUID;
	numo::lang::CellArea area;
};

// What changed in a document, for bringing up to date the formulas it reaches.
struct FormulaChanges {
	std::vector<UID> formulas;  // their text or place changed
	std::vector<UID> shown;  // how they show may have changed: shown again, evaluated when live updates are on
	// Only their format changed, or the text they show was typed over: what they read did not, so they are shown
	// again from their stored values while those are current (evaluated only when behind or never evaluated).
	std::vector<UID> formatted;
	std::vector<CellPosition> cells;  // their text changed
	std::vector<TableArea> areas;  // what stands at these addresses changed (rows or columns moved, cells merged)
	std::vector<UID> names;  // their formulas changed
	std::vector<std::u32string> nameTexts;  // names of these texts came, went or changed
	std::vector<std::u32string> tableNames;  // tables of these names came, went or were renamed

	bool Empty() const;
	void Append(const FormulaChanges& more);
};

// Brings the formulas up to date that the changes reach: with live updates on, the formulas listed and every formula
// that reads what changed, transitively, are evaluated, each after what it reads of them (formulas on a circle end
// in their error), and shown again; the others keep their values and texts. With live updates off only the listed
// formulas are shown again. `forced`: the listed formulas are evaluated even with live updates off, and their text
// is written even when unchanged.
ErrorCode FollowChanges(IDataBase* db, const FormulaChanges& changes, bool forced, int32* evaluated = nullptr);

// As FollowChanges, not forced, for a command that may run with others: inside another command or a command
// sequence, the changes wait and are followed together, once, when the outermost has done its work (then the
// formulas evaluated are announced), so that a rename and the rewrite of the formulas that follows it evaluate
// what they reach once. A command processed on its own follows its changes at once.
ErrorCode FollowChangesAtEnd(IDataBase* db, const FormulaChanges& changes);

// Writes what the formula shows: its text (with "=" in front) when formulas are shown, else its result.
ErrorCode ShowFormula(IDataBase* db, UID formula, bool force);
// The text it shows; *negative whether that is a number shown as negative.
std::u32string ShownText(IDataBase* db, UID formula, bool* negative = nullptr);

// The references into a table follow its cells as they move (rows or columns inserted or deleted, an area
// transposed, rows sorted): every formula and name that reads the table is rewritten, so that it reads the cells it
// read before; one whose cells went reads #REF!. Inside a command the rewrite is undone with it. The formulas and
// names whose text changed, to be shown and evaluated again.
struct MovedReferences {
	std::vector<UID> formulas;
	std::vector<UID> names;
};
MovedReferences MoveTableReferences(IDataBase* db, UID table, const numo::lang::CellMove& move);

// Names the table so that it is a context: the first free "Table n". Nothing when it has a name.
ErrorCode EnsureTableContext(IDataBase* db, UID table, bool* named);

// The functions the formula calls, in text order, to put in front of the recently used ones.
void NoteFunctionsUsed(const FormulaImpl& formula);

}  // namespace numomodel
