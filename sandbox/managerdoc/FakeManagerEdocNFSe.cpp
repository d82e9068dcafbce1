// The stand-in's NFS-e kept in its own database (table "TspdNFSe", as the real server
// keeps them), its print request by RPS and its XML export by number range.
#include "FakeManagerEdoc.h"

#include <libpq-fe.h>

#include <QDateTime>

namespace {

PGconn *Conexao(const std::shared_ptr<void> &banco) { return static_cast<PGconn *>(banco.get()); }

void Executa(PGconn *c, const char *sql, const std::vector<QByteArray> &valores = {}) {
  std::vector<const char *> parametros;
  for (const QByteArray &v : valores) parametros.push_back(v.isNull() ? nullptr : v.constData());
  PGresult *r = PQexecParams(c, sql, int(parametros.size()), nullptr, parametros.data(), nullptr, nullptr, 0);
  const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
  const std::string erro = ok ? std::string() : PQresultErrorMessage(r);
  PQclear(r);
  if (!ok) throw std::runtime_error("TspdNFSe: " + erro);
}

QByteArray Valor(const QString &texto) { return texto.isEmpty() ? QByteArray() : texto.toUtf8(); }

}  // namespace

void FakeManagerEdoc::UseNFSeDatabase(const QString &conninfo) {
  PGconn *c = PQconnectdb(conninfo.toUtf8().constData());
  std::shared_ptr<void> banco(c, [](void *p) { PQfinish(static_cast<PGconn *>(p)); });
  if (PQstatus(c) != CONNECTION_OK) throw std::runtime_error(std::string("TspdNFSe: ") + PQerrorMessage(c));
  Executa(c, "SET client_min_messages = warning");
  Executa(c,
          "CREATE TABLE IF NOT EXISTS \"TspdNFSe\" (handle integer PRIMARY KEY, cnpj varchar(14), idintegracao varchar(40),"
          " nrps varchar(20), serie varchar(10), situacao varchar(20), nprotocolo varchar(200), cstat varchar(10),"
          " motivo varchar(500), dtautorizacao timestamp, dtcancelamento timestamp, nprotcanc varchar(60),"
          " nnota varchar(20), codverificacao varchar(40), lote varchar(20), emails text, xml text, tx2 text)");
  // The ERP's users write their manual keys into it.
  Executa(c, "GRANT SELECT, UPDATE ON \"TspdNFSe\" TO PUBLIC");
  std::lock_guard lock(mutex);
  bancoNFSe = banco;
  GravaNFSe();
}

void FakeManagerEdoc::CarregaNFSe() {
  PGconn *c = Conexao(bancoNFSe);
  if (!c) return;
  PGresult *r = PQexec(c, "SELECT handle, coalesce(idintegracao, ''), coalesce(nrps, ''), coalesce(serie, ''),"
                          " coalesce(situacao, ''), coalesce(nprotocolo, ''), coalesce(cstat, ''), coalesce(motivo, ''),"
                          " coalesce(to_char(dtautorizacao, 'DD/MM/YYYY HH24:MI:SS'), ''),"
                          " coalesce(to_char(dtcancelamento, 'DD/MM/YYYY HH24:MI:SS'), ''), coalesce(nprotcanc, ''),"
                          " coalesce(lote, ''), coalesce(emails, ''), coalesce(xml, ''), coalesce(tx2, ''),"
                          " coalesce(nnota, ''), coalesce(codverificacao, '')"
                          " FROM \"TspdNFSe\" ORDER BY handle");
  if (PQresultStatus(r) != PGRES_TUPLES_OK) {
    const std::string erro = PQresultErrorMessage(r);
    PQclear(r);
    throw std::runtime_error("TspdNFSe: " + erro);
  }
  std::vector<FakeEdocDocumento> lidos;
  const auto v = [r](int linha, int coluna) { return QString::fromUtf8(PQgetvalue(r, linha, coluna)); };
  for (int i = 0; i < PQntuples(r); ++i) {
    FakeEdocDocumento d;
    d.handle = v(i, 0).toInt();
    d.idintegracao = v(i, 1);
    d.numero = v(i, 2);
    d.serie = v(i, 3);
    d.situacao = v(i, 4);
    d.protocolo = v(i, 5);
    d.cstat = v(i, 6);
    d.motivo = v(i, 7);
    d.dtAutorizacao = v(i, 8);
    d.dtCancelamento = v(i, 9);
    d.protocoloCancelamento = v(i, 10);
    d.lote = v(i, 11);
    d.emails = v(i, 12).split(';', Qt::SkipEmptyParts);
    d.xml = v(i, 13);
    d.tx2 = v(i, 14);
    // The note's number and verification code the municipality gave go into its XML.
    if (d.xml.isEmpty() && !v(i, 15).isEmpty())
      d.xml = "<CompNfse><Nfse><InfNfse><Numero>" + v(i, 15) + "</Numero><CodigoVerificacao>" + v(i, 16) +
              "</CodigoVerificacao><IdentificacaoRps><Numero>" + d.numero + "</Numero><Serie>" + d.serie +
              "</Serie></IdentificacaoRps></InfNfse></Nfse></CompNfse>";
    lidos.push_back(d);
  }
  PQclear(r);
  documentos["nfse"] = lidos;
  for (const auto &d : lidos) proximoHandle = std::max(proximoHandle, d.handle + 1);
}

