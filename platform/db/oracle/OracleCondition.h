// A condition that a person typed, checked before it joins a statement: it may compare and
// compute with the names it is given, never reach anything else (another table, a routine
// that runs a text as a query, the rest of the statement after a comment).
//
//   oracle::ConditionVocabulary allowed{{"UF", "RAZAO_SOCIAL"}, {"UPPER", "NVL"}, {"SYSDATE"}};
//   const oracle::ConditionCheck c = oracle::CheckCondition(text, allowed);
//   if (!c.Allowed()) refuse(c.Fault, c.Word);
//
// The check is an allow rule over the dialect's tokens (OracleLexer.h), not a list of bad
// words: whatever it does not name below is refused.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace oracle {

// What a condition may name; every name compares without regard to case, plain or in
// double quotes.
struct ConditionVocabulary {
  QStringList Columns;    // names it may read
  QStringList Functions;  // routines it may call: the name followed by "("
  QStringList Values;     // words that stand for a value without parentheses (SYSDATE)
};

enum class ConditionFault : std::uint8_t {
  None,
  Comment,   // "--" or "/*"
  Query,     // a word that makes or joins a query: SELECT, WITH, FROM, UNION, INTERSECT, MINUS, EXCEPT, EXISTS, VALUES, TABLE
  Function,  // a call of a routine not in Functions, or of a qualified one (schema.routine)
  Name,      // a name not in Columns or Values, a qualified name, a word that is no operator
  Symbol,    // a sign outside the operators allowed: ";", "::", ":name", "(+)", "@", "[", "~", ...
};

struct ConditionCheck {
  ConditionFault Fault = ConditionFault::None;
  QString Word;       // the first refused text as written: the name (qualified ones whole), the sign, "--" or "/*"
  int Position = -1;  // where it starts in the condition
  bool Allowed() const { return Fault == ConditionFault::None; }
};

// Allowed, besides the vocabulary: string and number literals (also DATE '...' and
// TIMESTAMP '...'), parentheses and commas, the comparisons = <> != ^= < > <= >=, the
// operators + - * / ||, and the words AND OR NOT IS NULL LIKE ESCAPE BETWEEN IN. Anything
// else is refused and the first offence in text order reported. Whether the condition is
// well formed is left to the database. Throws EDialectError (OracleDialect.h) for what the
// lexer refuses (an unterminated literal or quoted name, unbalanced parentheses, nesting
// deeper than MaxNesting), unless the text holds a comment, which is then the offence.
ConditionCheck CheckCondition(const QString &condition, const ConditionVocabulary &allowed);

}  // namespace oracle
