// kovra-host printing a stand-alone note headless through a layout of the plants' kind:
// the list opened for it, the note under key 0, the host's own component and printer.
#include "HostImpressao.h"
#include "HostSession.h"
#include "ImpressaoPorNome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Grade(const QTemporaryDir &pasta) {
  QFile grade(pasta.filePath("001-NotaAvulsa.grid.txt"));
  return grade.open(QIODevice::ReadOnly) ? QString::fromUtf8(grade.readAll()) : QString();
}

TEST(ImpressaoPorNome, PrintsAStandAloneNoteUnderKeyZeroWithTheListOpen) {
  TestDatabase db;
  QTemporaryDir pasta;
  QString saida;
  qputenv("KOVRA_MODULE_DIR", KOVRA_MODULOS_TESTE);
  const auto imprime = [&](const QString &nota) {
    return Host(db, {"--call", "ex_impressao_nota_avulsa_teluma", "--note", nota, "--print-to", pasta.path()}, &saida);
  };
  EXPECT_EQ(imprime("90001"), 0) << saida.toStdString();
  const QString numero = db.Scalar("select nota_saida || ' SERIE ' || serie from kovra_mat.nota_saida where sequencial_nota_saida = 90001");
  const QString grade = Grade(pasta);
  EXPECT_TRUE(grade.contains("PROPRIEDADE 0")) << grade.toStdString();
  EXPECT_TRUE(grade.contains("NOTA " + numero)) << grade.toStdString();
  EXPECT_EQ(grade.count("NOTA "), 1) << grade.toStdString();

  // an outbound note of the invoicing run is no stand-alone note: nothing printed
  EXPECT_EQ(imprime("33001"), 4) << saida.toStdString();
  EXPECT_TRUE(saida.contains("A nota 33001 não é uma nota avulsa.")) << saida.toStdString();
  EXPECT_EQ(imprime("99999999"), 3) << saida.toStdString();
  EXPECT_TRUE(saida.contains("A nota 99999999 não existe.")) << saida.toStdString();
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).filter("NotaAvulsa").size(), 4);

  // --propriedade is the list's rural property when the layout reads it
  QTemporaryDir outra;
  EXPECT_EQ(Host(db, {"--call", "ex_impressao_nota_avulsa_teluma", "--note", "90001", "--propriedade", "7", "--print-to", outra.path()},
                 &saida),
            0)
      << saida.toStdString();
  EXPECT_TRUE(Grade(outra).contains("PROPRIEDADE 7")) << Grade(outra).toStdString();

  // a name no module of the plants exports
  qunsetenv("KOVRA_MODULE_DIR");
  EXPECT_EQ(Host(db, {"--call", "ex_impressao_nota_avulsa_inexistente", "--note", "90001", "--print-to", pasta.path()}, &saida),
            3)
      << saida.toStdString();
  EXPECT_TRUE(saida.contains("Nenhum módulo carregado exporta ex_impressao_nota_avulsa_inexistente.")) << saida.toStdString();
}

// The kinds come from the modules, each declared beside its export: a name both modules
// export takes each module's own kind, and an export declared with none is no print entry.
TEST(ImpressaoPorNome, ArgumentKindsAreReadFromTheModulesExports) {
  TestDatabase db;
  HostSession session(KOVRA_BUILD_BIN_DIR);
  LoginParams login;
  login.Server = "127.0.0.1";
  login.Port = TestDatabase::Port();
  login.Database = db.Name();
  login.User = login.Password = "faturista";
  ASSERT_TRUE(session.Login(login)) << session.Error().toStdString();
  ModuleLoader *faturix = session.LoadModule("libfaturix.so");
  ASSERT_NE(faturix, nullptr) << session.Error().toStdString();
  ModuleLoader *vendix = session.LoadModule("libvendix.so");
  ASSERT_NE(vendix, nullptr) << session.Error().toStdString();
  using A = TArgumentoImpressao;
  const struct {
    ModuleLoader *modulo;
    const char *nome;
    bool declarado;
    A tipo;
  } casos[] = {
      {faturix, "ex_ImpressaoNotaSaidaPelmora", true, A::NotaFaturada},
      {faturix, "ex_impressao_duplicata_sabrino", true, A::Duplicata},
      {faturix, "ex_impressao_nota_saida_avulsa_servico_Tovessas", true, A::AvulsaServico},
      {faturix, "ex_impressao_nota_avulsa_corvelo", true, A::NotaAvulsa},
      {faturix, "ex_impressao_nota_devolucao_osmira", true, A::NotaDevolucao},
      {faturix, "ex_impressao_certificado_sanitario_vantero", true, A::CertificadoNotaAvulsa},
      {faturix, "ex_impressao_guia_transito_vantero", true, A::GuiaNotaAvulsa},
      {vendix, "ex_impressao_certificado_sanitario_vantero", true, A::CertificadoInspecao},
      {vendix, "ex_impressao_guia_transito_avulso_calvisa", true, A::CertificadoInspecaoAvulsa},
      {faturix, "ex_imprime_boletos_nota_saida_bradesco", false, {}},  // a slip layout, called by its screen
      {faturix, "ex_banco", false, {}},                                // a screen
      {vendix, "ex_ImpressaoNotaSaidaPelmora", false, {}},             // Faturix's, not Vendix's
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.nome);
    A tipo{};
    ASSERT_EQ(ArgumentoImpressao(*c.modulo, c.nome, tipo), c.declarado);
    if (c.declarado) EXPECT_EQ(tipo, c.tipo);
  }
  A tipo{};
  // the session's answer: the first module that declares the name
  EXPECT_TRUE(ArgumentoImpressao(session, "ex_impressao_nota_avulsa_corvelo", tipo));
  EXPECT_EQ(tipo, A::NotaAvulsa);
  EXPECT_TRUE(TemArgumentoImpressao(session, "ex_impressao_certificado_sanitario_vantero", A::CertificadoInspecao));
  EXPECT_TRUE(TemArgumentoImpressao(session, "ex_impressao_certificado_sanitario_vantero", A::CertificadoNotaAvulsa));
  EXPECT_FALSE(TemArgumentoImpressao(session, "ex_impressao_nota_avulsa_corvelo", A::NotaFaturada));
  EXPECT_FALSE(ArgumentoImpressao(session, "ex_impressao_nota_avulsa_inexistente", tipo));

  // what a stand-alone layout needs beyond its kind is declared beside it as well
  const struct {
    const char *nome;
    bool bruto, propriedade;
  } tracos[] = {
      {"ex_impressao_nota_avulsa_corvelo", true, false},
      {"ex_impressao_nota_avulsa_roscalia", false, true},
      {"ex_ImpressaoNotaAvulsaRoscaliaNovo", false, true},
      {"ex_impressao_nota_avulsa_calvisa", false, false},
      {"ex_impressao_nota_avulsa_inexistente", false, false},
  };
  for (const auto &t : tracos) {
    SCOPED_TRACE(t.nome);
    EXPECT_EQ(ArquivoBrutoNotaAvulsa(session, t.nome), t.bruto);
    EXPECT_EQ(LePropriedadeDaLista(session, t.nome), t.propriedade);
  }
}

}  // namespace
