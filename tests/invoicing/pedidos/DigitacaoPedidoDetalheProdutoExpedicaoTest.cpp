// What an order item asks of the cold store and of the export, typed on the item screen: the
// boxes and pallets reserved for it, its expedition criteria, the sales quota, and the
// incoming notes an indirect export ties to it.
#include "DigitacaoPedidoDetalheProdutoFixture.h"
#include "U_DigitacaoPedidoDetalheProdutoCriterioExpedicao.h"
#include "U_DigitacaoPedidoDetalheProdutoExportacao.h"
#include "U_DigitacaoPedidoDetalheReservaCaixa.h"
#include "U_DigitacaoPedidoDetalheReservaPallet.h"

#include <QAbstractButton>
#include <QRegularExpression>

#include <thread>

namespace {

// Drives the item screen through nested modal handlers. Each helper registers what to do inside a
// dialog with dialogs.OnModal, then clicks the button that opens it, so the click returns once the
// handler has closed the dialog. Expected messages are queued with dialogs.Answer before the click
// that raises them. The tests check the screen from inside these handlers and read the stored rows
// with Committed after the editor has been left. The item must have its key before the queries
// that filter on it run.
class ItemExpedicao : public DigitacaoPedidoDetalheProduto {
protected:
  // The item's key once the item screen stored it.
  static QString Chave(TItem &t) { return t.Detalhe->Q_Item_Pedido->FieldByName("SEQUENCIAL_ITEM_PEDIDO")->AsString(); }
  // A reservation dialog opened by its button, driven by `passos`.
  template <class TDialogo>
  void Reserva(TSpeedButton *botao, const char *nome, std::function<void(TDialogo &)> passos) {
    // The handler must be registered before the click below, because the modal dialog runs inside
    // that click. It keeps its own copy of `passos`, while whatever `passos` captured by reference
    // has to live until the dialog closes.
    dialogs.OnModal(nome, [passos](TForm &form) {
      auto &r = static_cast<TDialogo &>(form);
      passos(r);
      // A save may already have closed the dialog, so it is left through its exit button only
      // while it is still showing.
      if (r.Visible()) Clica(r.B_Sair);
    });
    Clica(botao);
  }
  // A criterion of `quantidade` added (or the current one changed) through its dialog.
  void Criterio(TItem &t, TSpeedButton *botao, double quantidade, int dias = 0) {
    // The item screen is captured by reference because it stays open under the criterion dialog;
    // the numbers are copied.
    dialogs.OnModal("F_DigitacaoPedidoDetalheProdutoCriterioExpedicao", [this, &t, quantidade, dias](TForm &form) {
      auto &c = static_cast<TF_DigitacaoPedidoDetalheProdutoCriterioExpedicao &>(form);
      Application->Invoke(&c, [&] {
        t.Q_CriterioExpedicao->FieldByName("QUANTIDADE")->SetAsFloat(quantidade);
        // The final date is derived from the initial date the row already holds. With `dias` 0
        // both are the same day; with -1 the end falls one day before the start, which provokes
        // the refusal of the dates.
        t.Q_CriterioExpedicao->FieldByName("DATA_FINAL")
            ->SetAsDateTime(t.Q_CriterioExpedicao->FieldByName("DATA_INICIAL")->AsDateTime().addDays(dias));
      });
      Clica(c.B_Grava);
      // The dataset state tells how the save ended: a posted row goes back to browsing, so insert
      // or edit still standing means it was refused. The answer about changed data has to be
      // queued before the exit click that raises the question.
      const TDataSetState estado = t.Q_CriterioExpedicao->State();
      if (estado == dsInsert || estado == dsEdit) {  // refused: the clerk gives up the criterion
        dialogs.Answer(mrNo, "Dados alterados");
        Clica(c.B_Sair);
      }
    });
    Clica(botao);
  }
  // Gives the stored criteria in key order, each as its whole quantity followed by its kind
  // letter. A 4 and a 5 by validity date read "4V,5V".
  QString Criterios(const QString &item) const {
    return Committed("SELECT string_agg(quantidade::int || criterio, ',' ORDER BY id_criterio_expedicao)"
                     " FROM kovra_ven.criterio_expedicao WHERE sequencial_item_pedido = " + item);
  }
};

// Follows one item of 10 boxes: 2 single boxes leave 8 to reserve, and two pallets of 4 and 5 fill
// these as 4 + 4. The boxes come first, so the pallets have to be cut to what remains.
TEST_F(ItemExpedicao, BoxesAndPalletsAreReservedUpToTheItemAndABoxTakenMeanwhileRefusesTheBatch) {
  // a second pallet of five free boxes
  db.Exec("INSERT INTO kovra_pcp.pallet (id_pallet, codigo_pallet, situacao, id_endereco_almoxarifado)"
          " VALUES (72006, 'PLT-72006', 'C', 72001)");
  // arg(n) replaces both %1 marks, so key and box number run together: n = 3 gives key 720603 and
  // number 7206103.
  for (int n = 1; n <= 5; ++n)
    db.Exec(QString("INSERT INTO kovra_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso, numero_caixa,"
                    " id_pallet, data_producao) VALUES (72060%1, 72002, 5, '720610%1', 72006, trunc(oracle.sysdate()) - 1)")
                .arg(n));
  // the order's category validates the sales quota
  db.Exec("UPDATE kovra_ven.categoria_pedido SET utiliza_cota_estoque = 1 WHERE sequencial_categoria_pedido = 1");
  // Declared outside the handlers because the queries after the editor has closed still need the
  // key.
  QString item;
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    Item(d, d.B_Adiciona, [&](TItem &t) {
      Preenche(t, 72002, 10, 89.9);
      // the region's quota of sausage boxes, in boxes and kilos
      EXPECT_TRUE(t.gbEstoqueDisponibilidade->Visible());
      EXPECT_FALSE(t.gbEstoqueVirtual->Visible());
      // 60 boxes and 300 kilos agree at 5 kilos a box, the weight also given to the boxes inserted
      // above.
      EXPECT_EQ(t.Q_Disponibilidade->FieldByName("DISPONIVEL")->AsFloat(), 60);
      EXPECT_EQ(t.Q_Disponibilidade->FieldByName("DISPONIVEL_PESO")->AsFloat(), 300);
      ASSERT_TRUE(t.TabSheet2->TabVisible());
      t.PageControl1->SetActivePage(t.TabSheet2);
      Reserva<TF_DigitacaoPedidoDetalheReservaCaixa>(
          t.btnReservaCaixa, "F_DigitacaoPedidoDetalheReservaCaixa", [&](TF_DigitacaoPedidoDetalheReservaCaixa &r) {
            // neither the reserved, the incubating, the separation chamber's, the separated
            // pallet's nor the quarantine's boxes
            EXPECT_EQ(Coluna(r.Q_Selecao, "NUMERO_CAIXA"),
                      (QStringList{"7201201", "7201202", "7201203", "7202101", "7202102", "7202103", "7202104",
                                   "7206101", "7206102", "7206103", "7206104", "7206105"}));
            Grab(&r, "pedido-item-reserva-caixas");
            // Of the twelve numbers listed, just the three of the 72012 series contain "12", so
            // the search leaves those.
            r.Word_Search->SetText("12");
            Clica(r.B_Pesquisa);
            EXPECT_EQ(Coluna(r.Q_Selecao, "NUMERO_CAIXA"), (QStringList{"7201201", "7201202", "7201203"}));
            // The ticks are made before the other reservation is inserted. The grid therefore
            // still offers box 7201201, and the conflict can come up only at the save.
            Clica(r.b_SelecionarTodos);
            // another clerk takes the first box meanwhile
            db.Exec("INSERT INTO kovra_ven.item_reserva_caixa (sequencial_item_pedido, id_lote_entrada) VALUES (2, 720101)");
            dialogs.Answer(mrYes, "Deseja incluir as Caixas selecionados na reserva?");
            dialogs.Answer(mrOk, "A caixa 7201201 já foi reservada por outro item. Nenhuma caixa foi reservada.");
            Clica(r.B_Grava);
            item = Chave(t);
            // Boxes 7201202 and 7201203 were free, yet nothing of the batch may be stored: one
            // taken box refuses the whole selection.
            EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.item_reserva_caixa WHERE sequencial_item_pedido = " + item),
                      "0");
            // After the refusal the list no longer offers the taken box. The dialog stays open,
            // and the remaining two are ticked and confirmed again.
            EXPECT_EQ(Coluna(r.Q_Selecao, "NUMERO_CAIXA"), (QStringList{"7201202", "7201203"}));
            Clica(r.b_SelecionarTodos);
            dialogs.Answer(mrYes, "Deseja incluir as Caixas selecionados na reserva?");
            Clica(r.B_Grava);
          });
      // These are the keys of boxes 7201202 and 7201203; the grid of the dialog was compared by
      // box number, this one by key.
      EXPECT_EQ(Coluna(t.Q_ReservaCaixa, "ID_LOTE_ENTRADA"), (QStringList{"720102", "720103"}));
      EXPECT_EQ(t.lblTotalDoITemValor->Caption(), "10");
      // 10 less the 2 boxes leaves 8. Captions are compared as text, so the leading zero matters,
      // while a full item shows a plain "0".
      EXPECT_EQ(t.lblFaltamValor->Caption(), "08");
      Reserva<TF_DigitacaoPedidoDetalheReservaPallet>(
          t.btnReservaPallet, "F_DigitacaoPedidoDetalheReservaPallet", [&](TF_DigitacaoPedidoDetalheReservaPallet &r) {
            // Pallet 72001, which the next test finds in this list, is missing here after boxes
            // were reserved singly. The two offered hold 9 boxes against the 8 still wanted, so
            // taking both whole would pass the item's quantity.
            EXPECT_EQ(Coluna(r.Q_Selecao, "ID_PALLET"), (QStringList{"72002", "72006"}));
            EXPECT_EQ(Coluna(r.Q_Selecao, "QUANTIDADE"), (QStringList{"4", "5"}));
            Grab(&r, "pedido-item-reserva-pallets");
            Clica(r.b_SelecionarTodos);
            dialogs.Answer(mrYes, "Deseja incluir os Pallet's selecionados na reserva?");
            Clica(r.B_Grava);
          });
      // the 4 of the first pallet, what is left (4 of 5) of the second
      EXPECT_EQ(Coluna(t.Q_ReservaPallet, "QUANTIDADE_RESERVADA"), (QStringList{"4", "4"}));
      EXPECT_EQ(t.lblFaltamValor->Caption(), "0");
      t.PageControl1->SetActivePage(t.TabSheet2);
      Grab(&t, "pedido-item-TabSheet2");
      // a full item reserves no more pallets, a reservation removed frees its box
      Reserva<TF_DigitacaoPedidoDetalheReservaPallet>(
          t.btnReservaPallet, "F_DigitacaoPedidoDetalheReservaPallet", [&](TF_DigitacaoPedidoDetalheReservaPallet &r) {
            Clica(r.b_SelecionarTodos);
            dialogs.Answer(mrYes, "Deseja incluir os Pallet's selecionados na reserva?");
            Clica(r.B_Grava);
          });
      // The second attempt ticked and confirmed as before, but the item was already full, so the
      // count stays at the two earlier reservations.
      EXPECT_EQ(t.Q_ReservaPallet->RecordCount(), 2);
      // The deletion acts on the current row, so the cursor is put on the first one, box 720102,
      // leaving 720103.
      t.Q_ReservaCaixa->First();
      dialogs.Answer(mrYes, "Deseja excluir a Caixa da reserva?");
      Clica(t.btnExcluiReservaCaixa);
      EXPECT_EQ(Coluna(t.Q_ReservaCaixa, "ID_LOTE_ENTRADA"), QStringList{"720103"});
      // The item is saved with 9 of its 10 boxes reserved, one single box and 4 + 4 on pallets: a
      // partial reservation does not hold up the save.
      Clica(t.B_Grava);
    });
    // Answering no keeps the order open; the test wants it saved, not closed.
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT string_agg(id_lote_entrada::text, ',' ORDER BY id_lote_entrada) FROM"
                      " kovra_ven.item_reserva_caixa WHERE sequencial_item_pedido = " + item),
            "720103");
  EXPECT_EQ(Committed("SELECT string_agg(id_pallet || ':' || quantidade_reservada::int || ':' || usuario_reserva, ','"
                      " ORDER BY id_pallet) FROM kovra_ven.item_reserva_pallet WHERE sequencial_item_pedido = " + item),
            "72002:4:FATURISTA,72006:4:FATURISTA");
  EXPECT_EQ(Itens("p.codigo_produto || '|' || i.quantidade"), "72002|10.0000");
  EXPECT_EQ(dialogs.Unexpected(), QStringList{});
}

