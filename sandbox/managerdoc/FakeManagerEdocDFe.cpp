// The server's DF-e synchronisation: it asks the tax authority's distribution for the
// documents addressed to a company and keeps them for the XML-database service.
#include "FakeManagerEdoc.h"
#include "SupplierXML.h"
#include "spdNFe.h"

#include <QUrlQuery>
#include <pugixml.hpp>

namespace {

QString Texto(pugi::xml_node n, const char *caminho) {
  return QString::fromUtf8(n.first_element_by_path(caminho).text().get());
}

}  // namespace

void FakeManagerEdoc::UseDistribution(const FakeEdocMotorFiscal &settings) {
  std::lock_guard lock(mutex);
  distribuicao[settings.CNPJ] = settings;
}

std::vector<FakeEdocDestinada> FakeManagerEdoc::Destinadas(const QString &cnpj) const {
  std::lock_guard lock(mutex);
  const auto d = destinadas.find(cnpj);
  return d == destinadas.end() ? std::vector<FakeEdocDestinada>{} : d->second;
}

QString FakeManagerEdoc::SincronizaDFe(const QString &cnpj) {
  auto ajustes = distribuicao.find(cnpj);
  if (ajustes == distribuicao.end()) ajustes = distribuicao.find(QString());
  if (ajustes == distribuicao.end()) return "EXCEPTION|EspdManConfiguracaoException|Distribuição DF-e não configurada";
  const FakeEdocMotorFiscal &d = ajustes->second;
  QString resposta;
  try {
    TspdNFe nfe;
    nfe.LoadConfig(d.ConfigNFe);
    nfe.SetCNPJ(cnpj);
    nfe.SetUF(d.UF);
    nfe.SetCaminhoCertificado(d.Certificado);
    nfe.SetSenhaCertificado(d.Senha);
    const QString ultimo = ultimoNSU.count(cnpj) ? ultimoNSU[cnpj] : QString("000000000000000");
    resposta = nfe.ConsultarDistribuicaoDFe(d.UF, cnpj, ultimo);
  } catch (const std::exception &e) {
    return "EXCEPTION|EspdManDFeException|" + QString::fromUtf8(e.what());
  }
  pugi::xml_document doc;
  const QByteArray bytes = resposta.toUtf8();
  if (!doc.load_buffer(bytes.constData(), size_t(bytes.size())))
    return "EXCEPTION|EspdManDFeException|Resposta da SEFAZ não é XML";
  pugi::xml_node ret = doc.document_element();
  const QString cStat = Texto(ret, "cStat"), xMotivo = Texto(ret, "xMotivo");
  if (cStat == "138" || cStat == "137") ultimoNSU[cnpj] = Texto(ret, "ultNSU");
  auto &lista = destinadas[cnpj];
  const auto guarda = [&lista](const FakeEdocDestinada &d) {
    for (auto &e : lista)
      if (e.chave == d.chave) {
        if (!d.nnf.isEmpty() || e.nnf.isEmpty()) e = d;
        return;
      }
    lista.push_back(d);
  };
  for (pugi::xml_node z : ret.child("loteDistDFeInt").children("docZip")) {
    pugi::xml_document d;
    QByteArray xml;
    try {
      xml = UnpackDocZip(QByteArray(z.text().get()));
    } catch (const std::exception &) {
      continue;
    }
    if (!d.load_buffer(xml.constData(), size_t(xml.size()))) continue;
    const pugi::xml_node r = d.document_element();
    const QString raiz = QString::fromUtf8(r.name());
    FakeEdocDestinada e;
    e.nsu = QString::fromUtf8(z.attribute("NSU").value());
    if (raiz == "resNFe") {
      e.chave = Texto(r, "chNFe");
      const QString sit = Texto(r, "cSitNFe");
      e.situacao = sit == "3" ? "CANCELADA" : sit == "2" ? "DENEGADA" : "AUTORIZADA";
      e.cnpjEmitente = Texto(r, "CNPJ") + Texto(r, "CPF");
      e.nomeEmitente = Texto(r, "xNome");
      e.dhEmi = Texto(r, "dhEmi");
      e.dhRecbto = Texto(r, "dhRecbto");
      e.serie = e.chave.mid(22, 3);
      guarda(e);
    } else if (raiz == "nfeProc") {
      const pugi::xml_node inf = r.child("NFe").child("infNFe");
      e.chave = Texto(r, "protNFe/infProt/chNFe");
      e.situacao = "AUTORIZADA";
      e.serie = Texto(inf, "ide/serie");
      e.nnf = Texto(inf, "ide/nNF");
      e.cnpjEmitente = Texto(inf, "emit/CNPJ") + Texto(inf, "emit/CPF");
      e.nomeEmitente = Texto(inf, "emit/xNome");
      e.dhEmi = Texto(inf, "ide/dhEmi");
      e.dhRecbto = Texto(r, "protNFe/infProt/dhRecbto");
      e.xml = QString::fromUtf8(xml);
      guarda(e);
    } else if (raiz == "resEvento" || raiz == "procEventoNFe") {
      const pugi::xml_node inf = raiz == "resEvento" ? r : r.child("evento").child("infEvento");
      if (Texto(inf, "tpEvento") != "110111") continue;
      for (auto &x : lista)
        if (x.chave == Texto(inf, "chNFe")) x.situacao = "CANCELADA";
    }
  }
  return cStat + "|" + xMotivo;
}

FakeReply FakeManagerEdoc::Recebida(const FakeRequest &request) {
  const QByteArray credencial = "Basic " + (usuario + ":" + senha).toUtf8().toBase64();
  const QString chave = QUrlQuery(request.Query).queryItemValue("ChaveNota", QUrl::FullyDecoded);
  const QString cnpj = request.Header("cnpj");
  const FakeReply naoEncontrado(200, "EXCEPTION|EspdManNFeHandleNotFoundException|Documento não encontrado");
  std::lock_guard lock(mutex);
  if (request.Header("Authorization").toUtf8() != credencial || request.Header("grupo") != grupo) return naoEncontrado;
  const auto lista = destinadas.find(cnpj);
  if (lista == destinadas.end()) return naoEncontrado;
  for (const FakeEdocDestinada &d : lista->second)
    if (d.chave == chave && !d.xml.isEmpty()) return FakeReply(200, d.xml.toUtf8(), "text/xml; charset=utf-8");
  return naoEncontrado;
}
