#pragma once
// The single door to the e-document machinery: the interface both e-document
// managers implement, the factory that picks one by the company's settings,
// the company-settings loader, small date and text routines and the readers
// of the tax authorities' XML replies.
#include "ReportComponents.h"
#include "Graphics.h"
#include "IdHTTP.h"
#include "U_KOVRA.h"

#include <QDateTime>
#include <functional>
#include <initializer_list>
#include <QString>
#include <QStringList>

class TQuery;
class TspdFiscalComponent;
class TspdNFe;
class TspdNFCe;
class TspdCTe;
class TspdMDFe;
struct TPrintSettings;

// One note as a manager hands it back to its caller.
struct TNFe {
  int id_nota = 0;
  QStringList NFe;
  QString chave_acesso, descricaoFormaEmissao, situacao, descricao_situacao;
};

// What every e-document manager offers, in the order callers rely on. The
// managers are forms owned by the module's application object: a caller holds
// this pointer and neither keeps the form alive nor frees it.
class IImplementsEdoc {
public:
  virtual void parametroControleDataFaturamento(int pParametroDataFaturamento, const QString &pDataFaturamento,
                                                int pCodigoEmpresa) = 0;
  virtual void gerenciarRomaneio() = 0;
  virtual void gerenciarCTe() = 0;
  virtual void gerenciarMDFe() = 0;
  virtual void gerenciarViagem() = 0;
  virtual void gerenciarNFSe(int id_nota_fiscal) = 0;
  virtual void gerenciarOrdemCompra(int id_ordem_compra) = 0;
  virtual TNFe gerenciarNFe(int id_nota_fiscal) = 0;
  virtual void fncSetIdentificador(const QString &pIdentificador) = 0;
  virtual void fncSetEmitenteCTe(double pEmitente) = 0;
  virtual TQuery *selecionarNFe() = 0;
  virtual TQuery *selecionarCTe() = 0;
  virtual TQuery *selecionarMDFe() = 0;

protected:
  ~IImplementsEdoc() = default;
};

// What both correction-letter screens offer (the document manager's and the component's),
// in slot order. The caller creates the screen, calls gerenciarCCE and frees the screen.
// {2C6623DF-04D4-4E1C-AFF0-FC16BC123C9B}
class IImplementsCCe {
public:
  // Runs the screen modally for one note; qtdeCCe gets the note's number of letters (left
  // as it was when the note is not authorised: the screen is not shown then).
  virtual void gerenciarCCE(int id_nota_fiscal, short &qtdeCCe) = 0;
  virtual void enviarCCE(TComponent *Sender) = 0;
  // A CT-e letter: no behaviour in these screens.
  virtual void enviarCCE(double idCTeCCe, QString &vMensagem, bool &vErro) = 0;
  virtual void EnviarXMLCCeDestinatario(bool reenviandoEmail) = 0;
  virtual void SetParametroMensageiro(const QString &vparam) = 0;

protected:
  ~IImplementsCCe() = default;
};

// The company's e-document settings as the last load left them (empty at start).
// The certificate password is not among them: a component that needs it reads it
// for itself and keeps it no longer than the component lives.
struct TParametrosEdocEmpresa {
  QString MENSAGEIRO, CNPJ, UF, CaminhoCertificado, ARQUIVO_LOGO;
};
const TParametrosEdocEmpresa &ParametrosEdocEmpresa();

// Loads the company's settings and creates its manager: "M" (exactly) the
// document-manager screen, anything else the component back end. Flag is not read.
// Raises when the database or the creation of the form fails.
IImplementsEdoc *CriaGerenciadorEdoc(unsigned char Flag, double CodigoEmpresa);
// Replaces the stored settings by the company's; no parameters row leaves them empty.
void CarregaParametrosEdocEmpresa(double CodigoEmpresa);
// The company's notes are on paper, not sent to an authority (its country code, setting
// CODIGO_PAIS_EMPRESA, is 5860).
bool NotasEmPapel();
// The company's MENSAGEIRO, without touching the stored settings.
QString RetornaMensageiroEmpresa(int CodigoEmpresa);

