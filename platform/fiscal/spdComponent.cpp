/*
 * Common work of the fiscal components: settings, conversion and checking of TX2 lots, calls to
 * the authority, storing of results, e-mail and printing. ConvertTx2Lot turns text into checked,
 * unsigned XML. Events, synchronous sending and queries build their request and go through
 * ChamarAutoridade, which picks the address, presents the certificate and cuts the authority's
 * answer out of the SOAP reply. Addresses, folders and certificate must be set before, by
 * LoadConfig or the setters. The certificate is loaded at its first use and then kept.
 */
#include "spdComponent.h"

#include "AccessKey.h"
#include "DocumentForm.h"
#include "DocumentRules.h"
#include "Gzip.h"
#include "Printers.h"
#include "Report.h"
#include "HttpTransport.h"
#include "IniFiles.h"
#include "SOAP12.h"
#include "Smtp.h"
#include "SupplierXML.h"
#include "Workstation.h"
#include "XmlSignature.h"
#include "XmlSchema.h"

#include <QDir>
#include <QSaveFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <pugixml.hpp>
#include <sstream>

namespace {

const char *const accentList = "áéíóúàèìòùâêîôûäëïöüãõñçÁÉÍÓÚÀÈÌÒÙÂÊÎÔÛÄËÏÖÜÃÕÑÇºª";

// The names are used both as values of ModoOperacao and as the second half of the address keys, as
// in "Producao.SVCAN", so renaming one breaks existing configuration files.
const struct {
  TModoOperacao mode;
  const char *name;
} modeNames[] = {{moNormal, "Normal"}, {moSVCAN, "SVCAN"},   {moSVCRS, "SVCRS"}, {moEPEC, "EPEC"},
                 {moFSDA, "FSDA"},     {moSVCSP, "SVCSP"},   {moNFF, "NFF"},     {moContingencia, "Contingencia"}};

QString modeName(TModoOperacao m) {
  for (const auto &n : modeNames)
    if (n.mode == m) return n.name;
  // A mode without a row counts as Normal, and so gets the address of Normal.
  return "Normal";
}

QString envName(TAmbiente a) { return a == akProducao ? "Producao" : "Homologacao"; }

// What the schema found, as the clerk reads it: "Erro de validação do XML[ do …]: o campo <x> …".
QString ErroDeValidacao(const QStringList &errors, const QString &doQue = QString()) {
  return "Erro de validação do XML" + (doQue.isEmpty() ? QString() : " " + doQue) + ": " +
         DescreveErrosEsquema(errors).join("; ");
}

}  // namespace

TspdFiscalComponent::TspdFiscalComponent(const QString &name, TVersaoManual manual, int maxLote)
    : className(name), versaoManual(manual), maxSizeLote(maxLote), acentos(QString::fromUtf8(accentList)) {}

// Always throws, so callers need no return after it.
void TspdFiscalComponent::NaoDisponivel(const QString &member, const QString &missing, const QString &offered) const {
  throw EspdConfigError(className + "." + member + ": " + missing + " não está disponível nesta instalação: só " + offered);
}

