/*
 * Drives the TF_eDoc screen on its load-list tab, with rows in the database and a fake e-document
 * server behind it. A test inserts its notes with Romaneio, changes their situation where needed,
 * opens the screen with Tela, sets ticks with Marca, and then presses a button or calls a check.
 * Data set up before Tela is what the list shows when it opens. Answers to dialogs are queued
 * before the call that raises them, since the dialog appears inside that call. Results are read
 * back from the ticks, the exported files, the exceptions or the database rows.
 */
#include "FakeManagerEdoc.h"
#include "Forms.h"
#include "ModuleFixture.h"
#include "U_ControleTipoDocumento.h"
#include "U_eDoc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// A load list of the branch (company 2) with n notes in typing, one order each, numbered
// from 29300 in the grid's order; the server is a stand-in.
class Selecao : public ModuleFixture {
protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // The port must be stored before Tela runs, because configurarParametrosEdoc sets up the
    // screen's server connection there. Company 2 is also the company of the rows that Romaneio
    // inserts.
    db.Exec(QString("UPDATE kovra_nfe.parametros SET edoc_porta = %1 WHERE codigo_empresa = 2").arg(fake.Port()));
  }
  void TearDown() override {
    // The screen goes before the base fixture is torn down, while what it was built on still
    // exists. Deleting null is harmless when a test never called Tela.
    delete tela;
    ModuleFixture::TearDown();
  }
  // Builds the 44-digit access key: a fixed 25-digit prefix, the id padded to nine digits, nine
  // fixed digits and the id's last digit. For 29300 the variable parts are 000029300 and 0. The
  // SQL in Romaneio builds the same key with lpad and mod, so both must change together.
  static QString Chave(int id) {
    return "5126129988877700010055001" + QString::number(id).rightJustified(9, '0') + "112345678" + QString::number(id % 10);
  }
  // One id runs through the order, the fiscal note and the outgoing note, so a test can address
  // all three by the same number. Call it once per test, before Tela.
  void Romaneio(int n) {
    db.Exec("INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao)"
            " VALUES (29300, 2, trunc(oracle.sysdate()))");
    // generate_series includes both ends, hence n - 1: for n = 3 it yields 0, 1, 2 and the ids
    // 29300 to 29302. No order starts out as a redelivery.
    db.Exec(QString("INSERT INTO kovra_ven.pedido (sequencial_pedido, sequencial_romaneio, reentrega)"
                    " SELECT 29300 + g, 29300, 0 FROM generate_series(0, %1) g").arg(n - 1));
    // Notes start with situation D and emission form 1; tests that need another state update them
    // afterwards.
    db.Exec(QString("INSERT INTO kovra_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, modelo, serie, numero, chave_acesso,"
                    " situacao, forma_emissao, tipo_documento, origem, sequencial_nota, sequencial_nota_saida, data_emissao,"
                    " data_saida_entrada, valor_total, destinatario)"
                    " SELECT 29300 + g, 2, '55', 1, 29300 + g,"
                    " '5126129988877700010055001' || lpad((29300 + g)::text, 9, '0') || '112345678' || mod(29300 + g, 10),"
                    " 'D', 1, 1, 'S', 29300 + g, 29300 + g, trunc(oracle.sysdate()), trunc(oracle.sysdate()), 100 + g,"
                    " 'CLIENTE ' || g FROM generate_series(0, %1) g").arg(n - 1));
    db.Exec(QString("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao,"
                    " codigo_cliente, id_nota_fiscal, sequencial_romaneio, sequencial_pedido)"
                    " SELECT 29300 + g, 2, 29300 + g, '1', trunc(oracle.sysdate()), 1001, 29300 + g, 29300, 29300 + g"
                    " FROM generate_series(0, %1) g").arg(n - 1));
  }
  // The screen on the load list's tab, connected to the server.
  TF_eDoc *Tela() {
    // Each call replaces the previous screen, so a test can reopen the list after changing data.
    // Pointers taken from the old screen, including its queries, must be fetched again.
    delete tela;
    tela = new TF_eDoc(nullptr);
    tela->AfterConstruction();
    // List 14 is cleared first so that it holds only load list 29300, whatever an earlier screen
    // left in it.
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 29300);
    for (int i = 0; i < tela->PageControl1->PageCount(); ++i)
      tela->PageControl1->Pages(i)->SetTabVisible(tela->PageControl1->Pages(i) == tela->TabSheetRomaneio);
    tela->PageControl1->SetActivePage(tela->TabSheetRomaneio);
    tela->Q_Romaneio->Open();
    tela->configurarParametrosEdoc();
    return tela;
  }
  // Writes SEL on every row, so a row whose id is not in the list is unticked. Marca({}) therefore
  // clears the selection, and earlier ticks never add up with new ones.
  void Marca(const QList<int> &ids) {
    TQuery *q = tela->Q_Romaneio;
    for (q->First(); !q->Eof(); q->Next()) {
      q->Edit();
      q->FieldByName("SEL")->SetAsInteger(ids.contains(q->FieldByName("ID_NOTA_FISCAL")->AsInteger()) ? 1 : 0);
      q->Post();
    }
  }
  // Collects the ids in the query's own row order, then moves back to the first row so that the
  // next action doesn't start at the end of the list.
  QList<int> Marcadas() {
    QList<int> ids;
    TQuery *q = tela->Q_Romaneio;
    for (q->First(); !q->Eof(); q->Next())
      if (q->FieldByName("SEL")->AsInteger() == 1) ids << q->FieldByName("ID_NOTA_FISCAL")->AsInteger();
    q->First();
    return ids;
  }
  static QList<int> Faixa(int primeiro, int n, int passo = 1) {
    QList<int> ids;
    for (int i = 0; i < n; ++i) ids << primeiro + i * passo;
    return ids;
  }

  FakeManagerEdoc fake;
  TF_eDoc *tela = nullptr;
};

}  // namespace

