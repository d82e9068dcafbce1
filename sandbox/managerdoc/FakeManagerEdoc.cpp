/*
 * Plays a document manager's HTTP interface over lists of documents kept in memory. Requests enter
 * at Serve, which checks the login in the cookie, plays any scripted reply or fault, decodes the
 * form and passes the rest to Answer while holding the mutex; registry queries go to ConsCad
 * instead. Answer branches on the operation and works on the stored documents through Envia,
 * Consulta, EnviaCCe and the lookups, none of which lock for themselves. With a fiscal engine
 * configured, Emite has documents signed and sent by it; otherwise their outcome is the scripted
 * one. The two start functions at the end build a manager from its data folder.
 */
#include "FakeManagerEdoc.h"

#include "Workstation.h"
#include "spdNFe.h"

#include <algorithm>
#include <pugixml.hpp>

#include <functional>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>
#include <QSettings>
#include <QUrl>

namespace {

// The constructor makes a route for each pair of kind and operation, so a new operation must be
// listed here before a branch for it in Answer can be reached.
const QStringList Tipos{"nfe", "nfce", "cte", "mdfe", "nfse"};
const QStringList Operacoes{"envia", "consulta", "resolve", "descarta", "cancela", "encerra", "inccond", "email",
                            "inutiliza", "exportaxml", "xml", "imprime", "status", "modo", "consultaoffline"};

// Plus signs become spaces before percent-decoding, so an encoded plus survives: "a+b%2Bc" gives
// "a b+c".
QString Decodifica(QString texto) { return QUrl::fromPercentEncoding(texto.replace('+', ' ').toUtf8()); }

// name=value pairs of a query or form body; names without regard to case.
QMap<QString, QString> Pares(const QString &texto) {
  QMap<QString, QString> pares;
  for (const QString &par : texto.split('&', Qt::SkipEmptyParts)) {
    const qsizetype igual = par.indexOf('=');
    // Splitting comes before decoding, so an encoded "&" or "=" stays inside its value. A name
    // without "=" is kept with a null value, which lets Answer test bare flags such as "getconfig"
    // with contains(). A repeated name keeps its last value.
    pares[Decodifica(par.left(igual < 0 ? par.size() : igual)).toLower()] = igual < 0 ? QString() : Decodifica(par.mid(igual + 1));
  }
  return pares;
}

QString Agora() { return QDateTime::currentDateTime().toString("dd/MM/yyyy HH:mm:ss"); }

// Authorised (also in EPEC, 124), denied, waiting for a paused authority, or rejected.
QString SituacaoPorCStat(const QString &cstat) {
  if (cstat == "100" || cstat == "124") return "AUTORIZADA";
  if (QStringList{"110", "205", "301", "302", "303"}.contains(cstat)) return "DENEGADA";
  if (cstat == "108" || cstat == "109") return "ENVIADA";
  return "REJEITADA";
}

// A one-page PDF with a few lines of text, offsets worked out so that readers accept it.
QByteArray PdfSimples(const QStringList &linhas) {
  // TL sets a line height of 18 points and the ' operator moves down one line before it draws, so
  // the first line lands at 780 - 18 = 762 points from the foot of the page.
  QByteArray texto = "BT /F1 14 Tf 56 780 Td 18 TL";
  // Works on a copy of each line. Backslashes are escaped before the parentheses; the other way
  // round, the backslashes added for the parentheses would be doubled.
  for (QString linha : linhas)
    texto += " (" + linha.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)").toLatin1() + ") '";
  texto += " ET";
  const QList<QByteArray> objetos{
      "<</Type/Catalog/Pages 2 0 R>>", "<</Type/Pages/Kids[3 0 R]/Count 1>>",
      "<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]/Resources<</Font<</F1 5 0 R>>>>/Contents 4 0 R>>",
      "<</Length " + QByteArray::number(texto.size()) + ">>stream\n" + texto + "\nendstream\n",
      "<</Type/Font/Subtype/Type1/BaseFont/Helvetica/Encoding/WinAnsiEncoding>>"};
  QByteArray pdf = "%PDF-1.4\n";
  QList<qsizetype> posicoes;
  for (qsizetype i = 0; i < objetos.size(); ++i) {
    // The offset is taken before the object is written: the cross-reference table must point at
    // the first byte of "1 0 obj" and so on.
    posicoes << pdf.size();
    pdf += QByteArray::number(i + 1) + " 0 obj" + objetos[i] + "endobj\n";
  }
  const qsizetype xref = pdf.size();
  pdf += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
  // A cross-reference entry must be exactly 20 bytes long: ten digits of offset, then the ten
  // characters added here, with the space before the line feed.
  for (qsizetype p : posicoes) pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
  pdf += "trailer<</Size " + QByteArray::number(objetos.size() + 1) + "/Root 1 0 R>>\nstartxref\n" +
         QByteArray::number(xref) + "\n%%EOF\n";
  return pdf;
}

