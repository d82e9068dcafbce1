#include "Clipbrd.h"
#include "FakeManagerEdoc.h"
#include "Forms.h"
#include "ModuleFixture.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc.h"

#include "spdNFe.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// The branch (company 2) hands its documents to a stand-in of the server.
class ManagerEdoc : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // Needs the base SetUp first, since it writes through db. The port is already known here
    // because fake is a member and is built before SetUp runs.
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 2").arg(fake.Port()));
  }
  void TearDown() override {
    // The screen goes before the base fixture is torn down. A test that never made one leaves tela
    // null, and deleting null does nothing.
    delete tela;
    ModuleFixture::TearDown();
  }
  TF_eDoc *NovaTela() {
    // Replaces the previous screen, so a pointer to the old form or to one of its controls is dead
    // after this call. Tests that open several screens in turn read the controls through tela
    // afresh.
    delete tela;
    tela = new TF_eDoc(nullptr);
    // A separate step after the constructor; both ways this fixture has of making a screen pass
    // through here, so neither yields a half-prepared form.
    tela->AfterConstruction();
    return tela;
  }
  // A screen on one of the branch's load-list notes, connected to the server.
  TF_eDoc *Tela() {
    NovaTela();
    // Both parameters are set before Open, because the query takes their values when it is opened.
    tela->Q_NFe->ParamByName("id_nota_fiscal")->SetAsFloat(20);
    tela->Q_NFe->ParamByName("codigo_pais")->SetAsFloat(1058);
    tela->Q_NFe->Open();
    tela->configurarParametrosEdoc();
    return tela;
  }
  // The screen's grab when it is shown modally, closed at once.
  void Grava(const QString &nome) {
    // Only registers the handler, so it must come before the call that shows the form. The name is
    // captured by value because the lambda runs after Grava has returned.
    dialogs.OnModal("F_eDoc", [nome](TForm &f) {
      const QString pasta = QDir::temp().filePath("edoc-grabs");
      QDir().mkpath(pasta);
      // EXPECT, not ASSERT: a failed ASSERT would return from the lambda before the modal result
      // is set, and the form would stay open.
      EXPECT_TRUE(f.Grab().save(QDir(pasta).filePath(nome + ".png")));
      f.SetModalResult(mrCancel);
    });
  }

  FakeManagerEdoc fake;
  // Owned by the fixture through this raw pointer; NovaTela and TearDown are the places that
  // delete it.
  TF_eDoc *tela = nullptr;
};

}  // namespace

TEST_F(ManagerEdoc, FactoryOpensTheManagerScreenOnlyForAnExactM) {
  IImplementsEdoc *edoc = CriaGerenciadorEdoc(0, 2);
  // The factory returns the interface, so the cast recovers the concrete form to compare it with
  // the global F_eDoc.
  EXPECT_EQ(dynamic_cast<TF_eDoc *>(edoc), F_eDoc);
  // ParametrosEdocEmpresa takes no company: it is read after the factory call for company 2 and is
  // expected to hold that branch's data.
  EXPECT_EQ(ParametrosEdocEmpresa().CNPJ, "11222333000262");
  EXPECT_EQ(ParametrosEdocEmpresa().UF, "MT");
  EXPECT_EQ(RetornaFusoHorarioUF("MT"), "-04:00");
  EXPECT_EQ(RetornaMensageiroEmpresa(1), "N");
}

TEST_F(ManagerEdoc, CookieCarriesTheCallersTaxNumberAndRefusesSeparators) {
  Tela();
  EXPECT_EQ(tela->Manager.ServerURL(), QString("http://127.0.0.1:%1").arg(fake.Port()));
  // The four values travel inside one cookie, joined by "&" and ended by ";". A setting containing
  // such a character would change how the server splits the cookie, which is why the password
  // 'a&b' further down is refused.
  EXPECT_EQ(tela->IdHTTP1->Request.CustomHeaders,
            QStringList{"Cookie: ManagerAPIWeb=cnpj=11222333000262&grupo=FRIGOVALE&usuario=demo&senha=demo;"});
  // A tax number passed in takes the place of the company's own in the cookie, which is rebuilt by
  // this call.
  tela->configurarParametrosEdoc(QString("99888777000100"));
  EXPECT_TRUE(tela->IdHTTP1->Request.CustomHeaders.first().contains("cnpj=99888777000100&"));
  db.Exec("UPDATE kovra_nfe.parametros SET edoc_senha = 'a&b' WHERE codigo_empresa = 2");
  dialogs.Answer(mrOk, "caractere não permitido");
  tela->configurarParametrosEdoc();
  // The box reports the forbidden character without showing the password that contains it.
  EXPECT_FALSE(dialogs.Texts().last().contains("a&b"));
  // A host written with its scheme keeps it (the demo's "http://127.0.0.1" above); a bare
  // host is reached over https.
  for (const auto &[host, endereco] : {std::pair{"https://manager.local", "https://manager.local"},
                                       {" manager.local ", "https://manager.local"},
                                       {"127.0.0.1", "https://127.0.0.1"}}) {
    // The password goes back to 'demo' in the same update; with 'a&b' still stored, configuring
    // would stop at the refused character and the host would not be tested.
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_senha = 'demo', edoc_host = '%1' WHERE codigo_empresa = 2")
                .arg(host));
    tela->configurarParametrosEdoc();
    EXPECT_EQ(tela->Manager.ServerURL(), QString("%1:%2").arg(endereco).arg(fake.Port())) << host;
  }
}

