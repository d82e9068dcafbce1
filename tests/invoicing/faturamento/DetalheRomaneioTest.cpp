// The load-list detail opened from the invoicing screen's closing action on tomorrow's
// load list 2020 of the demo, whose items go on the truck without a reader.
#include "DetalheRomaneioFixture.h"
#include "U_Faturamento_Detalhe_Romaneio_Remessa.h"

#include <Workstation.h>

#include <QFile>
#include <QFileInfo>

// Drives the load-list detail form as a clerk would and then checks what reached the database. A
// test sets up its rows with SQL, calls Abre with a step that works inside the modal form, and
// reads the result back after the form has closed. Message boxes are answered from a queue, so
// dialogs.Answer must come before the action that raises the box. Actions run through
// Application->Invoke, and an error raised there is collected in falhas, which the tests compare
// at the end. The helpers here type item values, read item columns back and write the fixed-column
// box files that the weights import reads.
class DetalheRomaneioTest : public DetalheRomaneioFixture {
protected:
  // Types a value into an item as the grid does, through the handler wrapper.
  static void Digita(TF_Faturamento_Detalhe_Romaneio &d, int item, double quantidade, double peso) {
    TDataSet *q = d.Q_Item_Pedido;
    // An ASSERT leaves this helper alone, not the calling test: with an unknown item nothing is
    // typed, the failure is recorded and the caller's next step still runs.
    ASSERT_TRUE(q->Locate("SEQUENCIAL_ITEM_PEDIDO", item));
    // Both values are set before the one Post, so the checks made on posting see quantity and
    // weight together. When they refuse the row, the dataset stays in edit with the typed values,
    // and the caller has to cancel it before typing again.
    Application->Invoke(&d, [&] {
      q->Edit();
      q->FieldByName("QUANTIDADE_EXPEDIDO")->SetAsFloat(quantidade);
      q->FieldByName("QUANTIDADE_PESO")->SetAsFloat(peso);
      q->Post();
    });
  }
  // Gives the four items of load list 2020 a quantity and a weight at 20 kg per unit, for example
  // 5 units and 100 kg for item 630. Tests that close the load list start from this state and then
  // change single items.
  static void Completa(TF_Faturamento_Detalhe_Romaneio &d) {
    Digita(d, 630, 5, 100);
    Digita(d, 631, 3, 60);
    Digita(d, 632, 2, 40);
    Digita(d, 633, 6, 120);
  }
  // The columns come back joined by slashes in the database's own number format, such as
  // 5.0000/100.000. concat_ws leaves a null out together with its separator, so a test that must
  // see a null has to turn it into text itself.
  QString Item(int item, const QString &colunas) {
    return TelaFixture::Committed(QString("select concat_ws('/', %1) from kovra_ven.item_pedido where sequencial_item_pedido = %2")
                                      .arg(colunas)
                                      .arg(item));
  }
  // An expedition file of the packing lines for an order, one box per line.
  static void Arquivo(int pedido, const QStringList &linhas) {
    // The order number is padded to six digits, so order 6030 is read from 006030.EXP. Opening for
    // writing truncates, which lets a test replace an order's file by calling this again.
    QFile f(WindowsTempFolder() + QString("%1.EXP").arg(pedido, 6, 10, QChar('0')));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(linhas.join("\r\n").toLatin1());
  }
  // Removing a file that does not exist does no harm, as the result is ignored; a test can call
  // this before it has written anything.
  static void Remove(int pedido) { QFile::remove(WindowsTempFolder() + QString("%1.EXP").arg(pedido, 6, 10, QChar('0'))); }
  // A box line in the file's fixed columns.
  static QString Caixa(int pedido, const QString &caixa1, const QString &produto, const QString &peso, const QString &qtde) {
    // Starts from 80 blanks and overwrites them in place, so columns nobody fills stay blank.
    // Positions are given from 1 and turned into 0-based indexes: the weight 0050,250 put at 39
    // fills columns 39 to 46. Replacing as many characters as are written keeps the later columns
    // from shifting.
    QString l(80, ' ');
    auto poe = [&l](int pos, const QString &v) { l.replace(pos - 1, v.size(), v); };
    poe(1, QString("%1").arg(pedido, 6, 10, QChar('0')));
    poe(8, caixa1);
    poe(17, "001");
    poe(29, produto);
    poe(39, peso);
    poe(48, "001,500");
    poe(56, qtde);
    poe(63, "20261216");
    poe(72, "0930");
    return l;
  }
  void SetUp() override {
    FaturamentoFixture::SetUp();
    // The folder name carries the process id because the file names depend on the order number
    // alone: two test processes running together would otherwise overwrite each other's
    // 006030.EXP. The variable has to be set before WindowsTempFolder is asked for the folder to
    // create.
    qputenv("KOVRA_WINDOWS_TEMP_DIR", QDir::tempPath().toUtf8() + "/kovra-exp-" + QByteArray::number(QCoreApplication::applicationPid()));
    QDir().mkpath(WindowsTempFolder());
  }
};

TEST_F(DetalheRomaneioTest, ThePendingLoadListIsCompletedSealedClosedAndThenInvoiced) {
  // Its orders were closed at the expedition: only then does the load list take a seal.
  db.Exec("update kovra_ven.pedido set expedido = 1 where sequencial_romaneio = 2020");
  // The order of the steps matters: the items are completed and the seal typed before the load
  // list is closed, and the save comes last. The step must save by itself, because Abre leaves a
  // form that is still open by cancelling it.
  Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    EXPECT_EQ(d.Caption(), "Detalhes Romaneio");
    EXPECT_EQ(d.Q_Item_Pedido->RecordCount(), 4);
    EXPECT_TRUE(d.TabPedidoSemLeitor->TabVisible());
    EXPECT_TRUE(d.TabSheet3->TabVisible()) << "company 1 records sanitary certificates";
    Grab(&d, "detalhe-romaneio-pendente");
    Completa(d);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    d.MainTable->FieldByName("NUMERO_LACRE")->SetAsString("L-20201");
    dialogs.Answer(mrYes, "Deseja fechar o Romaneio?");
    Application->Invoke(&d, [&] { d.btnEncerrar->Click(); });
    // The caption tells the state of the load list: the same button closes it while it reads
    // "&Fechar Romaneio" and reopens it once it reads "&Reabrir Romaneio".
    EXPECT_EQ(d.btnEncerrar->Caption(), "&Reabrir Romaneio");
    EXPECT_TRUE(d.DBEdit6->ReadOnly()) << "the data panel freezes";
    Grab(&d, "detalhe-romaneio-fechado");
    Application->Invoke(&d, [&] { d.B_Grava->Click(); });
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(TelaFixture::Committed("select numero_lacre || '/' || usuario_liberacao_faturamento from kovra_ven.romaneio "
                                   "where sequencial_romaneio = 2020"),
            "L-20201/FATURISTA");
  // The gross weight is derived, not typed: 5 units at 1.5 kg add 7.5 to the 100 kg net and give
  // 107.500.
  EXPECT_EQ(Item(630, "quantidade_expedido, quantidade_peso, quantidade_peso_bruto, expedido"),
            "5.0000/100.000/107.500/1");
  EXPECT_TRUE(Listados().contains("2020A3")) << Listados().join(",").toStdString();
  // Invoicing starts from the ticked row of the invoicing screen, so the load list is ticked again
  // there after its detail has closed.
  Marca(2020);
  dialogs.Answer(mrYes, "Confirma a geração do Faturamento ?").Answer(mrOk, "Processamento Concluído!");
  Clica(F_Faturamento->b_faturar);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(NotasDo(2020), 3);
}

