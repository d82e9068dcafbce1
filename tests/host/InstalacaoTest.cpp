// Where the host finds its modules and settings, the settings files that expose a secret, and
// the login window proposing the clerk's last choices.
#include "Instalacao.h"
#include "KitConfig.h"
#include "LoginDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Google Test cases that run the host's start-up helpers on temporary folders, environment
// variables and a real login dialog, and compare the results with literal values. Settings tests
// write a file first, then have the helper read it back into a fresh LoginParams, so a value can
// only arrive through storage or the environment. The QSettings path and the environment variables
// belong to the whole process, so tests that change them can affect later ones.
TEST(HostInstalacao, ModulesAndSettingsFollowWhereTheProgramRuns) {
  QTemporaryDir build;
  // The temporary QFile closes at the end of this statement and leaves an empty file, so the
  // module's presence alone marks the folder as a build.
  QFile(build.filePath("libfaturix.so")).open(QIODevice::WriteOnly);
  struct Caso {
    QString programa, modulos, configuracao;
    bool instalado;
  };
  // A build folder serves as all three paths. Otherwise the trailing bin gives way to lib/kovra,
  // while settings depend on the prefix: /opt/kovra keeps its own etc, but /usr and /tmp/stage/usr
  // use the etc beside usr.
  for (const Caso &c : {Caso{build.path(), build.path(), build.path(), false},
                        Caso{"/usr/bin", "/usr/lib/kovra", "/etc/kovra", true},
                        Caso{"/opt/kovra/bin", "/opt/kovra/lib/kovra", "/opt/kovra/etc/kovra", true},
                        Caso{"/tmp/stage/usr/bin", "/tmp/stage/usr/lib/kovra", "/tmp/stage/etc/kovra", true}}) {
    const TInstalacao i = LocalizaInstalacao(c.programa);
    EXPECT_EQ(i.PastaModulos, c.modulos) << c.programa.toStdString();
    EXPECT_EQ(i.PastaConfiguracao, c.configuracao) << c.programa.toStdString();
    EXPECT_EQ(i.Instalado, c.instalado) << c.programa.toStdString();
  }
}

TEST(HostInstalacao, ASecretInAFileEveryAccountReadsIsRefusedNamingFileAndKey) {
  struct Caso {
    const char *arquivo, *conteudo;
    QFileDevice::Permissions modo;
    const char *chave;  // the key the refusal names; nullptr: accepted
  };
  // These masks build on one another: 0600, then 0640, then 0644.
  const auto dono = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
  const auto grupo = dono | QFileDevice::ReadGroup;
  const auto todos = grupo | QFileDevice::ReadOther;
  // The first two rows differ only in mode, so reading by others is what triggers the refusal. An
  // empty Senha is no secret, and IdTokenQrCode passes although it contains TokenQrCode. The comma
  // in s3,gredo matters because QSettings reads an unquoted comma as a list, whose toString() is
  // empty.
  for (const Caso &c : {Caso{"nfceConfig.ini", "[NFCe]\nTokenQrCode=ABC123\n", todos, "TokenQrCode"},
                        Caso{"nfceConfig.ini", "[NFCe]\nTokenQrCode=ABC123\n", grupo, nullptr},
                        Caso{"nfeConfig.ini", "[NFe]\nAmbiente=2\n[Email]\nSenha=\n", todos, nullptr},
                        Caso{"nfeConfig.ini", "[NFe]\nAmbiente=2\n[Email]\nSenha=s3,gredo\n", todos, "Senha"},
                        Caso{"kovra.ini", "[Data_Base]\nROLE PASSWORD=x\n", todos, "ROLE PASSWORD"},
                        Caso{"kovra.ini", "[Conexao]\nServidor=db\n", todos, nullptr},
                        // whatever the file and the section: a bank service's password, a token
                        Caso{"kovra.ini", "[Conexao]\nServidor=db\n[CobreBemX]\nSenha=boleto\n", todos, "Senha"},
                        Caso{"integracao.conf", "[Api]\nAccessToken=abc\n", todos, "AccessToken"},
                        Caso{"nfceConfig.ini", "[NFCe]\nIdTokenQrCode=000001\n", todos, nullptr}}) {
    // A new folder for each row keeps one row's file from causing another's refusal.
    QTemporaryDir pasta;
    QFile f(pasta.filePath(c.arquivo));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.conteudo);
    f.close();
    // Set explicitly, because the mode at creation depends on the umask.
    f.setPermissions(c.modo);
    const QString recusa = ArquivoComSegredoExposto(pasta.path());
    if (!c.chave) {
      EXPECT_TRUE(recusa.isEmpty()) << c.arquivo << ": " << recusa.toStdString();
      continue;
    }
    EXPECT_TRUE(recusa.contains(f.fileName())) << recusa.toStdString();
    // The parentheses force a match on the whole key name.
    EXPECT_TRUE(recusa.contains(QString("(%1)").arg(c.chave))) << recusa.toStdString();
    EXPECT_TRUE(recusa.contains("chmod 640")) << recusa.toStdString();
  }
}