TEST_F(ManagerEdoc, MissingSettingShowsItsBoxAndSendsNothing) {
  db.Exec("UPDATE kovra_nfe.parametros SET edoc_delimitador = NULL WHERE codigo_empresa = 2");
  // Queued before Tela(), because the settings are validated inside it.
  dialogs.Answer(mrOk, "Atenção! Delimitador não configurado!");
  Tela();
  EXPECT_TRUE(dialogs.Texts().last().startsWith("Ocorreu um erro ao configurar os Parâmetros do eDoc."));
  EXPECT_TRUE(tela->Manager.ServerURL().isEmpty());
  EXPECT_THROW(tela->Manager.Get("/ManagerAPIWeb/nfe/status"), Exception);
  EXPECT_TRUE(fake.Server().Requests().empty());
}

TEST_F(ManagerEdoc, FormBodiesAreEncodedAsTheServerReadsThem) {
  Tela();
  const QString tx2 = "NumLote=7\r\nFormato=tx2\r\nINCLUIR\r\nnNF_B08=501\r\nserie_B07=1\r\n"
                      "xNome=AÇOUGUE & CIA = LTDA\r\nSALVAR\r\n";
  // Campo encodes the whole tx2 as the value of one field, so the line breaks, "&" and "=" inside
  // it cannot be taken for form separators. validaException turns an error reply into an
  // exception, which would fail the test here.
  tela->validaException(tela->Manager.Post("/ManagerAPIWeb/nfe/envia", {TConexaoManagerEdoc::Campo("arquivo", tx2)}));
  const FakeRequest envio = fake.Server().LastRequest();
  // The first "=" stays raw because it separates the field's name from its value; the one in
  // NumLote=7 becomes %3D and the line break becomes %0D%0A.
  EXPECT_TRUE(envio.Body.startsWith("arquivo=NumLote%3D7%0D%0AFormato%3Dtx2"));
  // Spaces become "+", and "Ç" is sent as its two UTF-8 bytes, C3 87.
  EXPECT_TRUE(envio.Body.contains("A%C3%87OUGUE+%26+CIA+%3D+LTDA"));
  EXPECT_EQ(envio.Header("Accept"), "*/*");
  EXPECT_EQ(envio.Header("Content-Language"), "pt-br");
  EXPECT_EQ(envio.Header("Content-Type"), "application/x-www-form-urlencoded");
  // ASSERT stops the test when nothing was stored, since the next line indexes element 0.
  ASSERT_EQ(fake.Documents("nfe").size(), 1u);
  // A copy taken at this moment. Later changes to the stored document, such as its justification,
  // have to be read from fake again.
  const FakeEdocDocumento doc = fake.Documents("nfe")[0];
  EXPECT_EQ(doc.numero, "501");
  EXPECT_EQ(doc.chave.size(), 44);
  EXPECT_TRUE(doc.tx2.contains("AÇOUGUE & CIA = LTDA"));

  // A justification with "&" stays one field.
  tela->Manager.Post("/ManagerAPIWeb/nfe/cancela",
                 {"ChaveNota=" + doc.chave + "&" + TConexaoManagerEdoc::Campo("Justificativa", "erro & acerto de preço"), "CNPJ=1",
                  "Grupo=G"});
  // In the list above, the first item already holds two fields joined by a raw "&", and only the
  // justification went through Campo. Without that encoding the text would be cut at "erro ".
  EXPECT_EQ(fake.Documents("nfe")[0].justificativa, "erro & acerto de preço");

  // The e-mail request is one encoded text: no raw "=" or "&" between its fields.
  const QString resposta = tela->Manager.PostTexto(
      "/ManagerAPIWeb/nfe/email", {"EmailDestinatario=a@b.com", "ChaveNota=" + doc.chave, "Assunto=NF-e & boleto"});
  EXPECT_TRUE(resposta.startsWith("OK,"));
  const QByteArray corpo = fake.Server().LastRequest().Body;
  // Unlike Post, PostTexto encodes the joined fields as a whole, separators included. The
  // recipient found in the stored document shows that the server side can still split them after
  // decoding.
  EXPECT_FALSE(corpo.contains('=') || corpo.contains('&'));
  EXPECT_EQ(fake.Documents("nfe")[0].emails, QStringList{"a@b.com"});
}