// Each setting is read with its present value as the default, so an absent key keeps what was set
// before and a second file can be laid over the first. A bad ModeloImpressao raises midway: the
// settings read before it are already changed, the later ones are not.
void TspdFiscalComponent::LoadConfig(const QString &FileName) {
  if (!QFileInfo(FileName).isFile()) throw EspdConfigError(className + ".LoadConfig: o arquivo de configurações " + FileName + " não foi encontrado");
  TMemIniFile ini(FileName);
  const QString s = ConfigSection();
  // Among the numbers written in the file, 1 alone selects production; 0 or 3 gives homologação
  // like 2.
  ambiente = ini.ReadInteger(s, "Ambiente", ambiente) == 1 ? akProducao : akHomologacao;
  const QString m = ini.ReadString(s, "ModoOperacao", modeName(modo));
  // A name that matches no row leaves the mode as it was.
  for (const auto &n : modeNames)
    if (m.compare(n.name, Qt::CaseInsensitive) == 0) modo = n.mode;
  cnpj = ini.ReadString(s, "CNPJ", cnpj);
  uf = ini.ReadString(s, "UF", uf);
  caminhoCertificado = ini.ReadString(s, "CaminhoCertificado", caminhoCertificado);
  diretorioTemplates = ini.ReadString(s, "DiretorioTemplates", diretorioTemplates);
  diretorioEsquemas = ini.ReadString(s, "DiretorioEsquemas", diretorioEsquemas);
  diretorioXmlDestinatario = ini.ReadString(s, "DiretorioXmlDestinatario", diretorioXmlDestinatario);
  maxSizeLote = ini.ReadInteger(s, "MaxSizeLoteEnvio", maxSizeLote);
  timeoutConexao = ini.ReadInteger(s, "TimeOutConexao", timeoutConexao);
  timeoutLeitura = ini.ReadInteger(s, "TimeOutLeitura", timeoutLeitura);
  autoridadeServidor = ini.ReadString(s, "AutoridadeServidor", autoridadeServidor);
  autoridadesEmitentes = ini.ReadString(s, "AutoridadesEmitentes", autoridadesEmitentes);
  impressao.LogotipoEmitente = ini.ReadString(s, "LogotipoEmitente", impressao.LogotipoEmitente);
  static const QHash<QString, TDocumentFormModel> modelos{{"retrato", fmRetrato}, {"paisagem", fmPaisagem},
                                                          {"bobina80", fmBobina80}, {"bobina58", fmBobina58},
                                                          {"a4", fmA4}};
  // Trimmed and lower-cased because the table keys are in lower case; an empty value keeps the
  // present model, while an unknown one is refused.
  const QString modelo = ini.ReadString(s, "ModeloImpressao", QString()).trimmed().toLower();
  if (!modelo.isEmpty()) {
    if (!modelos.contains(modelo))
      throw EspdConfigError(className + ".LoadConfig: ModeloImpressao \"" + modelo + "\" em " + FileName +
                            " não é Retrato, Paisagem, Bobina80, Bobina58 nem A4");
    impressao.Modelo = modelos.value(modelo);
  }
  impressao.ListarDocumentos = ini.ReadBool(s, "ListarDocumentos", impressao.ListarDocumentos);
  tokenQrCode = ini.ReadString(s, "TokenQrCode", tokenQrCode);
  idTokenQrCode = ini.ReadString(s, "IdTokenQrCode", idTokenQrCode);
  urlQrCode = ini.ReadString(s, "UrlQrCode", urlQrCode);
  urlChave = ini.ReadString(s, "UrlChave", urlChave);
  for (TAmbiente a : {akProducao, akHomologacao})
    for (const auto &n : modeNames) {
      const QString key = envName(a) + "." + n.name;
      const QString url = ini.ReadString("Servidores", key, QString());
      // Inserted only when present, so an address from an earlier load survives a file that does
      // not mention it.
      if (!url.isEmpty()) enderecos.insert(key, url);
    }
  const QString e = "Email";
  email.ServidorSmtp = ini.ReadString(e, "ServidorSmtp", email.ServidorSmtp);
  email.Porta = ini.ReadInteger(e, "Porta", email.Porta);
  email.Autenticacao = ini.ReadBool(e, "Autenticacao", email.Autenticacao);
  email.TimeOut = ini.ReadInteger(e, "TimeOut", email.TimeOut);
  email.QtdeTentativas = ini.ReadInteger(e, "QtdeTentativas", email.QtdeTentativas);
  email.UseTLS = ini.ReadBool(e, "UseTLS", email.UseTLS);
  email.EmailRemetente = ini.ReadString(e, "EmailRemetente", email.EmailRemetente);
  email.Usuario = ini.ReadString(e, "Usuario", email.Usuario);
  email.Senha = ini.ReadString(e, "Senha", email.Senha);
  autoridadeEmail = ini.ReadString(e, "AutoridadeServidor", autoridadeEmail);
}

// Empty when no address is configured; ChamarAutoridade turns that into an error naming the key.
QString TspdFiscalComponent::EnderecoServico(TAmbiente a, TModoOperacao m) const {
  return enderecos.value(envName(a) + "." + modeName(m));
}

// A different path drops the loaded certificate. As the password is cleared after a successful
// load, it has to be set again before the new file can be opened with it.
void TspdFiscalComponent::SetCaminhoCertificado(const QString &v) {
  if (v != caminhoCertificado) certificado.reset();
  caminhoCertificado = v;
}

// Drops the loaded certificate even if the password is the same, so the next use reads the file
// again.
void TspdFiscalComponent::SetSenhaCertificado(const QString &v) {
  senhaCertificado.fill(QChar(0));
  senhaCertificado = v;
  certificado.reset();
}

// Loads the certificate at its first use. The password is cleared only after Load succeeds; if
// Load raises, it stays and the next call can try again.
QDateTime TspdFiscalComponent::VencimentoCertificado() {
  if (!certificado) {
    certificado = TA1Certificate::Load(caminhoCertificado, senhaCertificado);
    senhaCertificado.fill(QChar(0));
    senhaCertificado.clear();
  }
  return certificado->NotAfter();
}

// Loads the certificate if needed and refuses it once its end date has passed. The reference lasts
// until one of the certificate setters drops the loaded certificate.
const TA1Certificate &TspdFiscalComponent::CertificadoValido(const QString &operation) {
  const QDateTime expiry = VencimentoCertificado();
  if (expiry < Agora())
    throw EspdCertificateError(className + "." + operation + ": o certificado " + caminhoCertificado +
                               " venceu em " + expiry.toString("dd/MM/yyyy HH:mm:ss") + " UTC");
  return *certificado;
}

// Checks the folder alone; a schema file missing inside it is reported when the validation opens
// it.
QString TspdFiscalComponent::SchemaPath(const QString &relative) const {
  if (diretorioEsquemas.isEmpty())
    throw EspdConfigError(className + ": a pasta dos esquemas (DiretorioEsquemas) não foi informada");
  if (!QFileInfo(diretorioEsquemas).isDir())
    throw EspdConfigError(className + ": a pasta dos esquemas " + diretorioEsquemas +
                          " (DiretorioEsquemas) não existe; aponte DiretorioEsquemas para os esquemas instalados");
  return FileInFolder(diretorioEsquemas, relative);
}

