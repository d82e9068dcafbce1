/*
 * Tests the e-document form around the expedition of a load: the file mailed to the customer, the
 * delivery receipts and the slips. The fixture seeds load list 32201 with note 32201, and tests
 * add rows through Nota(), Layout() or plain SQL. Selecao() then ticks notes on the load-list tab;
 * it has to come after new notes are inserted, because it rereads the list. Results are read back
 * from the queue tables, from the lines of RichProgresso and from the page texts of the printed
 * report.
 */
#include "GoldenFile.h"
#include "RegistroShell.h"
#include "Forms.h"
#include "ModuleFixture.h"
#include "ServicosCobrancaFake.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc.h"
#include "U_eDoc_Impressao_Comprovantes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The manager of company 1 over note 32201 (customer 1001, entity 1) with three shipped
// lines read at the expedition, and the expedition mail's text of the company.
class ExpedicaoCarga : public ModuleFixture {
protected:
  RegistroShell shell;  // the merged slips printed after the send
  // The base fixture goes first because every statement below needs its db. QDir::temp() also
  // follows TMPDIR on Unix, so the PDFs of the receipt tests land in this temporary folder too and
  // are removed with it.
  void SetUp() override {
    ModuleFixture::SetUp();
    // The expedition files are named by the note: a temporary folder of this test's own.
    qputenv("TMPDIR", temporario.path().toUtf8());
    // Created without an owner, so TearDown() has to delete it. AfterConstruction() is called by
    // hand because C++ does not run it after a constructor.
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
    db.Exec("INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao) VALUES (32201, 1,"
            " trunc(oracle.sysdate()))");
    Nota(32201, "A", 1);
    db.Exec("INSERT INTO kovra_ven.expedicao_leitura (id_expedicao_leitura, sequencial_nota_saida, codigo_produto,"
            " descricao_produto, codigo_barras, peso_liquido, data_producao, data_leitura) VALUES"
            " (32201, 32201, '1001', 'ALCATRA', '0107891', 24.35, to_date('31/12/2024', 'DD/MM/YYYY'),"
            "  '2025-01-02 07:08:09'::timestamp),"
            " (32202, 32201, '1002', '1,5', '0107892', NULL, to_date('06/03/2024', 'DD/MM/YYYY'), NULL),"
            " (32203, 32201, '1003', 'CONTRA FILE MATURADO', '0107893', 1234.5, NULL, NULL)");
    // The upsert copes with a process 7 that is already there: then only its default sender is
    // replaced.
    db.Exec("INSERT INTO kovra.processo_notificacao VALUES (7, 'Arquivo da expedição', 'expedicao@frigorifico.example')"
            " ON CONFLICT (id_processo_notificacao) DO UPDATE SET remetente_default = EXCLUDED.remetente_default");
    db.Exec("INSERT INTO kovra.auto_texto VALUES (32201, 7, 'Expedição do pedido <numero_pedido>', 'Segue o arquivo.')");
    db.Exec("UPDATE kovra_ven.parametros SET id_auto_texto_exped_fat_email = 32201 WHERE codigo_empresa = 1");
    // Only one invoice address of the customer.
    db.Exec("UPDATE kovra_ven.entidade_email SET tipo_mail = 'CO' WHERE id_entidade = 1 AND tipo_mail = 'FA'"
            " AND email <> 'nfe@boacompra.example'");
  }
  // The form goes before the base fixture is torn down, so that it never outlives what the base
  // set up for it.
  void TearDown() override {
    delete tela;
    ModuleFixture::TearDown();
  }
  // Inserts the fiscal note and its outgoing note under the same number, so a test can use one id
  // for both tables. situacao and forma are the two values the tests vary; the total is 1234.5 for
  // every note, which the receipt tests expect back as 1.234,50.
  void Nota(int id, const QString &situacao, int forma) {
    db.Exec(QString("INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, situacao,"
                    " forma_emissao, especie, origem, destinatario, id_entidade_dest, valor_total, data_emissao,"
                    " data_criacao) VALUES (%1, 1, '55', 1, %1, '%2', %3, 'NFe', 'A', 'SUPERMERCADO BOA COMPRA LTDA',"
                    " 1, 1234.5, trunc(oracle.sysdate()), oracle.sysdate())")
                .arg(id)
                .arg(situacao)
                .arg(forma));
    // Ties the note to customer 1001 and to load list 32201, the only list Selecao() opens.
    db.Exec(QString("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie,"
                    " id_nota_fiscal, codigo_cliente, sequencial_romaneio) VALUES (%1, 1, %1, '1', %1, 1001, 32201)")
                .arg(id));
  }
  // Layout 32210 of the kind with the fields (campo, formato) in order.
  void Layout(const QString &kind, const QList<QPair<QString, QString>> &campos, int ativo = 1, int expedicao = 1) {
    // Removing the previous layout lets one test call this helper repeatedly, as the loop over the
    // kinds does.
    db.Exec("DELETE FROM kovra_ven.layout_arquivo_exp_rec WHERE id_layout_arquivo_exp_rec = 32210");
    db.Exec(QString("INSERT INTO kovra_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, tipo, formato,"
                    " ativo, expedicao) VALUES (32210, 'TESTE', 'E', '%1', %2, %3)")
                .arg(kind)
                .arg(ativo)
                .arg(expedicao));
    // n counts from 1 and serves twice: the first field gets row id 32211 and position 1, the
    // second 32212 and position 2.
    int n = 0;
    for (const auto &c : campos) {
      ++n;
      // Quotes in the format are doubled because it is pasted into an SQL literal. The
      // two-argument arg() fills %2 and %3 in one pass, so a percent marker inside the field name
      // is not taken for the place of the format.
      db.Exec(QString("INSERT INTO kovra_ven.layout_exp_rec_campos VALUES (%1, 32210, '%2', '%3', %4)")
                  .arg(32210 + n)
                  .arg(c.first, QString(c.second).replace("'", "''"))
                  .arg(n));
    }
    // The send is driven by the customer, not by an argument: customer 1001 must have the mailing
    // switched on and point to layout 32210 for gerenciarEnvioArquivoExpedicao() to use it.
    db.Exec("UPDATE kovra_fin.cliente SET enviar_arquivo_expedicao_email = 1, id_layout_arquivo_exp_rec = 32210"
            " WHERE codigo_cliente = 1001");
  }
  // The notes ticked on the load-list tab of load list 32201, as the buttons select them.
  TQuery *Selecao(QList<int> ids) {
    // selecionarNFe() takes no argument, so the list it reads depends on the state of the form.
    // Hiding the other tabs leaves the load list as the one on show.
    for (TTabSheet *t : {tela->TabSheetNFe, tela->TabSheetCTe, tela->TabSheetViagem, tela->TabSheetNFSe,
                         tela->TabSheetMDFe, tela->TabSheetDFe, tela->TabSheetOrdemCompra})
      t->SetTabVisible(false);
    tela->TabSheetRomaneio->SetTabVisible(true);
    // Key list 14 carries the load list number to the query. It is emptied first, so that a second
    // call in the same test does not add 32201 twice.
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 32201);
    TQuery *r = tela->Q_Romaneio;
    // Closing and reopening makes the query see the new key list and the notes inserted since the
    // last call.
    r->Close();
    r->Open();
    // Every row is written, with 0 as well as 1, so ticks of an earlier call do not survive.
    // Selecao({}) therefore leaves nothing ticked.
    for (r->First(); !r->Eof(); r->Next()) {
      r->Edit();
      r->FieldByName("sel")->SetAsInteger(ids.contains(r->FieldByName("id_nota_fiscal")->AsInteger()) ? 1 : 0);
      r->Post();
    }
    return tela->selecionarNFe();
  }
  // The file queued for the note, as the sender will attach it.
  QString Anexo() {
    // The attachment is stored as bytes and decoded as Latin-1. Taking the highest id returns the
    // latest file, which lets a test send several times without emptying the queue in between.
    return db.Scalar("SELECT convert_from(a.anexo, 'LATIN1') FROM kovra.notificacao_anexo a JOIN kovra.notificacao n"
                     " USING (id_notificacao) WHERE n.id_processo_notificacao = 7 ORDER BY a.id_notificacao_anexo DESC"
                     " LIMIT 1");
  }
  // Lines are joined with a line feed, so contains() can look for part of a line and endsWith()
  // checks what was logged last.
  QString Log() const {
    QStringList linhas;
    for (int i = 0; i < tela->RichProgresso->Lines()->Count(); ++i) linhas << tela->RichProgresso->Lines()->Strings(i);
    return linhas.join("\n");
  }
  int Fila() { return db.Scalar("SELECT count(*) FROM kovra.notificacao WHERE id_processo_notificacao = 7").toInt(); }
  // Encoding to Latin-1 reverses the decoding in Anexo(), so the golden file is compared with the
  // very bytes that were queued, accents and CR LF included.
  static void ConfereGolden(const QString &texto, const QString &nome) {
    ExpectGoldenFile(QStringLiteral(KOVRA_EXPEDICAO_GOLDEN_DIR "/") + nome, texto.toLatin1());
  }
  // Deleted with its contents when the fixture object is destroyed, which happens after
  // TearDown(), so the form can still use the folder while it is being deleted.
  QTemporaryDir temporario;
  TF_eDoc *tela = nullptr;
  ServicosCobrancaFake servicos{db};
};