// Two transactions compete for the 6 boxes of one item. The other one locks the item row and
// reserves 5 without committing, so the screen's save has to wait for that lock and then count the
// 5 before it takes its own share.
TEST_F(ItemExpedicao, TwoSessionsReservingPalletsForOneItemNeverPassItsQuantity) {
  db.Exec("INSERT INTO kovra_pcp.pallet (id_pallet, codigo_pallet, situacao, id_endereco_almoxarifado)"
          " VALUES (72006, 'PLT-72006', 'C', 72001)");
  for (int n = 1; n <= 5; ++n)
    db.Exec(QString("INSERT INTO kovra_pcp.lote_entrada (id_lote_entrada, sequencial_produto, peso, numero_caixa,"
                    " id_pallet, data_producao) VALUES (72060%1, 72002, 5, '720610%1', 72006, trunc(oracle.sysdate()) - 1)")
                .arg(n));
  QString item;
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    Item(d, d.B_Adiciona, [&](TItem &t) {
      Preenche(t, 72002, 6, 89.9);
      t.PageControl1->SetActivePage(t.TabSheet2);
      Reserva<TF_DigitacaoPedidoDetalheReservaPallet>(
          t.btnReservaPallet, "F_DigitacaoPedidoDetalheReservaPallet", [&](TF_DigitacaoPedidoDetalheReservaPallet &r) {
            // The key can be read as soon as the reservation dialog is open, before anything is
            // reserved, and the other session needs it to lock the same row.
            item = Chave(t);
            // A failed ASSERT returns from this lambda only, not from the test. It stands before
            // the second connection and the thread exist, so nothing is left half started.
            ASSERT_TRUE(r.Q_Selecao->Locate("ID_PALLET", 72001));
            // Just this pallet is ticked, through the dataset, because the select button would
            // tick the rest of the list as well.
            Application->Invoke(&r, [&] {
              r.Q_Selecao->Edit();
              r.Q_Selecao->FieldByName("SELECIONADO")->SetAsInteger(1);
              r.Q_Selecao->Post();
            });
            // another screen on the same item reserves the third pallet meanwhile
            PGconn *outro = db.ConnectAdmin();
            // The transaction is left open on purpose: until COMMIT the item row stays locked and
            // the inserted 5 are invisible to other sessions. The first element is written as a
            // QString because a braced list in a range-for needs one common type, and the joined
            // texts are already QStrings.
            for (const QString &sql :
                 {QString("BEGIN"),
                  "SELECT 1 FROM kovra_ven.item_pedido WHERE sequencial_item_pedido = " + item + " FOR UPDATE",
                  "INSERT INTO kovra_ven.item_reserva_pallet (sequencial_item_pedido, id_pallet, quantidade_reservada)"
                  " VALUES (" + item + ", 72006, 5)"})
              PQclear(PQexec(outro, sql.toUtf8().constData()));
            // Names the backend whose waiting the thread looks for. Reading it here keeps `host`
            // itself out of the second thread.
            const int pid = PQbackendPID(host);
            // The save click below blocks this thread while it waits for the lock, so the COMMIT
            // that frees it must come from another one. The thread watches through a connection of
            // its own and commits only once the wait is seen, which makes the two sessions overlap
            // each time the wait shows in time.
            std::thread juiz([&] {
              PGconn *observador = db.ConnectAdmin();
              // The wait is bounded: 3000 rounds of 10 ms, about 30 seconds plus the queries.
              // After that the thread commits anyway, so a save that never blocked cannot leave it
              // looping.
              for (int voltas = 0; !EsperaBloqueio(observador, pid) && voltas < 3000; ++voltas)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
              PQclear(PQexec(outro, "COMMIT"));
              PQfinish(observador);
            });
            dialogs.Answer(mrYes, "Deseja incluir os Pallet's selecionados na reserva?");
            Clica(r.B_Grava);
            // The thread uses `outro` for its COMMIT, so it must have ended before that connection
            // is closed. A std::thread destroyed while still joinable would also terminate the
            // program.
            juiz.join();
            PQfinish(outro);
          });
      // of the 6, the other screen took 5: one is left for the ticked pallet
      EXPECT_EQ(t.lblFaltamValor->Caption(), "0");
      Clica(t.B_Grava);
    });
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // 1 + 5 is exactly the item's 6: the ticked pallet got only the remainder, and the other
  // session's row was left as it was.
  EXPECT_EQ(Committed("SELECT string_agg(id_pallet || ':' || quantidade_reservada::int, ',' ORDER BY id_pallet) FROM"
                      " kovra_ven.item_reserva_pallet WHERE sequencial_item_pedido = " + item),
            "72001:1,72006:5");
  EXPECT_EQ(dialogs.Unexpected(), QStringList{});
}

