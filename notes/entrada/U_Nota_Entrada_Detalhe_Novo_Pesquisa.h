#pragma once
// The lookups and reads of the incoming-invoice header's units: every typed value reaches
// the statement as a bound parameter (a text as text, a date and time as such, anything
// else as a number).
#include <DBTables.h>

class TDBEdit;
class TSpeedButton;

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
// The values a statement names, and no others.
Parametros Usados(const QString &sql, const Parametros &todos);

// Accounts and commitments of the distributions (the note's and its items').
// An account (CC) of the invoice's company (:EMPRESA) or of a company it is a branch of.
extern const char *const ContaDaEmpresa;
// The commitment (E) is of an expense or non-operating group.
extern const char *const GrupoDespesa;
// The cost objects of the session user's employee record.
extern const char *const ObjetosDoUsuario;
// The account whose number is the commitment (:codigo_empenho) of the company
// (:codigo_empresa): POSSUI_CENTRO_CUSTO, POSSUI_OBJETO_CUSTO (linked cost objects),
// CODIGO_OBJETO_CUSTO and DESCRICAO (that object when it is the only one),
// CODIGO_CONTA_CONTABIL, CONTA.
QString SqlContaContabil();
// The accounts the note's references allow (rule 1: those of the referenced notes'
// distributions; 2: the stock-expense accounts of its items' material groups, of one
// material when PorMaterial, :MATERIAL), as " AND <Conta> IN (...)" over :NOTA and :EMPRESA;
// empty under any other rule. Filiais: the group's company may be one the note's is a branch of.
QString ContasDaReferencia(int Regra, const QString &Conta, bool PorMaterial, bool Filiais);
// The active financial commitments of an expense or non-operating group, as "Descrição" and
// code: Unificado, those that are the number of a leaf account (CC) of the company (:EMPRESA);
// else those the company links (EMPENHO_CONTA) to a cost object of the session user.
QString SqlEmpenhos(bool Unificado);
// The session user's cost objects as "Descrição", "Código" (Ativos: active ones only): with
// commitments (Modo 0) those linked to :EMPENHO in :EMPRESA, under the unified chart (Modo 1)
// with an account of several objects (PorConta) those linked to the account :CONTA.
QString SqlObjetosCusto(int Modo, bool PorConta, bool Ativos = true);
// The account's hold on the cost object of a row being edited (Conta: Q_ContaContabil
// opened): one linked object fills it (when Muda) and locks the edit, an account with cost
// centres frees it, one without clears it (when Muda) and locks it.
void AplicaContaContabil(TQuery *Conta, TField *Objeto, TField *Descricao, TDBEdit *Edit, TSpeedButton *Botao, bool Muda);

}  // namespace nota_entrada
