// The load list's follow-ups end to end on the demo configuration: load list 32300 of the
// branch (company 2) sent through the document-manager stand-in, then the documents button, the
// delivery receipts, the carrier's e-mail and the customer's expedition file; and the golden
// pages of the printed documents (receipts, fuelling orders, pallet voucher, pending stubs).
// PDFs and page images go to the temporary folder's "edoc-e2e32" for looking at.
#include "GoldenFile.h"
#include "FakeManagerEdoc.h"
#include "FakeTaxAuthority.h"
#include "FiscalFixtures.h"
#include "ModuleFixture.h"
#include "U_ControleTipoDocumento.h"
#include "U_Preview.h"
#include "U_eDoc.h"
#include "U_eDoc_Impressao_Comprovantes.h"

#include <Printers.h>
#include <ReportComponents.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

namespace {

class FollowUps : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    pasta = QDir::temp().filePath("edoc-e2e32");
    QDir().mkpath(pasta);
    // The expedition files are named by the note: a temporary folder of this test's own.
    anteriorTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temporario.path().toUtf8());
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1").arg(fake.Port()));
  }
  void TearDown() override {
    qputenv("TMPDIR", anteriorTmp);
    ModuleFixture::TearDown();
  }
  QString Pasta() const { return pasta; }
  void Png(const QString &pdf, const QString &nome) {
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf,
                                             QDir(Pasta()).filePath(nome)}),
              0);
  }
  static QStringList Paginas(TCustomReport *r) {
    QStringList paginas;
    for (int p = 0; r && p < r->PageCount(); ++p) paginas << r->PageTexts(p).join("\n");
    return paginas;
  }
  // The page texts against their golden file, the day's date, the authority's keys and
  // protocols and the times of the run masked.
  static void ConfereGolden(const QStringList &paginas, const QString &nome) {
    QString texto = paginas.join("\n====\n") + "\n";
    // The demo's rows are dated from the day it is loaded: dates as days from today.
    const QRegularExpression data("\\b\\d{2}/\\d{2}/\\d{4}\\b");
    for (auto m = data.globalMatch(texto); m.hasNext();) {
      const QString achada = m.next().captured();
      const QDate d = QDate::fromString(achada, "dd/MM/yyyy");
      if (!d.isValid()) continue;
      const qint64 dias = d.daysTo(CurrentDate());
      texto.replace(achada, dias == 0 ? QString("<hoje>") : QString("<hoje-%1>").arg(dias));
    }
    texto.replace(QRegularExpression("\\b\\d{44}\\b"), "<chave>");
    texto.replace(QRegularExpression("(\\d{4} ){10}\\d{4}"), "<chave>");
    texto.replace(QRegularExpression("\\b\\d{15}\\b"), "<protocolo>");
    texto.replace(QRegularExpression("\\b\\d{2}:\\d{2}(:\\d{2})?\\b"), "<hora>");
    ExpectGoldenFile(QStringLiteral(KOVRA_E2E32_GOLDEN_DIR "/") + nome, texto);
  }
  static QStringList Log(TF_eDoc *tela) {
    QStringList linhas;
    for (int i = 0; i < tela->RichProgresso->Lines()->Count(); ++i) linhas << tela->RichProgresso->Lines()->Strings(i);
    return linhas;
  }

  FakeManagerEdoc fake;
  QTemporaryDir temporario;
  QString pasta;
  QByteArray anteriorTmp;
};

}  // namespace

