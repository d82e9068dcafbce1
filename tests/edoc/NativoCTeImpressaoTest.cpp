// The CT-e side of the component manager beyond sending: the insurer's endorsement at the
// AT&M stand-in after a send and by its button, the reply reader, the DACTE and its
// conference report, and freight letters with their register and second copies.
#include "DocumentForm.h"
#include "FakeATM.h"
#include "FormReader.h"
#include "KitConfig.h"
#include "Report.h"
#include "NativoAutoridade.h"
#include "ReportComponents.h"
#include "Shell.h"
#include "U_AverbacaoSeguro.h"
#include "U_AverbacaoSeguroATM.h"
#include "U_ControleTipoDocumento.h"
#include "U_KOVRA.h"
#include "U_eDoc_Nativo.h"
#include "spdNFe.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QProcess>

namespace {

class NativoCTeImpressao : public NativoAutoridade {
protected:
  void SetUp() override {
    NativoAutoridade::SetUp();
    QFile f(programa.filePath("cteConfig.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QString("[CTe]\nAmbiente=2\nDiretorioEsquemas=%1\nDiretorioXmlDestinatario=%2/xml/\nAutoridadeServidor=%3\n"
                    "TimeOutConexao=2000\nTimeOutLeitura=1500\n[Servidores]\nHomologacao.Normal=%4/ws\nHomologacao.SVCRS=%4/svc-rs\n")
                .arg(SchemaDir(), programa.path(), authority.CertFile(), authority.BaseURL())
                .toUtf8());
    f.close();
    db.Exec("UPDATE kovra_nfe.parametros SET servidor_smtp = NULL WHERE codigo_empresa = 1");
    db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (24001, 24002)");
    db.Exec(QString("UPDATE kovra_mat.integracao_api SET url = '%1' WHERE nome = 'AverbacaoATM'").arg(atm.URL()));
    previous = SetShellHandler([this](TShellVerb verb, const QString &file) { shell.push_back({verb, file}); });
    edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
    ASSERT_NE(edoc, nullptr);
    edoc->Aguarda = [](int) {};
  }
  void TearDown() override {
    SetShellHandler(previous);
    NativoAutoridade::TearDown();
  }
  QString Sql(const QString &sql) { return db.Scalar(sql); }
  QString Log() const { return edoc->RichProgresso->Lines()->Text(); }
  // The trip of load list 1001 on screen, driven by passo while it shows.
  void NaViagem(const std::function<void(TForm &)> &passo) {
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 25001);
    dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
      passo(f);
      f.SetModalResult(mrCancel);
    });
    edoc->gerenciarViagem();
  }
  // Ticks exactly these CT-e of the trip and returns the selection.
  TQuery *Marca(std::initializer_list<double> ctes) {
    TQuery *q = edoc->Q_Viagem;
    for (q->First(); !q->Eof(); q->Next()) {
      q->Edit();
      q->FieldByName("SEL")->SetAsInteger(QList<double>(ctes).contains(q->FieldByName("id_cte")->AsFloat()) ? 1 : 0);
      q->Post();
    }
    return edoc->selecionarCTe();
  }
  static void Grava(const QImage &imagem, const QString &nome) {
    const QString pasta = QDir::temp().filePath("edoc-nativo-grabs");
    QDir().mkpath(pasta);
    EXPECT_TRUE(imagem.save(QDir(pasta).filePath(nome + ".png")));
  }
  static QImage Pagina(TppReport *r) {
    r->Prepare();
    QImage pagina(1240, 1754, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QPainter pintor(&pagina);
    r->PaintPage(pintor, 0, 150);
    return pagina;
  }

  FakeATM atm;
  TF_eDoc_Nativo *edoc = nullptr;
  std::vector<std::pair<TShellVerb, QString>> shell;
  TShellHandler previous;
};

}  // namespace