TEST_F(ManagerEdoc, ConsultAnswersTheFieldsInOrderAndTheReaderTakesThemByPosition) {
  Tela();
  tela->Manager.Post("/ManagerAPIWeb/nfe/envia", {TConexaoManagerEdoc::Campo("arquivo", "NumLote=9\nINCLUIR\nnNF_B08=77\nSALVAR\n")});
  const QString linha = tela->Manager.Get("/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,nnf,"
                                      "xmldestinatario&Visao=TspdNFe&Filtro=lote=9");
  // Positions count from 1 in the order of Campos: 1 nprotenvio, 2 chave, 3 cstat, 4 xmotivo, 5
  // situacao, 6 nnf, 7 xmldestinatario. Reordering the list in the query moves the numbers used
  // here.
  EXPECT_EQ(tela->campoRetorno(linha, 3), "100");
  EXPECT_EQ(tela->campoRetorno(linha, 5), "AUTORIZADA");
  EXPECT_EQ(tela->campoRetorno(linha, 6), "77");
  const QString xml = TConexaoManagerEdoc::XmlRetorno(tela->campoRetorno(linha, 7), "</nfeProc>");
  EXPECT_TRUE(xml.startsWith("<nfeProc>") && xml.endsWith("</nfeProc>")) << xml.toStdString();
  EXPECT_EQ(tela->campoRetorno("a|b", 5), "");  // a short line gives empty fields
  EXPECT_EQ(tela->campoRetorno("a|b", 2), "b");
  // No match is answered with a sentence, not an empty text, so a caller must not take a non-empty
  // reply as a found document.
  EXPECT_EQ(tela->Manager.Get("/ManagerAPIWeb/nfe/consulta?Campos=chave&Filtro=lote=10"), "Nenhum registro encontrado");
  // Encoded query values are read as well.
  const QString chave = tela->campoRetorno(linha, 2);
  EXPECT_EQ(tela->Manager.Get("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nnf&Filtro=chave%3D" + chave), "77");
  // With url=1 the reply is the address of the PDF rather than the document itself.
  EXPECT_TRUE(tela->Manager.Get("/ManagerAPIWeb/nfe/imprime?ChaveNota=" + chave + "&url=1&ModoImpressao=PDF")
                  .startsWith(fake.BaseURL() + "/ManagerAPIWeb/pdf?"));
  EXPECT_EQ(tela->configuracaoManager("NFE"), "0");
  EXPECT_EQ(tela->configuracaoManager("NFSE"), "");
}

