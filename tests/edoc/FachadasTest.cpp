// The manager's action buttons on the branch's load list 29400 (notes 29400 and 29401
// authorised, 29402 in typing, 29403 cancelled) against the server's stand-in: DANFE print
// and preview through the manager, the conference report, the received document of the
// incoming-invoice screen, and the expedition notice e-mail.
#include "FakeManagerEdoc.h"
#include "ModuleFixture.h"
#include "Shell.h"
#include "U_eDoc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class Fachadas : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // the keys as the demo's dates made them
    Chave29400 = db.Scalar("SELECT chave_acesso FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 29400");
    Chave29401 = db.Scalar("SELECT chave_acesso FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 29401");
    ChaveRecebida = db.Scalar("SELECT chave_acesso_nfe FROM kovra_mat.nota_entrada WHERE codigo_empresa = 2"
                              " AND nota_entrada = 88121");
    ASSERT_EQ(ChaveRecebida.size(), 44);
    // The DANFEs are named by their keys: tests running side by side keep them apart.
    qputenv("KOVRA_WINDOWS_TEMP_DIR", temporaria.path().toUtf8());
    qputenv("KOVRA_TEMP_DIR", temporaria.path().toUtf8());
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 2").arg(fake.Port()));
    for (const auto &[numero, chave] : {std::pair{"29400", Chave29400}, std::pair{"29401", Chave29401},
                                        std::pair{"88121", ChaveRecebida}}) {
      FakeEdocDocumento d;
      d.numero = numero;
      d.serie = "1";
      d.chave = chave;
      d.situacao = "AUTORIZADA";
      d.cstat = "100";
      fake.AddDocument("nfe", d);
    }
    anterior = SetShellHandler([this](TShellVerb verbo, const QString &arquivo) { shell.push_back({verbo, arquivo}); });
  }
  void TearDown() override {
    SetShellHandler(anterior);
    delete tela;
    ModuleFixture::TearDown();
  }
  // The manager on load list 29400 with these notes ticked.
  TF_eDoc *Romaneio(std::initializer_list<double> notas) {
    delete tela;
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
    for (TTabSheet *aba : {tela->TabSheetNFe, tela->TabSheetDFe, tela->TabSheetOrdemCompra, tela->TabSheetCTe,
                           tela->TabSheetViagem, tela->TabSheetNFSe, tela->TabSheetMDFe})
      aba->SetTabVisible(false);
    tela->PageControl1->SetActivePage(tela->TabSheetRomaneio);
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 29400);
    tela->Q_Romaneio->Close();
    tela->Q_Romaneio->Open();
    const QList<double> marcadas(notas);
    for (tela->Q_Romaneio->First(); !tela->Q_Romaneio->Eof(); tela->Q_Romaneio->Next()) {
      tela->Q_Romaneio->Edit();
      tela->Q_Romaneio->FieldByName("sel")->SetAsInteger(
          marcadas.contains(tela->Q_Romaneio->FieldByName("id_nota_fiscal")->AsFloat()) ? 1 : 0);
      tela->Q_Romaneio->Post();
    }
    tela->configurarParametrosEdoc();
    return tela;
  }
  // The manager as the incoming-invoice screen opens it on the imported note 30.
  TF_eDoc *Recebido() {
    delete tela;
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
    tela->fncSetIdentificador("Ex_F_Nota_Entrada_Novo");
    tela->Q_NotasDestinadas->ParamByName("id_nota_fiscal")->SetAsFloat(30);
    tela->Q_NotasDestinadas->Open();
    tela->configurarParametrosEdoc();
    return tela;
  }
  void Parametros(int pdf, int tarja) {
    db.Exec(QString("UPDATE kovra_nfe.parametros SET imprime_documento_pdf = %1, nfe_tarja_cancelada = %2"
                    " WHERE codigo_empresa = 2").arg(pdf).arg(tarja));
  }
  QStringList Log() const {
    QStringList linhas;
    for (int i = 0; i < tela->RichProgresso->Lines()->Count(); ++i) linhas << tela->RichProgresso->Lines()->Strings(i);
    return linhas;
  }
  bool LinhaVermelha(const QString &texto) const {
    for (int i = 0; i < tela->RichProgresso->Lines()->Count(); ++i)
      if (tela->RichProgresso->Lines()->Strings(i).contains(texto)) return tela->RichProgresso->LineColor(i) == clRed;
    return false;
  }
  // The print requests the server took (ChaveNota and the rest of the query).
  QStringList Impressoes() {
    QStringList r;
    const std::vector<FakeRequest> pedidos = fake.Server().Requests();
    for (size_t i = vistos; i < pedidos.size(); ++i)
      if (pedidos[i].Path.endsWith("/nfe/imprime")) r << pedidos[i].Query;
    return r;
  }
  void EsqueceImpressoes() { vistos = fake.Server().Requests().size(); }
  // The branch's expedition auto text, its subject naming the order.
  void AutoTextoExpedicao() {
    db.Exec("INSERT INTO kovra.processo_notificacao (id_processo_notificacao, descricao, remetente_default)"
            " VALUES (7, 'Arquivo de expedição', 'expedicao@frigovale.example') ON CONFLICT DO NOTHING");
    db.Exec("INSERT INTO kovra.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)"
            " VALUES (29400, 7, 'Expedição do pedido <numero_pedido>', 'Segue o arquivo do pedido <NUMERO_PEDIDO>.')");
    db.Exec("UPDATE kovra_ven.parametros SET id_auto_texto_exped_fat_email = 29400 WHERE codigo_empresa = 2");
  }
  // An expedition file of the load list in the test's folder.
  static QString ArquivoExpedicao() {
    const QString arquivo = QDir(Pasta()).filePath("EXPEDICAO_NF29400.txt");
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("29400;CAIXA;20,5\n");
    return arquivo;
  }
  static QString Pasta() {
    const QString pasta = QDir::temp().filePath("edoc-fachadas-grabs");
    QDir().mkpath(pasta);
    return pasta;
  }
  // A click as the clerk makes it: a silent abort ends the action quietly.
  static void Clica(TControl *c) { Application->Invoke(c, [c] { c->Click(); }); }
  static int Paginas(const QString &pdf) {
    QProcess p;
    p.start("qpdf", {"--show-npages", pdf});
    p.waitForFinished();
    return p.readAllStandardOutput().trimmed().toInt();
  }
  static void Png(const QString &pdf, const QString &nome) {
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", pdf, QDir(Pasta()).filePath(nome)}), 0);
  }

  QString Chave29400, Chave29401, ChaveRecebida;
  FakeManagerEdoc fake;
  TF_eDoc *tela = nullptr;
  std::vector<std::pair<TShellVerb, QString>> shell;
  TShellHandler anterior;
  QTemporaryDir temporaria;
  size_t vistos = 0;
};

}  // namespace