void FakeManagerEdoc::GravaNFSe() {
  PGconn *c = Conexao(bancoNFSe);
  if (!c) return;
  for (const FakeEdocDocumento &d : documentos["nfse"])
    Executa(c,
            "INSERT INTO \"TspdNFSe\" (handle, idintegracao, nrps, serie, situacao, nprotocolo, cstat, motivo,"
            " dtautorizacao, dtcancelamento, nprotcanc, lote, emails, xml, tx2)"
            " VALUES ($1::integer, $2, $3, $4, $5, $6, $7, $8, to_timestamp($9, 'DD/MM/YYYY HH24:MI:SS'),"
            " to_timestamp($10, 'DD/MM/YYYY HH24:MI:SS'), $11, $12, $13, $14, $15)"
            " ON CONFLICT (handle) DO UPDATE SET idintegracao = EXCLUDED.idintegracao, nrps = EXCLUDED.nrps,"
            " serie = EXCLUDED.serie, situacao = EXCLUDED.situacao, nprotocolo = EXCLUDED.nprotocolo,"
            " cstat = EXCLUDED.cstat, motivo = EXCLUDED.motivo, dtautorizacao = EXCLUDED.dtautorizacao,"
            " dtcancelamento = EXCLUDED.dtcancelamento, nprotcanc = EXCLUDED.nprotcanc, lote = EXCLUDED.lote,"
            " emails = EXCLUDED.emails, xml = EXCLUDED.xml, tx2 = EXCLUDED.tx2",
            {QByteArray::number(d.handle), Valor(d.idintegracao), Valor(d.numero), Valor(d.serie), Valor(d.situacao),
             Valor(d.protocolo), Valor(d.cstat), Valor(d.motivo), Valor(d.dtAutorizacao), Valor(d.dtCancelamento),
             Valor(d.protocoloCancelamento), Valor(d.lote), Valor(d.emails.join(';')), Valor(d.xml), Valor(d.tx2)});
}

std::optional<FakeReply> FakeManagerEdoc::RespondeNFSe(const QString &op, const QMap<QString, QString> &query,
                                                      const QMap<QString, QString> &form) {
  const auto texto = [](const QString &t) { return FakeReply(200, t.toUtf8()); };
  auto &nfse = documentos["nfse"];
  if (op == "imprime") {
    // The key (or handle) names the note when it has one; else its RPS and series do. An
    // empty key names nothing.
    const QString chave = query.value("chavenota"), rps = query.value("numrps"), serie = query.value("serierps");
    auto d = std::find_if(nfse.begin(), nfse.end(), [&](const FakeEdocDocumento &x) {
      return !chave.isEmpty() && (x.chave == chave || QString::number(x.handle) == chave);
    });
    if (d == nfse.end())
      d = std::find_if(nfse.begin(), nfse.end(), [&](const FakeEdocDocumento &x) {
        return x.situacao != "DESCARTADA" && x.numero == rps && x.serie == serie;
      });
    if (d == nfse.end()) return texto("EXCEPTION|EspdManNFSeHandleNotFoundException|RPS não encontrado");
    if (query.value("url") == "1")
      return texto(server.BaseURL() + "/ManagerAPIWeb/pdf?tipo=nfse&handle=" + QString::number(d->handle));
    return texto("OK,Impressão enviada");
  }
  if (op == "exportaxml") {
    // The notes of a number range, served at an address of their own.
    const QString de = form.value("ninicial"), ate = form.value("nfinal");
    if (de.isEmpty() || ate.isEmpty() || form.value("tipo") != "EMISSAO")
      return texto("EXCEPTION|EspdManParametroException|Faixa de numeração ou tipo ausente");
    return texto(server.BaseURL() + "/ManagerAPIWeb/xmls?tipo=nfse&ninicial=" + de + "&nfinal=" + ate);
  }
  if (op == "xmls") {
    const int de = query.value("ninicial").toInt(), ate = query.value("nfinal").toInt();
    QStringList xmls;
    for (const auto &d : nfse)
      if (d.numero.toInt() >= de && d.numero.toInt() <= ate && !d.xml.isEmpty()) xmls << d.xml;
    if (xmls.isEmpty()) return FakeReply(404, "nenhum XML na faixa");
    const QString corpo = xmls.size() == 1 ? xmls.first() : "<ListaNfse>" + xmls.join("") + "</ListaNfse>";
    return FakeReply(200, ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + corpo).toUtf8(), "application/xml");
  }
  return std::nullopt;
}