TEST_F(ManagerEdoc, ErrorRepliesRaiseClassAndMessage) {
  Tela();
  // Two readers of the same reply: this one returns whether it is an error, while validaException
  // throws. Both let an "OK|" reply through.
  EXPECT_FALSE(tela->validaExceptionSemRetornarExcecao("OK|tudo certo"));
  EXPECT_NO_THROW(tela->validaException("OK|tudo certo"));
  fake.ScriptFault(FakeManagerEdoc::Excecao, "EspdManNFeHandleNotFoundException");
  const QString retorno = tela->Manager.Get("/ManagerAPIWeb/nfe/status");
  try {
    tela->validaException(retorno);
    // Reached only if nothing was thrown. FAIL records the failure and returns from the test, so
    // the catch below does not hide it.
    FAIL();
  } catch (const Exception &E) {
    // The exception text is the server's class name, a space and its message, taken from the
    // reply's separate fields.
    EXPECT_EQ(QString::fromUtf8(E.what()), "EspdManNFeHandleNotFoundException Falha simulada em status");
  }
  EXPECT_TRUE(tela->validaExceptionSemRetornarExcecao("erro|exception|x"));
  fake.ScriptFault(FakeManagerEdoc::ErroHTTP);
  try {
    // An HTTP error status is raised by Get itself, with no validaException call, unlike the error
    // above, which arrived as an ordinary reply text.
    tela->Manager.Get("/ManagerAPIWeb/nfe/status");
    FAIL();
  } catch (const Exception &E) {
    EXPECT_EQ(QString::fromUtf8(E.what()), "Erro HTTP 500 do Manager eDoc em /ManagerAPIWeb/nfe/status");
  }
  // A held reply ends at the read time-out, naming the path.
  tela->IdHTTP1->ReadTimeout = 300;
  // The hold of 2000 is far longer than the read time-out of 300, so the client gives up first.
  fake.ScriptFault(FakeManagerEdoc::Retida, {}, 2000);
  try {
    tela->Manager.Get("/ManagerAPIWeb/nfe/status");
    FAIL();
  } catch (const Exception &E) {
    EXPECT_EQ(QString::fromUtf8(E.what()), "Tempo esgotado aguardando o Manager eDoc em /ManagerAPIWeb/nfe/status");
  }
  // A wrong password is refused by the server, and no error text carries it.
  db.Exec("UPDATE kovra_nfe.parametros SET edoc_senha = 'outra' WHERE codigo_empresa = 2");
  // The cookie still carries the old password until the settings are read again.
  tela->configurarParametrosEdoc();
  const QString recusa = tela->Manager.Get("/ManagerAPIWeb/nfe/status");
  // The refusal comes back as a reply text, so Get does not throw and the caller has to test the
  // answer.
  EXPECT_TRUE(tela->validaExceptionSemRetornarExcecao(recusa));
  EXPECT_FALSE(recusa.contains("outra"));
}

TEST_F(ManagerEdoc, CertificateBanner) {
  Tela();
  // The query is closed before its parameter changes, so that Open runs it again for company 2.
  tela->Q_Parametros->Close();
  tela->Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(2);
  tela->Q_Parametros->Open();
  const QDate hoje = CurrentDate();
  // Days from today against the expected banner: 30 warns, 50 is far enough away to leave the
  // label empty, 0 has its own text and a negative count means expired.
  const std::pair<int, QString> casos[] = {{30, "Faltam 30 Dia(s) para vencer o Certificado Digital!"},
                                           {50, ""},
                                           {0, "O Certificado Digital Vence Hoje!"},
                                           {-3, "O Certificado Digital expirou!"}};
  for (const auto &[dias, banner] : casos) {
    // The expiry carries a time, yet the case of 0 days expects "Vence Hoje" at whatever hour the
    // test runs, so the comparison has to go by calendar day.
    fake.SetCertificateExpiry("nfe", hoje.addDays(dias).toString("dd/MM/yyyy") + " 10:00:00");
    tela->VerificaVencimentoCertificado("nfe");
    EXPECT_EQ(tela->lblInfoCertificado->Caption(), banner) << dias;
  }
  // An empty date and an unreadable one end differently: the first is reported in the label, the
  // second in a message box.
  fake.SetCertificateExpiry("nfe", "");
  tela->VerificaVencimentoCertificado("nfe");
  EXPECT_EQ(tela->lblInfoCertificado->Caption(), "Data de Validade do Certificado não encontrada!");
  fake.SetCertificateExpiry("nfe", "não é data");
  dialogs.Answer(mrOk, "Não foi possível localizar o certificado digital.");
  tela->VerificaVencimentoCertificado("nfe");
}