// Preview of two authorised notes and one in typing: the two DANFEs from the server merged
// into one "Danfe<time>.pdf" that the desktop opens, then the note in typing on the
// conference report "Documento para Conferência".
TEST_F(Fachadas, PreviewOpensTheMergedDanfeThenTheConferenceReport) {
  Romaneio({29400, 29401, 29402});
  QStringList textos;
  dialogs.OnModal("F_Preview", [&](TForm &f) {
    textos = tela->Relatorio->PageTexts(0);
    tela->Relatorio->ExportToPdf(QDir(Pasta()).filePath("conferencia.pdf"));
    Png(QDir(Pasta()).filePath("conferencia.pdf"), "conferencia");
    EXPECT_FALSE(tela->btnPreview->Enabled());
    f.SetModalResult(mrCancel);
  });
  tela->btnPreview->Click();
  ASSERT_EQ(shell.size(), 1u) << Log().join("\n").toStdString();
  EXPECT_EQ(shell[0].first, svOpen);
  const QFileInfo danfe(shell[0].second);
  EXPECT_TRUE(QRegularExpression("^Danfe\\d{14}\\.pdf$").match(danfe.fileName()).hasMatch()) << danfe.fileName().toStdString();
  EXPECT_EQ(Paginas(danfe.filePath()), 2);
  Png(danfe.filePath(), "danfe-mesclada");
  EXPECT_TRUE(QFile::exists(QDir(RetornaDiretorioTemporario()).filePath(Chave29400 + ".pdf")));
  const QString texto = textos.join(" ");
  EXPECT_TRUE(texto.contains("Conferência")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("29402"));
  EXPECT_FALSE(texto.contains("29401"));
  EXPECT_TRUE(Log().contains("Realizando download da NF-e 29400 ..."));
  EXPECT_TRUE(Log().contains("Donwload realizado com sucesso, abrindo arquivo ..."));
  EXPECT_TRUE(tela->btnPreview->Enabled());
  EXPECT_TRUE(tela->btnImprime->Enabled());
}

