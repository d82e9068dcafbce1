// The sales-order browser on the demo's orders 70001-70020 of the plant (company 1, today),
// as "faturista" works it: situations and colours, the searches, the item level, a load
// list built from closed orders and sent to expedition, moving an order and back, and the
// cancellation with its confirmations.
#include "ServicosCobrancaFake.h"
#include "DigitacaoPedidoFixture.h"
#include "LinhasIguais.h"
#include "U_DigitacaoPedidoCancelamento.h"
#include "U_DigitacaoPedidoConsultaSaldo.h"
#include "U_DigitacaoPedidoMover.h"
#include "U_DigitacaoPedidoSelecionaRomaneio.h"
#include "C_PesquisaGlobal5.h"

#include <QFileInfo>
#include <QMap>

#include <chrono>
#include <thread>

namespace {

TEST_F(DigitacaoPedido, ListsTheDaysOrdersInTheirSituationsColoursAndFooter) {
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(f.Caption(), "Digitação Pedido Venda");
  struct Caso {
    int pedido;
    const char *situacao;
  };
  const Caso casos[] = {{70001, "Pendente"},  {70002, "Incompleto"}, {70003, "Expedido"}, {70004, "Aprovado"},  {70005, "Em Expedição"},
                        {70006, "Expedido"},  {70007, "Faturado"},   {70008, "Cancelado"}, {70009, "Reprovado"},
                        {70015, "Cancelado"}, {70020, "Aprovado"}};
  for (const Caso &c : casos) EXPECT_EQ(Situacao(f, c.pedido), c.situacao) << c.pedido;
  // without items an order is incomplete whatever else it is
  f.MainTable->Locate("NUMERO_PEDIDO", 70009);
  EXPECT_EQ(f.MainTable->FieldByName("QUANTIA_ITENS")->AsInteger(), 0);
  // the moved copy lives in the branch, not here
  EXPECT_FALSE(f.MainTable->Locate("SEQUENCIAL_PEDIDO", 70016));
  // values, weights and the footer
  f.MainTable->Locate("NUMERO_PEDIDO", 70003);
  EXPECT_EQ(f.MainTable->FieldByName("VALOR_TOTAL_GRID")->DisplayText(), "8.155,00");
  EXPECT_EQ(f.MainTable->FieldByName("PESO")->DisplayText(), "290,000");
  const int linhas = f.view_Pedido->RowCount();
  EXPECT_EQ(f.view_Pedido->FooterText(f.view_Pedido->ColumnByFieldName("NUMERO_PEDIDO")),
            QString::number(linhas) + " Pedidos");
  // the items of every listed order are loaded under it
  QSet<QString> itens;
  for (const QString &p : Coluna(f.Q_ItemPedido, "SEQUENCIAL_PEDIDO")) itens << p;
  EXPECT_TRUE(itens.contains("70003") && itens.contains("70005") && !itens.contains("70009"));
  // the production column shows for the plant, which makes to order
  EXPECT_TRUE(f.view_PedidoENCOMENDA->Visible());
  f.MainTable->Locate("NUMERO_PEDIDO", 70011);
  EXPECT_EQ(f.MainTable->FieldByName("DESCRICAO_SITUACAO_PRODUCAO")->AsString(), "Produzindo");
  // the legend colours the rows
  EXPECT_EQ(f.chkPendentes->Font()->Color(), TColor(RGB(30, 144, 255)));
  f.ExpandeItens(true);
  Grab(&f, "digitacao-pedido");
}

TEST_F(DigitacaoPedido, SearchesByFieldBindingTheTextAndKeepingPeriodAndSituationRules) {
  TF_DigitacaoPedido &f = Tela();
  // an order number ignores the period (yesterday here) and the situations, not production
  f.ComboPeriodo->SetItemIndex(1);
  f.chkTodasSituacoes->SetChecked(false);
  Pesquisa(f, 0, "70003");
  EXPECT_FALSE(f.ComboPeriodo->Enabled());
  EXPECT_EQ(Demo(f), QSet<QString>{"70003"});
  for (TCheckBox *c : {f.chkPlanejamento, f.chkFinalizado, f.chkEstoque}) c->SetChecked(false);
  Pesquisa(f, 0, "70011");
  EXPECT_EQ(Demo(f), QSet<QString>{"70011"});
  f.chkProduzindo->SetChecked(false);  // the last one unticked: the next in the cycle comes back
  EXPECT_TRUE(f.chkFinalizado->Checked());
  Pesquisa(f, 0, "70011");
  EXPECT_TRUE(Demo(f).isEmpty());
  f.chkProducaoEncomenda->SetChecked(false);
  f.chkProducaoEncomenda->SetChecked(true);
  EXPECT_TRUE(f.chkPlanejamento->Checked() && f.chkEstoque->Checked());

  // with no situation ticked, every situation is listed, as with all eight
  f.ComboPeriodo->SetItemIndex(0);
  Pesquisa(f, 0, "");
  const QSet<QString> nenhuma = Demo(f);
  f.chkTodasSituacoes->SetChecked(true);
  Clica(f.B_Localiza);
  EXPECT_EQ(Demo(f), nenhuma);
  EXPECT_TRUE(nenhuma.contains("70008") && nenhuma.contains("70002"));
  // one situation
  f.chkTodasSituacoes->SetChecked(false);
  f.chkReprovados->SetChecked(true);
  EXPECT_FALSE(f.chkTodasSituacoes->Checked());
  Clica(f.B_Localiza);
  EXPECT_EQ(Demo(f), QSet<QString>{"70009"});
  f.chkTodasSituacoes->SetChecked(true);

  struct Caso {
    int campo;
    const char *texto;
    int operador;
    QSet<QString> pedidos;
  };
  const Caso casos[] = {
      {5, "E12", 3, {"70020"}},                                   // "Equipe de Venda" keeps the digits
      {3, "1004", 3, {"70004", "70006", "70009", "70011", "70014", "70019"}},
      {0, "7001", 1, {"70010", "70011", "70012", "70013", "70014", "70015", "70017", "70019"}},
      {4, "33.000.167/0001-01", 3, {"70002", "70008", "70012", "70015"}},
      {2, "70100", 3, {"70013"}},                                 // a load list, whatever the period
      {6, "70001", 3, {"70004", "70006", "70009", "70010", "70011", "70014", "70019"}},
      {0, "70001' OR '1'='1", 0, {}},                              // a text, never statement text
  };
  for (const Caso &c : casos) {
    Pesquisa(f, c.campo, c.texto, c.operador);
    EXPECT_TRUE(falhas.isEmpty()) << c.texto << falhas.join("\n").toStdString();
    EXPECT_EQ(Demo(f), c.pedidos) << c.texto;
  }
  // the name of the typed code
  Pesquisa(f, 3, "1003");
  f.Word_SearchExit(f.Word_Search);
  EXPECT_EQ(f.lblNomeCliente->Caption(), "CASA DE CARNES SAO JORGE LTDA");
  // a text that is no number, for a number field
  dialogs.Answer(mrOk, "não é um número válido para pesquisar por Cliente");
  Pesquisa(f, 3, "ABC");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}


TEST_F(DigitacaoPedido, BuildsALoadListOfClosedOrdersAndSendsItToExpedition) {
  TF_DigitacaoPedido &f = Pesquisada();
  QString romaneio;
  AbreRomaneio(dialogs, f, [&](TF_AdicionaPedidoRomaneio &r) {
    // the browser's orders that are closed, approved and on no load list, zirevevi apart
    const QStringList oferecidos = Coluna(r.Q_Pedidos, "NUMERO_PEDIDO");
    for (const char *p : {"70003", "70004", "70019", "70020", "70012"}) EXPECT_TRUE(oferecidos.contains(p)) << p;
    for (const char *p : {"70001", "70002", "70008", "70009", "70013", "70014"}) EXPECT_FALSE(oferecidos.contains(p)) << p;
    Seleciona(r.DBGrid1, {70003});
    Clica(r.b_Adiciona);
    romaneio = r.sequencial_romaneio;
    Seleciona(r.DBGrid1, {70019, 70020});
    Clica(r.b_Adiciona);
    EXPECT_EQ(r.Label4->Caption(), "3");
    // weighed items by their weight, the others by what was ordered
    EXPECT_EQ(r.Label5->Caption(), "606,000 KG");
    EXPECT_FALSE(r.B_Sair->Enabled());
    Grab(&r, "digitacao-pedido-romaneio");
    // moved down and back: the procedures swap positions
    r.Q_Pedido_Romaneio->Locate("NUMERO_PEDIDO", 70003);
    Clica(r.b_Desce);
    EXPECT_EQ(r.Q_Pedido_Romaneio->FieldByName("ORDEM_CARREGAMENTO")->AsInteger(), 2);
    Clica(r.b_Sobe);
    r.Edit1->SetText("Carga da manhã");
    dialogs.Answer(mrOk, "enviado para a expedição!");
    Clica(r.b_enviar);
    EXPECT_FALSE(r.Q_Pedido_Romaneio->Active());
    EXPECT_TRUE(r.Edit1->Text().isEmpty());
    EXPECT_TRUE(r.B_Sair->Enabled());
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  ASSERT_FALSE(romaneio.isEmpty());
  EXPECT_EQ(Committed("SELECT expedido || '|' || observacoes || '|' || usuario_visto || '|' || codigo_empresa"
                      " FROM kovra_ven.romaneio WHERE sequencial_romaneio = " + romaneio),
            "1|Carga da manhã|FATURISTA|1");
  EXPECT_EQ(Committed("SELECT string_agg(numero_pedido || ':' || ordem_carregamento || ':' || usuario_inclusao_romaneio,"
                      " ',' ORDER BY ordem_carregamento) FROM kovra_ven.pedido WHERE sequencial_romaneio = " + romaneio),
            "70003:1:FATURISTA,70019:2:FATURISTA,70020:3:FATURISTA");
  // the browser searched again: the orders show their load list
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70019));
  EXPECT_EQ(f.MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->AsString(), romaneio);
}

TEST_F(DigitacaoPedido, AnOrderTakenMeanwhileBySomeoneElseIsSkippedNamingItsLoadList) {
  TF_DigitacaoPedido &f = Pesquisada();
  AbreRomaneio(dialogs, f, [&](TF_AdicionaPedidoRomaneio &r) {
    // another clerk puts 70019 on the pending load list 70100 while the list is offered
    db.Exec("UPDATE kovra_ven.pedido SET sequencial_romaneio = 70100 WHERE sequencial_pedido = 70019");
    dialogs.Answer(mrOk, "já foi incluído no Romaneio 70100 por outro usuário");
    Seleciona(r.DBGrid1, {70003, 70019});
    Clica(r.b_Adiciona);
    EXPECT_EQ(Coluna(r.Q_Pedido_Romaneio, "NUMERO_PEDIDO"), QStringList{"70003"});
    // emptying the load list puts the order back and deletes the clerk's own load list
    const QString romaneio = r.sequencial_romaneio;
    Clica(r.b_Remove_Todos);
    EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.romaneio WHERE sequencial_romaneio = " + romaneio), "0");
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT sequencial_romaneio FROM kovra_ven.pedido WHERE sequencial_pedido = 70019"), "70100");
  EXPECT_EQ(Committed("SELECT coalesce(sequencial_romaneio::text, '-') FROM kovra_ven.pedido WHERE sequencial_pedido = 70003"),
            "-");
}

// Two other clerks put overlapping orders on their load lists while this one adds them to
// a new one: each order ends on exactly one load list, and the clerk is told where the
// others went.
TEST_F(DigitacaoPedido, ClerksAddingOverlappingOrdersAtOnceLeaveEachOnOneLoadList) {
  db.Exec("INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data, usuario_visto, expedido, situacao)"
          " VALUES (79001, 1, trunc(oracle.sysdate()), 'SUPERVISOR', 0, 'A'),"
          " (79002, 1, trunc(oracle.sysdate()), 'SUPERVISOR', 0, 'A')");
  const auto toma = [this](int romaneio, const char *pedidos) {
    PGconn *c = db.ConnectAs("supervisor", "supervisor");
    PQclear(PQexec(c, "BEGIN"));
    PQclear(PQexec(c, QString("UPDATE kovra_ven.pedido SET sequencial_romaneio = %1 WHERE sequencial_pedido IN (%2)"
                              " AND sequencial_romaneio IS NULL").arg(romaneio).arg(pedidos).toUtf8().constData()));
    return c;
  };
  std::vector<PGconn *> abertos = {toma(79001, "70003, 70019"), toma(79002, "70004, 70020")};
  // a third clerk wants 70019 too: he waits for the first, and gets nothing
  std::thread terceiro([&] {
    PGconn *c = db.ConnectAs("supervisor", "supervisor");
    PQclear(PQexec(c, "UPDATE kovra_ven.pedido SET sequencial_romaneio = 79002 WHERE sequencial_pedido = 70019"
                      " AND sequencial_romaneio IS NULL"));
    PQfinish(c);
  });
  // each time this clerk's session waits for a row, the next of the others commits
  const int pid = PQbackendPID(host);
  std::thread juiz([&] {
    PGconn *observador = db.ConnectAdmin();
    for (size_t proximo = 0, voltas = 0; proximo < abertos.size(); ++voltas) {
      if (EsperaBloqueio(observador, pid) || voltas > 3000) {
        PQclear(PQexec(abertos[proximo], "COMMIT"));
        ++proximo;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    PQfinish(observador);
  });
  TF_DigitacaoPedido &f = Pesquisada();
  QString romaneio;
  AbreRomaneio(dialogs, f, [&](TF_AdicionaPedidoRomaneio &r) {
    for (const char *aviso : {"O pedido 70003 já foi incluído no Romaneio 79001", "O pedido 70004 já foi incluído no Romaneio 79002",
                              "O pedido 70019 já foi incluído no Romaneio 79001", "O pedido 70020 já foi incluído no Romaneio 79002"})
      dialogs.Answer(mrOk, aviso);
    Seleciona(r.DBGrid1, {70003, 70004, 70012, 70019, 70020});
    Clica(r.b_Adiciona);
    romaneio = r.sequencial_romaneio;
    EXPECT_EQ(Coluna(r.Q_Pedido_Romaneio, "NUMERO_PEDIDO"), QStringList{"70012"});
    r.Q_Pedido_Romaneio->Close();
  });
  juiz.join();
  terceiro.join();
  for (PGconn *c : abertos) PQfinish(c);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(dialogs.Pending(), 0);
  EXPECT_EQ(Committed("SELECT string_agg(numero_pedido || ':' || sequencial_romaneio, ',' ORDER BY numero_pedido)"
                      " FROM kovra_ven.pedido WHERE sequencial_pedido IN (70003, 70004, 70012, 70019, 70020)"),
            "70003:79001,70004:79002,70012:" + romaneio + ",70019:79001,70020:79002");
}

// The session dies while the send reverses the delivery order: the load list stays unsent,
// its orders at their positions.
TEST_F(DigitacaoPedido, ASessionKilledWhileSendingLeavesTheLoadListUnsentWithItsPositions) {
  db.Exec("UPDATE kovra_ven.parametros SET utiliza_ordem_entrega = 1 WHERE codigo_empresa = 1");
  TF_DigitacaoPedido &f = Pesquisada();
  QString romaneio;
  AbreRomaneio(dialogs, f, [&](TF_AdicionaPedidoRomaneio &r) {
    Seleciona(r.DBGrid1, {70003, 70019, 70020});
    Clica(r.b_Adiciona);
    romaneio = r.sequencial_romaneio;
    // another session holds the last order's row; the send waits for it and is killed
    PGconn *outro = db.ConnectAdmin();
    PQclear(PQexec(outro, "BEGIN; SELECT 1 FROM kovra_ven.pedido WHERE sequencial_pedido = 70020 FOR UPDATE"));
    std::thread carrasco([&] {
      PGconn *c = db.ConnectAdmin();
      const int pid = PQbackendPID(host);
      for (int i = 0; i < 400 && !EsperaBloqueio(c, pid); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(25));
      PQclear(PQexec(c, QString("SELECT pg_terminate_backend(%1)").arg(pid).toUtf8().constData()));
      PQfinish(c);
    });
    Clica(r.b_enviar);
    carrasco.join();
    PQclear(PQexec(outro, "ROLLBACK"));
    PQfinish(outro);
    EXPECT_EQ(falhas.size(), 1);
    falhas.clear();
    r.Q_Pedido_Romaneio->Close();  // its rows are on the dead connection
  });
  EXPECT_EQ(Committed("SELECT expedido FROM kovra_ven.romaneio WHERE sequencial_romaneio = " + romaneio), "0");
  EXPECT_EQ(Committed("SELECT string_agg(numero_pedido || ':' || ordem_carregamento, ',' ORDER BY numero_pedido)"
                      " FROM kovra_ven.pedido WHERE sequencial_romaneio = " + romaneio),
            "70003:1,70019:2,70020:3");
  falhas.clear();  // the browser's search after the screen, on the dead connection
  delete F_DigitacaoPedido;
  F_DigitacaoPedido = nullptr;
}

TEST_F(DigitacaoPedido, TheChecksOfAnAddSkipOrRefuseWithTheirMessages) {
  db.Exec("UPDATE kovra_ven.parametros SET valida_cliente_dev_romaneio = 1 WHERE codigo_empresa = 1");
  db.Exec("UPDATE kovra_fin.titulo_receber SET data_baixa = trunc(oracle.sysdate()) WHERE codigo_cliente <> 1003");
  TF_DigitacaoPedido &f = Pesquisada();
  AbreRomaneio(dialogs, f, [&](TF_AdicionaPedidoRomaneio &r) {
    // in production: skipped, the other order goes in; a customer owing since the cheque
    // (older than the title) needs a supervisor, refused here
    dialogs.Answer(mrOk, "Pedido 70011 está em produção!");
    dialogs.Answer(IDNO, "possui título vencido desde " + CurrentDate().addDays(-20).toString("dd/MM/yyyy"));
    Seleciona(r.DBGrid1, {70004, 70011, 70012});
    Clica(r.b_Adiciona);
    EXPECT_EQ(Coluna(r.Q_Pedido_Romaneio, "NUMERO_PEDIDO"), QStringList{"70004"});
    // the lone zirevevi order cannot join a load list with others
    dialogs.Answer(mrOk, "Os pedidos: 70010, não serão incluidos no romaneio!");
    Seleciona(r.DBGrid1, {70010});
    Clica(r.b_Adiciona);
    EXPECT_EQ(Coluna(r.Q_Pedido_Romaneio, "NUMERO_PEDIDO"), QStringList{"70004"});
    // mixed freight modalities, when the company checks them, are not sent
    db.Exec("UPDATE kovra_ven.parametros SET validar_tipo_frete_romaneio = 1 WHERE codigo_empresa = 1");
    Seleciona(r.DBGrid1, {70003});
    Clica(r.b_Adiciona);
    dialogs.Answer(IDOK, "Modalidades de Frete diferentes");
    Clica(r.b_enviar);
    EXPECT_EQ(Committed("SELECT expedido FROM kovra_ven.romaneio WHERE sequencial_romaneio = " + r.sequencial_romaneio),
              "0");
    // closing asks to send; No empties it
    dialogs.Answer(mrNo, "Deseja enviar o romaneio gerado para expedição ?");
    TCloseAction acao = caHide;
    r.FormClose(&r, acao);
    EXPECT_EQ(acao, caHide);
    EXPECT_FALSE(r.Q_Pedido_Romaneio->Active());
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.pedido WHERE sequencial_pedido IN (70003, 70004)"
                      " AND sequencial_romaneio IS NOT NULL"),
            "0");
}

TEST_F(DigitacaoPedido, SendingReversesADeliveryOrderAndWithoutParametersSendsNothing) {
  db.Exec("UPDATE kovra_ven.parametros SET utiliza_ordem_entrega = 1 WHERE codigo_empresa = 1");
  TF_DigitacaoPedido &f = Pesquisada();
  QString romaneio;
  AbreRomaneio(dialogs, f, [&](TF_AdicionaPedidoRomaneio &r) {
    Seleciona(r.DBGrid1, {70003, 70004, 70019});
    Clica(r.b_Adiciona);
    romaneio = r.sequencial_romaneio;
    dialogs.Answer(mrOk, "enviado para a expedição!");
    Clica(r.b_enviar);
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT string_agg(numero_pedido || ':' || ordem_carregamento, ',' ORDER BY numero_pedido)"
                      " FROM kovra_ven.pedido WHERE sequencial_romaneio = " + romaneio),
            "70003:3,70004:2,70019:1");

  // the pending load list 70100 of a company without sales parameters stays unsent
  db.Exec("DELETE FROM kovra_ven.parametros WHERE codigo_empresa = 1");
  AbreRomaneio(dialogs, f, [&](TF_AdicionaPedidoRomaneio &r) {
    dialogs.OnModal("F_PesquisaGlobal5", [](TForm &form) {
      auto &p = static_cast<TF_PesquisaGlobal5 &>(form);
      ASSERT_TRUE(p.Query->Locate("Romaneio", 70100));
      p.B_OK->Click();
    });
    Clica(r.b_Romaneio);
    EXPECT_EQ(Coluna(r.Q_Pedido_Romaneio, "NUMERO_PEDIDO"), QStringList{"70013"});
    dialogs.Answer(mrOk, "É necessário configurar o tipo da ordem do romaneio");
    Clica(r.b_enviar);
    EXPECT_TRUE(r.Q_Pedido_Romaneio->Active());
    EXPECT_EQ(Committed("SELECT expedido FROM kovra_ven.romaneio WHERE sequencial_romaneio = 70100"), "0");
    // emptied, the clerk's own load list goes
    Clica(r.b_Remove_Todos);
    EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.romaneio WHERE sequencial_romaneio = 70100"), "0");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(DigitacaoPedido, TheSelectionDialogOffersLoadListsOfNinetyDaysWithoutSeal) {
  TF_DigitacaoPedido &f = Pesquisada();
  db.Exec("UPDATE kovra_ven.romaneio SET data = trunc(oracle.sysdate()) - 90 WHERE sequencial_romaneio = 70100");
  db.Exec("UPDATE kovra_ven.romaneio SET data = trunc(oracle.sysdate()) - 91 WHERE sequencial_romaneio = 70101");
  db.Exec("UPDATE kovra_rh.funcionario SET alterar_pedidos = 1 WHERE username = 'FATURISTA'");
  AbreRomaneio(dialogs, f, [&](TF_AdicionaPedidoRomaneio &r) {
    dialogs.Answer(mrNo, "Deseja gerar um novo romaneio?");
    dialogs.OnModal("F_DigitacaoPedidoSelecionaRomaneio", [&](TForm &form) {
      auto &d = static_cast<TF_DigitacaoPedidoSelecionaRomaneio &>(form);
      dialogs.Answer(mrOk, "Atenção! Romaneio não encontrado.");
      d.NumEdit1->SetText("70101");
      Clica(d.B_Sair);
      EXPECT_EQ(d.ModalResult(), mrNone);
      d.NumEdit1->SetText("70100");
      Clica(d.B_Sair);
    });
    Seleciona(r.DBGrid1, {70004, 70019});
    Clica(r.b_Adiciona);
    EXPECT_TRUE(r.existe_romaneio);
    EXPECT_EQ(r.sequencial_romaneio, "70100");
    // the new orders follow the chosen load list's highest position, the old ones stay
    EXPECT_EQ(Coluna(r.Q_Pedido_Romaneio, "ORDEM_CARREGAMENTO"), (QStringList{"1", "2", "3"}));
    dialogs.Answer(mrOk, "enviado para a expedição!");
    Clica(r.b_enviar);
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT string_agg(numero_pedido || ':' || ordem_carregamento, ',' ORDER BY numero_pedido)"
                      " FROM kovra_ven.pedido WHERE sequencial_romaneio = 70100"),
            "70004:2,70013:1,70019:3");
}

TEST_F(DigitacaoPedido, CancelsWithItsConfirmationsAndReason) {
  TF_DigitacaoPedido &f = Pesquisada();
  // the order of a return report: only the first question
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70017));
  dialogs.Answer(mrYes, "Deseja cancelar o pedido selecionado ?");
  dialogs.Answer(mrOk, "Não é possivel Cancelar o Pedido 70017, ele esta vinculado ao Boletim de Ocorrencia 7001");
  Clica(f.B_Cancela);
  // the route planner's order asks again; No leaves it
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70014));
  dialogs.Answer(mrYes, "Deseja cancelar o pedido selecionado ?");
  dialogs.Answer(mrNo, "vinculado ao roteirizador 701, deseja realmente cancelar o pedido?");
  Clica(f.B_Cancela);
  EXPECT_EQ(Committed("SELECT situacao FROM kovra_ven.pedido WHERE sequencial_pedido = 70014"), "A");
  // an ordinary order: the reason is asked, blank refused, reason 1 never offered
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70001));
  dialogs.Answer(mrYes, "Deseja cancelar o pedido selecionado ?");
  dialogs.OnModal("F_DigitacaoPedidoCancelamento", [&](TForm &form) {
    auto &c = static_cast<TF_DigitacaoPedidoCancelamento &>(form);
    EXPECT_EQ(Coluna(c.Q_Motivo, "SEQUENCIAL_MOTIVO_CANCELAMENTO"), (QStringList{"0", "2", "3", "4"}));
    Grab(&c, "digitacao-pedido-cancelamento");
    dialogs.Answer(mrOk, "É Necessário Informar o Motivo de Cancelamento!");
    Clica(c.btnConfirmar);
    c.cmbMotivo->SetKeyValue(2);
    Clica(c.btnConfirmar);
  });
  Clica(f.B_Cancela);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT situacao || '|' || sequencial_motivo_cancelamento || '|' || usuario_cancelamento ||"
                      " '|' || (data_cancelamento IS NOT NULL) FROM kovra_ven.pedido WHERE sequencial_pedido = 70001"),
            "C|2|FATURISTA|true");
  // the list reopened in place shows it cancelled, and cancelling is off for it
  EXPECT_EQ(f.MainTable->FieldByName("NUMERO_PEDIDO")->AsInteger(), 70001);
  EXPECT_EQ(f.MainTable->FieldByName("SITUACAO_PED")->AsString(), "Cancelado");
  EXPECT_FALSE(f.B_Cancela->Enabled());
}

