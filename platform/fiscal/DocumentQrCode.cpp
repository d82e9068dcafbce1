/*
 * Adds the QR code group to documents held as text. The text is parsed under a temporary root and
 * walked document by document; the address is built from values inside the signed group, and each
 * document is printed back in its place. The two constants hold the tags that differ between the
 * kinds, so one function serves both.
 */
#include "DocumentQrCode.h"

#include "FiscalError.h"

#include <QByteArray>
#include <openssl/evp.h>
#include <pugixml.hpp>
#include <sstream>

const TQrCodeDocumento qrCodeCTe{"infCte", "infCTeSupl", "qrCodCTe", "chCTe", {"4", "5"}};
const TQrCodeDocumento qrCodeMDFe{"infMDFe", "infMDFeSupl", "qrCodMDFe", "chMDFe", {"2"}};

namespace {

QByteArray AssinaChave(const QString &chave, const TA1Certificate &certificado) {
  EVP_PKEY *chavePrivada = static_cast<EVP_PKEY *>(certificado.EvpKey());
  EVP_MD_CTX *ctx = EVP_MD_CTX_new();
  const QByteArray texto = chave.toLatin1();
  size_t tamanho = 0;
  QByteArray assinatura;
  // Final runs twice: without a buffer it reports the largest size the signature can take, then it
  // writes the signature and the real size, to which the buffer is cut.
  bool ok = ctx && EVP_DigestSignInit(ctx, nullptr, EVP_sha1(), nullptr, chavePrivada) == 1 &&
            EVP_DigestSignUpdate(ctx, texto.constData(), size_t(texto.size())) == 1 &&
            EVP_DigestSignFinal(ctx, nullptr, &tamanho) == 1;
  if (ok) {
    assinatura.resize(qsizetype(tamanho));
    ok = EVP_DigestSignFinal(ctx, reinterpret_cast<unsigned char *>(assinatura.data()), &tamanho) == 1;
    assinatura.resize(qsizetype(tamanho));
  }
  EVP_MD_CTX_free(ctx);
  if (!ok) throw EspdCertificateError("QR code: a chave " + chave + " não pode ser assinada com " + certificado.File());
  return assinatura.toBase64();
}

}  // namespace

QString ComQrCode(const QString &xml, const TQrCodeDocumento &tipo, const QString &url,
                  const std::function<const TA1Certificate &()> &certificado) {
  pugi::xml_document lote;
  // Several roots in a row are not well-formed XML, so a lote element holds them for the parser;
  // only its children are printed.
  const QByteArray texto = "<lote>" + xml.toUtf8() + "</lote>";
  if (!lote.load_buffer(texto.constData(), size_t(texto.size()))) return xml;
  QString out;
  for (pugi::xml_node doc = lote.document_element().first_child(); doc; doc = doc.next_sibling()) {
    const pugi::xml_node inf = doc.child(tipo.signedTag);
    if (inf && !doc.child(tipo.suplTag)) {
      // Id is a prefix followed by the key, so the prefix is dropped by counting 44 characters
      // from the right.
      const QString chave = QString::fromUtf8(inf.attribute("Id").value()).right(44);
      QString endereco = url + "?" + tipo.chaveParametro + "=" + chave +
                         "&tpAmb=" + QString::fromUtf8(inf.child("ide").child("tpAmb").text().get());
      if (tipo.tiposContingencia.contains(QString::fromUtf8(inf.child("ide").child("tpEmis").text().get())))
        endereco += "&sign=" + QString::fromLatin1(AssinaChave(chave, certificado()));
      doc.insert_child_after(tipo.suplTag, inf).append_child(tipo.qrTag).text().set(endereco.toUtf8().constData());
    }
    std::ostringstream s;
    // Raw format adds no indentation, which inside the signed group would alter signed content.
    doc.print(s, "", pugi::format_raw);
    out += QString::fromStdString(s.str());
  }
  return out;
}
