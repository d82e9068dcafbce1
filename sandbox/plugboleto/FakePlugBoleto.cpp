#include "FakePlugBoleto.h"

#include "BankRules.h"
#include "Febraban.h"
#include "SlipPage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace {

FakeReply Json(int status, const QJsonObject &o) {
  return {status, QJsonDocument(o).toJson(QJsonDocument::Compact), "application/json; charset=utf-8"};
}
FakeReply Erro(int status, const QString &mensagem) {
  return Json(status, {{"_status", "erro"}, {"_mensagem", mensagem}});
}

QString Digitos(const QString &s) {
  QString d;
  for (const QChar c : s)
    if (c.isDigit()) d += c;
  return d;
}

// The check digits of a CPF (11 digits) or CNPJ (14 digits).
bool DocumentoValido(const QString &texto) {
  const QString d = Digitos(texto);
  if (d.size() != 11 && d.size() != 14) return false;
  if (d.count(d[0]) == d.size()) return false;
  auto digito = [&](int n) {
    int soma = 0;
    if (d.size() == 11) {
      for (int i = 0; i < n; ++i) soma += d[i].digitValue() * (n + 1 - i);
      const int r = (soma * 10) % 11;
      return r == 10 ? 0 : r;
    }
    static const int pesos[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    for (int i = 0; i < n; ++i) soma += d[i].digitValue() * pesos[13 - n + i];
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
  };
  const int n = int(d.size()) - 2;
  return digito(n) == d[n].digitValue() && digito(n + 1) == d[n + 1].digitValue();
}

bool Numero(const QString &s) { return !s.trimmed().isEmpty() && Digitos(s) == s.trimmed(); }

// The slip as the bank's rules make it; throws when they cannot.
TgbSlip Desenha(const QJsonObject &b) {
  TDadosCobranca d;
  d.Banco = b.value("CedenteContaCodigoBanco").toString().rightJustified(3, '0');
  d.Agencia = "1234";
  d.Conta = Digitos(b.value("CedenteContaNumero").toString());
  d.DigitoConta = b.value("CedenteContaNumeroDV").toString();
  d.Carteira = "09";
  d.CodigoCedente = d.Conta;
  d.CodigoConvenio = Digitos(b.value("CedenteConvenioNumero").toString());
  d.NossoNumero = Digitos(b.value("TituloNossoNumero").toString());
  d.Vencimento = QDate::fromString(b.value("TituloDataVencimento").toString(), "dd/MM/yyyy");
  const TResultadoBanco r = bankrules::Calcula(d);
  const QString valorTexto = b.value("TituloValor").toString();
  const double valor = QString(valorTexto).remove('.').replace(',', '.').toDouble();
  const QDate hoje = QDate::currentDate();
  const int fator = febraban::FatorVencimento(d.Vencimento, hoje, d.Banco);
  const QString barras = febraban::CodigoBarras(d.Banco, fator, febraban::ValorEmCentavos(valor, d.Banco), r.CampoLivre);
  TgbSlip s;
  s.Banco = d.Banco;
  s.DigitoBanco = r.DigitoBanco;
  s.NomeBanco = r.NomeBanco;
  s.CodigoBarras = barras;
  s.LinhaDigitavel = febraban::LinhaDigitavelFormatada(febraban::LinhaDigitavel(barras));
  s.LocalPagamento = b.value("TituloLocalPagamento").toString();
  s.Vencimento = d.Vencimento.toString("dd/MM/yyyy");
  s.AgenciaCodigo = r.AgenciaCodigo;
  s.Beneficiario = {"Beneficiário", b.value("cedente").toString(), {}};
  s.Pagador = {b.value("SacadoNome").toString(), b.value("SacadoCPFCNPJ").toString(),
               {b.value("SacadoEnderecoLogradouro").toString() + ", " + b.value("SacadoEnderecoNumero").toString(),
                b.value("SacadoEnderecoCidade").toString() + " - " + b.value("SacadoEnderecoUf").toString()}};
  s.DataDocumento = b.value("TituloDataEmissao").toString();
  s.NumeroDocumento = b.value("TituloNumeroDocumento").toString();
  s.EspecieDocumento = "DM";
  s.Aceite = b.value("TituloAceite").toString();
  s.DataProcessamento = hoje.toString("dd/MM/yyyy");
  s.NossoNumero = r.NossoNumero.Exibicao;
  s.Carteira = d.Carteira;
  s.Moeda = "R$";
  s.ValorDocumento = valorTexto;
  for (int k = 1; k <= 8; ++k) {
    const QString m = b.value(QString("TituloMensagem%1").arg(k, 2, 10, QChar('0'))).toString();
    if (!m.isEmpty()) s.Instrucoes << m;
  }
  return s;
}

}  // namespace