// The reply reader: endorsed, test account, a refusal, and "001" (endorsed before) read as
// endorsed with the earlier protocol.
TEST(AverbacaoSeguro, RepliesReadIntoTheRecord) {
  const QString documento = "<NUMDOC>25002</NUMDOC><SERIEDOC>1</SERIEDOC><CNPJEMISSOR>11222333000181</CNPJEMISSOR>";
  const QString protocolo = "<PROTOCOLO><DATA>17/12/2026</DATA><HORA>10:11:12</HORA>"
                            "<PROTOCOLONUMERO>0250010000000007</PROTOCOLONUMERO></PROTOCOLO>";
  struct {
    QString xml;
    TTipoRetorno tipo;
    QString codigo, protocolo;
  } casos[] = {
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Retorno><AVERBADO>" + documento + protocolo +
           "</AVERBADO></Retorno>", trAverbado, "", "0250010000000007"},
      {"<Retorno><TESTE>" + documento + protocolo + "</TESTE></Retorno>", trTeste, "", "0250010000000007"},
      {"<Retorno><ERRO>" + documento + "<ERRODETALHE><CODIGO>702</CODIGO><DESCCOMPLETA>Apólice vencida</DESCCOMPLETA>"
       "</ERRODETALHE></ERRO></Retorno>", trErroAverbacao, "702", ""},
      {"<Retorno><ERRO>" + documento + "<ERRODETALHE><CODIGO>001</CODIGO><DESCCOMPLETA>Ja averbado</DESCCOMPLETA>" +
           protocolo + "</ERRODETALHE></ERRO></Retorno>", trAverbado, "001", "0250010000000007"},
  };
  for (const auto &c : casos) {
    const TXMLAverbacao r = LeRetornoAverbacao(c.xml);
    EXPECT_EQ(r.tipoRetorno, c.tipo) << c.xml.toStdString();
    EXPECT_EQ(r.CodigoErro, c.codigo);
    EXPECT_EQ(r.ProtocoloAverbacao, c.protocolo);
    EXPECT_EQ(r.NumDoc, "25002");
    EXPECT_EQ(r.XML, c.xml);
  }
  EXPECT_EQ(LeRetornoAverbacao(casos[3].xml).DataAverbacao, "17/12/2026");
  EXPECT_EQ(LeRetornoAverbacao(casos[2].xml).DescCompletaErro, "Apólice vencida");
  EXPECT_THROW(LeRetornoAverbacao("<Retorno><ERRO>"), std::exception);
}

// The binding speaks ISO-8859-1: accented letters go as their Latin-1 bytes, characters beyond
// it as character references, and the reply comes back as the service wrote it.
TEST_F(NativoCTeImpressao, BindingSpeaksLatin1) {
  const QString xml = "<cteProc><infCte Id=\"CTe" + Sql("SELECT chave_acesso FROM kovra_fis.cte WHERE id_cte = 25003") +
                      "\"><xObs>Manutenção € 5</xObs></infCte></cteProc>";
  const QString resposta = RetornaServicoAverbacao()->averbaCTe20("frigovale", "averba-demo", "25001", xml);
  const TXMLAverbacao r = LeRetornoAverbacao(resposta);
  EXPECT_EQ(r.tipoRetorno, trAverbado) << resposta.toStdString();
  EXPECT_EQ(r.NumDoc, "25003");
  const QByteArray corpo = atm.Requests().back().Body;
  EXPECT_TRUE(corpo.contains("Manuten\xe7\xe3o &#8364; 5"))
      << corpo.toStdString();
  EXPECT_FALSE(corpo.contains("\xc3\xa7"));
}