// The fiscal components of a company, created without owner (the caller frees them),
// configured from "nfeConfig.ini", "nfceConfig.ini", "cteConfig.ini" in the host
// program's folder and from the company's settings.
std::unique_ptr<TspdNFe> CriaComponenteNFe(int CodigoEmpresa);
std::unique_ptr<TspdNFCe> CriaComponenteNFCe(int CodigoEmpresa);
std::unique_ptr<TspdCTe> CriaComponenteCTe(int CodigoEmpresa);
// A component from its settings file ("nfeConfig.ini" …, in the host program's folder)
// and the settings last loaded: company tax number, state, certificate (its password
// read from the company's parameters, handed to the component, not kept), the logo
// when one is set. Without the file the component keeps the kit's defaults and none
// of the company's settings.
void ConfiguraComponenteNFe(TspdNFe &spdNFe);
void ConfiguraComponenteNFCe(TspdNFCe &spdNFCe);
void ConfiguraComponenteCTe(TspdCTe &spdCTe);
void ConfiguraComponenteMDFe(TspdMDFe &spdMDFe);

// The certificate banner from a validity date (dd/mm/yyyy ...): the date in the date
// label and, under the notice days, the days left, "today" or "expired" with the date
// in red; an empty date says the date was not found.
class TLabel;
void MostraVencimentoCertificado(const QString &Vencimento, int DiasNotificacao, TLabel *Info, TLabel *Data);
// That banner across the top of a manager (panel "pnlVerificaCertificado", 26 high): the notice
// in bold red on the left, the caption "Data Certificado" and the date in bold navy.
class TPanel;
class TWinControl;
struct TFaixaCertificado {
  TPanel *painel;
  TLabel *info, *data;
};
TFaixaCertificado MontaFaixaCertificado(TComponent *Dono, TWinControl *Pai);

// What both managers share: a query on "Data_Base" owned by the form; one line of the
// progress log (0 black, 255 red, 32768 green, coloured lines bold; with country 5860
// red lines also in a box; painted at once, taking no clicks meanwhile); whether the
// company allows FS-DA contingency.
class TRichEdit;
TQuery *NovaQueryEdoc(TComponent *Owner, const QString &Nome, const QString &SQL);
// A data source named Nome on DataSet, owned by the form.
class TDataSource;
class TDataSet;
TDataSource *NovaFonteEdoc(TComponent *Owner, const QString &Nome, TDataSet *DataSet);
// The sales parameters both managers read (by :CODIGO_EMPRESA): trip monitoring, delivery
// receipt, NF-e use, traceability, intercity carriers, the commitment term's document and the
// company's person type.
extern const char *const SQLParametrosVendasEdoc;
// That query (Consulta) opened again for the company; whether the company monitors its trips
// and sends the traceability integration.
struct TIntegracoesVendas {
  bool monitoramento, safeTrace;
};
TIntegracoesVendas AbreParametrosVendasEdoc(TQuery *Consulta, double Empresa);
// "Certificados" shows on the NF-e tab for the current note of Notas (open) when it is a
// stand-alone note that is authorised and the module prints certificates.
bool MostraCertificadosNFe(bool AbaNFe, TQuery *Notas);
void EscreveLogEdoc(TRichEdit *Log, const QString &Texto, TColor Cor);
// One statement on "Data_Base" in the caller's transaction; a failure raises Falha followed by
// the database's text.
void GravaEdoc(const QString &Sql, const std::function<void(TQuery &)> &Parametros, const QString &Falha);
// One row in KOVRA.LOG_KOVRA on the audit connection: it stays when the caller rolls back, and
// the caller's open work is not committed with it. Its own errors are ignored.
void RegistraLogRetornoEdoc(const QString &Form, const QString &Action, const QString &Obs);

// The managers' own reports are built in code, positions in mm.
TppDBPipeline *PipelineRelatorio(TComponent *Dono, TQuery *Q, const QString &Nome = {});
// Screen, printer or, when the manager is told a file, that PDF file.
void EnviaRelatorioEdoc(TppReport *Relatorio, bool Visualiza, const QString &Arquivo);
// A caption: left-aligned ones take the width their text needs.
TppLabel *RotuloRelatorio(TReportBand *Banda, const QString &Texto, double X, double Y, double W, double Tamanho = 8,
                          bool Negrito = false, int Alinhamento = reportalign::Left);
TppDBText *CampoRelatorio(TReportBand *Banda, TReportDataSource *Fonte, const QString &Campo, double X, double Y,
                          double W, const QString &Formato = {}, int Alinhamento = reportalign::Left,
                          double Tamanho = 8, bool Negrito = false);