TEST(HostInstalacao, TheOfficeConnectionComesFromKovraIni) {
  QTemporaryDir pasta;
  QFile f(pasta.filePath("kovra.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("; the office's server\n[Conexao]\nServidor=db.escritorio\nPorta=6432\nBanco=kovra\nTLS=verify-full\n"
          "AutoridadeTLS=/etc/kovra/ca.pem\n");
  f.close();
  LoginParams login;
  LeConexaoDoEscritorio(pasta.path(), login);
  EXPECT_EQ(login.Server, "db.escritorio");
  EXPECT_EQ(login.Port, 6432);
  EXPECT_EQ(login.Database, "kovra");
  EXPECT_EQ(login.SslMode, "verify-full");
  EXPECT_EQ(login.SslRootCert, "/etc/kovra/ca.pem");
  // no file: the login keeps what it had
  LoginParams semArquivo;
  // This folder is never created; comparing with a default LoginParams keeps the check valid if
  // the default server changes.
  LeConexaoDoEscritorio(pasta.filePath("nada"), semArquivo);
  EXPECT_EQ(semArquivo.Server, LoginParams().Server);
}

// The clerk's choices of one login are what the next login window shows; the user is given,
// so the caret waits in the password.
TEST(HostInstalacao, TheLoginWindowProposesTheLastLogin) {
  QTemporaryDir home;
  // Must precede the save: setPath only affects QSettings objects created afterwards.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
  LoginParams anterior;
  anterior.User = "maria";
  anterior.DefaultCompany = 3;
  anterior.Printer = "KOVRA_PDF_TESTE";
  GravaPreferenciasDoUsuario(anterior);
  EXPECT_TRUE(QFile::exists(home.filePath("kovra/kovra-host.conf")));

  LoginParams proposta;
  LePreferenciasDoUsuario(proposta);
  LoginDialog dialog(proposta);
  dialog.show();
  // findChild matches type and object name and returns null otherwise, so renaming a widget in the
  // dialog crashes the test here.
  EXPECT_EQ(dialog.findChild<QLineEdit *>("Usuario")->text(), "maria");
  EXPECT_EQ(dialog.findChild<QSpinBox *>("Empresa")->value(), 3);
  EXPECT_EQ(dialog.findChild<QComboBox *>("Impressora")->currentText(), "KOVRA_PDF_TESTE");
  // focusWidget() reports the child chosen for focus even when the window is not active.
  EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QLineEdit *>("Senha"));
  // the window as the clerk sees it, for a look
  const QString telas = QString(KOVRA_BUILD_BIN_DIR) + "/../screens";
  QDir().mkpath(telas);
  dialog.grab().save(telas + "/host-login.png");
  // Nothing was edited, so the proposals must come back unchanged.
  const LoginParams escolhido = dialog.Params();
  EXPECT_EQ(escolhido.DefaultCompany, 3);
  EXPECT_EQ(escolhido.Printer, "KOVRA_PDF_TESTE");
}

// Two checkouts on one machine (each run names its own file and printer): each login window
// proposes its own checkout's last login and, before any, that checkout's printer.
TEST(HostInstalacao, EachCheckoutProposesItsOwnLastLoginAndPrinter) {
  QTemporaryDir pasta;
  // Switches both variables together. The var folder is not created here, so the save has to make
  // it.
  const auto checkout = [&](const char *nome) {
    qputenv("KOVRA_PREFERENCIAS", pasta.filePath(QString("%1/var/kovra-host.conf").arg(nome)).toUtf8());
    qputenv("PRINTER", QByteArray("KOVRA_PDF_") + nome);
  };
  checkout("um");
  LoginParams primeiro;
  LePreferenciasDoUsuario(primeiro);
  // No file exists yet for this checkout, so the printer comes from PRINTER.
  EXPECT_EQ(primeiro.Printer, "KOVRA_PDF_um");
  EXPECT_TRUE(primeiro.User.isEmpty());
  primeiro.User = "maria";
  GravaPreferenciasDoUsuario(primeiro);
  checkout("dois");
  LoginParams outro;
  LePreferenciasDoUsuario(outro);
  EXPECT_EQ(outro.Printer, "KOVRA_PDF_dois");
  EXPECT_TRUE(outro.User.isEmpty());
  checkout("um");
  LoginParams denovo;
  LePreferenciasDoUsuario(denovo);
  // The user can only come from the file saved under um, since dois was read in between and no
  // variable carries it.
  EXPECT_EQ(denovo.User, "maria");
  EXPECT_EQ(denovo.Printer, "KOVRA_PDF_um");
  // Failed EXPECT checks do not leave the test, so this cleanup still runs after them.
  qunsetenv("KOVRA_PREFERENCIAS");
  qunsetenv("PRINTER");
}
