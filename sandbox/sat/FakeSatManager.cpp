/*
 * Issues, finds, cancels and prints coupons held in memory, answering mostly with text records.
 * The four API handlers share one order: take the lock, give a scripted reply for the path if
 * there is one, check the cookie, then do their own work. Envia alone creates coupons; Consulta
 * finds them by integration id, while Cancela and Pdf go by the key that Envia built. The helpers
 * they call expect the lock to be held already.
 */
#include "FakeSatManager.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// A plus sign must become a space before the percent codes are decoded, or an encoded plus would
// be lost too: "a+b%2Bc" gives "a b+c". The parameter is a copy, so the request's body stays
// unchanged.
QString Decodifica(QByteArray corpo) { return QUrl::fromPercentEncoding(corpo.replace('+', ' ')); }

// The value of a query item, matched without regard to case.
QString ItemConsulta(const QString &query, const QString &nome) {
  // Splits at the first "=" only, so a value may hold more of them: "filtro=idintegracao=77" gives
  // "idintegracao=77". The first item of that name wins, and a missing one reads as empty.
  for (const QString &item : query.split('&'))
    if (item.section('=', 0, 0).compare(nome, Qt::CaseInsensitive) == 0) return QUrl::fromPercentEncoding(item.section('=', 1).toUtf8().replace('+', ' '));
  return {};
}

// The same lookup over "name=value" lines, without decoding. A missing name and an empty value
// look alike to the caller.
QString Valor(const QStringList &linhas, const QString &nome) {
  for (const QString &l : linhas)
    if (l.section('=', 0, 0).compare(nome, Qt::CaseInsensitive) == 0) return l.section('=', 1);
  return {};
}

// Modulo 11 check digit with the weights 2 to 9, from the right and starting over after 9. For
// "123": 3*2 + 2*3 + 1*4 = 16, remainder 5, digit 6. Remainders 0 and 1 give 0, as 11 less them
// would not be a single digit. Expects digits only.
QString Digito(const QString &base) {
  int soma = 0, peso = 2;
  for (qsizetype i = base.size() - 1; i >= 0; --i) {
    soma += base[i].digitValue() * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return QString::number(resto < 2 ? 0 : 11 - resto);
}

// Refusals travel with status 200 as well; a client has to read the text to tell them apart.
FakeReply Texto(const QString &t) { return FakeReply(200, t.toUtf8()); }

}  // namespace

FakeSatManager::FakeSatManager(int port, const QString &grupo_, const QString &usuario_, const QString &senha_)
    : server(FakeServer::Http, port), grupo(grupo_), usuario(usuario_), senha(senha_) {
  server.Handle("POST", "/ManagerAPIWeb/nfce/envia", [this](const FakeRequest &r) { return Envia(r); });
  server.Handle("GET", "/ManagerAPIWeb/nfce/consultaoffline", [this](const FakeRequest &r) { return Consulta(r); });
  server.Handle("POST", "/ManagerAPIWeb/nfce/cancela", [this](const FakeRequest &r) { return Cancela(r); });
  server.Handle("GET", "/ManagerAPIWeb/nfce/imprime", [this](const FakeRequest &r) { return Imprime(r); });
  server.Handle("GET", "/ManagerAPIWeb/sat/pdf", [this](const FakeRequest &r) { return Pdf(r); });
}

void FakeSatManager::SetDelimitador(const QString &d) {
  std::lock_guard lock(mutex);
  delim = d;
}

// Scripted results queue up, and each is used by one submission that has passed the cookie check.
void FakeSatManager::ScriptEnvio(const QString &status, const QString &descricao) {
  std::lock_guard lock(mutex);
  envios.emplace_back(status, descricao);
}

// The key is the full path without the query, such as "/ManagerAPIWeb/nfce/envia". The PDF path
// does not look here.
void FakeSatManager::ScriptReply(const QString &path, const QString &texto) {
  std::lock_guard lock(mutex);
  roteiros[path].push_back(texto);
}

// Afterwards a query no longer finds the id, and sending it again issues a new coupon with a new
// number.
void FakeSatManager::Esquecer(const QString &id) {
  std::lock_guard lock(mutex);
  std::erase_if(cupons, [&](const FakeCFe &c) { return c.IdIntegracao == id; });
}

std::vector<FakeCFe> FakeSatManager::Cupons() const {
  std::lock_guard lock(mutex);
  return cupons;
}

QStringList FakeSatManager::Impressoras() const {
  std::lock_guard lock(mutex);
  return impressoras;
}

// The whole cookie must have this form, with the fields in this order and the closing semicolon.
// The CNPJ only has to be digits and is compared with nothing. A group, user or password
// configured as empty accepts any value.
bool FakeSatManager::Autorizado(const FakeRequest &r) const {
  static const QRegularExpression forma(
      "^ManagerAPIWeb=cnpj=([0-9]+)&grupo=([^&;]+)&usuario=([^&;]+)&senha=([^&;]+);$");
  const auto m = forma.match(r.Header("Cookie"));
  if (!m.hasMatch()) return false;
  return (grupo.isEmpty() || m.captured(2) == grupo) && (usuario.isEmpty() || m.captured(3) == usuario) &&
         (senha.isEmpty() || m.captured(4) == senha);
}

