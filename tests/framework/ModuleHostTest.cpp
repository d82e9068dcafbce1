// The module as the host runs it: kovra-host, headless, loads a build of the invoicing
// module that carries one failing test screen.
#include "KitConfig.h"
#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Runs the whole chain in a separate process, so everything is judged by its exit code, its output
// and what it leaves in the database.
TEST(ModuleInHost, SessionRowsSetLanguageAndCompanyAndAFailingScreenReachesTheErrorForm) {
  TestDatabase db;
  QTemporaryDir modules;
  const QString bin = KOVRA_BUILD_BIN_DIR;
  // The probe build is linked under the regular module's name, and KOVRA_MODULE_DIR below points
  // the host at this folder.
  ASSERT_TRUE(QFile::link(bin + "/libfaturix_probe.so", modules.filePath("libfaturix.so")));
  ASSERT_TRUE(QFile::link(bin + "/libvendix.so", modules.filePath("libvendix.so")));

  QProcess host;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("KOVRA_PASSWORD", "faturista");
  env.insert("KOVRA_MODULE_DIR", modules.path());
  env.insert("KOVRA_LANGUAGE", "2");
  env.insert("KOVRA_COMPANY", "2");
  env.insert("TZ", "America/Sao_Paulo");  // the server's clock, as on the plant's desktops
  host.setProcessEnvironment(env);
  host.start(bin + "/kovra-host",
             {"--headless", "--server", "127.0.0.1", "--port", QString::number(TestDatabase::Port()), "--database",
              db.Name(), "--user", "faturista", "--call", "ex_teste_erro", "--modal", "--grab",
              modules.filePath("grabs")});
  // Gives up after 60 seconds; the output is read only once the process has ended.
  ASSERT_TRUE(host.waitForFinished(60000));
  // Both streams are joined, so the checks do not depend on which one a line was written to.
  const QString out = QString::fromUtf8(host.readAllStandardOutput() + host.readAllStandardError());
  // The failing screen still gives exit code 0, because its error ends in the error form.
  EXPECT_EQ(host.exitCode(), 0) << out.toStdString();
  EXPECT_TRUE(out.contains("idioma=2 DEFAULT COMPANY=2 empresa=2")) << out.toStdString();
  EXPECT_TRUE(out.contains(QRegularExpression("grab: .*Teste_de_erro\\.png"))) << out.toStdString();
  EXPECT_TRUE(out.contains(QRegularExpression("grab: .*Mensagem\\.png"))) << out.toStdString();
  EXPECT_TRUE(out.contains(QString::fromUtf8("F_Erro: Registro já cadastrado! Verifique os dados informados.")))
      << out.toStdString();
  // The host's rows for language and company were consumed, and that deletion was committed.
  EXPECT_EQ(db.Scalar("select count(*) from kovra.kovra_session"), "0");
}