// End to end on the trip of load list 1001: both CT-e sent and authorised, the one insured by
// the issuer endorsed at the insurer right after (ISO-8859-1, rpc, its login sent and never
// logged); the same endorsement again is "001" and keeps the protocol; a manifest carrying the
// CT-e gets the endorsement number, which its cancellation's endorsement takes away.
TEST_F(NativoCTeImpressao, TripSentAuthorisedAndEndorsed) {
  db.Exec("INSERT INTO kovra_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, id_cte) VALUES (25301, 25101, 1, 25002)");
  QString protocolo;
  NaViagem([&](TForm &f) {
    EXPECT_TRUE(edoc->TabSheetViagem->TabVisible());
    EXPECT_EQ(edoc->cxGridDBTViagem->RowCount(), 2);
    edoc->enviarFacade();
    EXPECT_EQ(Sql("SELECT situacao FROM kovra_fis.cte WHERE id_cte = 25001"), "A") << Log().toStdString();
    EXPECT_EQ(Sql("SELECT situacao FROM kovra_fis.cte WHERE id_cte = 25002"), "A");
    ASSERT_EQ(atm.Averbacoes().size(), 1u) << Log().toStdString();
    protocolo = atm.Averbacoes()[0].Protocolo;
    EXPECT_EQ(atm.Averbacoes()[0].Chave, Sql("SELECT chave_acesso FROM kovra_fis.cte WHERE id_cte = 25002"));
    EXPECT_EQ(Sql("SELECT situacao_averbacao || ' ' || numero_averbacao || ' ' || origem_averbacao FROM kovra_fis.cte_seguro"
                  " WHERE id_cte = 25002"),
              "A " + protocolo + " A");
    EXPECT_TRUE(Log().contains("Averbação Seguro. CTe 25002 Averbado com Sucesso! Protocolo Averbação: " + protocolo))
        << Log().toStdString();
    EXPECT_EQ(Sql("SELECT count(*) FROM kovra_fis.mdfe_seguro_averbacao WHERE numero_averbacao = '" + protocolo + "'"), "1");
    const FakeRequest pedido = atm.Requests().back();
    EXPECT_EQ(pedido.Header("SOAPAction"), "\"urn:ATMWebSvr#averbaCTe20\"");
    EXPECT_TRUE(pedido.Header("Content-Type").contains("ISO-8859-1"));
    EXPECT_TRUE(pedido.Body.contains("encoding=\"ISO-8859-1\""));
    EXPECT_TRUE(pedido.Body.contains("<senha xsi:type=\"xsd:string\">averba-demo</senha>"));
    EXPECT_FALSE(Log().contains("averba-demo"));
    EXPECT_TRUE(edoc->cxGridDBTViagem->Visible());
    Grava(f.Grab(), "viagem-25001-averbada");

    // Endorsed before: "001" with the earlier protocol counts as endorsed.
    edoc->RichProgresso->Clear();
    Marca({25002});
    edoc->btnAverbarSeguro->Click();
    EXPECT_TRUE(Log().contains("Protocolo Averbação: " + protocolo)) << Log().toStdString();
    EXPECT_EQ(Sql("SELECT situacao_averbacao FROM kovra_fis.cte_seguro WHERE id_cte = 25002"), "A");

    // The cancellation's endorsement removes the manifest's number.
    db.Exec("UPDATE kovra_fis.cte SET situacao = 'C', xml_cancelamento = '<procEventoCTe><chCTe>' || chave_acesso ||"
            " '</chCTe></procEventoCTe>' WHERE id_cte = 25002");
    edoc->averbarSeguroFacade(Marca({25002}));
    EXPECT_EQ(Sql("SELECT situacao_averbacao FROM kovra_fis.cte_seguro WHERE id_cte = 25002"), "C") << Log().toStdString();
    EXPECT_TRUE(Log().contains("Cancelamento Averbação com Sucesso!"));
    EXPECT_EQ(Sql("SELECT count(*) FROM kovra_fis.mdfe_seguro_averbacao WHERE numero_averbacao = '" + protocolo + "'"), "0");
  });
}

// The insurer refusing stores the endorsement as pending with a red line; a refused cancellation
// is retried by the next run while the insurer's window lasts; the insurer down stops the run
// at that CT-e with a red line, the grid re-ticked.
TEST_F(NativoCTeImpressao, RefusedPendingAndInsurerDown) {
  db.Exec("UPDATE kovra_fis.cte SET situacao = 'A', arquivo_cte = '<cteProc><infCte Id=\"CTe' || chave_acesso || '\"/></cteProc>'"
          " WHERE id_cte IN (25001, 25002)");
  NaViagem([&](TForm &) {
    atm.Responder(FakeATM::Erro, "702", "Apolice vencida");
    edoc->averbarSeguroFacade(Marca({25001, 25002}));
    EXPECT_EQ(Sql("SELECT situacao_averbacao FROM kovra_fis.cte_seguro WHERE id_cte = 25002"), "P");
    EXPECT_TRUE(Log().contains("Averbação Seguro. CTe 25002. Erro: 702 | Apolice vencida")) << Log().toStdString();
    EXPECT_TRUE(atm.Averbacoes().empty());

    // A cancelled CT-e whose cancellation endorsement is pending goes again with any run.
    db.Exec("UPDATE kovra_fis.cte SET situacao = 'C', xml_cancelamento = '<procEventoCTe><chCTe>' || chave_acesso ||"
            " '</chCTe></procEventoCTe>' WHERE id_cte = 25002");
    db.Exec("UPDATE kovra_fis.cte_seguro SET xml_retorno_averbacao = '<Retorno/>' WHERE id_cte = 25002");
    atm.Responder(FakeATM::Normal);
    edoc->RichProgresso->Clear();
    edoc->averbarSeguroFacade(Marca({25001}));
    ASSERT_EQ(atm.Averbacoes().size(), 1u) << Log().toStdString();
    EXPECT_TRUE(atm.Averbacoes()[0].Cancelamento);
    EXPECT_EQ(Sql("SELECT situacao_averbacao FROM kovra_fis.cte_seguro WHERE id_cte = 25002"), "C");

    // Down: a red line naming the failure, nothing stored, the selection ticked again.
    db.Exec("UPDATE kovra_fis.cte SET situacao = 'A' WHERE id_cte = 25002");
    db.Exec("UPDATE kovra_fis.cte_seguro SET situacao_averbacao = NULL WHERE id_cte = 25002");
    db.Exec("UPDATE kovra_mat.integracao_api SET url = 'http://127.0.0.1:9/ATMWebSvr' WHERE nome = 'AverbacaoATM'");
    edoc->RichProgresso->Clear();
    edoc->averbarSeguroFacade(Marca({25002}));
    EXPECT_TRUE(Log().contains("ATMWebSvrPortType.averbaCTe20")) << Log().toStdString();
    EXPECT_EQ(edoc->RichProgresso->LineColor(edoc->RichProgresso->Lines()->Count() - 1), clRed);
    EXPECT_EQ(Sql("SELECT coalesce(situacao_averbacao, '-') FROM kovra_fis.cte_seguro WHERE id_cte = 25002"), "-");
    ASSERT_TRUE(edoc->Q_Viagem->Locate("id_cte", 25002.0));
    EXPECT_EQ(edoc->Q_Viagem->FieldByName("SEL")->AsInteger(), 1);
  });
}