// The fields of every kind after the product code: a 10-wide text ("1,5" on line 2), a
// fixed text with the ";" separator, a number of six 9s (null on line 2), a production
// date as yyyymmdd, the read time, zeros.
const QList<QPair<QString, QString>> Campos = {{"CODIGO_PRODUTO", "XXXX"}, {"DESCRICAO_PRODUTO", "XXXXXXXXXX"},
                                               {"TEXTO_FIXO", "A;B"},
                                               {"PESO_LIQUIDO", "999999"},          {"DATA_PRODUCAO", "yyyymmdd"},
                                               {"HORA_LEITURA", "hh24:mi"},         {"ZEROS", "000"}};

}  // namespace

// One layout over the same three lines in each kind: the file queued is the golden one.
TEST_F(ExpedicaoCarga, EachKindLaysTheLinesOutByItsRules) {
  // Pairs each kind letter with its golden file. The extension matters too: the file name check
  // further down expects .csv for E, .json for J and .txt for the other four.
  const struct {
    const char *kind, *golden;
  } casos[] = {{"F", "expedicao-F.txt"}, {"P", "expedicao-P.txt"}, {"T", "expedicao-T.txt"},
               {"I", "expedicao-I.txt"}, {"E", "expedicao-E.csv"}, {"J", "expedicao-J.json"}};
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.kind);
    Layout(caso.kind, Campos);
    // Empties the queue so that the count of 1 and the text from Anexo() belong to this kind
    // alone. Attachments go before the notifications they refer to.
    db.Exec("DELETE FROM kovra.notificacao_anexo; DELETE FROM kovra.notificacao WHERE id_processo_notificacao = 7");
    tela->RichProgresso->Clear();
    tela->gerenciarEnvioArquivoExpedicao(Selecao({32201}));
    // An assertion that stops the test, because without a queued row there is no attachment to
    // compare.
    ASSERT_EQ(Fila(), 1) << Log().toStdString();
    ConfereGolden(Anexo(), caso.golden);
    EXPECT_TRUE(Log().endsWith("Envio de email com o Layout da Expedição finalizado.")) << Log().toStdString();
    // Checks the row the sender will pick up: the single invoice address, the subject, the note as
    // key, not yet sent, and the file name. The subject ends in a blank because Nota() gives the
    // note no order, so the <numero_pedido> tag is replaced by nothing.
    EXPECT_EQ(db.Scalar("SELECT n.destinatario || '|' || n.assunto || '|' || n.chave || '|' || n.enviado || '|'"
                        " || a.nome_arquivo FROM kovra.notificacao n JOIN kovra.notificacao_anexo a USING (id_notificacao)"
                        " WHERE n.id_processo_notificacao = 7"),
              QString("nfe@boacompra.example|Expedição do pedido |32201|0|EXPEDICAO_NF32201") +
                  (caso.kind == QString("E") ? ".csv" : caso.kind == QString("J") ? ".json" : ".txt"));
  }
  // The edge cases the goldens carry, spelled out.
  Layout("F", Campos);
  // From here on the queue is not emptied; each send adds a file and Anexo() returns the newest.
  tela->gerenciarEnvioArquivoExpedicao(Selecao({32201}));
  const QString f = Anexo();
  // Kind F puts no separator between fields, so the width does the work: 1001 fills XXXX, the name
  // is padded to 10, the text A;B stays whole and 24.35 is written as 24.
  EXPECT_TRUE(f.startsWith("1001ALCATRA   A;B24")) << f.toStdString();           // 7 chars + 3 blanks
  EXPECT_TRUE(f.contains("\r\n10021,5       A;B 20240306")) << f.toStdString();  // null number: one blank
  EXPECT_TRUE(f.contains("\r\n1003CONTRA FILA;B")) << f.toStdString();           // cut at 10
  Layout("P", Campos);
  tela->gerenciarEnvioArquivoExpedicao(Selecao({32201}));
  // Kind P separates with semicolons, so the semicolon inside the fixed text becomes a blank: A;B
  // turns into A B and cannot be read as two fields.
  EXPECT_TRUE(Anexo().startsWith("1001;ALCATRA;A B;24;20241231;07:08;000\r\n")) << Anexo().toStdString();
  Layout("T", Campos);
  tela->gerenciarEnvioArquivoExpedicao(Selecao({32201}));
  // Kind T separates with commas, so here the comma of the data gives way, 1,5 becoming 1.5, while
  // A;B is kept. The missing weight is written as 0 and the missing read time as an empty field.
  EXPECT_TRUE(Anexo().contains("\r\n1002,1.5,A;B,0,20240306,,000\r\n")) << Anexo().toStdString();
}

