#pragma once
// The module's global routines. Each group below is one area; the database,
// key-list, audit, preference, screen and file routines join it in groups of
// their own.
#include "System.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "System.h"

// ---- Text, number and value routines -----------------------------------------

// Without ! : < > ? Ç ç (the group separators of a read CMC-7 line, among others).
QString RemoveCaracteresInvalidos(const QString &Texto);
// Each line (split at CR, LF or CR LF) trimmed and followed by one blank, the whole trimmed.
QString JuntaLinhas(const QString &Texto);
// "Janeiro" … "Dezembro" for 1 to 12; any other month raises an error naming it.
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

// ---- Screen controls and grid export -------------------------------------------
// The routines know the module's control classes; a control of any other class is
// left alone. The DevExpress editors count only as their own classes, never as the
// VCL edit, check box or radio group they resemble.

class TControl;
class TWinControl;
class TToolBar;
class TcxGrid;
class TDBGrid;

// Data-entry controls inside the container (depth first) on or off: plain and
// data-aware edits become read-only, the other edits, buttons, boxes and grids
// disabled.
void HabilitaControles(TWinControl *Container, bool Habilita);
// The same, reversible: switching off marks (Tag := Marca) the controls that were
// enabled, switching on touches only the marked ones.
void HabilitaControlesMarcados(TWinControl *Container, bool Habilita, int Marca);
// Edits inside the container editable (1) or read-only (0); a control holding two
// or more controls is walked into and not switched itself.
void HabilitaEdicaoControles(TWinControl *Container, int Habilita);
// One edit editable (non-zero) or read-only, by its exact class.
void AlteraEstadoEdicaoControle(TControl *Controle, int Habilita);
void HabilitaEdicaoControle(TControl *Controle, bool Habilita);
// Shows the tab pages on the way to the control and focuses it.
void FocaControle(TControl *Controle);
// The bar's visible controls from the left in Tag order 0, 1, 2 …
void OrganizaToolBar(TToolBar *Barra);
// The item's ICMS-deferral edit (a data-aware edit): flag 1 enabled, any other
// disabled with its field set to 0; -1 with a code takes the flag from the tax
// situation (an unknown code or a null deferral raises EConvertError).
void HabilitaCampoDiferimento(const QString &CodigoSituacaoTributaria, TControl *Edit, int Habilita);
// Asks for a file and writes the grid's rows there. A file named .xls gets the
// Office Open XML content of an .xlsx (no maintained writer of the old binary format
// exists here; spreadsheet programs open the file by its content).
void ExportaGridExcel(TcxGrid *Grid);
// The same for a plain data grid (its rows as shown).
void ExportaGridExcel(TDBGrid *Grid);
// The file chosen in the save dialog, or empty (cancelled, or an existing file not
// to be replaced).
QString SelecionaArquivoExportacao();

// ---- Business checks -------------------------------------------------------------

bool VerificaHomologacaoBoleto(const QString &Conta, bool ExibeMensagem, double SequencialContaCorrente,
                               double IdEspecieCobranca);
bool VerificaImpressaoBoletoTitulo(double SequencialTituloReceber);
bool VerificaImpressaoBoletosNota(double SequencialNotaSaida);
bool VerificaCategoriaPedidoAtiva(double SequencialCategoriaPedido);
// Erro is empty when the 44-digit key matches what was typed of the note. A non-digit
// among the first 43 characters raises EConvertError.
void ValidaChaveAcesso(const QString &Chave, int CodigoUF, const QString &CNPJEmitente, TDateTime DataEmissao,
                       int Modelo, int Serie, int Numero, const QString &CNPJAlternativo, QString &Erro);
// Warns and aborts silently when the session user may not manifest a CT-e.
void VerificaPermissaoManifestarCTe();
// Mensagem is empty when the truck weighing may serve the load list.
void ValidaPesagemRomaneio(QString &Mensagem, double IdPesagem, double SequencialRomaneio);
int RetornaEntidadeAtiva(double IdEntidade);
bool ValidaCNPJ(const QString &CNPJ);
bool VerificaRecursoIntegracao(const QString &NomeApi, const QString &NomeRecurso);
QString RetornaRegiaoUFCliente(double CodigoCliente);
int VerificaLiberacaoVencimentoPagar(const QString &NumeroTitulo, const QString &UsuarioLiberado,
                                     double CodigoEmpresa, double CodigoFornecedor, TDateTime DataVencimento);
