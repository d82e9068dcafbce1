// The load-list tab of the invoicing screen on the demo's expedited orders:
// assembling a new load list, changing an open one, the loading order and the
// release with its checks.
#include <DBCtrls.h>

#include "FaturamentoFixture.h"
#include "C_PesquisaGlobal.h"
#include "U_Login_Confirmacao.h"

namespace {

// The tests drive the real form and look at two places: Montados reads the load list as the form's
// dataset holds it, Gravados reads what is committed in the database. Comparing both is how a test
// tells a change that is still only on the screen from one that was written.
class MontagemRomaneioTest : public FaturamentoFixture {
 protected:
  void SetUp() override {
    // The base set-up has to run first: the update below needs the parameter row of company 1 to
    // exist, and an update that matches no row changes nothing and reports no error.
    FaturamentoFixture::SetUp();
    // the plant runs the simplified expedition; its taxpayer check is not at stake here
    db.Exec("update kovra_ven.parametros set expedicao_manual_simplificada = 1, consultar_sefaz_fat_saida = 0 "
            "where codigo_empresa = 1");
  }
  // Shows the load-list tab and hands back the form. In the VCL, setting the active page from code
  // does not fire OnChange, so the page control's handler is called by hand.
  TF_Faturamento &Aba() {
    TF_Faturamento &f = Tela();
    f.pgcPrincipal->SetActivePage(f.tbsRomaneio);
    f.pgcPrincipalChange(&f);
    return f;
  }
  // Ticks the orders in a grid's dataset.
  static void Seleciona(TDataSet *d, std::initializer_list<int> pedidos) {
    for (int p : pedidos) {
      // A fatal assertion leaves only this helper, not the test that called it, so the test would
      // go on with just the orders ticked so far. The cursor ends on the last order of the list,
      // which is therefore the focused one when a button is clicked next.
      ASSERT_TRUE(d->Locate("SEQUENCIAL_PEDIDO", p)) << p;
      d->Edit();
      d->FieldByName("SELECIONA")->SetAsInteger(1);
      d->Post();
    }
  }
  // The assembled orders as "order:loading order", in the table's order.
  static QStringList Montados(TDataSet *d) {
    // Walks the whole dataset and rewinds it, so the caller's position is lost: a test that goes
    // on to act on a certain row has to locate it again.
    QStringList linhas;
    for (d->First(); !d->Eof(); d->Next())
      linhas << d->FieldByName("SEQUENCIAL_PEDIDO")->AsString() + ":" + d->FieldByName("ORDEM_CARREGAMENTO")->AsString();
    d->First();
    return linhas;
  }
  // Sorted by order number, not by loading order, so the result can look swapped beside Montados.
  // With no order on the load list the aggregate is null and the tests compare with an empty
  // string. An order whose loading order is null would be missing from the text, because the
  // concatenation gives null and string_agg skips nulls.
  QString Gravados(int romaneio) {
    return TelaFixture::Committed(QString("select string_agg(sequencial_pedido || ':' || ordem_carregamento, ' ' "
                                          "order by sequencial_pedido) from kovra_ven.pedido "
                                          "where sequencial_romaneio = %1")
                                      .arg(romaneio));
  }
};

// Follows one load list from the empty tab to the committed rows. The steps build on each other:
// the orders left by the removal are the ones released at the end.
TEST_F(MontagemRomaneioTest, ANewLoadListIsAssembledOrderedAndReleased) {
  TF_Faturamento &f = Aba();
  EXPECT_FALSE(f.btnGravaRomaneio->Enabled());
  // the header as the show left it, though the tab's controls are made after it
  EXPECT_FALSE(f.DBEdit1->Enabled());
  EXPECT_EQ(f.DBEdit1->EditMask(), "lll 9a99");  // the plant's state (GO)
  EXPECT_TRUE(f.Q_PedidosExpedidos->Locate("SEQUENCIAL_PEDIDO", 19004));
  EXPECT_FALSE(f.Q_PedidosExpedidos->Locate("SEQUENCIAL_PEDIDO", 19006));  // already on load list 1900

  // Answers are queued before the click, since the message box opens and must be answered while
  // the click is still running.
  dialogs.Answer(mrOk, "Não foi selecionado nenhum pedido para adicionar o Romaneio.");
  Clica(f.btnAdicionar);
  Seleciona(f.Q_PedidosExpedidos, {19001, 19003});
  Clica(f.btnAdicionar);
  // Added on its own so that the numbering shows: 19002 gets position 3, behind the two orders
  // already there, although its number lies between theirs.
  Seleciona(f.Q_PedidosExpedidos, {19002});
  Clica(f.btnAdicionar);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // newest order first in the grid, numbered again 1..n after the second add
  EXPECT_EQ(Montados(f.Q_Pedido_RomaneioTMP), QStringList({"19003:1", "19001:2", "19002:3"}));
  EXPECT_FALSE(f.Q_PedidosExpedidos->Locate("SEQUENCIAL_PEDIDO", 19001));
  // The number is already given while the load list exists only in the form's tables. It is kept
  // here because the release closes the assembled orders and the queries below still need it.
  const QString numero = f.Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->AsString();
  EXPECT_EQ(f.lblNumeroRomaneio->Caption(), "&Romaneio  - " + numero);
  EXPECT_EQ(f.Q_RomaneioTMP->FieldByName("FRETE")->AsString(), "9");  // the freight of the focused order
  EXPECT_TRUE(f.btnGravaRomaneio->Enabled());
  EXPECT_EQ(TelaFixture::Committed("select count(*) from kovra_ven.romaneio where sequencial_romaneio = " + numero),
            "0");  // nothing written before "Grava"

  // loading order: the first cannot go up, the last cannot go down
  f.Q_Pedido_RomaneioTMP->First();
  Clica(f.btnOrdemUp);
  f.Q_Pedido_RomaneioTMP->Last();
  Clica(f.btnOrdemDown);
  EXPECT_EQ(Montados(f.Q_Pedido_RomaneioTMP), QStringList({"19003:1", "19001:2", "19002:3"}));
  // Montados left the cursor on the first row, so the order is located again before it is moved.
  // Going up swaps it with its neighbour: 19002 from 3 to 2, 19001 from 2 to 3.
  f.Q_Pedido_RomaneioTMP->Locate("SEQUENCIAL_PEDIDO", 19002);
  Clica(f.btnOrdemUp);
  EXPECT_EQ(Montados(f.Q_Pedido_RomaneioTMP), QStringList({"19003:1", "19002:2", "19001:3"}));
  // Removing the first order closes the gap, 2 and 3 becoming 1 and 2, and the order goes back to
  // the expedited ones.
  Seleciona(f.Q_Pedido_RomaneioTMP, {19003});
  Clica(f.btnRemover);
  EXPECT_EQ(Montados(f.Q_Pedido_RomaneioTMP), QStringList({"19002:1", "19001:2"}));
  EXPECT_TRUE(f.Q_PedidosExpedidos->Locate("SEQUENCIAL_PEDIDO", 19003));

  f.Q_RomaneioTMP->Edit();
  // Replaces the 9 taken over from the focused order; this 0 is the last character of the
  // concatenated row checked after the release.
  f.Q_RomaneioTMP->FieldByName("CODIGO_MODALIDADE_FRETE")->SetAsInteger(0);
  f.Q_RomaneioTMP->FieldByName("PLACA_VEICULO")->SetAsString("RVD1F90");
  f.Q_RomaneioTMP->FieldByName("UF_PLACA")->SetAsString("GO");
  f.Q_RomaneioTMP->FieldByName("NUMERO_LACRE")->SetAsString("L-19001");
  f.Q_RomaneioTMP->Post();
  // the driver through the lookup, the carrier typed: both show their names
  dialogs.OnModal("F_PesquisaGlobal", [](TForm &form) {
    auto &p = static_cast<TF_PesquisaGlobal &>(form);
    for (p.Query->First(); p.Query->FieldByName("Código")->AsInteger() != 2; p.Query->Next()) {}
    p.B_OK->Click();
  });
  Clica(f.b_motorista);
  EXPECT_EQ(f.Q_RomaneioTMP->FieldByName("MOTORISTA_NOME")->AsString(), "CARLOS EDUARDO MENDES");
  // No Edit is needed here, as the driver's search left the dataset in its edit state. A value set
  // from code does not leave the control, so the exit handler, which fetches the carrier's name,
  // is called by hand.
  f.Q_RomaneioTMP->FieldByName("SEQUENCIAL_TRANSPORTADORA")->SetAsInteger(1);
  f.DBEdit2->OnExit(f.DBEdit2);
  EXPECT_FALSE(f.Q_RomaneioTMP->FieldByName("RAZAO_SOCIAL")->AsString().isEmpty());
  f.Q_RomaneioTMP->Post();
  // Moving to the second page also gives meaning to the later check that the release returns to
  // page 0.
  f.pgcRomaneio->SetActivePageIndex(1);
  Grab(&f, "montagem-romaneio");
  // Answering No must write nothing and keep the load list as it is, so the same click can be
  // repeated with Yes.
  dialogs.Answer(mrNo, "Deseja liberar o Romaneio para o Faturamento?");
  Clica(f.btnGravaRomaneio);
  EXPECT_EQ(Gravados(numero.toInt()), "");
  dialogs.Answer(mrYes, "Deseja liberar o Romaneio para o Faturamento?");
  Clica(f.btnGravaRomaneio);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // The same positions the grid showed, 19002 first and 19001 second, listed here by order number.
  EXPECT_EQ(Gravados(numero.toInt()), "19001:2 19002:1");
  // Reads as expedido 1, user FATURISTA, plate RVD1F90, state GO, seal L-19001 and freight
  // modality 0. A null in one of these columns would turn the whole text into null.
  EXPECT_EQ(TelaFixture::Committed("select expedido || usuario_visto || placa_veiculo || uf_placa || numero_lacre || "
                                   "codigo_modalidade_frete from kovra_ven.romaneio where sequencial_romaneio = " +
                                   numero),
            "1FATURISTARVD1F90GOL-190010");
  EXPECT_EQ(TelaFixture::Committed("select codigo_motorista || '/' || sequencial_transportadora from kovra_ven.romaneio "
                                   "where sequencial_romaneio = " + numero),
            "2/1");
  EXPECT_EQ(TelaFixture::Committed("select usuario_inclusao_romaneio from kovra_ven.pedido where sequencial_pedido = 19001"),
            "FATURISTA");
  // After the release the tab is back to a new, empty load list, and no transaction may be left
  // open on the shared connection.
  EXPECT_FALSE(f.Q_Pedido_RomaneioTMP->Active());
  EXPECT_EQ(f.edtRomaneio->Text(), "Novo");
  EXPECT_EQ(f.pgcRomaneio->ActivePageIndex(), 0);
  EXPECT_FALSE(f.btnGravaRomaneio->Enabled());
  EXPECT_FALSE(DataModule_Library->Database1->InTransaction());
}

// A carrier or a crew member typed on the transport tab whose entity is inactive is refused
// with its own message at the exit; the name stays beside the code for the clerk to correct.
TEST_F(MontagemRomaneioTest, AnInactiveCarrierOrCrewMemberIsRefusedAtTheExit) {
  TF_Faturamento &f = Aba();
  // Adding an order gives the load list the header row that the transport edits below write to.
  Seleciona(f.Q_PedidosExpedidos, {19001});
  Clica(f.btnAdicionar);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // Each case pairs an edit with an inactive code, the field that receives the name and the
  // message of that role. One inactive person, 21503, serves the driver and both assistants, so
  // the messages differ only by the edit that was left.
  const struct {
    TDBEdit *edit;
    int codigo;
    const char *nome, *mensagem;
  } casos[] = {
      {f.DBEdit2, 21502, "RAZAO_SOCIAL",
       "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
      {f.DBEdit8, 21503, "MOTORISTA_NOME",
       "Atenção! Esse Motorista encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
      {f.DBEdit9, 21503, "ENTREGADOR_NOME",
       "Atenção! Esse Entregador 1 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
      {f.DBE_Entregador2, 21503, "ENTREGADOR_NOME2",
       "Atenção! Esse Entregador 2 encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
  };
  for (const auto &c : casos) {
    f.Q_RomaneioTMP->Edit();
    c.edit->Field()->SetAsInteger(c.codigo);
    dialogs.Answer(mrOk, QString::fromUtf8(c.mensagem));
    Application->Invoke(c.edit, [&] { c.edit->OnExit(c.edit); });
    // No answer may be left over: this proves that the message really appeared, which the name
    // check alone would not show.
    EXPECT_EQ(dialogs.Pending(), 0) << c.mensagem;
    EXPECT_FALSE(f.Q_RomaneioTMP->FieldByName(c.nome)->AsString().isEmpty()) << c.nome;
    // Throws the refused code away, so that the next case starts from a header without it.
    f.Q_RomaneioTMP->Cancel();
  }
  // an active driver passes without a word
  f.Q_RomaneioTMP->Edit();
  f.DBEdit8->Field()->SetAsInteger(2);
  f.DBEdit8->OnExit(f.DBEdit8);
  EXPECT_EQ(f.Q_RomaneioTMP->FieldByName("MOTORISTA_NOME")->AsString(), "CARLOS EDUARDO MENDES");
}

// The vehicle steps run on one header row and depend on their order: the crew proposed by the
// truck is what the trailer must then leave alone.
TEST_F(MontagemRomaneioTest, AVehicleIsCheckedAndProposesItsCrewAndPlate) {
  TF_Faturamento &f = Aba();
  Seleciona(f.Q_PedidosExpedidos, {19001});
  Clica(f.btnAdicionar);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  TDataSet *t = f.Q_RomaneioTMP;
  // Sets the vehicle and leaves its edit without posting. The dataset stays in edit state, so a
  // refused vehicle needs a Cancel, and the fields cleared further down need no Edit of their own.
  auto sai = [&](int veiculo) {
    t->Edit();
    f.DBEdit7->Field()->SetAsInteger(veiculo);
    Application->Invoke(f.DBEdit7, [&] { f.DBEdit7->OnExit(f.DBEdit7); });
  };
  // Seven fields joined by slashes; an empty one shows as two slashes in a row.
  auto linha = [t] {
    QStringList v;
    for (const char *c : {"VEICULO_DESCRICAO", "CODIGO_MOTORISTA", "MOTORISTA_NOME", "CODIGO_ENTREGADOR", "ENTREGADOR_NOME",
                          "PLACA_VEICULO", "UF_PLACA"})
      v << t->FieldByName(c)->AsString();
    return v.join("/");
  };
  // refused: unknown and inactive vehicles
  for (const auto &[veiculo, mensagem] : {std::pair{99999, "Atenção! Veículo não localizado. Verifique!"},
                                          std::pair{21503, "Atenção! Veículo encontra-se Inativo no sistema. Verifique!"}}) {
    dialogs.Answer(mrOk, QString::fromUtf8(mensagem));
    sai(veiculo);
    EXPECT_EQ(dialogs.Pending(), 0) << mensagem;
    t->Cancel();
  }
  // the truck's standard crew and its plate
  sai(21501);
  // The description is cut at 30 characters: "TRUCK BAU REFRIGERADO - " takes 24 of them, which
  // leaves six of the seven characters of plate TRP1A21. The full plate comes in its own field.
  EXPECT_EQ(linha(), "TRUCK BAU REFRIGERADO - TRP1A2/21501/JOAO BATISTA MOTA/21502/PEDRO HENRIQUE SOUZA/TRP1A21/GO");
  // a crew the clerk named stays: the trailer's driver is not proposed over it
  t->FieldByName("PLACA_VEICULO")->Clear();
  sai(21502);
  // The plate cleared above stays empty: with the crew kept, the trailer's own plate, TRP2B22 in
  // the last step, is not filled in either.
  EXPECT_EQ(linha(), "CARRETA SIDER REFRIGERADA - TR/21501/JOAO BATISTA MOTA/21502/PEDRO HENRIQUE SOUZA//GO");
  // with nobody named, the trailer's driver alone
  for (const char *c : {"CODIGO_MOTORISTA", "CODIGO_ENTREGADOR"}) t->FieldByName(c)->Clear();
  // Clearing the codes from code leaves the names standing; the exit handlers of both edits bring
  // them in line before the vehicle is tried again.
  f.DBEdit8->OnExit(f.DBEdit8);
  f.DBEdit9->OnExit(f.DBEdit9);
  sai(21502);
  // Three slashes after the driver stand for an empty assistant code and an empty assistant name.
  EXPECT_EQ(linha(), "CARRETA SIDER REFRIGERADA - TR/21504/MARCOS VINICIUS ROCHA///TRP2B22/GO");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST_F(MontagemRomaneioTest, ZireveviOrdersNeverJoinAndAskOnlyWhenMixed) {
  TF_Faturamento &f = Aba();
  // alone: no question, and not added either
  Seleciona(f.Q_PedidosExpedidos, {19005});
  Clica(f.btnAdicionar);
  EXPECT_TRUE(f.Q_Pedido_RomaneioTMP->IsEmpty());
  // mixed: the question names it; No adds nothing, Yes adds the others
  Seleciona(f.Q_PedidosExpedidos, {19005, 19001});
  // The question names the order by another number than the one it is ticked by: 19005 appears as
  // 119005.
  dialogs.Answer(mrNo, "os pedidos 119005 não serão incluidos no romaneio");
  Clica(f.btnAdicionar);
  EXPECT_TRUE(f.Q_Pedido_RomaneioTMP->IsEmpty());
  // Nothing is ticked again here: after the No both orders are still selected, so the same click
  // asks the same question.
  dialogs.Answer(mrYes, "os pedidos 119005 não serão incluidos no romaneio");
  Clica(f.btnAdicionar);
  EXPECT_EQ(Montados(f.Q_Pedido_RomaneioTMP), QStringList({"19001:1"}));
  EXPECT_TRUE(f.Q_PedidosExpedidos->Locate("SEQUENCIAL_PEDIDO", 19005));
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// For a load list that is already stored, each add or remove reaches the orders' table with its
// own click, without btnGravaRomaneio. For a new one the same clicks stay in the form's tables
// until the release.
TEST_F(MontagemRomaneioTest, AnOpenLoadListTakesAndLosesOrdersAtOnce) {
  TF_Faturamento &f = Aba();
  ASSERT_TRUE(f.Q_RomaneiosNaoFaturados->Locate("SEQUENCIAL_ROMANEIO", "1900"));  // no plate yet: 'P'
  f.Q_RomaneiosNaoFaturados->First();
  EXPECT_EQ(f.Q_RomaneiosNaoFaturados->FieldByName("SEQUENCIAL_ROMANEIO")->AsString(), "Novo");
  // The key is text because the list also holds the row "Novo". Setting it from code loads
  // nothing, so the close-up handler that opens the chosen load list is called by hand.
  f.ComboRomaneio->SetKeyValue("1900");
  f.ComboRomaneio->OnCloseUp(f.ComboRomaneio);
  EXPECT_EQ(f.edtRomaneio->Text(), "1900");
  EXPECT_EQ(f.Q_RomaneioTMP->FieldByName("OBSERVACOES")->AsString(), "Rota sul");
  EXPECT_EQ(Montados(f.Q_Pedido_RomaneioTMP), QStringList({"19006:1"}));
  EXPECT_TRUE(f.btnGravaRomaneio->Enabled());

  Seleciona(f.Q_PedidosExpedidos, {19002});
  Clica(f.btnAdicionar);
  EXPECT_EQ(Gravados(1900), "19002:2 19006:1");
  Seleciona(f.Q_Pedido_RomaneioTMP, {19006});
  Clica(f.btnRemover);
  // The two numberings part here: the removal renumbers the grid, where 19002 becomes 1, while its
  // stored loading order stays at 2.
  EXPECT_EQ(Gravados(1900), "19002:2");
  EXPECT_EQ(Montados(f.Q_Pedido_RomaneioTMP), QStringList({"19002:1"}));
  EXPECT_TRUE(f.Q_PedidosExpedidos->Locate("SEQUENCIAL_PEDIDO", 19006));

  // No leaves the load list open on the tab; Yes closes it and returns the tab to "Novo".
  dialogs.Answer(mrNo, "Deseja cancelar a liberação do Romaneio?");
  Clica(f.btnCancelaRomaneio);
  EXPECT_TRUE(f.Q_Pedido_RomaneioTMP->Active());
  dialogs.Answer(mrYes, "Deseja cancelar a liberação do Romaneio?");
  Clica(f.btnCancelaRomaneio);
  EXPECT_FALSE(f.Q_Pedido_RomaneioTMP->Active());
  EXPECT_EQ(f.edtRomaneio->Text(), "Novo");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Releases one load list twice. The first try fails as a whole and must leave no row behind; the
// second succeeds although one of its orders is kept out.
TEST_F(MontagemRomaneioTest, ReleaseChecksRollBackOrKeepOrdersOut) {
  // mixed freight modalities stop the whole release
  db.Exec("update kovra_ven.parametros set validar_tipo_frete_romaneio = 1, utiliza_ordem_entrega = 1, "
          "valida_cliente_dev_romaneio = 1 where codigo_empresa = 1");
  // the debts the order browser's demo gives customer 1003 are settled here
  db.Exec("update kovra_fin.titulo_receber set data_baixa = current_date where sequencial_titulo_receber = 70001;"
          "update kovra_fin.cheque_pre set data_baixa = current_date where sequencial_cheque_pre = 70001");
  TF_Faturamento &f = Aba();
  Seleciona(f.Q_PedidosExpedidos, {19003, 19001});
  Clica(f.btnAdicionar);
  const int numero = f.Q_RomaneioTMP->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger();
  // The answers are queued in the order in which the release asks: first the confirmation, then
  // the refusal.
  dialogs.Answer(mrYes, "Deseja liberar o Romaneio para o Faturamento?")
      .Answer(IDOK, "Não podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes");
  Clica(f.btnGravaRomaneio);
  // The header must be gone as well as the orders' links to it, which shows that the whole release
  // was undone.
  EXPECT_EQ(TelaFixture::Committed(QString("select count(*) from kovra_ven.romaneio where sequencial_romaneio = %1")
                                       .arg(numero)),
            "0");
  EXPECT_EQ(Gravados(numero), "");
  EXPECT_TRUE(f.btnGravaRomaneio->Enabled());  // the tables keep their content
  EXPECT_EQ(f.Q_Pedido_RomaneioTMP->RecordCount(), 2);

  // one modality: the defaulting customer is refused, the supervisor admits the other
  Seleciona(f.Q_Pedido_RomaneioTMP, {19003});
  Clica(f.btnRemover);
  Seleciona(f.Q_PedidosExpedidos, {19004, 19002});
  Clica(f.btnAdicionar);
  EXPECT_EQ(Montados(f.Q_Pedido_RomaneioTMP), QStringList({"19001:1", "19004:2", "19002:3"}));
  db.Exec("update kovra_rh.funcionario set permite_cliente_dev_romaneio = 1 where username = 'SUPERVISOR'");
  // Gives customer 1002 a title two days overdue, so that two customers on the load list raise the
  // question and each can be answered differently.
  db.Exec("insert into kovra_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, parcela, "
          "codigo_cliente, data_emissao, data_vencimento, valor, id_especie_cobranca) values "
          "(19002, 1, 19002, 1, 1002, trunc(oracle.sysdate()) - 30, trunc(oracle.sysdate()) - 2, 90, 19001)");
  // After the confirmation each customer in default raises a question. No for 1004 keeps order
  // 19004 out; Yes for 1002 opens the login dialog, where the supervisor has to identify himself
  // before order 19002 is admitted.
  dialogs.Answer(mrYes, "Deseja liberar o Romaneio para o Faturamento?")
      .Answer(IDNO, "O cliente \"1004 - DISTRIBUIDORA NORTE ALIMENTOS LTDA\" possui título vencido desde " +
                        CurrentDate().addDays(-10).toString("dd/MM/yyyy"))
      .Answer(IDYES, "O cliente \"1002 - ATACADAO CENTRO OESTE LTDA\"")
      .OnModal("F_Login_Confirmacao", [](TForm &form) {
        auto &login = static_cast<TF_Login_Confirmacao &>(form);
        login.Usuario->SetText("supervisor");
        // Setting the text does not leave the edit, so the user's exit handler is called by hand
        // before the password is filled in.
        login.UsuarioExit(&login);
        login.Senha->SetText("supervisor");
        Clica(login.B_OK);
      });
  Clica(f.btnGravaRomaneio);
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // reversed: the highest loading order becomes 1
  EXPECT_EQ(Gravados(numero), "19001:2 19002:1");
  // The admitted order carries the name of the supervisor who authorised it, not that of the clerk
  // who released the load list.
  EXPECT_EQ(TelaFixture::Committed("select usuario_inclusao_romaneio from kovra_ven.pedido where sequencial_pedido = 19002"),
            "SUPERVISOR");
  EXPECT_EQ(TelaFixture::Committed("select count(*) from kovra_ven.pedido where sequencial_pedido = 19004 and "
                                   "sequencial_romaneio is null"),
            "1");
}

TEST_F(MontagemRomaneioTest, ReleaseWithoutOrdersOrParametersIsRefused) {
  TF_Faturamento &f = Aba();
  EXPECT_FALSE(f.btnGravaRomaneio->Enabled());  // no order on the load list: nothing to release
  Seleciona(f.Q_PedidosExpedidos, {19001});
  Clica(f.btnAdicionar);
  // Moves the parameter row to company 91, so that company 1 has none left. It happens only after
  // the load list is assembled, so it is the release that meets the missing row.
  db.Exec("update kovra_ven.parametros set codigo_empresa = 91 where codigo_empresa = 1");
  dialogs.Answer(mrYes, "Deseja liberar o Romaneio para o Faturamento?")
      .Answer(mrOk, "É necessário configurar o tipo da ordem do romaneio");
  Clica(f.btnGravaRomaneio);
  EXPECT_EQ(TelaFixture::Committed("select count(*) from kovra_ven.pedido where sequencial_pedido = 19001 and "
                                   "sequencial_romaneio is null"),
            "1");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Both delivery assistants come from the employees with an entity, searched by name from
// their search buttons or by F3 in their code edits; the chosen code shows its name and is
// released with the load list.
TEST_F(MontagemRomaneioTest, DeliveryAssistantsAreLookedUpByNameWithTheirButtonsOrF3) {
  TF_Faturamento &f = Aba();
  Seleciona(f.Q_PedidosExpedidos, {19001});
  Clica(f.btnAdicionar);
  QStringList oferecidos;
  auto escolhe = [&](int codigo) {
    // Serves one search only, so it is queued again before each button or key. The code is
    // captured by value because the handler runs after this function has returned; the list is
    // captured by reference so that the test can check what was offered.
    dialogs.OnModal("F_PesquisaGlobal", [&oferecidos, codigo](TForm &form) {
      auto &p = static_cast<TF_PesquisaGlobal &>(form);
      oferecidos.clear();
      for (p.Query->First(); !p.Query->Eof(); p.Query->Next()) oferecidos << p.Query->FieldByName("Código")->AsString();
      ASSERT_TRUE(p.Query->Locate("Código", codigo));
      p.B_OK->Click();
    });
  };
  // This first choice, made with the button, is replaced by 32400 through F3 below, so 21501 must
  // not appear in the released row.
  escolhe(21501);
  Clica(f.b_entregador);
  EXPECT_TRUE(oferecidos.contains("21502"));
  EXPECT_FALSE(oferecidos.contains("19001")) << "an employee without an entity is no deliverer";
  EXPECT_EQ(f.Q_RomaneioTMP->FieldByName("ENTREGADOR_NOME")->AsString(), "JOAO BATISTA MOTA");
  struct Tecla {
    TDBEdit *edit;
    TDBText *rotulo;
    int codigo;
    const char *campo, *nome;
  } teclas[] = {{f.DBE_Entregador2, f.lblEntregador2, 21502, "ENTREGADOR_NOME2", "PEDRO HENRIQUE SOUZA"},
                {f.DBEdit9, f.lblEntregador, 32400, "ENTREGADOR_NOME", "MARCOS ANTONIO PEREIRA"}};
  for (const Tecla &t : teclas) {
    escolhe(t.codigo);
    // A variable, not a literal, because a VCL key handler takes the key by reference and may
    // change it. The empty braces stand for no Shift, Ctrl or Alt.
    int key = VK_F3;
    Application->Invoke(t.edit, [&] { t.edit->OnKeyDown(t.edit, key, {}); });
    EXPECT_EQ(f.Q_RomaneioTMP->FieldByName(t.campo)->AsString(), t.nome);
    EXPECT_EQ(t.rotulo->Caption(), t.nome);
  }
  EXPECT_EQ(dialogs.Pending(), 0);
  dialogs.Answer(mrYes, "Deseja liberar o Romaneio para o Faturamento?");
  Clica(f.btnGravaRomaneio);
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(TelaFixture::Committed("select codigo_entregador || '/' || codigo_entregador2 from kovra_ven.romaneio r "
                                   "join kovra_ven.pedido p on p.sequencial_romaneio = r.sequencial_romaneio "
                                   "where p.sequencial_pedido = 19001"),
            "32400/21502");
}

// Needs neither form nor database, hence no fixture. A state such as GO gets a blank after the
// three letters, while "EX" and an empty state do not. The "a" position accepts a letter or a
// digit, so RVD1F90 fits as RVD 1F90.
TEST(MascaraPlaca, BrazilianStatesTakeTheBlank) {
  EXPECT_EQ(MascaraPlaca("GO"), "lll 9a99");
  EXPECT_EQ(MascaraPlaca("TO"), "lll 9a99");
  EXPECT_EQ(MascaraPlaca("EX"), "lll9a99");
  EXPECT_EQ(MascaraPlaca(""), "lll9a99");
}

}  // namespace
