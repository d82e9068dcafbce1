// Correction letters and NF-e events of the fiscal-note browser, as "faturista" works them:
// company 1 through the fiscal component and the tax authority's stand-in, company 2
// through the document manager's stand-in; the letter typed, sent, stored, e-mailed,
// previewed and printed, and the note's events fetched, stored and saved as XML.
#include "FakeManagerEdoc.h"
#include "FakeSmtpServer.h"
#include "FiscalFixtures.h"
#include "FormReader.h"
#include "NativoAutoridade.h"
#include "TelaFixture.h"
#include "U_CartaCorrecaoEletronica.h"
#include "U_CartaCorrecaoEletronicaComponente.h"
#include "U_CartaCorrecaoEletronicaDetalhe.h"
#include "U_CartaCorrecaoEletronicaImpressao.h"
#include "U_Consultar_Eventos_NFe.h"
#include "U_ControleTipoDocumento.h"
#include "U_NotasFiscais.h"
#include "XmlSchema.h"
#include "XmlSignature.h"

#include <Shell.h>
#include <Workstation.h>
#include <spdNFe.h>

#include <QDir>
#include <QLineEdit>
#include <QStyle>
#include <QRegularExpression>
#include <QProcess>
#include <QDeadlineTimer>
#include <QThread>
#include <QTemporaryDir>
#include <ctime>
#include <thread>
#include <unistd.h>

namespace {

// ---- The readers ----------------------------------------------------------------------

QString ProcEvento(const QString &tipo, const QString &cStat, const QString &nProt, const QString &dh) {
  return "<procEventoNFe versao=\"1.00\"><evento/><retEvento versao=\"1.00\"><infEvento><cStat>" + cStat +
         "</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo><tpEvento>" + tipo + "</tpEvento>" +
         (nProt.isEmpty() ? QString() : "<nProt>" + nProt + "</nProt>") + "<dhRegEvento>" + dh +
         "</dhRegEvento></infEvento></retEvento></procEventoNFe>";
}

TEST(EventosNFe, TheConsultsEventsAreReadInOrderAndNamedAnd656StopsTheReading) {
  const QString duas = "<retConsSitNFe><cStat>100</cStat>\n" +
                       ProcEvento("110110", "135", "152260000000001", "2026-12-05T14:07:09-03:00") + "\n" +
                       ProcEvento("110111", "135", "152260000000002", "2026-12-06T08:00:00-03:00") +
                       "\n</retConsSitNFe>";
  TRetEventos r;
  LeRetornoEventosNFe(duas, r);
  ASSERT_EQ(r.Eventos.size(), 2u);
  EXPECT_EQ(r.Eventos[0].evento, "Carta de Correção");
  EXPECT_EQ(r.Eventos[0].codigoEvento, "110110");
  EXPECT_EQ(r.Eventos[0].protocolo, "152260000000001");
  EXPECT_EQ(r.Eventos[0].situacao, "135");
  EXPECT_EQ(r.Eventos[0].retorno, "Evento registrado e vinculado a NF-e");
  EXPECT_EQ(r.Eventos[0].data, "05/12/2026 14:07:09");
  EXPECT_EQ(r.Eventos[1].evento, "Cancelamento");
  EXPECT_EQ(r.Xml.size(), 4);

  TRetEventos outro;
  LeRetornoEventosNFe("<retConsSitNFe>" + ProcEvento("210210", "135", "1", "2026-12-05T14:07:09") + "</retConsSitNFe>",
                      outro);
  ASSERT_EQ(outro.Eventos.size(), 1u);
  EXPECT_EQ(outro.Eventos[0].evento, "");
  EXPECT_EQ(outro.Eventos[0].codigoEvento, "210210");

  TRetEventos nenhum;
  LeRetornoEventosNFe("<retConsSitNFe><cStat>100</cStat></retConsSitNFe>", nenhum);
  EXPECT_TRUE(nenhum.Eventos.empty());
  EXPECT_EQ(nenhum.Xml, QStringList{"<retConsSitNFe><cStat>100</cStat></retConsSitNFe>"});

  TRetEventos consumo;
  consumo.Xml = QStringList{"antes"};
  try {
    LeRetornoEventosNFe("<retConsSitNFe><cStat>656</cStat>" + ProcEvento("110110", "135", "1", "2026-12-05T14:07:09") +
                            "</retConsSitNFe>",
                        consumo);
    ADD_FAILURE() << "656 read";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), "656 - Consumo Indevido");
  }
  EXPECT_EQ(consumo.Xml, QStringList{"antes"});

  EXPECT_EQ(RetornaSituacaoEvento(135), "A");
  EXPECT_EQ(RetornaSituacaoEvento(136), "P");
  EXPECT_EQ(RetornaSituacaoEvento(128), "P");
  EXPECT_THROW(RetornaNomeEvento("carta"), Exception);
}

TEST(EventosNFe, TheServersRecordsAreReadEveryOneWithEmptyFieldsInPlaceAndXmlAcrossLines) {
  const QString retorno = "11|2026-12-05T14:07:09-03:00|110110|152260000000001|135|Evento registrado|"
                          "<![CDATA[<procEventoNFe>\n<evento/>\n</procEventoNFe>\\linedelimiter]]>\r\n"
                          "12|2026-12-06T08:00:00-03:00|110110||573|Rejeição: Duplicidade de evento|\r\n";
  const QList<QStringList> registros = TF_Consultar_Eventos_NFe::RegistrosEventos(retorno, "|");
  ASSERT_EQ(registros.size(), 2);
  EXPECT_EQ(registros[0].size(), 7);
  EXPECT_EQ(registros[0][6], "<![CDATA[<procEventoNFe>\n<evento/>\n</procEventoNFe>\\linedelimiter]]>");
  EXPECT_EQ(registros[1][3], "");
  EXPECT_EQ(registros[1][4], "573");
}

TEST(TextoCartaCorrecao, TheTextIsCleanedAsTheAuthorityTakesIt) {
  // Only the first "ç" and the first "Ç" lose their cedilla; accents stay.
  const std::pair<QString, QString> casos[] = {
      {"Endereço da praça", "Endereco da praça"},
      {"Linha 1\rLinha 2\nfim\tok", "Linha 1  Linha 2fimok"},
      {"Caixa d'água \\ maçã", "Caixa dágua  macã"},
      {"ÇÇ ação é ótimo <b>&=</b>", "CÇ acão é ótimo <b>&=</b>"},
      {"\r\n\r\n", "    "},
  };
  for (const auto &[texto, limpo] : casos)
    EXPECT_EQ(TCartaCorrecaoEletronica::removeCaracteresEnter(texto), limpo) << texto.toStdString();
}

