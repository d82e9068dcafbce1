// The NFS-e tab of the component manager against the document-manager stand-in: the RPS
// text, the lot and its reply lines, resolve, discard and e-mail.
#include "FakeManagerEdoc.h"
#include "IniFiles.h"
#include "NativoAutoridade.h"
#include "ReportComponents.h"
#include "Shell.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDocSetaChaveNFSe.h"
#include "U_eDoc_Nativo.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QUrlQuery>

#include <libpq-fe.h>

namespace {

class NativoNFSe : public NativoAutoridade {
protected:
  void SetUp() override {
    NativoAutoridade::SetUp();
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_host = 'http://127.0.0.1', edoc_porta = '%1', edoc_grupo = 'FRIGOVALE',"
                    " edoc_usuario = 'demo', edoc_senha = 'Segredo9', edoc_delimitador = '|' WHERE codigo_empresa = 1")
                .arg(manager.Port()));
    edoc = dynamic_cast<TF_eDoc_Nativo *>(CriaGerenciadorEdoc(0, 1));
    ASSERT_NE(edoc, nullptr);
  }
  QString Coluna(double id, const QString &coluna) {
    return db.Scalar(QString("SELECT %1::text FROM kovra_nfe.nota_fiscal WHERE id_nota_fiscal = %2").arg(coluna).arg(id));
  }
  QString Log() const { return edoc->RichProgresso->Lines()->Text(); }
  QStringList Rps(double id) {
    TNFe rps;
    rps.id_nota = int(id);
    edoc->gerarNFSe(rps);
    return rps.NFe;
  }
  // The tab on the demo service note, driven by passo while it shows.
  void NaTela(const std::function<void(TForm &)> &passo) {
    LimpaClausulaIn(10);
    InsereClausulaIn(10, 26101);
    dialogs.OnModal("F_eDoc_Nativo", [&](TForm &f) {
      passo(f);
      f.SetModalResult(mrCancel);
    });
    edoc->gerenciarNFSe(10);
  }
  // The manual key dialog of a reply line, closed without a key; remembers its RPS.
  void SemChave() {
    dialogs.OnModal("F_eDocSetaChaveNFSe", [this](TForm &f) {
      auto &chave = static_cast<TF_eDocSetaChaveNFSe &>(f);
      rpsDaChave << chave.edNFSe->Text();
      chave.B_Cancela->Click();
    });
  }
  std::vector<FakeRequest> Pedidos(const QString &caminho) {
    std::vector<FakeRequest> r;
    for (const FakeRequest &p : manager.Server().Requests())
      if (p.Path == caminho) r.push_back(p);
    return r;
  }
  static QString Form(const FakeRequest &p, const QString &campo) {
    return QUrlQuery(QString::fromUtf8(p.Body).replace('+', ' ')).queryItemValue(campo, QUrl::FullyDecoded);
  }

  FakeManagerEdoc manager{0, "FRIGOVALE", "demo", "Segredo9"};
  TF_eDoc_Nativo *edoc = nullptr;
  QStringList rpsDaChave;
};

}  // namespace

TEST_F(NativoNFSe, EmptyKeyListOpensNothing) {
  LimpaClausulaIn(10);
  dialogs.Answer(mrOk, "Nenhum documento eletrônico (Próprio) a ser gerenciado");
  edoc->gerenciarNFSe(10);
  EXPECT_TRUE(manager.Server().Requests().empty());
}

