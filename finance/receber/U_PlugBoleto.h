#pragma once
// The client of the outside bank-slip service: sends the slips of receivable titles as JSON,
// keeps the service's id of each slip on its title, fetches their PDFs and stores them with
// the title, discards slips the service reports as failed, checks the payee's certificate
// before sending, and writes a history row per title and call. The operations take the
// caller's title query, whose rows (or current row) they process; a log memo, when given,
// receives their lines, and without one the problems are shown or raised.
#include "DB.h"
#include "JSON.h"
#include "UDeDadosParaJSON.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class TComponent;
class TRichEdit;
class TIdHTTP;

// The service's addresses, in production ("1") or homologation (anything else).
class TServicosPlugBoleto {
public:
  QString Producao = "0";

  QString ConsultaBoleto() const;
  QString IncluiServicoBoleto() const;
  QString DescartaServicoBoleto() const;
  QString SolicitandoPDF() const;
  QString ProtocoloPDF() const;  // the print-protocol service; the protocol is appended
  // Remittance, account and return endpoints: homologation addresses only (no caller yet).
  QString GeraArquivoRemessa() const;
  QString GeraArquivoRemessaAlteracao() const;
  QString GeraArquivoRemessaBaixa() const;
  QString ConsultaRemessaAlteracao() const;
  QString ConsultaRemessaBaixa() const;
  QString IncluiContaCorrente() const;
  QString AlteraContaCorrente() const;
  QString IncluiConvenioConta() const;
  QString AlteraConvenioConta() const;  // on the print-protocol service's homologation host
  QString UploadArquivoRetornoRemessa() const;
  QString ConsultaArquivoRetornoRemessa() const;

private:
  QString Base() const;
  QString BaseImpressao() const;
  QString Homologacao() const;
  QString ImpressaoHomologacao() const;
};

// What the service knows of one slip.
struct tplugBoleto {
  QString id_integracao;
  QString situacao;
};

// One row of the slip history.
struct tLogBoleto {
  double sequencial_ttulo_receber = 0;
  QString json_envio, json_retorno, resultado, mensagem;
};

// One slip PDF to store with its title: arquivoBoleto is the document as downloaded.
struct TDadosBoleto {
  double sequencialTitulo = 0;
  double valorBoleto = 0;
  QString nomeArquivo;
  QString origem;
  QString justificativa;
  QByteArray arquivoBoleto;
};

// Settings of the service, from the section [PlugBoleto] of kovra.ini in the program's
// folder, or of the file KOVRA_PLUGBOLETO_FILE names; the maker's token is a stored secret
// of the database (kovra.config_kovra).
struct TConfiguracaoPlugBoleto {
  QString UrlProducao, UrlHomologacao, UrlImpressaoProducao, UrlImpressaoHomologacao;
  QString CnpjSoftwareHouse;  // "cnpj-sh"
  QString CnpjCedentePadrao;  // "cnpj-cedente" of a query without a CNPJ column
  int ConnectTimeout = 10000, ReadTimeout = 60000;
  static TConfiguracaoPlugBoleto Le();
};

// The columns of a slip-data query that the client reads, over the titles TR, their accounts
// CC and their customers C (named as the slip's JSON map takes them).
extern const char *const SQLColunasServicoBoleto;
// CONTA_HOMOLOGADA of the account of the title TR: 1 sends its slips to the service's production.
extern const char *const SQLContaHomologada;

// Gives a receivable title its bank number (kovra_fin.pkg_titulo_receber.geranossonumero) in
// a transaction, started unless one is open, and commits; a failure is rolled back and
// raised with the database's text translated.
void GeraNossoNumeroTitulo(double SequencialTituloReceber);

// ---- the operations -------------------------------------------------------------------

// Sends the slips of every row of the title query (one per request) and keeps the ids.
// ObsQuery, re-opened per title, gives its OBSERVACAO_BOLETO (the slip's messages).
void IncluiBoletosPlugBoleto(TComponent *Form, TDataSet *Query, TDataSet *ObsQuery, TRichEdit *Log);
// For each row with an id: asks for its PDF and stores it. AContexto "E-DOC" replaces the
// title's stored slips, "TITULOS_RECEBER" adds one, anything else stores nothing.
void ConsultaBoletosPlugBoleto(TComponent *Form, TDataSet *Query, const QString &AOrigem, const QString &AContexto,
                               const QString &AJustificativa, TRichEdit *Log);
// Fetches one PDF with the slips of every row that has an id, saves it in the folder (the
// temporary folder when empty) as "ALBIRONPlugBoleto.pdf" and, by the action, prints it
// ("Print"), opens it ("Open") or leaves it saved. A refusal 400, 401, 403 or 404 is warned
// and ends the caller's action silently; other refusals end it without a message.
void ImprimeBoletosPlugBoleto(TComponent *Form, TDataSet *Query, const QString &AAcao, const QString &APasta,
                              TRichEdit *Log);
// Discards one slip at the service and clears it from every title that holds it.
void DescartaBoletoPlugBoleto(TComponent *Form, TDataSet *Query, const QString &AId);
// What the service knows of the current row's slip (both empty when nothing).
tplugBoleto ConsultaSituacaoBoletoPlugBoleto(TComponent *Form, TDataSet *Query);
// The payee's certificate at the service: raises when expired or its columns are missing,
// warns when near expiry.
void VerificaCertificadoPlugBoleto(TComponent *Form, TDataSet *Query);
// Writes one history row; never fails.
void GravaHistoricoPlugBoleto(TComponent *Form, const tLogBoleto &Log);
void GravaIntegracaoTitulo(TComponent *Form, const QString &AId, double ATitulo, const QString &ATipoRemessa);
QString RetornaTipoRemessaConta(TComponent *Form, double AConta);
void ExcluiArquivosBoletoTitulo(TComponent *Form, double ATitulo);
void DefineAmbientePlugBoleto(TComponent *Form, TDataSet *Query, TServicosPlugBoleto &Servicos);
// A line in the colour (bold unless black); the memo takes the focus when it can.
void AdicionaLogBoleto(TComponent *Form, TRichEdit *Log, const QString &ATexto, int ACor);
// The JSON array of the slips of every row, from the first.
QString MontaLoteBoletosJson(TDataSet *Query, TDataSet *ObsQuery);
// The slip messages of the current title: up to eight sentences of its observation.
QStringList MensagensBoleto(TDataSet *Query, TDataSet *ObsQuery);

// ---- the reply readers ------------------------------------------------------------------

// "SUCESSO" when "_dados"."_sucesso" is a non-empty array, else "ERRO"; raises when missing.
QString RetornaSituacaoInclusao(const QJsonObject &AResposta);
QString RetornaIdIntegracaoSucesso(const QJsonObject *AResposta);
// raises when a part is missing (the caller takes it as empty)
QString RetornaIdIntegracaoFalha(const QJsonObject *AResposta);
// The "erros" of the first failure, as "field":"message" pairs separated by commas.
QString RetornaErrosInclusao(const QString &ARetorno, TDataSet *Query);
bool SituacaoPermiteImpressao(const QString &ASituacao);
// The print request of the current row: the print-type map's members, then "Boletos".
QString MontaJSONSolicitacaoPDF(TDataSet *Query, const TMapaCampos &Mapa, const QStringList &AIds);
// "_dados"."protocolo" of a print-request reply.
QString RetornaProtocoloPlugBoleto(const QString &ARetorno);
// Stores the PDF with its title. Unlike a message box, a failure raises: the caller records
// it as the title's error.
void GravaBoletoTitulo(const TDadosBoleto &ADados, const QString &AModulo, const QString &AJustificativa);