TEST_F(ItemExpedicao, CriteriaOfAnItemByUnitsAddUpToItsQuantityAndTheFirstFixesTheirKind) {
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    Item(d, d.B_Adiciona, [&](TItem &t) {
      Preenche(t, 72002, 10, 89.9);
      t.PageControl1->SetActivePage(t.TabSheet2);
      EXPECT_TRUE(t.RBDataProducao->Enabled());
      EXPECT_TRUE(t.DBGrid1->Columns(0)->Visible());
      EXPECT_FALSE(t.DBGrid1->Columns(2)->Visible());
      // The kind must be chosen before the first criterion, which fixes it. It is stored as the
      // letter V; the kit further down leaves the choice alone and gets P.
      t.RbDataValidade->SetChecked(true);
      Criterio(t, t.B_Adiciona, 4);
      const QString item = Chave(t);
      Criterio(t, t.B_Adiciona, 5);
      // the first criterion fixed the kind: validity dates
      EXPECT_FALSE(t.RBDataProducao->Enabled());
      EXPECT_TRUE(t.RbDataValidade->Checked());
      // 4 + 5 + 2 makes 11, one more than the item's 10. The refused row must leave no trace in
      // the stored criteria.
      dialogs.Answer(mrOk, "Quantidade do critério(11) deve ser menor ou igual a quantidade do Pedido(10)!!\r\r"
                           "Obs: Aqui é considerado a quantidade da composição do produto.");
      Criterio(t, t.B_Adiciona, 2);
      EXPECT_EQ(Criterios(item), "4V,5V");
      // 9 - 5 + 6 = 10
      t.Q_CriterioExpedicao->Last();
      // Changing a criterion counts its new quantity in place of the old one, and a sum equal to
      // the item's quantity is accepted.
      Criterio(t, t.B_Altera, 6);
      dialogs.Answer(mrOk, "Data Inicial Deve Ser Menor Que a Data Final");
      // The item is already full at 10, so a quantity of 0 keeps the sum within bounds and only
      // the reversed dates can cause the refusal.
      Criterio(t, t.B_Adiciona, 0, -1);
      dialogs.Answer(mrOk, "Quantidade do critério(11)");
      Criterio(t, t.B_Adiciona, 1);
      EXPECT_EQ(Criterios(item), "4V,6V");
      dialogs.Answer(mrYes, "");
      // Puts the cursor on the criterion of 4, the row the deletion takes, so the 6 remains.
      t.Q_CriterioExpedicao->First();
      Clica(t.B_Exclui);
      EXPECT_EQ(Criterios(item), "6V");
      // an item of a FIFO campaign gets its criteria elsewhere
      Application->Invoke(&t, [&] { d.Q_Item_Pedido->FieldByName("ID_CAMPANHA_FIFO")->SetAsFloat(72001); });
      dialogs.Answer(mrYes, "Para a campanha FIFO o critério de Expedição será incluido automaticamente!");
      Clica(t.B_Adiciona);
      // The campaign was set only to provoke the message; it is cleared so that it is not saved
      // with the item.
      Application->Invoke(&t, [&] { d.Q_Item_Pedido->FieldByName("ID_CAMPANHA_FIFO")->Clear(); });
      db.Exec("UPDATE kovra_ven.criterio_expedicao SET automatico = 1 WHERE sequencial_item_pedido = " + item);
      // The flag was changed directly in the database, behind the screen's dataset, so the
      // criteria are refreshed before the deletion is tried.
      t.AtualizaCriteriosExpedicao();
      dialogs.Answer(mrYes, "Critério de Expedição incluido automaticamente, não será possível Excluir !");
      Clica(t.B_Exclui);
      Clica(t.B_Grava);
    });
    // a composed product counts its components: 10 kits of 3 + 1 pieces take 40
    Item(d, d.B_Adiciona, [&](TItem &t) {
      Preenche(t, 72007, 10, 199);
      t.PageControl1->SetActivePage(t.TabSheet2);
      // Measured against the 10 kits typed, 40 would be refused. Its acceptance shows that the
      // limit is 10 x (3 + 1) pieces.
      Criterio(t, t.B_Adiciona, 40);
      EXPECT_EQ(Criterios(Chave(t)), "40P");
      Clica(t.B_Grava);
    });
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Itens("p.codigo_produto || '|' || i.quantidade"), "72002|10.0000;72007|10.0000");
  EXPECT_EQ(dialogs.Unexpected(), QStringList{});
}