// Print in both modes: PDF merges the DANFEs into one print job; printer mode asks the server
// to print each note. The note in typing is named as not printed in both, the others printed.
TEST_F(Fachadas, PrintInPdfAndPrinterModes) {
  const struct {
    int pdf;
    std::initializer_list<double> notas;
    size_t trabalhos;
    QString consulta, mensagem;
  } casos[] = {
      {1, {29400, 29401}, 1, "&url=1&ModoImpressao=PDF", "Documentos impressos na impressora padrão!"},
      {0, {29400, 29401}, 0, "&ModoImpressao=Impressora&quantidade=1&Url=0", "Documentos impressos na impressora padrão!"},
      {0, {29400, 29402}, 0, "&ModoImpressao=Impressora&quantidade=1&Url=0",
       "Os Documentos 29402 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!\r"
       "OS outros Documentos Selecionados foram impressos!"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.consulta.toStdString() + " " + QString::number(c.notas.size()).toStdString());
    Parametros(c.pdf, 0);
    Romaneio(c.notas);
    shell.clear();
    EsqueceImpressoes();
    dialogs.Answer(mrOk, c.mensagem);
    tela->btnImprime->Click();
    EXPECT_EQ(shell.size(), c.trabalhos);
    if (c.trabalhos) {
      EXPECT_EQ(shell[0].first, svPrint);
      EXPECT_EQ(Paginas(shell[0].second), 2);
    }
    const QStringList impressoes = Impressoes();
    EXPECT_TRUE(impressoes.filter(Chave29400).size() == 1 && impressoes.filter(c.consulta).size() >= 1)
        << impressoes.join("\n").toStdString();
    EXPECT_EQ(dialogs.Calls().back().Request.Text, c.mensagem);
    EXPECT_TRUE(tela->btnImprime->Enabled());
  }
}

// A note the server fails to print is named in red and the clerk is not told that all printed.
TEST_F(Fachadas, FailedNoteIsNamedInRed) {
  Parametros(0, 0);
  Romaneio({29400, 29401});
  fake.ScriptFaultOn("imprime", FakeManagerEdoc::Excecao, "EspdManImpressoraException");
  dialogs.Answer(mrOk, "Os Documentos 29400 não foram impressos! Verifique as mensagens em vermelho no campo Progresso!");
  tela->btnImprime->Click();
  EXPECT_TRUE(LinhaVermelha("NF-e 29400 não impressa")) << Log().join("\n").toStdString();
  EXPECT_FALSE(LinhaVermelha("NF-e 29401"));
  for (const auto &chamada : dialogs.Calls())
    EXPECT_FALSE(chamada.Request.Text.contains("Documentos impressos na impressora padrão!"));
  EXPECT_TRUE(tela->btnImprime->Enabled());
}

