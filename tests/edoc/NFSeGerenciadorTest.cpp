// The document manager's NFS-e tab against the server's stand-in: the RPS texts of both
// layouts, the batch and its reply lines, resolve, discard, cancellation, XML export, the
// preview and the NFS-e conference report. Demo notes 31101 (company 1, RIO VERDE) and
// 31111–31113 (company 33, VARZELO: three, one and no titles).
#include "GoldenFile.h"
#include "FakeManagerEdoc.h"
#include "Forms.h"
#include "ModuleFixture.h"
#include "ReportComponents.h"
#include "Shell.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc.h"
#include "U_eDocSetaChaveNFSe.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrlQuery>

namespace {

class NFSeGerenciador : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_host = 'http://127.0.0.1', edoc_porta = '%1', edoc_grupo = 'FRIGOVALE',"
                    " edoc_usuario = 'demo', edoc_senha = 'demo', edoc_delimitador = '|' WHERE codigo_empresa IN (1, 33)")
                .arg(fake.Port()));
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
  }
  void TearDown() override {
    delete tela;
    ModuleFixture::TearDown();
  }
  QString Nota(int id, const QString &coluna) const {
    return Committed(QString("select %1::text from kovra_nfe.nota_fiscal where id_nota_fiscal = %2").arg(coluna).arg(id));
  }
  QString Log() const { return tela->RichProgresso->Lines()->Text(); }
  // The company's parameters and the server's settings, as the tab sets them when it opens.
  void Empresa(double empresa) {
    tela->Q_Parametros->Close();
    tela->Q_Parametros->ParamByName("codigo_empresa")->SetAsFloat(empresa);
    tela->Q_Parametros->Open();
    tela->Manager.Configura({"http://127.0.0.1", QString::number(fake.Port()), tela->Q_Parametros->FieldByName("cnpj")->AsString(),
                            "FRIGOVALE", "demo", "demo", "|"});
  }
  QStringList Rps(int id) {
    TNFe rps;
    rps.id_nota = id;
    tela->gerarNFSe(rps);
    return rps.NFe;
  }
  // The tab opened on the notes, driven by passo while it shows.
  void NaTela(std::initializer_list<int> notas, const std::function<void(TForm &)> &passo) {
    LimpaClausulaIn(10);
    for (int n : notas) InsereClausulaIn(10, n);
    dialogs.OnModal("F_eDoc", [&](TForm &f) {
      passo(f);
      f.SetModalResult(mrCancel);
    });
    tela->gerenciarNFSe(10);
  }
  // The manual key dialog of each of n handle lines, closed without a key; remembers its note.
  void SemChave(int n = 1) {
    for (int i = 0; i < n; ++i)
      dialogs.OnModal("F_eDocSetaChaveNFSe", [this](TForm &f) {
        auto &chave = static_cast<TF_eDocSetaChaveNFSe &>(f);
        notasDaChave << chave.edNFSe->Text();
        chave.B_Cancela->Click();
      });
  }
  std::vector<FakeRequest> Pedidos(const QString &caminho) {
    std::vector<FakeRequest> r;
    for (const FakeRequest &p : fake.Server().Requests())
      if (p.Path == caminho) r.push_back(p);
    return r;
  }
  static QString Form(const FakeRequest &p, const QString &campo) {
    return QUrlQuery(QString::fromUtf8(p.Body).replace('+', ' ')).queryItemValue(campo, QUrl::FullyDecoded);
  }
  static QString Pasta() {
    const QString pasta = QDir::temp().filePath("nfse-grabs");
    QDir().mkpath(pasta);
    return pasta;
  }

  FakeManagerEdoc fake;
  TF_eDoc *tela = nullptr;
  QStringList notasDaChave;
};