// A caption and its field on one line; a number format aligns the field right, no caption
// prints nothing before the field.
struct TCampoRotulado {
  const char *rotulo;
  double x, y, largura;
  const char *campo;
  double xCampo, larguraCampo;
  const char *formato;
};
void CamposRotulados(TReportBand *Banda, TReportDataSource *Fonte, std::initializer_list<TCampoRotulado> Campos);
// The detail of a service note's report: the service items as a sub-report of six columns
// under their captions; `antes` runs before each detail band prints.
void ServicosNFSeRelatorio(TppReport *r, TppDBPipeline *itens, const std::function<void()> &antes);
// The question before a freight letter's second copy (form "ReimpressaoCartaFrete", caption
// "Reimpressão de Carta frete"): the printed letters' numbers, Yes and No, and the check box
// "Modo Rascunho." that starts checked. True on Yes; Rascunho gets the box as left.
bool PerguntaReimpressaoCartaFrete(TComponent *Dono, const QString &Numeros, bool &Rascunho);
// The freight letters of the selected CT-e: key 6 those never printed, key 5 those printed
// before; a CT-e issued normally that is not authorised is left out with its warning.
void SeparaCartasFrete(TQuery *Selecao);
// The frame of a conference report: the title band with the logo, the three captions the
// report's events set and the tag, and a new page per note with the note's header band.
struct TConferencia {
  TppImage *logo;
  TppLabel *documento, *para, *conferencia;
  TppGroupHeaderBand *cabecalhoNota;
};
TConferencia MontaConferencia(TppReport *Relatorio, const QString &Tarja, double XTarja, double LarguraTarja);
// The NF-e conference report ("Relatorio") of the notes of key list 5, as both managers
// print it: its three queries (Q_DanfeConferencia, Q_DanfeConferenciaItem and
// Q_DanfeConferenciaFatura, the last two by :ID_NOTA_FISCAL), the frame with the mark
// "SEM VALOR FISCAL", the note's header with its duplicates and the items' detail. The
// caller binds the events: the note header reopens the duplicates, the detail the items.
struct TDanfeConferencia {
  TppReport *relatorio;
  TQuery *notas, *itens, *faturas;
  TConferencia conferencia;
  TppDetailBand *detalhe;
};
TDanfeConferencia MontaDanfeConferencia(TComponent *Dono);
// A conference report's query of the note (titles, items) reopened for the current row of Notas,
// by :ID_NOTA_FISCAL.
void ReabreDaNota(TQuery *Consulta, TQuery *Notas);
bool PermiteContingenciaFSDA(double CodigoEmpresa);
// The EPEC control's timer from the company's parameters (open): off unless they ask for it,
// every controle_epec_intervalo minutes when they do; an interval of 0 is refused (warning
// and a silent abort) with the timer off.
class TTimer;
void HabilitaControleEPEC(TQuery *Parametros, TTimer *Timer, bool Habilitar);
// Tells the clerk that an operation of a manager is not built yet, and aborts silently.
[[noreturn]] void EdocNaoDisponivel(const QString &Operacao);
// A warning that ends the action silently.
[[noreturn]] void RecusaEdoc(const QString &Texto);
// The numbers (numero_documento) of the selection's documents neither authorised nor
// cancelled, joined by ",".
QString DocumentosNaoAutorizadosNemCancelados(TQuery *Selecao);
// A file at an address that a reply of the document manager gave: fetched only from the
// server the wire is configured for (same scheme, host and port), kept only when its
// content is the kind asked for ("pdf": begins with "%PDF-"; "xml": its first non-blank
// character is "<"), and written to Arquivo (its path is the answer). A refusal raises
// naming it and writes nothing.
class TConexaoManagerEdoc;
QString BaixaArquivoManagerEdoc(TConexaoManagerEdoc &Manager, const QString &Endereco, const QString &Arquivo,
                                const QString &Tipo);