// Refusals: each a red line, nothing queued, no file left behind.
TEST_F(ExpedicaoCarga, RefusedLayoutsAndMissingSettingsQueueNothing) {
  // Each row spoils one setting and leaves the others good, so a refusal can only come from that
  // one. An empty linha means that no particular message is checked.
  const struct {
    const char *nome, *kind;
    int ativo, expedicao;
    bool semTexto, semEndereco;
    QList<QPair<QString, QString>> campos;
    const char *linha;
  } casos[] = {
      {"inactive", "P", 0, 1, false, false, Campos,
       "Arquivo Expedição não enviado porque o Layout 32210 parametrizado nas Preferências do Cliente 1 não está Ativo."},
      {"reception", "P", 1, 0, false, false, Campos,
       "Arquivo Expedição não enviado porque o Layout 32210 parametrizado nas Preferências do Cliente 1 não é do tipo"
       " Expedição."},
      {"unknown letter", "X", 1, 1, false, false, Campos, ""},
      {"no mail text", "P", 1, 1, true, false, Campos, "porque o Auto Texto não foi configurado!"},
      {"no address", "P", 1, 1, false, true, Campos,
       "Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento 32201!"},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.nome);
    Layout(caso.kind, caso.campos, caso.ativo, caso.expedicao);
    // Both settings are written on every pass, not just when spoiled. Otherwise the missing mail
    // text of the fourth case would still be in force in the fifth and hide the missing address.
    db.Exec(QString("UPDATE kovra_ven.parametros SET id_auto_texto_exped_fat_email = %1 WHERE codigo_empresa = 1")
                .arg(caso.semTexto ? "NULL" : "32201"));
    db.Exec(QString("UPDATE kovra_ven.entidade_email SET tipo_mail = '%1' WHERE email = 'nfe@boacompra.example'")
                .arg(caso.semEndereco ? "CO" : "FA"));
    tela->RichProgresso->Clear();
    tela->gerenciarEnvioArquivoExpedicao(Selecao({32201}));
    EXPECT_EQ(Fila(), 0);
    if (*caso.linha) EXPECT_TRUE(Log().contains(caso.linha)) << Log().toStdString();
    // The closing line that a successful send logs must not appear after a refusal.
    EXPECT_FALSE(Log().contains("finalizado")) << Log().toStdString();
    EXPECT_FALSE(QFile::exists(TF_eDoc::GetNomeDiretorioTemp() + "EXPEDICAO_NF32201.txt"));
  }
}