TEST_F(DigitacaoPedido, AnInvoicedOrderWithALiveNoteOnlyWarns) {
  TF_DigitacaoPedido &f = Pesquisada();
  db.Exec("INSERT INTO kovra_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao,"
          " sequencial_pedido, situacao) VALUES (70007, 1, 7007, '1', trunc(oracle.sysdate()), 70007, 'I')");
  Clica(f.B_Localiza);
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70007));
  EXPECT_EQ(f.MainTable->FieldByName("CONDICAO_PEDIDO")->AsString(), "FATURADO");
  dialogs.Answer(mrYes, "Deseja cancelar o pedido selecionado ?");
  dialogs.Answer(mrOk, "É necessário cancelar a(s) nota(s) referente(s) a este pedido! ");
  Clica(f.B_Cancela);
  // with its note cancelled, a second question comes before the reason
  db.Exec("UPDATE kovra_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = 70007");
  dialogs.Answer(mrYes, "Deseja cancelar o pedido selecionado ?");
  dialogs.Answer(mrNo, "Confirma o cancelamento do pedido?");
  Clica(f.B_Cancela);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT situacao FROM kovra_ven.pedido WHERE sequencial_pedido = 70007"), "F");
}

TEST_F(DigitacaoPedido, MovesAnOrderToTheBranchAndBack) {
  TF_DigitacaoPedido &f = Pesquisada();
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70004));
  EXPECT_EQ(f.B_MoverPedido->Caption(), "&Mover");
  dialogs.OnModal("F_DigitacaoPedidoMover", [&](TForm &form) {
    auto &m = static_cast<TF_DigitacaoPedidoMover &>(form);
    EXPECT_FALSE(Coluna(m.Q_Empresa, "CODIGO_EMPRESA").contains("1"));
    EXPECT_EQ(m.Pedido->Caption(), "70004");
    Grab(&m, "digitacao-pedido-mover");
    m.ComboEmpresa->SetKeyValue(2);
    dialogs.Answer(mrYes, "O Pedido 70004 será cancelado na Empresa 1 e será movido para a Empresa 2.");
    Clica(m.B_Confirmar);
  });
  Clica(f.B_MoverPedido);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT situacao || '|' || sequencial_motivo_cancelamento FROM kovra_ven.pedido"
                      " WHERE sequencial_pedido = 70004"),
            "C|1");
  EXPECT_EQ(Committed("SELECT p.situacao || '|' || p.codigo_empresa_movido || '|' || count(i.*) FROM kovra_ven.pedido p"
                      " JOIN kovra_ven.item_pedido i USING (sequencial_pedido) WHERE p.codigo_empresa = 2"
                      " AND p.numero_pedido = 70004 GROUP BY p.situacao, p.codigo_empresa_movido"),
            "A|1|1");
  // in the branch the copy offers its undo
  f.ComboEmpresa->SetKeyValue(2);
  f.ComboEmpresaCloseUp(f.ComboEmpresa);
  ASSERT_TRUE(f.MainTable->Locate("NUMERO_PEDIDO", 70004));
  EXPECT_EQ(f.B_MoverPedido->Caption(), "Desfazer &Mover");
  dialogs.OnModal("F_DigitacaoPedidoMover", [&](TForm &form) {
    auto &m = static_cast<TF_DigitacaoPedidoMover &>(form);
    EXPECT_FALSE(m.ComboEmpresa->Enabled());
    EXPECT_EQ(m.ComboEmpresa->KeyValue().toInt(), 1);
    dialogs.Answer(mrYes, "será excluído na Empresa 2 e será reativado para a Empresa 1.");
    Clica(m.B_Confirmar);
  });
  Clica(f.B_MoverPedido);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.pedido WHERE numero_pedido = 70004 AND codigo_empresa = 2"), "0");
  EXPECT_EQ(Committed("SELECT situacao || '|' || coalesce(sequencial_motivo_cancelamento::text, '-') ||"
                      " (data_cancelamento IS NULL) FROM kovra_ven.pedido WHERE sequencial_pedido = 70004"),
            "A|-true");
}