// The question appears because 60 rows exceed 50. Yes ticks 29300 to 29349, No ticks all 60.
TEST_F(Selecao, TickAllOnSixtyRowsAsksForTheFirstFiftyAsShown) {
  Romaneio(60);
  Tela();
  EXPECT_EQ(tela->gridAtiva(nullptr), tela->GridRomaneio);
  EXPECT_EQ(tela->queryAtiva(), tela->Q_Romaneio);

  dialogs.Answer(mrYes, "Deseja selecionar apenas as 50 primeiras NFe´s ?");
  tela->btnSelecionaTodos->Click();
  EXPECT_EQ(Marcadas(), Faixa(29300, 50));
  const QString pasta = QDir::temp().filePath("edoc-grabs");
  // The folder must exist before the picture is saved, as save does not create it. It lies in the
  // shared temp directory and stays there after the test.
  QDir().mkpath(pasta);
  tela->SetBounds(0, 0, 1000, 900);
  EXPECT_TRUE(tela->Grab().save(QDir(pasta).filePath("selecao-romaneio-50.png")));

  dialogs.Answer(mrNo, "50 primeiras");
  tela->btnSelecionaTodos->Click();
  EXPECT_EQ(Marcadas().size(), 60);
  tela->btnDesmarcaTodos->Click();
  EXPECT_TRUE(Marcadas().isEmpty());

  // The first 50 are those the grid shows first: sorted by number from the top down.
  tela->GridRomaneio->ColumnByFieldName("NUMERO")->SetSortOrder(soDescending);
  dialogs.Answer(mrYes, "50 primeiras");
  tela->btnSelecionaTodos->Click();
  // In descending order the grid starts at 29359, and its first 50 rows end at 29310. Marcadas
  // still returns them ascending, because it walks the query and not the grid.
  EXPECT_EQ(Marcadas(), Faixa(29310, 50));

  // Inverting twice gives the ticks back.
  Marca({29300, 29301, 29359});
  tela->btnInverteSelecao->Click();
  // Three of 60 ticked leaves 57 after one inversion, and 29301 is among those that lost their
  // tick.
  EXPECT_EQ(Marcadas().size(), 57);
  EXPECT_FALSE(Marcadas().contains(29301));
  tela->btnInverteSelecao->Click();
  EXPECT_EQ(Marcadas(), QList<int>({29300, 29301, 29359}));
}