// Notes never read at the expedition: no file, and the load list's authorised notes are no
// failure; said once, as information, for the three of them.
TEST_F(ExpedicaoCarga, NotesNotReadAtTheExpeditionAreSaidOnceAsInformation) {
  // Deleting the readings of note 32201 is enough: the two notes added next never had any.
  Layout("P", Campos);
  db.Exec("DELETE FROM kovra_ven.expedicao_leitura WHERE sequencial_nota_saida = 32201");
  Nota(32202, "A", 1);
  Nota(32203, "A", 1);
  tela->RichProgresso->Clear();
  tela->gerenciarEnvioArquivoExpedicao(Selecao({32201, 32202, 32203}));
  EXPECT_EQ(Fila(), 0);
  const QString linha = "Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora"
                        " para envio do Arquivo por E-mail!";
  EXPECT_EQ(Log().count(linha), 1) << Log().toStdString();
  // Finds the message by its exact text and checks its colour. The count above guarantees that
  // there is a line to find.
  for (int i = 0; i < tela->RichProgresso->Lines()->Count(); ++i)
    if (tela->RichProgresso->Lines()->Strings(i) == linha) EXPECT_NE(tela->RichProgresso->LineColor(i), clRed);
}

// A display name is an identifier of the statement, never text of it; a field that is
// no column of the data view never reaches the database and is named.
TEST_F(ExpedicaoCarga, LayoutRowsNeverChangeTheStatement) {
  // Stores a layout of kind E for the customer; the fields themselves are handed over in the query
  // below.
  Layout("E", {{"CODIGO_PRODUTO", "XXXX"}});
  // Stands in for the layout's field rows with the columns CAMPO, DESCRICAO and FORMATO. Binding
  // the names as parameters lets them contain quotes without any escaping in the test.
  TQuery campos;
  campos.SetDatabaseName("Data_Base");
  campos.SQL()->SetText("SELECT :C1 CAMPO, :D1 DESCRICAO, 'XXXX' FORMATO UNION ALL SELECT :C2, :D2, 'XXXX'");
  // Runs one send with c2 as the second field. The first display name holds a double quote and a
  // comment mark, which would cut the statement short if it were pasted in as it is.
  const auto abre = [&](const QString &c2) {
    campos.Close();
    campos.ParamByName("C1")->SetAsString("CODIGO_PRODUTO");
    campos.ParamByName("D1")->SetAsString("Cod\" FROM KOVRA_NFE.PARAMETROS --");
    campos.ParamByName("C2")->SetAsString(c2);
    campos.ParamByName("D2")->SetAsString("Serie");
    campos.Open();
    tela->RichProgresso->Clear();
    tela->enviarArquivoExpedicao(&campos, "32201", 1, "SUPERMERCADO BOA COMPRA LTDA", 32210, 32201, 1);
  };
  abre("SERIE");
  // The odd display name comes back whole as a column title, and the three lines keep their two
  // values each.
  EXPECT_EQ(Anexo(), "Cod\" FROM KOVRA_NFE.PARAMETROS --;Serie\r\n1001;1\r\n1002;1\r\n1003;1\r\n") << Log().toStdString();
  // The first name is a plain identifier and the second carries SQL after a valid column. Both
  // must be refused before a file is made, with the message counting the field from 1.
  for (const char *campo : {"ARQUIVO_NFE", "SERIE FROM KOVRA_NFE.PARAMETROS --"}) {
    SCOPED_TRACE(campo);
    db.Exec("DELETE FROM kovra.notificacao_anexo; DELETE FROM kovra.notificacao WHERE id_processo_notificacao = 7");
    abre(campo);
    EXPECT_EQ(Fila(), 0);
    EXPECT_TRUE(Log().contains(QString("possui o campo 2 - ") + campo + " com problema de formato.")) << Log().toStdString();
    EXPECT_EQ(tela->vArquivoExpedicaoGerado, 0);
  }
}