QString FormataNumeroTituloReceber(const QString &NumeroTitulo, const QString &Separador, const QString &Formato,
                                   double CodigoEmpresa, double Parcela);
bool VerificaEntidadeConsultaSefaz(double IdEntidade);
// Contexto: ENTIDADE, PEDIDO, ROMANEIO, EXPEDICAO, FATSAIDA, OCORIGINACAO or
// FATORIGINACAO; company 0 is the session's; entity 0 asks about the switch alone.
bool VerificaConsultaSefaz(const QString &Contexto, double CodigoEmpresa, double IdEntidade);

// ---- Files, programs, components and text scrambling -----------------------------

// The temporary folder, with its trailing separator.
QString RetornaDiretorioTemporario();
// A shell folder by its CSIDL number, or empty.
QString RetornaDiretorioEspecial(int Pasta);
QString RetornaDiretorioDadosComuns();
// The document to its program (opened or printed); false when it does not exist.
// A program is never run this way: it raises EShellRefused.
bool AbreArquivo(const QString &Arquivo);
bool ImprimeArquivo(const QString &Arquivo);
// Starts the program with its arguments, one by one (never through a shell), and
// waits for its end with the screens alive. There is no elevation here: the
// program runs as the user. False when it could not start.
bool ExecutaComoAdministrador(const QString &Programa, const QStringList &Parametros);
// Registers (or unregisters) a component library. A file that cannot be loaded is
// ignored without a word; a library that cannot be registered here is reported as
// not registered.
void RegistraDLL(const QString &Arquivo, bool Registra, bool ExibeMensagem);
bool VerificaDLLCarregavel(const QString &Biblioteca);
// The PDF split-and-merge component is part of the module: nothing is copied or run,
// its registration is confirmed.
void InstalaPDFSplitMerge(bool ExibeMensagem);
// The files, in list order, into the temporary folder + Nome; the merged file's path.
QString MesclaPDFs(const QStringList &Arquivos, const QString &Nome);
// The remote client's name (ClientName) when it is a usable one, else the computer's;
// upper case.
QString RetornaNomeComputador();
// " * / : < > ? \ | become "-".
QString RemoveCaracteresNomeArquivo(const QString &Texto);
// Line breaks removed, then split at any of the delimiter's characters (empty pieces kept).
void DivideTexto(const QString &Texto, const QString &Delimitador, QStringList &Lista);
// Operation "E" scrambles, "D" unscrambles (anything else gives an empty text). The
// key is PrefixoChave followed by the installation's key, the setting
// KOVRA_TEXT_SCRAMBLE_KEY (47 printable ASCII characters; a built-in default when unset).
// Unscrambling anything but pairs of hexadecimal digits raises EConvertError.
void CriptografaTexto(const QString &Operacao, const QString &Texto, const QString &PrefixoChave, QString &Resultado);

// ---- Tax lookups and the ICMS of incoming items ------------------------------------

// Tipos is an SQL list of nature types written by the calling code ("'E','S'").
void RetornaOperacaoStDief(const QString &Tipos, QVariant &Operacao, double CodigoNaturezaOperacao,
                           double ValorImposto);
bool VerificaCSTMonofasico(const QString &CodigoSituacaoTributaria);
int RetornaTributacaoMonofasicaProduto(const QString &Tipo, double SequencialProduto);
QString RetornaUnidadeTributavel(double SequencialProduto);
int VerificaSomaIPIBaseICMS(const QString &CodigoProduto, double SequencialCategoriaPedido, double CodigoCliente);
void RetornaAdRemICMSCombustivel(double &AdRemICMS, double &IndiceMistura, double CodigoMaterial,
                                 TDateTime DataEntrada);
// The ICMS of one incoming item: its shares of the note's discount and expenses (with
// the rounding residue when ApuraResiduo is 1), the base and the value. A note total
// of zero with a discount or expenses to share raises an error instead of dividing.
void CalculaICMSItemEntrada(double &ICMS, double &ReducaoICMS, double &BaseCalculoICMS, double DescontosNota,
                            double ValorMercadoria, double TotalNota, double DespesasNota, double ValorFrete,
                            double ValorIPIBase, int CodigoTipoTributacao, int ApuraResiduo, double &DescontoNota,
                            double &DespesasAcessorias, double &ValorICMSNFe, int AtualizaBase, int CalculaValor,
                            double SequencialNotaEntrada, double SequencialItemEntrada, int NaoConsideraDesconto,
                            int Transferencia, double ICMSDiferido, double ValorDescontoItem, int ModalidadeICMS,
                            double ValorPauta);
