// The document manager's point-of-sale coupons: NFC-e signed with their QR code by the
// fiscal engine and sent to the tax authority the engine's [NFCe] settings name.
#include "FakeManagerEdoc.h"

#include "Workstation.h"
#include "spdNFe.h"

#include <pugixml.hpp>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

void FakeManagerEdoc::SetAutomaticNumbering(const QString &kind, bool automatica) {
  std::lock_guard lock(mutex);
  numeracaoAutomatica[kind] = automatica;
}

void FakeManagerEdoc::ScriptReply(const QString &texto, const QString &op) {
  std::lock_guard lock(mutex);
  respostaRoteirizada = texto;
  respostaOperacao = op;
}

void FakeManagerEdoc::EmiteNFCe(FakeEdocDocumento &d, const QString &tx2) {
  const auto campo = [](const QString &xml, const char *caminho) {
    pugi::xml_document doc;
    const QByteArray texto = xml.toUtf8();
    doc.load_buffer(texto.constData(), size_t(texto.size()));
    return QString::fromUtf8(doc.document_element().first_element_by_path(caminho).text().get());
  };
  try {
    TspdNFCe nfce;
    ConfiguraMotor(nfce, motor->ConfigNFCe);
    // The manager names the document by its kind; the engine by the XML's own prefix.
    QString texto = tx2;
    texto.replace(QRegularExpression("^ID_A03=NFC?E", QRegularExpression::MultilineOption |
                                                          QRegularExpression::CaseInsensitiveOption),
                  "ID_A03=NFe");
    const QString assinada = nfce.AssinarNota(nfce.ConverterLoteParaXml(texto));
    d.chave = QRegularExpression("Id=\"NFe(\\d{44})\"").match(assinada).captured(1);
    const QString recibo = campo(nfce.EnviarNF(d.lote.isEmpty() ? "1" : d.lote, assinada), "infRec/nRec");
    QString resposta = nfce.ConsultarRecibo(recibo);
    for (int vez = 0; vez < 5 && campo(resposta, "cStat") == "105"; ++vez) resposta = nfce.ConsultarRecibo(recibo);
    d.cstat = campo(resposta, "protNFe/infProt/cStat");
    d.motivo = campo(resposta, "protNFe/infProt/xMotivo");
    if (d.cstat.isEmpty()) {
      d.cstat = campo(resposta, "cStat");
      d.motivo = campo(resposta, "xMotivo");
    }
    d.situacao = d.cstat == "100" ? "AUTORIZADA" : d.cstat == "110" || d.cstat == "301" || d.cstat == "302"
                                                      ? "DENEGADA"
                                                      : "REJEITADA";
    d.protocolo = campo(resposta, "protNFe/infProt/nProt");
    if (!d.protocolo.isEmpty()) d.dtAutorizacao = QDateTime::currentDateTime().toString("dd/MM/yyyy HH:mm:ss");
    QFile arquivo(FileInFolder(nfce.DiretorioXmlDestinatario(), d.chave + "-nfe.xml"));
    if (arquivo.open(QIODevice::ReadOnly)) d.xml = QString::fromUtf8(arquivo.readAll());
    if (Desenha() && !d.xml.isEmpty()) {
      d.pdf = QDir(motor->PastaPdf).filePath(d.chave + ".pdf");
      DesenhaPdf("nfce", d.xml, d.pdf);
    }
  } catch (const std::exception &E) {
    d.situacao = "REJEITADA";
    d.cstat = "225";
    d.motivo = "Rejeição: " + QString::fromUtf8(E.what());
  }
}

void FakeManagerEdoc::ScriptFaultOn(const QString &op, TFalha f, const QString &classe) {
  std::lock_guard lock(mutex);
  falha = f;
  falhaClasse = classe;
  falhaOperacao = op;
}