// The day's dates become placeholders so that the golden texts hold from day to day.
QString SemDatas(QString texto) {
  const QDate hoje = CurrentDate();
  texto.replace(hoje.toString("yyyy-MM-dd"), "<HOJE>");
  for (int dias : {30, 60, 90}) texto.replace(hoje.addDays(dias).toString("dd/MM/yyyy"), QString("<HOJE+%1>").arg(dias));
  return texto;
}

}  // namespace

// Golden RPS texts: the standard layout with and without titles, the VARZELO layout with one,
// three and no titles. Each text is also what the note keeps in arquivo_tx2.
TEST_F(NFSeGerenciador, GoldenRpsTexts) {
  const struct {
    const char *arquivo;
    int nota, empresa;
    bool semTitulos;
  } casos[] = {{"nfse_padrao_31101.tx2", 31101, 1, false},   {"nfse_padrao_31101_sem_titulos.tx2", 31101, 1, true},
               {"nfse_varzelo_um_titulo.tx2", 31112, 33, false}, {"nfse_varzelo_tres_titulos.tx2", 31111, 33, false},
               {"nfse_varzelo_sem_titulos.tx2", 31113, 33, false}};
  for (const auto &c : casos) {
    SCOPED_TRACE(c.arquivo);
    if (c.semTitulos)
      db.Exec(QString("DELETE FROM kovra_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = %1").arg(c.nota));
    Empresa(c.empresa);
    const QStringList rps = Rps(c.nota);
    EXPECT_EQ(Nota(c.nota, "arquivo_tx2"), rps.join("\r\n"));
    const QString texto = SemDatas(rps.join("\n")) + "\n";
    ExpectGoldenFile(QString(KOVRA_NFSE_GOLDEN_DIR) + "/" + c.arquivo, texto);
  }
}

// The layouts' rules that matter beyond the golden texts.
TEST_F(NFSeGerenciador, LayoutRules) {
  Empresa(33);
  QStringList rps = Rps(31111);
  EXPECT_EQ(rps.count("INCLUIRFATURA"), 3);
  EXPECT_EQ(rps.indexOf("SALVARRPS") < rps.indexOf("INCLUIRFATURA"), true);
  EXPECT_EQ(rps.count("INCLUIRSERVICO"), 2);
  EXPECT_TRUE(rps.contains("InscricaoMunicipalEmissor=555555"));  // test environment
  EXPECT_FALSE(Rps(31112).contains("INCLUIRFATURA"));
  EXPECT_FALSE(Rps(31113).join("\n").contains("DADOSIMPRESSAO"));
  db.Exec("UPDATE kovra_nfe.parametros SET identificacao_ambiente_nfe = 1 WHERE codigo_empresa = 33");
  EXPECT_TRUE(Rps(31111).contains("InscricaoMunicipalEmissor=778899"));
  Empresa(1);
  rps = Rps(31101);
  EXPECT_FALSE(rps.contains("INCLUIRSERVICO"));
  EXPECT_TRUE(rps.contains("EmailDestinatario=nfe@boacompra.example"));
  EXPECT_TRUE(rps.contains("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 31101"));
}