// 44 digits: state, year and month, issuer, model, series, number, emission form, code, check digit.
QString ChaveAcesso(const QString &cnpj, const QString &modelo, const QString &serie, const QString &numero, int handle) {
  // The pieces add up to 2+4+14+2+3+9+1+8 = 43 digits, and the check digit makes 44. Short values
  // are padded with zeros and long ones keep their right end: series "1" gives "001", number "27"
  // gives "000000027". The handle makes keys differ between two sendings of the same number.
  QString base = "51" + QDate::currentDate().toString("yyMM") + cnpj.rightJustified(14, '0').right(14) + modelo +
                 serie.rightJustified(3, '0').right(3) + numero.rightJustified(9, '0').right(9) + "1" +
                 QString::number(handle).rightJustified(8, '0');
  // Modulo 11 with weights 2 to 9 repeating from the right. A remainder of 0 or 1 gives the digit
  // 0, otherwise 11 minus the remainder: a sum of 50 leaves 6 and gives 5, a sum of 45 leaves 1
  // and gives 0.
  int soma = 0, peso = 2;
  for (qsizetype i = base.size() - 1; i >= 0; --i) {
    soma += base[i].digitValue() * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return base + QString::number(resto < 2 ? 0 : 11 - resto);
}

QString Modelo(const QString &kind) {
  return kind == "nfce" ? "65" : kind == "cte" ? "57" : kind == "mdfe" ? "58" : "55";
}

QString Raiz(const QString &kind) { return kind == "cte" ? "cteProc" : kind == "mdfe" ? "mdfeProc" : "nfeProc"; }

// A manifest's field names come in any case ("NMDF_10=").
QString CampoTX2(const QString &tx2, const QString &prefixo, bool qualquerCaixa = false) {
  // The prefix must start a line, and whatever follows it up to the "=" is skipped, so "nNF" finds
  // "nNF_B08=27" and returns "27". The first such line wins, which matters when several field
  // names share the prefix. A field that is absent and one that is empty both return an empty
  // text.
  const QRegularExpression re("^" + QRegularExpression::escape(prefixo) + "[^=]*=(.*)$",
                              qualquerCaixa ? QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption
                                            : QRegularExpression::MultilineOption);
  const auto m = re.match(tx2);
  return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

}  // namespace

FakeManagerEdoc::FakeManagerEdoc(int port, const QString &grupo, const QString &usuario, const QString &senha)
    : server(FakeServer::Http, port), grupo(grupo), usuario(usuario), senha(senha) {
  for (const QString &kind : Tipos) {
    // Each kind starts in normal mode, with a certificate good for 200 days and a service in
    // operation; the setters below change these one by one.
    modos[kind] = "NORMAL";
    vencimentos[kind] = QDateTime::currentDateTime().addDays(200).toString("dd/MM/yyyy HH:mm:ss");
    status[kind] = "Serviço em Operação";  // cStat 107
    for (const QString &op : Operacoes)
      for (const char *method : {"GET", "POST"})
        server.Handle(method, "/ManagerAPIWeb/" + kind + "/" + op,
                      [this, kind, op](const FakeRequest &r) { return Serve(kind, op, r); });
  }
  for (const char *method : {"GET", "POST"}) {
    // These paths name no kind, so "nfe" is a placeholder here; for pdf and xmls the "tipo" in the
    // query decides whose documents are meant.
    server.Handle(method, "/ManagerAPIWeb/printmanager", [this](const FakeRequest &r) { return Serve("nfe", "printmanager", r); });
    // The files it hands out by address are fetched without the cookie.
    server.Handle(method, "/ManagerAPIWeb/pdf", [this](const FakeRequest &r) { return Serve("nfe", "pdf", r); });
    server.Handle(method, "/ManagerAPIWeb/xmls", [this](const FakeRequest &r) { return Serve("nfe", "xmls", r); });
  }
  // The registry query has its own handler because its login comes in an Authorization header, not
  // in the cookie that Serve reads.
  server.Handle("GET", "/ManagerAPIWeb/nfe/conscad", [this](const FakeRequest &r) { return ConsCad(r); });
}

void FakeManagerEdoc::AddRegistry(const Cadastro &c) {
  std::lock_guard lock(mutex);
  cadastros.push_back(c);
}

QStringList FakeManagerEdoc::RegistryQueries() const {
  std::lock_guard lock(mutex);
  return consultasCadastro;
}

FakeReply FakeManagerEdoc::ConsCad(const FakeRequest &request) {
  const QMap<QString, QString> q = Pares(request.Query);
  const QString auth = request.Header("Authorization");
  std::lock_guard lock(mutex);
  // Logged before the login is checked, so refused queries show in RegistryQueries() too. The
  // suffix tells that a login was sent, not that it was accepted.
  consultasCadastro << request.Query + (auth.isEmpty() ? QString() : QString(" [autenticada]"));
  if (!auth.isEmpty() &&
      auth != "Basic " + QString::fromLatin1((usuario + ":" + senha).toUtf8().toBase64()))
    return FakeReply(200, "EXCEPTION|EspdManAcessoNegadoException|Acesso negado: usuário ou senha inválidos");
  // A scripted fault is used up by the query that meets it. Faults other than the exception, the
  // HTTP error and the held reply have no effect here but are cleared all the same.
  const TFalha f = falha;
  falha = Nenhuma;
  if (f == Excecao) return FakeReply(200, ("EXCEPTION|" + falhaClasse + "|Falha simulada em conscad;").toUtf8());
  if (f == ErroHTTP) return FakeReply(500, "Internal Server Error");
  const auto esc = [](const QString &t) { return t.toHtmlEscaped(); };
  QStringList blocos;
  // Both are compared as text with the registered entries, so the tax number must come punctuated
  // just as AddRegistry received it.
  const QString cnpj = q.value("cnpjconscad"), uf = q.value("uf");
  for (const Cadastro &c : cadastros) {
    if (c.CNPJ != cnpj || c.UF != uf) continue;
    // The values go in with a single arg call, so a "%1" inside a name is not taken for a
    // placeholder and filled again.
    blocos << QString("<infCad><IE>%1</IE><CNPJ>%2</CNPJ><UF>%3</UF><cSit>%4</cSit><indCredNFe>1</indCredNFe>"
                      "<indCredCTe>4</indCredCTe><xNome>%5</xNome><xFant>%6</xFant><xRegApur>NORMAL - REGIME "
                      "PERIÓDICO DE APURAÇÃO</xRegApur><CNAE>4691500</CNAE><ender><xLgr>%7</xLgr><nro>%8</nro>"
                      "<xBairro>%9</xBairro><cMun>%10</cMun><xMun>%11</xMun><CEP>%12</CEP></ender></infCad>")
                  .arg(c.IE, c.CNPJ, c.UF, c.CSit, esc(c.Nome), esc(c.Fantasia), esc(c.Logradouro), c.Numero,
                       esc(c.Bairro), c.CodigoMunicipio, esc(c.Municipio), c.CEP);
  }
  // The status follows the number of matches. The tax number that StartFakeManagerEdoc registers
  // twice in GO gives 112 with two infCad blocks; one match gives 111 and none gives 259.
  const QString cStat = blocos.isEmpty() ? "259" : blocos.size() == 1 ? "111" : "112";
  const QString xMotivo = blocos.isEmpty()    ? "Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF"
                          : blocos.size() == 1 ? "Consulta cadastro com uma ocorrência"
                                               : "Consulta cadastro com mais de uma ocorrência";
  const QString corpo = QString("<retConsCad versao=\"2.00\"><infCons><verAplic>KOVRA-SANDBOX</verAplic><cStat>%1</cStat>"
                                "<xMotivo>%2</xMotivo><UF>%3</UF><CNPJ>%4</CNPJ><dhCons>%5</dhCons>%6</infCons>"
                                "</retConsCad>")
                            .arg(cStat, xMotivo, uf, cnpj, QDateTime::currentDateTime().toString(Qt::ISODate),
                                 blocos.join(""));
  // A held reply is still the full answer here, only late; in Serve a held reply is a bare "OK".
  return FakeReply(200, corpo.toUtf8(), "text/xml; charset=utf-8", {}, f == Retida ? falhaEspera : 0);
}

void FakeManagerEdoc::ScriptOutcome(const QString &cstat, const QString &motivo) {
  // The outcome stays in force for later sendings until it is scripted again. It decides the fate
  // of documents that do not go through the fiscal engine, and whether a resolve finds the
  // authority still paused.
  std::lock_guard lock(mutex);
  outcomeCStat = cstat;
  outcomeMotivo = motivo;
}

void FakeManagerEdoc::ScriptFault(TFalha f, const QString &classe, int holdMs) {
  // The fault strikes one request and is then cleared. The class name matters to an exception
  // alone, the holding time to a held reply alone.
  std::lock_guard lock(mutex);
  falha = f;
  falhaClasse = classe;
  falhaEspera = holdMs;
}

void FakeManagerEdoc::SetMode(const QString &kind, const QString &modo) {
  std::lock_guard lock(mutex);
  modos[kind] = modo;
}

void FakeManagerEdoc::SetCertificateExpiry(const QString &kind, const QString &v) {
  std::lock_guard lock(mutex);
  vencimentos[kind] = v;
}

void FakeManagerEdoc::SetStatusText(const QString &kind, const QString &texto) {
  std::lock_guard lock(mutex);
  status[kind] = texto;
}

std::vector<FakeEdocDocumento> FakeManagerEdoc::Documents(const QString &kind) const {
  std::lock_guard lock(mutex);
  // CarregaNFSe is not const and runs before the NFS-e list is read, as it does in Serve, hence
  // the cast. The caller gets a copy that later requests do not change.
  if (kind == "nfse") const_cast<FakeManagerEdoc *>(this)->CarregaNFSe();
  const auto i = documentos.find(kind);
  return i == documentos.end() ? std::vector<FakeEdocDocumento>{} : i->second;
}

std::vector<FakeEdocInclusaoCondutor> FakeManagerEdoc::DriverInclusions() const {
  std::lock_guard lock(mutex);
  return inclusoesCondutor;
}

void FakeManagerEdoc::AddDocument(const QString &kind, FakeEdocDocumento d) {
  std::lock_guard lock(mutex);
  // Whatever handle the caller set is replaced. Documents and events draw from the same counter,
  // so an event's handle never equals a document's, and a letter can be found by its handle alone.
  d.handle = proximoHandle++;
  for (FakeEdocEvento &e : d.eventos) e.handle = proximoHandle++;
  documentos[kind].push_back(d);
}

QString FakeManagerEdoc::Mode(const QString &kind) const {
  // at() throws std::out_of_range for a kind without a mode, where operator[] would not compile in
  // a const method.
  std::lock_guard lock(mutex);
  return modos.at(kind);
}

FakeReply FakeManagerEdoc::Serve(const QString &kind, const QString &op, const FakeRequest &request) {
  // A request for XML with a Basic login goes to Recebida ahead of the cookie check, the scripted
  // replies and the faults, none of which touch it.
  if (kind == "nfe" && op == "xml" && request.Header("Authorization").startsWith("Basic ")) return Recebida(request);
  const QString cookie = request.Header("Cookie");
  // The cookie's value is itself a list of pairs, with "=" and "&" inside it. The first group, the
  // company's tax number, is not part of the login check; it picks the company for the
  // synchronisation and for the print of received notes.
  const QRegularExpression re("ManagerAPIWeb=cnpj=([^&;]*)&grupo=([^&;]*)&usuario=([^&;]*)&senha=([^&;]*);?");
  const auto m = re.match(cookie);
  TFalha f;
  QString classe;
  int espera;
  {
    // The lock covers this block alone: the mutex is not recursive and is taken again below. The
    // fault is copied out so that it can be played after the lock is gone.
    std::lock_guard lock(mutex);
    // A refused login comes back with HTTP status 200 and the refusal in the body, as the
    // manager's other exceptions do. It returns before the scripted reply and the fault are looked
    // at, so both stay armed for the next request.
    if (op != "pdf" && op != "xmls" && (!m.hasMatch() || m.captured(2) != grupo || m.captured(3) != usuario || m.captured(4) != senha))
      return FakeReply(200, "EXCEPTION|EspdManAcessoNegadoException|Acesso negado: grupo, usuário ou senha inválidos");
    // A scripted reply is given once and goes before a fault, which stays pending. With no
    // operation named it answers whichever operation comes first.
    if (!respostaRoteirizada.isEmpty() && (respostaOperacao.isEmpty() || respostaOperacao == op)) {
      const QString texto = respostaRoteirizada;
      respostaRoteirizada.clear();
      return FakeReply(200, texto.toUtf8());
    }
    // A fault meant for another operation is left armed until that operation arrives.
    const bool outra = !falhaOperacao.isEmpty() && falhaOperacao != op;
    f = outra ? Nenhuma : falha;
    classe = falhaClasse;
    espera = falhaEspera;
    if (!outra) {
      falha = Nenhuma;
      falhaOperacao.clear();
    }
  }
  switch (f) {
    case Excecao: return FakeReply(200, ("EXCEPTION|" + classe + "|Falha simulada em " + op).toUtf8());
    // The request is not carried out: a document sent under this fault is not stored, and the
    // client gets its "OK" after the holding time, if it still waits.
    case Retida: return FakeReply(200, "OK", "text/plain; charset=utf-8", {}, espera);
    case ErroHTTP: return FakeReply(500, "Internal Server Error");
    case LinhaMalformada: return FakeReply(200, "linha sem delimitadores");
    // Unlike the other faults, this one does not end the request: it spoils the stored documents
    // of the kind, then lets the request run, so a query already shows the unknown status.
    case SituacaoDesconhecida: {
      std::lock_guard lock(mutex);
      for (auto &d : documentos[kind]) d.situacao = "DESCONHECIDA";
      break;
    }
    case Nenhuma: break;
  }
  const QByteArray corpo = request.Body;
  QMap<QString, QString> form = Pares(QString::fromUtf8(corpo));
  // A body sent encoded as one text has no raw "=": its fields are its lines.
  if (!corpo.isEmpty() && !corpo.contains('=')) {
    // For example "ChaveNota%3D123%0D%0AJustificativa%3Dabc" holds no raw "=" and becomes
    // chavenota = 123 and justificativa = abc. What Pares made of it, one long name without a
    // value, is thrown away first.
    form.clear();
    for (const QString &linha : QUrl::fromPercentEncoding(QByteArray(corpo).replace('+', ' ')).split("\r\n", Qt::SkipEmptyParts))
      form[linha.section('=', 0, 0).toLower()] = linha.section('=', 1);
  }
  // From here to the return the mutex is held, so nothing called below may lock it again. It also
  // keeps the pointers that Localiza returns valid, since no other request can add documents
  // meanwhile.
  std::lock_guard lock(mutex);
  if (kind == "nfe" && op == "envia" && form.value("arquivo").trimmed().compare("Documento=dfe", Qt::CaseInsensitive) == 0)
    return FakeReply(200, SincronizaDFe(m.captured(1)).toUtf8());
  const QMap<QString, QString> query = Pares(request.Query);
  // Comes before the ordinary answer, which looks among the documents sent here and would report a
  // received note as not found.
  if (std::optional<FakeReply> danfe = DanfeRecebida(kind, op, m.captured(1), query)) return *danfe;
  // The two file paths are registered under "nfe", so an NFS-e asked for there is recognised by
  // its "tipo".
  const bool nfse = kind == "nfse" || ((op == "xmls" || op == "pdf") && query.value("tipo") == "nfse");
  if (!nfse) return Answer(kind, op, query, form, corpo);
  // NFS-e requests run between CarregaNFSe and GravaNFSe, so the reply must not be returned before
  // the latter has run. RespondeNFSe has the first say; Answer takes what it leaves.
  CarregaNFSe();
  const std::optional<FakeReply> propria = RespondeNFSe(op, query, form);
  FakeReply resposta = propria ? *propria : Answer(kind, op, query, form, corpo);
  GravaNFSe();
  return resposta;
}

std::optional<FakeReply> FakeManagerEdoc::DanfeRecebida(const QString &kind, const QString &op, const QString &cnpj,
                                                        const QMap<QString, QString> &query) {
  // A print takes two requests. The first names the note in "chavenota" and may be answered with
  // an address; that address carries the key as "recebida", which brings the second one here as a
  // pdf request.
  const QString chave = query.value(op == "pdf" ? "recebida" : "chavenota");
  // No value means that the request is not about a received note and goes on to the ordinary
  // answer. A key that was also sent from here belongs to the sent document.
  if (kind != "nfe" || chave.isEmpty() || (op != "imprime" && op != "pdf") || Localiza(kind, chave)) return std::nullopt;
  // the print asks for a note of the company's own list; its address is fetched without the cookie
  const FakeEdocDestinada *recebida = nullptr;
  // A note listed without its XML cannot be printed and is skipped. The pdf request has no cookie
  // and so no tax number, which is why it searches the lists of all companies.
  for (const auto &[destinatario, lista] : destinadas)
    for (const FakeEdocDestinada &d : lista)
      if (d.chave == chave && !d.xml.isEmpty() && (op == "pdf" || destinatario == cnpj)) recebida = &d;
  if (!recebida) return std::nullopt;
  if (op == "imprime")
    return FakeReply(200, (query.value("url") == "1" ? server.BaseURL() + "/ManagerAPIWeb/pdf?tipo=nfe&recebida=" + chave
                                                     : QString("OK"))
                              .toUtf8());
  return FakeReply(200,
                   PdfSimples({"DANFE", "Numero " + recebida->nnf + "  Serie " + recebida->serie, "Chave " + recebida->chave,
                               "Emitente " + recebida->nomeEmitente + "  CNPJ " + recebida->cnpjEmitente,
                               "Situacao " + recebida->situacao,
                               "Documento de demonstracao (sandbox do Manager eDoc)"}),
                   "application/pdf");
}

// Expects the mutex to be held. The pointer goes into the vector of the kind, so adding a document
// of that kind makes it invalid.
FakeEdocDocumento *FakeManagerEdoc::Localiza(const QString &kind, const QString &chave) {
  // Documents without a key exist, NFS-e among them; an empty key would match the first of those.
  if (chave.isEmpty()) return nullptr;
  // A note discarded and sent again is the one sent last.
  FakeEdocDocumento *achado = nullptr;
  // The first match is held and gives way to a later one only while it is discarded: of a
  // discarded and an authorised note the authorised one is returned, of two discarded ones the
  // last. An NFS-e is also found by its handle or integration id, and there the first match stays.
  for (auto &d : documentos[kind])
    if (d.chave == chave || (kind == "nfse" && (QString::number(d.handle) == chave || d.idintegracao == chave)))
      if (!achado || (kind != "nfse" && achado->situacao == "DESCARTADA")) achado = &d;
  return achado;
}

FakeEdocDocumento *FakeManagerEdoc::LocalizaHandle(const QString &kind, const QString &handle) {
  for (auto &d : documentos[kind])
    if (QString::number(d.handle) == handle) return &d;
  return nullptr;
}

void FakeManagerEdoc::UseFiscalEngine(const FakeEdocMotorFiscal &m) {
  std::lock_guard lock(mutex);
  motor = m;
}

bool FakeManagerEdoc::Desenha() const {
  // The forms' drawing needs the fonts of a GUI application; elsewhere the stand-in's own
  // page stands for them.
  return motor && !motor->PastaPdf.isEmpty() && QCoreApplication::instance() &&
         QCoreApplication::instance()->inherits("QGuiApplication");
}

void FakeManagerEdoc::DesenhaPdf(const QString &kind, const QString &xml, const QString &pdf) const {
  // Needs a configured engine: call it after Desenha() has returned true, since the settings are
  // read here without a check.
  QDir().mkpath(motor->PastaPdf);
  if (kind == "nfce") {
    TspdNFCe nfce;
    nfce.LoadConfig(motor->ConfigNFCe);
    nfce.ExportarDanfce(xml, pdf);
  } else if (kind == "cte") {
    TspdCTe cte;
    cte.LoadConfig(motor->ConfigCTe);
    cte.ExportarDACTEParaPDF(xml, {}, pdf);
  } else if (kind == "cce") {
    TspdNFe nfe;
    nfe.LoadConfig(motor->ConfigNFe);
    nfe.ExportarCCe(xml, pdf);
  } else if (kind == "mdfe") {
    TspdMDFe mdfe;
    mdfe.LoadConfig(motor->ConfigMDFe);
    mdfe.ExportarMDFe(xml, pdf);
  } else {
    TspdNFe nfe;
    nfe.LoadConfig(motor->ConfigNFe);
    nfe.ExportarDanfe("1", xml, "Danfe\\retrato.rtm", 1, pdf);
  }
}

namespace {

// The cancellation as the authority registered it, in the event reply of the document's
// kind: what the forms read to print a cancelled document as such.
QString EventoCancelamento(const QString &kind, const FakeEdocDocumento &d) {
  // The names follow the kind: a CT-e gives retEventoCTe with chCTe, an MDF-e retEventoMDFe with
  // chMDFe, while an NF-e's or NFC-e's reply has no suffix but still holds chNFe.
  const QString sufixo = kind == "cte" ? "CTe" : kind == "mdfe" ? "MDFe" : "";
  const QString ns = kind == "cte" ? "cte" : kind == "mdfe" ? "mdfe" : "nfe";
  const QString chave = "ch" + (sufixo.isEmpty() ? QString("NFe") : sufixo);
  // The stored time is in the manager's format and the event needs ISO 8601: "05/03/2024 14:07:09"
  // becomes "2024-03-05T14:07:09".
  const QString registro = QDateTime::fromString(d.dtCancelamento, "dd/MM/yyyy HH:mm:ss").toString(Qt::ISODate);
  return QString("<retEvento%1 xmlns=\"http://www.portalfiscal.inf.br/%2\" versao=\"1.00\"><infEvento><cStat>135</cStat>"
                 "<xMotivo>Evento registrado e vinculado ao documento</xMotivo><%3>%4</%3><tpEvento>110111</tpEvento>"
                 "<xEvento>Cancelamento</xEvento><nSeqEvento>1</nSeqEvento><dhRegEvento>%5</dhRegEvento>"
                 "<nProt>%6</nProt></infEvento></retEvento%1>")
      .arg(sufixo, ns, chave, d.chave, registro, d.protocoloCancelamento);
}

}  // namespace

// The document through the engine: TX2 to signed XML, the authority's answer (an NF-e
// lot's receipt, a CT-e's or MDF-e's synchronous reply), the document with its
// protocol, its printed form as PDF.
void FakeManagerEdoc::ConfiguraMotor(TspdFiscalComponent &c, const QString &arquivo) const {
  // The settings file is read first, so that the company and certificate set after it are the ones
  // that stand.
  c.LoadConfig(arquivo);
  c.SetCNPJ(motor->CNPJ);
  c.SetUF(motor->UF);
  c.SetCaminhoCertificado(motor->Certificado);
  c.SetSenhaCertificado(motor->Senha);
}

// Fills in the key, XML, PDF, status and protocol of the given document and leaves storing it to
// the caller. A failure becomes a rejection on the document instead of an exception, so the
// request still ends normally. NFC-e do not come here; a kind that is neither NF-e nor CT-e is
// treated as an MDF-e.
void FakeManagerEdoc::Emite(const QString &kind, FakeEdocDocumento &d, const QString &tx2) {
  // The path starts below the root element. A missing element or a text that is no XML gives an
  // empty result, which the checks below rely on.
  const auto campo = [](const QString &xml, const char *caminho) {
    pugi::xml_document doc;
    const QByteArray texto = xml.toUtf8();
    doc.load_buffer(texto.constData(), size_t(texto.size()));
    return QString::fromUtf8(doc.document_element().first_element_by_path(caminho).text().get());
  };
  // The key of the signed document, then the document with its protocol as the engine
  // keeps it and its printed form.
  const auto chave = [&](const QString &assinado, const char *prefixo) {
    // The key is the 44 digits after the prefix in the signed document's Id attribute, empty when
    // there is none. It must be set before guarda runs, because the file names are built from it.
    d.chave = QRegularExpression(QString("Id=\"%1(\\d{44})\"").arg(prefixo)).match(assinado).captured(1);
  };
  // The engine leaves the document with its protocol in its own folder; it is read back from
  // there. When that file cannot be opened, the XML stays as it was, and without any XML nothing
  // is drawn.
  const auto guarda = [&](const QString &arquivo) {
    QFile f(arquivo);
    if (f.open(QIODevice::ReadOnly)) d.xml = QString::fromUtf8(f.readAll());
    if (!Desenha() || d.xml.isEmpty()) return;
    d.pdf = QDir(motor->PastaPdf).filePath(d.chave + ".pdf");
    DesenhaPdf(kind, d.xml, d.pdf);
  };
  try {
    QString resposta, prot;
    if (kind == "nfe") {
      TspdNFe nfe;
      ConfiguraMotor(nfe, motor->ConfigNFe);
      // In EPEC the server registers each note's EPEC event at the national environment.
      if (modos["nfe"] == "EPEC") nfe.SetModoOperacao(moEPEC);
      const QString assinada = nfe.AssinarNota(nfe.ConverterLoteParaXml(tx2));
      chave(assinada, "NFe");
      QString recibo;
      // An unreachable authority gets its own treatment for the sending alone. The same error
      // while converting, signing or asking for the receipt falls to the outer handler and ends as
      // a rejection.
      try {
        recibo = campo(nfe.EnviarNF(d.lote.isEmpty() ? "1" : d.lote, assinada), "infRec/nRec");
      } catch (const EspdUnreachableError &E) {
        AutoridadeForaDoAr(d, assinada, E.Descricao());
        return;
      }
      resposta = nfe.ConsultarRecibo(recibo);
      // Status 105 means that the lot is still being processed. The receipt is asked for again
      // without a pause, five times at most, so six queries in all; after that the last answer
      // stands.
      for (int vez = 0; vez < 5 && campo(resposta, "cStat") == "105"; ++vez) resposta = nfe.ConsultarRecibo(recibo);
      prot = "protNFe/infProt/";
      guarda(FileInFolder(nfe.DiretorioXmlDestinatario(), d.chave + "-nfe.xml"));
    } else if (kind == "cte") {
      TspdCTe cte;
      ConfiguraMotor(cte, motor->ConfigCTe);
      const QString assinado = cte.AssinarCT(cte.GerarXMLporTX(tx2));
      chave(assinado, "CTe");
      resposta = cte.EnviarCTSincrono(assinado);
      prot = "protCTe/infProt/";
      guarda(FileInFolder(cte.DiretorioXmlTomadorServico(), d.chave + "-cte.xml"));
    } else {
      TspdMDFe mdfe;
      ConfiguraMotor(mdfe, motor->ConfigMDFe);
      const QString assinado = mdfe.AssinarMDFe(mdfe.ConverterTx2ParaXml(tx2));
      chave(assinado, "MDFe");
      resposta = mdfe.EnviarMDFeSincrono(assinado);
      prot = "protMDFe/infProt/";
      guarda(FileInFolder(mdfe.DiretorioXmlDestinatario(), d.chave + "-mdfe.xml"));
    }
    // The result of one document sits under its protocol element, for example
    // "protNFe/infProt/cStat"; the root's own cStat speaks of the lot and would hide a rejection
    // of the note.
    d.cstat = campo(resposta, (prot + "cStat").toUtf8().constData());
    d.motivo = campo(resposta, (prot + "xMotivo").toUtf8().constData());
    if (d.cstat.isEmpty()) {  // refused as a whole
      d.cstat = campo(resposta, "cStat");
      d.motivo = campo(resposta, "xMotivo");
    }
    // An EPEC registered is no authorisation: the note itself waits to be transmitted.
    d.situacao = d.cstat == "999" ? "REGISTRADA" : kind == "nfe" && d.cstat == "124" ? "RECEBIDA" : SituacaoPorCStat(d.cstat);
    d.protocolo = campo(resposta, (prot + "nProt").toUtf8().constData());
    if (!d.protocolo.isEmpty()) d.dtAutorizacao = Agora();
  } catch (const std::exception &E) {
    // What the engine refuses (a TX2 out of the layout, a schema failure) is a rejection.
    d.situacao = "REJEITADA";
    d.cstat = "225";
    d.motivo = "Rejeição: " + QString::fromUtf8(E.what());
  }
}

void FakeManagerEdoc::AutoridadeForaDoAr(FakeEdocDocumento &d, const QString &assinada, const QString &falha) {
  // A note of emission type 4 whose EPEC the server registered waits here, queued, until the
  // state's authority is back (a resolve transmits it); any other note is refused, for nothing
  // of it reached the authority.
  const FakeEdocDocumento *epec = nullptr;
  // The emission type is the 35th digit of the key, after 2+4+14+2+3+9 = 34 digits of state, date,
  // issuer, model, series and number.
  if (d.chave.mid(34, 1) == "4")
    for (const FakeEdocDocumento &outro : documentos["nfe"])
      if (outro.chave == d.chave && outro.cstat == "124") epec = &outro;
  if (!epec) {
    d.situacao = "REJEITADA";
    d.cstat = {};
    d.motivo = "Falha de comunicação com a SEFAZ: " + falha;
    return;
  }
  d.situacao = "RECEBIDA";
  d.cstat = "124";
  // The EPEC found may be this very document when a resolve fails again. The earlier reason is
  // therefore cut at its first " - ", or the waiting text would grow with each attempt.
  d.motivo = epec->motivo.section(" - ", 0, 0) + " - NF-e aguardando a SEFAZ para ser transmitida (" + falha + ")";
  // This is the signed note without a protocol, so that it can be shown and printed while it
  // waits.
  d.xml = assinada;
  if (!Desenha()) return;
  d.pdf = QDir(motor->PastaPdf).filePath(d.chave + ".pdf");
  DesenhaPdf("nfe", d.xml, d.pdf);
}

// Stores the documents of one sending and returns the manager's reply. Except for NFS-e and
// manifests the reply is "OK" even when a document was rejected; the client learns the outcome
// from Consulta.
QString FakeManagerEdoc::Envia(const QString &kind, const QString &tx2) {
  QString lote = CampoTX2(tx2, "NumLote");
  // A CT-e batch numbers itself in its header ("idLote=").
  if (lote.isEmpty() && kind == "cte") lote = CampoTX2(tx2, "idLote");
  // Empty when there is no engine or none for this kind; the document then takes the scripted
  // outcome further down.
  const QString config = !motor ? QString() : kind == "nfe" ? motor->ConfigNFe : kind == "cte" ? motor->ConfigCTe
                                            : kind == "mdfe" ? motor->ConfigMDFe
                                            : kind == "nfce" ? motor->ConfigNFCe : QString();
  // An MDF-e batch ("Formato=tx2", then one "incluirenviMDFe" block per manifest) goes to the
  // engine one manifest at a time; the reply names each: "handle|key".
  if (!config.isEmpty() && kind == "mdfe") {
    const QStringList blocos =
        tx2.split(QRegularExpression("^incluirenviMDFe\\s*$", QRegularExpression::MultilineOption |
                                                                 QRegularExpression::CaseInsensitiveOption));
    QStringList respostas;
    // The piece before the first marker is the batch header, hence the start at 1. The split
    // removes the markers, so each manifest gets the header and its marker back before it goes to
    // the engine.
    for (qsizetype i = 1; i < blocos.size(); ++i) {
      const QString bloco = "Formato=tx2\nincluirenviMDFe\n" + QString(blocos[i]).replace("\r\n", "\n").trimmed() + "\n";
      FakeEdocDocumento d;
      d.handle = proximoHandle++;
      d.lote = CampoTX2(bloco, "idLote");
      d.tx2 = bloco;
      d.numero = CampoTX2(bloco, "nMDF", true);
      d.serie = CampoTX2(bloco, "serie", true);
      Emite(kind, d, bloco);
      documentos[kind].push_back(d);
      respostas << QString::number(d.handle) + "|" + d.chave;
    }
    // A text without such a block falls through and is sent whole by the next branch.
    if (!respostas.isEmpty()) return respostas.join("\r\n");
  }
  // A CT-e's or MDF-e's text, lot header included, is the engine's as it stands.
  if (!config.isEmpty() && kind != "nfe" && kind != "nfce") {
    // The whole text counts as one document, with the number and series of the first matching
    // field.
    FakeEdocDocumento d;
    d.handle = proximoHandle++;
    d.lote = lote;
    d.tx2 = tx2;
    d.numero = CampoTX2(tx2, kind == "cte" ? "nCT" : "nMDF");
    d.serie = CampoTX2(tx2, "serie");
    Emite(kind, d, QString(tx2).replace("\r\n", "\n"));
    documentos[kind].push_back(d);
    return "OK";
  }
  const QRegularExpression::PatternOptions linhas =
      QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption;
  // An NFS-e lot holds RPS ("INCLUIRRPS" … "SALVARRPS"), each answered on a line of its own.
  const QString inicio = kind == "nfse" ? "^INCLUIR(RPS)?\\s*$" : "^INCLUIR(CTe|MDFe|enviMDFe)?\\s*$";
  const QString fim = kind == "nfse" ? "^SALVAR(RPS)?\\s*$" : "^SALVAR(CTe|MDFe|enviMDFe)?\\s*$";
  // The first piece is again what stands before the first INCLUIR. Each document ends at its
  // SALVAR line, so lines after it, such as "ignorarmodo=true", are not part of its text.
  const QStringList partes = tx2.split(QRegularExpression(inicio, linhas));
  QStringList respostas;
  for (qsizetype i = 1; i < partes.size(); ++i) {
    const QString doc = partes[i].section(QRegularExpression(fim, linhas), 0, 0);
    FakeEdocDocumento d;
    d.lote = lote;
    d.tx2 = doc.trimmed();
    if (kind == "nfse") {
      // CampoTX2 minds the case of names unless told otherwise, so each spelling in use is tried
      // in turn until one gives a value.
      d.numero = CampoTX2(doc, "NumeroRps");
      if (d.numero.isEmpty()) d.numero = CampoTX2(doc, "Numerort");
      d.serie = CampoTX2(doc, "SerieRps");
      if (d.serie.isEmpty()) d.serie = CampoTX2(doc, "codigoseriert");
      if (d.serie.isEmpty()) d.serie = CampoTX2(doc, "CODIGOSERIERT");  // as the row writer names it
      d.idintegracao = CampoTX2(doc, "idIntegracao");
      if (d.idintegracao.isEmpty()) d.idintegracao = CampoTX2(doc, "IdIntegracao");
      // Number and series identify an RPS, and a discarded one frees its number again. A duplicate
      // gets an exception line in the reply and takes no handle, while the rest of the lot is
      // still processed.
      const bool existe = std::any_of(documentos[kind].begin(), documentos[kind].end(), [&](const FakeEdocDocumento &o) {
        return o.numero == d.numero && o.serie == d.serie && o.situacao != "DESCARTADA";
      });
      if (existe) {
        respostas << "EXCEPTION|EspdManNFSeJaExisteException|RPS já existe no Manager: rps(" + d.numero + ") série(" +
                         d.serie + ")";
        continue;
      }
    }
    d.handle = proximoHandle++;
    if (kind != "nfse") {
      d.numero = CampoTX2(doc, kind == "cte" ? "nCT" : kind == "mdfe" ? "nMDF" : "nNF");
      d.serie = CampoTX2(doc, "serie");
      d.idintegracao = CampoTX2(doc, "IdIntegracao");
    }
    // This made-up key stands unless the text brings one of its own, which replaces it below. An
    // NFS-e has no such key.
    d.chave = kind == "nfse" ? QString() : ChaveAcesso(CampoTX2(doc, "CNPJ"), Modelo(kind), d.serie, d.numero, d.handle);
    // A CT-e carries its own key ("id_3=CTe…").
    const auto idCTe = QRegularExpression("^id_3=CTe(\\d{44})\\s*$", QRegularExpression::MultilineOption |
                                                                      QRegularExpression::CaseInsensitiveOption)
                           .match(doc);
    if (kind == "cte" && idCTe.hasMatch()) d.chave = idCTe.captured(1);
    // A point-of-sale coupon carries the key its terminal gave it ("ID_A03=NFCE…" or "NFE…").
    const auto idCupom = QRegularExpression("^ID_A03=NFC?E(\\d{44})\\s*$", QRegularExpression::MultilineOption |
                                                                              QRegularExpression::CaseInsensitiveOption)
                             .match(doc);
    // The coupon's field names are in capitals, so the case-minding search for "nNF" above does
    // not find "NNF_B08"; number and series are read again here.
    if (idCupom.hasMatch()) {
      d.chave = idCupom.captured(1);
      const auto nnf = QRegularExpression("^NNF_B08=(\\d+)", QRegularExpression::MultilineOption |
                                                                 QRegularExpression::CaseInsensitiveOption)
                           .match(doc);
      if (nnf.hasMatch()) d.numero = nnf.captured(1);
      const auto serie = QRegularExpression("^SERIE_B07=(\\d+)", QRegularExpression::MultilineOption |
                                                                     QRegularExpression::CaseInsensitiveOption)
                             .match(doc);
      if (serie.hasMatch()) d.serie = serie.captured(1);
    }
    // A manifest carries its own key ("id_3=MDFe…").
    const auto idManifesto = QRegularExpression("^id_3=MDFe(\\d{44})\\s*$", QRegularExpression::MultilineOption |
                                                                              QRegularExpression::CaseInsensitiveOption)
                                 .match(doc);
    if (kind == "mdfe" && idManifesto.hasMatch()) {
      d.chave = idManifesto.captured(1);
      d.numero = CampoTX2(doc, "nMDF", true);
      d.serie = CampoTX2(doc, "serie", true);
    }
    // The scripted outcome is set first and then overwritten for offline coupons and by the
    // engine. Code 108, for instance, leaves the document as ENVIADA until a resolve.
    d.cstat = outcomeCStat;
    d.motivo = outcomeCStat == "204" || outcomeCStat == "539" ? outcomeMotivo + " [chNFe:" + d.chave + "]" : outcomeMotivo;
    d.situacao = SituacaoPorCStat(outcomeCStat);
    // Tested before the engine is considered: a coupon with emission type 9 must stay here
    // untransmitted until the client resolves it.
    const bool offline = kind == "nfce" && QRegularExpression("^TPEMIS_B22=9\\s*$", QRegularExpression::MultilineOption |
                                                                                     QRegularExpression::CaseInsensitiveOption)
                                                  .match(doc)
                                                  .hasMatch();
    if (offline) {
      // Offline contingency: kept as registered until it is resolved.
      d.situacao = "REGISTRADA";
      d.cstat = "999";
      d.motivo = "Registrada em contingencia offline";
      d.xml = "<nfeProc><!-- contingência offline: ainda não transmitida --></nfeProc>";
    } else if (!config.isEmpty() && kind == "nfce") {
      // The split took the INCLUIR and SALVAR lines away, and the engine's text needs them again,
      // with plain line feeds.
      EmiteNFCe(d, "INCLUIR\n" + QString(doc).replace("\r\n", "\n").trimmed() + "\nSALVAR\n");
    } else if (!config.isEmpty()) {
      // "ignorarmodo=true" after a note's text sends it to the state whatever the server's mode.
      const bool ignora = kind == "nfe" && QRegularExpression("^ignorarmodo=true\\s*$", linhas).match(tx2).hasMatch();
      Emite(kind, d, "INCLUIR\n" + QString(doc).replace("\r\n", "\n").trimmed() + (ignora ? "\nignorarmodo=true" : "") +
                         "\nSALVAR\n");
    } else if (d.situacao == "AUTORIZADA" || d.situacao == "DENEGADA") {
      // Ten fixed digits and the handle padded to five: handle 27 gives "151260000000027". A
      // rejected document gets neither protocol nor XML.
      d.protocolo = "1512600000" + QString::number(d.handle).rightJustified(5, '0');
      d.dtAutorizacao = Agora();
      // The NFS-e's verification code comes from its handle, so it is the same whenever it is
      // looked up: 27 * 7919 = 213813, written "00213813". For the other kinds the received text
      // is kept, escaped, inside the root element that the kind has.
      d.xml = kind == "nfse"
                  ? "<CompNfse><Nfse><InfNfse><Numero>" + d.numero + "</Numero><CodigoVerificacao>" +
                        QString::number(d.handle * 7919).rightJustified(8, '0') +
                        "</CodigoVerificacao><DataEmissao>" + QDateTime::currentDateTime().toString(Qt::ISODate) +
                        "</DataEmissao><IdentificacaoRps><Numero>" + d.numero + "</Numero><Serie>" + d.serie +
                        "</Serie></IdentificacaoRps></InfNfse></Nfse></CompNfse>"
                  : "<" + Raiz(kind) + "><!-- TX2 recebido; XML não assinado: motor fiscal ausente -->" +
                        d.tx2.toHtmlEscaped() + "</" + Raiz(kind) + ">";
    }
    // One line per RPS, in the order sent, so the client can match its rows by integration id,
    // number and series.
    if (kind == "nfse")
      respostas << QString::number(d.handle) + "|" + d.idintegracao + "|" + d.numero + "|" + d.serie + "|" + d.situacao;
    if (kind == "mdfe") respostas << QString::number(d.handle) + "|" + d.chave;
    documentos[kind].push_back(d);
  }
  // An NFS-e lot is answered with its lines alone, a manifest batch with its lines if it had any.
  return kind == "nfse" || (kind == "mdfe" && !respostas.isEmpty()) ? respostas.join("\r\n") : "OK";
}

QString FakeManagerEdoc::Consulta(const QString &kind, const QMap<QString, QString> &query) {
  const QStringList campos = query.value("campos").split(',', Qt::SkipEmptyParts);
  QList<QPair<QString, QString>> condicoes;
  // A filter such as "chave=123 and situacao=AUTORIZADA" becomes two conditions that must both
  // hold. Equality is the one comparison understood; a piece without "=" is dropped.
  for (const QString &c : query.value("filtro").split(QRegularExpression("(\\+| )and(\\+| )", QRegularExpression::CaseInsensitiveOption)))
    if (c.contains('=')) condicoes.append({c.section('=', 0, 0).trimmed().toLower(), c.section('=', 1).trimmed()});
  // A missing or non-numeric limit turns into 0, which means no limit.
  const int limite = query.value("limite").toInt();
  QStringList linhas;
  const auto &lista = documentos[kind];
  // Iterators are used because the check below looks at what follows the current document. A
  // discarded note that was not sent again has no later twin and is still listed.
  for (auto i = lista.begin(); i != lista.end(); ++i) {
    const FakeEdocDocumento &d = *i;
    // A note discarded and sent again is known by its new sending.
    if (d.situacao == "DESCARTADA" && !d.chave.isEmpty() &&
        std::any_of(i + 1, lista.end(), [&](const FakeEdocDocumento &o) { return o.chave == d.chave; }))
      continue;
    // An unknown field gives an empty value rather than an error, so the columns of a row keep
    // their places.
    const auto valor = [&](const QString &campo) -> QString {
      const QString c = campo.toLower();
      if (c == "handle") return QString::number(d.handle);
      if (c == "chave") return d.chave;
      if (c == "lote" || c == "nlote") return d.lote;
      if (c == "idintegracao") return d.idintegracao;
      if (c == "situacao") return d.situacao;
      if (c == "cstat") return d.cstat;
      if (c == "xmotivo" || c == "motivo") return d.motivo;
      if (c == "nprotenvio" || c == "nprotocolo") return d.protocolo;
      if (c == "envemail") return d.emails.isEmpty() ? "0" : "1";
      if (c == "email" || c == "emailtomador") return d.emails.join(";");
      if (c == "dtcancelamento") return d.dtCancelamento;
      if (c == "dtautorizacao") return d.dtAutorizacao;
      if (c == "nnf" || c == "numero" || c == "nct" || c == "nmdf" || c == "nrps") return d.numero;
      if (c == "serie") return d.serie;
      if (c == "nprotcanc") return d.protocoloCancelamento;
      if (c == "dtencerramento") return d.dtEncerramento;
      if (c == "nprotenc") return d.protocoloEncerramento;
      // Digits 7 to 20 of the key are the issuer's tax number, after two digits of state and four
      // of date.
      if (c == "cnpj") return d.chave.mid(6, 14);
      // Rows are split by line breaks and fields by "|", and an XML may contain either. It
      // therefore travels in a CDATA section that closes with the literal text "\linedelimiter".
      if (c == "xmldestinatario" || c == "xmlcteautorizado" || c == "xml")
        return d.xml.isEmpty() ? QString() : "<![CDATA[" + d.xml + "\\linedelimiter]]>";
      if (c == "xmlcancdestinatario" || c == "xmlctecancelamento")
        return d.xmlCancelamento.isEmpty() ? QString() : "<![CDATA[" + d.xmlCancelamento + "\\linedelimiter]]>";
      return {};
    };
    bool casa = true;
    // All conditions must match, without regard to case. A condition on the tax number is accepted
    // but not compared, so it excludes nothing.
    for (const auto &[campo, esperado] : condicoes)
      if (campo != "cnpj" && valor(campo).compare(esperado, Qt::CaseInsensitive) != 0) casa = false;
    if (!casa) continue;
    QStringList linha;
    for (const QString &campo : campos) linha << valor(campo);
    linhas << linha.join('|');
    // The limit counts the rows that matched, not the documents looked at.
    if (limite > 0 && linhas.size() >= limite) break;
  }
  return linhas.isEmpty() ? "Nenhum registro encontrado" : linhas.join("\r\n");
}

// The order of the branches matters. Correction letters and the query of events share their
// operation names with ordinary requests and are tested first; next come the operations that need
// no stored document; from the lookup of the document on, a missing one ends the request. Runs
// with the mutex held by Serve.
FakeReply FakeManagerEdoc::Answer(const QString &kind, const QString &op, const QMap<QString, QString> &query,
                                  const QMap<QString, QString> &form, const QByteArray &body) {
  const auto texto = [](const QString &t) { return FakeReply(200, t.toUtf8()); };
  const auto naoEncontrado = [&] {
    return texto("EXCEPTION|EspdMan" + QString(kind == "nfe" ? "NFe" : kind == "cte" ? "CTe" : kind.toUpper()) +
                 "HandleNotFoundException|Documento não encontrado");
  };
  // The document is named by "chavenota" in the form, else in the query, else by "handle" in the
  // same order. A default is used only when the name is absent: an empty "chavenota" is taken as
  // it is.
  const QString chave = form.value("chavenota", query.value("chavenota", form.value("handle", query.value("handle"))));
  if (kind == "nfe" && op == "envia" && form.value("documento").compare("CCE", Qt::CaseInsensitive) == 0) {
    // The fields as "arquivo" repeats them, one per line: the raw ones may hold "&".
    QMap<QString, QString> campos;
    for (const QString &linha : form.value("arquivo").split(QRegularExpression("[\\r\\n]+"), Qt::SkipEmptyParts))
      campos[linha.section('=', 0, 0).toLower()] = linha.section('=', 1);
    return texto(EnviaCCe(campos));
  }
  if (kind == "nfe" && op == "consulta" && query.value("visao") == "TspdVWEventos") return texto(ConsultaEventos(query));
  if (op == "envia") {
    if (!form.contains("arquivo")) return texto("EXCEPTION|EspdManParametroException|Campo arquivo ausente");
    return texto(Envia(kind, form.value("arquivo")));
  }
  if (op == "consulta") return texto(Consulta(kind, query));
  if (op == "status")
    // Each server's line: its status code and "|", then its reason.
    return texto("AMBIENTE=2-Homologação\r\nMODOATUAL=" + modos[kind] + "\r\nSCAN=107|" + status[kind] +
                 "\r\nNORMAL=107|" + status[kind] + "\r\n[Estatística]\r\nDocumentos=" +
                 QString::number(documentos[kind].size()));
  if (op == "modo") {
    // These parameters may come without "=", so their presence is tested and not their value.
    if (query.contains("getvencimentocertificado")) return texto(vencimentos[kind]);
    if (query.contains("getconfig"))
      return texto("ModoOperacao=" + modos[kind] + "\r\nNumeroAutomatico=" +
                   (numeracaoAutomatica[kind] ? "1" : "0") + "\r\nAMBIENTE=2");
    if (query.contains("imprimirunidadetributada")) return texto("OK");
    if (query.contains("modo")) {
      // The mode set here is the one Emite reads: after "EPEC", the following NF-e go out in that
      // mode.
      modos[kind] = query.value("modo").toUpper();
      return texto("OK|Modo alterado para " + modos[kind]);
    }
    return texto("ModoOperacao=" + modos[kind]);
  }
  if (op == "exportaxml") return texto(server.BaseURL() + "/ManagerAPIWeb/xmls?tipo=" + kind);
  if (op == "inutiliza") {
    // The CT-e request repeats its fields in "arquivo", one per line.
    QMap<QString, QString> campos = form;
    // Fields found in "arquivo" replace form fields of the same name.
    for (const QString &linha : form.value("arquivo").split(QRegularExpression("[\\r\\n]+"), Qt::SkipEmptyParts))
      campos[linha.section('=', 0, 0).toLower()] = linha.section('=', 1);
    const QString inicio = campos.value(kind == "cte" ? "ctini" : "nfini"), fim = campos.value(kind == "cte" ? "ctfin" : "nffin");
    // The ends of the range need only be present; they are not compared with each other. The
    // justification needs 15 characters.
    if (inicio.isEmpty() || fim.isEmpty() || campos.value("justificativa").size() < 15)
      return texto("EXCEPTION|EspdManInutilizacaoException|Rejeição: faixa ou justificativa inválida");
    const QString protocolo = "1512600007" + QString::number(proximoHandle++).rightJustified(5, '0');
    // Recorded for Voidings() as series, first and last number: "1:100-105".
    inutilizacoes[kind] << campos.value("serie") + ":" + inicio + "-" + fim;
    return texto(protocolo + "|102|Inutilizacao homologada, Inutilização de número homologado");
  }
  if (op == "printmanager") return texto("OK");
  if (op == "xmls") {
    QString xmls;
    // The stored XMLs are simply joined; the outer element gives the result a single root.
    for (const auto &doc : documentos[query.value("tipo")]) xmls += doc.xml;
    return FakeReply(200, ("<documentos>" + xmls + "</documentos>").toUtf8(), "application/xml");
  }
  if (op == "pdf" && query.value("tipo") == "cce") {
    for (const auto &d : documentos["nfe"])
      for (const FakeEdocEvento &e : d.eventos) {
        // Letters are addressed by their own handle, which no document or other event shares, so
        // the search goes through the letters of all notes.
        if (QString::number(e.handle) != query.value("handle")) continue;
        // The engine draws a letter it signed; one the server registered alone gets its own page.
        if (Desenha() && !e.xml.isEmpty()) {
          // The file name holds the key and the letter's sequence, so each letter is drawn once
          // and the file is served from then on. Any failure falls through to the plain page
          // below.
          const QString arquivo = QDir(motor->PastaPdf).filePath(d.chave + "-cce-" + e.sequencia + ".pdf");
          try {
            if (!QFileInfo::exists(arquivo)) DesenhaPdf("cce", e.xml, arquivo);
            QFile pdf(arquivo);
            if (pdf.open(QIODevice::ReadOnly)) return FakeReply(200, pdf.readAll(), "application/pdf");
          } catch (const std::exception &) {
            // a letter the engine did not sign is not drawn by it
          }
        }
        return FakeReply(200,
                         PdfSimples({"CARTA DE CORRECAO ELETRONICA", "Chave " + d.chave,
                                     "Sequencia " + e.sequencia + "  Protocolo " + e.protocolo,
                                     "Correcao: " + e.correcao, "Documento de demonstracao (sandbox do Manager eDoc)"}),
                         "application/pdf");
      }
    return FakeReply(404, "documento não encontrado");
  }
  if (op == "pdf") {
    const QString tipo = query.value("tipo", "nfe");
    const FakeEdocDocumento *d = LocalizaHandle(tipo, query.value("handle"));
    if (!d) return FakeReply(404, "documento não encontrado");
    // A cancelled document's form is drawn again with its cancellation, as the server prints it.
    QString arquivo = d->pdf;
    // Drawn into a file of its own, once, so the form made at authorisation stays as it was. The
    // event is appended to the document's XML for the engine to read both.
    if (d->situacao == "CANCELADA" && !d->xml.isEmpty() && Desenha()) {
      arquivo = QDir(motor->PastaPdf).filePath(d->chave + "-cancelado.pdf");
      if (!QFileInfo::exists(arquivo)) DesenhaPdf(tipo, d->xml + EventoCancelamento(tipo, *d), arquivo);
    }
    QFile danfe(arquivo);
    // With no drawn file, or one that cannot be opened, the simple page below is sent instead.
    if (!arquivo.isEmpty() && danfe.open(QIODevice::ReadOnly)) return FakeReply(200, danfe.readAll(), "application/pdf");
    const QString titulo = tipo == "nfse" ? "NFS-e - Nota Fiscal de Serviço Eletrônica"
                           : tipo == "cte" ? "DACTE" : tipo == "mdfe" ? "DAMDFE" : "DANFE";
    return FakeReply(200,
                     PdfSimples({titulo, "Numero " + d->numero + "  Serie " + d->serie, "Chave " + d->chave,
                                 "Situacao " + d->situacao + "  Protocolo " + d->protocolo,
                                 "Documento de demonstracao (sandbox do Manager eDoc)"}),
                     "application/pdf");
  }
  // ---- MDF-e driver inclusion ----------------------------------------------------------
  // A manifest authorised straight at the tax authority is not among the documents sent
  // here: the event is checked on its own fields and recorded.
  if (kind == "mdfe" && op == "inccond" && !Localiza(kind, chave)) {
    // A manifest that is known here skips this block and gets the general reply further down, so
    // DriverInclusions() lists just the inclusions for manifests not sent here.
    const QRegularExpression digitos44("^[0-9]{44}$"), digitos11("^[0-9]{11}$");
    const QString nome = form.value("nomecondutor"), cpf = form.value("cpfcondutor");
    if (!digitos44.match(chave).hasMatch() || form.value("numprotocolo").trimmed().isEmpty())
      return texto("EXCEPTION|EspdManMDFeInclusaoCondutorException|Rejeição: chave ou protocolo do MDF-e inválido");
    if (nome.trimmed().isEmpty() || !digitos11.match(cpf).hasMatch())
      return texto("EXCEPTION|EspdManMDFeInclusaoCondutorException|Rejeição: nome ou CPF do condutor inválido");
    // The undecoded body is kept beside the fields, so that the request can also be examined as it
    // was sent.
    inclusoesCondutor.push_back({chave, form.value("dhevento"), form.value("numprotocolo"), form.value("sequenciaevento"),
                                 form.value("documento"), nome, cpf, body});
    return texto("OK|135|Evento registrado e vinculado a MDF-e|" + nome);
  }
  // The pointer leads into the stored list, so the changes made below are changes to the document
  // itself. They stay valid as long as no branch adds a document of this kind.
  FakeEdocDocumento *d = Localiza(kind, chave);
  if (!d && kind == "nfse") d = Localiza(kind, form.value("idintegracao"));
  if (!d) return naoEncontrado();
  if (op == "resolve" && d->situacao == "REGISTRADA" && kind == "nfce") {
    // A coupon registered offline is transmitted now.
    if (motor && !motor->ConfigNFCe.isEmpty()) {
      // The stored text lost its INCLUIR and SALVAR lines when it was split, so they are put back,
      // with the order to ignore the server's mode before SALVAR.
      EmiteNFCe(*d, "INCLUIR\n" + d->tx2 + "\nignorarmodo=true\nSALVAR\n");
      return texto("OK");
    }
    // Without an engine the coupon is simply authorised, whatever outcome is scripted. A protocol
    // it already has is kept.
    d->situacao = "AUTORIZADA";
    d->cstat = "100";
    d->motivo = "Autorizado o uso da NF-e";
    if (d->protocolo.isEmpty()) d->protocolo = "1522600000" + QString::number(d->handle).rightJustified(5, '0');
    d->dtAutorizacao = Agora();
    return texto("OK");
  }
  // RECEBIDA with status 124 is the state in which both Emite and AutoridadeForaDoAr leave a note
  // that waits. If the authority is still unreachable, the note comes back in that same state.
  if (op == "resolve" && kind == "nfe" && motor && d->situacao == "RECEBIDA" && d->cstat == "124") {
    // A note in EPEC waiting for the state's authority is transmitted now (or waits on).
    Emite(kind, *d, "INCLUIR\n" + d->tx2 + "\nignorarmodo=true\nSALVAR\n");
    return texto("OK");
  }
  if (op == "resolve") {
    // While the scripted outcome is still 108 or 109 the authority counts as paused and the
    // document stays as sent. Once another outcome is scripted, the next resolve authorises it.
    if (d->situacao == "ENVIADA" && (outcomeCStat == "108" || outcomeCStat == "109"))
      return texto(outcomeCStat + "|" + outcomeMotivo);
    if (d->situacao == "ENVIADA") {
      d->situacao = "AUTORIZADA";
      d->cstat = "100";
    }
    return texto("OK");
  }
  if (op == "descarta") {
    // The document stays in its list. Localiza then prefers a later sending with the same key, and
    // an RPS number becomes free to be sent again.
    d->situacao = "DESCARTADA";
    return texto("OK");
  }
  if (op == "cancela") {
    if (d->situacao != "AUTORIZADA") return texto("EXCEPTION|EspdManCancelamentoException|Documento não autorizado");
    // The event's justification is 15 to 255 characters by the published schema: the
    // authority refuses a shorter one with its schema failure.
    const QString justificativa = form.value("justificativa").trimmed();
    // The length is checked without surrounding blanks, so fifteen spaces do not pass. An NFS-e is
    // not held to this rule.
    if (kind != "nfse" && justificativa.size() < 15)
      return texto(QString("|225|Rejeição: Falha no Schema XML: a justificativa (xJust) tem %1 caracteres, o mínimo é 15")
                       .arg(justificativa.size()));
    d->situacao = "CANCELADA";
    d->cstat = "135";
    d->justificativa = form.value("justificativa");
    // The fixed part differs from that of the authorisation, so the two protocols of one document
    // differ too: handle 27 has "151260000000027" and "151260000900027".
    d->protocoloCancelamento = "1512600009" + QString::number(d->handle).rightJustified(5, '0');
    d->dtCancelamento = Agora();
    // An NF-e's or NFC-e's is the authority's event as the manager keeps it: the note's key,
    // the protocol it cancels, the justification, and the event's own protocol.
    d->xmlCancelamento =
        kind == "nfe" || kind == "nfce"
            ? QString("<procEventoNFe versao=\"1.00\"><evento versao=\"1.00\"><infEvento><chNFe>%1</chNFe>"
                      "<tpEvento>110111</tpEvento><detEvento versao=\"1.00\"><descEvento>Cancelamento</descEvento>"
                      "<nProt>%2</nProt><xJust>%3</xJust></detEvento></infEvento></evento><retEvento versao=\"1.00\">"
                      "<infEvento><cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo>"
                      "<chNFe>%1</chNFe><tpEvento>110111</tpEvento><nProt>%4</nProt></infEvento></retEvento>"
                      "</procEventoNFe>")
                  .arg(d->chave, d->protocolo, d->justificativa.toHtmlEscaped(), d->protocoloCancelamento)
            : "<procCancNFe><justificativa>" + d->justificativa.toHtmlEscaped() + "</justificativa></procCancNFe>";
    // A CT-e's or MDF-e's event answers with its protocol first, then the status and the text.
    if (kind == "cte" || kind == "mdfe")
      return texto(d->protocoloCancelamento + "|135|Evento registrado e vinculado a " + (kind == "cte" ? "CT-e" : "MDF-e") +
                   "|" + d->dtCancelamento);
    return texto("OK|135|" + d->protocoloCancelamento + "|" + d->dtCancelamento);
  }
  // Like the cancellation, the closing has a protocol series of its own, built on the same handle.
  if (op == "encerra") {
    d->situacao = "ENCERRADA";
    d->protocoloEncerramento = "1512600008" + QString::number(d->handle).rightJustified(5, '0');
    d->dtEncerramento = Agora();
    return texto("OK|135|" + d->protocoloEncerramento + "|" + d->dtEncerramento);
  }
  if (op == "inccond") return texto("OK|135|Evento registrado|" + form.value("nomecondutor"));
  if (op == "email" && form.value("documento").compare("CCE", Qt::CaseInsensitive) == 0) {
    // Its fields come encoded twice: once each value, once the whole text.
    if (d->eventos.empty()) return texto("EXCEPTION|EspdManEventoException|Nenhuma carta de correção registrada");
    const QString endereco = Decodifica(form.value("emaildestinatario"));
    // The e-mail is noted on the last letter, not on the note, so the note's own "envemail" field
    // does not change.
    d->eventos.back().emails << endereco;
    return texto("OK,E-mail enviado para " + endereco);
  }
  if (op == "imprime" && query.value("documento").compare("CCE", Qt::CaseInsensitive) == 0) {
    if (d->eventos.empty()) return texto("EXCEPTION|EspdManEventoException|Nenhuma carta de correção registrada");
    // The letter registered last is the one printed, since a request names the note and not the
    // letter.
    FakeEdocEvento &e = d->eventos.back();
    if (query.value("url") == "1")
      return texto(server.BaseURL() + "/ManagerAPIWeb/pdf?tipo=cce&handle=" + QString::number(e.handle));
    // Recorded as printer and copies, for example "LASER:2"; nothing is printed.
    e.impressoes << query.value("impressora") + ":" + query.value("quantidade");
    return texto("OK");
  }
  if (op == "email") {
    // The address of an NFS-e comes under another name, which is read when the first is absent.
    d->emails << form.value("emaildestinatario", form.value("emailtomador"));
    return texto("OK,E-mail enviado para " + d->emails.last());
  }
  if (op == "xml") return texto(d->xml);
  if (op == "imprime") {
    if (query.value("url") == "1")
      return texto(server.BaseURL() + "/ManagerAPIWeb/pdf?tipo=" + kind + "&handle=" + QString::number(d->handle));
    d->impressoes << query.value("impressora") + ":" + query.value("quantidade");
    return texto("OK");
  }
  // Reached by an operation that has a route but no branch above, such as "consultaoffline".
  return naoEncontrado();
}

// Registers a correction letter in one of two ways. The engine, when configured, sends it to the
// authority, whose answer is final unless it does not know the note; in that case, or without an
// engine, the rules are checked here. Either way the letter is stored with the note only once it
// is accepted.
QString FakeManagerEdoc::EnviaCCe(const QMap<QString, QString> &campos) {
  FakeEdocDocumento *d = Localiza("nfe", campos.value("chavenota"));
  if (!d) return "Nenhum registro encontrado";
  const QString sequencia = campos.value("seqevento").trimmed(), correcao = campos.value("correcao").trimmed();
  // A refusal repeats the sequence, so the client can tell which letter it is about; nothing is
  // stored for it.
  const auto recusa = [&](const QString &cstat, const QString &motivo) {
    return "REJEITADA|" + sequencia + "|" + cstat + "|" + motivo;
  };
  FakeEdocEvento e;
  e.tipo = "110110";
  e.sequencia = sequencia;
  e.correcao = correcao;
  bool registrada = false;
  if (motor && !motor->ConfigNFe.isEmpty()) {
    // The engine signs and sends it; an authority that does not know the note leaves it to the server.
    try {
      TspdNFe nfe;
      ConfiguraMotor(nfe, motor->ConfigNFe);
      const QString resposta = nfe.EnviarCCe(d->chave, correcao, campos.value("dhevento"), campos.value("orgao"),
                                             campos.value("lote", "0"), sequencia.toInt(), campos.value("fuso"));
      pugi::xml_document doc;
      const QByteArray bytes = resposta.toUtf8();
      doc.load_buffer(bytes.constData(), size_t(bytes.size()));
      const pugi::xml_node inf = doc.document_element().child("retEvento").child("infEvento");
      const QString cstat = QString::fromUtf8(inf.child("cStat").text().get());
      // Status 217 leaves the letter unregistered, so the local checks below take over. Any other
      // status than 135 is passed on as a refusal.
      if (cstat != "217") {
        if (cstat != "135") return recusa(cstat, QString::fromUtf8(inf.child("xMotivo").text().get()));
        e.protocolo = QString::fromUtf8(inf.child("nProt").text().get());
        e.motivo = QString::fromUtf8(inf.child("xMotivo").text().get());
        // The letter as the engine keeps it, read back so that Answer can have it drawn. If it
        // cannot be read, the XML stays empty and the plain page is sent in its place.
        QFile carta(FileInFolder(nfe.DiretorioXmlDestinatario(), d->chave + "-cce.xml"));
        if (carta.open(QIODevice::ReadOnly)) e.xml = QString::fromUtf8(carta.readAll());
        registrada = true;
      }
    } catch (const std::exception &ex) {
      // A failure of the engine goes back to the client and does not fall back to the local
      // registration, which would report as accepted a letter that was never sent.
      return "EXCEPTION|EspdManEventoException|" + QString::fromUtf8(ex.what());
    }
  }
  if (!registrada) {
    // The sequence is compared as text, so "1" and "01" count as different. This check comes
    // first: a repeated letter is reported as such even on a cancelled note.
    for (const FakeEdocEvento &anterior : d->eventos)
      if (anterior.tipo == "110110" && anterior.sequencia == sequencia)
        return recusa("573", "Rejeição: Duplicidade de evento");
    if (d->situacao == "CANCELADA") return recusa("218", "Rejeição: NF-e já está cancelada na base de dados da SEFAZ");
    if (correcao.size() < 15 || correcao.size() > 1000)
      return recusa("225", QString("Rejeição: Falha no Schema XML: a correção (xCorrecao) tem %1 caracteres, de 15 a "
                                   "1000").arg(correcao.size()));
    // The counter is read here without moving on; the same number becomes the event's handle
    // below, so protocol and handle agree: 42 gives "152260000600042".
    e.protocolo = "1522600006" + QString::number(proximoHandle).rightJustified(5, '0');
    e.motivo = "Evento registrado e vinculado a NF-e";
    e.xml = "<procEventoNFe versao=\"1.00\"><evento><infEvento><chNFe>" + d->chave + "</chNFe><tpEvento>110110"
            "</tpEvento><nSeqEvento>" + sequencia + "</nSeqEvento><detEvento><xCorrecao>" + correcao.toHtmlEscaped() +
            "</xCorrecao></detEvento></infEvento></evento><retEvento><infEvento><cStat>135</cStat><nProt>" +
            e.protocolo + "</nProt></infEvento></retEvento></procEventoNFe>";
  }
  e.handle = proximoHandle++;
  e.cstat = "135";
  // Written with a fixed offset of three hours behind UTC, whatever the machine's time zone, so
  // the text ends in "-03:00".
  e.dataHora = QDateTime::currentDateTime().toOffsetFromUtc(-3 * 3600).toString(Qt::ISODate);
  d->eventos.push_back(e);
  return "AUTORIZADA|" + e.protocolo + "|" + e.motivo + "|" + e.dataHora;
}

QString FakeManagerEdoc::ConsultaEventos(const QMap<QString, QString> &query) {
  // The part after the first "=" is taken as the key, whatever field name stands before it.
  const QString filtro = query.value("filtro");
  const FakeEdocDocumento *d = Localiza("nfe", filtro.section('=', 1).trimmed());
  QStringList linhas;
  // The columns have a fixed order and do not follow the fields asked for, unlike those of
  // Consulta. An unknown note and a note without events give the same text.
  if (d)
    for (const FakeEdocEvento &e : d->eventos)
      linhas << QStringList{QString::number(e.handle), e.dataHora, e.tipo == "110110" ? "Carta de Correção" : e.tipo,
                            e.protocolo, e.cstat, e.motivo,
                            e.xml.isEmpty() ? QString() : "<![CDATA[" + e.xml + "\\linedelimiter]]>"}
                    .join('|');
  return linhas.isEmpty() ? "Nenhum registro encontrado" : linhas.join("\r\n");
}

std::vector<FakeEdocEvento> FakeManagerEdoc::Events(const QString &chave) const {
  std::lock_guard lock(mutex);
  // Looked up with find() because operator[] could insert an entry and is not available in a const
  // method.
  const auto nfe = documentos.find("nfe");
  if (nfe != documentos.end())
    for (const auto &d : nfe->second)
      if (d.chave == chave) return d.eventos;
  return {};
}

QStringList FakeManagerEdoc::Voidings(const QString &kind) const {
  std::lock_guard lock(mutex);
  const auto i = inutilizacoes.find(kind);
  return i == inutilizacoes.end() ? QStringList{} : i->second;
}

std::shared_ptr<void> StartFakeManagerEdoc(int &port, const QString &dataDir) {
  auto manager = std::make_shared<FakeManagerEdoc>(port);
  // A caller that passed 0 learns the chosen port this way.
  port = manager->Port();
  // the demo's customers of load list 2202 as the state's registry knows them
  const QString rua = "AVENIDA PRESIDENTE VARGAS", centro = "CENTRO", cidade = "RIO VERDE", ibge = "5218805";
  manager->AddRegistry({"11.444.777/0001-61", "GO", "101112223", "CASA DE CARNES HABILITADA LTDA", "HABILITADA", "1",
                        rua, "100", centro, ibge, cidade, "75900000"});
  manager->AddRegistry({"22.333.444/0001-81", "GO", "102223334", "MERCADO INATIVO LTDA", "INATIVO", "4", rua, "200",
                        centro, ibge, cidade, "75900000"});
  // The same tax number is registered here and in the next entry, under two state registrations
  // with different status, so a query for it returns both.
  manager->AddRegistry({"33.222.111/0001-00", "GO", "109999999", "ATACADO FILIAIS LTDA", "FILIAL NORTE", "0",
                        "RUA AUGUSTA", "10", "SETOR CENTRAL", ibge, cidade, "75901010"});
  manager->AddRegistry({"33.222.111/0001-00", "GO", "103334442", "ATACADO FILIAIS LTDA", "MATRIZ", "1", rua, "300",
                        centro, ibge, cidade, "75900000"});
  manager->AddRegistry({"44.555.666/0001-10", "GO", "105556667", "ACOUGUE BLOQUEADO LTDA", "BLOQUEADO", "1", rua,
                        "400", centro, ibge, cidade, "75900000"});
  // the order editor's clients in São Paulo: 71001 enabled, 71003 not; 1001 the registry does not know
  manager->AddRegistry({"11.222.333/0001-81", "SP", "110042490114", "EMPORIO PAULISTA LTDA", "EMPORIO PAULISTA", "1",
                        "AVENIDA PAULISTA", "1000", "BELA VISTA", "3550308", "SAO PAULO", "01310100"});
  manager->AddRegistry({"45.997.418/0001-53", "SP", "110042490115", "ACOUGUE SEM CIDADE LTDA", "ACOUGUE SEM CIDADE",
                        "0", "AVENIDA PAULISTA", "2000", "BELA VISTA", "3550308", "SAO PAULO", "01310900"});
  const QString arquivo = QDir(dataDir).filePath("managerdoc.ini");
  // Without this file the manager runs on its own: no engine, no distribution and no database for
  // the NFS-e.
  if (QFile::exists(arquivo)) {
    QSettings ini(arquivo, QSettings::IniFormat);
    // [NFSe] Banco: the libpq connection text of the database that keeps the NFS-e.
    if (!ini.value("NFSe/Banco").toString().isEmpty()) manager->UseNFSeDatabase(ini.value("NFSe/Banco").toString());
    for (const QString &secao : ini.childGroups()) {
      // The section is "DFe" or "DFe." followed by a name. Below, mid(4) passes on what follows
      // the dot: "DFe.filial" gives "filial", a plain "DFe" gives an empty text.
      if (secao != "DFe" && !secao.startsWith("DFe.")) continue;
      if (ini.value(secao + "/ConfigNFe").toString().isEmpty()) continue;
      QFile senha(ini.value(secao + "/ArquivoSenha").toString());
      // A section that is configured but whose password file cannot be read stops the start with
      // an exception, rather than leaving a manager that fails at its first use.
      if (!senha.open(QIODevice::ReadOnly)) throw std::runtime_error((senha.fileName() + " cannot be read").toStdString());
      manager->UseDistribution({ini.value(secao + "/ConfigNFe").toString(), secao.mid(4),
                                ini.value(secao + "/UF").toString(), ini.value(secao + "/Certificado").toString(),
                                QString::fromUtf8(senha.readAll()).trimmed()});
    }
    // The NF-e settings switch the engine on as a whole. Those of the other kinds may be missing,
    // and their documents then take the scripted outcome. PDFs go to "pdf" in the data folder,
    // which is created at the first drawing.
    if (!ini.value("Motor/ConfigNFe").toString().isEmpty()) {
      QFile senha(ini.value("Motor/ArquivoSenha").toString());
      if (!senha.open(QIODevice::ReadOnly)) throw std::runtime_error((senha.fileName() + " cannot be read").toStdString());
      manager->UseFiscalEngine({ini.value("Motor/ConfigNFe").toString(), ini.value("Motor/CNPJ").toString(),
                                ini.value("Motor/UF").toString(), ini.value("Motor/Certificado").toString(),
                                QString::fromUtf8(senha.readAll()).trimmed(), QDir(dataDir).filePath("pdf"),
                                ini.value("Motor/ConfigCTe").toString(), ini.value("Motor/ConfigMDFe").toString(),
                                ini.value("Motor/ConfigNFCe").toString()});
    }
  }
  return manager;
}

std::shared_ptr<void> StartFakeManagerEdocDemo(int &port, const QString &dataDir) {
  // The cast back from void has no check at run time: it holds because StartFakeManagerEdoc
  // creates exactly this type, and a change there must be followed here.
  auto manager = std::static_pointer_cast<FakeManagerEdoc>(StartFakeManagerEdoc(port, dataDir));
  // the branch's notes the manager authorised, and their correction letters, as the demo's
  // set-up lists them (the keys carry the day the demo database was made); without the list
  // it knows none
  QFile semente(QDir(dataDir).filePath("notas-demo.json"));
  if (!semente.open(QIODevice::ReadOnly)) return manager;
  // A file that is no valid JSON, or lacks the "nfe" list, gives an empty array and so no notes.
  for (const QJsonValue nota : QJsonDocument::fromJson(semente.readAll()).object().value("nfe").toArray()) {
    FakeEdocDocumento d;
    d.numero = nota["numero"].toString();
    // The list has no integration id, so the number serves as one and queries by that field find
    // the note.
    d.idintegracao = d.numero;
    d.serie = "1";
    d.chave = nota["chave"].toString();
    d.situacao = "AUTORIZADA";
    d.cstat = "100";
    d.motivo = "Autorizado o uso da NF-e";
    d.protocolo = nota["protocolo"].toString();
    // The time of this start, not one from the list, so it changes with each start; the letters
    // keep the times they were listed with.
    d.dtAutorizacao = Agora();
    for (const QJsonValue carta : nota["cartas"].toArray()) {
      FakeEdocEvento e;
      e.tipo = "110110";
      e.sequencia = carta["sequencia"].toString();
      e.correcao = carta["correcao"].toString();
      e.protocolo = carta["protocolo"].toString();
      e.cstat = "135";
      e.motivo = "Evento registrado e vinculado a NF-e";
      e.dataHora = carta["dataHora"].toString();
      d.eventos.push_back(e);
    }
    // The server is already answering by now, so the note goes in through the method that locks.
    // It also hands out the handles of the note and of its letters, which are left unset above.
    manager->AddDocument("nfe", d);
  }
  return manager;
}