// A check that refuses shows its message and throws EAbort; one that passes returns quietly. The
// messages with note numbers name only the offending notes, joined by commas, as in 29300,29301.
TEST_F(Selecao, EachCheckWithItsMessage) {
  Romaneio(3);
  using Check = std::function<void(TF_eDoc *, TQuery *)>;
  const Check exporta = [](TF_eDoc *t, TQuery *s) { t->verificaSelecaoExportaXml(s); };
  const Check email = [](TF_eDoc *t, TQuery *s) { t->verificaSelecaoReenviarEmail(s); };
  const Check documentos = [](TF_eDoc *t, TQuery *s) { t->verificaSelecaoAutorizada(s); };
  const Check desfazer = [](TF_eDoc *t, TQuery *s) { t->verificaSelecaoFaturamento(s); };
  struct Caso {
    const char *nome;
    Check check;
    QList<std::pair<QString, int>> notas;  // situation and emission form of 29300, 29301 …, all ticked
    QString mensagem;                      // empty: passes
  };
  // The pairs show which field decides. For documents, D passes with emission form 4 but not with
  // form 1, while P passes with form 5, so the refusal names 29300 alone.
  const Caso casos[] = {
      {"export A and C", exporta, {{"A", 1}, {"C", 1}}, {}},
      {"export denied", exporta, {{"A", 1}, {"G", 1}},
       "A(s) nota(s) 29301 selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais "
       "Autorizadas ou Canceladas! "},
      {"export none", exporta, {}, "Atenção! Selecione uma nota para prosseguir! "},
      {"e-mail cancelled", email, {{"C", 1}}, {}},
      {"e-mail in typing", email, {{"D", 1}, {"G", 1}},
       "Para a(s) nota(s) 29300,29301 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail "
       "de notas fiscais Autorizadas ou Canceladas! "},
      {"documents EPEC in typing", documentos, {{"D", 4}, {"A", 1}}, {}},
      {"documents Normal in typing", documentos, {{"D", 1}, {"P", 5}},
       "Não é permitido a impressão dos Documentos da(s) nota(s) 29300 pois somente é permitido a impressão de "
       "Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! "},
      {"undo in typing", desfazer, {{"D", 1}, {"D", 1}}, {}},
      {"undo authorised", desfazer, {{"D", 1}, {"A", 1}},
       "Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"},
      {"undo none", desfazer, {}, "Selecione uma nota para prosseguir!"},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    QList<int> ids;
    for (int i = 0; i < c.notas.size(); ++i) {
      // A case updates only the notes it lists. Others keep the state of an earlier case, which
      // does no harm because they are not ticked.
      db.Exec(QString("UPDATE kovra_nfe.nota_fiscal SET situacao = '%1', forma_emissao = %2 WHERE id_nota_fiscal = %3")
                  .arg(c.notas[i].first).arg(c.notas[i].second).arg(29300 + i));
      ids << 29300 + i;
    }
    Tela();
    Marca(ids);
    TQuery *selecao = tela->selecionarNFe();
    if (c.mensagem.isEmpty()) {
      EXPECT_NO_THROW(c.check(tela, selecao));
    } else {
      dialogs.Answer(mrOk, c.mensagem);
      EXPECT_THROW(c.check(tela, selecao), EAbort);
    }
  }
  // A redelivery order's note may be undone whatever its situation.
  db.Exec("UPDATE kovra_ven.pedido SET reentrega = 1 WHERE sequencial_pedido = 29301");
  Tela();
  // The last case with notes left 29300 at D and 29301 at A. That pair was refused there and
  // passes now only because 29301's order is a redelivery.
  Marca({29300, 29301});
  EXPECT_NO_THROW(tela->verificaSelecaoFaturamento(tela->selecionarNFe()));

  // Certificates check the documents rule, then print for stand-alone notes only.
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 29300");
  Tela();
  // With situation A the note passes the documents rule, so the message that follows comes from
  // the later step, the search for stand-alone notes.
  Marca({29300});
  dialogs.Answer(mrOk, "Nenhuma das notas selecionadas é uma nota avulsa");
  EXPECT_THROW(tela->BtnCertificados->Click(), EAbort);
}

// The limit of 50 binds operation E only: 51 notes are refused for sending but accepted for
// resolving with R. Unlike the checks above, verificaSelecaoEnvio reports a refusal by returning
// false.
TEST_F(Selecao, SendTakesFiftyNotesAndRefusesFiftyOne) {
  Romaneio(60);
  struct Caso {
    const char *nome;
    QString operacao, situacao;
    int marcadas, modo;
    QString motivo, mensagem;  // empty: accepted
  };
  const Caso casos[] = {
      {"50 to send", "E", "D", 50, 0, {}, {}},
      {"51 to send", "E", "D", 51, 0, {}, "Atenção! Envio não permitido, selecione no máximo 50 NFe´s"},
      {"51 to resolve", "R", "P", 51, 0, {}, {}},
      {"none", "E", "D", 0, 0, {}, "Atenção! Selecione uma nota para prosseguir! "},
      {"send in processing", "E", "P", 2, 0, {},
       "Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em Processamento."},
      {"resolve in typing", "R", "D", 2, 0, {},
       "Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o botão enviar caso tenha NFe em Digitação."},
      {"EPEC without reason", "E", "D", 2, 3, {}, "Atenção! Informe o motivo da Contingência para prosseguir! "},
      {"EPEC with reason", "E", "D", 2, 3, "Falha de comunicação com a SEFAZ", {}},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.nome);
    // All 60 notes get the situation, not just the ticked ones, so nothing carries over from the
    // case before.
    db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = '" + c.situacao + "' WHERE id_nota_fiscal >= 29300");
    Tela();
    tela->comboModo->SetItemIndex(c.modo);
    tela->ComboBoxMotivoContingencia->SetText(c.motivo);
    Marca(Faixa(29300, c.marcadas));
    // verificaSelecaoEnvio takes only the operation and no query, so the selection is made here
    // first.
    tela->selecionarNFe();
    if (!c.mensagem.isEmpty()) dialogs.Answer(mrOk, c.mensagem);
    EXPECT_EQ(tela->verificaSelecaoEnvio(c.operacao), c.mensagem.isEmpty());
  }
}