TEST_F(ItemExpedicao, TheSalesOrderAndTheMarketOfAnItemAreCheckedAndStored) {
  // This permission is what the panel for switching off the sales order check, expected further
  // down, depends on.
  db.Exec("UPDATE kovra_rh.funcionario SET permite_desativar_validacao = 1 WHERE username = 'FATURISTA'");
  // Product 72002 gets the classification that brings up the market, while 72001 keeps its own and
  // serves as the contrary case.
  db.Exec("UPDATE kovra_ven.produto SET tipo_classificacao = 'CCO' WHERE sequencial_produto = 72002");
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    Item(d, d.B_Adiciona, [&](TItem &t) {
      // the market of a carcass item shows as its product is typed, and goes with another product
      Tecla(t, t.Codigo_Produto, 72001);
      EXPECT_FALSE(t.dbedtDestinoAbate->Visible());
      Preenche(t, 72002, 10, 89.9);
      EXPECT_TRUE(t.dbedtDestinoAbate->Visible());
      EXPECT_TRUE(t.btnDestinoAbate->Visible());
      TQuery *i = d.Q_Item_Pedido;
      // Tecla runs the edit's exit handler after setting the value; the description is expected
      // right after it, as the clerk would see it on leaving the edit.
      Tecla(t, t.DBEdit9, 72001);
      EXPECT_EQ(i->FieldByName("DESC_ORDEM_VENDA")->AsString(), "CONTRATO REDE SUL 2026");
      Tecla(t, t.dbedtDestinoAbate, 72002);
      EXPECT_EQ(i->FieldByName("DESCRICAO_DESTINO_ABATE")->AsString(), "UNIAO EUROPEIA");
      Clica(t.B_Grava);
    });
    Item(d, d.B_Altera, [&](TItem &t) {
      TQuery *i = d.Q_Item_Pedido;
      EXPECT_TRUE(t.dbedtDestinoAbate->Visible());
      EXPECT_TRUE(t.pnlDesativarValidacaoOrdemVenda->Visible());
      dialogs.Answer(mrOk, "Destino Abate não cadastrado ou inativo!");
      Tecla(t, t.dbedtDestinoAbate, 72003);
      // A market that is refused is cleared, not kept as typed, so a valid one has to be entered
      // before the save.
      EXPECT_TRUE(i->FieldByName("ID_DESTINO_ABATE")->IsNull());
      Tecla(t, t.dbedtDestinoAbate, 72001);
      // The widget itself is clicked, rather than the field set, so that the reaction of the
      // screen runs too: the sales order is emptied and its edit disabled.
      Application->Invoke(&t, [&] { qobject_cast<QAbstractButton *>(t.DBCheckBox2->Widget())->click(); });
      EXPECT_TRUE(i->FieldByName("ID_ORDEM_VENDA")->IsNull());
      EXPECT_FALSE(t.DBEdit9->Enabled());
      Clica(t.B_Grava);
    });
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // The sales order is NULL by now, and joining NULL with || would make the whole row NULL and
  // drop it from string_agg. coalesce turns it into a visible "-".
  EXPECT_EQ(Itens("i.id_destino_abate || '|' || coalesce(i.id_ordem_venda::text, '-') || '|' || i.desativar_contrato"),
            "72001|-|1");
  EXPECT_EQ(dialogs.Unexpected(), QStringList{});
}