TEST_F(DigitacaoPedido, DeletingAnOrderTakesItsItemsAndIntegrationRowsInOneGo) {
  TF_DigitacaoPedido &f = Tela();
  db.Exec("INSERT INTO kovra_ven.pedido_integracao (sequencial_pedido, situacao_integracao) VALUES (70002, 'P')");
  f.excluiPedido(1, 70002);
  EXPECT_EQ(Committed("SELECT (SELECT count(*) FROM kovra_ven.pedido WHERE sequencial_pedido = 70002) +"
                      " (SELECT count(*) FROM kovra_ven.item_pedido WHERE sequencial_pedido = 70002) +"
                      " (SELECT count(*) FROM kovra_ven.pedido_integracao WHERE sequencial_pedido = 70002)"),
            "0");
  // of another company nothing goes
  EXPECT_THROW(f.excluiPedido(2, 70003), std::exception);
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.item_pedido WHERE sequencial_pedido = 70003"), "2");
}


// The cancellation dialog on one order, its reason chosen and confirmed.
void ConfirmaCancelamento(double pedido, int motivo) {
  F_DigitacaoPedidoCancelamento = new TF_DigitacaoPedidoCancelamento(nullptr);
  F_DigitacaoPedidoCancelamento->pedido = pedido;
  F_DigitacaoPedidoCancelamento->Show();
  F_DigitacaoPedidoCancelamento->cmbMotivo->SetKeyValue(motivo);
  TelaFixtureAcesso::Clica(F_DigitacaoPedidoCancelamento->btnConfirmar);
  delete F_DigitacaoPedidoCancelamento;
  F_DigitacaoPedidoCancelamento = nullptr;
}