// End to end: the demo note sent from the tab to A through the stand-in, the manual key
// dialog naming the reply line's own note, the resolve naming the company's city, then the
// preview downloading the note's PDF. The tab is grabbed for the eye.
TEST_F(NFSeGerenciador, DemoNoteSentAuthorisedAndPreviewed) {
  QStringList abertos;
  const TShellHandler anterior = SetShellHandler([&](TShellVerb, const QString &f) { abertos << f; });
  NaTela({31101, 26101}, [&](TForm &f) {
    EXPECT_TRUE(tela->abaNFSeAtiva());
    EXPECT_EQ(tela->Q_NFSe->RecordCount(), 2);
    f.SetBounds(0, 0, 1000, 600);
    EXPECT_TRUE(f.Grab().save(QDir(Pasta()).filePath("nfse-aba.png")));
    SemChave(2);
    tela->enviarFacade();
    EXPECT_EQ(Nota(31101, "situacao"), "A") << Log().toStdString();
    EXPECT_EQ(Nota(26101, "situacao"), "A") << Log().toStdString();
    EXPECT_EQ(notasDaChave, QStringList({"26101", "31101"}));
    EXPECT_TRUE(Log().contains("NFSe 31101 adicionada ao lote.")) << Log().toStdString();
    EXPECT_TRUE(f.Grab().save(QDir(Pasta()).filePath("nfse-aba-enviada.png")));
    tela->previewFacade();
  });
  SetShellHandler(anterior);
  const auto envia = Pedidos("/ManagerAPIWeb/nfse/envia");
  ASSERT_EQ(envia.size(), 1u);
  EXPECT_EQ(Form(envia[0], "arquivo").split("\r\n").mid(0, 4),
            QStringList({"formato=tx2", "padrao=TecnoNFSe", "nomecidade=RIO VERDE", "INCLUIRRPS"}));
  for (const FakeRequest &p : Pedidos("/ManagerAPIWeb/nfse/resolve")) EXPECT_EQ(Form(p, "NomeCidade"), "RIO VERDE");
  ASSERT_EQ(abertos.size(), 1);
  QFile pdf(abertos[0]);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdf.read(5), "%PDF-");
  QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", abertos[0], QDir(Pasta()).filePath("nfse-preview")});
  const auto imprime = Pedidos("/ManagerAPIWeb/nfse/imprime");
  ASSERT_EQ(imprime.size(), 2u);
  EXPECT_TRUE(imprime[0].Query.startsWith("NomeCidade=RIO%20VERDE&NumRPS=")) << imprime[0].Query.toStdString();
}

// A batch with an RPS the server already holds: that line is settled by the RPS consult, the
// other by its handle; the VARZELO company's batch omits the standard and its resolve names
// the company's own city.
TEST_F(NFSeGerenciador, BatchWithAnAlreadyExistingRps) {
  FakeEdocDocumento existente;
  existente.numero = "31111";
  existente.serie = "1";
  existente.idintegracao = "31111";
  existente.situacao = "AUTORIZADA";
  existente.protocolo = "VARZ-0001";
  existente.dtAutorizacao = CurrentDate().toString("dd/MM/yyyy") + " 08:00:00";
  fake.AddDocument("nfse", existente);
  NaTela({31111, 31112}, [&](TForm &) {
    SemChave();
    tela->enviarFacade();
  });
  EXPECT_EQ(Nota(31111, "situacao"), "A") << Log().toStdString();
  EXPECT_EQ(Nota(31111, "numero_protocolo"), "VARZ-0001");
  EXPECT_EQ(Nota(31112, "situacao"), "A") << Log().toStdString();
  EXPECT_EQ(notasDaChave, QStringList{"31112"});  // no dialog for the existing RPS
  const auto envia = Pedidos("/ManagerAPIWeb/nfse/envia");
  ASSERT_EQ(envia.size(), 1u);
  EXPECT_EQ(Form(envia[0], "arquivo").split("\r\n").mid(0, 2), QStringList({"formato=tx2", "nomecidade=VARZELO"}));
  bool porRps = false;
  for (const FakeRequest &p : Pedidos("/ManagerAPIWeb/nfse/consulta"))
    porRps = porRps || p.Query.endsWith("&Visao=TspdNFSe&Filtro=cnpj=33444555000106+and+nrps=31111+and+serie=1");
  EXPECT_TRUE(porRps);
  const auto resolve = Pedidos("/ManagerAPIWeb/nfse/resolve");
  ASSERT_EQ(resolve.size(), 1u);
  EXPECT_EQ(Form(resolve[0], "NomeCidade"), "VARZELO");
}