TEST_F(ManagerEdoc, EpecTimerSeriesPausedServiceAndBillingDate) {
  Tela();
  db.Exec("UPDATE kovra_nfe.parametros SET ativa_controle_epec = 1, controle_epec_intervalo = 5 WHERE codigo_empresa = 2");
  // Closed so that the next use reads the row just updated instead of the one already loaded.
  tela->Q_Parametros->Close();
  tela->HabilitarControleContingenciaEPEC(true);
  EXPECT_TRUE(tela->TimerStandBy->Enabled());
  // The setting is in minutes and the timer in milliseconds: 5 x 60 x 1000 = 300000.
  EXPECT_EQ(tela->TimerStandBy->Interval(), 300000);
  // A note still pending in EPEC shows the alert while the form is Normal.
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'P', forma_emissao = 4,"
          " chave_acesso = '51261211222333000262550010000005021000000219' WHERE id_nota_fiscal = 21");
  tela->TrataIndicadoresContingencia(1);
  EXPECT_TRUE(tela->pnlAlerta->Visible());
  EXPECT_EQ(tela->lblTextoDocumentosPendentes->Caption(), "Documentos em Contingência não Autorizados: 1 (Transmitir)");
  tela->carregarMotivosContingencia(" Sem sinal ;; SEFAZ fora ");
  // Reasons are separated by ";" and empty parts are dropped: the text splits into three parts,
  // the middle one is empty, and two items remain. None is preselected, hence the index of -1
  // below.
  EXPECT_EQ(tela->ComboBoxMotivoContingencia->Items()->Count(), 2);
  EXPECT_EQ(tela->ComboBoxMotivoContingencia->ItemIndex(), -1);
  db.Exec("UPDATE kovra_nfe.parametros SET controle_epec_intervalo = 0 WHERE codigo_empresa = 2");
  tela->Q_Parametros->Close();
  dialogs.Answer(mrOk, "Intervalo para o Controle de Contingência EPEC não configurado");
  // An interval of 0 shows the box and then aborts. The timer started earlier in this test must
  // also be off afterwards, or it would keep running on the old interval.
  EXPECT_THROW(tela->HabilitarControleContingenciaEPEC(true), EAbort);
  EXPECT_FALSE(tela->TimerStandBy->Enabled());

  // With the flag true, the accepted series run from 920 to 969 inclusive; 919 and 970 are the
  // nearest values outside. With the flag false, series 1 passes.
  for (int serie : {919, 970}) EXPECT_THROW(TF_eDoc::validaSeriePessoaFisica(serie, true), Exception);
  for (int serie : {920, 969}) EXPECT_NO_THROW(TF_eDoc::validaSeriePessoaFisica(serie, true));
  EXPECT_NO_THROW(TF_eDoc::validaSeriePessoaFisica(1, false));

  // Code and wording must both match: 108 with "em operação" is not a pause, while 109 in lower
  // case and without accents is.
  EXPECT_TRUE(tela->servicoSefazParalisado("108|Serviço Paralisado Momentaneamente"));
  EXPECT_TRUE(tela->servicoSefazParalisado("109|servico paralisado sem previsao"));
  EXPECT_FALSE(tela->servicoSefazParalisado("108|Serviço em operação"));
  // The two recognised pauses each wrote one line to the progress log, and the third call wrote
  // none.
  EXPECT_EQ(tela->RichProgresso->Lines()->Count(), 2);
  EXPECT_EQ(tela->RichProgresso->LineColor(0), clRed);

  const QString hoje = CurrentDate().toString("dd/MM/yyyy");
  const QString ontem = CurrentDate().addDays(-1).toString("dd/MM/yyyy");
  const QString amanha = CurrentDate().addDays(1).toString("dd/MM/yyyy");
  EXPECT_NO_THROW(TF_eDoc::validaControleDataFaturamento(nullptr, hoje, hoje, 2));
  // Billing date, note date, expected text. The last pair has equal dates and still fails, because
  // yesterday has no opened billing day; matching dates alone are not enough.
  const std::tuple<QString, QString, const char *> recusas[] = {
      {hoje, ontem, "não pertence a mesma data de faturamento"},
      {hoje, amanha, "maior que a Data do Faturamento"},
      {ontem, ontem, "não foi aberta"}};
  for (const auto &[faturamento, nota, mensagem] : recusas) {
    dialogs.Answer(mrOk, mensagem);
    EXPECT_THROW(TF_eDoc::validaControleDataFaturamento(nullptr, faturamento, nota, 2), EAbort) << mensagem;
  }
  // The same pair of dates that passed above is now refused, because the billing day itself is
  // closed.
  db.Exec("UPDATE kovra_fis.controle_data_faturamento SET situacao = 'F' WHERE codigo_empresa = 2");
  dialogs.Answer(mrOk, "está Fechada");
  EXPECT_THROW(TF_eDoc::validaControleDataFaturamento(nullptr, hoje, hoje, 2), EAbort);
}