// Demo load list 32300 opened from the invoicing's door: its two notes sent with "Envia" and
// authorised by the tax-authority stand-in; the send queues the carrier's list of notes to its
// two addresses and the customer's ";" expedition file to its billing address; then the
// documents button and the delivery receipts of the load.
TEST_F(FollowUps, DemoLoadListFromAuthorisationToItsDocuments) {
  const TTestCertificates &certs = TTestCertificates::Shared();
  FakeTaxAuthority authority(SchemaDir(), certs.caPem);
  QFile ini(temporario.filePath("nfeConfig.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write(QString("[NFe]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                    "TimeOutConexao=2000\nTimeOutLeitura=5000\n[Servidores]\nHomologacao.Normal=%4/ws\n")
                .arg(SchemaDir(), temporario.path(), authority.CertFile(), authority.BaseURL())
                .toUtf8());
  ini.close();
  fake.UseFiscalEngine({ini.fileName(), "11222333000262", "MT", certs.a1, certs.password});

  auto *tela = dynamic_cast<TF_eDoc *>(CriaGerenciadorEdoc(0, 2));
  ASSERT_NE(tela, nullptr);
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 32300);
  QStringList log, comprovantes;
  const QString pdf = QDir(Pasta()).filePath("comprovantes-32300");
  QFile::remove(pdf + "-comprovante.pdf");
  dialogs.OnModal("F_eDoc", [&](TForm &f) {
    EXPECT_TRUE(tela->TabSheetRomaneio->TabVisible());
    for (tela->Q_Romaneio->First(); !tela->Q_Romaneio->Eof(); tela->Q_Romaneio->Next()) {
      tela->Q_Romaneio->Edit();
      tela->Q_Romaneio->FieldByName("sel")->SetAsInteger(1);
      tela->Q_Romaneio->Post();
    }
    tela->btnEnviaClick(tela->btnEnvia);
    f.SetBounds(0, 0, 1000, 605);
    EXPECT_TRUE(f.Grab().save(QDir(Pasta()).filePath("aba-romaneio.png")));
    log << Log(tela);

    // The load's slips are settled in the demo: the documents only warn of them.
    tela->RichProgresso->Clear();
    dialogs.Answer(mrOk, "Os Títulos a Receber estão baixados!");
    Application->Invoke(tela, [&] { tela->btnDocumentos->Click(); });
    log << Log(tela);

    tela->FArquivoComprovantes = pdf;
    dialogs.OnModal("TF_eDoc_Impressao_Comprovantes", [](TForm &d) {
      auto &c = dynamic_cast<TF_eDoc_Impressao_Comprovantes &>(d);
      c.cbxComprovanteEntrega->SetChecked(true);
      c.cbxRelacaoCanhotos->SetChecked(false);
      c.vVisualiza = false;
      c.SetModalResult(mrOk);
    });
    tela->btnComprovantes->Click();
    comprovantes = Paginas(tela->ppComprovante);
    f.SetModalResult(mrCancel);
  });
  tela->gerenciarRomaneio();
  const QString texto = log.join("\n");

  // Authorised through the fiscal engine.
  EXPECT_EQ(Committed("select string_agg(situacao, ',' order by id_nota_fiscal) from kovra_nfe.nota_fiscal"
                      " where id_nota_fiscal in (32300, 32301)"),
            "A,A")
      << texto.toStdString();
  for (const FakeEdocDocumento &d : fake.Documents("nfe")) EXPECT_EQ(d.situacao, "AUTORIZADA") << d.motivo.toStdString();

  // The carrier's list: one message to each of its two addresses with both notes.
  EXPECT_EQ(Committed("select string_agg(destinatario || '|' || assunto || '|' || enviado, '#' order by id_notificacao)"
                      " from kovra.notificacao where id_processo_notificacao = 32300"),
            "expedicao@serraazul.example|Romaneio 32300 - placa QBX3E21|0#"
            "trafego@serraazul.example|Romaneio 32300 - placa QBX3E21|0");
  const QString corpo = Committed("select min(mensagem) from kovra.notificacao where id_processo_notificacao = 32300");
  EXPECT_TRUE(corpo.contains("Nota: 32300") && corpo.contains("Nota: 32301") &&
              corpo.contains("TRANSPORTES RIO VERDE LTDA") && !corpo.contains('<'))
      << corpo.toStdString();

  // The customer's expedition file of each note, with its message, to the billing address.
  EXPECT_EQ(Committed("select string_agg(n.destinatario || '|' || n.chave || '|' || n.enviado || '|' || a.nome_arquivo,"
                      " '#' order by n.chave) from kovra.notificacao n join kovra.notificacao_anexo a using (id_notificacao)"
                      " where n.id_processo_notificacao = 7"),
            "recebimento@atacadaoco.example|32300|0|EXPEDICAO_NF32300.txt#"
            "recebimento@atacadaoco.example|32301|0|EXPEDICAO_NF32301.txt");
  EXPECT_EQ(Committed("select string_agg(convert_from(a.anexo, 'LATIN1'), '' order by n.chave) from kovra.notificacao n"
                      " join kovra.notificacao_anexo a using (id_notificacao) where n.id_processo_notificacao = 7"),
            "000032300;1001;PICANHA BOVINA;18,450;20261214;FRIGOVALE\r\n"
            "000032300;1001;PICANHA BOVINA;19,125;20261214;FRIGOVALE\r\n"
            "000032301;1003;CONTRA FILE;24,300;20261215;FRIGOVALE\r\n");
  EXPECT_TRUE(texto.contains("Envio de email com o Layout da Expedição finalizado.")) << texto.toStdString();
  EXPECT_TRUE(QDir(temporario.path()).entryList({"EXPEDICAO_NF*"}).isEmpty());

  // The delivery receipts of the load on one page: the first receipt of the page is the
  // first copy, the second one the second copy.
  ASSERT_TRUE(QFile::exists(pdf + "-comprovante.pdf")) << texto.toStdString();
  ASSERT_EQ(comprovantes.size(), 1);
  const QString todas = comprovantes.join("\n");
  const qsizetype segunda = todas.indexOf("2a. Via");
  EXPECT_TRUE(todas.indexOf("1a. Via") < todas.indexOf("NFE 32300") && segunda > todas.indexOf("NFE 32300") &&
              segunda < todas.indexOf("NFE 32301"))
      << todas.toStdString();
  ConfereGolden(comprovantes, "comprovantes-32300.txt");
  Png(pdf + "-comprovante.pdf", "comprovantes-32300");
}

