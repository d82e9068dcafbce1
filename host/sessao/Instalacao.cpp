#include "Instalacao.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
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
  // as GNU's install directories: /usr keeps its settings in /etc
  i.PastaConfiguracao = (prefixo == "/usr" ? QString("/etc") : prefixo + "/etc") + "/kovra";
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

QString ArquivoComSegredoExposto(const QString &pastaConfiguracao) {
  // each file and the keys of it that hold a secret
  static const QList<std::pair<QString, QStringList>> segredos = {
      {"kovra.ini", {"Data_Base/ROLE PASSWORD"}},
      {"nfeConfig.ini", {"Email/Senha"}},
      {"nfceConfig.ini", {"NFCe/TokenQrCode", "Email/Senha"}},
      {"cteConfig.ini", {"Email/Senha"}},
      {"mdfeConfig.ini", {"Email/Senha"}},
      {"EdocNFSe.ini", {"EdocNFSe/PASSWORD"}},
      {"SAT.ini", {"SAT/Senha"}},
  };
  for (const auto &[nome, chaves] : segredos) {
    const QString arquivo = QDir(pastaConfiguracao).filePath(nome);
    struct stat info;
    if (stat(QFile::encodeName(arquivo).constData(), &info) != 0 || !(info.st_mode & S_IROTH)) continue;
    QSettings ini(arquivo, QSettings::IniFormat);
    for (const QString &chave : chaves)
      if (!ini.value(chave).toStringList().join(',').trimmed().isEmpty())
        return QString("O arquivo de configuração %1 guarda um segredo (%2) e pode ser lido por qualquer conta: "
                       "deixe-o legível só pelo dono e pelo grupo dos usuários do KOVRA "
                       "(chown root:kovra %1; chmod 640 %1).")
            .arg(arquivo, chave.section('/', -1));
  }
  return {};
}

void LePreferenciasDoUsuario(LoginParams &login) {
  QSettings p("kovra", "kovra-host");
  login.User = p.value("Login/Usuario", login.User).toString();
  login.DefaultCompany = p.value("Login/Empresa", login.DefaultCompany).toInt();
  login.Printer = p.value("Login/Impressora", login.Printer).toString();
}

void GravaPreferenciasDoUsuario(const LoginParams &login) {
  QSettings p("kovra", "kovra-host");
  p.setValue("Login/Usuario", login.User);
  p.setValue("Login/Empresa", login.DefaultCompany);
  p.setValue("Login/Impressora", login.Printer);
}