TEST_F(ManagerEdoc, LogLinesAuditLineAndTheBoxOfCountry5860) {
  Tela();
  tela->exibirLog("Enviando...", clBlack);
  tela->exibirLog("Autorizada", clGreen);
  EXPECT_EQ(tela->RichProgresso->LineStyle(0), 0);
  // Black progress lines keep the plain style, while the coloured result line is bold.
  EXPECT_EQ(tela->RichProgresso->LineStyle(1), fsBold);
  db.Exec("UPDATE kovra.config_kovra SET codigo_pais_empresa = 5860");
  tela->exibirLog("Enviando...", clBlack);  // no box for a progress line
  dialogs.Answer(mrOk, "Ocorreu um erro ao tentar executar o processo solicitado.");
  tela->exibirLog("Rejeitada", clRed);

  // The audit line binds its texts and stays when the caller rolls back.
  Database1()->StartTransaction();
  // The apostrophe in d'Oeste would end a quoted literal if the text were pasted into the SQL.
  tela->Registra_Log_Retorno("F_eDoc", "insert", "MDF-e d'Oeste; enviado");
  // The row survives this rollback only if it was written outside the caller's transaction.
  Database1()->Rollback();
  EXPECT_EQ(Committed("select observacao from kovra.log_kovra where form = 'F_eDoc'"), "MDF-e d'Oeste; enviado");

  // The replication-mode stand-in records its calls.
  TQuery rpl;
  rpl.SetDatabaseName("Data_Base");
  rpl.SQL()->Add("BEGIN KOVRA.PKG_RPL.ENABLE_REPLICATION_MODE; KOVRA.PKG_RPL.DISABLE_REPLICATION_MODE; END;");
  rpl.ExecSQL();
  // Ordering by quando makes the expected text fix the sequence of the two calls as well as their
  // presence.
  EXPECT_EQ(Committed("select string_agg(acao, ',' order by quando) from kovra.pkg_rpl_chamada"),
            "ENABLE_REPLICATION_MODE,DISABLE_REPLICATION_MODE");
}

TEST_F(ManagerEdoc, ScreensAsTheClerkSeesThem) {
  // Set before the screen opens, because the banner is filled in while gerenciarNFe runs.
  fake.SetCertificateExpiry("nfe", CurrentDate().addDays(30).toString("dd/MM/yyyy") + " 10:00:00");
  Grava("gerenciarNFe");
  // Returns once the modal form has closed. The form object itself lives on in tela, so its
  // controls can still be inspected below.
  const TNFe nfe = NovaTela()->gerenciarNFe(20);
  EXPECT_EQ(nfe.id_nota, 20);
  EXPECT_EQ(nfe.situacao, "D");
  EXPECT_EQ(nfe.descricao_situacao, "Em Digitação");
  EXPECT_FALSE(tela->FSemControle);
  EXPECT_TRUE(tela->Panel1->Visible());
  EXPECT_EQ(tela->lblInfoCertificado->Caption(), "Faltam 30 Dia(s) para vencer o Certificado Digital!");

  LimpaClausulaIn(14);
  // The load list reaches the screen through the rows stored under key 14, not as an argument. The
  // count further down shows that those rows are used up by the call.
  InsereClausulaIn(14, 2001);
  Grava("gerenciarRomaneio");
  NovaTela()->gerenciarRomaneio();
  EXPECT_TRUE(tela->TabSheetRomaneio->TabVisible());
  EXPECT_FALSE(tela->TabSheetNFe->TabVisible());
  EXPECT_EQ(db.Scalar("select count(*) from kovra.clausula_in_sessao where chave = 14"), "0");

  Grava("gerenciarOrdemCompra");
  NovaTela()->gerenciarOrdemCompra(1);
  EXPECT_EQ(tela->Q_OrdemCompra->FieldByName("SEL")->AsInteger(), 1);  // a note in typing comes ticked

  Grava("notaRecebida");
  // The identifier has to be set before gerenciarNFe: with it the note is shown as a received
  // document, on the DFe tab, with export offered and sending hidden.
  NovaTela()->fncSetIdentificador("Ex_F_Nota_Entrada_Novo");
  tela->gerenciarNFe(30);
  EXPECT_TRUE(tela->TabSheetDFe->TabVisible());
  EXPECT_EQ(tela->TabSheetDFe->Caption(), " NFe ");
  EXPECT_FALSE(tela->btnEnvia->Visible());
  EXPECT_TRUE(tela->btnExportaXML->Visible());

  // Without NF-e: the printing panel in place of the operations.
  db.Exec("UPDATE kovra_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 2");
  Grava("semNFe");
  NovaTela()->gerenciarNFe(20);
  EXPECT_FALSE(tela->Panel1->Visible());
  EXPECT_TRUE(tela->Pnl_Impressao->Visible());
  // Put back because the stopped-server case below opens the same note and expects the normal
  // operations.
  db.Exec("UPDATE kovra_ven.parametros SET utiliza_nfe = 1 WHERE codigo_empresa = 2");

  // The server stopped: no control, the failure panel, and Envia and Cancela refuse.
  db.Exec("UPDATE kovra_nfe.parametros SET edoc_porta = 1 WHERE codigo_empresa = 2");
  dialogs.Answer(mrOk, "Não foi possível localizar o certificado digital.");
  Grava("servidorParado");
  NovaTela()->gerenciarNFe(20);
  EXPECT_TRUE(tela->FSemControle);
  EXPECT_TRUE(tela->lblStatusComunicacao->Caption().startsWith("Atenção! Falha de comunicação com o Manager eDoc!"));
  // Each click shows its own refusal, so an answer is queued before each of the two.
  dialogs.Answer(mrOk, "Processo sem Controle");
  tela->btnCancelaClick(tela->btnCancela);
  dialogs.Answer(mrOk, "Processo sem Controle");
  tela->btnEnviaClick(tela->btnEnvia);
}