// Demo load list 32600 (company 1) and trip 30200: the pallet voucher and the pending stubs the
// documents button shows, and the trip's fuelling orders, as golden pages, PDFs and images.
TEST_F(FollowUps, PrintedDocumentsOfTheLoadAndTheTrip) {
  QTemporaryDir corrente;
  const QString anterior = QDir::currentPath();
  QDir::setCurrent(corrente.path());
  qputenv("KOVRA_DRIVE_C", corrente.path().toLocal8Bit());
  printers::SetPortTarget("PRN", corrente.filePath("PRN"));
  db.Exec("UPDATE kovra.config_kovra SET imprime_duplicata = NULL");
  db.Exec("UPDATE kovra_fin.conta_corrente SET tipo_remessa = 'SM', id_conta_plugboleto = NULL");
  db.Exec("UPDATE kovra_ven.parametros SET imprime_canhoto_pendente_fat = 1, canhoto_pendente_dias = 5 WHERE codigo_empresa = 1");
  db.Exec("UPDATE kovra_fin.titulo_receber SET data_baixa = trunc(oracle.sysdate()) WHERE sequencial_titulo_receber = 32601");
  auto *tela = new TF_eDoc(nullptr);
  tela->AfterConstruction();

  // The load-list tab on 32600 with both notes ticked.
  for (TTabSheet *aba : {tela->TabSheetNFe, tela->TabSheetDFe, tela->TabSheetOrdemCompra, tela->TabSheetCTe,
                         tela->TabSheetViagem, tela->TabSheetNFSe, tela->TabSheetMDFe})
    aba->SetTabVisible(false);
  tela->PageControl1->SetActivePage(tela->TabSheetRomaneio);
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 32600);
  tela->Q_Romaneio->Close();
  tela->Q_Romaneio->Open();
  for (tela->Q_Romaneio->First(); !tela->Q_Romaneio->Eof(); tela->Q_Romaneio->Next()) {
    tela->Q_Romaneio->Edit();
    tela->Q_Romaneio->FieldByName("sel")->SetAsInteger(1);
    tela->Q_Romaneio->Post();
  }
  std::map<QString, QStringList> paginas;
  dialogs.Answer(mrOk, "Os Títulos a Receber estão baixados!");
  for (int i = 0; i < 2; ++i)
    dialogs.OnModal("F_Preview", [&](TForm &f) {
      TCustomReport *r = static_cast<TF_Preview &>(f).ppViewer1->Report();
      paginas[r ? r->Name() : QString("?")] = Paginas(r);
      f.SetModalResult(mrCancel);
    });
  Application->Invoke(tela, [&] { tela->btnDocumentos->Click(); });
  ASSERT_EQ(paginas.size(), 2u);
  EXPECT_TRUE(paginas["ValePallet"].join(" ").contains("VALE PALLET"));
  ConfereGolden(paginas["ValePallet"], "vale-pallet.txt");
  ConfereGolden(paginas["ppRelatorio"], "canhotos-pendentes.txt");
  tela->Q_ValePallet->Close();
  tela->Q_ValePallet->ParamByName("id_nota_fiscal")->SetAsFloat(32600);
  tela->Q_ValePallet->Open();
  tela->ValePallet->ExportToPdf(QDir(Pasta()).filePath("vale-pallet.pdf"));
  Png(QDir(Pasta()).filePath("vale-pallet.pdf"), "vale-pallet");
  tela->Q_Relatorio->Close();
  tela->Q_Relatorio->Open();
  tela->ppRelatorio->ExportToPdf(QDir(Pasta()).filePath("canhotos-pendentes.pdf"));
  Png(QDir(Pasta()).filePath("canhotos-pendentes.pdf"), "canhotos-pendentes");

  // The trip's fuelling orders, two to a page.
  LimpaClausulaIn(14);
  InsereClausulaIn(14, 30200);
  QStringList abastecimento;
  dialogs.OnModal("F_eDoc", [&](TForm &f) {
    tela->btnSelecionaTodos->Click();
    dialogs.OnModal("F_Preview", [&](TForm &p) {
      abastecimento = Paginas(static_cast<TF_Preview &>(p).ppViewer1->Report());
      p.SetModalResult(mrCancel);
    });
    tela->previewAbastecimentoViagem(false);
    tela->ppRViagemAbastecimento->ExportToPdf(QDir(Pasta()).filePath("abastecimento.pdf"));
    f.SetModalResult(mrCancel);
  });
  tela->gerenciarViagem();
  EXPECT_TRUE(abastecimento.join(" ").contains("ORDEM DE ABASTECIMENTO"));
  ConfereGolden(abastecimento, "abastecimento-30200.txt");
  Png(QDir(Pasta()).filePath("abastecimento.pdf"), "abastecimento");

  delete tela;
  QDir::setCurrent(anterior);
  qunsetenv("KOVRA_DRIVE_C");
  printers::SetPortTarget("PRN", "");
}