// Converts the whole lot, then checks each document in turn: schema, modal group, access key and
// business rules. The first document that fails a step raises with its position, TX2 line and Id,
// so no partial lot is returned.
std::vector<TTx2Document> TspdFiscalComponent::ConvertTx2Lot(const TLayout &layout, const QString &tx2,
                                                             const QString &operation) {
  std::vector<TTx2Document> docs;
  try {
    docs = ConvertTx2(layout, ParseTx2(tx2));
  } catch (const EspdTx2Error &e) {
    // Cuts the class name and the character after it from the caught text, so the component and
    // operation can stand in front.
    throw EspdTx2Error(className + "." + operation + ": " + e.Message().mid(e.ClassName().size() + 1));
  }
  // Tested before the costly validation. With a maximum of 50, a lot of 50 passes and one of 51 is
  // refused.
  if (static_cast<int>(docs.size()) > maxSizeLote)
    throw EspdTx2Error(QString("%1.%2: o lote tem %3 documentos, mais que o máximo de MaxSizeLoteEnvio (%4)")
                           .arg(className, operation).arg(docs.size()).arg(maxSizeLote));
  const QString schema = SchemaPath(layout.Schema);
  for (size_t i = 0; i < docs.size(); ++i) {
    const TTx2Document &d = docs[i];
    const QString which = QString("documento %1 (linha %2 do TX2, %3)").arg(i + 1).arg(d.FirstLine).arg(d.Id);
    QStringList errors = ValidateXml(d.Xml.toUtf8(), schema, {"xmldsig#}Signature"});
    const QByteArray utf8 = d.Xml.toUtf8();
    // The same text as a tree, used by the steps below to find TX2 fields, the modal group, the
    // key fields and the values the rules look at.
    pugi::xml_document x;
    x.load_buffer(utf8.constData(), utf8.size());
    // A missing element is named by the TX2 field that fills it: the field of the group
    // that, in this document, holds the element the schema stopped at and lacks the one
    // it expected.
    static const QRegularExpression missing("Element '\\{[^}]*\\}(\\w+)': (Missing child element\\(s\\)|This element "
                                            "is not expected)\\. Expected is \\( \\{[^}]*\\}(\\w+)");
    for (QString &e : errors) {
      const QRegularExpressionMatch m = missing.match(e);
      if (!m.hasMatch()) continue;
      // Capture 2 starts with "M" for "Missing child element(s)". In that case the named element
      // is the group that lacks something, so its own fields are searched. Otherwise the named
      // element is a sibling of the missing one: stopped at xFant where xNome was expected, the
      // search is for xNome fields beside xFant.
      const bool inside = m.captured(2).startsWith("M");
      QStringList fields;
      for (const QString &f : inside ? layout.FieldsOf(m.captured(1), m.captured(3))
                                     : layout.FieldsBeside(m.captured(1), m.captured(3)))
        for (const TLayoutNode *n : *layout.Targets(f)) {
          const pugi::xml_node group = x.document_element().first_element_by_path(n->Parent->Path().toUtf8().constData());
          // A field is suggested only if its group exists in this document and lacks the field's
          // element; in the sibling case the group must also hold the element the schema stopped
          // at. That drops fields mapped to groups this document does not use.
          if (group && !group.child(n->Tag.toUtf8().constData()) &&
              (inside || group.child(m.captured(1).toUtf8().constData())) && !fields.contains(f))
            fields << f;
        }
      // DescreveErrosEsquema recognises exactly this wording at the end of the error, so the two
      // must change together.
      if (!fields.isEmpty()) e += " (TX2 field " + fields.join(" or ") + ")";
    }
    if (!errors.isEmpty())
      throw EspdSchemaError(className + "." + operation + ": " + which + ": " + ErroDeValidacao(errors));
    pugi::xml_node signedNode = x.document_element().child(layout.SignedGroup.toUtf8().constData());
    if (!layout.ModalSchema.isEmpty()) {
      // The modal is the first child of the modal group. It is checked as a document of its own
      // against a second schema.
      pugi::xml_node modal = signedNode.first_element_by_path(layout.ModalGroup.toUtf8().constData()).first_child();
      pugi::xml_document alone;
      pugi::xml_node copy = alone.append_copy(modal);
      // The copy leaves behind the ancestor that declared the namespace; without this attribute
      // the schema would see an element of no namespace.
      copy.prepend_attribute("xmlns").set_value(layout.Namespace.toUtf8().constData());
      std::ostringstream text;
      alone.save(text, "", pugi::format_raw | pugi::format_no_declaration);
      const QStringList modalErrors = ValidateXml(QByteArray::fromStdString(text.str()), SchemaPath(layout.ModalSchema));
      // Without a modal the copied document is empty and fails to parse, so modal is tested as
      // well, and the message names the missing group instead.
      if (!modal || !modalErrors.isEmpty())
        throw EspdSchemaError(className + "." + operation + ": " + which + ": " +
                              (modal ? ErroDeValidacao(modalErrors, "do modal em " + layout.ModalGroup)
                                     : "Erro de validação do XML: falta o modal em " + layout.ModalGroup));
    }
    TAccessKeyParts fields;
    // Maps the names used by the layout to the members of fields, so the loop below can fill them
    // through pointers.
    QHash<QString, QString *> keyParts = {{"cUF", &fields.cUF},   {"AAMM", &fields.AAMM},     {"CNPJ", &fields.CNPJ},
                                       {"mod", &fields.mod},   {"serie", &fields.serie},   {"nNF", &fields.nNF},
                                       {"tpEmis", &fields.tpEmis}, {"cNF", &fields.cNF}, {"cDV", &fields.cDV}};
    for (const auto &kf : layout.KeyFields) {
      QString value;
      // Alternative paths are separated by "|". The loop does not stop at a hit, so when several
      // exist the last one gives the value; when none does, it stays empty.
      for (const QString &path : kf.second.split('|')) {
        pugi::xml_node n = signedNode.first_element_by_path(path.toUtf8().constData());
        if (n) value = QString::fromUtf8(n.text().get());
      }
      // Cuts year and month out of the date: "2024-03-15" gives "24" and "03", so "2403".
      if (kf.first == "AAMM") value = value.mid(2, 2) + value.mid(5, 2);  // from yyyy-mm-dd
      if (keyParts.contains(kf.first)) *keyParts.value(kf.first) = value;
    }
    try {
      // The Id without its prefix is the access key, compared here with the document's own fields.
      CheckAccessKey(d.Id.mid(layout.KeyPrefix.size()), fields);
    } catch (const EspdSchemaError &e) {
      throw EspdSchemaError(className + "." + operation + ": " + which + ": " + e.Message().mid(e.ClassName().size() + 1));
    }
    QStringList broken;
    // Broken rules are gathered and raised together, so one attempt shows them all for this
    // document. The last two parts of the path are group and field: a path ending in "ide/tpAmb"
    // looks up the TX2 fields of tpAmb in ide.
    for (const TDocumentRuleViolation &v : CheckDocumentRules(signedNode, layout.Document)) {
      const QStringList fields = layout.FieldsOf(v.Path.section('/', -2, -2), v.Path.section('/', -1));
      broken << "o campo " + v.Path + (fields.isEmpty() ? QString() : " (campo TX2 " + fields.join(" ou ") + ")") +
                    " traz \"" + v.Value + "\", e a regra " + v.Rule + " pede " + v.Text;
    }
    if (!broken.isEmpty())
      throw EspdRuleError(className + "." + operation + ": " + which + ": " + broken.join("; "));
  }
  return docs;
}

