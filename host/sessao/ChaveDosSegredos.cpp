/*
 * Picks the key file for the stored secrets and words the notice for a machine without one, both
 * from the same per-user path.
 */
#include "ChaveDosSegredos.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString CopiaDoUsuario() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kovra/chave-segredos";
}

}  // namespace

QString ArquivoDaChave() {
  const QString dada = qEnvironmentVariable("KOVRA_KEY_FILE");
  // Returned without checking that it exists, so a named file wins over the user's copy even when
  // it is missing.
  if (!dada.isEmpty()) return dada;
  // Empty instead of a missing path, because HostConnection::Open skips an empty KeyFile but fails
  // on one it cannot read.
  return QFileInfo::exists(CopiaDoUsuario()) ? CopiaDoUsuario() : QString();
}

QString SemChaveDosSegredos() {
  return QString("Este computador não tem a chave dos segredos do KOVRA (%1, legível só pela sua conta): "
                 "sem ela não funcionam a assinatura e o envio de NF-e, NFC-e, CT-e e MDF-e (a senha do certificado), "
                 "o gerenciador de documentos e o seu depósito de XML, o envio de notas e de faturas por e-mail, o "
                 "hash do responsável técnico (CSRT), a averbação do seguro de carga, o serviço de transporte e o "
                 "rastreamento, as integrações (API), os boletos registrados (PlugBoleto) e a consulta de CEP. "
                 "Peça ao administrador a cópia da chave.")
      .arg(CopiaDoUsuario());
}