TEST_F(Selecao, ExportWritesOneXmlFilePerNoteNamedByItsKey) {
  Romaneio(3);
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 29300");
  db.Exec("UPDATE kovra_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 29301");
  const auto xml = [](int id) {
    return QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe%1\"/>"
                   "</NFe></nfeProc>").arg(Chave(id));
  };
  for (int id : {29300, 29301}) {
    FakeEdocDocumento d;
    d.chave = Chave(id);
    // The server's document carries the situation as a word, matching the letters A and C set in
    // the database above.
    d.situacao = id == 29300 ? "AUTORIZADA" : "CANCELADA";
    d.xml = xml(id);
    fake.AddDocument("nfe", d);
  }
  Tela();
  Marca({29300, 29301});
  TQuery *selecao = tela->selecionarNFe();
  tela->verificaSelecaoExportaXml(selecao);
  QTemporaryDir pasta;
  tela->gerenciaExportacao(selecao, pasta.path());
  EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 2);
  for (int id : {29300, 29301}) {
    QFile f(pasta.filePath(Chave(id) + ".xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << id;
    EXPECT_EQ(QString::fromUtf8(f.readAll()), xml(id));
  }

  // A reply that is not XML, and a server's error, write nothing and stop the export.
  QTemporaryDir outra;
  fake.ScriptReply("Arquivo não encontrado no repositório", "xml");
  dialogs.Answer(mrOk, "Problemas ao exportar XML!");
  EXPECT_THROW(tela->gerenciaExportacao(selecao, outra.path()), Exception);
  fake.ScriptFault(FakeManagerEdoc::Excecao, "EspdManNFeHandleNotFoundException");
  dialogs.Answer(mrOk, "EspdManNFeHandleNotFoundException");
  EXPECT_THROW(tela->gerenciaExportacao(selecao, outra.path()), Exception);
  EXPECT_TRUE(QDir(outra.path()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(tela->Panel1->Enabled());
}

TEST_F(Selecao, UndoIsOneTransactionPerNote) {
  Romaneio(3);
  // The note's retained ICMS-ST: 10 units of a purchase item, the other note using some.
  db.Exec("INSERT INTO kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie)"
          " VALUES (29300, 2, 29300, '1')");
  db.Exec("INSERT INTO kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade)"
          " VALUES (29300, 29300, 7, 99999999999)");
  // Once the row of note 29300 is gone, the available units of row 29301 become the item's
  // quantity less the units still used: 99999999999 - (-1) = 100000000000, one digit longer than
  // the quantity itself.
  db.Exec("INSERT INTO kovra_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_entrada,"
          " codigo_material, sequencial_nota_saida, unidades_utilizadas, unidades_disponiveis) VALUES"
          " (29300, 29300, 7, 29300, 4, 0), (29301, 29300, 7, 29301, -1, 0)");
  db.Exec("UPDATE kovra_ven.pedido SET reentrega = 1 WHERE sequencial_pedido = 29302");
  // Joins four values: fiscal note 29300, its outgoing note, its retained-tax rows, and the units
  // available on row 29301. The outer count returns a row even when the note is gone, so the text
  // can still be compared after the undo.
  const auto estado = [this] {
    return Committed("select count(*) || '/' || (select count(*) from kovra_mat.nota_saida where sequencial_nota_saida = 29300)"
                     " || '/' || (select count(*) from kovra_ven.controle_icmsst_retido where sequencial_nota_saida = 29300)"
                     " || '/' || (select unidades_disponiveis from kovra_ven.controle_icmsst_retido"
                     "            where id_controle_icmsst_retido = 29301)"
                     " from kovra_nfe.nota_fiscal where id_nota_fiscal = 29300");
  };
  const QString antes = estado();
  EXPECT_EQ(antes, "1/1/1/0.0000");

  // The redelivery order left unticked is asked about; No changes nothing.
  Tela();
  // Note 29302 belongs to the redelivery order and stays unticked, which brings up the second
  // question.
  Marca({29300});
  dialogs.Answer(mrYes, "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
  dialogs.Answer(mrNo, "Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?");
  tela->btnDesfazer->Click();
  EXPECT_EQ(tela->V_QtdeReentradaSelecionado, 0);
  EXPECT_EQ(estado(), antes);

  // The units given back overflow their column after the package has run: all of it goes back.
  dialogs.Answer(mrYes, "Deseja desfazer");
  dialogs.Answer(mrYes, "Reentrega");
  // The tick on 29300 is still there from the first attempt, so both questions come up again. This
  // time Yes to both lets the undo reach the database.
  EXPECT_THROW(tela->btnDesfazerClick(tela->btnDesfazer), std::exception);
  EXPECT_FALSE(Database1()->InTransaction());
  EXPECT_EQ(estado(), antes);
  EXPECT_TRUE(tela->Panel1->Enabled());
  EXPECT_TRUE(Marcadas().contains(29300));  // ticked again after the list is reopened

  // With sound data the note goes and the purchase item's units come back to the other note.
  db.Exec("UPDATE kovra_ven.controle_icmsst_retido SET unidades_utilizadas = 99999999990 WHERE id_controle_icmsst_retido = 29301");
  Marca({29300});
  dialogs.Answer(mrYes, "Deseja desfazer");
  dialogs.Answer(mrYes, "Reentrega");
  dialogs.Answer(mrOk, "Processamento Concluído!");
  tela->btnDesfazer->Click();
  // Now 99999999999 - 99999999990 = 9 units fit the column, and the three counts for note 29300
  // drop to zero.
  EXPECT_EQ(estado(), "0/0/0/9.0000");
  EXPECT_EQ(Committed("select count(*) from kovra_nfe.nota_fiscal where id_nota_fiscal = 29300"), "0");
  EXPECT_EQ(Committed("select unidades_disponiveis from kovra_ven.controle_icmsst_retido where id_controle_icmsst_retido = 29301"),
            "9.0000");
  // The unticked notes of the same load list are left in place, including the redelivery.
  EXPECT_EQ(Committed("select count(*) from kovra_nfe.nota_fiscal where id_nota_fiscal in (29301, 29302)"), "2");
}

// The undo of a load list whose shipment on behalf of the acquirer is closed is refused,
// nothing undone, the buttons back on.
TEST_F(Selecao, UndoRefusedWhileTheAcquirersRemittanceIsClosed) {
  // Refusal needs the rows below together: a category that demands the acquirer's key, an order in
  // situation F and a closing date on the load list.
  Romaneio(1);
  db.Exec("INSERT INTO kovra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, exigir_chave_adiquirente_roman)"
          " VALUES (29300, 'REMESSA CONTA E ORDEM', 1)");
  db.Exec("UPDATE kovra_ven.pedido SET sequencial_categoria_pedido = 29300, situacao = 'F' WHERE sequencial_pedido = 29300");
  db.Exec("UPDATE kovra_ven.romaneio SET data_fechamento_remessa = oracle.sysdate() WHERE sequencial_romaneio = 29300");
  db.Exec("INSERT INTO kovra_mat.nota_saida_documentos VALUES (29300, 29300, 951, NULL)");
  Tela();
  Marca({29300});
  dialogs.Answer(mrYes, "Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
  dialogs.Answer(mrOk, "Atenção! Este Romaneio possui Remessa por Conta e Ordem fechada.");
  // The refusal comes after the user has confirmed, so the first answer must be Yes to reach it.
  // No redelivery question appears, as the only order is not one.
  EXPECT_THROW(tela->btnDesfazer->Click(), EAbort);
  // Zero pending answers proves that both dialogs really appeared; on failure the output lists the
  // dialogs nobody expected.
  EXPECT_EQ(dialogs.Pending(), 0) << dialogs.Unexpected().join("\n").toStdString();
  EXPECT_EQ(Committed("select count(*) from kovra_mat.nota_saida where sequencial_romaneio = 29300"), "1");
  EXPECT_FALSE(Database1()->InTransaction());
  EXPECT_TRUE(tela->Panel1->Enabled());
}
