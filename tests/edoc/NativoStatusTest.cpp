#include "Forms.h"
#include "NativoAutoridade.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc_Nativo.h"
#include "spdNFe.h"

#include <QDir>

namespace {

class NativoStatus : public NativoAutoridade {};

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
