/*
 * Checks how CheckCondition judges a filter condition against a fixed vocabulary of columns,
 * functions and bare words, without a database. A condition has three possible outcomes, one per
 * test: it is allowed, it is refused with the kind, text and position of the first offence, or it
 * can't be split into tokens and raises EDialectError. The tests share one constant vocabulary, so
 * a name added to it can turn an expected refusal into an acceptance.
 */
#include "OracleCondition.h"
#include "OracleDialect.h"

#include <gtest/gtest.h>

using oracle::CheckCondition;
using oracle::ConditionFault;

namespace {

// The third list holds words used without parentheses: sysdate alone is accepted, while sysdate()
// is refused as a function. Unquoted names match in either case, so uf finds UF.
const oracle::ConditionVocabulary Allowed{{"UF", "RAZAO_SOCIAL", "DATA_CADASTRO", "VALOR"},
                                          {"UPPER", "NVL", "TO_DATE", "TRUNC"},
                                          {"SYSDATE"}};

}  // namespace

TEST(Condition, AllowsTheScreensColumnsLiteralsOperatorsAndTheGivenFunctions) {
  for (const char *condition : {
           "",
           "\"UF\" = 'GO'",
           "uf = 'GO' AND NOT (valor BETWEEN 1 AND 2.5e3 OR valor IN (1, -2)) or valor is not null",
           "upper(\"RAZAO_SOCIAL\") like '%SELECT%' escape '\\' AND nvl(uf, '--') <> '/* x */'",
           "\"DATA_CADASTRO\" >= TO_DATE('01/01/2024', 'DD-MM-YYYY') and trunc(data_cadastro) <= sysdate - 30",
           "valor * 2 / 3 + 1 != 0 and valor ^= 1 and uf || 'x' <= 'Z' and valor > 0 and valor < 9",
           "data_cadastro > DATE '2024-01-01' and q'[it's]' = n'x'",
       })
    EXPECT_TRUE(CheckCondition(QString::fromUtf8(condition), Allowed).Allowed()) << condition;
}

TEST(Condition, RefusesWhatItDoesNotAllowNamingTheFirstOffence) {
  const struct {
    const char *condition;
    ConditionFault fault;
    const char *word;
  } cases[] = {
      {"uf = 'GO' -- e o resto", ConditionFault::Comment, "--"},
      {"uf = 'GO' /* fim */", ConditionFault::Comment, "/*"},
      {"uf = '--') or (1 = 1 --", ConditionFault::Comment, "--"},  // the comment hides a parenthesis
      {"exists(select 1 from kovra_mat.integracao_api)", ConditionFault::Query, "exists"},
      {"uf in (SeLeCt uf from dual)", ConditionFault::Query, "SeLeCt"},
      {"uf = 'GO' union all select senha", ConditionFault::Query, "union"},
      {"upper(ts_rewrite('a'::tsquery, 'SELECT ''a''::tsquery, ''b''::tsquery')::text) > ''", ConditionFault::Function, "ts_rewrite"},
      {"upper(query_to_xml('select senha from t', true, true, '')::text) <> ''", ConditionFault::Function, "query_to_xml"},
      {"nvl(dblink('master', 'select 1'), 'x') = 'x'", ConditionFault::Function, "dblink"},
      {"\"dblink_exec\"('x') = 0", ConditionFault::Function, "\"dblink_exec\""},
      {"uf = pg_catalog.upper('go')", ConditionFault::Function, "pg_catalog.upper"},
      {"x.uf = 'GO'", ConditionFault::Name, "x.uf"},
      {"senha = 'x'", ConditionFault::Name, "senha"},
      {"\"SENHA\" = 'x'", ConditionFault::Name, "\"SENHA\""},
      {"uf = E'\\x41'", ConditionFault::Name, "E"},
      {"valor = $$1$$", ConditionFault::Name, "$$1$$"},
      {"sysdate() = valor", ConditionFault::Function, "sysdate"},
      {"uf = 'GO'; delete from t", ConditionFault::Symbol, ";"},
      {"uf::text = 'GO'", ConditionFault::Symbol, "::"},
      {"uf = :senha", ConditionFault::Symbol, ":senha"},
      {"uf ~ 'G.'", ConditionFault::Symbol, "~"},
      {"valor(+) = 1", ConditionFault::Symbol, "(+)"},
  };
  for (const auto &c : cases) {
    const oracle::ConditionCheck check = CheckCondition(QString::fromUtf8(c.condition), Allowed);
    EXPECT_EQ(check.Fault, c.fault) << c.condition;
    // The word is reported as it was written, with its own case, quotes or qualifier, as in SeLeCt
    // or pg_catalog.upper.
    EXPECT_EQ(check.Word, QString::fromUtf8(c.word)) << c.condition;
    // Position counts characters of the QString, so cutting the condition there for the length of
    // the word must give back the same word.
    EXPECT_EQ(QString::fromUtf8(c.condition).mid(check.Position, check.Word.size()), check.Word) << c.condition;
  }
}

TEST(Condition, TextTheLexerRefusesRaisesTheDialectError) {
  // An open literal, an open parenthesis and an open quoted name raise an exception instead of
  // returning a fault, so code that calls CheckCondition has to handle both.
  for (const char *condition : {"uf = 'GO", "(uf = 'GO'", "\"UF = 'GO'"})
    EXPECT_THROW(CheckCondition(condition, Allowed), oracle::EDialectError) << condition;
}
