#pragma once
// What the four fiscal components (spdNFe.h) share: the settings file, the
// company values, the certificate, the folders, the print and e-mail settings,
// and the TX2 -> signed XML path through a layout table.
//
// Settings files ("nfeConfig.ini" and its sisters) are INI files in our own format,
// described in README.md beside this file; LoadConfig reads one, and the company
// values set afterwards (CNPJ, UF, certificate) override it.
//
// Secrets: SenhaCertificado is kept only until the certificate is opened and is
// then wiped; it has no getter. The e-mail password and the NFC-e QR token are
// held for their use only and never appear in a message.
#include "Certificate.h"
#include "DocumentForm.h"
#include "FiscalError.h"
#include "Layout.h"
#include "SupplierDocument.h"
#include "Tx2Xml.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

enum TAmbiente { akProducao = 1, akHomologacao = 2 };
enum TModoOperacao { moNormal, moSVCAN, moSVCRS, moEPEC, moFSDA, moSVCSP, moNFF, moContingencia };
enum TVersaoManual { vm60, vm300, vm30a };
enum TLoteKind { lkTXTDataSet };

// One web service of the tax authority: its name (the last segment of its address),
// the namespace of its message element, its SOAP action and the schema its request follows.
struct TAuthorityService {
  const char *Name, *MessageNamespace, *Action;
  const char *Schema;  // null for a service whose package is not published: its member checks the values
  const char *Wrapper = nullptr;  // an element around the message element, for the services that have one
  const char *MessageElement = "nfeDadosMsg";
  bool Packed = false;  // the request travels as base64 of gzip (the synchronous receptions)
};

// How the CT-e and MDF-e authorities name things: namespace, layout version, the key's
// element, the consult and event roots, the protocol and its kept file, the signed group
// and the reception's reply.
struct TDocumentoSincrono {
  const char *Namespace, *Versao, *ChaveTag, *ConsultaRoot, *EventoRoot, *ProtTag, *ProcRoot, *SufixoArquivo;
  int DigitosSequencia;  // of the event's sequence in its Id
  const char *SignedTag, *RetornoRoot;
};

// An event of a CT-e or MDF-e: its type, the schema of its detail and the file an
// accepted one is kept in (key + suffix).
struct TEventoDocumento {
  const char *Tipo, *SchemaDetalhe, *SufixoArquivo;
};

struct TEmailSettings {
  QString ServidorSmtp;
  int Porta = 25;
  bool Autenticacao = false;
  int TimeOut = 30000;  // milliseconds
  int QtdeTentativas = 1;
  bool UseTLS = false;
  QString EmailRemetente, Usuario, Senha, EmailDestinatario, CC, CCo, Assunto, Mensagem;
};

struct TPrintSettings {
  QString LogotipoEmitente;
  // The paper of the DANFE (fmRetrato, fmPaisagem) or of the DANFE NFC-e (fmBobina80,
  // fmBobina58, fmA4); the settings' "ModeloImpressao" (Retrato, Paisagem, Bobina80,
  // Bobina58, A4).
  TDocumentFormModel Modelo = fmRetrato;
  bool ListarDocumentos = true;  // the DAMDFE lists its documents' keys ("ListarDocumentos")
  QString MensagemContingencia;  // printed on documents issued in contingency
  QString MensagemHomologacao = "SEM VALOR FISCAL";  // printed on every document of the homologation environment
  int QtdeCopias = 1;
  int ColunasInfoAdicionais = 68, LinhasInfoAdicionais = 7;
  bool ImprimirDuplicatas = true;
  bool AnexarPdfEmail = true;
};

class TspdFiscalComponent {
public:
  virtual ~TspdFiscalComponent() = default;

  // Reads a settings file; a missing file raises EspdConfigError naming it.
  void LoadConfig(const QString &FileName);
  bool AtualizarArquivoServidores() const { return atualizarServidores; }
  void SetAtualizarArquivoServidores(bool v) { atualizarServidores = v; }
  bool DiagnosticMode() const { return diagnostico; }
  void SetDiagnosticMode(bool v) { diagnostico = v; }