// The invoiced card order 32101 reaches its cancellation with its note cancelled, as the
// browser asks before it opens the dialog.
void NotaDoPedidoCartaoCancelada(TestDatabase &db) {
  db.Exec("UPDATE kovra_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = 32101");
}

TEST_F(DigitacaoPedido, ACardOrderIsRefundedAtTheCheckoutBeforeItIsCancelled) {
  ServicosCobrancaFake servicos{db};
  NotaDoPedidoCartaoCancelada(db);
  const auto chamadas = [&](const QString &metodo) {
    QStringList c;
    for (const FakeRequest &r : servicos.checkout.Server().Requests())
      if (r.Method == metodo && !r.Path.endsWith("/token")) c << r.Path;
    return c;
  };
  // the checkout out of reach: the void is named, the order stays as it was
  db.Exec("UPDATE kovra_mat.integracao_api SET url = 'http://127.0.0.1:1/checkout/' WHERE id_integracao_api = 36250");
  ConfirmaCancelamento(32101, 2);
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].startsWith("Erro cancelamento Cielo (CancelarTransacao) ")) << falhas[0].toStdString();
  falhas.clear();
  EXPECT_EQ(Committed("SELECT situacao || '|' || cartao_situacao || '|' || (id_link IS NOT NULL) FROM kovra_ven.pedido"
                      " WHERE sequencial_pedido = 32101"),
            "F|A|true");
  // within reach: voided, the link removed, then the order cancelled
  db.Exec("UPDATE kovra_mat.integracao_api SET url = '" + servicos.checkout.BaseURL() +
          "/' WHERE id_integracao_api = 36250");
  ConfirmaCancelamento(32101, 2);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(chamadas("PUT"), QStringList{"/checkout/orders/000000032101/void"});
  EXPECT_EQ(chamadas("DELETE"), QStringList{"/checkout/links/a3f0c6d2-3210-4101-9c1e-000000032101"});
  EXPECT_EQ(Committed("SELECT situacao || '|' || cartao_situacao || '|' || (id_link IS NULL) FROM kovra_ven.pedido"
                      " WHERE sequencial_pedido = 32101"),
            "C|C|true");
}