// Takes the oldest reply scripted for the path and tells whether there was one. It is tried before
// the cookie check, so a script also answers a call without a login.
bool FakeSatManager::Roteiro(const QString &path, FakeReply &reply) {
  auto it = roteiros.find(path);
  if (it == roteiros.end() || it->empty()) return false;
  reply = Texto(it->front());
  it->pop_front();
  return true;
}

FakeReply FakeSatManager::Envia(const FakeRequest &r) {
  std::lock_guard lock(mutex);
  FakeReply roteiro;
  if (Roteiro(r.Path, roteiro)) return roteiro;
  if (!Autorizado(r)) return Texto(Registro({"0", "EspdManSATException", "Acesso negado"}));
  // Empty lines are dropped, so the format line checked below is the first one with content.
  const QStringList linhas = Decodifica(r.Body).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
  const QString id = Valor(linhas, "IdIntegracao");
  // Comes before the content check and stores no coupon, so a later query will not find the id
  // through this submission. It still uses up a number: as the first one it gets protocol 100001.
  if (!envios.empty()) {
    const auto [status, descricao] = envios.front();
    envios.pop_front();
    return Texto(Registro({QString::number(++sequencia + 100000), "", status, descricao}));
  }
  const QString cnpj = Valor(linhas, "CNPJ_C02");
  // The commands must be whole lines in exactly this case, whereas the field names looked up by
  // Valor may be in any case.
  if (linhas.value(0) != "Formato=tx2" || id.isEmpty() || !linhas.contains("INCLUIR") || !linhas.contains("SALVAR") ||
      !linhas.contains("INCLUIRITEM") || !linhas.contains("INCLUIRPARTE=PAGAMENTO") || cnpj.size() != 14 ||
      Valor(linhas, "versaoDadosEnt_A03").isEmpty() || Valor(linhas, "signAC_B12").isEmpty())
    return Texto(Registro({"0", "", "06010", "Erro de validação do conteúdo do CF-e"}));
  // Sending an id again returns the first protocol and key rather than a second coupon, so a
  // client may repeat a submission whose reply it lost.
  for (const FakeCFe &c : cupons)
    if (c.IdIntegracao == id) return Texto(Registro({c.Protocolo, c.Chave, "06000", "Emitido com sucesso"}));
  FakeCFe cfe;
  // Scripted results and cancellations advance the same counter, so coupon numbers can have gaps.
  ++sequencia;
  cfe.IdIntegracao = id;
  cfe.Emissao = QDateTime::currentDateTime();
  cfe.Numero = QString::number(sequencia);
  cfe.Protocolo = QString::number(100000 + sequencia);
  // 2 + 4 + 14 + 2 + 9 + 6 + 6 = 43 digits, and the check digit makes 44. The length test on the
  // CNPJ above keeps this sum right. The first coupon has "000001" and "700001" at its end.
  const QString base = "35" + cfe.Emissao.toString("yyMM") + cnpj + "59" + "900004019" +
                       cfe.Numero.rightJustified(6, '0') + QString::number(700000 + sequencia);
  cfe.Chave = base + Digito(base);
  cfe.Status = "06000";
  // The lines are kept because Consulta and XmlCFe read the till number, amount and CNPJ from them
  // later.
  cfe.Tx2 = linhas;
  cupons.push_back(cfe);
  return Texto(Registro({cfe.Protocolo, cfe.Chave, cfe.Status, "Emitido com sucesso + conteudo notas."}));
}

FakeReply FakeSatManager::Consulta(const FakeRequest &r) {
  std::lock_guard lock(mutex);
  FakeReply roteiro;
  if (Roteiro(r.Path, roteiro)) return roteiro;
  if (!Autorizado(r)) return Texto(Registro({"0", "EspdManSATException", "Acesso negado"}));
  const QString filtro = ItemConsulta(r.Query, "filtro");
  // The filter is itself a "name=value" pair inside the query item; only its value is used,
  // whatever the name.
  const QString id = filtro.section('=', 1);
  for (const FakeCFe &c : cupons)
    if (!id.isEmpty() && c.IdIntegracao == id)
      return Texto(Registro({c.Chave, "900004019", c.Status, Valor(c.Tx2, "numeroCaixa_B14"),
                             c.Emissao.toString("yyyy-MM-dd"), c.Emissao.toString("HH:mm:ss"), c.Numero,
                             Valor(c.Tx2, "vMP_WA04"), c.Protocolo,
                             c.Status == "07000" ? "Cupom cancelado" : "Emitido com sucesso", XmlCFe(c)}));
  // Plain text rather than a record, so a client must test for it before splitting fields.
  return Texto("Nenhum registro foi encontrado");
}