// A note of 14 item lines prints two receipts: 13 lines with the continuation mark, then
// one with the totals; the second receipt on the page is the second copy.
TEST_F(ExpedicaoCarga, FourteenLinesPrintTwoReceipts) {
  db.Exec("INSERT INTO kovra_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, numero_item, codigo_produto,"
          " descricao, unidade, quantidade, valor_unitario, valor_icms_substituto)"
          " SELECT 3220100 + g, 32201, g, 'P' || g, 'PRODUTO ' || g, CASE WHEN g = 14 THEN 'CX' ELSE 'KG' END,"
          " 10 * g, 2.5, CASE WHEN g = 14 THEN 1 ELSE 0 END FROM generate_series(1, 14) g");
  db.Exec("INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela,"
          " codigo_cliente, data_vencimento, valor, sequencial_nota_saida) VALUES (32201, 1, 32201, 1, 1001,"
          " to_date('15/01/2027', 'DD/MM/YYYY'), 1234.5, 32201)");
  TQuery *selecao = Selecao({32201});
  const QString pasta = QDir::temp().filePath("edoc-expedicao-grabs");
  QDir().mkpath(pasta);
  // This is only the beginning of the path; the printed file is expected with -comprovante.pdf
  // added.
  tela->FArquivoComprovantes = QDir(pasta).filePath("comprovante");
  const QString pdf = tela->FArquivoComprovantes + "-comprovante.pdf";
  // Removes a file of an earlier run, so that finding it later proves this run printed it.
  QFile::remove(pdf);
  // Registered before the click, because the dialog is modal and the click does not return until
  // something closes it. Setting ModalResult does that here without pressing a button.
  dialogs.OnModal("TF_eDoc_Impressao_Comprovantes", [](TForm &f) {
    auto &d = dynamic_cast<TF_eDoc_Impressao_Comprovantes &>(f);
    d.cbxComprovanteEntrega->SetChecked(true);
    d.cbxRelacaoCanhotos->SetChecked(false);
    d.vVisualiza = false;
    d.SetModalResult(mrOk);
  });
  ASSERT_FALSE(selecao->IsEmpty());
  tela->btnComprovantes->Click();
  ASSERT_TRUE(QFile::exists(pdf)) << Log().toStdString();
  QStringList textos;
  for (int i = 0; i < tela->ppComprovante->PageCount(); ++i) textos << tela->ppComprovante->PageTexts(i);
  const QString t = textos.join(" | ");
  // On a string list, count() and contains() match whole entries, so the mark of the first copy
  // must be one printed text by itself. The due date and value are looked up in the joined text
  // instead.
  EXPECT_EQ(textos.count("1a. Via"), 1) << t.toStdString();
  EXPECT_EQ(textos.count("2a. Via"), 1) << t.toStdString();
  EXPECT_EQ(textos.count("..............."), 1) << t.toStdString();
  EXPECT_TRUE(textos.contains("1 / 2") && textos.contains("2 / 2")) << t.toStdString();
  EXPECT_TRUE(textos.contains("PRODUTO 13") && textos.contains("PRODUTO 14")) << t.toStdString();
  EXPECT_TRUE(textos.contains("Itens: 14")) << t.toStdString();
  // 10+20+...+130 kg and 140 boxes at 2.50, plus 1.00 of ICMS ST
  EXPECT_TRUE(textos.contains("Peso: 910,000") && textos.contains("Volumes: 153")) << t.toStdString();
  EXPECT_TRUE(t.contains("15/01/2027 1.234,50")) << t.toStdString();
  EXPECT_TRUE(textos.contains("SUPERMERCADO BOA COMPRA LTDA (61.585.865/0001-51)")) << t.toStdString();
  // Rendering the first page shows that the PDF can be opened, and leaves an image to look at. It
  // needs pdftoppm on the path; execute() returns a nonzero code when the program cannot start.
  EXPECT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", "-singlefile", pdf,
                                           QDir(pasta).filePath("comprovante")}),
            0);
}