// The RPS of another municipality: the standard's fields, print data and e-mail lines; without
// receivable titles the print data goes as one blank.
TEST_F(NativoNFSe, RpsTextOfTheDemoNote) {
  edoc->setarParametrosEDocNFCe(1, TF_eDoc_Nativo::tcBDE, 0, TF_eDoc_Nativo::oeGerenciadoreDOC);
  const QStringList rps = Rps(26101);
  EXPECT_EQ(rps.first(), "INCLUIRRPS");
  EXPECT_EQ(rps.last(), "SALVARRPS");
  for (const char *linha : {"NumeroRps=26101", "SerieRps=1", "TipoTributacao=6", "CodigoCidadePrestacao=5218805",
                            "ValorPis=9.75", "ValorCofins=45.00", "ValorIr=22.50", "QuantidadeServicos=3.00", "AliquotaISS=2.00",
                            "InscricaoMunicipalPrestador=555555", "IssRetido=2", "idIntegracao=26101",
                            "EmailDestinatario=nfe@boacompra.example",
                            "Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 26101"})
    EXPECT_TRUE(rps.contains(linha)) << linha << "\n" << rps.join('\n').toStdString();
  EXPECT_TRUE(rps.contains("DADOSIMPRESSAO=NumeroFatura=26101|ValorTotalLiquido=1500.00|DataVencimentoFatura=" +
                           CurrentDate().addDays(30).toString("dd/MM/yyyy") +
                           "|PrestacaoServ=xxxxx|ValorExtenso=mil e quinhentos reais|EndCobranca=AVENIDA PAULISTA, "
                           "1000 - BELA VISTA - SAO PAULO|Observacao=Servico prestado conforme contrato 12/2026"))
      << rps.join('\n').toStdString();
  EXPECT_EQ(Coluna(26101, "arquivo_tx2"), rps.join("\r\n"));

  db.Exec("DELETE FROM kovra_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 26101");
  // the blank goes in as the query's value; the field writer trims the line
  const QStringList semTitulo = Rps(26101);
  EXPECT_TRUE(semTitulo.contains("DADOSIMPRESSAO=|Observacao=Servico prestado conforme contrato 12/2026"))
      << semTitulo.join('\n').toStdString();
}

// Varzelo: its own header, one invoice group per title when there are several, the services.
TEST_F(NativoNFSe, VarzeloRpsHasInvoicesOnlyWithSeveralTitlesAndServiceItems) {
  db.Exec("UPDATE kovra_fis.empresa SET cidade = 'Varzelo' WHERE codigo_empresa = 1");
  edoc->setarParametrosEDocNFCe(1, TF_eDoc_Nativo::tcBDE, 0, TF_eDoc_Nativo::oeGerenciadoreDOC);
  QStringList rps = Rps(26101);
  EXPECT_TRUE(rps.contains("Numerort=26101"));
  EXPECT_TRUE(rps.contains("TributadoNoMunicipio=True"));
  EXPECT_FALSE(rps.contains("INCLUIRFATURA"));  // one title, no invoice group
  EXPECT_EQ(rps.count("INCLUIRSERVICO"), 2);
  EXPECT_TRUE(rps.contains("Descricao=Calibracao de balanca"));
  db.Exec("INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor,"
          " data_vencimento) VALUES (26102, 1, 26102, 500, trunc(oracle.sysdate()) + 60)");
  db.Exec("INSERT INTO kovra_fin.relacionamento_titulo_receber VALUES (26102, 26101)");
  rps = Rps(26101);
  EXPECT_EQ(rps.count("INCLUIRFATURA"), 2);
  EXPECT_TRUE(rps.contains("ValorFatura=500.00")) << rps.join('\n').toStdString();
}

// The demo note sent from the tab: the lot with its standard and city, the manual key dialog
// for the reply line's RPS, the resolve with the company's city, the note authorised.
TEST_F(NativoNFSe, DemoNoteSentFromTheTabAndEmailed) {
  NaTela([&](TForm &f) {
    EXPECT_TRUE(edoc->abaNFSeAtiva());
    SemChave();
    dialogs.Answer(mrOk, "Não há boletos a serem impressos !");  // the authorised note has no slip title
    edoc->enviarFacade();
    EXPECT_EQ(rpsDaChave, QStringList{"26101"});
    EXPECT_EQ(Coluna(26101, "situacao"), "A") << Log().toStdString();
    EXPECT_TRUE(Log().contains("NFSe 26101 adicionada ao lote.")) << Log().toStdString();
    EXPECT_TRUE(Log().contains("NFS-e: 26101 : Autorizado")) << Log().toStdString();
    const QString grabs = QDir::temp().filePath("edoc-nativo-grabs");
    QDir().mkpath(grabs);
    f.Grab().save(QDir(grabs).filePath("nfse-apos-envio.png"));

    edoc->Q_NFSe->First();
    dialogs.Answer(mrYes, "Deseja reenviar o email da NFS-e?");
    edoc->reenviarEmailFacade();
    EXPECT_TRUE(Log().contains("E-mail enviado para nfe@boacompra.example! Nota: 26101")) << Log().toStdString();
  });
  const auto envia = Pedidos("/ManagerAPIWeb/nfse/envia");
  ASSERT_EQ(envia.size(), 1u);
  const QStringList lote = Form(envia[0], "arquivo").split("\r\n");
  EXPECT_EQ(lote.mid(0, 4), QStringList({"formato=tx2", "padrao=TecnoNFSe", "nomecidade=RIO VERDE", "INCLUIRRPS"}));
  const auto resolve = Pedidos("/ManagerAPIWeb/nfse/resolve");
  ASSERT_EQ(resolve.size(), 1u);
  EXPECT_EQ(Form(resolve[0], "NomeCidade"), "RIO VERDE");
  for (const FakeRequest &p : manager.Server().Requests())
    EXPECT_EQ(p.Header("Cookie"), "ManagerAPIWeb=cnpj=11222333000181&grupo=FRIGOVALE&usuario=demo&senha=Segredo9;")
        << p.Path.toStdString();
  EXPECT_FALSE(Log().contains("Segredo9")) << Log().toStdString();
}

