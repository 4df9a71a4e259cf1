#pragma once

#include "formula/formula_document.h"
#include "platform/text_lines.h"
#include "signs/sign_library.h"

#include <string>

class TextLinesWriter;

// A formula text carries, after its items, one sign block for each user sign it uses, so
// that it draws its signs even where the library lacks them.

// Appends the block of each used sign once, taken from signs by the first name match; a sign
// missing from signs is taken from the first item that draws it, else it gets no block.
void AppendSignBlocks(const TmFormula& formula, const SignList& signs, TextLines& lines);
void AppendSignBlocks(const TmFormula& formula, const SignList& signs, TextLinesWriter& out);

// Reads every sign block of a formula text and appends its sign to signs.
void ReadSignBlocks(const TextLines& lines, SignList& signs);

// Each user-sign item takes a copy of the first sign of its name; unmatched items keep the name only.
void BindSigns(TmFormula& formula, const SignList& signs);

// The whole text of a formula file: the formula followed by its sign blocks.
TextLines FormulaTextWithSigns(const TmFormula& formula, const SignList& signs);
// The same text in place of what lines held, reusing its memory.
void FormulaTextWithSigns(const TmFormula& formula, const SignList& signs, TextLines& lines);
// The same text written out, as the bytes of a file when out writes bytes.
void WriteFormulaTextWithSigns(const TmFormula& formula, const SignList& signs, TextLinesWriter& out);

// Loads a formula text as an opened file is loaded: the formula, then its sign blocks
// appended to signs, then the binding. The result, and whole, are the formula reader's.
int LoadFormulaText(TmFormula& formula, const TextLines& lines, SignList& signs, bool* whole = nullptr);