TEST_F(ItemExpedicao, AnIndirectExportItemIsSavedOnlyWhenItsNotesAddUpToItsQuantity) {
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    // The category is set on the open header before the item screen opens, since the export tab,
    // the shipping mode B and its locked choice are expected as soon as the product is filled in.
    Application->Invoke(&d, [&] { d.MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(72001); });
    Item(d, d.B_Adiciona, [&](TItem &t) {
      TQuery *i = d.Q_Item_Pedido;
      Preenche(t, 72001, 1000, 42.9);
      EXPECT_TRUE(t.TabSheetExport->TabVisible());
      EXPECT_TRUE(t.GroupBoxExp->Visible());
      EXPECT_EQ(i->FieldByName("MODO_EMBARQUE")->AsString(), "B");
      EXPECT_FALSE(t.ZoruzoDBRadioGroup2->Enabled());
      t.PageControl1->SetActivePage(t.TabSheetExport);
      // The change handler is run by hand once the page is set, before the caption is read.
      if (t.PageControl1->OnChange) t.PageControl1->OnChange(t.PageControl1);
      EXPECT_EQ(t.lblpesoexpr->Caption(), "Quilos");
      // one export row per note: refused without R.E., with quantity 0, with a note not bought for export
      const auto linha = [&](const QVariant &nota, const QString &re, double quantidade) {
        // The note goes in first and its edit is left, then the R.E. and the quantity are filled
        // in, and the save decides on the finished row. Each call registers its handler anew
        // before clicking the include button.
        dialogs.OnModal("F_DigitacaoPedidoDetalheProdutoExportacao", [&, nota, re, quantidade](TForm &form) {
          auto &e = static_cast<TF_DigitacaoPedidoDetalheProdutoExportacao &>(form);
          Application->Invoke(&e, [&] {
            t.Q_ItemPedidoExportacao->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(nota);
            // EAbort is the silent exception that stops an action. If it escaped here, the R.E.
            // and the quantity would not be filled in and the save could not be tried.
            try {
              e.DBEditnotaExit(e.DBEditnota);
            } catch (const EAbort &) {
            }
            t.Q_ItemPedidoExportacao->FieldByName("NUMERO_RE")->SetAsString(re);
            t.Q_ItemPedidoExportacao->FieldByName("QUANTIDADE_EXPORTADA")->SetAsFloat(quantidade);
          });
          Clica(e.B_Grava);
          const TDataSetState estado = t.Q_ItemPedidoExportacao->State();
          if (estado == dsInsert || estado == dsEdit) {  // refused: the clerk gives the row up
            dialogs.Answer(mrNo, "Dados alterados");
            Clica(e.B_Sair);
          }
        });
        Clica(t.btnincluiNEEXP);
      };
      dialogs.Answer(mrOk, "Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!");
      linha(72001, "", 600);
      dialogs.Answer(mrOk, "Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!");
      linha(72001, "2612345678", 0);
      // With this operation code the note no longer counts as bought for export. The message alone
      // does not stop the save, so one row exists afterwards.
      db.Exec("UPDATE kovra_mat.item_entrada SET codigo_natureza_operacao = 1102 WHERE sequencial_item_entrada = 72002");
      dialogs.Answer(mrOk, "Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por "
                           "favor verifique!");
      linha(72002, "2612345679", 400);
      EXPECT_EQ(t.Q_ItemPedidoExportacao->RecordCount(), 1);  // the last one was kept with its note as typed
      db.Exec("DELETE FROM kovra_ven.item_pedido_exportacao WHERE sequencial_nota_entrada = 72002");
      db.Exec("UPDATE kovra_mat.item_entrada SET codigo_natureza_operacao = 2501 WHERE sequencial_item_entrada = 72002");
      // The row was deleted directly in the database, so the dataset is reopened to drop it and
      // the two good notes start from an empty list.
      t.Q_ItemPedidoExportacao->Close();
      t.Q_ItemPedidoExportacao->Open();
      EXPECT_EQ(t.Q_ItemPedidoExportacao->RecordCount(), 0);
      linha(72001, "2612345678", 600);
      linha(72002, "2612345679", 300);
      QApplication::processEvents();  // the focus the saves gave back lands first
      t.PageControl1->SetActivePage(t.TabSheetExport);
      Grab(&t, "pedido-item-TabSheetExport");
      // 600 + 300 makes 900, short of the 1000 ordered. The item screen remaining visible after
      // the click is the sign that the save was refused.
      dialogs.Answer(mrOk, "Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a"
                           " quantidade do item do Pedido! Quantidade exportada:900, Quantidade do pedido:1000.  Por"
                           " Favor verifique!");
      Clica(t.B_Grava);
      EXPECT_TRUE(t.Visible());
      // The last row is the second note. Raising it from 300 to 500 makes 600 + 500 = 1100, so the
      // same check is tried from the other side.
      t.Q_ItemPedidoExportacao->Last();
      dialogs.OnModal("F_DigitacaoPedidoDetalheProdutoExportacao", [&](TForm &form) {
        auto &e = static_cast<TF_DigitacaoPedidoDetalheProdutoExportacao &>(form);
        Application->Invoke(&e, [&] { t.Q_ItemPedidoExportacao->FieldByName("QUANTIDADE_EXPORTADA")->SetAsFloat(500); });
        Grab(&e, "pedido-item-exportacao");
        Clica(e.B_Grava);
      });
      Clica(t.btnAlteraItemExp);
      dialogs.Answer(mrOk, "está maior que a quantidade do item do Pedido! Quantidade exportada:1100");
      Clica(t.B_Grava);
      EXPECT_TRUE(t.Visible());
      t.Q_ItemPedidoExportacao->Last();
      dialogs.OnModal("F_DigitacaoPedidoDetalheProdutoExportacao", [&](TForm &form) {
        auto &e = static_cast<TF_DigitacaoPedidoDetalheProdutoExportacao &>(form);
        // 600 + 400 meets the 1000 exactly, and only then does the item save go through.
        Application->Invoke(&e, [&] { t.Q_ItemPedidoExportacao->FieldByName("QUANTIDADE_EXPORTADA")->SetAsFloat(400); });
        Clica(e.B_Grava);
      });
      Clica(t.btnAlteraItemExp);
      Clica(t.B_Grava);
    });
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // The order key is generated, so it cannot be written into the expected text. The join already
  // ties each row to an order of this client, and the pattern then strips the number before each
  // comma or the end, turning "72001:600:2612345678:72001:N" into "72001:600:2612345678:72001".
  EXPECT_EQ(Committed("SELECT string_agg(e.sequencial_nota_entrada || ':' || e.quantidade_exportada::int || ':' ||"
                      " e.numero_re || ':' || e.codigo_material || ':' || e.sequencial_pedido, ',' ORDER BY"
                      " e.sequencial_nota_entrada) FROM kovra_ven.item_pedido_exportacao e JOIN kovra_ven.pedido p"
                      " ON p.sequencial_pedido = e.sequencial_pedido WHERE p.codigo_cliente = 71001")
                .remove(QRegularExpression(":\\d+(?=,|$)")),
            "72001:600:2612345678:72001,72002:400:2612345679:72001");
  EXPECT_EQ(Itens("p.codigo_produto || '|' || i.quantidade || '|' || i.modo_embarque"), "72001|1000.0000|B");
  EXPECT_EQ(dialogs.Unexpected(), QStringList{});
}