// An RPS the manager already holds is answered by its consult by CNPJ, RPS and series; a
// resolve that finds nothing by the integration id tries the RPS, and a note the manager
// does not know goes back to typing.
TEST_F(NativoNFSe, ExistingRpsAndTwoStepResolve) {
  NaTela([&](TForm &) {
    SemChave();
    dialogs.Answer(mrOk, "Não há boletos a serem impressos !");  // the authorised note has no slip title
    edoc->enviarFacade();
    ASSERT_EQ(Coluna(26101, "situacao"), "A") << Log().toStdString();
    // Sent again: the server knows RPS 26101 series 1 and says so; the note stays authorised.
    db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 26101");
    edoc->Q_NFSe->Close();
    edoc->Q_NFSe->Open();
    dialogs.Answer(mrOk, "Não há boletos a serem impressos !");  // the authorised note has no slip title
    edoc->enviarFacade();
    EXPECT_EQ(Coluna(26101, "situacao"), "A") << Log().toStdString();
    EXPECT_EQ(rpsDaChave.size(), 1);  // no dialog for a line without handle
    const auto consultas = Pedidos("/ManagerAPIWeb/nfse/consulta");
    ASSERT_FALSE(consultas.empty());
    EXPECT_EQ(consultas.back().Query,
              "Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,"
              "nprotcanc&Visao=TspdNFSe&Filtro=cnpj=11222333000181+and+nrps=26101+and+serie=1");

    // A resolve: the integration id is unknown (NENHUM), the RPS is found on the second attempt.
    db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'P', id_nota_fiscal = id_nota_fiscal WHERE id_nota_fiscal = 26101");
    edoc->Q_NFSe->Close();
    edoc->Q_NFSe->Open();
    LimpaClausulaIn(1);
    InsereClausulaIn(1, 26101);
    edoc->Q_NFeSelecionada->Close();
    edoc->Q_NFeSelecionada->Open();
    edoc->resolverNFSe(edoc->Q_NFeSelecionada);
    EXPECT_TRUE(Log().contains("Consultando primeira tentativa...")) << Log().toStdString();
    EXPECT_EQ(Coluna(26101, "situacao"), "A") << Log().toStdString();
  });
}

// Discarding finds the handle by CNPJ and integration id and names the company's city; a
// note the manager does not hold is reported with its own text.
TEST_F(NativoNFSe, DiscardSendsTheCompanysCity) {
  NaTela([&](TForm &) {
    SemChave();
    dialogs.Answer(mrOk, "Não há boletos a serem impressos !");  // the authorised note has no slip title
    edoc->enviarFacade();
    edoc->descartarNFSe(26101);
    const auto descarta = Pedidos("/ManagerAPIWeb/nfse/descarta");
    ASSERT_EQ(descarta.size(), 1u);
    EXPECT_EQ(Form(descarta[0], "NomeCidade"), "RIO VERDE");
    EXPECT_EQ(Form(descarta[0], "handle"), "1");
    EXPECT_EQ(manager.Documents("nfse").front().situacao, "DESCARTADA");
    try {
      edoc->descartarNFSe(99999);
      ADD_FAILURE() << "no error";
    } catch (const Exception &E) {
      EXPECT_EQ(E.Message(),
                "Problemas ao descartar NFse do Manager e-Doc!NFSe não encontrada no Manager e-Doc! CNPJ 11222333000181"
                "Código Integração: 99999");
    }
  });
}

