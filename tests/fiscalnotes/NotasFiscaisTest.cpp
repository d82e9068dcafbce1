// The fiscal-note browser on the demo's notes 80000-80999 (companies 1 and 2, today and
// earlier this month), as the clerk "faturista" works it: situations, ticks, the export of
// XML and DANFE into a folder or an archive and the change history.
#include "FakeManagerEdoc.h"
#include "FiscalFixtures.h"
#include "NativoAutoridade.h"
#include "TelaFixture.h"
#include "U_HistoricoAlteracaoNFSaida.h"
#include "U_KOVRA.h"
#include "U_NotasFiscais.h"

#include <Zip.h>
#include <spdNFe.h>

#include <QSet>
#include <QTemporaryDir>

namespace {

// Fixture for the browser tests. The form under test lives in the global F_NotasFiscais, made by
// Tela and freed by TearDown. Two datasets matter throughout: Query1, the rows the grid shows with
// their tick in SELECAO_EDOC, and MainTable, the wider list of notes the search found.
class NotasFiscais : public TelaFixture {
protected:
  // The form goes before the base class tears down what the form may still use. The global is
  // nulled so that the next test doesn't meet a dangling pointer, and deleting a null one is
  // harmless when a test ended before making the form.
  void TearDown() override {
    delete F_NotasFiscais;
    F_NotasFiscais = nullptr;
    TelaFixture::TearDown();
  }
  // The click runs through Application->Invoke instead of directly, so what goes wrong inside it
  // is read from falhas afterwards and doesn't end the test as an exception.
  static void Clica(TControl *controle) {
    Application->Invoke(controle, [controle] { controle->Click(); });
  }
  // Call it once per test: TearDown deletes the one form the global points to.
  TF_NotasFiscais &Tela() {
    F_NotasFiscais = new TF_NotasFiscais(Application);
    F_NotasFiscais->Show();
    return *F_NotasFiscais;
  }
  // The browser after a search of company 1 over this month, every situation ticked.
  TF_NotasFiscais &Pesquisada(int empresa = 1) {
    TF_NotasFiscais &f = Tela();
    f.combo_empresas->SetKeyValue(empresa);
    // The combo's key and the current row of Q_Empresa are set separately, so a change of company
    // takes both steps here and in the tests below.
    f.Q_Empresa->Locate("CODIGO_EMPRESA", empresa);
    QDate hoje = CurrentDate();
    // The form opens on today, so the start goes back to day 1 to take in the earlier notes: on
    // the 17th the search covers the 1st onwards. The end date stays as the form set it.
    f.ZoruzoDateTimeEdit1->SetDate(QDate(hoje.year(), hoje.month(), 1));
    for (TCheckBox *c : {f.CkbEmEmissao, f.CkbEmitidas, f.CkbCanceladas, f.CkbDenegadas}) c->SetChecked(true);
    Clica(f.B_Localiza);
    return f;
  }
  // The document numbers the grid shows, top to bottom.
  static QStringList Documentos(TF_NotasFiscais &f) {
    // Read through the grid's column and not from Query1, so the result is the text and the row
    // order the clerk sees.
    QStringList numeros;
    TColumn *numero = f.cxDBTNotas->ColumnByFieldName("NOTA_SAIDA");
    for (int row = 0; row < f.cxDBTNotas->RowCount(); ++row) numeros << f.cxDBTNotas->RowText(row, numero);
    return numeros;
  }
  // For comparisons where row order doesn't matter; duplicates collapse as well.
  static QSet<QString> Conjunto(const QStringList &l) { return QSet<QString>(l.begin(), l.end()); }
  // Ticks the grid's row of a document and leaves the grid on it.
  static void Marca(TF_NotasFiscais &f, int documento) {
    // ASSERT_TRUE needs a function returning void and leaves just this helper when it fails; the
    // calling test goes on.
    ASSERT_TRUE(f.Query1->Locate("NOTA_SAIDA", documento)) << documento;
    // The tick is an ordinary field edit. Post ends the edit state, so the row is complete before
    // a button reads the ticks.
    f.Query1->Edit();
    f.Query1->FieldByName("SELECAO_EDOC")->SetAsInteger(1);
    f.Query1->Post();
  }
};

TEST_F(NotasFiscais, OpensEmptyWithTheSituationsOfTheDatabaseAndListsNothingWithoutATick) {
  TF_NotasFiscais &f = Tela();
  EXPECT_EQ(f.Caption(), "Notas Fiscais");
  // Query1 stays closed until the first search, hence a grid without rows.
  EXPECT_FALSE(f.Query1->Active());
  EXPECT_EQ(f.cxDBTNotas->RowCount(), 0);
  EXPECT_EQ(f.CkbEmEmissao->Caption(), "Em Emissão");
  EXPECT_EQ(f.CkbEmitidas->Caption(), "Emitida");
  EXPECT_EQ(f.CkbCanceladas->Caption(), "Cancelada");
  EXPECT_EQ(f.CkbDenegadas->Caption(), "Denegada");
  EXPECT_EQ(f.CkbCanceladas->Font()->Color(), clRed);
  EXPECT_EQ(f.CkbDenegadas->Font()->Color(), TColor(8388736));
  for (TCheckBox *c : {f.CkbEmEmissao, f.CkbEmitidas, f.CkbCanceladas, f.CkbDenegadas}) EXPECT_FALSE(c->Checked());
  EXPECT_EQ(f.combo_empresas->KeyValue().toInt(), 1);
  EXPECT_EQ(f.ZoruzoDateTimeEdit1->Date(), CurrentDate());
  // the total is seen whole without scrolling: its column ends inside the grid
  int direita = 0;
  for (TColumn *coluna : f.cxDBTNotas->VisibleColumns()) {
    // The width is added before the test for the column, so VALOR_TOTAL's own width counts in the
    // sum.
    direita += coluna->Width();
    if (coluna->FieldName() == "VALOR_TOTAL") break;
  }
  EXPECT_LE(direita, f.cxDBTNotas->Width() - 40);
  // The casts give the braced list a single element type; buttons of different classes would leave
  // it undeducible.
  for (TControl *oculto : {static_cast<TControl *>(f.B_Novo), static_cast<TControl *>(f.B_Exclui),
                           static_cast<TControl *>(f.B_Filtro), static_cast<TControl *>(f.B_Print)})
    EXPECT_FALSE(oculto->Visible());

  // A search with no situation ticked is valid: no failure, an empty MainTable, and the correction
  // letter stays disabled for want of a note.
  Clica(f.B_Localiza);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(f.cxDBTNotas->RowCount(), 0);
  EXPECT_TRUE(f.MainTable->IsEmpty());
  EXPECT_FALSE(f.btnCartaCorrecao->Enabled());
}

TEST_F(NotasFiscais, ListsTheCompanysNotesBySituationAndOnlyThoseWithAKeyInTheGrid) {
  // A note of the invoicing without customer is not listed, as one without financial index (8011).
  db.Exec("insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao,"
          " situacao, origem, codigo_indice, id_nota_fiscal) values (80090, 1, 8090, '1', trunc(oracle.sysdate()),"
          " 'I', 'F', 34300, 80090)");
  // Note 8090 gets an authorised NF-e with a key, so neither its situation nor a missing key can
  // explain its absence from both lists below. The inserts come before the search that has to read
  // them.
  db.Exec("insert into kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso,"
          " situacao, sequencial_nota_saida, id_modelo_documento_efd) values (80090, 1, '55', 1, 8090,"
          " '52261211222333000181550010000080901000800900', 'A', 80090, 55)");
  TF_NotasFiscais &f = Pesquisada();
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // with the day's stand-alone note in issue (90003, its NF-e keyed) and the notes the
  // invoicing run made of the demo's load lists (1237, 1238)
  EXPECT_EQ(Conjunto(Documentos(f)), Conjunto({"1237", "1238", "8001", "8002", "8003", "8004", "8005", "8008", "8009",
                                               "8012", "8013", "90003"}));
  // MainTable holds the notes without key too (8010, the stand-alone notes 90004 to 90006 of
  // no NF-e); null situations (8006 divergent, 8007) never come.
  EXPECT_EQ(Conjunto(Coluna(f.MainTable, "NOTA_SAIDA")),
            Conjunto({"1237", "1238", "8001", "8002", "8003", "8004", "8005", "8008", "8009", "8010", "8012", "8013",
                      "90003", "90004", "90005", "90006"}));
  EXPECT_TRUE(f.btnCartaCorrecao->Enabled());

  // The expected values are text because each is compared with AsString, counts and codes
  // included; an empty agente stands for a note without one.
  struct Caso {
    int documento;
    const char *origem, *situacao, *modelo, *cce, *agente;
  };
  const Caso casos[] = {
      {8001, "Faturamento", "Autorizada", "55", "2", "80001"}, {8002, "Avulsa", "Autorizada", "55", "0", ""},
      {8003, "Faturamento", "Em Digitação", "55", "0", ""},    {8004, "Faturamento", "Cancelada", "55", "0", ""},
      {8005, "Avulsa", "Denegada", "55", "0", ""},             {8008, "Avulsa", "Autorizada", "65", "0", ""},
      {8012, "Devolução", "Autorizada", "55", "0", ""},
  };
  for (const Caso &c : casos) {
    // The document number goes into each message, since the same checks run for seven notes and
    // the line alone wouldn't tell which one failed.
    ASSERT_TRUE(f.Query1->Locate("NOTA_SAIDA", c.documento)) << c.documento;
    EXPECT_EQ(f.Query1->FieldByName("DESC_ORIGEM")->AsString(), c.origem) << c.documento;
    EXPECT_EQ(f.Query1->FieldByName("DESC_SITUACAO")->AsString(), c.situacao) << c.documento;
    EXPECT_EQ(f.Query1->FieldByName("MODELO_DOCUMENTO")->AsString(), c.modelo) << c.documento;
    EXPECT_EQ(f.Query1->FieldByName("CCE")->AsString(), c.cce) << c.documento;
    EXPECT_EQ(f.Query1->FieldByName("CODIGO_AGENTE")->AsString(), c.agente) << c.documento;
    EXPECT_EQ(f.Query1->FieldByName("SELECAO_EDOC")->AsInteger(), 0) << c.documento;
  }
  // The return's counterpart is its supplier; its items are counted.
  ASSERT_TRUE(f.MainTable->Locate("NOTA_SAIDA", 8012));
  EXPECT_EQ(f.MainTable->FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString(), "EMBALAGENS CERRADO LTDA");
  EXPECT_EQ(f.MainTable->FieldByName("CODIGO_CLIENTE_FORNECEDOR")->AsString(), "80001");
  EXPECT_EQ(f.MainTable->FieldByName("CGC_CLIENTE")->AsString(), "80.003.000/0001-84");
  EXPECT_EQ(f.MainTable->FieldByName("NATUREZA_ESTABELECIMENTO")->AsInteger(), 1);
  EXPECT_EQ(f.MainTable->FieldByName("SITUACAO_DEV")->AsInteger(), 2);
  EXPECT_EQ(f.MainTable->FieldByName("ORIGEM")->AsString(), "D");
  ASSERT_TRUE(f.MainTable->Locate("NOTA_SAIDA", 8001));
  // Compared exactly, so the field must yield the same double as the literal 9.6. The total on the
  // next line is checked as formatted text instead, with point for thousands and comma for
  // decimals.
  EXPECT_EQ(f.MainTable->FieldByName("VALOR_ICMS_FRETE")->AsFloat(), 9.6);
  EXPECT_EQ(f.MainTable->FieldByName("VALOR_TOTAL")->DisplayText(), "1.520,40");

  // The grid sorts by the situation's text, then by the model.
  TColumn *situacao = f.cxDBTNotas->ColumnByFieldName("DESC_SITUACAO");
  QStringList situacoes;
  for (int row = 0; row < f.cxDBTNotas->RowCount(); ++row) situacoes << f.cxDBTNotas->RowText(row, situacao);
  // The grid's order is checked against a sorted copy of its own texts. QString compares by
  // character code and not by the locale's rules, so the grid has to agree with that order.
  QStringList ordenadas = situacoes;
  std::sort(ordenadas.begin(), ordenadas.end());
  EXPECT_EQ(situacoes, ordenadas);
  // the footer counts the listed notes but the cancelled one (8004)
  EXPECT_EQ(f.cxDBTNotas->FooterText(f.cxDBTNotas->ColumnByFieldName("NOTA_SAIDA")), "11");

  // One box: only its notes.
  for (TCheckBox *c : {f.CkbEmEmissao, f.CkbEmitidas, f.CkbDenegadas}) c->SetChecked(false);
  Clica(f.B_Localiza);
  EXPECT_EQ(Documentos(f), QStringList{"8004"});
  // a cancelled note is no sale: nothing counted, nothing summed
  EXPECT_EQ(f.cxDBTNotas->FooterText(f.cxDBTNotas->ColumnByFieldName("NOTA_SAIDA")), "0");
  EXPECT_EQ(f.cxDBTNotas->FooterText(f.cxDBTNotas->ColumnByFieldName("VALOR_TOTAL")), "0,00");
  // The ticked situations reach the database as rows of clausula_in under key 0. A lone C shows
  // that the letters of the earlier four-box search were replaced and not added to.
  EXPECT_EQ(Visto("select string_agg(caracter, ',') from kovra.clausula_in where chave = 0"), "C");
  // Another company's notes.
  for (TCheckBox *c : {f.CkbEmEmissao, f.CkbEmitidas, f.CkbDenegadas}) c->SetChecked(true);
  f.combo_empresas->SetKeyValue(2);
  f.Q_Empresa->Locate("CODIGO_EMPRESA", 2);
  Clica(f.B_Localiza);
  // and the branch's stand-alone service note 90008 in issue, its NF-e numbered 1, and the
  // note editor's notes 8201-8206
  EXPECT_EQ(Conjunto(Documentos(f)), Conjunto({"8101", "8102", "8103", "8104", "1", "8201", "8202", "8203", "8204", "8205", "8206"}));
  Grab(&f, "notas-fiscais-empresa-2");
}

TEST_F(NotasFiscais, ExportsOneXmlStraightIntoTheFolderAndSeveralIntoOneArchive) {
  QTemporaryDir pasta;
  TF_NotasFiscais &f = Pesquisada();
  // Answers are queued before the click because the dialogs open and close inside it. With no tick
  // the export ends at this message, before asking for a folder.
  dialogs.Answer(mrOk, "Selecione ao menos uma nota para continuar.");
  Clica(f.btnXML);

  Marca(f, 8001);
  dialogs.AnswerFolder("");  // cancelled: nothing written, nothing said
  Clica(f.btnXML);
  EXPECT_TRUE(QDir(pasta.path()).isEmpty());

  // Two answers for one click, in the order the dialogs come: first the folder, then the closing
  // message.
  dialogs.AnswerFolder(pasta.path()).Answer(mrOk, "XML(s) exportado(s) com sucesso!");
  Clica(f.btnXML);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // Exported files are named after the access key, not the document number, so the key is looked
  // up to find them.
  const QString chave = f.MainTable->Lookup("NOTA_SAIDA", 8001, "CHAVE_ACESSO_NFE").toString();
  QFile um(pasta.filePath(chave + ".xml"));
  ASSERT_TRUE(um.open(QIODevice::ReadOnly));
  // Compared byte for byte: the CRLF after the declaration and the absence of a line end after the
  // last tag are part of what is expected.
  EXPECT_EQ(um.readAll(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe" +
                              chave.toUtf8() + "\"/></NFe></nfeProc>");
  EXPECT_FALSE(QFile::exists(pasta.filePath("ArquivosCompactados - XML.zip")));

  // Two ticks: key list 22 holds exactly them, the archive both, the temporary copies stay.
  Marca(f, 8009);
  // The grid is left on 8002, an unticked row, so the RecNo check after the export proves that
  // walking the ticks brings the grid back to where the clerk was.
  f.Query1->Locate("NOTA_SAIDA", 8002);
  const int registro = f.Query1->RecNo();
  dialogs.AnswerFolder(pasta.path()).Answer(mrOk, "XML(s) exportado(s) com sucesso!");
  Clica(f.btnXML);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // The list holds the notes' sequential numbers, 80001 and 80009, and not the document numbers
  // 8001 and 8009.
  EXPECT_EQ(Visto("select string_agg(cast(numero as varchar(20)), ',' order by numero) from kovra.clausula_in where chave = 22"),
            "80001,80009");
  EXPECT_EQ(f.Query1->RecNo(), registro);
  TZipFile zip;
  zip.Open(pasta.filePath("ArquivosCompactados - XML.zip"), zmRead);
  // The CT-e's file also takes its name from CHAVE_ACESSO_NFE, the same field as for an NF-e.
  const QString cte = f.MainTable->Lookup("NOTA_SAIDA", 8009, "CHAVE_ACESSO_NFE").toString();
  EXPECT_EQ(Conjunto(zip.FileNames()), Conjunto({chave + ".xml", cte + ".xml"}));
  // The note with a CT-e exports the CT-e's document.
  EXPECT_TRUE(zip.Read(cte + ".xml").contains("<cteProc"));
  zip.Close();
  EXPECT_TRUE(QFile::exists(QDir(RetornaDiretorioTemporario()).filePath(cte + ".xml")));

  // A search starts with no tick.
  Clica(f.B_Localiza);
  // The same twelve rows as before, read again, so the ticks on 8001 and 8009 are gone.
  EXPECT_EQ(f.Query1->RecordCount(), 12);
  for (f.Query1->First(); !f.Query1->Eof(); f.Query1->Next())
    EXPECT_EQ(f.Query1->FieldByName("SELECAO_EDOC")->AsInteger(), 0);
  // Ticks never reach the database.
  EXPECT_EQ(Committed("select count(*) from kovra_mat.historico_alteracao_nf_saida where usuario = 'FATURISTA'"),
            "0");
}

TEST_F(NotasFiscais, ANoteWithoutStoredXmlIsNamedAndAnUnwritableFolderStopsTheExport) {
  QTemporaryDir pasta;
  TF_NotasFiscais &f = Pesquisada();
  Marca(f, 8001);
  Marca(f, 8003);  // in typing: no document stored
  // No closing message is queued: with a document missing, the export ends in a failure instead of
  // the success text.
  dialogs.AnswerFolder(pasta.path());
  Clica(f.btnXML);
  ASSERT_EQ(falhas.size(), 1);
  const QString semXml = f.MainTable->Lookup("NOTA_SAIDA", 8003, "CHAVE_ACESSO_NFE").toString();
  EXPECT_TRUE(falhas[0].contains("não têm o documento eletrônico gravado")) << falhas[0].toStdString();
  EXPECT_TRUE(falhas[0].contains(semXml));
  TZipFile zip;
  zip.Open(pasta.filePath("ArquivosCompactados - XML.zip"), zmRead);
  // The two ticks decide that an archive is made, even though just one of the notes has a document
  // to put in it. What could be exported is kept along with the failure.
  EXPECT_EQ(zip.FileCount(), 1);
  zip.Close();
  EXPECT_FALSE(QFile::exists(QDir(RetornaDiretorioTemporario()).filePath(semXml + ".xml")));

  // Cleared so that the count below sees the next click's failure alone. Both ticks are still set.
  falhas.clear();
  // The parent folder doesn't exist either, so the file can't be created there.
  dialogs.AnswerFolder(pasta.filePath("nao-existe/pasta"));
  Clica(f.btnXML);
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].startsWith("Não foi possível gravar o arquivo")) << falhas[0].toStdString();
}