FakePlugBoleto::FakePlugBoleto(int port, const QString &cnpjSoftwareHouse, const QString &tokenSoftwareHouse)
    : server(FakeServer::Http, port), cnpjSh(cnpjSoftwareHouse), tokenSh(tokenSoftwareHouse) {
  server.HandleOthers([this](const FakeRequest &r) { return Serve(r); });
}

std::map<QString, QJsonObject> FakePlugBoleto::Slips(bool producao) const {
  std::lock_guard lock(mutex);
  std::map<QString, QJsonObject> r;
  for (const auto &[id, s] : slips[producao ? 1 : 0]) r[id] = s.dados;
  return r;
}

FakeReply FakePlugBoleto::Serve(const FakeRequest &r) {
  int ambiente;
  QString caminho;
  if (r.Path.startsWith("/producao/")) ambiente = 1, caminho = r.Path.mid(10);
  else if (r.Path.startsWith("/homologacao/")) ambiente = 0, caminho = r.Path.mid(13);
  else return Erro(404, "Recurso não encontrado");
  if (r.Header("cnpj-sh") != cnpjSh || r.Header("token-sh") != tokenSh)
    return Erro(401, "Software house não autorizada");
  const QString cedente = Digitos(r.Header("cnpj-cedente"));
  if (cedente.size() != 14 || !DocumentoValido(cedente)) return Erro(400, "cnpj-cedente inválido");
  std::lock_guard lock(mutex);
  auto &guardados = slips[ambiente];
  if (caminho.startsWith("impressao/api/v1/boletos/impressao/lote/") && r.Method == "GET") {
    const auto p = protocols[ambiente].find(caminho.section('/', -1));
    if (p == protocols[ambiente].end()) return Erro(404, "Protocolo não encontrado");
    std::vector<TgbSlip> paginas;
    for (const QString &id : p->second) paginas.push_back(Desenha(guardados.at(id).dados));
    QTemporaryDir pasta;
    if (!pasta.isValid()) return Erro(500, "Falha interna ao gerar o PDF: " + pasta.errorString());
    const QString arquivo = pasta.filePath("boletos.pdf");
    try {
      slippage::GravaPDF(paginas, arquivo, "Boletos");
    } catch (const std::exception &e) {
      return Erro(500, "Falha interna ao gerar o PDF: " + QString::fromUtf8(e.what()));
    }
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return {200, f.readAll(), "application/pdf"};
  }
  if (caminho == "api/v1/boletos" && r.Method == "GET") {
    QString ids;
    for (const auto &[k, v] : QUrlQuery(r.Query).queryItems(QUrl::FullyDecoded))
      if (k.compare("IdIntegracao", Qt::CaseInsensitive) == 0) ids = v;
    if (ids.isEmpty()) return Erro(400, "Informe o IdIntegracao");
    QJsonArray dados;
    for (const QString &id : ids.split(',', Qt::SkipEmptyParts)) {
      const auto s = guardados.find(id.trimmed());
      if (s == guardados.end()) continue;
      dados.append(QJsonObject{{"idintegracao", s->first}, {"situacao", s->second.situacao},
                               {"motivo", s->second.motivo},
                               {"TituloNossoNumero", s->second.dados.value("TituloNossoNumero")}});
    }
    return Json(200, {{"_status", "sucesso"}, {"_dados", dados}});
  }
  const QJsonDocument corpo = QJsonDocument::fromJson(r.Body);
  if (caminho == "api/v1/boletos/lote" && r.Method == "POST") {
    if (!corpo.isArray()) return Erro(400, "O corpo deve ser uma lista de boletos");
    QJsonArray sucesso, falha;
    for (const QJsonValue v : corpo.array()) {
      const QJsonObject b = v.toObject();
      for (const char *campo : {"CedenteContaNumero", "CedenteContaCodigoBanco", "CedenteConvenioNumero"})
        if (b.value(campo).toString().trimmed().isEmpty())
          return Erro(400, QString("Campo %1 obrigatório").arg(campo));
      const QString banco = b.value("CedenteContaCodigoBanco").toString().trimmed().rightJustified(3, '0');
      if (!bankrules::Bancos().contains(banco) || !Numero(b.value("CedenteContaNumero").toString()) ||
          b.value("CedenteContaNumeroDV").toString().trimmed().isEmpty())
        return Erro(403, "Banco, conta ou dígito verificador inválidos");
      QJsonObject erros;
      if (!DocumentoValido(b.value("SacadoCPFCNPJ").toString())) erros["SacadoCPFCNPJ"] = "CPF/CNPJ inválido";
      if (b.value("TituloNossoNumero").toString().trimmed().isEmpty())
        erros["TituloNossoNumero"] = "Campo obrigatório";
      if (!erros.isEmpty()) {
        falha.append(QJsonObject{{"_dados", QJsonObject{{"idintegracao", ""}}},
                                 {"_erro", QJsonObject{{"erros", erros}}}});
        continue;
      }
      QString existente;
      for (const auto &[id, s] : guardados)
        if (s.dados.value("cedente").toString() == cedente &&
            s.dados.value("CedenteContaCodigoBanco") == b.value("CedenteContaCodigoBanco") &&
            s.dados.value("TituloNossoNumero") == b.value("TituloNossoNumero"))
          existente = id;
      if (!existente.isEmpty()) {
        falha.append(QJsonObject{{"_dados", QJsonObject{{"idintegracao", existente}}},
                                 {"_erro", QJsonObject{{"erros", QJsonObject{{"TituloNossoNumero",
                                                                              "Boleto já cadastrado"}}}}}});
        continue;
      }
      const QString id = QString("pb%1%2").arg(ambiente).arg(++sequence, 8, 10, QChar('0'));
      Slip s;
      s.dados = b;
      s.dados["cedente"] = cedente;
      guardados[id] = s;
      sucesso.append(QJsonObject{{"idintegracao", id}, {"situacao", "SALVO"},
                                 {"TituloNossoNumero", b.value("TituloNossoNumero")}});
    }
    return Json(200, {{"_status", "sucesso"}, {"_dados", QJsonObject{{"_sucesso", sucesso}, {"_falha", falha}}}});
  }
  if (caminho == "api/v1/boletos/impressao/lote" && r.Method == "POST") {
    const QJsonArray ids = corpo.object().value("Boletos").toArray();
    if (ids.isEmpty()) return Erro(400, "Informe os Boletos");
    QStringList lista;
    for (const QJsonValue v : ids) {
      const QString id = v.isDouble() ? QString::number(v.toDouble(), 'f', 0) : v.toString();
      const auto s = guardados.find(id);
      if (s == guardados.end()) return Erro(404, "Boleto " + id + " não encontrado");
      try {
        Desenha(s->second.dados);
      } catch (const std::exception &e) {
        s->second.situacao = "FALHA";
        s->second.motivo = QString::fromUtf8(e.what());
        return Json(200, {{"_status", "erro"},
                          {"_dados", QJsonObject{{"situacao", "FALHA"}, {"idintegracao", id},
                                                 {"motivo", s->second.motivo}}}});
      }
      lista << id;
    }
    const QString protocolo = QString("P%1").arg(++sequence, 10, 10, QChar('0'));
    protocols[ambiente][protocolo] = lista;
    QJsonObject dados{{"protocolo", protocolo}};
    if (processing) dados["situacao"] = "PROCESSANDO";
    return Json(200, {{"_status", "sucesso"}, {"_dados", dados}});
  }
  if (caminho == "api/v1/boletos/descarta/lote" && r.Method == "POST") {
    QJsonArray feitos;
    for (const QJsonValue v : corpo.array()) {
      if (guardados.erase(v.toString()) == 0) return Erro(404, "Boleto " + v.toString() + " não encontrado");
      feitos.append(QJsonObject{{"idintegracao", v.toString()}});
    }
    return Json(200, {{"_status", "sucesso"}, {"_dados", QJsonObject{{"_sucesso", feitos}}}});
  }
  return Erro(404, "Recurso não encontrado");
}