// Case and outer blanks do not matter, so " sp " gives "35". An empty or unknown state raises
// instead of giving an empty code.
QString TspdFiscalComponent::CodigoUF(const QString &uf) const {
  static const QHash<QString, QString> codes = {
      {"RO", "11"}, {"AC", "12"}, {"AM", "13"}, {"RR", "14"}, {"PA", "15"}, {"AP", "16"}, {"TO", "17"},
      {"MA", "21"}, {"PI", "22"}, {"CE", "23"}, {"RN", "24"}, {"PB", "25"}, {"PE", "26"}, {"AL", "27"},
      {"SE", "28"}, {"BA", "29"}, {"MG", "31"}, {"ES", "32"}, {"RJ", "33"}, {"SP", "35"}, {"PR", "41"},
      {"SC", "42"}, {"RS", "43"}, {"MS", "50"}, {"MT", "51"}, {"GO", "52"}, {"DF", "53"}};
  const QString code = codes.value(uf.trimmed().toUpper());
  if (code.isEmpty()) throw EspdConfigError(className + ": a UF \"" + uf + "\" não é um estado");
  return code;
}

// Checks the request, sends it in a SOAP envelope and returns the authority's element as text. The
// modo parameter hides the member of that name, so the address follows what the caller passes.
QString TspdFiscalComponent::ChamarAutoridade(const QString &member, const TAuthorityService &service,
                                              const QByteArray &request, TModoOperacao modo) {
  const QString where = className + "." + member;
  // A service without a schema skips this check. The request is tested before the address and the
  // certificate are looked up, so a malformed one never leaves the machine.
  const QStringList errors = service.Schema ? ValidateXml(request, SchemaPath(service.Schema)) : QStringList();
  if (!errors.isEmpty())
    throw EspdSchemaError(where + ": " + ErroDeValidacao(errors, "do pedido"));
  const QString base = EnderecoServico(ambiente, modo);
  if (base.isEmpty())
    throw EspdConfigError(where + ": o arquivo de configurações não traz endereço para " + envName(ambiente) + "." +
                          modeName(modo));
  const TA1Certificate &cert = CertificadoValido(member);
  THttpCall call;
  call.Method = "POST";
  call.URL = base + "/" + service.Name;
  call.HasBody = true;
  const QByteArray ns = service.MessageNamespace, element = service.MessageElement;
  // The namespace goes on the outermost element: on the wrapper if the service has one, whose
  // content then inherits it, else on the message element itself. A packed service carries the
  // request in the form PackDocZip gives it, not as plain XML.
  const QByteArray dados = "<" + element + (service.Wrapper ? QByteArray() : " xmlns=\"" + ns + "\"") + ">" +
                             (service.Packed ? PackDocZip(request) : request) + "</" + element + ">";
  call.Body = SOAP12Envelope(service.Wrapper ? "<" + QByteArray(service.Wrapper) + " xmlns=\"" + ns + "\">" + dados +
                                                  "</" + service.Wrapper + ">"
                                            : dados);
  call.Headers.append({"Content-Type", SOAP12ContentType(QString(service.MessageNamespace) + "/" + service.Action)});
  call.ConnectTimeout = timeoutConexao;
  call.ReadTimeout = timeoutLeitura;
  call.HandleRedirects = false;
  call.SSL.RootCertFile = autoridadeServidor;
  call.SSL.ClientCertificatePem = cert.CertificatePem();
  call.SSL.ClientKeyPem = cert.PrivateKeyPem();
  const QString target = service.Name + QString(" em ") + THttpTransport::SafeURL(call.URL);
  THttpReply reply;
  // A connection that was never made is raised as EspdUnreachableError, recognised by the opening
  // words of the transport's message, which must therefore stay the same. Other failures become
  // EspdTransportError; there the authority may already have received the request.
  try {
    THttpTransport transport(false);
    reply = transport.Execute(call);
  } catch (const EIdException &e) {
    // the transport words a connection never made (refused, unknown host, TLS refused) so
    if (e.Descricao().startsWith("Não foi possível conectar"))
      throw EspdUnreachableError(where + ": " + target + ": " + e.Descricao());
    throw EspdTransportError(where + ": " + target + ": " + e.Descricao());
  }
  QByteArray message;
  try {
    // The body is read before the status is looked at, so a SOAP fault sent with HTTP 500 is
    // reported with its code and reason and not as a bare number.
    message = SOAP12BodyElement(reply.Body);
  } catch (const ESOAP12Fault &e) {
    throw EspdTransportError(where + ": " + target + " respondeu com uma falha SOAP: " + e.Code() + " " + e.Reason());
  } catch (const ESOAP12Error &e) {
    throw EspdTransportError(where + ": " + target + QString(" respondeu HTTP %1: ").arg(reply.StatusCode) +
                             e.Message());
  }
  // Even a well-formed body is refused unless the status is 200.
  if (reply.StatusCode != 200)
    throw EspdTransportError(where + ": " + target + QString(" respondeu HTTP %1").arg(reply.StatusCode));
  pugi::xml_document doc;
  doc.load_buffer(message.constData(), size_t(message.size()));
  // The authority's document is the first element that carries a cStat of its own.
  const pugi::xml_node result = doc.document_element().find_node([](const pugi::xml_node &n) {
    // cStat may sit directly in the element or one level down in infCons, infInut or infEvento; in
    // those cases the element around the group is returned, not the group. The search covers what
    // lies below the root of the message, not the root itself.
    return n.type() == pugi::node_element && (n.child("cStat") || n.child("infCons").child("cStat") ||
                                              n.child("infInut").child("cStat") || n.child("infEvento").child("cStat"));
  });
  if (!result) throw EspdTransportError(where + ": " + target + " respondeu sem cStat");
  pugi::xml_document alone;
  alone.append_copy(result);
  std::ostringstream text;
  alone.save(text, "", pugi::format_raw | pugi::format_no_declaration);
  return QString::fromStdString(text.str());
}