TEST_F(NotasFiscais, DanfeOfAnAuthorisedNoteIsDrawnAndAComponentFailureIsNamed) {
  QTemporaryDir pasta;
  TProgramaComEsquemas programa;
  // The demo stores a bare nfeProc shell for 8001, too little to draw a DANFE from, so a full
  // authorised document replaces it before the search.
  const QString autorizada = DemoNFeAutorizada("8001");
  // Dollar quoting lets the XML go into the statement without escaping its quotes.
  db.Exec("update kovra_nfe.nota_fiscal set arquivo_nfe = $x$" + autorizada + "$x$ where id_nota_fiscal = 80001");
  TF_NotasFiscais &f = Pesquisada();
  Marca(f, 8001);
  const QString chave = f.MainTable->Lookup("NOTA_SAIDA", 8001, "CHAVE_ACESSO_NFE").toString();
  for (const char *rtm : {"", "Danfe\\paisagem.rtm"}) {
    // The layout is read at export time: it changes between two clicks on the same open form. An
    // entry without a name is stored as SQL null, not as an empty text.
    db.Exec(QString("update kovra_nfe.parametros set arquivo_rtm = %1 where codigo_empresa = 1")
                .arg(*rtm ? QString("'") + rtm + "'" : QString("null")));
    dialogs.AnswerFolder(pasta.path()).Answer(mrOk, "Danfe(s) exportado(s) com sucesso!");
    Clica(f.btnDanfe);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    QFile pdf(pasta.filePath(chave + ".pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << rtm;
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF")) << rtm;
  }
  // The NFC-e goes to its own component, which refuses a document that is no NFC-e.
  Marca(f, 8008);
  // 8001 is still ticked, so this export has two notes and goes into an archive. Its PDF is the
  // one entry counted below, and the refusal of 8008 doesn't undo it.
  dialogs.AnswerFolder(pasta.path());
  Clica(f.btnDanfe);
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].startsWith(" Falha ao obter a DANFE da NFe!\r")) << falhas[0].toStdString();
  TZipFile zip;
  zip.Open(pasta.filePath("ArquivosCompactados - Danfe.zip"), zmRead);  // closed, with what was written
  EXPECT_EQ(zip.FileCount(), 1);
}