// The e-mail re-send refuses a selection holding a note that is neither authorised nor
// cancelled, and an empty one; the tab's marks act on the NFS-e list.
TEST_F(NativoNFSe, EmailResendRefusesNotesInTypingAndEmptySelections) {
  NaTela([&](TForm &) {
    dialogs.Answer(mrOk, "Para a(s) NFSe(s) 26101 selecionada(s) não é permitido envio de email!");
    EXPECT_THROW(edoc->reenviarEmailFacade(), EAbort);
    edoc->b_DesmarcarTodos->Click();
    EXPECT_EQ(edoc->Q_NFSe->FieldByName("SEL")->AsInteger(), 0);
    dialogs.Answer(mrOk, "Atenção! Selecione uma NFS-e para prosseguir! ");
    EXPECT_THROW(edoc->reenviarEmailFacade(), EAbort);
    edoc->b_InverterSelecao->Click();
    EXPECT_EQ(edoc->Q_NFSe->FieldByName("SEL")->AsInteger(), 1);
  });
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/email").empty());
}

// The components hold no NFS-e certificate: the tab says its validity is not found.
TEST_F(NativoNFSe, TabTellsTheCertificateDateIsNotFound) {
  NaTela([&](TForm &) {
    EXPECT_EQ(edoc->lblInfoCertificado->Caption(), "Data de Validade do Certificado não encontrada!");
  });
}

// A missing server setting is told before any request.
TEST_F(NativoNFSe, MissingServerSettingSendsNothing) {
  db.Exec("UPDATE kovra_nfe.parametros SET edoc_grupo = ' ' WHERE codigo_empresa = 1");
  LimpaClausulaIn(10);
  InsereClausulaIn(10, 26101);
  try {
    edoc->gerenciarNFSe(10);
    ADD_FAILURE() << "no error";
  } catch (const Exception &E) {
    EXPECT_EQ(E.Message(), "Atenção! Grupo não configurado!");
  }
  EXPECT_TRUE(manager.Server().Requests().empty());
}

// The XML export on the NFS-e tab asks for the note's own number and the company's city, and
// keeps the XML the server serves; print and preview ask by city, RPS, series and key, and
// the preview's PDF (downloaded, merged) is opened through the open-file hook.
TEST_F(NativoNFSe, ExportPrintAndPreviewRequestsFieldByField) {
  QStringList abertos;
  const TShellHandler anterior = SetShellHandler([&](TShellVerb, const QString &f) { abertos << f; });
  QTemporaryDir pasta;
  NaTela([&](TForm &) {
    SemChave();
    dialogs.Answer(mrOk, "Não há boletos a serem impressos !");  // the authorised note has no slip title
    edoc->enviarFacade();
    ASSERT_EQ(Coluna(26101, "situacao"), "A") << Log().toStdString();
    edoc->Q_NFSe->Close();
    edoc->Q_NFSe->Open();
    edoc->b_SelecionarTodos->Click();

    dialogs.Answer(mrYes, "Deseja realmente Exportar o XML?").AnswerFolder(pasta.path());
    edoc->exportarXmlFacade();
    EXPECT_TRUE(Log().contains("Xml gerado com Sucesso no caminho: " + pasta.path())) << Log().toStdString();

    edoc->previewFacade();
    dialogs.Answer(mrOk, "Documentos impressos na impressora padrão!");
    edoc->FNomeImpressora = "Laser Fiscal";
    edoc->imprimeFacade();
  });
  SetShellHandler(anterior);

  const auto exporta = Pedidos("/ManagerAPIWeb/nfse/exportaxml");
  ASSERT_EQ(exporta.size(), 1u);
  // One encoded text of lines: the note's own range and date, the company's city and CNPJ.
  const QStringList linhas = QUrl::fromPercentEncoding(QByteArray(exporta[0].Body).replace('+', ' ')).split("\r\n", Qt::SkipEmptyParts);
  const QString hoje = CurrentDate().toString("dd/MM/yyyy");
  EXPECT_EQ(linhas, QStringList({"DtInicial=" + hoje, "DtFinal=" + hoje, "NInicial=26101", "NFinal=26101",
                                 "Tipo=EMISSAO", "NomeCidade=RIO VERDE", "URL=1", "CNPJ=11222333000181"}));
  QFile xml(QDir(pasta.path()).filePath("26101.xml"));
  ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
  const QByteArray conteudo = xml.readAll();
  EXPECT_TRUE(conteudo.contains("<Numero>26101</Numero>")) << conteudo.toStdString();

  const auto imprime = Pedidos("/ManagerAPIWeb/nfse/imprime");
  ASSERT_EQ(imprime.size(), 2u);
  EXPECT_EQ(imprime[0].Query, "NomeCidade=RIO%20VERDE&NumRPS=26101&SerieRPS=1&ChaveNota=&url=1");
  EXPECT_EQ(imprime[1].Query, "NomeCidade=RIO%20VERDE&NumRPS=26101&SerieRPS=1&ChaveNota=&Impressora=Laser%20Fiscal"
                              "&ModoImpressao=Impressora&quantidade=1&Url=0");
  ASSERT_EQ(abertos.size(), 1);
  EXPECT_TRUE(QFileInfo(abertos[0]).fileName().startsWith("Danfe"));
  QFile pdf(abertos[0]);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  // For the eye: the preview's PDF as an image.
  const QString grabs = QDir::temp().filePath("edoc-nativo-grabs");
  QDir().mkpath(grabs);
  QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", abertos[0], QDir(grabs).filePath("nfse-preview")});
  for (const FakeRequest &p : manager.Server().Requests())
    if (p.Path.startsWith("/ManagerAPIWeb/nfse/"))
      EXPECT_EQ(p.Header("Cookie"), "ManagerAPIWeb=cnpj=11222333000181&grupo=FRIGOVALE&usuario=demo&senha=Segredo9;");
  EXPECT_FALSE(Log().contains("Segredo9"));
}