// The note's access key: its label opens the pop-up whose item copies the key to the clipboard.
TEST_F(ManagerEdoc, AccessKeyOfTheShownNoteIsCopied) {
  // Stored before Tela() opens the note's query, otherwise the screen would hold the row without
  // this key.
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET chave_acesso = '52261211222333000181550010000000201000000207'"
          " WHERE id_nota_fiscal = 20");
  Tela();
  // The lookup is by component name, so renaming the control on the form breaks it. The cast gives
  // null for a missing or different component, and the ASSERT stops the test before it is used.
  auto *rotulo = dynamic_cast<TControl *>(tela->FindComponent("DBTextCHAVE_ACESSO"));
  ASSERT_NE(rotulo, nullptr);
  EXPECT_TRUE(bool(rotulo->OnClick));
  auto *copiar = dynamic_cast<TMenuItem *>(tela->FindComponent("CopiarChaveAcesso1"));
  ASSERT_NE(copiar, nullptr);
  EXPECT_EQ(copiar->Caption(), "Copiar Chave Acesso");
  // Emptied first so that text left on the clipboard cannot satisfy the check.
  Clipboard()->SetAsText("");
  copiar->Click();
  EXPECT_EQ(Clipboard()->AsText(), "52261211222333000181550010000000201000000207");
}

TEST_F(ManagerEdoc, NoteNotFoundLeavesTheResultAndWarns) {
  dialogs.Answer(mrOk, "Nenhum documento eletrônico (Próprio) a ser gerenciado");
  // An unknown note shows the warning and returns a TNFe whose id is still 0, which callers can
  // test for.
  const TNFe nfe = NovaTela()->gerenciarNFe(999);
  EXPECT_EQ(nfe.id_nota, 0);
  LimpaClausulaIn(14);
  NovaTela()->gerenciarRomaneio();  // nothing to show, nothing shown
}

TEST_F(ManagerEdoc, PrintingPreferenceIsTheUsersOwn) {
  // Captures this and not the value of tela, because NovaTela replaces the screen after the
  // handler is registered; the pointer is read when the form shows.
  dialogs.OnModal("F_eDoc", [this](TForm &f) {
    EXPECT_FALSE(tela->CheckUtilizaImpressaoEdoc->Checked());
    EXPECT_FALSE(tela->ComboBoxImpressoras->Visible());
    // Ticking the box is what fills the printer list. "PDF" is selected until the user picks
    // another entry.
    tela->CheckUtilizaImpressaoEdoc->SetChecked(true);
    EXPECT_EQ(tela->ComboBoxImpressoras->Items()->Count(), 3);
    EXPECT_EQ(tela->ComboBoxImpressoras->Text(), "PDF");
    tela->ComboBoxImpressoras->SetItemIndex(1);
    f.SetModalResult(mrCancel);
  });
  NovaTela()->gerenciarNFe(20);
  // The preference is stored although the form was closed with mrCancel, so it does not depend on
  // how the screen is left.
  EXPECT_EQ(Committed("select utiliza_impressao_edoc || ' ' || impressora from kovra.usuario_preferencias where id_entidade = 240001"),
            "1 HP-EXPEDICAO");
  dialogs.OnModal("F_eDoc", [this](TForm &f) {
    // This is a new form object, so the tick and the printer can only have come from the stored
    // row.
    EXPECT_TRUE(tela->CheckUtilizaImpressaoEdoc->Checked());
    EXPECT_EQ(tela->ComboBoxImpressoras->Text(), "HP-EXPEDICAO");
    f.SetModalResult(mrCancel);
  });
  NovaTela()->gerenciarNFe(20);
  // Another user's preference is read, never written.
  db.Exec("INSERT INTO kovra.usuario_preferencias VALUES (99, 1, 'OUTRA', 240002)");
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->Add("UPDATE KOVRA.USUARIO_PREFERENCIAS SET IMPRESSORA = 'MINHA' WHERE ID_ENTIDADE = 240002");
  // The statement runs without an error and yet changes nothing, since the row belongs to another
  // user. Code that relies on such an update gets no exception to tell it so.
  q.ExecSQL();
  EXPECT_EQ(Committed("select impressora from kovra.usuario_preferencias where id_entidade = 240002"), "OUTRA");
}

