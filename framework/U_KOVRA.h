#pragma once
// The module's global routines. Each group below is one area; the database,
// key-list, audit, preference, screen and file routines join it in groups of
// their own.
#include "System.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

// ---- Text, number and value routines -----------------------------------------

// Without ! : < > ? Ç ç (the group separators of a read CMC-7 line, among others).
QString RemoveCaracteresInvalidos(const QString &Texto);
// Each line (split at CR, LF or CR LF) trimmed and followed by one blank, the whole trimmed.
QString JuntaLinhas(const QString &Texto);
// "Janeiro" … "Dezembro" for 1 to 12 (callers pass nothing else).
QString RetornaMesExtenso(int Mes);
QString RetornaNomeMes(int Mes);
// The integer part, one more from a fraction of .5 (in ten-thousandths, the
// currency's precision); negative values are cut towards zero.
qint64 ArredondaValor(double Valor);
// ValorVerdadeiro when the condition converts to true (true, a non-zero number,
// "true" or a non-zero number as text), else ValorFalso.
QVariant RetornaCondicional(const QVariant &Condicao, const QVariant &ValorVerdadeiro, const QVariant &ValorFalso);
// The text's digits as "99.999.999/9999-99" and "999.999.999-99", also written
// back into the argument; a text without digits raises EConvertError.
QString FormataCNPJ(QString &Texto);
QString FormataCPF(QString &Texto);

// ---- Database access ----------------------------------------------------------
// Each routine runs one statement on "Data_Base" with a query of its own; none opens
// a transaction or commits. Table, field and condition arguments are SQL fragments
// written in the calling code; key values travel as parameters.

class TDataSet;
class TParams;
class TPicture;
class TQuery;
class TComponent;
class TWinControl;

// First column of the first row of "SELECT field FROM table WHERE key = :1" (and
// "AND (condition)" when one is given), the key bound as text; null without a row.
QVariant RetornaCampo(const QString &Tabela, const QString &Campo, const QString &CampoChave,
                      const QString &Condicao, const QVariant &Chave);
// The same statement with the key bound with its own type: one in-out parameter per
// column (named and typed like it, holding its value as text, empty for null), or
// none without a row.
std::unique_ptr<TParams> RetornaCampos(const QString &Tabela, const QString &Campo, const QString &CampoChave,
                                       const QString &Condicao, const QVariant &Chave);
// A column of KOVRA.CONFIG_KOVRA; null when the table has no row.
QVariant RetornaConfiguracao(const QString &Campo);
int RetornaEmpresa();
QString RetornaUsuario();
int RetornaCodigoUsuario();
// The sequence's next value; any failure raises "Sequence <name> não existe!".
double RetornaProximoSequencial(const QString &Sequencia);
TDateTime RetornaDataHoraServidor();
QString RetornaNomeInstalacao();
// "<Todas>" for a code of 0 or less, without asking the database.
QString RetornaNomeEmpresa(double Empresa);
QString RetornaRamoAtividade(double Empresa);
// The current company's logo; none without one or when it cannot be read.
std::unique_ptr<TPicture> RetornaLogotipoEmpresa();
// The user's wording of a database error text, or the text itself.
QString TraduzMensagemErro(const QString &Mensagem);
// The host's connection parameters published in kovra.kovra_session, one
// "NAME=value" line each in n_value order; the rows are deleted.
QString RetornaParametrosSessaoBDE();

// A new, open query on "Data_Base" (also put in Query); the caller owns it.
TQuery *AbreQuery(const QString &TextoSQL, TQuery *&Query);
// Reopens the dataset and goes back to the record it was on, when it still exists.
void ReabreDataSet(TDataSet *DataSet);
// Whether the current record of an open, non-empty dataset really changed.
bool VerificaRegistroAlterado(TDataSet *Query);
// Closes every open query the form owns, in component order.
void FechaQuerys(TComponent *Form);

// Every occurrence of Antigo replaced by Novo, scanning left to right; the inserted
// text is never scanned again.
QString SubstituiTexto(const QString &Texto, const QString &Antigo, const QString &Novo);
void SubstituiNoSQL(TQuery *Query, const QString &Antigo, const QString &Novo);
// Switches the query's optional blocks on or off. An active block lies between
// "/*NAME(I)*/" and "/*NAME(F)*/"; an inactive one between "/*NAME(R)" and
// "NAME(R)*/", one comment whose parameter colons are doubled.
void AtivaTrechosSQL(TQuery *Query, const QStringList &Trechos, bool Ativa);

// ---- Key lists, audit log and user preferences ----------------------------------

// Set by the creation of every browse-grid form and never cleared: the audit log
// writes only once one exists in the module.
extern bool FormularioGradeCriado;

// Key lists of KOVRA.CLAUSULA_IN, private to the database session.
void LimpaClausulaIn(int Chave);
// A number, a date-time or a text; any other kind raises "Tipo de dado inválido!".
void InsereClausulaIn(int Chave, const QVariant &Valor);
// One row of KOVRA.LOG_KOVRA when "ativa_log_auditoria" is 0, the session user is not
// KOVRA and a browse-grid form was created. The row is written and committed on a
// connection of its own, so the caller's open work is neither committed nor rolled
// back; a failure of the write is ignored.
void GravaLogAuditoria(const QString &Descricao, const QString &Acao, const QString &Formulario);
// The state of the check boxes inside the container (at any depth), per user and key.
void GravaPreferenciaUsuario(const QString &Formulario, TWinControl *GroupBox);
void CarregaPreferenciaUsuario(const QString &Formulario, TWinControl *GroupBox);
// Whether the session user may do the action ("print") on the named form.
bool VerificaPermissao(const QString &Acao, const QString &Formulario);