// A reply line with an empty handle ends the walk: the lines after it change nothing.
TEST_F(NFSeGerenciador, EmptyHandleEndsTheWalk) {
  fake.ScriptReply("|x|y\r\n1|31101|31101|1|AUTORIZADA", "envia");
  NaTela({31101}, [&](TForm &) { tela->enviarFacade(); });
  EXPECT_EQ(Nota(31101, "situacao"), "P");
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/resolve").empty());
}

// Resolve: the server knows the note only by number and series (the first attempt finds
// nothing, the second does); a note it does not know goes back to typing; discard and the
// handle lookup name what is missing.
TEST_F(NFSeGerenciador, ResolveFoundOnlyByRpsAndTheUnknown) {
  FakeEdocDocumento soPorRps;
  soPorRps.numero = "31101";
  soPorRps.serie = "1";
  soPorRps.situacao = "AUTORIZADA";
  soPorRps.protocolo = "RV-777";
  soPorRps.dtAutorizacao = CurrentDate().toString("dd/MM/yyyy") + " 09:00:00";
  fake.AddDocument("nfse", soPorRps);
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal IN (31101, 26101)");
  FakeEdocDocumento outra;
  outra.numero = "31199";
  outra.serie = "1";
  outra.idintegracao = "31113";
  outra.situacao = "AUTORIZADA";
  fake.AddDocument("nfse", outra);
  NaTela({31101, 26101}, [&](TForm &) {
    tela->resolverFacade();
    EXPECT_EQ(Nota(31101, "situacao"), "A") << Log().toStdString();
    EXPECT_EQ(Nota(31101, "numero_protocolo"), "RV-777");
    EXPECT_TRUE(Log().contains("Consultando segunda tentativa......")) << Log().toStdString();
    EXPECT_EQ(Nota(26101, "situacao"), "D") << Log().toStdString();
    EXPECT_TRUE(Log().contains("NFSe não localizada, envie-a novamente...")) << Log().toStdString();
  });

  Empresa(1);
  try {
    tela->descartarNFSe(26101);
    ADD_FAILURE() << "no error";
  } catch (const Exception &E) {
    EXPECT_EQ(E.Message(), "Problemas ao descartar NFse do Manager e-Doc!NFSe não encontrada no Manager e-Doc! CNPJ "
                           "11222333000181Código Integração: 26101");
  }
  tela->descartarNFSe(31113);
  const auto descarta = Pedidos("/ManagerAPIWeb/nfse/descarta");
  ASSERT_EQ(descarta.size(), 1u);
  EXPECT_EQ(Form(descarta[0], "NomeCidade"), "RIO VERDE");
}

// Cancellation on the NFS-e tab: C only when the server's consult says cancelled; a reply
// that did not cancel leaves the note in P. The XML export asks for the note's own number and
// the company's city.
TEST_F(NFSeGerenciador, CancellationFollowsTheConsultAndExportAsksTheNotesNumber) {
  QTemporaryDir pasta;
  NaTela({31101}, [&](TForm &) {
    SemChave();
    tela->enviarFacade();
    ASSERT_EQ(Nota(31101, "situacao"), "A") << Log().toStdString();
    tela->Q_NFSe->First();
    tela->dadosCancelamento("Servico faturado em duplicidade", "1", 0, 0, 0, true);
    fake.ScriptReply("OK|135|Pedido recebido", "cancela");  // the server answered but did not cancel
    tela->cancelarNFe("", 31101);
    EXPECT_EQ(Nota(31101, "situacao"), "P") << Log().toStdString();
    db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 31101");
    tela->cancelarNFe("", 31101);
    EXPECT_EQ(Nota(31101, "situacao"), "C") << Log().toStdString();
    EXPECT_TRUE(Log().contains("Cancelamento de NFSe feito com sucesso!")) << Log().toStdString();

    tela->exportarXMLNFSe(31101, pasta.path());
  });
  const auto cancela = Pedidos("/ManagerAPIWeb/nfse/cancela");
  ASSERT_EQ(cancela.size(), 2u);
  EXPECT_EQ(Form(cancela[1], "NomeCidade"), "RIO VERDE");
  EXPECT_EQ(Form(cancela[1], "IDIntegracao"), "31101");
  EXPECT_EQ(Form(cancela[1], "NumRPS"), "31101");
  const auto exporta = Pedidos("/ManagerAPIWeb/nfse/exportaxml");
  ASSERT_EQ(exporta.size(), 1u);
  const QString corpo = QUrl::fromPercentEncoding(QByteArray(exporta[0].Body).replace('+', ' '));
  EXPECT_TRUE(corpo.contains("NInicial=31101\r\nNFinal=31101")) << corpo.toStdString();
  EXPECT_TRUE(corpo.contains("NomeCidade=RIO VERDE")) << corpo.toStdString();
  QFile xml(QDir(pasta.path()).filePath("31101.xml"));
  ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
  EXPECT_TRUE(xml.readAll().contains("<Numero>31101</Numero>"));
}