// The NFC-e and the CT-e of the export each drawn by its own component from its signed XML.
TEST_F(NotasFiscais, DanfceAndDacteOfTheirDocumentsAreDrawnByTheirComponents) {
  QTemporaryDir pasta;
  TProgramaComEsquemas programa;
  const TTestCertificates &certs = TTestCertificates::Shared();
  const std::pair<const char *, QString> configuracoes[] = {
      {"nfceConfig.ini", "[NFCe]\nDiretorioEsquemas=" + SchemaDir() +
                             "\nTokenQrCode=CSC-DEMO-1\nIdTokenQrCode=000001\nUrlQrCode=https://nfce.sefaz.go.gov.br/qrcode\n"
                             "UrlChave=www.sefaz.go.gov.br/nfce/consulta\n"},
      {"cteConfig.ini", "[CTe]\nDiretorioEsquemas=" + SchemaDir() + "\n"}};
  // Both files must exist before the components load them. Each QFile closes at the end of its
  // pass, which puts the text on disk in time for LoadConfig.
  for (const auto &[arquivo, texto] : configuracoes) {
    QFile ini(programa.pasta.filePath(arquivo));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(texto.toUtf8());
  }
  TspdNFCe nfce;
  nfce.LoadConfig(programa.pasta.filePath("nfceConfig.ini"));
  TspdCTe cte;
  cte.LoadConfig(programa.pasta.filePath("cteConfig.ini"));
  // The list's type is spelled out because the two addresses have different pointer types and
  // share just the base class.
  for (TspdFiscalComponent *c : std::initializer_list<TspdFiscalComponent *>{&nfce, &cte}) {
    c->SetCaminhoCertificado(certs.a1);
    c->SetSenhaCertificado(certs.password);
  }
  // The text form is first converted to XML and then signed, as the signature covers the finished
  // XML. The row's key is updated in the same statement so that it matches the new document.
  db.Exec("update kovra_nfe.nota_fiscal set arquivo_nfe = $x$" +
          nfce.AssinarNota(nfce.ConverterLoteParaXml(DemoNFeTx2("8008", "1", "65"))) +
          "$x$, chave_acesso = '" + DemoNFeKey("8008", "1", "65") + "' where id_nota_fiscal = 80008");
  // The CT-e lives in its own table, so note 8009 keeps its row and just the document behind it
  // changes.
  db.Exec("update kovra_fis.cte set arquivo_cte = $x$" + cte.AssinarCT(cte.GerarXMLporTX(DemoCTeTx2("8009"))) +
          "$x$ where id_cte = 80009");
  TF_NotasFiscais &f = Pesquisada();
  Marca(f, 8008);
  Marca(f, 8009);
  dialogs.AnswerFolder(pasta.path()).Answer(mrOk, "Danfe(s) exportado(s) com sucesso!");
  Clica(f.btnDanfe);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  TZipFile zip;
  zip.Open(pasta.filePath("ArquivosCompactados - Danfe.zip"), zmRead);
  ASSERT_EQ(zip.FileCount(), 2);
  for (const QString &nome : zip.FileNames()) EXPECT_TRUE(zip.Read(nome).startsWith("%PDF")) << nome.toStdString();
}