TEST_F(DigitacaoPedido, AVoidedCardIsNotVoidedAgainAndACardNotIntegratedIsRefused) {
  ServicosCobrancaFake servicos{db};
  // voided before, the link still there: only the link goes, then the order
  NotaDoPedidoCartaoCancelada(db);
  db.Exec("UPDATE kovra_ven.pedido SET cartao_situacao = 'C' WHERE sequencial_pedido = 32101");
  ConfirmaCancelamento(32101, 3);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  for (const FakeRequest &r : servicos.checkout.Server().Requests()) EXPECT_NE(r.Method, "PUT") << r.Path.toStdString();
  EXPECT_EQ(Committed("SELECT situacao FROM kovra_ven.pedido WHERE sequencial_pedido = 32101"), "C");
  // a card species the checkout does not know: said, and nothing changes
  db.Exec("UPDATE kovra_ven.pedido SET id_especie_cobranca = 29101 WHERE sequencial_pedido = 70020");
  dialogs.Answer(mrOk, "não está integrada ao Checkout Cielo");
  ConfirmaCancelamento(70020, 2);
  EXPECT_EQ(Committed("SELECT situacao FROM kovra_ven.pedido WHERE sequencial_pedido = 70020"), "A");
}

TEST_F(DigitacaoPedido, TheStockBalanceOfTheRegionOrTeamAndItsReport) {
  TF_DigitacaoPedido &f = Tela();
  Pesquisa(f, 6, "70001");
  QStringList linhas;
  QString pdf;
  dialogs.OnModal("F_DigitacaoPedidoConsultaSaldo", [&](TForm &form) {
    auto &s = static_cast<TF_DigitacaoPedidoConsultaSaldo &>(form);
    for (TDataSet *d = s.Q_ConsultaEstoqueR; !d->Eof(); d->Next())
      linhas << d->FieldByName("DESCRICAO_PRODUTO")->AsString() + " " + d->FieldByName("DISPONIVEL")->DisplayText();
    Grab(&s, "digitacao-pedido-saldo");
    pdf = QString(KOVRA_BUILD_BIN_DIR) + "/../screens/digitacao-pedido-saldo.pdf";
    s.Relatorio()->ExportToPdf(pdf);
    s.Close();
  });
  Clica(f.B_Pesquisa_Principal);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // the allocation of 0 is left out, the cut sold beyond it is negative
  EXPECT_EQ(linhas, (QStringList{"001001-DIANTEIRO BOVINO RESFRIADO 750,000", "002001-PICANHA BOVINA RESFRIADA -30,000",
                                 "001002-TRASEIRO BOVINO RESFRIADO 500,000"}));
  EXPECT_GT(QFileInfo(pdf).size(), 1000);

  // the company of inputs assigns its orders by team
  f.ComboEmpresa->SetKeyValue(3);
  f.ComboEmpresaCloseUp(f.ComboEmpresa);
  Pesquisa(f, 5, "15");
  dialogs.OnModal("F_DigitacaoPedidoConsultaSaldo", [&](TForm &form) {
    auto &s = static_cast<TF_DigitacaoPedidoConsultaSaldo &>(form);
    EXPECT_EQ(Coluna(s.Q_ConsultaEstoqueE, "DISPONIVEL"), QStringList{"380"});
    EXPECT_EQ(Coluna(s.Q_ConsultaEstoqueE, "EQUIPE_VENDA"), QStringList{"15 - EQUIPE INSUMOS"});
    s.Close();
  });
  Clica(f.B_Pesquisa_Principal);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The statement as it stood: every order item of the company summed in one derived table, and
// the period compared on the day alone.
QString ListaComoEra(QString texto) {
  texto.replace("  LEFT JOIN TABLE(KOVRA_VEN.PKG_ITEM_PEDIDO.TOTAIS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO, :CODIGO_EMPRESA)) IT",
                "  LEFT JOIN (SELECT X.SEQUENCIAL_PEDIDO,\n"
                "     NVL(SUM(KOVRA_VEN.PKG_ITEM_PEDIDO.CALCULAR_VALOR_TOTAL(X.EXPEDIDO, X.TIPO_UNIDADE_MEDIDA,"
                " X.QUANTIDADE_PESO, X.VALOR_UNITARIO, X.QUANTIDADE_EXPEDIDO, X.QUANTIDADE, X.PESO_MEDIO_ESTOQUE,"
                " PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA, PR.PESO_LIQUIDO, CFGX.CODIGO_PAIS_EMPRESA,"
                " TPX.CODIGO_INDICE, CFGX.MOEDA_ESTRANGEIRA1, 2)), 0) VALOR_TOTAL,\n"
                "     NVL(SUM(CASE WHEN X.EXPEDIDO = 1 AND NVL(X.QUANTIDADE_PESO, 0) > 0 THEN X.QUANTIDADE_PESO\n"
                "                  WHEN X.TIPO_UNIDADE_MEDIDA = 'U' THEN X.QUANTIDADE * NVL(X.PESO_MEDIO_ESTOQUE,"
                " NVL(PR.PESO_LIQUIDO, 0))\n"
                "                  ELSE NVL(X.QUANTIDADE, 0) END), 0) PESO,\n"
                "     COUNT(X.SEQUENCIAL_ITEM_PEDIDO) QUANTIA_ITENS,\n"
                "     NVL(SUM(CASE WHEN X.EXPEDIDO = 1 THEN 1 ELSE 0 END), 0) COUNT_EXPEDIDO,\n"
                "     NVL(SUM(X.QUANTIDADE_PESO), 0) QUANTIDADE_PESO, NVL(SUM(X.QUANTIDADE_EXPEDIDO), 0) QUANTIDADE_EXPEDIDO,\n"
                "     NVL(SUM(CASE WHEN X.MODO_EMBARQUE = 'B' THEN 1 ELSE 0 END), 0) MODO_EMBARQUE,\n"
                "     NVL(SUM(KOVRA_VEN.PKG_ITEM_PRECO.CALCULA_FATOR(PX.SEQUENCIAL_TABELA_PRECO, X.SEQUENCIAL_PRODUTO,\n"
                "       CASE WHEN X.EXPEDIDO = 1 THEN NVL(NULLIF(X.QUANTIDADE_EXPEDIDO, 0), X.QUANTIDADE)\n"
                "            WHEN X.TIPO_UNIDADE_MEDIDA = 'U' THEN X.QUANTIDADE\n"
                "            ELSE X.QUANTIDADE / NVL(NULLIF(X.PESO_MEDIO_ESTOQUE, 0), NULLIF(PR.PESO_LIQUIDO, 0)) END)), 0)"
                " QUANTIDADE_MIX\n"
                "     FROM KOVRA_VEN.ITEM_PEDIDO X JOIN KOVRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = X.SEQUENCIAL_PRODUTO\n"
                "     JOIN KOVRA_VEN.PEDIDO PX ON PX.SEQUENCIAL_PEDIDO = X.SEQUENCIAL_PEDIDO\n"
                "     CROSS JOIN KOVRA.CONFIG_KOVRA CFGX\n"
                "     LEFT JOIN KOVRA_VEN.TABELA_PRECO TPX ON TPX.SEQUENCIAL_TABELA_PRECO = PX.SEQUENCIAL_TABELA_PRECO\n"
                "    WHERE PX.CODIGO_EMPRESA = :CODIGO_EMPRESA GROUP BY X.SEQUENCIAL_PEDIDO) IT");
  texto.replace(" AND DECODE(:TIPO_DATA, 0, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_FATURAMENTO) >= CAST(:DATA AS DATE)"
                " AND DECODE(:TIPO_DATA, 0, PEDIDO.DATA_EMISSAO, PEDIDO.DATA_FATURAMENTO)"
                " < CAST(:DATA_FINAL AS DATE) + 1",
                "");
  return texto;
}

// Each listed order's item totals, read for it alone, and the period's bounds on the date:
// the rows of the statement as it stood, searched by today's issue, by the invoicing of the
// last forty days (which holds orders the clerk sees also on a month's first day), by an
// order's number and by a client.
TEST_F(DigitacaoPedido, TheListsRowsAreThoseOfTheStatementThatSummedEveryItemOfTheCompany) {
  TF_DigitacaoPedido &f = Tela();
  Clica(f.B_Localiza);
  ASSERT_GE(f.MainTable->RecordCount(), 10);
  ASSERT_NE(ListaComoEra(f.MainTable->SQL()->Text()), f.MainTable->SQL()->Text());
  EXPECT_EQ(Linhas(f.MainTable), LinhasDoTexto(f.MainTable, ListaComoEra(f.MainTable->SQL()->Text())));
  f.ComboTipoData->SetItemIndex(1);
  f.ComboPeriodo->SetItemIndex(6);
  f.Data->SetDate(CurrentDate().addDays(-40));
  f.DataFinal->SetDate(CurrentDate());
  Clica(f.B_Localiza);
  EXPECT_EQ(Linhas(f.MainTable), LinhasDoTexto(f.MainTable, ListaComoEra(f.MainTable->SQL()->Text())));
  for (auto [campo, texto] : {std::pair{0, "70003"}, std::pair{3, "1002"}}) {
    Pesquisa(f, campo, texto);
    ASSERT_GE(f.MainTable->RecordCount(), 1) << texto;
    EXPECT_EQ(Linhas(f.MainTable), LinhasDoTexto(f.MainTable, ListaComoEra(f.MainTable->SQL()->Text()))) << texto;
  }
}

TEST(PeriodoPedido, WeeksStartOnMonday) {
  const QDate segunda(2026, 12, 14), quarta(2026, 12, 16);
  struct Caso {
    int periodo;
    QDate hoje, inicio, fim;
  };
  const Caso casos[] = {
      {0, quarta, quarta, quarta},
      {1, quarta, QDate(2026, 12, 15), QDate(2026, 12, 15)},
      {2, quarta, segunda, quarta},
      {3, segunda, QDate(2026, 12, 7), QDate(2026, 12, 13)},  // last week, on a Monday
      {3, quarta, QDate(2026, 12, 7), QDate(2026, 12, 13)},
      {4, quarta, QDate(2026, 12, 1), quarta},
      {5, QDate(2026, 3, 10), QDate(2026, 2, 1), QDate(2026, 2, 28)},
  };
  for (const Caso &c : casos) {
    const TPeriodoPedido p = PeriodoPedido(c.periodo, c.hoje);
    EXPECT_EQ(p.Inicio, c.inicio) << c.periodo << c.hoje.toString().toStdString();
    EXPECT_EQ(p.Fim, c.fim) << c.periodo << c.hoje.toString().toStdString();
  }
}

// A new load list takes its header (region, freight) from the order the clerk stands on among
// those he selected, whichever of them comes first in the list.
TEST_F(DigitacaoPedido, ANewLoadListsHeaderIsTheFocusedOrders) {
  db.Exec("UPDATE kovra_ven.pedido SET codigo_modalidade_frete = 1 WHERE sequencial_pedido = 70020");
  TF_DigitacaoPedido &f = Pesquisada();
  for (auto [focado, cabecalho] : {std::pair{70020, "70002|1"}, {70019, "70001|0"}}) {
    SCOPED_TRACE(focado);
    QString romaneio;
    AbreRomaneio(dialogs, f, [&](TF_AdicionaPedidoRomaneio &r) {
      Seleciona(r.DBGrid1, {70019, 70020});
      ASSERT_TRUE(r.Q_Pedidos->Locate("NUMERO_PEDIDO", focado));
      dialogs.Answer(mrNo, "Deseja enviar o romaneio gerado para expedição");
      Clica(r.b_Adiciona);
      romaneio = r.sequencial_romaneio;
      ASSERT_FALSE(romaneio.isEmpty());
      EXPECT_EQ(Committed("SELECT sequencial_regiao_venda || '|' || codigo_modalidade_frete FROM kovra_ven.romaneio"
                          " WHERE sequencial_romaneio = " + romaneio),
                cabecalho);
      EXPECT_EQ(Coluna(r.Q_Pedido_Romaneio, "NUMERO_PEDIDO"), (QStringList{"70019", "70020"}));
    });
    ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    db.Exec("UPDATE kovra_ven.pedido SET sequencial_romaneio = NULL, ordem_carregamento = 0 WHERE sequencial_romaneio = " +
            romaneio + "; DELETE FROM kovra_ven.romaneio WHERE sequencial_romaneio = " + romaneio);
  }
}

}  // namespace