// An XML export step (Grava): its failure is shown ("Problemas ao exportar XML!" and the
// reason), Reabilita gives the screen back, and the same text is raised.
void ExportaXmlEdoc(const std::function<void()> &Grava, const std::function<void()> &Reabilita);
// Writes a text file in UTF-8; a failure names the file.
void GravaArquivoEdoc(const QString &Arquivo, const QString &Texto);
// A supplier's document that the incoming-invoice screen ("Ex_F_Nota_Entrada_Novo") hands a
// manager: the incoming note by :id_nota_fiscal with its issuer, importada, especie,
// nota_entrada, chave_acesso_nfe and situation text (situacao_nota).
extern const char *const SQLNotasDestinadasEdoc;
// True when the manager was opened by the incoming-invoice screen on an imported note.
bool DocumentoDestinadoAtivo(TQuery *NotasDestinadas, const QString &Identificador);
// The stored XML of a supplier's document by its key (arquivo_xml, arquivo_zip_nome of
// kovra_fis.mde_xmlnfe), the query created in Consulta at its first use; false without one.
bool AbreXMLDestinado(TComponent *Dono, TQuery *&Consulta, const QString &Chave);
// Saves the stored XML of the key where the clerk chooses (the dialog created in Dialogo at
// its first use, offering arquivo_zip_nome + ".xml"); the outcome goes to Log.
class TSaveDialog;
void ExportaXMLDestinado(TComponent *Dono, TQuery *&Consulta, TSaveDialog *&Dialogo, const QString &Chave,
                         const std::function<void(const QString &, TColor)> &Log);
// The supplier's document on the current row of NotasDestinadas, for the action Tipo: an
// "Exportar" saves its XML (ExportaXMLDestinado) and ends there, as does a kind that is neither
// an NF-e nor a CT-e; otherwise true, with its key, number and kind ("NFE" or "CTE") in Doc.
struct TDocumentoDestinado {
  QString chave, numero, especie;
};
bool DocumentoDestinadoParaBaixar(TComponent *Dono, TQuery *NotasDestinadas, const QString &Tipo, TQuery *&Consulta,
                                  TSaveDialog *&Dialogo, const std::function<void(const QString &, TColor)> &Log,
                                  TDocumentoDestinado &Doc);
// The NF-e selection checks both managers make before an action; each warns and ends the
// action silently. Export and e-mail: every note authorised or cancelled. Documents:
// authorised, or in typing or processing when emitted in a contingency form. Undo of the
// invoicing: every document in typing unless invoiced by order, a third party's CT-e or a
// redelivery; Documento "MDFe", "CTe" or empty (notes) picks the messages. Observations:
// every note in typing, or one of them cancelled; the selection is left on its first row.
void VerificaSelecaoExportaXmlNFe(TQuery *Selecao);
void VerificaSelecaoReenviarEmailNFe(TQuery *Selecao);
// The same for the e-mail of service notes, the empty selection asked as an NFS-e.
void VerificaSelecaoReenviarEmailNFSe(TQuery *Selecao);
// The invoice e-mail addresses (tipo_mail 'FA') of an entity, in their order.
QStringList EmailsFaturamentoEntidade(double IdEntidade);
// The fields of the NFS-e e-mail request to one address: no copies, the subject and the text
// naming the note's number.
QStringList CamposEmailNFSe(const QString &Email, const QString &Handle, const QString &Cnpj, const QString &Cidade,
                            const QString &Numero);
void VerificaSelecaoAutorizadaNFe(TQuery *Selecao);
// "Certificados" of both managers: the sanitary certificates and transit guides of the
// selected stand-alone NF-e, which the module carrying the stand-alone notes provides (empty
// in a module without them).
std::function<void(TQuery *Selecao)> &ImpressaoCertificadosNotasAvulsas();
void VerificaSelecaoFaturamentoEdoc(TQuery *Selecao, const QString &Documento);
void VerificaSelecaoObservacoesNFe(TQuery *Selecao);
// The undo of a load list's invoicing is refused (warning, silent end) while its shipment on
// behalf of the acquirer is closed with remittance notes referencing the sale notes: the
// closing must be undone first, on the load-list detail.
void VerificaRemessaContaOrdemFechada(double Romaneio);
// The retained ICMS-ST controls of an outbound note when its invoicing is undone: the
// units of the entry items given back to the other notes' first control, then the note's
// own controls deleted. Both run in the caller's transaction and commit nothing.
void RestauraControleICMSSTRetido(const QString &NotaSaida);
void ExcluiControleICMSSTRetido(double NotaSaida);
// GERA_DOC_SEM_VALIDADE_FISCAL of the order category of the note's outbound note (0 without one).
short retornaGeraDocSemValidadeFiscal(TComponent *dono, double idNota);
// A cattle purchase order whose company asks for the ICMS collection guide and that has one;
// one whose slaughter accounting (SIGSIF) is closed and not reopened.
bool verificaGuiaRecolhimentoOrdemCompra(double idOrdemCompra, double codigoEmpresa);
bool verificaApuracaoSigSifFechada(double idOrdemCompra);
// A cattle settlement's incoming note whose order has its ICMS guide: it is not cancelled.
bool NotaAcertoComGuiaRecolhimento(double sequencialNotaEntrada);
// The expedition files' layout: a date-time by a database date mask, and the layout's format
// letter.
void formatarDataMascara(const QString &dataHora, const QString &mascara, QString &resultado);
QString retornaFormatoLayoutArquivo(double idLayout);