// The DACTE of an authorised CT-e as a PDF (turned into PNG to be looked at), and the preview:
// the authorised CT-e in one merged PDF, the one in typing on the conference report.
TEST_F(NativoCTeImpressao, DacteAndItsConferenceReport) {
  QStringList textos;
  NaViagem([&](TForm &) {
    edoc->enviarCTeFacade(Marca({25001}));
    ASSERT_EQ(Sql("SELECT situacao FROM kovra_fis.cte WHERE id_cte = 25001"), "A") << Log().toStdString();
    const QString pdf = programa.filePath("dacte-25001.pdf");
    edoc->spdCTe->ExportarDACTEParaPDF(Sql("SELECT arquivo_cte FROM kovra_fis.cte WHERE id_cte = 25001"), "", pdf);
    const QString png = QDir::temp().filePath("edoc-nativo-grabs/dacte-25001");
    QDir().mkpath(QDir::temp().filePath("edoc-nativo-grabs"));
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", pdf, png}), 0);

    dialogs.OnModal("F_Preview", [&](TForm &f) {
      ASSERT_TRUE(edoc->DacteConferencia);
      const QImage pagina = Pagina(edoc->DacteConferencia);
      textos = edoc->DacteConferencia->PageTexts(0);
      Grava(pagina, "dacte-conferencia");
      Grava(f.Grab(), "dacte-conferencia-preview");
      f.SetModalResult(mrCancel);
    });
    shell.clear();
    Marca({25001, 25002});
    edoc->previewFacade();
    ASSERT_EQ(shell.size(), 1u);
    EXPECT_TRUE(QFileInfo(shell[0].second).fileName().startsWith("Dactes"));
    EXPECT_TRUE(edoc->btnPreview->Enabled());
    // The DACTE of the authorised CT-e, with the QR code the engine wrote and the
    // authority accepted.
    const QString xml = Sql("SELECT arquivo_cte FROM kovra_fis.cte WHERE id_cte = 25001");
    const QString qr = xml.section("<qrCodCTe>", 1).section("</qrCodCTe>", 0, 0).replace("&amp;", "&");
    EXPECT_TRUE(qr.startsWith("https://dfe-portal.svrs.rs.gov.br/cte/qrCode?chCTe=")) << xml.toStdString();
    const TPrintSettings &dacte = edoc->spdCTe->DacteSettings();
    TDocumentForm form(dfDacte, xml, {dacte.LogotipoEmitente, dacte.MensagemContingencia, dacte.MensagemHomologacao});
    ConfereFormulario(shell[0].second, form.Report(), QString(KOVRA_SOURCE_DIR) + "/tests/edoc/golden/forms",
                      "cte-25001", LegendasDacte() + QStringList{"RNTRC DA EMPRESA", "12345678", "FRETE PESO", "300,00",
                                                                 "PEDAGIO", "50,00", "350,00", "2.350,00", "JOAO DA SILVA",
                                                                 "CIOT", "123456789012", "VALE-PEDÁGIO",
                                                                 "COMPROVANTE 000250011"},
                      {"CODE-128:" + Sql("SELECT chave_acesso FROM kovra_fis.cte WHERE id_cte = 25001"), "QR-Code:" + qr},
                      {QRegularExpression("\\d")});
  });
  const QString todos = textos.join(" ");
  EXPECT_TRUE(todos.contains("25002")) << todos.toStdString();
  EXPECT_TRUE(todos.contains("1.780,00"));
  EXPECT_TRUE(todos.contains("1/")) << todos.toStdString();
}

