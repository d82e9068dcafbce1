/*
 * Drives the manager window against a scripted authority and checks what it shows about the
 * service status and the digital certificate. Database rows and settings are changed first, then a
 * callback is queued with dialogs.OnModal, and only then does gerenciarRomaneio or gerenciarNFe
 * open the window. The checks run inside the callback while the window is open; its last step sets
 * mrCancel, so that the window closes and the manager call returns. The requests recorded by
 * authority show whether a click reached the service.
 */
#include "Forms.h"
#include "NativoAutoridade.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc_Nativo.h"
#include "spdNFe.h"

#include <QDir>
#include <QFile>

namespace {

// Adds nothing to its base; googletest takes the suite name from the fixture class, so the tests
// below are reported under NativoStatus.
class NativoStatus : public NativoAutoridade {};

}  // namespace

// One click sends one request, disables the button and starts the timer; when the timer fires, the
// button is enabled again and the timer stops. The test walks through that cycle, then a mode that
// sends nothing, and last a failing connection.
TEST_F(NativoStatus, StatusAtMostOnceEveryThreeMinutesAndAuthorityDownInRed) {
  auto *edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
  ASSERT_NE(edoc, nullptr);
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 2008);
  // A notice period of 9999 days makes the banner appear without tying the test to the expiry date
  // of the certificate in use.
  db.Exec("UPDATE kovra_nfe.parametros SET qtd_dias_notificacao = 9999 WHERE codigo_empresa = 1");
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
    // The banner counts the days the certificate has left.
    const QDateTime vencimento = edoc->spdNFe->VencimentoCertificado();
    EXPECT_EQ(edoc->lblInfoDataCertificado->Caption(), vencimento.toString("dd/MM/yyyy"));
    // beside the caption that names it, neither overlapping the other nor the banner's text
    auto *legenda = dynamic_cast<TLabel *>(edoc->FindComponent("lblDataCertificado"));
    ASSERT_NE(legenda, nullptr);
    EXPECT_EQ(legenda->Caption(), "Data Certificado");
    // Left plus Width is a label's right edge. Equality passes, so the labels may touch but not
    // overlap. The sizeHint check catches a caption that needs more room than its label has and
    // would be cut off.
    EXPECT_LE(edoc->lblInfoCertificado->Left() + edoc->lblInfoCertificado->Width(), legenda->Left());
    EXPECT_LE(legenda->Left() + legenda->Width(), edoc->lblInfoDataCertificado->Left());
    EXPECT_LE(legenda->Widget()->sizeHint().width(), legenda->Width());
    // The days are counted between calendar dates, so the hour of expiry plays no part: a
    // certificate that ends tomorrow gives 1 at whatever time the test runs.
    EXPECT_EQ(edoc->lblInfoCertificado->Caption(),
              QString("Faltam %1 Dia(s) para vencer o Certificado Digital!").arg(CurrentDate().daysTo(vencimento.date())));
    EXPECT_EQ(edoc->lblInfoDataCertificado->Font()->Color(), clRed);
    edoc->btnAtualizaStatus->Click();
    const QString pasta = QDir::temp().filePath("edoc-nativo-grabs");
    QDir().mkpath(pasta);
    EXPECT_TRUE(f.Grab().save(QDir(pasta).filePath("banner-e-status.png")));
    EXPECT_EQ(edoc->lblSefaz->Caption(), "Serviço em operação");
    EXPECT_EQ(edoc->Label22->Caption(), "Situação SVC-RS");  // the company's state, GO
    EXPECT_EQ(edoc->lblScan->Caption(), "Status do serviço não consultado - SEFAZ em Operação");
    EXPECT_FALSE(edoc->btnAtualizaStatus->Enabled());
    EXPECT_TRUE(edoc->TimerAtualizaStatus->Enabled());
    edoc->btnAtualizaStatus->Click();  // pressed again within the three minutes: nothing asked
    EXPECT_EQ(authority.Requests().size(), 1u);
    // Firing the timer by hand replaces the real wait and must leave it stopped, since it is
    // started again by the next query.
    edoc->TimerAtualizaStatus->Fire();
    EXPECT_TRUE(edoc->btnAtualizaStatus->Enabled());
    EXPECT_FALSE(edoc->TimerAtualizaStatus->Enabled());

    // In EPEC the button asks nothing.
    edoc->comboModo->SetItemIndex(2);
    edoc->btnAtualizaStatus->Click();
    EXPECT_EQ(authority.Requests().size(), 1u);
    edoc->comboModo->SetItemIndex(0);

    // Both servers unreachable: each label says so, the log keeps why.
    authority.Down();
    edoc->btnAtualizaStatus->Click();
    // A failed query changes the labels only; the component stays in normal mode and does not go
    // into contingency by itself.
    EXPECT_EQ(edoc->spdNFe->ModoOperacao(), moNormal);
    EXPECT_EQ(edoc->lblSefaz->Caption(), "Não foi possível verificar o status do serviço");
    EXPECT_EQ(edoc->lblScan->Caption(), "Não foi possível verificar o status do serviço");
    // Lines are numbered from 0, so Count minus 1 is the newest. Only the beginning is compared,
    // because the reason after the colon depends on the connection error.
    const QString ultima = edoc->RichProgresso->Lines()->Strings(edoc->RichProgresso->Lines()->Count() - 1);
    EXPECT_TRUE(ultima.startsWith("Não foi possível verificar o status do serviço: ")) << ultima.toStdString();
    EXPECT_TRUE(f.Grab().save(QDir(pasta).filePath("status-sem-servidor.png")));
    f.SetModalResult(mrCancel);
  });
  edoc->gerenciarRomaneio();
}