// The conference report of notes the manager has no PDF of: the note's own approximate taxes
// when it has them, else the configured rate (17,59 % by default). As PDF and page image.
TEST_F(NFSeGerenciador, ConferenceReportTakesTheNotesOwnTaxesElseTheRate) {
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET valor_aprox_tributos = 123.45 WHERE id_nota_fiscal = 31112");
  LimpaClausulaIn(5);
  for (int n : {31111, 31112}) InsereClausulaIn(5, n);
  ASSERT_TRUE(tela->abrirConferenciaNFSe("para", "Conferência"));
  tela->RelatorioNFSe->Prepare();
  QString tudo;
  for (int p = 0; p < tela->RelatorioNFSe->PageCount(); ++p) tudo += tela->RelatorioNFSe->PageTexts(p).join(" ") + " ";
  for (const char *t : {"Conferência", "158,31 (17,59%) Fonte IBPT", "123,45 Fonte IBPT", "Frete interno", "Armazenagem",
                        "001", "DISTRIBUIDORA NORTE ALIMENTOS LTDA", "5.00%"})
    EXPECT_TRUE(tudo.contains(t)) << t << ": " << tudo.toStdString();
  tela->RelatorioNFSe->ExportToPdf(QDir(Pasta()).filePath("relatorio-nfse.pdf"));
  QImage pagina(1240, 1754, QImage::Format_RGB32);
  pagina.fill(Qt::white);
  QPainter pintor(&pagina);
  tela->RelatorioNFSe->PaintPage(pintor, 0, 150);
  pintor.end();
  EXPECT_TRUE(pagina.save(QDir(Pasta()).filePath("relatorio-nfse.png")));

  db.Exec("UPDATE kovra_nfe.parametros SET aliquota_aprox_tributos_nfse = 10 WHERE codigo_empresa = 33");
  ASSERT_TRUE(tela->abrirConferenciaNFSe("para", "Conferência"));
  tela->RelatorioNFSe->Prepare();
  EXPECT_TRUE(tela->RelatorioNFSe->PageTexts(0).join(" ").contains("90,00 (10,00%) Fonte IBPT"));
}

// The e-mail resend refuses notes in typing; a recipient without invoice addresses posts nothing.
TEST_F(NFSeGerenciador, EmailResendChecksAndRecipientWithoutAddresses) {
  NaTela({31111}, [&](TForm &) {
    dialogs.Answer(mrOk, "Para a(s) NFSe(s) 31111 selecionada(s) não é permitido envio de email!");
    EXPECT_THROW(tela->reenviarEmailFacade(), EAbort);
    tela->enviarEmailNFSe("", 31111, "CASA DE CARNES SAO JORGE LTDA", "31111", 3);
    EXPECT_TRUE(Log().contains("Não existe email cadastrado para destinatário: CASA DE CARNES SAO JORGE LTDA, nota :31111"));
  });
  EXPECT_TRUE(Pedidos("/ManagerAPIWeb/nfse/email").empty());
}