// Sends one message and returns a sentence naming the recipients. Socket errors are tried again;
// any other mail error ends the attempts at once.
QString TspdFiscalComponent::EnviarEmail(const QString &member, const QStringList &files) {
  const QString where = className + "." + member;
  TSmtpSettings smtp;
  smtp.Host = email.ServidorSmtp;
  smtp.Port = email.Porta;
  // With UseTLS on, port 465 encrypts from the first byte, and any other port, such as 587, starts
  // plain and switches with STARTTLS.
  smtp.Security = !email.UseTLS ? TSmtpSecurity::None : email.Porta == 465 ? TSmtpSecurity::TLS : TSmtpSecurity::StartTLS;
  // Without Autenticacao the user and password are not passed on, even if they are configured.
  if (email.Autenticacao) {
    smtp.Username = email.Usuario;
    smtp.Password = email.Senha;
  }
  smtp.SSL.RootCertFile = autoridadeEmail;
  smtp.ConnectTimeout = email.TimeOut;
  smtp.Timeout = email.TimeOut;
  TMailMessage mail;
  // Accepts commas and semicolons and drops blank pieces: "a; b,,c" gives three addresses.
  auto addresses = [](const QString &text) {
    QStringList out;
    for (const QString &a : text.split(QRegularExpression("[,;]"), Qt::SkipEmptyParts))
      if (!a.trimmed().isEmpty()) out << a.trimmed();
    return out;
  };
  mail.From = email.EmailRemetente;
  mail.To = addresses(email.EmailDestinatario);
  mail.Cc = addresses(email.CC);
  mail.Bcc = addresses(email.CCo);
  mail.Subject = email.Assunto;
  mail.Body = email.Mensagem;
  mail.Attachments = files;
  const QString server = QString("%1:%2").arg(email.ServidorSmtp).arg(email.Porta);
  // Left only by the return or a throw. With QtdeTentativas 3, the third socket error is raised; a
  // value of 0 or less still allows one attempt. There is no pause between attempts.
  for (int attempt = 1;; ++attempt) {
    try {
      SendMail(smtp, mail);
      return "Email enviado com sucesso para " + mail.To.join(", ");
    } catch (const EIdSocketError &e) {
      if (attempt >= std::max(1, email.QtdeTentativas))
        throw EspdTransportError(where + ": servidor de e-mail " + server + ": " + e.Descricao());
    } catch (const EIdException &e) {
      throw EspdTransportError(where + ": servidor de e-mail " + server + ": " + e.Descricao());
    }
  }
}

// Any failure to unpack becomes an EspdSchemaError naming the component and member, so callers
// need not know the unpacker's own exceptions.
QString TspdFiscalComponent::Descompactar(const QString &member, const QString &docZip) const {
  try {
    return QString::fromUtf8(UnpackDocZip(docZip.trimmed().toLatin1()));
  } catch (const std::exception &e) {
    throw EspdSchemaError(className + "." + member + ": " + QString::fromUtf8(e.what()));
  }
}

