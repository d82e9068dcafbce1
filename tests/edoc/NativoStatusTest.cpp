#include "FakeTaxAuthority.h"
#include "FiscalFixtures.h"
#include "Forms.h"
#include "ModuleFixture.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc_Nativo.h"
#include "spdNFe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Company 1 (GO) on the component back end, its NF-e component at the tax-authority stand-in.
class NativoStatus : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    qputenv("KOVRA_PROGRAM_DIR", programa.path().toUtf8());
    qputenv("KOVRA_TEMP_DIR", programa.path().toUtf8());
    QFile f(programa.filePath("nfeConfig.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QString("[NFe]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                    "TimeOutConexao=2000\nTimeOutLeitura=1500\n[Servidores]\nHomologacao.Normal=%4/ws\n"
                    "Homologacao.SVCRS=%4/svc-rs\n")
                .arg(SchemaDir(), programa.path(), authority.CertFile(), authority.BaseURL())
                .toUtf8());
    f.close();
    db.Exec(QString("UPDATE kovra_nfe.parametros SET caminho_certificado = '%1', senha_certificado = '%2'"
                    " WHERE codigo_empresa = 1").arg(certs.a1, certs.password));
  }
  void TearDown() override {
    qunsetenv("KOVRA_PROGRAM_DIR");
    qunsetenv("KOVRA_TEMP_DIR");
    ModuleFixture::TearDown();
  }

  const TTestCertificates &certs = TTestCertificates::Shared();
  FakeTaxAuthority authority{SchemaDir(), certs.caPem};
  QTemporaryDir programa;
};

}  // namespace

TEST_F(NativoStatus, StatusAtMostOnceEveryThreeMinutesAndAuthorityDownInRed) {
  auto *edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
  ASSERT_NE(edoc, nullptr);
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 2008);
  db.Exec("UPDATE kovra_nfe.parametros SET qtd_dias_notificacao = 9999 WHERE codigo_empresa = 1");
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
    // The banner counts the days the certificate has left.
    const QDateTime vencimento = edoc->spdNFe->VencimentoCertificado();
    EXPECT_EQ(edoc->lblInfoDataCertificado->Caption(), vencimento.toString("dd/MM/yyyy"));
    EXPECT_EQ(edoc->lblInfoCertificado->Caption(),
              QString("Faltam %1 Dia(s) para vencer o Certificado Digital!").arg(QDate::currentDate().daysTo(vencimento.date())));
    EXPECT_EQ(edoc->lblInfoDataCertificado->Font()->Color(), clRed);
    edoc->btnAtualizaStatus->Click();
    const QString pasta = QDir::temp().filePath("edoc-nativo-grabs");
    QDir().mkpath(pasta);
    EXPECT_TRUE(f.Grab().save(QDir(pasta).filePath("banner-e-status.png")));
    EXPECT_TRUE(edoc->lblSefaz->Caption().startsWith("107 - ")) << edoc->lblSefaz->Caption().toStdString();
    EXPECT_EQ(edoc->lblScan->Caption(), "Status do serviço não consultado - SEFAZ em Operação");
    EXPECT_FALSE(edoc->btnAtualizaStatus->Enabled());
    EXPECT_TRUE(edoc->TimerAtualizaStatus->Enabled());
    edoc->btnAtualizaStatus->Click();  // pressed again within the three minutes: nothing asked
    EXPECT_EQ(authority.Requests().size(), 1u);
    edoc->TimerAtualizaStatus->Fire();
    EXPECT_TRUE(edoc->btnAtualizaStatus->Enabled());
    EXPECT_FALSE(edoc->TimerAtualizaStatus->Enabled());

    // In EPEC the button asks nothing.
    edoc->comboModo->SetItemIndex(2);
    edoc->btnAtualizaStatus->Click();
    EXPECT_EQ(authority.Requests().size(), 1u);
    edoc->comboModo->SetItemIndex(0);

    authority.Down();
    edoc->btnAtualizaStatus->Click();
    EXPECT_EQ(edoc->spdNFe->ModoOperacao(), moNormal);
    const QString ultima = edoc->RichProgresso->Lines()->Strings(edoc->RichProgresso->Lines()->Count() - 1);
    EXPECT_FALSE(ultima.isEmpty());
    EXPECT_NE(ultima, "Consultando Status do Serviço...");
    f.SetModalResult(mrCancel);
  });
  edoc->gerenciarRomaneio();
}
