#include "Instalacao.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <memory>
#include <sys/stat.h>

TInstalacao LocalizaInstalacao(const QString &pastaPrograma) {
  TInstalacao i;
  const QDir programa(pastaPrograma);
  if (QFileInfo::exists(programa.filePath("libfaturix.so"))) {
    i.PastaModulos = i.PastaConfiguracao = programa.absolutePath();
    return i;
  }
  i.Instalado = true;
  const QString prefixo = QDir::cleanPath(programa.absoluteFilePath(".."));
  i.PastaModulos = prefixo + "/lib/kovra";
  // as GNU's install directories: /usr keeps its settings in /etc, and so does a root of its
  // own (a staging folder's usr/ beside its etc/)
  i.PastaConfiguracao =
      (QFileInfo(prefixo).fileName() == "usr" ? QDir::cleanPath(prefixo + "/../etc") : prefixo + "/etc") + "/kovra";
  return i;
}

QString PreparaPastaConfiguracao(const TInstalacao &instalacao) {
  const QString dada = qEnvironmentVariable("KOVRA_PROGRAM_DIR");
  if (!dada.isEmpty()) return dada;
  qputenv("KOVRA_PROGRAM_DIR", QFile::encodeName(instalacao.PastaConfiguracao));
  return instalacao.PastaConfiguracao;
}

void LeConexaoDoEscritorio(const QString &pastaConfiguracao, LoginParams &login) {
  const QString arquivo = QDir(pastaConfiguracao).filePath("kovra.ini");
  if (!QFileInfo::exists(arquivo)) return;
  QSettings ini(arquivo, QSettings::IniFormat);
  ini.beginGroup("Conexao");
  login.Server = ini.value("Servidor", login.Server).toString();
  login.Port = ini.value("Porta", login.Port).toInt();
  login.Database = ini.value("Banco", login.Database).toString();
  login.SslMode = ini.value("TLS", login.SslMode).toString();
  login.SslRootCert = ini.value("AutoridadeTLS", login.SslRootCert).toString();
}

namespace {

// A key that holds a secret, whatever its file and section: a password, a token, a code
// (Senha, PASSWORD, ROLE PASSWORD, TokenQrCode, CSC ...); an identifier of one is none.
bool ChaveDeSegredo(const QString &chave) {
  static const QRegularExpression segredo(QStringLiteral("(senha|password|passwd|token|segredo|secret|^csc$)"),
                                          QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression identificador(QStringLiteral("^id"), QRegularExpression::CaseInsensitiveOption);
  const QString nome = chave.section('/', -1);
  return segredo.match(nome).hasMatch() && !identificador.match(nome).hasMatch();
}

}  // namespace

QString ArquivoComSegredoExposto(const QString &pastaConfiguracao) {
  const QDir pasta(pastaConfiguracao);
  for (const QString &nome : pasta.entryList({"*.ini", "*.conf"}, QDir::Files, QDir::Name)) {
    const QString arquivo = pasta.filePath(nome);
    struct stat info;
    if (stat(QFile::encodeName(arquivo).constData(), &info) != 0 || !(info.st_mode & S_IROTH)) continue;
    QSettings ini(arquivo, QSettings::IniFormat);
    for (const QString &chave : ini.allKeys())
      if (ChaveDeSegredo(chave) && !ini.value(chave).toStringList().join(',').trimmed().isEmpty())
        return QString("O arquivo de configuração %1 guarda um segredo (%2) e pode ser lido por qualquer conta: "
                       "deixe-o legível só pelo dono e pelo grupo dos usuários do KOVRA "
                       "(chown root:kovra %1; chmod 640 %1).")
            .arg(arquivo, chave.section('/', -1));
  }
  return {};
}

namespace {

// The clerk's choices: KOVRA_PREFERENCIAS names their file (a checkout's own, so that two
// checkouts propose each its own), else ~/.config/kovra/kovra-host.conf.
std::unique_ptr<QSettings> Preferencias() {
  const QString arquivo = qEnvironmentVariable("KOVRA_PREFERENCIAS");
  if (!arquivo.isEmpty()) return std::make_unique<QSettings>(arquivo, QSettings::IniFormat);
  return std::make_unique<QSettings>("kovra", "kovra-host");
}

}  // namespace

void LePreferenciasDoUsuario(LoginParams &login) {
  const auto p = Preferencias();
  login.User = p->value("Login/Usuario", login.User).toString();
  login.DefaultCompany = p->value("Login/Empresa", login.DefaultCompany).toInt();
  // never chosen: the run's printer (PRINTER, CUPS's first choice; a checkout's own queue)
  const QString padrao = login.Printer.isEmpty() ? qEnvironmentVariable("PRINTER") : login.Printer;
  login.Printer = p->value("Login/Impressora", padrao).toString();
}

void GravaPreferenciasDoUsuario(const LoginParams &login) {
  const auto p = Preferencias();
  p->setValue("Login/Usuario", login.User);
  p->setValue("Login/Empresa", login.DefaultCompany);
  p->setValue("Login/Impressora", login.Printer);
}