// The environment as the requests carry it in tpAmb.
QString TspdFiscalComponent::Ambiente2() const { return ambiente == akProducao ? "1" : "2"; }

// An empty folder setting turns storing off without an error.
void TspdFiscalComponent::GravarArquivo(const QString &member, const QString &name, const QString &xml) const {
  if (diretorioXmlDestinatario.isEmpty()) return;
  QDir().mkpath(diretorioXmlDestinatario);
  // QSaveFile writes aside and replaces the target at commit, so a failed write leaves an earlier
  // file of the same name whole.
  QSaveFile file(FileInFolder(diretorioXmlDestinatario, name));
  if (!file.open(QIODevice::WriteOnly) || file.write(xml.toUtf8()) < 0 || !file.commit())
    throw EspdConfigError(className + "." + member + ": o arquivo " + file.fileName() + " não pode ser gravado");
}

// Builds, signs and sends an event about an existing document. When the authority registers it,
// the signed event and the answer are joined, stored and returned; otherwise the bare answer is
// returned and nothing is stored.
QString TspdFiscalComponent::EnviarEventoDocumento(const QString &member, const TAuthorityService &service,
                                                   const TDocumentoSincrono &tipo, const QString &aChave,
                                                   const TEventoDocumento &tipoEvento, int sequencia,
                                                   const QString &dataHora, const QString &fuso, const QString &detalhe) {
  const QString key = aChave.trimmed(), tpEvento = tipoEvento.Tipo;
  QString when = dataHora.trimmed();
  // 19 characters is a date and time without a zone, such as "2024-03-15T10:20:30"; the zone, say
  // "-03:00", is then added. A longer text is taken to carry its own.
  if (when.size() == 19) when += fuso.trimmed();
  // The detail is checked alone, so it needs the namespace that it inherits from the root in the
  // finished event. It is inserted before the first closing bracket, so the first tag of detalhe
  // must not be self-closing.
  const QStringList detailErrors =
      ValidateXml(QString(detalhe).insert(detalhe.indexOf('>'), QString(" xmlns=\"%1\"").arg(tipo.Namespace)).toUtf8(),
                  SchemaPath(tipoEvento.SchemaDetalhe));
  if (!detailErrors.isEmpty())
    throw EspdSchemaError(className + "." + member + ": " + ErroDeValidacao(detailErrors, "do evento " + tpEvento));
  // The Id joins the event type, the key and the sequence padded with zeros, while nSeqEvento
  // keeps it unpadded: sequence 1 with two digits ends the Id in "01" and fills the field with
  // "1". cOrgao is the first two digits of the key. detalhe is joined with +, outside arg, so
  // percent signs in it are not taken for placeholders.
  const QString evento =
      QString("<%1 xmlns=\"%2\" versao=\"%3\"><infEvento Id=\"ID%4%5%6\"><cOrgao>%7</cOrgao><tpAmb>%8</tpAmb>"
              "<CNPJ>%9</CNPJ>")
          .arg(tipo.EventoRoot, tipo.Namespace, tipo.Versao, tpEvento, key,
               QString::number(sequencia).rightJustified(tipo.DigitosSequencia, '0'), key.left(2), Ambiente2(), cnpj) +
      QString("<%1>%2</%1><dhEvento>%3</dhEvento><tpEvento>%4</tpEvento><nSeqEvento>%5</nSeqEvento>"
              "<detEvento versaoEvento=\"%6\">")
          .arg(tipo.ChaveTag, key, when, tpEvento, QString::number(sequencia), tipo.Versao) +
      detalhe + "</detEvento></infEvento></" + tipo.EventoRoot + ">";
  // These exact bytes are both sent and stored; rebuilding the event after this point could break
  // its signature.
  const QByteArray request = SignXml(evento.toUtf8(), "infEvento", CertificadoValido(member));
  const QString reply = ChamarAutoridade(member, service, request, modo);
  pugi::xml_document doc;
  doc.load_string(reply.toUtf8().constData());
  const QByteArray cStat = doc.document_element().child("infEvento").child("cStat").text().get();
  // These two codes count as registered here; any other answer goes back to the caller as it came.
  if (cStat != "135" && cStat != "136") return reply;
  // Drops the first six letters of the root, the length of "evento": "eventoCTe" gives
  // "procEventoCTe", and plain "evento" gives "procEvento".
  const QString proc = QString("<procEvento%1 xmlns=\"%2\" versao=\"%3\">")
                           .arg(QString(tipo.EventoRoot).mid(6), tipo.Namespace, tipo.Versao) +
                       QString::fromUtf8(request) + reply + "</procEvento" + QString(tipo.EventoRoot).mid(6) + ">";
  // The authority has already registered the event by now, so an error raised here concerns the
  // local copy alone.
  GravarArquivo(member, key + tipoEvento.SufixoArquivo, proc);
  return proc;
}