// ---- Database access ----------------------------------------------------------
// Each routine runs one statement on "Data_Base" with a query of its own; none opens
// a transaction or commits. Table, field and condition arguments are SQL fragments
// written in the calling code; key values travel as parameters.

class TDataSet;
class TParams;
class TPicture;
class TQuery;
class TComponent;
class TDatabase;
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
// While one lives (on this thread), RetornaConfiguracao reads each column once and answers
// it again from that read: for a run that asks a setting once per row it walks. The answers
// are dropped when the outermost one goes, so the next run reads the settings as they stand.
class TConfiguracaoDaExecucao {
public:
  TConfiguracaoDaExecucao();
  ~TConfiguracaoDaExecucao();
  TConfiguracaoDaExecucao(const TConfiguracaoDaExecucao &) = delete;
  TConfiguracaoDaExecucao &operator=(const TConfiguracaoDaExecucao &) = delete;
};
int RetornaEmpresa();
QString RetornaUsuario();
int RetornaCodigoUsuario();
// The sequence's next value; any failure raises "Sequence <name> não existe!".
double RetornaProximoSequencial(const QString &Sequencia);
TDateTime RetornaDataHoraServidor();
// The query RetornaDataHoraServidor opens, for a flow that reads it ahead with its own.
std::unique_ptr<TQuery> ConsultaDataHoraServidor();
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

// A statement on "Data_Base" with a query of its own (not opened); the caller owns it.
std::unique_ptr<TQuery> NovaConsulta(const QString &Texto);
// The same given line by line, as the statement's SQL lines.
std::unique_ptr<TQuery> NovaConsulta(std::initializer_list<QString> Linhas);
// The same on a connection of the caller's own, in place of "Data_Base".
std::unique_ptr<TQuery> NovaConsulta(TDatabase *Banco, const QString &Texto);
// A parameter bound by name, a null value as a null number.
void DefineParametro(TQuery *Query, const char *Nome, const QVariant &Valor);
// NovaConsulta with its parameters bound so.
using TParametrosConsulta = std::initializer_list<std::pair<const char *, QVariant>>;
std::unique_ptr<TQuery> NovaConsulta(const QString &Texto, TParametrosConsulta Parametros);
// That statement, open on its rows.
std::unique_ptr<TQuery> AbreConsulta(const QString &Texto, TParametrosConsulta Parametros = {});
// That statement run (ExecSQL), for one that gives no rows.
void ExecutaComando(const QString &Texto, TParametrosConsulta Parametros = {});
// Whether that statement gives a row.
bool ExisteLinha(const QString &Texto, TParametrosConsulta Parametros);
// A named query of a form on "Data_Base", owned by the form (not opened).
TQuery *ConsultaNomeada(TComponent *Dono, const QString &Nome, const QString &Texto);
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
// Numbers into NUMERO, all of them in one statement whatever their count.
void InsereClausulaInNumeros(int Chave, const QList<double> &Valores);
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

// ---- Results of e-document operations -------------------------------------------

// The outcome of one e-document operation, filled by the reply readers and the
// document flows. XML belongs to whoever holds the record.
struct TRetornoManager {
  double id_documento = 0;
  QString recibo, protocolo, chaveAcesso, digitoChaveAcesso, formaEmissao, modeloDocumento, codigoRetorno,
      descricaoRetorno, situacao, descricaoSituacao, eMailEnviado, destinatariosEmail, descricaoFormaEmissao,
      dataCancelamento, dataAutorizacao, numero_documento, serie_documento, protocoloCancelamento, xmlDestinatario,
      dataEncerramento, protocoloEncerramento, retorno_completo;
  bool EPEC = false;
  QStringList XML;
};
using TArrayRetornoSefaz = std::vector<TRetornoManager>;

// The events of a tax-authority consult reply, as the event readers give them.
struct TRecEvento {
  QString evento, codigoEvento, protocolo, situacao, retorno, data;
};
using TAEventos = std::vector<TRecEvento>;
struct TRetEventos {
  TAEventos Eventos;
  QStringList Xml;  // the whole reply, one line per item
};

// The receipt of an NF-e batch: the batch's own status and one entry per note.
struct TRetornoRecibo {
  QString nRec, cStat, xMotivo, cUF, dhRecbto;
  TArrayRetornoSefaz protNFe;
};