// A cancelled note with the cancelled mark on goes to the conference report "Documento
// Cancelado"; with no printer on this machine the report is not printed and the note is named.
TEST_F(Fachadas, CancelledNotePrintsOnTheReportMarkedCancelled) {
  Parametros(0, 1);
  Romaneio({29403});
  dialogs.Answer(mrOk, "Os Documentos 29403 não foram impressos!");
  tela->btnImprime->Click();
  ASSERT_TRUE(tela->Relatorio);
  const QString texto = tela->Relatorio->PageTexts(0).join(" ");
  EXPECT_TRUE(texto.contains("Cancelado")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("29403"));
  EXPECT_FALSE(texto.contains("Conferência"));
  tela->Relatorio->ExportToPdf(QDir(Pasta()).filePath("cancelado.pdf"));
  Png(QDir(Pasta()).filePath("cancelado.pdf"), "cancelado");
  EXPECT_TRUE(LinhaVermelha("Relatório de conferência não impresso")) << Log().join("\n").toStdString();
  EXPECT_TRUE(Impressoes().isEmpty());

  // Without the mark the cancelled note is neither printed nor previewed.
  Parametros(0, 0);
  Romaneio({29403});
  dialogs.Answer(mrOk, "Os Documentos 29403 não serão impressos");
  tela->btnImprime->Click();
  dialogs.Answer(mrOk, "ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!");
  tela->btnPreview->Click();
}

// The address in the reply is followed only on the manager's own host, and the file is kept
// only when it is a PDF: the refusal is logged in red and nothing is opened.
TEST_F(Fachadas, ReplyAddressOnAnotherHostOrNotAPdfIsRefused) {
  const struct {
    QString endereco, recusa;
  } casos[] = {
      {QString("http://localhost:%1/ManagerAPIWeb/pdf?tipo=nfe&handle=1").arg(fake.Port()), "não pertence ao servidor configurado"},
      {"http://192.0.2.7/danfe.pdf", "não pertence ao servidor configurado"},
      {fake.BaseURL() + "/ManagerAPIWeb/xmls?tipo=nfe", "não devolveu o arquivo PDF solicitado"},
  };
  for (const auto &c : casos) {
    SCOPED_TRACE(c.endereco.toStdString());
    Romaneio({29400});
    QFile::remove(QDir(RetornaDiretorioTemporario()).filePath(Chave29400 + ".pdf"));
    shell.clear();
    fake.ScriptReply(c.endereco, "imprime");
    tela->previewFacade();
    EXPECT_TRUE(shell.empty());
    EXPECT_TRUE(LinhaVermelha(c.recusa)) << Log().join("\n").toStdString();
    EXPECT_FALSE(QFile::exists(QDir(RetornaDiretorioTemporario()).filePath(Chave29400 + ".pdf")));
  }
}