// A stand-alone note of the demo company, whose notice period is 30 days: the certificate
// that expires within them shows its banner and its date in red.
TEST_F(NativoStatus, StandAloneNoteShowsTheCertificateBannerWithinTheNoticeDays) {
  auto *edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
  ASSERT_NE(edoc, nullptr);
  ASSERT_EQ(db.Scalar("SELECT qtd_dias_notificacao FROM kovra_nfe.parametros WHERE codigo_empresa = 1"), "30");
  // Without this flag a window that never opened would skip the checks in the callback and the
  // test would still pass.
  bool mostrou = false;
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
    mostrou = true;
    const int dias = CurrentDate().daysTo(edoc->spdNFe->VencimentoCertificado().date());
    ASSERT_LT(dias, 30);
    EXPECT_TRUE(edoc->TabSheetNFe->TabVisible());
    EXPECT_EQ(edoc->lblInfoCertificado->Caption(), QString("Faltam %1 Dia(s) para vencer o Certificado Digital!").arg(dias));
    EXPECT_EQ(edoc->lblInfoDataCertificado->Font()->Color(), clRed);
    const QString pasta = QDir::temp().filePath("edoc-nativo-grabs");
    QDir().mkpath(pasta);
    EXPECT_TRUE(f.Grab().save(QDir(pasta).filePath("nfe-certificado-a-vencer.png")));
    f.SetModalResult(mrCancel);
  });
  // The call returns the note it was given even though the window was cancelled.
  EXPECT_EQ(edoc->gerenciarNFe(24001).id_nota, 24001);
  EXPECT_TRUE(mostrou);
}

// The failure panel takes the place of the progress and the manager's groups and turns the
// actions off; 100 characters are shown small, 99 large after two line breaks; an expired
// certificate in a reply is named there, any other reply hides it.
TEST_F(NativoStatus, CommunicationPanelSizesItsTextAndHoldsTheActions) {
  auto *edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
  ASSERT_NE(edoc, nullptr);
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 1001);
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
    // The limit applies to the message alone: 99 characters plus the four of the two line breaks
    // make 103 in the box, and the text is still shown large.
    const QString cem(100, 'x'), noventaENove(99, 'x');
    edoc->exibirStatusComunicacao(true, cem);
    EXPECT_EQ(edoc->MemoMensagemFalhaComunicacao->Text(), cem);
    EXPECT_EQ(edoc->MemoMensagemFalhaComunicacao->Font()->Size(), 8);
    EXPECT_EQ(edoc->MemoMensagemFalhaComunicacao->Font()->Style(), 0);
    edoc->exibirStatusComunicacao(true, noventaENove);
    EXPECT_EQ(edoc->MemoMensagemFalhaComunicacao->Text(), "\r\n\r\n" + noventaENove);
    EXPECT_EQ(edoc->MemoMensagemFalhaComunicacao->Font()->Size(), 12);
    EXPECT_EQ(edoc->MemoMensagemFalhaComunicacao->Font()->Style(), int(fsBold));

    // The text is cut out of the reply: what stands before "certificado" and from the hyphen on is
    // dropped, while the space before the hyphen stays. With "Atenção! " in front it has 52
    // characters, below 100, hence the two line breaks.
    EXPECT_TRUE(edoc->verificaCertificadoVencido("Rejeicao: certificado vencido em 01/12/2026 23:59:59 - renove o certificado"));
    EXPECT_EQ(edoc->MemoMensagemFalhaComunicacao->Text(), "\r\n\r\nAtenção! certificado vencido em 01/12/2026 23:59:59 ");
    EXPECT_TRUE(edoc->pnlStatusComunicacaoManager->Visible());
    EXPECT_FALSE(edoc->GroupBoxProgresso->Visible());
    EXPECT_FALSE(edoc->GroupBoxEdoc->Visible());
    EXPECT_FALSE(edoc->btnEnvia->Enabled());
    // The documents button is the exception: it stays usable while the panel is shown.
    EXPECT_TRUE(edoc->btnDocumentos->Enabled());
    const QString pasta = QDir::temp().filePath("edoc-nativo-grabs");
    QDir().mkpath(pasta);
    EXPECT_TRUE(f.Grab().save(QDir(pasta).filePath("painel-comunicacao.png")));

    EXPECT_FALSE(edoc->verificaCertificadoVencido("107 - Servico em Operacao"));
    EXPECT_FALSE(edoc->pnlStatusComunicacaoManager->Visible());
    EXPECT_TRUE(edoc->GroupBoxEdoc->Visible());
    EXPECT_TRUE(edoc->btnEnvia->Enabled());
    f.SetModalResult(mrCancel);
  });
  edoc->gerenciarRomaneio();
}