// ---- The screens ----------------------------------------------------------------------

// The browser's note on the letter screens, with what the clerk sees and what went out.
class CartaCorrecao : public NativoAutoridadeSobre<TelaFixture> {
protected:
  void SetUp() override {
    NativoAutoridadeSobre<TelaFixture>::SetUp();
    Direitos(0, 0, 0);
    qputenv("KOVRA_PRINT_TO", impressos.path().toUtf8());
    anterior = SetShellHandler([this](TShellVerb verb, const QString &arquivo) { shell.push_back({verb, arquivo}); });
    // Company 1 mails through a server that demands TLS and its login.
    smtp.RequireLogin("nfe@frigovale.example", "segredo-smtp-1");
    QFile ini(programa.filePath("nfeConfig.ini"));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write(QString("[Email]\nAutoridadeServidor=%1\n").arg(smtp.CertFile()).toUtf8());
    ini.close();
    db.Exec(QString("UPDATE kovra_nfe.parametros SET servidor_smtp = '127.0.0.1', porta_smtp = %1,"
                    " email_remetente = 'nfe@frigovale.example', usuario_aut_smtp = 'nfe@frigovale.example',"
                    " senha_email = 'segredo-smtp-1' WHERE codigo_empresa = 1")
                .arg(smtp.Port()));
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1, xml_porta = '%1' WHERE codigo_empresa IN (1, 2)")
                .arg(gerenciador.Port()));
    // The recipient of notes 8001 and 8101 takes its invoices at a second address too.
    db.Exec("INSERT INTO kovra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)"
            " VALUES (81901, 80001, 'FA', 'fiscal@habilitada.example')");
  }
  void TearDown() override {
    delete F_NotasFiscais;
    F_NotasFiscais = nullptr;
    SetShellHandler(anterior);
    qunsetenv("KOVRA_PRINT_TO");
    NativoAutoridadeSobre<TelaFixture>::TearDown();
  }
  // A demo note of company 1 authorised at the authority through the engine: its key and its
  // stored XML become the ones the authority knows.
  QString Autoriza(int idNota, const QString &nNF) {
    auto nfe = CriaComponenteNFe(1);
    const QString lote = nfe->EnviarNF("1", nfe->AssinarNota(nfe->ConverterLoteParaXml(DemoNFeTx2(nNF))));
    nfe->ConsultarRecibo(ExtraiTextoEntreMarcas(lote, "<nRec", "</nRec>"));
    const QString chave = DemoNFeKey(nNF);
    QFile f(FileInFolder(nfe->DiretorioXmlDestinatario(), chave + "-nfe.xml"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    db.Exec(QString("UPDATE kovra_nfe.nota_fiscal SET chave_acesso = '%1', arquivo_nfe = $x$%2$x$"
                    " WHERE id_nota_fiscal = %3")
                .arg(chave, QString::fromUtf8(f.readAll()))
                .arg(idNota));
    return chave;
  }
  // Company 2's note 80101 as the document manager holds it.
  QString NoGerenciador() {
    FakeEdocDocumento d;
    d.chave = db.Scalar("SELECT chave_acesso FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 80101");
    d.numero = "8101";
    d.serie = "1";
    d.situacao = "AUTORIZADA";
    d.cstat = "100";
    d.motivo = "Autorizado o uso da NF-e";
    d.protocolo = "152260000008101";
    gerenciador.AddDocument("nfe", d);
    return d.chave;
  }
  TF_NotasFiscais &Browser(int empresa) {
    F_NotasFiscais = new TF_NotasFiscais(Application);
    F_NotasFiscais->Show();
    TF_NotasFiscais &f = *F_NotasFiscais;
    f.combo_empresas->SetKeyValue(empresa);
    f.Q_Empresa->Locate("CODIGO_EMPRESA", empresa);
    const QDate hoje = CurrentDate();
    f.ZoruzoDateTimeEdit1->SetDate(QDate(hoje.year(), hoje.month(), 1));
    for (TCheckBox *c : {f.CkbEmEmissao, f.CkbEmitidas, f.CkbCanceladas, f.CkbDenegadas}) c->SetChecked(true);
    Clica(f.B_Localiza);
    return f;
  }
  // Types the text into the entry form and presses OK, answering the boxes that follow.
  void Carta(const QString &texto, std::function<void(TForm &)> depois = {}) {
    dialogs.OnModal("F_CartaCorrecaoEletronicaDetalhe", [texto, depois](TForm &form) {
      auto &detalhe = static_cast<TF_CartaCorrecaoEletronicaDetalhe &>(form);
      detalhe.cxMemoTextoCorrecao->SetText(texto);
      Clica(detalhe.B_Grava);
      if (depois) depois(form);
      if (form.ModalResult() == mrNone) form.SetModalResult(mrCancel);
    });
  }
  // Another session of the clerk's holds the note, as its own send or search does, and after
  // a while writes what that send or search stores and lets the note go.
  std::thread OutraSessao(PGconn *sessao, int idNota, const QString &grava) {
    Executa(sessao, "BEGIN");
    Executa(sessao, QString("SELECT 1 FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = %1 FOR UPDATE")
                        .arg(idNota).toUtf8().constData());
    return std::thread([sessao, grava] {
      QThread::msleep(800);
      Executa(sessao, grava.toUtf8().constData());
      Executa(sessao, "COMMIT");
    });
  }
  // A statement of another session of the clerk's.
  static void Executa(PGconn *sessao, const char *sql) {
    PGresult *r = PQexec(sessao, sql);
    EXPECT_TRUE(PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK)
        << PQresultErrorMessage(r);
    PQclear(r);
  }
  static QStringList Log() {
    QStringList linhas;
    TRichEdit *log = F_CartaCorrecaoEletronicaDetalhe->logProgresso;
    for (int i = 0; i < log->Lines()->Count(); ++i) linhas << log->Lines()->Strings(i);
    return linhas;
  }
  QString Cartas(int idNota) const {
    return db.Scalar(QString("SELECT string_agg(sequencial_evento || ':' || coalesce(numero_protocolo, '-') || ':' ||"
                             " CASE WHEN data_ultimo_email IS NULL THEN 'sem email' ELSE usuario_ultimo_email END, ','"
                             " ORDER BY sequencial_evento) FROM kovra_nfe.nota_fiscal_cce WHERE id_nota_fiscal = %1")
                         .arg(idNota));
  }

  FakeSmtpServer smtp{FakeSmtpServer::StartTLS};
  FakeManagerEdoc gerenciador;
  QTemporaryDir impressos;
  std::vector<std::pair<TShellVerb, QString>> shell;
  TShellHandler anterior;
};

TEST_F(CartaCorrecao, ComponentSendsTheLetterStoresItsProtocolAndMailsItsXmlAndPdfToEveryAddress) {
  // the demo's letters of the note, which the flow keeps as they are
  const QString demo = Cartas(80001);
  const QString chave = Autoriza(80001, "8001");
  TF_NotasFiscais &f = Browser(1);
  ASSERT_TRUE(f.Query1->Locate("NOTA_SAIDA", 8001));
  QString protocolo;
  dialogs.OnModal("F_CartaCorrecaoEletronicaComponente", [&](TForm &form) {
    auto &tela = static_cast<TF_CartaCorrecaoEletronicaComponente &>(form);
    // The demo's two letters, the second never e-mailed; the next takes number 3.
    EXPECT_EQ(tela.MainTable->RecordCount(), 2);
    EXPECT_EQ(tela.idEvento, 3);
    EXPECT_EQ(tela.lblEntidade->Caption(), "Código Cliente");
    EXPECT_TRUE(tela.B_Pesquisa_Principal->Enabled());
    Grab(&tela, "cce-lista-componente");
    dialogs.Answer(mrOk, "Carta de Correção enviada com sucesso! ");
    Carta("Correção do endereço de entrega:\r\nRua 7, nº 120 & doca 3", [&](TForm &detalhe) {
      Grab(&detalhe, "cce-detalhe-sucesso");
      EXPECT_TRUE(Log().contains("CCe enviada com sucesso!")) << Log().join("\n").toStdString();
      EXPECT_TRUE(Log().contains("    > XML enviado para fiscal@habilitada.example")) << Log().join("\n").toStdString();
    });
    Clica(tela.B_Novo);
    EXPECT_EQ(tela.getcStat(), "135");
    EXPECT_TRUE(tela.getcStatusEmail());
    EXPECT_EQ(tela.MainTable->FieldByName("SEQUENCIAL_EVENTO")->AsInteger(), 3);
    protocolo = tela.MainTable->FieldByName("NUMERO_PROTOCOLO")->AsString();
    // The preview draws the stored letter with the note it corrects, and opens the letter's PDF,
    // not the note's DANFE that lay under the key's name.
    const QString pdf = RetornaDiretorioTemporario() + chave + ".pdf";
    QFile danfe(pdf);
    ASSERT_TRUE(danfe.open(QIODevice::WriteOnly));
    danfe.write("DANFE");
    danfe.close();
    shell.clear();
    Clica(tela.B_Filtro);
    ASSERT_EQ(shell.size(), 1u);
    EXPECT_EQ(shell[0].first, svOpen);
    EXPECT_TRUE(PdfPaginas(shell[0].second, true).value(0).contains("CARTA DE CORREÇÃO ELETRÔNICA"));
    form.SetModalResult(mrOk);
  });
  Clica(f.btnCartaCorrecao);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(f.MainTable->FieldByName("CCE")->AsInteger(), 3);
  EXPECT_EQ(protocolo.size(), 15);
  EXPECT_EQ(Cartas(80001), demo + ",3:" + protocolo + ":FATURISTA");
  EXPECT_EQ(db.Scalar("SELECT texto_correcao FROM kovra_nfe.nota_fiscal_cce WHERE sequencial_evento = 3"
                      " AND id_nota_fiscal = 80001"),
            "Correção do endereço de entrega:\r\nRua 7, nº 120 & doca 3");
  const QByteArray xml = db.Scalar("SELECT xml FROM kovra_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 80001"
                                   " AND sequencial_evento = 3").toUtf8();
  EXPECT_EQ(ValidateXml(xml, SchemaDir() + "/nfe/procCCeNFe_v1.00.xsd"), QStringList());
  // The event as the company signed it (the authority's reply beside it is not signed).
  const qsizetype inicio = xml.indexOf("<evento"), fim = xml.indexOf("</evento>") + 9;
  const QByteArray evento = xml.mid(inicio, fim - inicio);
  EXPECT_EQ(VerifyXmlSignatures(evento, "infEvento", certs.caPem), "");
  // The same, as the published tools see them: the stored letter and the envEvento that went out.
  EXPECT_EQ(XmllintSchema(xml, "nfe/procCCeNFe_v1.00.xsd"), "");
  EXPECT_EQ(XmlsecVerify(xml, "infEvento"), 0);
  QByteArray enviado;
  for (const FakeAuthorityRequest &r : authority.Requests())
    if (r.Service == "NFeRecepcaoEvento4") enviado = r.Message;
  ASSERT_TRUE(enviado.contains("<tpEvento>110110</tpEvento>")) << enviado.toStdString();
  EXPECT_EQ(XmllintSchema(enviado, "nfe/envCCe_v1.00.xsd"), "");
  EXPECT_EQ(XmlsecVerify(enviado, "infEvento"), 0);
  // Sent cleaned: the line break as two blanks, the first "ç" plain, the other accents as typed.
  EXPECT_TRUE(xml.contains("<xCorrecao>Correcão do endereço de entrega:  Rua 7, nº 120")) << xml.toStdString();
  EXPECT_TRUE(xml.contains("120 &amp; doca 3</xCorrecao>")) << xml.toStdString();
  // One e-mail per "FA" address, each with the letter's PDF and XML, over TLS with the login.
  const std::vector<FakeMail> mails = smtp.Mails();
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_TRUE(mails[0].Recipients.contains("nfe@habilitada.example"));
  EXPECT_TRUE(mails[1].Recipients.contains("fiscal@habilitada.example"));
  EXPECT_TRUE(mails[0].Data.contains(chave.toUtf8() + ".pdf")) << mails[0].Data.left(2000).toStdString();
  EXPECT_TRUE(mails[0].Data.contains(chave.toUtf8() + ".xml"));
  EXPECT_TRUE(mails[0].Secure);
  EXPECT_EQ(mails[0].User, "nfe@frigovale.example");
  // A preview prints nothing.
  EXPECT_EQ(QDir(impressos.path()).entryList(QDir::Files).size(), 0);
}

// A company in a state an hour behind the authority's, on a machine that keeps UTC: the printed
// letter reads its event and its registration on the state's clock.
TEST_F(CartaCorrecao, ThePrintedLetterShowsTheEventAndItsRegistrationInTheIssuersStateZone) {
  const QByteArray tz = qgetenv("TZ");
  qputenv("TZ", "UTC");
  tzset();
  db.Exec("UPDATE kovra_mat.estado SET fuso_horario = '-04:00'"
          " WHERE uf = (SELECT uf FROM kovra_fis.empresa WHERE codigo_empresa = 1)");
  Autoriza(80001, "8001");
  TF_NotasFiscais &f = Browser(1);
  ASSERT_TRUE(f.Query1->Locate("NOTA_SAIDA", 8001));
  dialogs.OnModal("F_CartaCorrecaoEletronicaComponente", [&](TForm &form) {
    auto &tela = static_cast<TF_CartaCorrecaoEletronicaComponente &>(form);
    dialogs.Answer(mrOk, "Carta de Correção enviada com sucesso! ");
    Carta("Correção do horário de entrega: 14h");
    Clica(tela.B_Novo);
    Clica(tela.B_Print);
    form.SetModalResult(mrOk);
  });
  Clica(f.btnCartaCorrecao);
  const QDateTime agora = QDateTime::currentDateTimeUtc().toOffsetFromUtc(-4 * 3600);
  if (tz.isNull()) qunsetenv("TZ");
  else qputenv("TZ", tz);
  tzset();
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  const QStringList pdfs = QDir(impressos.path()).entryList({"*.pdf"}, QDir::Files);
  ASSERT_EQ(pdfs.size(), 1);
  const QString pagina = PdfPaginas(QDir(impressos.path()).filePath(pdfs[0]), true).value(0);
  // the event's row: sequence, event time, protocol, registration time
  const QRegularExpressionMatch linha =
      QRegularExpression("\\b3\\s+(\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d)\\s+\\d{15}\\s+"
                         "(\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d)")
          .match(pagina);
  ASSERT_TRUE(linha.hasMatch()) << pagina.toStdString();
  const auto momento = [&](int i) {
    QDateTime m = QDateTime::fromString(linha.captured(i), "dd/MM/yyyy HH:mm:ss");
    m.setOffsetFromUtc(-4 * 3600);
    return m;
  };
  EXPECT_LT(std::abs(momento(1).secsTo(agora)), 120) << linha.captured(0).toStdString();
  EXPECT_LT(std::abs(momento(2).secsTo(agora)), 120) << linha.captured(0).toStdString();
}

TEST_F(CartaCorrecao, ComponentRejectionsStoreNothingAndA573IsNumberedPastInEverySession) {
  const QString chave = Autoriza(80001, "8001");
  TF_NotasFiscais &f = Browser(1);
  ASSERT_TRUE(f.Query1->Locate("NOTA_SAIDA", 8001));
  FakeAuthorityScript duplicado;
  duplicado.cStat = "573";
  duplicado.xMotivo = "Rejeição: Duplicidade de evento";
  authority.ScriptKey(chave, duplicado);
  dialogs.OnModal("F_CartaCorrecaoEletronicaComponente", [&](TForm &form) {
    auto &tela = static_cast<TF_CartaCorrecaoEletronicaComponente &>(form);
    dialogs.Answer(mrOk, "Ocorreu um erro durante a transmissão da CCe.");
    Carta("Correção da placa do veículo: ABC1D23", [&](TForm &detalhe) {
      EXPECT_TRUE(Log().contains("Rejeição: Duplicidade de evento")) << Log().join("\n").toStdString();
      EXPECT_TRUE(Log().join("\n").contains("Falha no envio, CCe não registrada."));
      Grab(&detalhe, "cce-detalhe-rejeicao");
      // 128 is not a registration either.
      FakeAuthorityScript lote;
      lote.cStat = "128";
      lote.xMotivo = "Lote de Evento Processado";
      authority.ScriptKey(chave, lote);
      dialogs.Answer(mrOk, "Ocorreu um erro durante a transmissão da CCe.");
      Clica(static_cast<TF_CartaCorrecaoEletronicaDetalhe &>(detalhe).B_Grava);
      EXPECT_TRUE(Log().join("\n").contains("    > 128")) << Log().join("\n").toStdString();
      authority.ScriptKey(chave, {});
      dialogs.Answer(mrOk, "Carta de Correção enviada com sucesso! ");
      Clica(static_cast<TF_CartaCorrecaoEletronicaDetalhe &>(detalhe).B_Grava);
    });
    Clica(tela.B_Novo);
    form.SetModalResult(mrOk);
  });
  Clica(f.btnCartaCorrecao);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // The refused 3 is kept; the 128 took no number; the letter went as 4.
  EXPECT_EQ(db.Scalar("SELECT string_agg(sequencial_evento::text, ',') FROM kovra_nfe.nota_fiscal_cce_recusada"),
            "3");
  EXPECT_EQ(db.Scalar("SELECT string_agg(sequencial_evento::text, ',' ORDER BY sequencial_evento::text) FROM kovra_nfe.nota_fiscal_cce"
                      " WHERE id_nota_fiscal = 80001"),
            "1,2,4");
  EXPECT_EQ(f.MainTable->FieldByName("CCE")->AsInteger(), 3);
}

// Another session sending a letter of the same note holds it: this send waits and numbers
// past that letter; held past the wait, the send is refused naming the note, nothing stored.
TEST_F(CartaCorrecao, ATextUnder15CharactersAsSentIsRefusedBeforeAnythingIsAskedOrStored) {
  // the demo's letters of the note, which the flow keeps as they are
  const QString demo = Cartas(80001);
  Autoriza(80001, "8001");
  TF_NotasFiscais &f = Browser(1);
  ASSERT_TRUE(f.Query1->Locate("NOTA_SAIDA", 8001));
  size_t pedidos = 0;
  dialogs.OnModal("F_CartaCorrecaoEletronicaComponente", [&](TForm &form) {
    auto &tela = static_cast<TF_CartaCorrecaoEletronicaComponente &>(form);
    pedidos = authority.Requests().size();
    // 14 characters once the line break is cleaned and trimmed away.
    dialogs.Answer(mrOk, "O campo \"Texto da Correção\" deve conter mais de 15 caracteres!");
    Carta("Correção curta\r\n", [&](TForm &form) {
      auto &detalhe = static_cast<TF_CartaCorrecaoEletronicaDetalhe &>(form);
      EXPECT_EQ(authority.Requests().size(), pedidos);
      EXPECT_EQ(Cartas(80001), demo);
      EXPECT_TRUE(Log().isEmpty()) << Log().join("\n").toStdString();
      EXPECT_EQ(form.ModalResult(), mrNone);
      ASSERT_TRUE(detalhe.B_Grava->Enabled());
      // Exactly 15 goes.
      detalhe.cxMemoTextoCorrecao->SetText("Correção curtas");
      dialogs.Answer(mrOk, "Carta de Correção enviada com sucesso! ");
      Clica(detalhe.B_Grava);
    });
    Clica(tela.B_Novo);
    form.SetModalResult(mrOk);
  });
  Clica(f.btnCartaCorrecao);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(db.Scalar("SELECT texto_correcao FROM kovra_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 80001"
                      " AND sequencial_evento = 3"),
            "Correção curtas");
}

TEST_F(CartaCorrecao, ASecondSendOfTheNoteWaitsForTheFirstAndIsRefusedPastTheWait) {
  Autoriza(80001, "8001");
  PGconn *outra = ConectaComoHost(db);
  const auto executa = [outra](const char *sql) { Executa(outra, sql); };
  // The other send registers its letter 3 while this one waits.
  std::thread primeira = OutraSessao(
      outra, 80001,
      "INSERT INTO kovra_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, texto_correcao, sequencial_evento,"
      " data_registro_evento, numero_protocolo) VALUES (nextval('kovra_nfe.sq_nota_fiscal_cce'), 80001,"
      " 'Carta da outra sessão', 3, now(), '152260000000003')");
  TF_NotasFiscais &f = Browser(1);
  ASSERT_TRUE(f.Query1->Locate("NOTA_SAIDA", 8001));
  dialogs.OnModal("F_CartaCorrecaoEletronicaComponente", [&](TForm &form) {
    auto &tela = static_cast<TF_CartaCorrecaoEletronicaComponente &>(form);
    dialogs.Answer(mrOk, "Carta de Correção enviada com sucesso! ");
    Carta("Correção do lacre do veículo: 004512");
    Clica(tela.B_Novo);
    primeira.join();
    EXPECT_EQ(tela.MainTable->FieldByName("SEQUENCIAL_EVENTO")->AsInteger(), 4);

    qputenv("KOVRA_CCE_LOCK_TIMEOUT", "300");
    executa("BEGIN");
    executa("SELECT 1 FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = 80001 FOR UPDATE");
    dialogs.Answer(mrOk, "Ocorreu um erro durante a transmissão da CCe.");
    Carta("Correção do lacre do veículo: 004513", [&](TForm &) {
      EXPECT_TRUE(Log().contains("A NF-e 8001 está com outra carta de correção em envio por outra sessão. Tente de "
                                 "novo em instantes."))
          << Log().join("\n").toStdString();
    });
    Clica(tela.B_Novo);
    executa("ROLLBACK");
    qunsetenv("KOVRA_CCE_LOCK_TIMEOUT");
    form.SetModalResult(mrOk);
  });
  Clica(f.btnCartaCorrecao);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(db.Scalar("SELECT string_agg(sequencial_evento::text, ',' ORDER BY sequencial_evento::text) FROM kovra_nfe.nota_fiscal_cce"
                      " WHERE id_nota_fiscal = 80001"),
            "1,2,3,4");
  PQfinish(outra);
}

// A search beside another one of the same note stores each event once: the other's event
// stored while this one waited is not stored again.
TEST_F(CartaCorrecao, TwoSearchesOfTheNoteStoreEachEventOnce) {
  NoGerenciador();
  PGconn *outra = ConectaComoHost(db);
  std::thread primeira = OutraSessao(
      outra, 80101,
      "INSERT INTO kovra_nfe.nota_fiscal_eventos (id_nota_fiscal_eventos, id_nota_fiscal, handle_edoc, tipo, protocolo,"
      " situacao) VALUES (nextval('kovra_nfe.sq_nota_fiscal_eventos'), 80101, 41, 'Carta de Correção',"
      " '152260000000041', '135')");
  TF_NotasFiscais &f = Browser(2);
  ASSERT_TRUE(f.Query1->Locate("NOTA_SAIDA", 8101));
  gerenciador.ScriptReply("41|2026-12-05T14:07:09-03:00|Carta de Correção|152260000000041|135|Evento registrado|\r\n"
                          "42|2026-12-06T08:00:00-03:00|Carta de Correção|152260000000042|135|Evento registrado|\r\n",
                          "consulta");
  dialogs.OnModal("F_Consultar_Eventos_NFe", [&](TForm &form) {
    Clica(static_cast<TF_Consultar_Eventos_NFe &>(form).B_Imprime);
    form.SetModalResult(mrOk);
  });
  Clica(f.btnEventos);
  primeira.join();
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(db.Scalar("SELECT string_agg(handle_edoc::text, ',' ORDER BY handle_edoc) FROM kovra_nfe.nota_fiscal_eventos"
                      " WHERE id_nota_fiscal = 80101"),
            "41,42");
  PQfinish(outra);
}

TEST_F(CartaCorrecao, ANoteNotAuthorisedShowsNoScreenAndKeepsItsCount) {
  TF_NotasFiscais &f = Browser(1);
  ASSERT_TRUE(f.Query1->Locate("NOTA_SAIDA", 8003));
  dialogs.Answer(IDOK, "Somente é possível gerar carta de correção eletrônica para NFe Autorizada!");
  Clica(f.btnCartaCorrecao);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(f.MainTable->FieldByName("CCE")->AsInteger(), 0);
  EXPECT_EQ(f.MainTable->UpdatesPending(), false);
}

// The events of the note in typing name its own recipient, with no authorisation beside it.
TEST_F(CartaCorrecao, TheEventsOfTheNoteInTypingNameItsRecipientAndNoAuthorisation) {
  TF_NotasFiscais &f = Browser(1);
  ASSERT_TRUE(f.Query1->Locate("NOTA_SAIDA", 8003));
  dialogs.OnModal("F_Consultar_Eventos_NFe", [&](TForm &form) {
    auto &tela = static_cast<TF_Consultar_Eventos_NFe &>(form);
    EXPECT_EQ(tela.Q_NFe->FieldByName("NOME_DEST")->AsString(), "ATACADO FILIAIS LTDA");
    EXPECT_EQ(tela.Q_NFe->FieldByName("SITUACAO_NOTA")->AsString(), "Em Digitação");
    EXPECT_TRUE(tela.Q_NFe->FieldByName("DATA_AUTORIZACAO")->IsNull());
    EXPECT_FALSE(tela.Q_NFe->FieldByName("PROTOCOLO")->AsString().contains('/'));
    form.SetModalResult(mrOk);
  });
  Clica(f.btnEventos);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The header shows each value whole: the emission with its date and its time, the
// longest situation and both protocols with their date and time.
TEST_F(CartaCorrecao, TheEventsHeaderShowsEachValueWhole) {
  db.Exec("update kovra_nfe.nota_fiscal set data_emissao = date_trunc('day', data_emissao) + interval '23:58:59'"
          " where id_nota_fiscal = 80003");
  TF_NotasFiscais &f = Browser(1);
  ASSERT_TRUE(f.Query1->Locate("NOTA_SAIDA", 8003));
  dialogs.OnModal("F_Consultar_Eventos_NFe", [&](TForm &form) {
    const auto caixa = [&](const char *nome) {
      return qobject_cast<QLineEdit *>(static_cast<TDBEdit *>(form.FindComponent(nome))->Widget());
    };
    const auto cabe = [](const QLineEdit *e, const QString &texto) {
      return e->fontMetrics().horizontalAdvance(texto) <=
             e->width() - 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;  // the text's margins
    };
    EXPECT_TRUE(caixa("edtDATA_EMISSAO")->text().endsWith("23:58:59")) << caixa("edtDATA_EMISSAO")->text().toStdString();
    EXPECT_TRUE(cabe(caixa("edtSITUACAO_NOTA"), "Em Processamento"));
    for (const char *protocolo : {"edtPROTOCOLO", "edtPROTOCOLO_CANCELAMENTO"})
      EXPECT_TRUE(cabe(caixa(protocolo), "152260000000041 - 05/12/2026 14:07:09")) << protocolo;
    for (const char *nome : {"edtDATA_EMISSAO", "edtVALOR_TOTAL", "edtSITUACAO_NOTA", "edtMODO", "edtNOME_DEST",
                             "edtCHAVE_ACESSO", "edtUSUARIO_CRIACAO"})
      EXPECT_TRUE(cabe(caixa(nome), caixa(nome)->text())) << nome << ": " << caixa(nome)->text().toStdString();
    EXPECT_TRUE(TextosCortados(form.Widget()).isEmpty()) << TextosCortados(form.Widget()).join("\n").toStdString();
    Grab(&form, "eventos-nfe-cabecalho");
    form.SetModalResult(mrOk);
  });
  Clica(f.btnEventos);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(CartaCorrecao, ALetterWhoseRecipientHasNoAddressIsRegisteredWithTheWarningAndItsResendIsRefused) {
  Autoriza(80002, "8002");
  TF_NotasFiscais &f = Browser(1);
  ASSERT_TRUE(f.Query1->Locate("NOTA_SAIDA", 8002));
  dialogs.OnModal("F_CartaCorrecaoEletronicaComponente", [&](TForm &form) {
    auto &tela = static_cast<TF_CartaCorrecaoEletronicaComponente &>(form);
    EXPECT_EQ(tela.MainTable->RecordCount(), 1);  // the outer join's empty row
    EXPECT_FALSE(tela.B_Pesquisa_Principal->Enabled());
    EXPECT_FALSE(tela.B_Filtro->Enabled());
    EXPECT_FALSE(tela.B_Print->Enabled());
    dialogs.Answer(mrOk, "ATENÇÃO: Ocorreu um erro de envio de e-mail do xml ao destinatário.");
    Carta("Correção do volume transportado: 12 caixas");
    Clica(tela.B_Novo);
    EXPECT_TRUE(tela.B_Pesquisa_Principal->Enabled());
    EXPECT_TRUE(tela.MainTable->FieldByName("EMAIL")->AsString().trimmed().isEmpty());
    dialogs.Answer(mrYes, "Deseja reenviar XML da Carta de Correção Eletrônica ?");
    dialogs.Answer(mrOk, "Problemas ao reenviar e-mail!\rNão Existe Emails Cadastrados para o Destinatário.");
    Clica(tela.B_Pesquisa_Principal);
    form.SetModalResult(mrOk);
  });
  Clica(f.btnCartaCorrecao);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_TRUE(Cartas(80002).startsWith("1:")) << Cartas(80002).toStdString();
  EXPECT_TRUE(Cartas(80002).endsWith(":sem email"));
  EXPECT_TRUE(smtp.Mails().empty());
}

TEST_F(CartaCorrecao, DocumentManagerRegistersTheLetterMailsItThroughTheServerAndPrintsOnTheChosenPrinter) {
  // the demo's letters of the note, which the flow keeps as they are
  const QString demo = Cartas(80101);
  const QString chave = NoGerenciador();
  // faturista prints through the document manager, on the invoicing printer.
  db.Exec("INSERT INTO kovra.usuario_preferencias (id_usuario_preferencias, utiliza_impressao_edoc, impressora,"
          " id_entidade) VALUES (81901, 1, 'EPSON-FATURAMENTO', 240001)");
  // An empty part between two printers lists nothing.
  db.Exec("UPDATE kovra_nfe.parametros SET impressoras_edoc = 'PDF; HP-EXPEDICAO;;EPSON-FATURAMENTO'"
          " WHERE codigo_empresa = 2");
  TF_NotasFiscais &f = Browser(2);
  ASSERT_TRUE(f.Query1->Locate("NOTA_SAIDA", 8101));
  dialogs.OnModal("F_CartaCorrecaoEletronica", [&](TForm &form) {
    auto &tela = static_cast<TF_CartaCorrecaoEletronica &>(form);
    EXPECT_EQ(tela.idEvento, 3);
    // A server's exception: its text after the second field, accents kept.
    gerenciador.ScriptReply("EXCEPTION|EspdManEventoException|Rejeição: serviço de eventos paralisado", "envia");
    dialogs.Answer(mrOk, "Problemas ao enviar CCe!\rRejeição: serviço de eventos paralisado");
    dialogs.Answer(mrOk, "Ocorreu um erro durante a transmissão da CCe.");
    Carta("Correção do horário de saída & entrega=manhã", [&](TForm &detalhe) {
      dialogs.Answer(mrOk, "Carta de Correção enviada com sucesso! ");
      Clica(static_cast<TF_CartaCorrecaoEletronicaDetalhe &>(detalhe).B_Grava);
      EXPECT_TRUE(Log().contains("CCe enviada com sucesso!")) << Log().join("\n").toStdString();
    });
    Clica(tela.B_Novo);
    EXPECT_EQ(tela.MainTable->FieldByName("SEQUENCIAL_EVENTO")->AsInteger(), 3);
    // The clerk's preference: the server prints on the invoicing printer.
    dialogs.OnModal("F_CartaCorrecaoEletronicaImpressao", [&](TForm &dialogo) {
      auto &d = static_cast<TF_CartaCorrecaoEletronicaImpressao &>(dialogo);
      EXPECT_TRUE(d.CheckUtilizaImpressaoEdoc->Checked());
      EXPECT_EQ(d.ComboBoxImpressoras->Items()->Count(), 3);
      EXPECT_EQ(d.ComboBoxImpressoras->Text(), "EPSON-FATURAMENTO");
      Grab(&dialogo, "cce-impressao");
      dialogs.Answer(mrOk, "Documento impresso na impressora padrão!");
      Clica(d.B_Print);
      // The first entry sends no printer name.
      d.ComboBoxImpressoras->SetItemIndex(0);
      EXPECT_EQ(d.ImpressoraEscolhida(), "");
      dialogo.SetModalResult(mrOk);
    });
    Clica(tela.B_Print);
    Clica(tela.B_Filtro);
    form.SetModalResult(mrOk);
  });
  Clica(f.btnCartaCorrecao);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  const std::vector<FakeEdocEvento> eventos = gerenciador.Events(chave);
  ASSERT_EQ(eventos.size(), 1u);
  EXPECT_EQ(eventos[0].sequencia, "3");
  // Sent as cleaned, "&" and "=" as they stand (the server reads them from "arquivo").
  EXPECT_EQ(eventos[0].correcao, "Correcão do horário de saída & entrega=manhã");
  EXPECT_EQ(eventos[0].emails, (QStringList{"nfe@habilitada.example", "fiscal@habilitada.example"}));
  EXPECT_EQ(eventos[0].impressoes, QStringList{"EPSON-FATURAMENTO:1"});
  EXPECT_EQ(Cartas(80101), demo + ",3:" + eventos[0].protocolo + ":FATURISTA");
  EXPECT_EQ(db.Scalar("SELECT coalesce(xml, 'vazio') FROM kovra_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 80101"
                      " AND sequencial_evento = 3"),
            "vazio");
  // The preview opened the PDF the server rendered.
  ASSERT_EQ(shell.size(), 1u);
  EXPECT_EQ(shell[0].first, svOpen);
  QFile pdf(shell[0].second);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST_F(CartaCorrecao, TheEventQueryStoresTheAuthoritysAndTheServersEventsOnceAndSavesTheirXml) {
  // Company 1: the authority's events of a note with a letter, searched twice.
  const QString chave = Autoriza(80001, "8001");
  auto nfe = CriaComponenteNFe(1);
  ASSERT_TRUE(nfe->EnviarCCe(chave, "Correção do endereço de entrega", "2026-12-05T10:00:00", "52", "0", 3, "-03:00")
                  .contains("<cStat>135</cStat>"));
  TF_NotasFiscais &f = Browser(1);
  ASSERT_TRUE(f.Query1->Locate("NOTA_SAIDA", 8001));
  for (int vez = 0; vez < 2; ++vez) {
    dialogs.OnModal("F_Consultar_Eventos_NFe", [&](TForm &form) {
      auto &tela = static_cast<TF_Consultar_Eventos_NFe &>(form);
      Clica(tela.B_Imprime);
      EXPECT_FALSE(tela.B_Imprime->Enabled());
      EXPECT_EQ(tela.Q_Eventos->RecordCount(), 1);
      if (vez == 1) Grab(&tela, "eventos-componente");
      form.SetModalResult(mrOk);
    });
    Clica(f.btnEventos);
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(db.Scalar("SELECT tipo || ':' || situacao || ':' || (handle_edoc IS NULL) FROM kovra_nfe.nota_fiscal_eventos"
                      " WHERE id_nota_fiscal = 80001"),
            "Carta de Correção:135:true");

  // Company 2: the server's events, on consecutive lines, stored by handle with their date only.
  const QString chave2 = NoGerenciador();
  F_NotasFiscais->combo_empresas->SetKeyValue(2);
  F_NotasFiscais->Q_Empresa->Locate("CODIGO_EMPRESA", 2);
  Clica(F_NotasFiscais->B_Localiza);
  ASSERT_TRUE(f.Query1->Locate("NOTA_SAIDA", 8101));
  gerenciador.ScriptReply("41|2026-12-05T14:07:09-03:00|Carta de Correção|152260000000041|135|Evento registrado|"
                          "<![CDATA[<procEventoNFe versao=\"1.00\">\n<evento/>\n</procEventoNFe>\\linedelimiter]]>\r\n"
                          "42|2026-12-06T08:00:00-03:00|Carta de Correção||135|Evento registrado|\r\n",
                          "consulta");
  QTemporaryDir pasta;
  dialogs.OnModal("F_Consultar_Eventos_NFe", [&](TForm &form) {
    auto &tela = static_cast<TF_Consultar_Eventos_NFe &>(form);
    Clica(tela.B_Imprime);
    ASSERT_EQ(tela.Q_Eventos->RecordCount(), 2);
    Clica(tela.b_SelecionarTodos);
    dialogs.AnswerFolder(pasta.path());
    dialogs.Answer(mrNo, "Arquivos salvos na pasta selecionada. Deseja abrir a pasta?");
    Clica(tela.B_Exportar);
    form.SetModalResult(mrOk);
  });
  Clica(f.btnEventos);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(db.Scalar("SELECT string_agg(handle_edoc || ':' || to_char(data_hora, 'DD/MM/YYYY HH24:MI') || ':' ||"
                      " coalesce(protocolo, '-') || ':' || situacao, ',' ORDER BY handle_edoc)"
                      " FROM kovra_nfe.nota_fiscal_eventos WHERE id_nota_fiscal = 80101"),
            "41:05/12/2026 00:00:152260000000041:135,42:06/12/2026 00:00:-:135");
  const QStringList salvos = QDir(pasta.path()).entryList(QDir::Files);
  ASSERT_EQ(salvos.size(), 1) << salvos.join(",").toStdString();
  EXPECT_TRUE(salvos[0].startsWith(chave2 + "_Carta de Correção_"));
  QFile xml(QDir(pasta.path()).filePath(salvos[0]));
  ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
  EXPECT_EQ(xml.readAll(), "<procEventoNFe versao=\"1.00\">\n<evento/>\n</procEventoNFe>");
}

}  // namespace

// ---- Under load -----------------------------------------------------------------------

// A click as the clerk makes it, outside a screen test.
struct Clique : TelaFixture {
  using TelaFixture::Clica;
};

// One clerk's desktop of the load test below, in a process of its own: sends letters of note
// 8001 through the component, one after the other, until the time is up (past the note's
// twentieth letter the sends are refused). KOVRA_CCE_CARGA: the database and the seconds.
TEST(CartaCorrecaoCarga, DISABLED_UmaSessao) {
  const QStringList carga = qEnvironmentVariable("KOVRA_CCE_CARGA").split('|');
  ASSERT_EQ(carga.size(), 2);
  TestDatabase db(carga[0]);
  PGconn *host = ConectaComoHost(db);
  IniciaBiblioteca();
  DataModule_Library->Database1->SetHandle(host);
  TScriptedDialogs dialogs;
  QDeadlineTimer fim(carga[1].toInt() * 1000);
  dialogs.OnModal("F_CartaCorrecaoEletronicaComponente", [&](TForm &form) {
    auto &tela = static_cast<TF_CartaCorrecaoEletronicaComponente &>(form);
    for (int i = 0; !fim.hasExpired(); ++i) {
      dialogs.OnModal("F_CartaCorrecaoEletronicaDetalhe", [&](TForm &detalhe) {
        static_cast<TF_CartaCorrecaoEletronicaDetalhe &>(detalhe).cxMemoTextoCorrecao->SetText(
            QString("Correção do volume da sessão %1, carta %2").arg(getpid()).arg(i));
        Clique::Clica(static_cast<TF_CartaCorrecaoEletronicaDetalhe &>(detalhe).B_Grava);
        if (detalhe.ModalResult() == mrNone) detalhe.SetModalResult(mrCancel);
      });
      Clique::Clica(tela.B_Novo);
    }
    form.SetModalResult(mrOk);
  });
  Application->CreateForm(F_CartaCorrecaoEletronicaComponente);
  short quantidade = 0;
  F_CartaCorrecaoEletronicaComponente->gerenciarCCE(80001, quantidade);
  delete F_CartaCorrecaoEletronicaComponente;
  F_CartaCorrecaoEletronicaComponente = nullptr;
  FinalizaBiblioteca();
  PQfinish(host);
}

// Eight clerks send letters of one note at once for a minute: each number from 1 up is taken
// once, in the table and at the authority, and no send meets a 573 of the race; past the
// twentieth the sends are refused and store nothing.
TEST_F(CartaCorrecao, EightSessionsSendingLettersOfOneNoteTakeEachNumberOnce) {
  const QString chave = Autoriza(80001, "8001");
  std::vector<std::unique_ptr<QProcess>> sessoes;
  QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
  ambiente.insert("KOVRA_CCE_CARGA", db.Name() + "|60");
  for (int i = 0; i < 8; ++i) {
    sessoes.push_back(std::make_unique<QProcess>());
    sessoes.back()->setProcessEnvironment(ambiente);
    sessoes.back()->setProcessChannelMode(QProcess::MergedChannels);
    sessoes.back()->start(QCoreApplication::applicationFilePath(),
                          {"--gtest_also_run_disabled_tests", "--gtest_filter=CartaCorrecaoCarga.DISABLED_UmaSessao"});
  }
  for (auto &s : sessoes) {
    ASSERT_TRUE(s->waitForFinished(240000));
    EXPECT_EQ(s->exitCode(), 0) << s->readAll().right(3000).toStdString();
  }
  // the note's twenty letters: the demo's two and eighteen of the sessions
  const int cartas = db.Scalar("SELECT count(*) FROM kovra_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 80001").toInt();
  EXPECT_EQ(cartas, 20);
  QStringList numeros;
  for (int n = 1; n <= cartas; ++n) numeros << QString::number(n);
  EXPECT_EQ(db.Scalar("SELECT string_agg(sequencial_evento::text, ',' ORDER BY sequencial_evento)"
                      " FROM kovra_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 80001"),
            numeros.join(','));
  EXPECT_EQ(db.Scalar("SELECT count(*) FROM kovra_nfe.nota_fiscal_cce_recusada"), "0");
  // the authority registered the new ones once each (the demo's 1 and 2 were never sent to it)
  auto nfe = CriaComponenteNFe(1);
  const QString consulta = nfe->ConsultarNF(chave);
  QStringList registradas;
  for (const auto &m : QRegularExpression("<nSeqEvento>(\\d+)</nSeqEvento>").globalMatch(consulta)) {
    if (!registradas.contains(m.captured(1))) registradas << m.captured(1);
  }
  EXPECT_EQ(registradas, numeros.mid(2)) << consulta.left(2000).toStdString();
}