  const QString &CNPJ() const { return cnpj; }
  void SetCNPJ(const QString &v) { cnpj = v; }
  const QString &UF() const { return uf; }
  void SetUF(const QString &v) { uf = v; }
  const QString &CaminhoCertificado() const { return caminhoCertificado; }
  void SetCaminhoCertificado(const QString &v);
  void SetSenhaCertificado(const QString &v);
  // The certificate's own expiry; opens it when it is not open yet (the errors of
  // opening: missing file, not PKCS#12, wrong password).
  QDateTime VencimentoCertificado();

  TAmbiente Ambiente() const { return ambiente; }
  void SetAmbiente(TAmbiente v) { ambiente = v; }
  TModoOperacao ModoOperacao() const { return modo; }
  void SetModoOperacao(TModoOperacao v) { modo = v; }
  TVersaoManual VersaoManual() const { return versaoManual; }
  const QString &DiretorioTemplates() const { return diretorioTemplates; }
  void SetDiretorioTemplates(const QString &v) { diretorioTemplates = v; }
  const QString &DiretorioEsquemas() const { return diretorioEsquemas; }
  void SetDiretorioEsquemas(const QString &v) { diretorioEsquemas = v; }
  int MaxSizeLoteEnvio() const { return maxSizeLote; }
  void SetMaxSizeLoteEnvio(int v) { maxSizeLote = v; }
  // Characters turned into plain letters when a text becomes XML.
  const QString &CaracteresRemoverAcentos() const { return acentos; }
  TEmailSettings &EmailSettings() { return email; }

  // The authority's address for the environment and mode, from the settings file.
  QString EnderecoServico(TAmbiente a, TModoOperacao m) const;
  int TimeOutConexao() const { return timeoutConexao; }
  int TimeOutLeitura() const { return timeoutLeitura; }
  const QString &AutoridadeServidor() const { return autoridadeServidor; }
  // How suppliers' documents are checked: the schema folder, and the PEM bundle of the
  // authorities that issue the issuers' certificates (AutoridadesEmitentes).
  TSupplierDocumentSettings DocumentosFornecedores() const { return {diretorioEsquemas, autoridadesEmitentes}; }

  // What the clerk should know of a print that went on all the same (a logo file that
  // cannot be read): called once for each text over the component's life.
  std::function<void(const QString &Aviso)> OnAviso;