// Sends an already signed document and always returns the authority's answer; the authorised form
// goes only to the file. The XML must have no declaration, since it is placed inside another root
// for storing.
QString TspdFiscalComponent::EnviarDocumentoSincrono(const QString &member, const TAuthorityService &service,
                                                     const TDocumentoSincrono &tipo, const QString &xml) {
  const QString reply = ChamarAutoridade(member, service, xml.trimmed().toUtf8(), modo);
  pugi::xml_document doc;
  doc.load_string(reply.toUtf8().constData());
  const pugi::xml_node prot = doc.document_element().child(tipo.ProtTag);
  // If the answer has no protocol, pugixml's empty nodes give an empty text here, so nothing is
  // stored and nothing fails.
  if (QByteArray(prot.child("infProt").child("cStat").text().get()) == "100") {
    std::ostringstream protText;
    prot.print(protText, "", pugi::format_raw);
    // The file is named by the key in the protocol, not by one read from the document sent.
    GravarArquivo(member, QString::fromUtf8(prot.child("infProt").child(tipo.ChaveTag).text().get()) + tipo.SufixoArquivo,
                  QString("<%1 xmlns=\"%2\" versao=\"%3\">").arg(tipo.ProcRoot, tipo.Namespace, tipo.Versao) +
                      xml.trimmed() + QString::fromStdString(protText.str()) + "</" + tipo.ProcRoot + ">");
  }
  return reply;
}

// Stores a document issued in contingency without calling the authority, and returns an answer
// made here in the shape of the authority's, so callers can read both alike. The emission type
// must be one the mode accepts.
QString TspdFiscalComponent::GuardarContingencia(const QString &member, const TDocumentoSincrono &tipo,
                                                 const QString &xml, const QStringList &tiposEmissao,
                                                 const QString &cStat, const QString &xMotivo) {
  const QByteArray utf8 = xml.trimmed().toUtf8();
  pugi::xml_document doc;
  doc.load_buffer(utf8.constData(), size_t(utf8.size()));
  const pugi::xml_node inf = doc.document_element().child(tipo.SignedTag);
  const QString tpEmis = QString::fromUtf8(inf.child("ide").child("tpEmis").text().get());
  if (!tiposEmissao.contains(tpEmis))
    throw EspdConfigError(className + "." + member + ": o modo " + modeName(modo) + " guarda documentos do tipo de emissão " +
                          tiposEmissao.join(" ou ") + ", e este é do tipo " + tpEmis);
  // Asks only whether the root has a Signature child; the signature value is not computed here.
  if (!QByteArray(doc.document_element().child("Signature").name()).size())
    throw EspdCertificateError(className + "." + member + ": o documento não está assinado");
  // The key is the last 44 characters of the Id, whatever prefix comes before it.
  const QString key = QString::fromUtf8(inf.attribute("Id").value()).right(44);
  GravarArquivo(member, key + tipo.SufixoArquivo, xml.trimmed());
  // In xMotivo the ampersand is replaced before the less-than sign; the other way round, the
  // ampersand of the new entity would be escaped again.
  return QString("<%1 xmlns=\"%2\" versao=\"%3\"><tpAmb>%4</tpAmb><cUF>%5</cUF><verAplic>KOVRA</verAplic>"
                 "<cStat>%6</cStat><xMotivo>%7</xMotivo></%1>")
      .arg(tipo.RetornoRoot, tipo.Namespace, tipo.Versao, Ambiente2(), key.left(2), cStat,
           QString(xMotivo).replace('&', "&amp;").replace('<', "&lt;"));
}

// Asks for the state of one document by its key, in the environment and mode now configured.
QString TspdFiscalComponent::ConsultarDocumento(const QString &member, const TAuthorityService &service,
                                                const TDocumentoSincrono &tipo, const QString &aChave) {
  const QString request = QString("<%1 xmlns=\"%2\" versao=\"%3\"><tpAmb>%4</tpAmb><xServ>CONSULTAR</xServ>"
                                  "<%5>%6</%5></%1>")
                              .arg(tipo.ConsultaRoot, tipo.Namespace, tipo.Versao, Ambiente2(), tipo.ChaveTag,
                                   aChave.trimmed());
  return ChamarAutoridade(member, service, request.toUtf8(), modo);
}

namespace {

// The published schema of a document element of the form, by its layout version.
QString EsquemaDoDocumento(const TFormDocument &d, const QString &xml) {
  static const QHash<QString, QString> esquemas{{"NFe 4.00", "nfe/nfe_v4.00.xsd"},
                                                {"NFe 3.10", "nfe/nfe_v3.10.xsd"},
                                                {"CTe 4.00", "cte/cte_v4.00.xsd"},
                                                {"CTe 3.00", "cte300/cte_v3.00.xsd"},
                                                {"MDFe 3.00", "mdfe/mdfe_v3.00.xsd"},
                                                {"procEventoNFe 1.00", "nfe/procCCeNFe_v1.00.xsd"}};
  // Takes the first versao attribute in the text. Element NFe with version 4.00 looks up "NFe
  // 4.00"; a pair outside the table gives an empty path, which the caller reports as an
  // unpublished layout.
  static const QRegularExpression versao("versao=\"([0-9.]+)\"");
  return esquemas.value(d.Elemento + " " + versao.match(xml).captured(1));
}

}  // namespace