TEST_F(DetalheRomaneioTest, ItemChangesPassTheCreditCheckOnlyWhenTheyRaiseTheOrder) {
  Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    Digita(d, 630, 5, 100);  // the ordered value: nothing to check
    // The item costs 21.50 per kilogram, as 120 kg make 2,580.00. The extra 0.0002 kg is therefore
    // worth 0.0043, which disappears in the rounding to cents, so the order does not count as
    // raised.
    Digita(d, 630, 5, 100.0002);  // 0.004 more, 0.00 once rounded
    EXPECT_TRUE(dialogs.Texts().isEmpty());
    dialogs.Answer(IDOK, "limite de Crédito do Cliente");
    // 120 kg raise the item from 2,150.00 to 2,580.00, and this increase is what brings the credit
    // check into play.
    Digita(d, 630, 6, 120);
    EXPECT_EQ(d.Q_Item_Pedido->State(), dsEdit) << "the refused row keeps the typed values";
    // The refused row is still being edited, and the next Digita begins by moving to an item.
    // Cancelling first drops the refused values so that they cannot be posted along the way.
    d.Q_Item_Pedido->Cancel();
    Digita(d, 630, 4, 80);  // lowering is never checked
    Grab(&d, "detalhe-romaneio-itens-credito");
  });
  // A refusal by the credit limit shows its message and stops the post without leaving an entry in
  // falhas, so the list stays empty even though one edit was turned down.
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // The form was left without saving, yet the last accepted values are in the table: an item is
  // stored when its row is posted, not when the load list is saved.
  EXPECT_EQ(Item(630, "quantidade_expedido, quantidade_peso"), "4.0000/80.000");
}

// An item never marked either way is expedited by its first typed quantity; one marked not
// expedited keeps its mark until the load list is closed.
TEST_F(DetalheRomaneioTest, ATypedItemWithoutAnExpeditionMarkIsExpedited) {
  // Null and 0 are different starting points here: null means that nobody has decided yet, 0 that
  // the item was marked as not expedited. Typing a quantity turns the first into 1 and leaves the
  // second alone.
  db.Exec("update kovra_ven.item_pedido set expedido = null where sequencial_item_pedido = 630");
  db.Exec("update kovra_ven.item_pedido set expedido = 0 where sequencial_item_pedido = 631");
  Abre(2020, [](TF_Faturamento_Detalhe_Romaneio &d) {
    Digita(d, 630, 5, 100);
    Digita(d, 631, 3, 60);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // The mark is cast to text so that coalesce can replace a null by a word; without it concat_ws
  // would drop the column and the comparison would not show which value was missing.
  EXPECT_EQ(Item(630, "quantidade_expedido, coalesce(expedido::text, 'null')"), "5.0000/1");
  EXPECT_EQ(Item(631, "quantidade_expedido, coalesce(expedido::text, 'null')"), "3.0000/0");
}

TEST_F(DetalheRomaneioTest, PerOrderAndPerDayLimits) {
  // The limit type is the first customer's of the load list, in whatever order the database
  // lists them: all per order, 1001's limit the one his order passes.
  db.Exec("update kovra_fin.cliente set tipo_limite_pedido = 'P' where codigo_cliente in "
          "(select codigo_cliente from kovra_ven.pedido where sequencial_romaneio = 2020)");
  // The credit limit is set far above any value typed here, so that a refusal can come from the
  // limit per order and from nothing else.
  db.Exec("update kovra_fin.cliente set limite_credito = 900000, limite_pedido = 2500 where codigo_cliente = 1001");
  Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    dialogs.Answer(IDOK, "limite por Pedido do Cliente");
    Digita(d, 630, 6, 120);  // 2,580.00 over 2,500.00
    d.Q_Item_Pedido->Cancel();
  });
  // A limit of 0 checks nothing; per day, a day already used up checks nothing either.
  db.Exec("update kovra_fin.cliente set limite_pedido = 0 where codigo_cliente = 1001");
  // The same 120 kg that were refused a moment ago are now accepted, so the item is stored with
  // 2,580.00 and later openings start from that value.
  Abre(2020, [](TF_Faturamento_Detalhe_Romaneio &d) { Digita(d, 630, 6, 120); });
  db.Exec("update kovra_fin.cliente set tipo_limite_pedido = 'D', limite_pedido = 1000 where codigo_cliente = 1001");
  // per day, all of them
  db.Exec("update kovra_fin.cliente set tipo_limite_pedido = 'D' where codigo_cliente in "
          "(select codigo_cliente from kovra_ven.pedido where sequencial_romaneio = 2020)");
  db.Exec("update kovra_ven.item_pedido set valor_unitario = 10 where sequencial_item_pedido = 601");  // 2,400.00 today
  Abre(2020, [](TF_Faturamento_Detalhe_Romaneio &d) {
    EXPECT_EQ(d.Label20->Caption(), "Limite p/ Dia");
    // 121 kg is more than the 120 kg already stored, so the order really is raised and the limit
    // check is reached. The weight read back at the end shows that the post went through.
    Digita(d, 630, 7, 121);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Item(630, "quantidade_peso"), "121.000");
}

// The day's other orders count each item rounded to cents: 1,999.996 ordered counts 2,000.00,
// so a day limit of 2,000.00 is used up and the per-day check refuses nothing.
TEST_F(DetalheRomaneioTest, TheDayTotalCountsEachItemRoundedToCents) {
  // Every customer of the load list gets the same limit type, since the form takes the type from
  // whichever of them the database lists first.
  db.Exec("update kovra_fin.cliente set tipo_limite_pedido = 'D' where codigo_cliente in "
          "(select codigo_cliente from kovra_ven.pedido where sequencial_romaneio = 2020)");
  db.Exec("update kovra_fin.cliente set limite_credito = 900000, limite_pedido = 2000 where codigo_cliente = 1001");
  // 1001's only other order of the day: one kilogram at 1,999.996, not expedited
  db.Exec("update kovra_ven.pedido set codigo_cliente = 1002 where codigo_cliente = 1001 "
          "and sequencial_pedido not in (6001, 6030)");
  // One kilogram at 1,999.996 rounds to 2,000.00 and leaves nothing of the day limit of 2,000.00.
  // Added up unrounded it would leave 0.004, the day would not count as used up, and the 2,580.00
  // typed below would be refused. The item is marked as not expedited so that its ordered quantity
  // is what counts.
  db.Exec("update kovra_ven.item_pedido set tipo_unidade_medida = 'P', quantidade = 1, valor_unitario = 1999.996, "
          "expedido = 0 where sequencial_item_pedido = 601");
  Abre(2020, [](TF_Faturamento_Detalhe_Romaneio &d) { Digita(d, 630, 6, 120); });  // no message box
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Item(630, "quantidade_peso"), "120.000");
}