TEST_F(ManagerEdoc, PurchaseOrderGuidesAndClosedSlaughterAccounting) {
  NovaTela();
  EXPECT_FALSE(verificaGuiaRecolhimentoOrdemCompra(1, 2));
  db.Exec("INSERT INTO kovra_pec.ordem_compra_guia_rec_icms VALUES (1, 'GR-1')");
  EXPECT_TRUE(verificaGuiaRecolhimentoOrdemCompra(1, 2));
  db.Exec("UPDATE kovra_pec.parametro_ordem_compra_gado SET informar_guia_recolhimento = NULL");
  // The guide inserted above is still there; an unset parameter alone turns the answer back to
  // false.
  EXPECT_FALSE(verificaGuiaRecolhimentoOrdemCompra(1, 2));

  EXPECT_FALSE(verificaApuracaoSigSifFechada(1));
  // Builds the chain the function follows: the settlement 1 has lot 7, and lot 7 belongs to
  // slaughter accounting 3, which is in situation 'F' but has no closing date.
  db.Exec("INSERT INTO kovra_pec.lote_abate VALUES (7, trunc(oracle.sysdate()));"
          "INSERT INTO kovra_pec.acerto_lote VALUES (1, 7);"
          "INSERT INTO kovra_pcp.sigsif_apuracao_abate VALUES (3, trunc(oracle.sysdate()), NULL, 'F');"
          "INSERT INTO kovra_pcp.sigsif_apuracao_abate_lote VALUES (3, 7)");
  EXPECT_FALSE(verificaApuracaoSigSifFechada(1));  // not closed yet
  db.Exec("UPDATE kovra_pcp.sigsif_apuracao_abate SET fechamento_data = trunc(oracle.sysdate())");
  EXPECT_TRUE(verificaApuracaoSigSifFechada(1));
  // The closing date is kept here, so the result shows that both are required: the date and
  // situation 'F'.
  db.Exec("UPDATE kovra_pcp.sigsif_apuracao_abate SET situacao = 'A'");
  EXPECT_FALSE(verificaApuracaoSigSifFechada(1));
}

TEST_F(ManagerEdoc, ComponentsTakeTheCompanysSettingsOnlyWithTheirFile) {
  QTemporaryDir pasta;
  qputenv("KOVRA_PROGRAM_DIR", pasta.path().toUtf8());
  db.Exec("UPDATE kovra_nfe.parametros SET caminho_certificado = '/certs/filial.pfx', senha_certificado = 'x',"
          " arquivo_logo = '/logos/filial.png' WHERE codigo_empresa = 2");
  // Without the file even the values held in the database are left out, so the component comes
  // back unconfigured.
  const auto sem = CriaComponenteNFe(2);  // no nfeConfig.ini beside the host program
  EXPECT_TRUE(sem->CNPJ().isEmpty());
  EXPECT_TRUE(sem->CaminhoCertificado().isEmpty());

  QFile ini(pasta.filePath("nfeConfig.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[NFe]\nAmbiente=2\nCNPJ=99999999000199\nLogotipoEmitente=/ini/logo.png\n");
  ini.close();
  const auto com = CriaComponenteNFe(2);
  // Both sources give a CNPJ, and the company's database value wins over the 99999999000199 of the
  // file.
  EXPECT_EQ(com->CNPJ(), "11222333000262");
  EXPECT_EQ(com->UF(), "MT");
  EXPECT_EQ(com->CaminhoCertificado(), "/certs/filial.pfx");
  EXPECT_EQ(com->DanfeSettings().LogotipoEmitente, "/logos/filial.png");
  db.Exec("UPDATE kovra_nfe.parametros SET arquivo_logo = NULL WHERE codigo_empresa = 2");
  // With no logo in the database, the one in the file is kept.
  EXPECT_EQ(CriaComponenteNFe(2)->DanfeSettings().LogotipoEmitente, "/ini/logo.png");
  // The variable belongs to the whole process; left set, it would send later tests to a folder
  // that is removed when pasta goes out of scope.
  qunsetenv("KOVRA_PROGRAM_DIR");
}