// The export notes of an item are typed while its order is open; once the order is closed the
// item screen still shows them, but their buttons are greyed.
TEST_F(ItemExpedicao, TheExportNotesOfAClosedOrderAreNoLongerChanged) {
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    Application->Invoke(&d, [&] { d.MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(72001); });
    Item(d, d.B_Adiciona, [&](TItem &t) {
      Preenche(t, 72001, 1000, 42.9);
      ASSERT_TRUE(t.GroupBoxExp->Visible());
      EXPECT_TRUE(t.Panel5expindireta->Enabled());
      dialogs.OnModal("F_DigitacaoPedidoDetalheProdutoExportacao", [&](TForm &form) {
        auto &e = static_cast<TF_DigitacaoPedidoDetalheProdutoExportacao &>(form);
        Application->Invoke(&e, [&] {
          t.Q_ItemPedidoExportacao->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsFloat(72001);
          e.DBEditnotaExit(e.DBEditnota);
          t.Q_ItemPedidoExportacao->FieldByName("NUMERO_RE")->SetAsString("2612345678");
          // One note covers the whole 1000, so the item can be saved and the order closed.
          t.Q_ItemPedidoExportacao->FieldByName("QUANTIDADE_EXPORTADA")->SetAsFloat(1000);
        });
        Clica(e.B_Grava);
      });
      Clica(t.btnincluiNEEXP);
      Clica(t.B_Grava);
    });
    Clica(d.B_FecharPedido);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // The rest makes sense only on a closed order, hence ASSERT. The aggregate also shows that the
  // client has a single order, as two closed ones would read "1,1".
  ASSERT_EQ(Committed("SELECT string_agg(fechado::text, ',') FROM kovra_ven.pedido WHERE codigo_cliente = 71001"), "1");
  // the export item ships by hand: a clerk allowed to change such orders opens it
  db.Exec("UPDATE kovra_rh.funcionario SET alterar_pedidos = 1 WHERE username = 'FATURISTA'");
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate(
      "NUMERO_PEDIDO", Committed("SELECT numero_pedido FROM kovra_ven.pedido WHERE codigo_cliente = 71001").toInt()));
  Editor(f, f.B_Altera, [&](TF_DigitacaoPedidoDetalhe &d) {
    // The handler is registered before the double click that opens the item. Item cannot be used
    // here, since it opens the screen by a button and this one comes from the grid.
    DirigeItem([&](TItem &t) {
      EXPECT_TRUE(t.GroupBoxExp->Visible());
      EXPECT_EQ(t.Q_ItemPedidoExportacao->RecordCount(), 1);
      EXPECT_FALSE(t.Panel5expindireta->Enabled());
      // Queued for the exit click that DirigeItem makes after these steps, so nothing changed on
      // the screen is kept.
      dialogs.Answer(mrNo, "Dados alterados");
    });
    d.cxGridItens->OnDblClick(d.cxGridItens);  // the clerk opens the item from the grid
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.item_pedido_exportacao e JOIN kovra_ven.item_pedido i"
                      " ON i.sequencial_item_pedido = e.sequencial_item_pedido JOIN kovra_ven.pedido p"
                      " ON p.sequencial_pedido = i.sequencial_pedido WHERE p.codigo_cliente = 71001"),
            "1");
  EXPECT_EQ(dialogs.Unexpected(), QStringList{});
}