FakeReply FakeSatManager::Cancela(const FakeRequest &r) {
  std::lock_guard lock(mutex);
  FakeReply roteiro;
  if (Roteiro(r.Path, roteiro)) return roteiro;
  if (!Autorizado(r)) return Texto(Registro({"0", "EspdManSATException", "Acesso negado"}));
  // Trimmed so that a line end after the body does not become part of the key, which would then
  // match nothing.
  const QString chave = ItemConsulta(Decodifica(r.Body).trimmed(), "chavenota");
  // Taken by reference, so that the new status stays in the list for later queries and the PDF.
  for (FakeCFe &c : cupons)
    if (c.Chave == chave) {
      if (c.Status == "07000") return Texto(Registro({"0", "07005", "Cupom já cancelado"}));
      c.Status = "07000";
      // Counts from 200000, apart from the submissions' 100000: cancelling the first coupon right
      // after its issue gives 200002.
      return Texto(Registro({QString::number(200000 + ++sequencia), "07000", "Cupom cancelado com sucesso"}));
    }
  return Texto(Registro({"0", "07007", "Chave de acesso não encontrada"}));
}

FakeReply FakeSatManager::Imprime(const FakeRequest &r) {
  std::lock_guard lock(mutex);
  FakeReply roteiro;
  if (Roteiro(r.Path, roteiro)) return roteiro;
  if (!Autorizado(r)) return Texto(Registro({"0", "EspdManSATException", "Acesso negado"}));
  // The key is not looked up here. An unknown one still gets an answer, and its address then leads
  // to a 404.
  const QString chave = ItemConsulta(r.Query, "ChaveNota");
  if (ItemConsulta(r.Query, "ModoImpressao").compare("impressora", Qt::CaseInsensitive) == 0) {
    // Nothing is printed; the printer's name is noted for Impressoras.
    impressoras << ItemConsulta(r.Query, "Impressora");
    return Texto("Impressao enviada");
  }
  return Texto(server.BaseURL() + "/ManagerAPIWeb/sat/pdf?chave=" + chave);
}

// Asks for no cookie, so the address Imprime hands out opens with the key alone.
FakeReply FakeSatManager::Pdf(const FakeRequest &r) {
  std::lock_guard lock(mutex);
  const QString chave = ItemConsulta(r.Query, "chave");
  for (const FakeCFe &c : cupons)
    if (c.Chave == chave) return FakeReply(200, PdfCFe(c), "application/pdf");
  return FakeReply(404, "not found");
}

QString FakeSatManager::XmlCFe(const FakeCFe &c) {
  return "<CFe><infCFe Id=\"CFe" + c.Chave + "\" versao=\"0.08\"><ide><nCFe>" + c.Numero.rightJustified(6, '0') +
         "</nCFe><dEmi>" + c.Emissao.toString("yyyyMMdd") + "</dEmi><hEmi>" + c.Emissao.toString("HHmmss") +
         "</hEmi><numeroCaixa>" + Valor(c.Tx2, "numeroCaixa_B14") + "</numeroCaixa></ide><emit><CNPJ>" +
         Valor(c.Tx2, "CNPJ_C02") + "</CNPJ></emit></infCFe></CFe>";
}

// Each Td moves relative to the start of the previous line, so the negative steps go down the
// page. The 44-digit key is split into two lines of 22.
QByteArray FakeSatManager::PdfCFe(const FakeCFe &c) {
  // One A7-like page with the coupon's number and key, written by hand so the stand-in needs no library.
  const QByteArray texto = "BT /F1 9 Tf 14 180 Td (CF-e SAT " + c.Numero.toLatin1() + ") Tj 0 -14 Td (" +
                           c.Chave.left(22).toLatin1() + ") Tj 0 -12 Td (" + c.Chave.mid(22).toLatin1() +
                           ") Tj 0 -14 Td (" + (c.Status == "07000" ? "CANCELADO" : "EMITIDO") + ") Tj ET";
  // An object's number is its place in this list plus one, and the references such as "4 0 R"
  // count on that order. The stream's length covers the text alone, not the line breaks around it.
  const QList<QByteArray> objetos{
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 210 220] /Contents 4 0 R"
      " /Resources << /Font << /F1 5 0 R >> >> >>",
      "<< /Length " + QByteArray::number(texto.size()) + " >>\nstream\n" + texto + "\nendstream",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Courier >>"};
  QByteArray pdf = "%PDF-1.4\n";
  QList<qsizetype> posicoes;
  for (int i = 0; i < objetos.size(); ++i) {
    // The offset is noted before the object is written, as the table must point at its first byte.
    posicoes << pdf.size();
    pdf += QByteArray::number(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
  }
  const qsizetype xref = pdf.size();
  pdf += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
  // A table entry must be exactly 20 bytes, as readers jump to it by number: 10 digits of offset
  // and the 10 characters after them, the space before the line break included.
  for (qsizetype p : posicoes) pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
  // The size counts the free entry 0 too, so five objects give 6. The last number tells a reader
  // where the table begins.
  pdf += "trailer\n<< /Size " + QByteArray::number(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         QByteArray::number(xref) + "\n%%EOF\n";
  return pdf;
}
