#pragma once
// The lookups and reads of the incoming-invoice header's units: every typed value reaches
// the statement as a bound parameter (a text as text, a date and time as such, anything
// else as a number).
#include <DBTables.h>

#include <QString>
#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

namespace nota_entrada {

using Parametros = std::vector<std::pair<QString, QVariant>>;

void Vincula(TQuery *q, const Parametros &parametros);
// The newer word-search lookup (F_PesquisaGlobal5); the chosen row's column, null when cancelled.
QVariant Pesquisa5(const QString &sql, const Parametros &parametros, int coluna, int operador = 1, int campo = 1);
// The same on the lookup searched by field and operator (F_PesquisaGlobal2).
QVariant Pesquisa2(const QString &sql, const Parametros &parametros, int coluna, int operador = 1, int campo = 1);
// The shared lookup (F_PesquisaGlobal) over a statement without parameters.
QVariant Pesquisa(const QString &sql, int coluna, bool palavra);
// The statement opened with its values bound.
std::unique_ptr<TQuery> Consulta(const QString &sql, const Parametros &parametros);

}  // namespace nota_entrada