// An NFC-e asks its own service through the NFC-e component, as the screen opens (its mode box
// only "Normal") and behind "Atualiza"; a stopped service shows the authority's reason.
TEST_F(NativoStatus, NfceAsksItsServiceThroughTheNfceComponent) {
  QFile ini(programa.filePath("nfceConfig.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write(QString("[NFCe]\nAmbiente=2\nDiretorioEsquemas=%1\nAutoridadeServidor=%2\nTimeOutConexao=2000\n"
                    "TimeOutLeitura=1500\n[Servidores]\nHomologacao.Normal=%3/nfce\n")
                .arg(SchemaDir(), authority.CertFile(), authority.BaseURL())
                .toUtf8());
  // Closing flushes the buffered text to disk, which has to happen before the manager is created
  // and looks for its settings.
  ini.close();
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET modelo = '65' WHERE id_nota_fiscal = 24001");
  auto *edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
  ASSERT_NE(edoc, nullptr);
  // Reads the recorded requests anew at each call, in their order, so the same lambda serves
  // before and after the click.
  const auto caminhos = [&] {
    QStringList r;
    for (const FakeAuthorityRequest &p : authority.Requests()) r << p.Path;
    return r;
  };
  bool mostrou = false;
  dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
    mostrou = true;
    ASSERT_TRUE(edoc->spdNFCe);
    EXPECT_EQ(edoc->comboModo->Items()->Count(), 1);
    EXPECT_EQ(edoc->lblSefaz->Caption(), "Serviço em operação");
    // The path joins the base address from the settings, ending in /nfce, with the service name.
    // One entry before any click is the query made on opening.
    EXPECT_EQ(caminhos(), QStringList{"/nfce/NFeStatusServico4"});

    // Scripted only now, so that the opening query still gets the normal reply and the next one
    // gets the stoppage.
    FakeAuthorityScript parado;
    parado.cStat = "108";
    parado.xMotivo = "Servico Paralisado Momentaneamente (curto prazo)";
    authority.ScriptService("NFeStatusServico4", parado);
    // The query on opening does not start the waiting time: this click still goes out as a second
    // request, and it is the click that disables the button and starts the timer.
    edoc->btnAtualizaStatus->Click();
    EXPECT_EQ(caminhos(), (QStringList{"/nfce/NFeStatusServico4", "/nfce/NFeStatusServico4"}));
    EXPECT_EQ(edoc->lblSefaz->Caption(), parado.xMotivo);
    EXPECT_FALSE(edoc->btnAtualizaStatus->Enabled());
    EXPECT_TRUE(edoc->TimerAtualizaStatus->Enabled());
    const QString pasta = QDir::temp().filePath("edoc-nativo-grabs");
    QDir().mkpath(pasta);
    EXPECT_TRUE(f.Grab().save(QDir(pasta).filePath("nfce-status.png")));
    f.SetModalResult(mrCancel);
  });
  edoc->gerenciarNFe(24001);
  EXPECT_TRUE(mostrou);
}