// The imported supplier's note from the incoming-invoice screen: preview opens its DANFE,
// print goes to the manager's printer, export saves the stored XML; an error reply stops in red.
TEST_F(Fachadas, ReceivedDocumentPreviewPrintAndExport) {
  Recebido();
  ASSERT_TRUE(tela->documentoDestinadoAtivo());
  tela->btnPreview->Click();
  EXPECT_EQ(tela->vTipo, "Visualizar");
  ASSERT_EQ(shell.size(), 1u) << Log().join("\n").toStdString();
  EXPECT_TRUE(QFileInfo(shell[0].second).fileName().startsWith("Danfe"));
  EXPECT_TRUE(Log().contains("Realizando download da NF-e 88121 ..."));

  dialogs.Answer(mrOk, "Documento impresso na impressora padrão!");
  tela->btnImprime->Click();
  EXPECT_EQ(Impressoes().filter("ModoImpressao=Impressora&quantidade=1&Url=0").filter(ChaveRecebida).size(), 1);

  const QString destino = QDir(Pasta()).filePath("recebida.xml");
  QFile::remove(destino);
  dialogs.AnswerFile(destino);
  tela->btnExportaXML->Click();
  QFile salvo(destino);
  ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
  EXPECT_TRUE(salvo.readAll().contains("NFe" + ChaveRecebida.toUtf8()));
  EXPECT_EQ(dialogs.Calls().back().Request.Value, "NFe" + ChaveRecebida + ".xml");
  EXPECT_TRUE(Log().contains("Documento eletrônico salvo na pasta selecionada..."));

  shell.clear();
  fake.ScriptFaultOn("imprime", FakeManagerEdoc::Excecao, "EspdManHandleNotFoundException");
  tela->btnPreview->Click();
  EXPECT_TRUE(shell.empty());
  EXPECT_TRUE(LinhaVermelha("EspdManHandleNotFoundException")) << Log().join("\n").toStdString();

  db.Exec("DELETE FROM kovra_fis.mde_xmlnfe");
  tela->btnExportaXML->Click();
  EXPECT_TRUE(LinhaVermelha("Documento eletrônico ainda não disponibilizado pela Sefaz..."));
}

// The expedition file is queued for the sender outside the modules: message and attachment
// together, not sent yet; without a template nothing is queued; a failure leaves neither.
TEST_F(Fachadas, ExpeditionNoticeQueuesMessageAndAttachmentTogether) {
  // the note's order gives the subject its number
  db.Exec("UPDATE kovra_mat.nota_saida SET sequencial_pedido = 29200 WHERE sequencial_romaneio = 29400");
  Romaneio({29400});
  const QString arquivo = ArquivoExpedicao();
  const auto notificacoes = [&] {
    return db.Scalar("SELECT count(*) FROM kovra.notificacao WHERE id_processo_notificacao = 7");
  };
  // The branch without its expedition text.
  db.Exec("UPDATE kovra_ven.parametros SET id_auto_texto_exped_fat_email = NULL WHERE codigo_empresa = 2");
  tela->enviarEmailArquivoExpedicao(arquivo, "compras@cliente.example", 2, "29400");
  EXPECT_FALSE(tela->vExisteAutoTexto);
  EXPECT_TRUE(LinhaVermelha("porque o Auto Texto não foi configurado!"));
  EXPECT_EQ(notificacoes(), "0");

  AutoTextoExpedicao();
  tela->enviarEmailArquivoExpedicao(arquivo, "compras@cliente.example", 2, "29400");
  EXPECT_TRUE(tela->vExisteAutoTexto);
  EXPECT_EQ(db.Scalar("SELECT remetente || '|' || destinatario || '|' || enviado || '|' || tabela || '|' || chave || '|' ||"
                      " codigo_empresa || '|' || tipo FROM kovra.notificacao WHERE id_processo_notificacao = 7"),
            "expedicao@frigovale.example|compras@cliente.example|0|KOVRA_NFE.NOTA_FISCAL|29400|2|E");
  EXPECT_EQ(db.Scalar("SELECT a.nome_arquivo || '|' || convert_from(a.anexo, 'UTF8') FROM kovra.notificacao_anexo a,"
                      " kovra.notificacao n WHERE a.id_notificacao = n.id_notificacao AND n.id_processo_notificacao = 7"),
            "EXPEDICAO_NF29400.txt|29400;CAIXA;20,5\n");
  EXPECT_EQ(db.Scalar("SELECT assunto FROM kovra.notificacao WHERE id_processo_notificacao = 7"), "Expedição do pedido 27300");

  tela->enviarEmailArquivoExpedicao(QDir(Pasta()).filePath("nao-existe.txt"), "compras@cliente.example", 2, "29400");
  EXPECT_TRUE(LinhaVermelha("não foi possível gerar na Notificação o Layout da Expedição"));
  EXPECT_EQ(notificacoes(), "1");
  EXPECT_FALSE(Database1()->InTransaction());
}