// Receipts print only for notes authorised, cancelled, out of the normal form or of a
// category without fiscal value; the others are named after the printing.
TEST_F(ExpedicaoCarga, UnprintableNotesAreNamedAndTheOthersPrint) {
  Nota(32202, "R", 1);
  Nota(32203, "R", 5);  // FS-DA prints
  // One item per note, with the note's number as item id, so that all three have something to
  // print and only their status decides.
  for (int id : {32201, 32202, 32203})
    db.Exec(QString("INSERT INTO kovra_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, numero_item,"
                    " descricao, unidade, quantidade, valor_unitario) VALUES (%1, %1, 1, 'ITEM', 'KG', 1, 1)")
                .arg(id));
  Selecao({32201, 32202, 32203});
  tela->FArquivoComprovantes = QDir::temp().filePath("edoc-expedicao-recusa");
  dialogs.OnModal("TF_eDoc_Impressao_Comprovantes", [](TForm &f) {
    auto &d = dynamic_cast<TF_eDoc_Impressao_Comprovantes &>(f);
    d.cbxComprovanteEntrega->SetChecked(true);
    d.cbxRelacaoCanhotos->SetChecked(false);
    d.SetModalResult(mrOk);
  });
  // Must be queued before the click, like the dialog. Only 32202 is named: 32203 is rejected as
  // well, but its emission form 5 lets it print.
  dialogs.Answer(mrOk, "Os Documentos 32202 não serão impressos pois não se encontram Autorizados, Cancelados ou"
                       " Denegados!\rOS outros Documentos Selecionados foram impressos!");
  tela->btnComprovante->Click();
  QStringList notas;
  // Walks on from the current row without going back to the first, so it relies on the printing
  // leaving the query at its start.
  for (TQuery *q = tela->Q_ComprovanteQuebra; !q->Eof(); q->Next()) notas << q->FieldByName("id_nota_fiscal")->AsString();
  EXPECT_EQ(notas, QStringList({"32201", "32203"}));
  QFile::remove(tela->FArquivoComprovantes + "-comprovante.pdf");

  // Nothing ticked: the warning and no dialog.
  Selecao({});
  dialogs.Answer(mrOk, "Nenhum Documento Selecionado para Impressão do Comprovante!");
  // Calls the handler directly with no sender, so the warning cannot depend on which button was
  // pressed.
  tela->btnComprovanteClick(nullptr);
}