TEST_F(NotasFiscais, ActionsOnAGridRowWhoseNoteIsNoLongerListedDoNothing) {
  TF_NotasFiscais &f = Pesquisada();
  f.Query1->Locate("NOTA_SAIDA", 8001);
  // A grid row whose note is no longer in MainTable: the actions do nothing.
  f.combo_empresas->SetKeyValue(2);
  f.Q_Empresa->Locate("CODIGO_EMPRESA", 2);
  // MainTable is reopened by hand instead of through the search button, which would refresh the
  // grid too. Query1 thus keeps company 1's row 8001 while MainTable holds company 2's notes.
  f.MainTable->Close();
  f.MainTable->Open();
  // No dialog is expected or answered here; each button must return by itself when it finds no
  // matching note.
  for (TControl *botao : {static_cast<TControl *>(f.B_Altera), static_cast<TControl *>(f.btnEventos),
                          static_cast<TControl *>(f.btnHistorico), static_cast<TControl *>(f.Btn_Edoc)})
    Clica(botao);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(NotasFiscais, TheHistoryShowsTheChangesTheDatabaseRecordedCutAt255AndSortsByTheClickedTitle) {
  // Done before the search, so that the change is already in the history when the HISTORICO flag
  // is read. 300 characters are chosen to pass the limit of 255.
  db.Exec("update kovra_mat.nota_saida set observacoes_corpo = repeat('x', 300) where sequencial_nota_saida = 80001");
  TF_NotasFiscais &f = Pesquisada();
  // Both datasets are moved to the same note: Query1 by its document number, MainTable by its
  // sequential number, 8002 being 80002.
  f.Query1->Locate("NOTA_SAIDA", 8002);
  f.MainTable->Locate("SEQUENCIAL_NOTA_SAIDA", 80002);
  EXPECT_FALSE(f.btnHistorico->Enabled());
  f.Query1->Locate("NOTA_SAIDA", 8001);
  f.MainTable->Locate("SEQUENCIAL_NOTA_SAIDA", 80001);
  EXPECT_TRUE(f.btnHistorico->Enabled());
  EXPECT_EQ(f.MainTable->FieldByName("HISTORICO")->AsInteger(), 1);

  // The handler is registered now but runs inside the click further down, while the dialog is
  // open.
  dialogs.OnModal("F_HistoricoAlteracaoNFSaida", [](TForm &form) {
    auto &h = static_cast<TF_HistoricoAlteracaoNFSaida &>(form);
    EXPECT_EQ(h.Caption(), "Histórico de alterações Efetuadas...");
    // Before a title is clicked the change made by this test comes last, after the two the demo
    // already holds.
    EXPECT_EQ(Coluna(h.Q_Historico, "NOME_CAMPO"),
              QStringList({"OBSERVACOES", "QUANTIDADE_VOLUMES", "OBSERVACOES_CORPO"}));
    h.Q_Historico->Locate("NOME_CAMPO", "OBSERVACOES_CORPO");
    EXPECT_EQ(h.Q_Historico->FieldByName("VALOR_NOVO")->AsString(), QString(255, 'x'));
    EXPECT_FALSE(h.Q_Historico->FieldByName("USUARIO")->AsString().isEmpty());
    Grab(&h, "historico-nota");
    // Two titles in a row: the second must replace the first's ORDER BY, which the statement's
    // text confirms below. By name, OBSERVACOES_CORPO moves from third to second place.
    h.DBGrid1->OnTitleClick(h.DBGrid1->ColumnByFieldName("VALOR_NOVO"));
    h.DBGrid1->OnTitleClick(h.DBGrid1->ColumnByFieldName("NOME_CAMPO"));
    EXPECT_EQ(Coluna(h.Q_Historico, "NOME_CAMPO"),
              QStringList({"OBSERVACOES", "OBSERVACOES_CORPO", "QUANTIDADE_VOLUMES"}));
    EXPECT_EQ(h.Q_Historico->SQL()->Text().count("ORDER BY \"NOME_CAMPO\""), 1);
    EXPECT_FALSE(h.Q_Historico->SQL()->Text().contains("ORDER BY \"VALOR_NOVO\""));
    // The modal call returns once the dialog is closed, so without this the click would not end.
    h.B_Sair->Click();
  });
  Clica(f.btnHistorico);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(F_HistoricoAlteracaoNFSaida, nullptr);

  // Of a note without changes, an empty list.
  TF_HistoricoAlteracaoNFSaida vazio(Application);
  vazio.SetSequencialNota(80002);
  vazio.Show();
  EXPECT_TRUE(vazio.Q_Historico->IsEmpty());
  // The clerk reads the history and cannot write it.
  EXPECT_ANY_THROW(Visto("delete from kovra_mat.historico_alteracao_nf_saida returning 1"));
}

TEST_F(NotasFiscais, TicksAllNoneAndInvertedAndTheBrowserInItsColours) {
  TF_NotasFiscais &f = Pesquisada();
  // Ticks are 0 or 1, so their sum is the number of ticked rows. The walk leaves Query1 at its
  // end, hence the Locate before a single row is read again.
  const auto marcadas = [&f] {
    int n = 0;
    for (f.Query1->First(); !f.Query1->Eof(); f.Query1->Next()) n += f.Query1->FieldByName("SELECAO_EDOC")->AsInteger();
    return n;
  };
  Clica(f.btnSelecionarTodos);
  EXPECT_EQ(marcadas(), 12);
  Clica(f.btnDesmarcarTodos);
  EXPECT_EQ(marcadas(), 0);
  Marca(f, 8001);
  Marca(f, 8002);
  Clica(f.btnInverterSelecao);
  // Twelve rows less the two ticked ones: 10. 8001, ticked before, must now be clear.
  EXPECT_EQ(marcadas(), 10);
  f.Query1->Locate("NOTA_SAIDA", 8001);
  EXPECT_EQ(f.Query1->FieldByName("SELECAO_EDOC")->AsInteger(), 0);
  EXPECT_TRUE(TextosCortados(f.Widget()).isEmpty()) << TextosCortados(f.Widget()).join("\n").toStdString();
  Grab(&f, "notas-fiscais");
}

// "e&Doc" opens the company's manager on the note: the component manager for the plant
// (company 1), the document manager's stand-in for the branch (company 2).
class NotasFiscaisEdoc : public NativoAutoridadeSobre<NotasFiscais> {};

TEST_F(NotasFiscaisEdoc, EdocOpensEachCompanysManagerOnTheNoteAndReadsTheNotesAgain) {
  FakeManagerEdoc gerenciador;
  db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 2").arg(gerenciador.Port()));
  TF_NotasFiscais &f = Pesquisada();
  struct Caso {
    int empresa, documento;
    const char *manager;
  };
  for (const Caso &c : {Caso{1, 8001, "F_eDoc_Nativo"}, Caso{2, 8101, "F_eDoc"}}) {
    f.combo_empresas->SetKeyValue(c.empresa);
    f.Q_Empresa->Locate("CODIGO_EMPRESA", c.empresa);
    Clica(f.B_Localiza);
    ASSERT_TRUE(f.Query1->Locate("NOTA_SAIDA", c.documento));
    // Set by the handler, because a click that opened nothing would otherwise leave no trace and
    // the remaining checks could still pass.
    bool mostrou = false;
    dialogs.OnModal(c.manager, [&](TForm &manager) {
      mostrou = true;
      Grab(&manager, QString("edoc-nota-%1").arg(c.documento));
      manager.SetModalResult(mrCancel);
    });
    Clica(f.Btn_Edoc);
    EXPECT_TRUE(mostrou) << c.manager;
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    // Emptied for the second company, so that one pass's failures aren't reported again in the
    // next.
    falhas.clear();
    // After the manager closes, the notes must be open again and the grid in step with Query1,
    // even though the manager was left with cancel.
    EXPECT_TRUE(f.MainTable->Active());
    EXPECT_EQ(f.cxDBTNotas->RowCount(), f.Query1->RecordCount());
  }
}

}  // namespace