// Inside a caller's transaction the expedition notice joins it: nothing of the caller is
// committed, a notice whose file the database refuses takes back only its own message, the
// caller's rollback takes the notice too.
TEST_F(Fachadas, ExpeditionNoticeBelongsToTheCallersTransaction) {
  Romaneio({29400});
  AutoTextoExpedicao();
  const QString arquivo = ArquivoExpedicao();
  const QString notificacoes = "SELECT count(*) FROM kovra.notificacao WHERE id_processo_notificacao = 7";
  const QString anexos = "SELECT count(*) FROM kovra.notificacao_anexo";
  const QString placa = "SELECT placa_veiculo FROM kovra_ven.romaneio WHERE sequencial_romaneio = 29400";
  const QString antes = db.Scalar(placa), anexosAntes = db.Scalar(anexos);
  TDatabase *banco = Database1();
  banco->StartTransaction();
  banco->Execute("UPDATE kovra_ven.romaneio SET placa_veiculo = 'XYZ9K88' WHERE sequencial_romaneio = 29400");
  tela->enviarEmailArquivoExpedicao(arquivo, "compras@cliente.example", 2, "29400");
  EXPECT_TRUE(banco->InTransaction());
  EXPECT_EQ(Visto(notificacoes), "1");
  EXPECT_EQ(db.Scalar(notificacoes), "0") << "nothing committed behind the caller";
  EXPECT_EQ(db.Scalar(placa), antes);
  // the database refuses the second notice's file, once its message is written
  db.Exec("SELECT setval('kovra.sq_notificacao_anexo', " +
          Visto("SELECT max(id_notificacao_anexo) FROM kovra.notificacao_anexo") + ", false)");
  tela->enviarEmailArquivoExpedicao(arquivo, "outro@cliente.example", 2, "29400");
  EXPECT_TRUE(LinhaVermelha("não foi possível gerar na Notificação o Layout da Expedição"));
  EXPECT_TRUE(banco->InTransaction()) << "the caller's transaction goes on";
  EXPECT_EQ(Visto(notificacoes), "1");
  EXPECT_EQ(Visto(placa), "XYZ9K88");
  banco->Rollback();  // the caller fails after the notice
  EXPECT_EQ(db.Scalar(notificacoes), "0");
  EXPECT_EQ(db.Scalar(anexos), anexosAntes);
  EXPECT_EQ(db.Scalar(placa), antes);
}

// The routing: on the CT-e and trip tabs every action works on the ticked CT-e and says so when
// there is none; Resolve and the status button refuse or do nothing as the screen's state says.
TEST_F(Fachadas, CTeTabsRouteToTheTickedCTe) {
  Romaneio({29400});
  for (TTabSheet *aba : {tela->TabSheetCTe, tela->TabSheetViagem}) {
    SCOPED_TRACE(aba->Caption().toStdString());
    for (TTabSheet *t : {tela->TabSheetMDFe, tela->TabSheetCTe, tela->TabSheetViagem, tela->TabSheetNFSe})
      t->SetTabVisible(t == aba);
    tela->PageControl1->SetActivePage(aba);
    for (TButton *b : {tela->btnImprime, tela->btnPreview, tela->btnExportaXML, tela->btnReenviaEmail}) {
      dialogs.Answer(mrOk, b == tela->btnImprime || b == tela->btnPreview ? "Nenhum Documento Selecionado para ser Impresso!"
                                                                          : "Selecione uma CTe para prosseguir!");
      Clica(b);
    }
  }
  tela->TabSheetNFSe->SetTabVisible(false);
  tela->PageControl1->SetActivePage(tela->TabSheetRomaneio);
  tela->FSemControle = true;
  dialogs.Answer(mrOk, "Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle.");
  Clica(tela->btnResolve);
  EXPECT_EQ(tela->btnAtualiza->Hint(), "Consulta e Atualiza Status Serviço");
}