// Screen building of both managers: a label at its place; a row of buttons from the
// left, each narrow or, for captions longer than 12 characters, wide.
class TButton;
class TWinControl;
struct TBotaoEdoc {
  TButton **Botao;
  const char *Nome;
  const char *Texto;
};
TLabel *RotuloEdoc(TComponent *Dono, TWinControl *Pai, const QString &Nome, const QString &Texto, int X, int Y,
                   int Largura);
void LinhaBotoesEdoc(TComponent *Dono, TWinControl *Pai, int Y, std::initializer_list<TBotaoEdoc> Botoes,
                     int Estreito, int Largo);

// The state's time-zone text ("-03:00"), empty when the state has no row.
QString RetornaFusoHorarioUF(const QString &UF);
// "yyyy-mm-ddThh:nn:ss" followed by the suffix when there is one.
QString FormataDataHoraSefaz(const QString &Fuso, const QDateTime &Momento);
// An event's "yyyy-mm-ddThh:nn:ss": the database server's current instant read at the offset
// Fuso ("-03:00"), so that it agrees with the offset the event carries whatever zone the
// machines keep; the local clock when Fuso is no offset.
QString DataHoraEventoSefaz(const QString &Fuso);
// The shared temporary folder of the machine ("C:\WINDOWS\TEMP\").
QString RetornaPastaTemporaria();
// The text after the start marker's closing ">" up to the end marker; empty when
// the start marker is missing or the end marker is missing or comes first.
QString ExtraiTextoEntreMarcas(const QString &Texto, const QString &MarcaInicio, const QString &MarcaFim);

// ---- The document-manager server --------------------------------------------------

// Where the server is and how the company signs in to it.
struct TParametrosManagerEdoc {
  QString host;  // a name or address, or one written with http:// or https://, which keeps that scheme
  QString porta, cnpj, grupo, usuario, senha, delimitador;
  QString esquema = "https";  // of a bare host: the SAT's own manager on the shop's network speaks http
};

// "scheme://host:port" of a server setting: a bare host is reached over the scheme given, https
// for the document manager (the company's credentials never go over plain http unless the
// setting says so); an address written with http:// or https:// as written.
QString EnderecoServidorEdoc(const QString &Host, const QString &Porta, const QString &Esquema = "https");

// The wire to the document-manager server, shared by both e-document managers. The
// client sends forms as they stand (a caller encodes a value with Campo), with the
// cookie line, "Accept: */*" and "Content-Language: pt-br"; its time-outs are the
// settings KOVRA_EDOC_CONNECT_TIMEOUT and KOVRA_EDOC_READ_TIMEOUT (milliseconds,
// defaults 10000 and 120000). The password travels only in the cookie: no error text
// of this class carries it.
class TConexaoManagerEdoc {
public:
  TConexaoManagerEdoc();
  TIdHTTP Cliente;

  // Address, cookie and delimiter. A cookie value holding "&", ";" or a line break
  // would change the cookie and is refused; nothing is changed then.
  void Configura(const TParametrosManagerEdoc &parametros);
  // EnderecoServidorEdoc of the host and port (no trailing slash); empty until configured.
  const QString &ServerURL() const { return serverURL; }
  const QString &Delimitador() const { return delimitador; }

  // GET of the address + path (+ query), and the two POST bodies: form lines joined by
  // "&", and fields sent as one encoded text (their lines joined by CR LF). HTTP errors,
  // time-outs and connection failures raise naming the path; nothing is sent before
  // the address is configured.
  QString Get(const QString &caminho);
  QString Post(const QString &caminho, const QStringList &linhas);
  QString PostTexto(const QString &caminho, const QStringList &campos);
  // "name=" + the value form-encoded: one field of a form line.
  static QString Campo(const QString &nome, const QString &valor);