// Prints the form, or writes it to arquivoPdf when that is given. Each document in the XML is
// checked first, so nothing comes out if one of them fails.
void TspdFiscalComponent::ImprimirFormulario(const QString &member, int formKind, const QString &xml,
                                             const QString &modelo, const QString &impressora,
                                             const QString &arquivoPdf) const {
  // Reduces a template path to its bare name: folders with either slash and everything from the
  // first dot are cut, so "C:\modelos\Paisagem.rtm" gives "paisagem".
  const QString variant = modelo.section('\\', -1).section('/', -1).section('.', 0, 0).toLower();
  TDocumentFormOptions opcoes{impressao.LogotipoEmitente, impressao.MensagemContingencia,
                              impressao.MensagemHomologacao, impressao.Modelo, impressao.ListarDocumentos};
  const bool recibo = formKind == dfDanfce;
  // A configured model that does not suit the form is replaced quietly: a receipt falls back to
  // the 80 roll, the others to portrait. A model named in the call is stricter and raises below.
  if (recibo && opcoes.Modelo != fmBobina58 && opcoes.Modelo != fmA4) opcoes.Modelo = fmBobina80;
  if (!recibo && opcoes.Modelo != fmPaisagem) opcoes.Modelo = fmRetrato;
  // The correction letter takes only modelocce. The other forms take retrato, and paisagem for the
  // DANFE alone; an empty name is accepted by all.
  if (formKind == dfCCe ? !variant.isEmpty() && variant != "modelocce"
                        : !variant.isEmpty() && variant != "retrato" && (variant != "paisagem" || formKind != dfDanfe))
    NaoDisponivel(member, "o modelo \"" + variant + "\"",
                  formKind == dfCCe ? "o modelocce" : formKind == dfDanfe ? "o retrato e o paisagem" : "o retrato");
  if (variant == "paisagem") opcoes.Modelo = fmPaisagem;
  // Landscape is kept only for the DANFE, so a configured Paisagem does not reach the other forms.
  if (formKind != dfDanfe && !recibo) opcoes.Modelo = fmRetrato;
  std::unique_ptr<TDocumentForm> form;
  try {
    form = std::make_unique<TDocumentForm>(TDocumentFormKind(formKind), xml, opcoes);
  } catch (const EspdFiscalError &e) {
    throw EspdSchemaError(className + "." + member + ": " + e.Message().mid(e.ClassName().size() + 1));
  }
  // What is printed is what the authority was sent: its schema and its signature.
  for (size_t i = 0; i < form->Documentos().size(); ++i) {
    const TFormDocument &d = form->Documentos()[i];
    const QString xmlDocumento = form->Xml(i);
    const QString esquema = EsquemaDoDocumento(d, xmlDocumento);
    if (esquema.isEmpty())
      throw EspdSchemaError(className + "." + member + ": a " + d.Nome + " " + d.Chave +
                            " não é de um leiaute publicado (" + d.Elemento + ")");
    // Of the errors found, only the first three are told, to keep the message readable.
    const QStringList erros = ValidateXml(xmlDocumento.toUtf8(), SchemaPath(esquema));
    if (!erros.isEmpty())
      throw EspdSchemaError(className + "." + member + ": a " + d.Nome + " " + d.Chave +
                            " não segue o esquema publicado " + esquema + ": " +
                            DescreveErrosEsquema(erros).mid(0, 3).join("; "));
    static const QHash<QString, QString> assinados{
        {"NFe", "infNFe"}, {"CTe", "infCte"}, {"MDFe", "infMDFe"}, {"procEventoNFe", "infEvento"}};
    // Called without an authority, so digest and value are checked against the certificate inside
    // the document, not against its issuer.
    const QString assinatura = VerifyXmlSignatures(form->XmlAssinado(i).toUtf8(), assinados.value(d.Elemento), QString());
    if (!assinatura.isEmpty())
      throw EspdSchemaError(className + "." + member + ": a assinatura da " + d.Nome + " " + d.Chave +
                            " não confere (" + assinatura + ")");
    // An empty arquivoPdf means the printer. A document without authorisation may therefore become
    // a PDF but is refused on paper.
    if (arquivoPdf.isEmpty() && d.Situacao == dsSemAutorizacao)
      throw EspdSchemaError(className + "." + member + ": a " + d.Nome + " " + d.Chave +
                            " não está autorizada; sem autorização ela só se visualiza, marcada SEM VALOR FISCAL");
  }
  for (const QString &aviso : form->Avisos())
    if (!avisados.contains(aviso)) {
      // Remembered across calls, so each notice is given once per component. It is recorded before
      // the handler runs, so a handler that prints again does not get the same notice twice.
      avisados.insert(aviso);
      if (OnAviso) OnAviso(aviso);
    }
  try {
    if (arquivoPdf.isEmpty())
      form->Report().PrintToPrinter(impressora);
    else
      form->Report().ExportToPdf(arquivoPdf);
  } catch (const EPrinterError &e) {
    // the printer's own message, in Portuguese, with the document that did not print
    static const char *const formularios[] = {"o DANFE", "o DACTE", "o DAMDFE", "o DANFE NFC-e", "a carta de correção"};
    // formularios is indexed by formKind, so its order must follow TDocumentFormKind. The message
    // names the first document, even when the form holds several.
    const TFormDocument &d = form->Documentos().front();
    throw EPrinterError(QString("Não foi possível imprimir %1 da %2 %3: %4")
                            .arg(formularios[formKind], formKind == dfCCe ? "NF-e" : d.Nome, d.Chave, e.Message()));
  } catch (const std::exception &e) {
    // Failures other than the printer's, such as a PDF that cannot be written, are raised as
    // EspdConfigError with the member's name.
    throw EspdConfigError(className + "." + member + ": " + QString::fromUtf8(e.what()));
  }
}