// Freight letters: the first print registers the emission (with CIOT: the contract texts); the
// reprint without the second-copy right prints "Sem Valor" without asking or registering; with
// the right, Yes with "Modo Rascunho." cleared registers one more; a CT-e not authorised in
// normal emission is refused with the warning and nothing is printed or registered. The
// incoming invoice of a letter is made once.
TEST_F(NativoCTeImpressao, FreightLetterPrintReprintAndIncomingInvoice) {
  db.Exec("UPDATE kovra_fis.cte SET situacao = 'A' WHERE id_cte = 25001");
  db.Exec("DELETE FROM kovra_fis.parametros_usuario_2via");
  const auto emissoes = [&] { return Sql("SELECT count(*) FROM kovra_fis.cte_carta_frete_emissao WHERE id_cte_carta_frete = 25001"); };
  NaViagem([&](TForm &) {
    QStringList textos;
    bool marcas = true;
    const auto capta = [&](const QString &nome) {
      dialogs.OnModal("F_Preview", [&, nome](TForm &f) {
        Grava(Pagina(edoc->ppCartaFrete), nome);
        textos = edoc->ppCartaFrete->PageTexts(0);
        marcas = edoc->pplblSemValor1->Visible();
        f.SetModalResult(mrCancel);
      });
    };
    capta("carta-frete-ciot");
    Marca({25001});
    edoc->imprimeCartaFrete(false);
    EXPECT_EQ(emissoes(), "1");
    EXPECT_FALSE(marcas);
    EXPECT_TRUE(textos.join(" ").contains("CONTRATO DE TRANSPORTES")) << textos.join(" ").toStdString();
    EXPECT_TRUE(textos.join(" ").contains("REGISTRO NO CIOT: 123456789012"));

    // Second print, no right: "Sem Valor", no question, nothing registered.
    db.Exec("UPDATE kovra_fis.cte SET registro_ciot = NULL WHERE id_cte = 25001");
    capta("carta-frete-sem-ciot-reimpressa");
    Marca({25001});
    edoc->imprimeCartaFrete(false);
    EXPECT_EQ(emissoes(), "1");
    EXPECT_TRUE(marcas);
    EXPECT_TRUE(textos.join(" ").contains("CARTA FRETE"));
    EXPECT_TRUE(textos.join(" ").contains("EM ATÉ 10 DIAS DA EMISSÃO"));
    EXPECT_TRUE(textos.join(" ").contains("Sem Valor"));

    // With the right: the question; Yes with the draft box cleared registers and prints clean.
    db.Exec("INSERT INTO kovra_fis.parametros_usuario_2via (usuario) VALUES ('" + RetornaUsuario().trimmed() + "')");
    dialogs.OnModal("ReimpressaoCartaFrete", [&](TForm &f) {
      EXPECT_EQ(f.Caption(), "Reimpressão de Carta frete");
      EXPECT_TRUE(dynamic_cast<TLabel *>(f.FindComponent("Message"))->Caption().contains("Carta Frete  Nº [1000025001] já impressa."));
      auto *caixa = dynamic_cast<TCheckBox *>(f.FindComponent("CheckBoxRascunho"));
      EXPECT_TRUE(caixa->Checked());
      caixa->SetChecked(false);
      f.SetModalResult(mrYes);
    });
    capta("carta-frete-sem-ciot");
    Marca({25001});
    edoc->imprimeCartaFrete(false);
    EXPECT_EQ(emissoes(), "2");
    EXPECT_FALSE(marcas);

    // The incoming invoice of the letter, once.
    edoc->geraNotaEntradaCartaFrete();
    edoc->geraNotaEntradaCartaFrete();
    EXPECT_EQ(Sql("SELECT count(*) FROM kovra_mat.nota_entrada WHERE sequencial_carta_frete = 25001"), "1");

    // Not authorised in normal emission: the warning, nothing printed or registered.
    db.Exec("UPDATE kovra_fis.cte SET situacao = 'D' WHERE id_cte = 25001");
    dialogs.Answer(mrOk, "O CT-e 25001 Não esta com situação Autorizada! Por favor Verifique.");
    Marca({25001});
    edoc->imprimeCartaFrete(false);
    EXPECT_EQ(emissoes(), "2");
  });
  EXPECT_TRUE(dialogs.Unexpected().isEmpty()) << dialogs.Unexpected().join("\n").toStdString();
}