// The slips after the send: authorised notes of the selection, return notes only with the
// company's flag, none for collection species of type 'CA'; each title's slip is stored once
// (a second send finds it). A company whose slip account is at the slip API takes the API's
// path instead.
TEST_F(ExpedicaoCarga, SlipsOfTheLoadGoToTheSlipFormByDeliveryType) {
  // With 32201 these make the three situations: an ordinary authorised note, an authorised one
  // turned into a return note by origin DE, and one with status D, whose slip must never be
  // stored.
  Nota(32202, "A", 1);
  Nota(32203, "D", 1);
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET origem = 'DE' WHERE id_nota_fiscal = 32202");
  db.Exec("UPDATE kovra_mat.nota_saida SET id_especie_cobranca = 22001 WHERE sequencial_nota_saida BETWEEN 32201 AND 32203");
  // Titles take the numbers of their notes, so a stored slip shows directly which note it came
  // from.
  db.Exec("INSERT INTO kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela,"
          " codigo_cliente, data_vencimento, valor, sequencial_nota_saida, sequencial_conta_corrente, id_especie_cobranca)"
          " SELECT g, 1, g, 1, 1001, trunc(oracle.sysdate()) + 30, 100, g, 22001, 22001 FROM generate_series(32201, 32203) g");
  db.Exec("UPDATE kovra_fin.titulo_receber SET codigo_banco = 341 WHERE sequencial_titulo_receber BETWEEN 32201 AND 32203");
  db.Exec("INSERT INTO kovra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
          " SELECT g, g FROM generate_series(32201, 32203) g");
  const auto boletos = [] {
    TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL()->SetText("SELECT string_agg(DISTINCT CAST(sequencial_titulo_receber AS VARCHAR), ',') FROM kovra_fin.titulo_receber_boleto"
                     " WHERE sequencial_titulo_receber BETWEEN 32201 AND 32203");
    q.Open();
    return q.Fields(0)->AsString();
  };
  // Starts with the flag for return notes off, whether or not company 1 already has a row.
  db.Exec("INSERT INTO kovra_mat.parametro_materiais (codigo_empresa, devolucao_entrada_boleto) VALUES (1, 0)"
          " ON CONFLICT (codigo_empresa) DO UPDATE SET devolucao_entrada_boleto = 0");
  // The cases build on each other: the SQL of one stays in force for the next, and stored slips
  // are kept. The list grows from 32201 to 32201,32202 when the flag is set, and the last two
  // cases must leave it unchanged. Reordering them would change the expected values.
  const struct {
    const char *nome, *sql, *linha, *gravados;
  } casos[] = {
      {"return notes without the flag", "SELECT 1", "Geração dos Boletos Concluída...", "32201"},
      {"return notes with the flag", "UPDATE kovra_mat.parametro_materiais SET devolucao_entrada_boleto = 1",
       "Geração dos Boletos Concluída...", "32201,32202"},
      {"species of type CA", "UPDATE kovra_mat.nota_saida SET id_especie_cobranca = 23002", "", "32201,32202"},
      {"slip-API account", "UPDATE kovra_fin.conta_corrente SET id_conta_plugboleto = 1 WHERE sequencial_conta_corrente = 22001",
       "Incluindo Boletos no PlugBoleto. Por Favor, Aguarde...", "32201,32202"},
  };
  for (const auto &caso : casos) {
    SCOPED_TRACE(caso.nome);
    db.Exec(caso.sql);
    tela->RichProgresso->Clear();
    tela->gerarBoletosCarga(Selecao({32201, 32202, 32203}));
    // Unlike in the refusals table, an empty linha is a check here: the log must not mention slips
    // at all.
    if (*caso.linha)
      EXPECT_TRUE(Log().contains(caso.linha)) << Log().toStdString();
    else
      EXPECT_FALSE(Log().contains("Boletos")) << Log().toStdString();
    EXPECT_EQ(boletos(), caso.gravados);
    TQuery chaves;  // the session's own key lists
    chaves.SetDatabaseName("Data_Base");
    chaves.SQL()->SetText("SELECT count(*) N FROM kovra.clausula_in WHERE chave IN (7, 9)");
    chaves.Open();
    // The send has to leave key lists 7 and 9 empty, so that the next selection in the session
    // does not start with old numbers.
    EXPECT_EQ(chaves.FieldByName("N")->AsInteger(), 0);
  }
}