  // The clock that certificate expiry is compared with; tests set their own.
  std::function<QDateTime()> Agora = [] { return QDateTime::currentDateTimeUtc(); };

protected:
  TspdFiscalComponent(const QString &className, TVersaoManual manual, int maxLote);
  // Members this engine does not offer yet raise this, naming what is missing and what
  // there is: "<missing> não está disponível nesta instalação: só <offered>".
  [[noreturn]] void NaoDisponivel(const QString &member, const QString &missing, const QString &offered) const;
  // TX2 -> the documents' XML, each checked against its schema (the signature
  // aside), its access key and the authorities' rules (DocumentRules.h); nothing is
  // returned unless every document passes.
  std::vector<TTx2Document> ConvertTx2Lot(const TLayout &layout, const QString &tx2, const QString &operation);
  // Opens the certificate when needed and refuses one that has expired.
  const TA1Certificate &CertificadoValido(const QString &operation);
  QString SchemaPath(const QString &relative) const;
  // Checks the request against its schema, then posts it to the service at the
  // address of the environment and mode (SOAP 1.2 over HTTPS, the certificate as
  // client certificate, the settings' time-outs, no redirects) and returns the
  // authority's reply document. Failures raise EspdTransportError naming the member,
  // the service and the address: refused, time-out, TLS, HTTP status, SOAP fault,
  // a reply that is no XML or carries no cStat.
  QString ChamarAutoridade(const QString &member, const TAuthorityService &service, const QByteArray &request,
                           TModoOperacao modo);
  // The state's code of the tax authorities ("GO" -> "52"); EspdConfigError for another text.
  QString CodigoUF(const QString &uf) const;
  // Sends the files through EmailSettings (server, port, TLS, login, sender,
  // recipients, copies, subject, message), trying QtdeTentativas times while the server
  // cannot be reached. Returns the reply text of a sent message; failures raise
  // EspdTransportError naming the member and the server, never the password.
  QString EnviarEmail(const QString &member, const QStringList &files);
  // Signs and sends one CT-e or MDF-e event (detalhe: the element inside detEvento,
  // checked against the event's own schema first). An accepted event (135, or 136 for
  // one not yet linked to its document) is returned as the procEventoCTe/procEventoMDFe
  // of the signed event and the authority's reply, and written as key + the event's
  // suffix; any other reply is returned as it came.
  QString EnviarEventoDocumento(const QString &member, const TAuthorityService &service, const TDocumentoSincrono &tipo,
                                const QString &aChave, const TEventoDocumento &evento, int sequencia,
                                const QString &dataHora, const QString &fuso, const QString &detalhe);
  // Sends a signed CT-e or MDF-e to the synchronous reception; an authorised one is
  // written with its protocol.
  QString EnviarDocumentoSincrono(const QString &member, const TAuthorityService &service,
                                  const TDocumentoSincrono &tipo, const QString &xml);
  // A signed CT-e or MDF-e of a contingency that is not sent at the time (FS-DA, NFF, the
  // MDF-e's offline contingency, and a CT-e whose EPEC event was taken): kept as key +
  // the document's suffix, without protocol, for its transmission once the authority is
  // back, and answered as the reception would, with the cStat and xMotivo given. Its
  // emission type must be one of tiposEmissao: a document of another type is refused.
  QString GuardarContingencia(const QString &member, const TDocumentoSincrono &tipo, const QString &xml,
                              const QStringList &tiposEmissao, const QString &cStat, const QString &xMotivo);
  QString ConsultarDocumento(const QString &member, const TAuthorityService &service, const TDocumentoSincrono &tipo,
                             const QString &aChave);
  // Draws the printed form of the documents of the text and prints it on the printer or
  // writes it as PDF to the file. The template names the variant by its file name
  // ("Danfe\\retrato.rtm"): "retrato" (or none) the paper of the settings, "paisagem"
  // the landscape DANFE, "modeloCCe" the correction letter; another raises
  // EspdConfigError. Each document must follow its published schema and carry a
  // signature that holds (EspdSchemaError naming it); one that is not authorised is
  // drawn marked "SEM VALOR FISCAL" to the file, and refused on a printer.
  void ImprimirFormulario(const QString &member, int formKind, const QString &xml, const QString &modelo,
                          const QString &impressora, const QString &arquivoPdf) const;
  QString Ambiente2() const;  // "1" or "2", as the messages write it
  // Writes a file of DiretorioXmlDestinatario whole or not at all (nothing when unset).
  void GravarArquivo(const QString &member, const QString &name, const QString &xml) const;
  // The document inside a distribution reply's docZip (base64 of gzip).
  QString Descompactar(const QString &member, const QString &docZip) const;
  virtual QString ConfigSection() const = 0;

  QString className;
  QString diretorioXmlDestinatario;
  TPrintSettings impressao;
  QString tokenQrCode, idTokenQrCode;  // the NFC-e QR code's secret and its number
  QString urlQrCode, urlChave;           // the state's QR-code and (NFC-e) key-consult pages
  mutable QSet<QString> avisados;        // what OnAviso has said

private:
  bool atualizarServidores = true, diagnostico = false;
  QString cnpj, uf, caminhoCertificado, senhaCertificado;
  std::shared_ptr<TA1Certificate> certificado;
  TAmbiente ambiente = akHomologacao;
  TModoOperacao modo = moNormal;
  TVersaoManual versaoManual;
  QString diretorioTemplates, diretorioEsquemas, autoridadeServidor, autoridadesEmitentes;
  int maxSizeLote;
  int timeoutConexao = 15000, timeoutLeitura = 60000;
  QString acentos;
  TEmailSettings email;
  QString autoridadeEmail;  // trusted for the mail server's certificate; empty: the system's
  QHash<QString, QString> enderecos;  // "2.Normal" -> address
};