// A changed item of an order the grouping of platform orders made, or of a platform order it
// took in and whose grouped order has its note, is refused.
TEST_F(ItemExpedicao, AnItemOfAGroupedOrderIsNoLongerChanged) {
  db.Exec("UPDATE kovra.config_kovra SET utiliza_pedido_plataforma = '1'");
  NovoPedido([&](TF_DigitacaoPedidoDetalhe &d) {
    Item(d, d.B_Adiciona, [&](TItem &t) {
      Preenche(t, 72002, 10, 89.9);
      Clica(t.B_Grava);
    });
    const QString pedido = d.MainTable->FieldByName("SEQUENCIAL_PEDIDO")->AsString();
    // The order becomes a grouped one only after its item is stored, so the check meets a change
    // of an existing item rather than its creation.
    db.Exec("INSERT INTO kovra_ven.distribuicao_pedido (id_distribuicao_pedido, sequencial_pedido) VALUES (72901, " +
            pedido + ")");
    Item(d, d.B_Altera, [&](TItem &t) {
      // 10 becomes 12, a change of what was grouped. The refusal leaves the item screen open, and
      // the steps below go on with the same row.
      Application->Invoke(&t, [&] { d.Q_Item_Pedido->FieldByName("QUANTIDADE")->SetAsFloat(12); });
      dialogs.Answer(mrOk, "Alteração não permitida! Este Pedido foi gerado pelo Agrupamento de Pedidos. É necessário"
                           " Desfazer o Agrupamento para efetuar a alteração!");
      Clica(t.B_Grava);
      // an observation alone is no change of what the grouping took
      Application->Invoke(&t, [&] {
        // The quantity is put back to 10 before the second save. Only the observation then differs
        // from the stored item, so having edited the quantity in between does not count as a
        // change.
        d.Q_Item_Pedido->FieldByName("QUANTIDADE")->SetAsFloat(10);
        d.Q_Item_Pedido->FieldByName("OBSERVACAO")->SetAsString("ENTREGAR CEDO");
      });
      Clica(t.B_Grava);
    });
    dialogs.Answer(mrNo, "Fechar o pedido?");
    Clica(d.B_Grava);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Itens("p.codigo_produto || '|' || i.quantidade || '|' || i.observacao"), "72002|10.0000|ENTREGAR CEDO");
  EXPECT_EQ(dialogs.Unexpected(), QStringList{});
}

}  // namespace