// A CT-e whose receivable title has received something is not cancelled: the warning, and the
// CT-e stays authorised without any event sent.
TEST_F(NativoCTeImpressao, ReceivedTitleKeepsTheCTeFromCancellation) {
  db.Exec("UPDATE kovra_fis.cte SET situacao = 'A', numero_protocolo = '152260000025003' WHERE id_cte = 25003");
  db.Exec("INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela,"
          " codigo_cliente, valor, valor_recebido) VALUES (25301, 1, 'CT25003', 1, 1001, 150, 50)");
  db.Exec("INSERT INTO kovra_fis.cte_titulo_receber VALUES (25301, 25003, 25301)");
  dialogs.Answer(mrOk, "pois existe titulo receber baixado");
  edoc->dadosCancelamento("Frete lancado em duplicidade pelo faturamento", "1", true, 0, 0, false);
  edoc->cancelarCTe(25003);
  EXPECT_EQ(Sql("SELECT situacao FROM kovra_fis.cte WHERE id_cte = 25003"), "A");
  EXPECT_EQ(dialogs.Pending(), 0);

  db.Exec("UPDATE kovra_fin.titulo_receber SET valor_recebido = 0 WHERE sequencial_titulo_receber = 25301");
  EXPECT_FALSE(edoc->verificaTitulosCTeRecebidos(25003));
}

// The tick column of the trip grid: the species of the last ticked CT-e decides the buttons, a
// paper CT-e leaving only "Imprime" and "Preview"; "Selecionar Todos" ticks the trip's CT-e.
TEST_F(NativoCTeImpressao, TickColumnEnablesTheActionsBySpecies) {
  db.Exec("UPDATE kovra_fis.cte SET especie = 'CT' WHERE id_cte = 25002");
  NaViagem([&](TForm &) {
    edoc->b_SelecionarTodos->Click();
    EXPECT_EQ(edoc->selecionarCTe()->RecordCount(), 2);
    EXPECT_FALSE(edoc->btnEnvia->Enabled());
    EXPECT_TRUE(edoc->btnImprime->Enabled());
    EXPECT_TRUE(edoc->btnPreview->Enabled());
    Marca({25001});
    edoc->cxGridDBTViagemSelPropertiesEditValueChanged(nullptr);
    EXPECT_TRUE(edoc->btnEnvia->Enabled());
    edoc->b_DesmarcarTodos->Click();
    EXPECT_EQ(edoc->selecionarCTe()->RecordCount(), 0);
  });
}

// An https address is reached over TLS, the insurer's certificate checked: trusted, the call
// goes through; not trusted, it fails and nothing is sent in clear.
TEST_F(NativoCTeImpressao, HttpsAddressGoesOverTls) {
  FakeATM seguro(0, FakeServer::Https);
  db.Exec(QString("UPDATE kovra_mat.integracao_api SET url = '%1' WHERE nome = 'AverbacaoATM'").arg(seguro.URL()));
  const QString xml = "<cteProc><infCte Id=\"CTe" + Sql("SELECT chave_acesso FROM kovra_fis.cte WHERE id_cte = 25003") +
                      "\"/></cteProc>";
  auto rio = THTTPRIO::Create();
  rio->HTTPWebNode.SSLOptions.RootCertFile = seguro.Server().CertFile();
  auto servico = RetornaServicoAverbacao(false, {}, rio);
  EXPECT_TRUE(servico->RIO().URL.startsWith("https://127.0.0.1:"));
  EXPECT_EQ(LeRetornoAverbacao(servico->averbaCTe20("frigovale", "averba-demo", "25001", xml)).tipoRetorno, trAverbado);
  EXPECT_EQ(seguro.Requests().size(), 1u);
  EXPECT_THROW(RetornaServicoAverbacao()->averbaCTe20("frigovale", "averba-demo", "25001", xml), ESOAPHTTPException);
  EXPECT_EQ(seguro.Requests().size(), 1u);
}