// The batch e-mail of a query's NFS-e: one request per invoice address of each note.
TEST_F(NativoNFSe, BatchEmailOfTheQuerysNotes) {
  NaTela([&](TForm &) {
    SemChave();
    dialogs.Answer(mrOk, "Não há boletos a serem impressos !");  // the authorised note has no slip title
    edoc->enviarFacade();
    ASSERT_EQ(Coluna(26101, "situacao"), "A") << Log().toStdString();
    TQuery *selecao = edoc->selecionarNFSe();
    edoc->gerenciaEnvioemailsNFSe(selecao);
    EXPECT_TRUE(edoc->btnEnvia->Enabled());
  });
  const auto email = Pedidos("/ManagerAPIWeb/nfse/email");
  ASSERT_EQ(email.size(), 1u);
  const QStringList linhas = QUrl::fromPercentEncoding(QByteArray(email[0].Body).replace('+', ' ')).split("\r\n", Qt::SkipEmptyParts);
  EXPECT_EQ(linhas, QStringList({"EmailTomador=nfe@boacompra.example", "Handle=1", "CNPJ=11222333000181",
                                 "NomeCidade=RIO VERDE", "EmailCCo=", "EmailCC=",
                                 "Assunto=Envio de Nota de Serviço Eletronica - 26101",
                                 "Texto=Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: 26101"}));
  EXPECT_TRUE(Log().contains("E-mail enviado para nfe@boacompra.example! Nota: 26101")) << Log().toStdString();
}

// A note not yet printable (in typing) is not asked of the server: it goes to the NFS-e
// conference report, with its services and its title.
TEST_F(NativoNFSe, NoteInTypingGoesToTheConferenceReport) {
  QStringList textos;
  NaTela([&](TForm &) {
    dialogs.OnModal("F_Preview", [&](TForm &f) {
      ASSERT_TRUE(edoc->RelatorioNFSe);
      edoc->RelatorioNFSe->Prepare();
      textos = edoc->RelatorioNFSe->PageTexts(0);
      QImage pagina(1240, 1754, QImage::Format_RGB32);
      pagina.fill(Qt::white);
      QPainter pintor(&pagina);
      edoc->RelatorioNFSe->PaintPage(pintor, 0, 150);
      pintor.end();
      const QString grabs = QDir::temp().filePath("edoc-nativo-grabs");
      QDir().mkpath(grabs);
      pagina.save(QDir(grabs).filePath("nfse-conferencia.png"));
      f.SetModalResult(mrCancel);
    });
    edoc->previewFacade();
    EXPECT_TRUE(edoc->btnPreview->Enabled());
  });
  const QString tudo = textos.join(" ");
  for (const char *t : {"Conferência", "Manutencao da camara fria", "Calibracao de balanca", "1.500,00", "26101/1"})
    EXPECT_TRUE(tudo.contains(t)) << t << ": " << tudo.toStdString();
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/imprime").empty());
}