  // An error reply holds "EXCEPTION" in any case.
  static bool ErroRetorno(const QString &retorno);
  // Raises "class message" for an error reply (leading part, delimiter, class name,
  // delimiter, message); returns for any other.
  void ValidaRetorno(const QString &retorno) const;
  // Field n (1-based) of a delimited reply line; the last runs to the line's end,
  // positions beyond it give an empty text.
  QString CampoRetorno(const QString &linha, int posicao) const { return CampoDelimitado(linha, delimitador, posicao); }
  static QString CampoDelimitado(const QString &linha, const QString &delimitador, int posicao);
  // The XML of an XML field: its nine-character wrapper dropped, cut after the root's closing tag.
  static QString XmlRetorno(const QString &campo, const QString &fechamentoRaiz);
  // The value of a key in a reply of key=value lines (the configuration reply).
  static QString ValorConfiguracao(const QString &retorno, const QString &chave);

private:
  QString serverURL, delimitador;
};

// The wire configured from a parameters row (the company's or the terminal's): host, port,
// group, user, password and delimiter must each be filled, the first empty one raises
// "Atenção! Host não configurado!" (…); the tax number is the row's "cnpj".
class TDataSet;
void ConfiguraManagerDosParametros(TConexaoManagerEdoc &Manager, TDataSet *Parametros);

// ---- Tax-authority replies ------------------------------------------------------
// Each reader raises the XML parser's error on a text that is not well-formed, and
// leaves the out record as it was when the text has no root element. Element names
// are matched exactly, without namespaces. Dates come as dd/mm/yyyy hh:nn:ss.
void LeRetornoSimplesSefaz(const QString &Retorno, TRetornoManager &Resultado);
void LeRetornoReciboCTeMDFe(const QString &Retorno, TRetornoManager &Resultado);
void LeRetornoEventoCTe(const QString &Retorno, TRetornoManager &Resultado);
void LeRetornoConsultaSefaz(const QString &Retorno, TRetornoManager &Resultado);
void LeRetornoConsultaCupom(const QString &linha, const QString &delimitador, TRetornoManager &resultado);
// The document manager's NFC-e and NF-e status replies, as both managers read them.
struct TStatusNFCe {
  QString Ambiente, SitScan, SitSefaz;
  int Modo = 0;  // 0 Normal, 1 FS-DA, 2 DPEC, 3 SCAN, 4 SVC-AN or EPEC, 5 SVC-RS
};
TStatusNFCe ValidarStatusNFCe(const QString &retorno);
// A mode the reply does not name leaves status.Modo as it was.
void ValidarStatusNFeParametros(const QString &retorno, TStatusNFCe &status);
// One entry per note of the batch; protNFe beyond that number grow the array.
void LeRetornoReciboNFe(const QString &Retorno, int QuantidadeNotas, TRetornoRecibo &Resultado);
void LeRetornoEventoSefaz(const QString &Retorno, TRetornoManager &Resultado);
void LeRetornoInutilizacao(const QString &Retorno, TRetornoManager &Resultado);
void LeRetornoConsultaNFe(const QString &Retorno, TRetornoManager &Resultado);
// The first docZip of a distribution batch, still packed; empty when there is none.
void ExtraiDocZipLoteDFe(const QString &Retorno, QString &Documento);
// The one-letter situation of a status code.
QString RetornaSituacaoPorCStat(int CStat);
// The letter of an event's status code: "A" for 135, "P" for any other.
QString RetornaSituacaoEvento(int cStat);
// The name of an event type: 110110 "Carta de Correção", 110111 "Cancelamento", 110112
// "Encerramento", empty for any other; a code that is no whole number raises.
QString RetornaNomeEvento(const QString &tpEvento);
// The events of a consult reply (procEventoNFe, procEventoCTe, retEvento under the root), in
// document order, and the whole reply in Xml. A status 656 at the root raises "656 - Consumo
// Indevido"; a reply without root leaves Resultado as it was.
void LeRetornoEventosNFe(const QString &Retorno, TRetEventos &Resultado);
// "2024-03-05T14:07:09-03:00" -> "05/03/2024 14:07:09": the offset is dropped.
QString ConverteDataHoraSefaz(const QString &DataHora);