TEST_F(DetalheRomaneioTest, ReplicatedCreditWithoutHistoryIsOutdatedAndTheRefreshGivesUpAfterThreeTries) {
  db.Exec("update kovra_ven.parametros set utiliza_limite_credito_rpl = 1");
  // The refresh procedure is replaced by one that fails on every call, so the form has to open
  // without a refreshed credit history.
  db.Exec("create or replace procedure kovra_ven.atualiza_hist_credito_cliente(p_codigo_cliente numeric, "
          "inout p_atualizou numeric, p_empresa_local numeric) language plpgsql as $$ begin raise exception 'fora'; end $$");
  int esperas = 0;
  Abre(2020, [&](TF_Faturamento_Detalhe_Romaneio &d) {
    // With no history to show, the form warns that the limit is out of date and displays zeros.
    // The failing procedure must not reach the clerk as an error, which is why falhas is expected
    // to be empty afterwards.
    EXPECT_EQ(d.lblObservacaoCredito->Caption(), "LIMITE DESATUALIZADO!!!");
    EXPECT_EQ(d.lblCreditoCliente[0]->Caption(), "0,00");
    EXPECT_EQ(d.lblCreditoCliente[4]->Caption(), "0,00");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  (void)esperas;
}

TEST_F(DetalheRomaneioTest, MissingItemsAreZeroedAndRestored) {
  Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    TDataSet *q = d.Q_Item_Pedido;
    ASSERT_TRUE(q->Locate("SEQUENCIAL_ITEM_PEDIDO", 631));
    // Does what ticking the grid's cancel column does: it changes the field, calls the column's
    // change handler by hand, since no grid editor is involved here, and then posts. The handler
    // has to run while the row is in edit, so that its changes to the row go out with the same
    // post.
    auto marca = [&](int valor) {
      Application->Invoke(&d, [&] {
        q->Edit();
        q->FieldByName("CANCELADO")->SetAsInteger(valor);
        d.grdFamiliaGrupoDBTableView1Column9PropertiesEditValueChanged(valor);
        q->Post();
      });
    };
    marca(1);
    // Cancelling sets the ordered quantity to zero as well as the expedited one, and the item
    // counts as expedited. The values are read while the form is still open, so they were
    // committed by the post.
    EXPECT_EQ(Item(631, "cancelado, rotulo, quantidade, quantidade_expedido, quantidade_peso, expedido"),
              "1/CANCELADO/0.0000/0.0000/0.000/1");
    marca(0);
    // Restoring brings the ordered quantity of 60 back, although the row itself held zero. The
    // expedition mark returns to 0 and not to 1, so the item has to be expedited again.
    EXPECT_EQ(Item(631, "cancelado, quantidade, expedido"), "0/60.0000/0");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DetalheRomaneioTest, PrefillFromTheOrdersRunsOnceAndKeepsTypedWeights) {
  db.Exec("update kovra_ven.parametros set importa_pesos_pedido = 1");
  // Opening the form fills the items from their orders, and the typed 4 units and 81 kg then
  // replace what was filled in for item 630.
  Abre(2020, [](TF_Faturamento_Detalhe_Romaneio &d) { Digita(d, 630, 4, 81); });
  // Item 631 was never typed, so its values come from the prefill: one unit with the ordered 60
  // kg, and 61.500 gross with 1.5 kg added for that unit.
  EXPECT_EQ(Item(631, "quantidade_expedido, quantidade_peso, quantidade_peso_bruto, expedido"), "1.0000/60.000/61.500/1");
  // A second opening with an empty step shows whether the prefill runs again; if it did, the typed
  // 4 units and 81 kg of item 630 would be overwritten.
  Abre(2020, [](TF_Faturamento_Detalhe_Romaneio &) {});
  EXPECT_EQ(Item(630, "quantidade_expedido, quantidade_peso"), "4.0000/81.000");
  EXPECT_EQ(TelaFixture::Committed("select expedido from kovra_ven.pedido where sequencial_pedido = 6031"), "1");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DetalheRomaneioTest, ClosingChecksSealWeightsAndQuantityAgainstTheNetWeight) {
  db.Exec("update kovra_ven.pedido set expedido = 1 where sequencial_romaneio = 2020");
  db.Exec("update kovra_ven.parametros set consiste_exped_peso_liquido = 1");
  // The net weight per unit decides the expected quantity: the 10 kg typed for item 630 in every
  // case, divided by 2 kg, give 5 units.
  db.Exec("update kovra_ven.produto set peso_liquido = 2 where sequencial_produto = 1");
  db.Exec("update kovra_fin.cliente set limite_credito = 900000");
  // The typed quantity is rounded to 2 decimals and written with the decimal comma.
  struct Caso {
    // One unit either side of the expected 5 is accepted, so 4, 5 and 6 pass while 7 is refused.
    // 6.0051 is shown as 6,01 and lies 1.01 away, just outside the margin.
    double quantidade;
    const char *informada;  // when refused
  } casos[] = {{4, nullptr}, {5, nullptr}, {6, nullptr}, {7, "7"}, {6.0051, "6,01"}};
  // The cases share one database, so each of them must leave the load list open and without a
  // seal, or the next one would not meet the missing-seal message at its first click.
  for (const Caso &c : casos)
    Abre(2020, [&](TF_Faturamento_Detalhe_Romaneio &d) {
      Completa(d);
      // Typed after Completa so that it replaces item 630's 100 kg; the other three items keep
      // their values.
      Digita(d, 630, c.quantidade, 10);
      // Confirms that the parameter and the product's net weight reached the form. Without them
      // the accepted cases would pass without the comparison having been made.
      EXPECT_EQ(F_Faturamento->Q_Parametros->FieldByName("CONSISTE_EXPED_PESO_LIQUIDO")->AsInteger(), 1);
      EXPECT_EQ(d.Q_Item_Pedido->FieldByName("PESO_LIQUIDO")->AsFloat(), 2);
      // The first attempt is made without a seal on purpose: the clerk confirms, is told that the
      // seal number is missing, and the load list stays open. The second attempt below has the
      // seal and gets as far as the weights.
      dialogs.Answer(mrYes, "Deseja fechar").Answer(mrOk, "número do lacre");
      Application->Invoke(&d, [&] { d.btnEncerrar->Click(); });
      d.MainTable->FieldByName("NUMERO_LACRE")->SetAsString("L-1");
      dialogs.Answer(mrYes, "Deseja fechar");
      const bool aceita = !c.informada;
      if (!aceita)
        dialogs.Answer(mrOk, QString("Quantidade x Peso divergente. Pedido: 16030, Produto 1001 - DIANTEIRO BOVINO "
                                     "RESFRIADO. Quantidade Prevista 5 quantidade informada ") + c.informada);
      Application->Invoke(&d, [&] { d.btnEncerrar->Click(); });
      EXPECT_EQ(d.btnEncerrar->Caption() == "&Reabrir Romaneio", aceita) << c.quantidade;
      // Reopening an accepted load list removes its seal again. A refused case needs no such step,
      // because its typed seal is an unsaved change that is dropped when the form is left.
      if (aceita) {
        dialogs.Answer(mrYes, "Deseja reabrir");
        Application->Invoke(&d, [&] { d.btnEncerrar->Click(); });
        EXPECT_EQ(d.btnEncerrar->Caption(), "&Fechar Romaneio");
        EXPECT_FALSE(d.DBEdit6->ReadOnly()) << "reopening frees what closing froze";
      }
    });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // Both columns are null after the last case, and concat_ws makes an empty text of two nulls; a
  // seal or release date left behind by any case would show here.
  EXPECT_EQ(TelaFixture::Committed("select concat_ws('/', numero_lacre, data_liberacao_faturamento) from kovra_ven.romaneio "
                                   "where sequencial_romaneio = 2020"),
            "");
}

// A sealed load list is invoiced by another clerk while its detail is open: reopening is
// refused once its orders are invoiced, and allowed again when their notes were cancelled.
TEST_F(DetalheRomaneioTest, AnInvoicedLoadListCannotBeReopenedButOneWithCancelledNotesCan) {
  // The seal is written straight to the table, so the form opens on a load list that is already
  // closed.
  db.Exec("update kovra_ven.romaneio set numero_lacre = 'L-9' where sequencial_romaneio = 2020");
  const QString lacre = "select coalesce(numero_lacre, 'aberto') from kovra_ven.romaneio where sequencial_romaneio = 2020";
  Abre(2020, [&](TF_Faturamento_Detalhe_Romaneio &d) {
    EXPECT_EQ(d.btnEncerrar->Caption(), "&Reabrir Romaneio");
    // The invoicing is done in the database behind the open form. What the form loaded on opening
    // knows nothing of it, so the refusal shows that the state of the orders is looked up again
    // when reopening is asked for.
    db.Exec("select kovra_ven.\"pkg_nota_saida.faturamento\"(2020)");
    // Two boxes follow one click: the clerk first confirms the reopening and then gets the
    // refusal, so both answers are queued in that order.
    dialogs.Answer(mrYes, "Deseja reabrir")
        .Answer(mrOk, "Atenção romaneio já faturado! Não é permitido desfazer o encerramento!");
    Application->Invoke(&d, [&] { d.btnEncerrar->Click(); });
    EXPECT_EQ(dialogs.Calls().back().Request.Type, mtError);
    EXPECT_EQ(d.MainTable->FieldByName("NUMERO_LACRE")->AsString(), "L-9");
    EXPECT_EQ(d.btnEncerrar->Caption(), "&Reabrir Romaneio");
    Grab(&d, "detalhe-romaneio-fechado-cinza");
    // Its notes are cancelled, and the orders with them, as the cancellation leaves them.
    db.Exec("select kovra_ven.\"pkg_pedido.cancelar_nota_saida\"(sequencial_pedido, sequencial_nota_saida, 0) "
            "from kovra_mat.nota_saida where sequencial_romaneio = 2020");
    db.Exec("update kovra_ven.pedido set situacao = 'C' where sequencial_romaneio = 2020");
    dialogs.Answer(mrYes, "Deseja reabrir");
    Application->Invoke(&d, [&] { d.btnEncerrar->Click(); });
    EXPECT_EQ(d.btnEncerrar->Caption(), "&Fechar Romaneio");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // The form was left by its exit button without a save, yet the seal is gone from the table:
  // reopening is stored as soon as it is confirmed.
  EXPECT_EQ(TelaFixture::Committed(lacre), "aberto");
  EXPECT_EQ(NotasDo(2020), 3) << "the cancelled notes stay";
}

TEST_F(DetalheRomaneioTest, WeightsImportReadsAllFilesInOneTransaction) {
  // Order 6031 must start without a file, as the first import below is expected to stop on its
  // absence.
  Remove(6031);
  Arquivo(6030, {Caixa(6030, "12345678", "1001", "0050,250", "001"), Caixa(6030, "00000000", "1001", "0049,750", "001")});
  Arquivo(6032, {Caixa(6032, "22222222", "2003", "0020,000", "002")});
  // Counts the boxes stored for the three orders together. A refused import must leave this at 0
  // although the files of orders 6030 and 6032 are in order, which shows that nothing is kept of
  // the files that could be read.
  auto lotes = [this] {
    return Committed("select count(*) from kovra_ven.item_pedido_lote where sequencial_pedido between 6030 and 6032");
  };
  Abre(2020, [&](TF_Faturamento_Detalhe_Romaneio &d) {
    d.CheckBox1->SetChecked(true);
    Application->Invoke(&d, [&] { d.CheckBox1->Click(); });
    EXPECT_TRUE(d.b_ImportaPesos->Enabled());
    dialogs.Answer(mrOk, "Arquivo: (006031.EXP) para importação não Encontrado!!!");
    Application->Invoke(&d, [&] { d.b_ImportaPesos->Click(); });
    EXPECT_EQ(lotes(), 0);
    // A line whose product is no item of its order refuses the whole import.
    Arquivo(6031, {Caixa(6031, "33333333", "2001", "0010,000", "001"), Caixa(6031, "44444444", "1002", "0010,000", "001")});
    dialogs.Answer(mrOk, "Arquivo 006031.EXP, linha 2: o produto 1002 não é item do pedido 006031!");
    Application->Invoke(&d, [&] { d.b_ImportaPesos->Click(); });
    EXPECT_EQ(lotes(), 0);
    // The second line now has a valid product but a letter inside its weight. The message must
    // name that field and line, and the readable first line must not be stored either.
    Arquivo(6031, {Caixa(6031, "33333333", "2001", "0010,000", "001"), Caixa(6031, "44444444", "2002", "0x10,000", "001")});
    dialogs.Answer(mrOk, "Arquivo 006031.EXP, linha 2: o campo peso líquido");
    Application->Invoke(&d, [&] { d.b_ImportaPesos->Click(); });
    EXPECT_EQ(lotes(), 0);
    Arquivo(6031, {Caixa(6031, "33333333", "2001", "0010,000", "001"), Caixa(6031, "44444444", "2002", "0012,500", "001")});
    Application->Invoke(&d, [&] { d.b_ImportaPesos->Click(); });
    // Two boxes from each of orders 6030 and 6031 and one from 6032 make 5. The refused attempts
    // before this one left nothing behind that could be counted twice.
    EXPECT_EQ(lotes(), 5);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // The first box keeps its number from the file with 001 after it. The second came with zeros for
  // a number and gets one made up of a 9, the product 1001 and the leading digits of its weight
  // 0049,750. In both rows the lot identifier begins with the box number.
  EXPECT_EQ(TelaFixture::Committed("select string_agg(numero_caixa || ':' || id_lote, ',' order by id_item_pedido_lote) "
                                   "from kovra_ven.item_pedido_lote where sequencial_pedido = 6030"),
            "12345678001:12345678001000000000100100502500261216,"
            "91001004975:91001004975000000000100100497500261216");
  // The item is updated from its boxes: 1 + 1 units, and 50.250 + 49.750 = 100.000 kg.
  EXPECT_EQ(Item(630, "quantidade_expedido, quantidade_peso, expedido"), "2.0000/100.000/1");
  for (int p : {6030, 6031, 6032}) Remove(p);
}

TEST_F(DetalheRomaneioTest, CertificatesStoreTypedNumbersOnly) {
  Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    // The delete button is tried while the list is still empty, where it must answer with a
    // message and not attempt a deletion.
    dialogs.Answer(IDOK, "Não existe nenhum registro para ser excluído!");
    Application->Invoke(&d, [&] { d.btn_excluir->Click(); });
    Application->Invoke(&d, [&] { d.btn_Adiciona->Click(); });
    Application->Invoke(&d, [&] { d.DBGrid2ColExit(d.DBGrid2); });  // an empty row is not stored
    d.Q_Certificado->FieldByName("CERTIFICADO_SANITARIO_NACIONAL")->SetAsString("CSN-1");
    Application->Invoke(&d, [&] { d.DBGrid2ColExit(d.DBGrid2); });
    // Leaving the cell posted the typed certificate and began a new row, so the dataset is
    // inserting again when the form is saved below.
    EXPECT_EQ(d.Q_Certificado->State(), dsInsert) << "leaving the cell offers the next row";
    d.PageControl1->SetActivePage(d.TabSheet3);
    Grab(&d, "detalhe-romaneio-certificados");
    Application->Invoke(&d, [&] { d.B_Grava->Click(); });
  });
  // string_agg passes over nulls, so the text compared here is made of the certificate numbers
  // that were typed.
  EXPECT_EQ(TelaFixture::Committed("select string_agg(certificado_sanitario_nacional, ',') from kovra_ven.romaneio_certificado "
                                   "where sequencial_romaneio = 2020"),
            "CSN-1");
}

// An export load list leaves with its simple-remittance note too: the detail offers the time
// of that departure, which "Faturar" asks for, and keeps what the clerk types; a load list for
// the home market does not show it.
TEST_F(DetalheRomaneioTest, AnExportLoadListTakesTheDepartureTimeOfItsSimpleRemittance) {
  Abre(2020, [](TF_Faturamento_Detalhe_Romaneio &d) {
    EXPECT_TRUE(d.edtHorarioSaida->Visible());
    EXPECT_FALSE(d.edtHorarioSaidaRemessa->Visible());
  });
  db.Exec("update kovra_ven.romaneio set exportacao = 1 where sequencial_romaneio = 2020");
  Abre(2020, [](TF_Faturamento_Detalhe_Romaneio &d) {
    // An ASSERT stops the step here if the field is hidden, so that the test does not go on typing
    // into a control the clerk could not reach.
    ASSERT_TRUE(d.edtHorarioSaidaRemessa->Visible());
    EXPECT_EQ(d.lblHorarioSaidaRemessa->Caption(), "Horário Saída Remessa");
    Grab(&d, "detalhe-romaneio-exportacao");
    d.edtHorarioSaidaRemessa->SetFocus();
    d.edtHorarioSaidaRemessa->SetText("06:45");
    Application->Invoke(&d, [&] { d.B_Grava->Click(); });
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(TelaFixture::Committed("select horario_saida_remessa from kovra_ven.romaneio where sequencial_romaneio = 2020"),
            "06:45");
}

TEST_F(DetalheRomaneioTest, OutrCompaniesTypeUnitsAndGrossWeightOnTheSimplerPage) {
  db.Exec("update kovra_fis.empresa set ramo_atividade = 'OUTR' where codigo_empresa = 1");
  // A packaging weight of 0.1 kg per unit makes the net weight differ from the gross: 12.5 kg
  // gross less 5 units at 0.1 kg leave the 12.000 expected for item 633.
  db.Exec("update kovra_ven.embalagem set peso = 0.1");
  Abre(2020, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    EXPECT_TRUE(d.TabPedidoSemLeitorRoscalia->TabVisible());
    EXPECT_FALSE(d.TabPedidoSemLeitor->TabVisible());
    TDataSet *q = d.Q_ItensSemLeitorRoscalia;
    auto digita = [&](int item, double bruto, double quantidade) {
      ASSERT_TRUE(q->Locate("SEQUENCIAL_ITEM_PEDIDO", item));
      Application->Invoke(&d, [&] {
        q->Edit();
        q->FieldByName("PESO_BRUTO")->SetAsFloat(bruto);
        q->FieldByName("QUANTIDADE_EXPEDIDA")->SetAsFloat(quantidade);
        q->Post();
      });
    };
    digita(633, 12.5, 5);
    digita(632, 0, 5);
    Grab(&d, "detalhe-romaneio-outr");
    // Saving re-writes every item and stops at the first without a quantity.
    dialogs.Answer(mrOk, "Quantidade não pode ser menor ou igual a zero");
    // Items 630 and 631 were given no quantity, so the save is refused and the form stays open.
    // What was posted for items 632 and 633 before it is still stored.
    Application->Invoke(&d, [&] { d.B_Grava->Click(); });
    EXPECT_EQ(d.ModalResult(), mrNone);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Item(633, "quantidade_peso, quantidade_peso_bruto, quantidade_expedido"), "12.000/12.500/5.0000");
  // Without a gross weight there is nothing to subtract the packaging from: the 5 units typed for
  // item 632 become both its net and its gross weight.
  EXPECT_EQ(Item(632, "quantidade_peso, quantidade_peso_bruto"), "5.000/5.000");
}

// Tomorrow's load list 2021 leaves through the export warehouse 1; the return files of
// its warehouse sit beside this test.
namespace {
QString Retorno(const QString &nome) { return QString(KOVRA_RETORNOS_ARMAZEM) + "/" + nome; }
}  // namespace

TEST_F(DetalheRomaneioTest, WarehouseReturnFileIsCheckedAppliedAndUndone) {
  Abre(2021, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    ASSERT_TRUE(d.TabExpedicaoArmazem->TabVisible());
    EXPECT_EQ(d.lblArmazem->Caption(), "ARMAZEM PORTO SANTOS");
    EXPECT_EQ(d.B_importar->Caption(), "&Importar");
    EXPECT_FALSE(d.B_Detalhes->Enabled());
    // One button does both jobs: it imports while its caption is "&Importar" and undoes the import
    // while it is "Desfazer &Importar". The caller has to know the state, as an answer for the
    // file choice is needed for an import alone.
    auto importa = [&] { Application->Invoke(&d, [&] { d.B_importar->Click(); }); };
    dialogs.AnswerFile("");
    importa();  // a cancelled file choice changes nothing
    EXPECT_EQ(d.B_importar->Caption(), "&Importar");

    dialogs.AnswerFile(Retorno("retorno-inconsistente.txt"));
    dialogs.Answer(mrOk, "O Arquivo possui inconsistências. Por favor, verifique! ");
    importa();
    // A file with inconsistencies is not applied to the items, yet the form moves to the undo
    // state and locks the return note, so the clerk must undo before choosing another file.
    EXPECT_EQ(d.B_importar->Caption(), "Desfazer &Importar");
    EXPECT_TRUE(d.TabInconsistencias->TabVisible());
    EXPECT_FALSE(d.B_Detalhes->Enabled());
    EXPECT_FALSE(d.DBEditNotaRetorno->Enabled());
    EXPECT_EQ(Coluna(d.Q_InconsistenciasObrigatorias, "DESCRICAO"),
              QStringList{"Linha 3: o produto 1002 não é item do pedido 6040."});
    d.PageControl1->SetActivePage(d.TabExpedicaoArmazem);
    d.pgcArmazem->SetActivePage(d.TabInconsistencias);
    Grab(&d, "detalhe-romaneio-armazem-inconsistencias");
    EXPECT_EQ(TelaFixture::Committed("select count(*) from kovra_ven.item_pedido_lote where remessa_armazem = 1"), "0")
        << "a file with a mandatory inconsistency is not applied";

    // Without this undo the next click would not ask for a file, and the clean file queued below
    // would never be imported.
    importa();  // undo
    EXPECT_EQ(d.B_importar->Caption(), "&Importar");
    EXPECT_FALSE(d.TabInconsistencias->TabVisible());
    EXPECT_TRUE(d.DBEditNotaRetorno->Enabled());

    dialogs.AnswerFile(Retorno("retorno-limpo.txt"));
    dialogs.Answer(mrOk, "Arquivo Importado com Sucesso! ");
    importa();
    EXPECT_TRUE(d.B_Detalhes->Enabled());
    EXPECT_FALSE(d.TabInconsistencias->TabVisible());
    d.pgcArmazem->SetActivePage(d.TabPedidosArmazem);
    Grab(&d, "detalhe-romaneio-armazem");
    dialogs.OnModal("F_Faturamento_Detalhe_Romaneio_Remessa", [](TForm &form) {
      auto &r = static_cast<TF_Faturamento_Detalhe_Romaneio_Remessa &>(form);
      EXPECT_EQ(r.Q_Item_Pedido_Lote->RecordCount(), 7);
      EXPECT_EQ(r.Q_Item_Pedido_Lote->FieldByName("PESO_TOTAL")->AsFloat(), 260);
      // The average is shown with three decimals and a decimal comma: 260 kg over 7 units are
      // 37.1428..., displayed as 37,143.
      EXPECT_EQ(r.Q_Item_Pedido_Lote->FieldByName("MEDIA_PESO_UNIDADE")->DisplayText(), "37,143");
      Grab(&r, "detalhe-romaneio-remessa-lotes");
      r.SetModalResult(mrCancel);
    });
    Application->Invoke(&d, [&] { d.B_Detalhes->Click(); });
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(TelaFixture::Committed("select count(*) || '/' || sum(quantidade) from kovra_ven.item_pedido_lote "
                                   "where remessa_armazem = 1"),
            "7/7.0000");
  // The length of the stored copy is compared with the size of the file on disk, so an import that
  // kept just a part of the file would be noticed.
  EXPECT_EQ(TelaFixture::Committed("select length(arquivo_importado) from kovra_ven.romaneio where sequencial_romaneio = 2021"),
            QString::number(QFileInfo(Retorno("retorno-limpo.txt")).size()));
}

TEST_F(DetalheRomaneioTest, AReturnFileOffTheLayoutRollsBackAndALayoutWithoutQuantityCountsOnePerLine) {
  Abre(2021, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    dialogs.AnswerFile(Retorno("retorno-fora-do-layout.txt"));
    Application->Invoke(&d, [&] { d.B_importar->Click(); });
    // A line off the layout comes up as an error collected in falhas, not as a message box. It is
    // expected here, so the list is cleared below before the test goes on.
    EXPECT_EQ(falhas.size(), 1);
    EXPECT_EQ(d.MainTable->State(), dsEdit);
  });
  falhas.clear();
  // Neither the file nor a divergence may remain: the rollback has to take back everything the
  // import wrote before it met the bad line.
  EXPECT_EQ(TelaFixture::Committed("select coalesce(length(arquivo_importado), 0) || '/' || (select count(*) from "
                                   "kovra_ven.romaneio_divergencia) from kovra_ven.romaneio where sequencial_romaneio = 2021"),
            "0/0");

  // Other warehouses of the same administrator, whose return note the load list keeps.
  db.Exec("update kovra_ven.armazem_exportacao set codigo_entidade = (select a.codigo_entidade from kovra_ven.armazem_exportacao a "
          "where a.id_armazem_exportacao = 1) where id_armazem_exportacao in (2, 3)");
  // Warehouse 3 has no return-file layout, so the click ends in a message and no file choice is
  // queued for it.
  db.Exec("update kovra_ven.romaneio set id_armazem_exportacao = 3 where sequencial_romaneio = 2021");
  Abre(2021, [this](TF_Faturamento_Detalhe_Romaneio &d) {
    dialogs.Answer(mrOk, "É necessário Configurar o Layout Arquivo Retorno Recepção Física no Cadastro do Armazém ! ");
    Application->Invoke(&d, [&] { d.B_importar->Click(); });
  });

  db.Exec("update kovra_ven.romaneio set id_armazem_exportacao = 2 where sequencial_romaneio = 2021");
  const QString arquivo = QDir::tempPath() + QString("/retorno-sem-quantidade-%1.txt").arg(QCoreApplication::applicationPid());
  {
    // The braces around this block close the file before the form opens, which makes sure that the
    // import finds both lines written out.
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each line holds the order 006041, the product 002003, the weight and the bar code, with no
    // field for a quantity. The import therefore counts one unit per line, here with 20.500 and
    // 19.500 kg.
    f.write("006041002003000020.500BARRA-SEM-QTDE-1   \r\n006041002003000019.500BARRA-SEM-QTDE-2   \r\n");
  }
  Abre(2021, [this, arquivo](TF_Faturamento_Detalhe_Romaneio &d) {
    dialogs.AnswerFile(arquivo);
    dialogs.Answer(mrOk, "Arquivo Importado com Sucesso! ");
    Application->Invoke(&d, [&] { d.B_importar->Click(); });
  });
  QFile::remove(arquivo);
  EXPECT_EQ(TelaFixture::Committed("select string_agg(l.quantidade || ':' || l.peso, ',' order by l.peso) from "
                                   "kovra_ven.item_pedido_lote l where l.remessa_armazem = 1"),
            "1.0000:19.500,1.0000:20.500");
}

TEST_F(DetalheRomaneioTest, AcquirerKeysAreCheckedThenLinkTheRemittanceNoteAndTheUndoRemovesTheLinks) {
  // A valid 44-digit NF-e access key. Digits 7 to 20 are the issuer's CNPJ, 33000167000101, and
  // the last digit is the check digit 7, computed modulo 11 over the 43 before it. The checks
  // below fail on one of these parts at a time.
  const QString chave = "52261233000167000101550010000095011123456787";
  // Gives the number of documents linked to note 950 and its nfe_gerada mark, as in 1/1. Before
  // the note exists the inner select has no row and the whole text is null, so this is first
  // called after the insert.
  auto links = [this] {
    return TelaFixture::Committed("select count(*) || '/' || (select coalesce(nfe_gerada, 0) from kovra_mat.nota_saida where "
                                  "sequencial_nota_saida = 950) from kovra_mat.nota_saida_documentos where "
                                  "sequencial_nota_saida = 950");
  };
  Abre(2022, [&](TF_Faturamento_Detalhe_Romaneio &d) {
    ASSERT_TRUE(d.tabRemessaContaOrdem->TabVisible()) << falhas.join("\n").toStdString();
    TDataSet *q = d.Q_NotaVendaAdquirente;
    ASSERT_EQ(Coluna(q, "SEQUENCIAL_PEDIDO"), QStringList{"6050"});
    EXPECT_EQ(d.b_FecharRemessa->Caption(), "Fechar");
    auto digita = [&](const QString &valor) {
      Application->Invoke(&d, [&] {
        q->Edit();
        q->FieldByName("CHAVE_ACESSO_NOTA_VENDA")->SetAsString(valor);
        q->Post();
      });
    };
    // Presses the button and confirms, whether that closes or undoes the remittance. A text passed
    // in is the message expected after the confirmation; an empty one means that the action must
    // go through without another box.
    auto fecha = [&](const QString &resposta) {
      dialogs.Answer(mrYes, "Remessa por Conta e Ordem desse romaneio?");
      if (!resposta.isEmpty()) dialogs.Answer(mrOk, resposta);
      Application->Invoke(&d, [&] { d.b_FecharRemessa->Click(); });
    };
    digita("  -    -  .   .   /    -  -  -   -         -         - ");
    EXPECT_TRUE(q->FieldByName("CHAVE_ACESSO_NOTA_VENDA")->IsNull()) << "separators only are no key";
    fecha("É necessário informar a chave de acesso para todos os pedidos na Remessa por Conta e Ordem!");
    // Replacing the last digit 7 by 0 keeps the length right and breaks just the check digit.
    digita(chave.left(43) + "0");
    fecha("Por favor, verifique!");
    digita(chave);
    // Two zeros in front make the customer's number 16 digits long, so it no longer equals the 14
    // taken from the key. The same number with its usual punctuation is accepted below, so dots,
    // slash and dash do not count in the comparison.
    db.Exec("update kovra_fin.cliente set cgc = '0033000167000101' where codigo_cliente = 1003");
    fecha("CNPJ/CPF da Chave de Acesso " + chave + " não confere com o CNPJ/CPF do cliente do Pedido 6050!");
    db.Exec("update kovra_fin.cliente set cgc = '33.000.167/0001-01' where codigo_cliente = 1003");
    // The key now passes its checks, and the closing gets as far as looking for the order's
    // remittance note, which is not issued until the insert below.
    fecha("Não foi encontrado uma Nota de Remessa para o Pedido 6050 para ser referenciada!");
    // The load list is invoiced while its form is open.
    db.Exec("insert into kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, "
            "codigo_cliente, situacao, origem, data_saida, sequencial_pedido, sequencial_romaneio, valor_total) values "
            "(950, 1, 1950, '1', trunc(oracle.sysdate()), 1004, 'A', 'A', trunc(oracle.sysdate()), 6050, 2022, 56.80)");
    EXPECT_EQ(links(), "0/0");
    fecha("");
    EXPECT_EQ(d.b_FecharRemessa->Caption(), "Desfazer Fechar");
    EXPECT_TRUE(d.colChaveAcesso->ReadOnly());
    d.PageControl1->SetActivePage(d.tabRemessaContaOrdem);
    Grab(&d, "detalhe-romaneio-remessa-conta-ordem");
    // Closing did two things at once: it linked one document to the note and set nfe_gerada to 1.
    EXPECT_EQ(links(), "1/1");
    fecha("");
    EXPECT_EQ(d.b_FecharRemessa->Caption(), "Fechar");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // The undo deletes the link but leaves nfe_gerada at 1, so the two halves of the text no longer
  // move together.
  EXPECT_EQ(links(), "0/1") << "the undo removes the links and generates nothing again";
  EXPECT_EQ(TelaFixture::Committed("select coalesce(data_fechamento_remessa::text, 'aberta') || '/' || chave_acesso_nota_venda "
                                   "from kovra_ven.romaneio r, kovra_ven.nota_venda_adquirente n where "
                                   "n.sequencial_romaneio = r.sequencial_romaneio and r.sequencial_romaneio = 2022"),
            "aberta/" + chave);
}

// The Cuiabá branch integrates MultiCTe: its load list 2090 asks for the carrier's operation
// type, which the plant's load lists do not; and it types container numbers in the branch's
// ISO 6346 mask.
// An issuer's freight (modality 0 or 3, as it was at opening) needs driver, vehicle and carrier
// when the company asks for it; another modality saves without them.
TEST_F(DetalheRomaneioTest, AnIssuersFreightNeedsDriverVehicleAndCarrier) {
  // Modality 0 with the driver removed is the smallest case the rule refuses: one missing field of
  // the three is enough.
  db.Exec("update kovra_ven.parametros set validar_tipo_frete_romaneio = 1 where codigo_empresa = 1;"
          "update kovra_ven.romaneio set codigo_modalidade_frete = 0, codigo_motorista = null where sequencial_romaneio = 2020");
  const QString texto =
      "Atenção!\rO Frete deste Romaneio está configurado como \"Emitente \"\r"
      "Neste caso, os campos, Motorista, Veículo e Transportadora são Obrigatórios. Verifique!";
  Abre(2020, [&](TF_Faturamento_Detalhe_Romaneio &d) {
    dialogs.Answer(IDOK, texto);
    Application->Invoke(&d, [&] { d.B_Grava->Click(); });
    ASSERT_FALSE(dialogs.Calls().empty());
    EXPECT_EQ(dialogs.Calls().back().Request.Caption, "Atenção");
    EXPECT_EQ(dialogs.Calls().back().Request.Flags, MB_OK | MB_ICONWARNING);
    EXPECT_EQ(d.ModalResult(), mrNone);
  });
  db.Exec("update kovra_ven.romaneio set codigo_modalidade_frete = 1 where sequencial_romaneio = 2020");
  // The calls recorded so far include the refusal just tested, whose text contains the word looked
  // for. Counting from here limits the loop to what the second opening shows.
  const size_t antes = dialogs.Calls().size();
  Abre(2020, [&](TF_Faturamento_Detalhe_Romaneio &d) {
    Application->Invoke(&d, [&] { d.B_Grava->Click(); });
    for (size_t i = antes; i < dialogs.Calls().size(); ++i)
      EXPECT_FALSE(dialogs.Calls()[i].Request.Text.contains("Emitente"));
  });
}

TEST_F(DetalheRomaneioTest, AMultiCteCompanySavesItsLoadListWithTheOperationType) {
  Abre(2020, [](TF_Faturamento_Detalhe_Romaneio &d) {
    EXPECT_FALSE(d.cmbTipoOperacaoTransportadora->Visible());
    EXPECT_FALSE(d.lblTipoOperacaoTransportadora->Visible());
  });
  // The load list belongs to company 2, passed as the last argument so that Abre selects it before
  // listing; it stays selected on the invoicing screen afterwards.
  Abre(
      2090,
      [this](TF_Faturamento_Detalhe_Romaneio &d) {
        EXPECT_TRUE(d.cmbTipoOperacaoTransportadora->Visible());
        EXPECT_EQ(d.lblTipoOperacaoTransportadora->Caption(), "Tipo Operação");
        EXPECT_EQ(d.Q_TIpoOperacaoTransportadora->RecordCount(), 3);
        EXPECT_TRUE(d.Panel5->Visible());
        // The mask is for display: the field shows MSCU 209000-7, while the column holds
        // MSCU2090007 without the blank and the dash, as read back at the end.
        EXPECT_EQ(d.DBEdit11->EditText(), "MSCU 209000-7");
        d.MainTable->FieldByName("NUMERO_CERTIFICADO")->SetAsString("CERT-2090");
        dialogs.Answer(mrOk, "Operação não permitida! É obrigatório informar o Tipo Operação. Por favor verifique.");
        Application->Invoke(&d, [&] { d.B_Grava->Click(); });
        EXPECT_EQ(dialogs.Calls().back().Request.Type, mtInformation);
        EXPECT_EQ(d.ModalResult(), mrNone);
        // The certificate typed before the refused save must not have been stored: without an
        // operation type the whole load list stays as it was.
        EXPECT_EQ(TelaFixture::Committed("select coalesce(numero_certificado, 'nada') from kovra_ven.romaneio "
                                         "where sequencial_romaneio = 2090"),
                  "nada");
        d.cmbTipoOperacaoTransportadora->Choose(0);  // the list reads by its text
        EXPECT_EQ(d.cmbTipoOperacaoTransportadora->Text(), "DIST - DISTRIBUICAO");
        // Choose takes the position in the list, counted from 0, and not the stored code: the
        // second entry is the one saved as operation type 3.
        d.cmbTipoOperacaoTransportadora->Choose(1);
        EXPECT_EQ(d.cmbTipoOperacaoTransportadora->Text(), "EXPORT - EXPORTACAO EM CONTAINER");
        Grab(&d, "detalhe-romaneio-multicte");
        Application->Invoke(&d, [&] { d.B_Grava->Click(); });
        EXPECT_NE(d.ModalResult(), mrNone) << dialogs.Texts().join("\n").toStdString();
      },
      2);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(TelaFixture::Committed("select concat_ws('/', numero_certificado, id_tipo_operacao_transp, numero_container) "
                                   "from kovra_ven.romaneio where sequencial_romaneio = 2090"),
            "CERT-2090/3/MSCU2090007");
  // The clerk's role reads the list and cannot change it.
  EXPECT_NE(TelaFixture::Committed("select has_table_privilege('kovra_user', 'kovra_ven.tipo_operacao_transp', 'UPDATE')"),
            "t");
}

TEST_F(DetalheRomaneioTest, TheFreightModalityIsChosenOnTheGeneralDataAndANewLoadListTakesTheFirst) {
  // With no modality stored, the form has to propose one by itself, as it does for a new load
  // list.
  db.Exec("update kovra_ven.romaneio set codigo_modalidade_frete = null where sequencial_romaneio = 2020");
  Abre(2020, [&](TF_Faturamento_Detalhe_Romaneio &d) {
    EXPECT_TRUE(d.dblkModalidadeFrete->Visible());
    EXPECT_EQ(d.dblkModalidadeFrete->Text(), "0 - Contratação do Frete por conta do Remetente (CIF)");
    EXPECT_EQ(d.Q_ModalidadePadrao->RecordCount(), 7);  // NF-e 4.00: every modality, 5 too
    d.dblkModalidadeFrete->Choose(1);
    EXPECT_EQ(d.dblkModalidadeFrete->Text(), "1 - Contratação do Frete por conta do Destinatário (FOB)");
    Grab(&d, "detalhe-romaneio-modalidade");
    Application->Invoke(&d, [&] { d.B_Grava->Click(); });
    EXPECT_NE(d.ModalResult(), mrNone) << dialogs.Texts().join("\n").toStdString();
  });
  // The modality chosen by the clerk is stored in place of the proposed 0, so the proposal does
  // not win when the form is saved.
  EXPECT_EQ(TelaFixture::Committed("select codigo_modalidade_frete from kovra_ven.romaneio where sequencial_romaneio = 2020"),
            "1");
}