// A download is taken only from the configured server and only when it is the file asked for.
TEST_F(NativoNFSe, DownloadsOnlyFromTheServerAndOfTheKindAskedFor) {
  edoc->setarParametrosEDocNFCe(1, TF_eDoc_Nativo::tcBDE, 0, TF_eDoc_Nativo::oeGerenciadoreDOC);
  QTemporaryDir pasta;
  const QString arquivo = QDir(pasta.path()).filePath("baixado");
  const struct {
    QString endereco, tipo, recusa;
  } casos[] = {
      {"http://203.0.113.9:" + QString::number(manager.Port()) + "/ManagerAPIWeb/pdf?tipo=nfe&handle=1", "pdf",
       "não pertence ao servidor configurado"},
      {"file:///etc/passwd", "xml", "não pertence ao servidor configurado"},
      {manager.BaseURL() + ".evil.example/x.pdf", "pdf", "não pertence ao servidor configurado"},
      {manager.BaseURL() + "/ManagerAPIWeb/xmls?tipo=nfe", "pdf", "não devolveu o arquivo PDF solicitado"},
  };
  for (const auto &c : casos) {
    try {
      edoc->baixarArquivoManagerEdoc(c.endereco, arquivo, c.tipo);
      ADD_FAILURE() << c.endereco.toStdString();
    } catch (const Exception &E) {
      EXPECT_TRUE(E.Message().contains(c.recusa)) << E.Message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(arquivo));
  }
  EXPECT_EQ(edoc->baixarArquivoManagerEdoc(manager.BaseURL() + "/ManagerAPIWeb/xmls?tipo=nfe", arquivo, "xml"), arquivo);
  EXPECT_TRUE(QFile::exists(arquivo));
}

// The server keeps its NFS-e in a database of its own: the RPS the municipality answered
// without a key is rejected there, the key typed in the dialog goes into its row, and the
// resolve and consult that follow answer with it.
TEST_F(NativoNFSe, ManualKeyShowsInTheNextConsult) {
  const QString banco = db.Name() + "_edoc";
  db.Exec("CREATE DATABASE " + banco);
  struct Apaga {
    const TestDatabase &db;
    QString banco;
    ~Apaga() { db.Exec("DROP DATABASE IF EXISTS " + banco + " WITH (FORCE)"); }
  } apaga{db, banco};
  const QString admin = QString("host=%1 port=%2 user=%3 dbname=%4")
                            .arg(TestDatabase::Host()).arg(TestDatabase::Port()).arg(TestDatabase::Admin(), banco);
  manager.UseNFSeDatabase(admin);
  PGconn *c = PQconnectdb(admin.toUtf8().constData());
  PQclear(PQexec(c, "GRANT ALL ON \"TspdNFSe\" TO PUBLIC"));
  TIniFile ini(programa.filePath("EdocNFSe.ini"));
  ini.WriteString("EdocNFSe", "SERVER NAME", QString("%1:%2/%3").arg(PQhost(host), PQport(host), banco));
  ini.WriteString("EdocNFSe", "USER NAME", "faturista");
  ini.WriteString("EdocNFSe", "PASSWORD", "faturista");
  ini.WriteString("EdocNFSe", "CodigoMunicipio", "5218805");

  manager.ScriptOutcome("E160", "Rejeição: a prefeitura não retornou a chave da nota");
  NaTela([&](TForm &) {
    dialogs.OnModal("F_eDocSetaChaveNFSe", [&](TForm &f) {
      auto &chave = static_cast<TF_eDocSetaChaveNFSe &>(f);
      EXPECT_EQ(chave.edNFSe->Text(), "26101");
      chave.edChave->SetText("abcd-xyzw");
      dialogs.Answer(mrOk, "Ok, chave aplicada!").Answer(mrOk, "Não há boletos a serem impressos !");
      chave.B_OK->Click();
    });
    edoc->enviarFacade();
  });
  const QString protocolo = "ABCD-XYZW_" + CurrentDate().toString("dd/MM/yyyy") + " 00:00:00_1_5218805";
  EXPECT_EQ(Coluna(26101, "situacao"), "A") << Log().toStdString();
  EXPECT_EQ(Coluna(26101, "numero_protocolo"), protocolo);
  PGresult *r = PQexec(c, "SELECT situacao || ' ' || nprotocolo || ' ' || nnota FROM \"TspdNFSe\" WHERE nrps = '26101'");
  EXPECT_EQ(QString::fromUtf8(PQgetvalue(r, 0, 0)), "AUTORIZADA " + protocolo + " 26101");
  PQclear(r);
  PQfinish(c);
  // A new server on the same database finds the note there.
  FakeManagerEdoc outro{0, "FRIGOVALE", "demo", "Segredo9"};
  outro.UseNFSeDatabase(admin);
  ASSERT_EQ(outro.Documents("nfse").size(), 1u);
  EXPECT_EQ(outro.Documents("nfse").front().protocolo, protocolo);
}