// The slaughter traceability closes the receipts on a page of its own when the company asks
// for it; without it, the company's payment receipt strip shows on each receipt.
TEST_F(ExpedicaoCarga, TraceabilityPageOrPaymentReceiptStrip) {
  db.Exec("INSERT INTO kovra_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, numero_item, codigo_produto,"
          " descricao, unidade, quantidade, valor_unitario) VALUES (32201, 32201, 1, '7', 'KIT CHURRASCO', 'KG', 30, 20)");
  // First link of the chain that leads from the note to the slaughter: order, shipped product 7,
  // its two lots, their quartering and slaughter 4711. The lots weigh 12.5 and 17.5, together the
  // 30 kg of the item.
  db.Exec("UPDATE kovra_mat.nota_saida SET sequencial_pedido = 32201 WHERE sequencial_nota_saida = 32201");
  db.Exec("INSERT INTO kovra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
          " quantidade, peso, valor_unitario) VALUES (32201, 32201, 7, 2, 30, 20)");
  db.Exec("INSERT INTO kovra_pec.registro_abate VALUES (32201, 'BOVINO', 4711, to_date('10/12/2026', 'DD/MM/YYYY'))");
  db.Exec("INSERT INTO kovra_pcp.quarteio VALUES (32201, 32201)");
  db.Exec("INSERT INTO kovra_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso, id_quarteio) VALUES"
          " (32201, 7, 12.5, 32201), (32202, 7, 17.5, 32201)");
  db.Exec("INSERT INTO kovra_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, id_lote, peso)"
          " VALUES (32201, 32201, '32201', 12.5), (32202, 32201, '32202', 17.5)");
  // The strip is switched on for both passes, yet it is expected only in the second: while
  // traceability is on, it takes the place of the strip.
  db.Exec("UPDATE kovra_ven.parametros SET imprime_recibo_pgto_entrega = 1 WHERE codigo_empresa = 1");
  Selecao({32201});
  const QString pasta = QDir::temp().filePath("edoc-expedicao-grabs");
  QDir().mkpath(pasta);
  // Each pass prints under its own name, so the file with the traceability page is still there for
  // the rendering after the loop.
  for (int rastreio : {1, 0}) {
    SCOPED_TRACE(rastreio);
    db.Exec(QString("UPDATE kovra_ven.parametros SET imp_rastreab_comprov_entrega = %1 WHERE codigo_empresa = 1").arg(rastreio));
    tela->FArquivoComprovantes = QDir(pasta).filePath(QString("rastreio-%1").arg(rastreio));
    tela->imprimeComprovante(13, false);
    QStringList textos;
    for (int i = 0; i < tela->ppComprovante->PageCount(); ++i) textos << tela->ppComprovante->PageTexts(i);
    const QString t = textos.join(" | ");
    // The traceability page comes on top of the single receipt page, hence 2 pages with it and 1
    // without.
    EXPECT_EQ(tela->ppComprovante->PageCount(), rastreio ? 2 : 1) << t.toStdString();
    EXPECT_EQ(t.contains("COMPROVANTE DE RASTREABILIDADE DO ABATE") && t.contains("BOVINO") && t.contains("4711") &&
                  textos.contains("600,00"),  // 30 kg at 20.00
              rastreio == 1)
        << t.toStdString();
    EXPECT_EQ(textos.contains("Recebemos de SUPERMERCADO BOA COMPRA LTDA (61.585.865/0001-51) a importância de R$ 1.234,50"),
              rastreio == 0)
        << t.toStdString();
  }
  // Renders page 2 of the first pass, the traceability page; the command fails if the PDF has only
  // one page.
  EXPECT_EQ(QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "2", "-l", "2", "-singlefile",
                                           QDir(pasta).filePath("rastreio-1-comprovante.pdf"),
                                           QDir(pasta).filePath("rastreabilidade")}),
            0);
}
