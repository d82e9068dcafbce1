// The load-list screen of the branch of inputs (company 3), which loads by loading order and
// sells by team 15: its demo orders 70021-70023 put on load lists in batches that share a
// position, the cost-object check, the orders with picked batches that stay, and the send.
#include "DigitacaoPedidoFixture.h"
#include "C_PesquisaGlobal5.h"
#include "U_Adiciona_Pedido_Romaneio_Carregamento.h"
#include "U_DigitacaoPedidoSelecionaRomaneio.h"

namespace {

class RomaneioCarregamento : public DigitacaoPedido {
protected:
  // The browser on the branch's orders of today.
  TF_DigitacaoPedido &Filial() {
    TF_DigitacaoPedido &f = Tela();
    f.ComboEmpresa->SetKeyValue(3);
    f.ComboEmpresaCloseUp(f.ComboEmpresa);
    Clica(f.B_Localiza);
    return f;
  }
  void Abre(TF_DigitacaoPedido &f, std::function<void(TF_AdicionaPedidoRomaneioCarregamento &)> passos) {
    dialogs.OnModal("F_AdicionaPedidoRomaneioCarregamento", [passos](TForm &form) {
      auto &r = static_cast<TF_AdicionaPedidoRomaneioCarregamento &>(form);
      passos(r);
      r.Q_Pedido_Romaneio->Close();
      r.SetModalResult(mrCancel);
    });
    Clica(f.B_Carregamento);
  }
  // "pedido:position" of a load list's orders, by order.
  QString Posicoes(const QString &romaneio) const {
    return Committed("SELECT coalesce(string_agg(numero_pedido || ':' || ordem_carregamento, ',' ORDER BY numero_pedido),"
                     " '-') FROM kovra_ven.pedido WHERE sequencial_romaneio = " + romaneio);
  }
  // A load list of the clerk's, pending, with order 70023 at this position.
  void RomaneioPendente(int romaneio, int posicao) {
    db.Exec(QString("INSERT INTO kovra_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, usuario_visto,"
                    " codigo_modalidade_frete, expedido, situacao) VALUES (%1, 3, trunc(oracle.sysdate()),"
                    " trunc(oracle.sysdate()), 'FATURISTA', 0, 0, 'A')")
                .arg(romaneio));
    db.Exec(QString("UPDATE kovra_ven.pedido SET sequencial_romaneio = %1, ordem_carregamento = %2"
                    " WHERE sequencial_pedido = 70023")
                .arg(romaneio)
                .arg(posicao));
  }
};

TEST_F(RomaneioCarregamento, ABatchOnANewLoadListIsNumberedAndOnAChosenOneSharesItsPosition) {
  TF_DigitacaoPedido &f = Filial();
  Pesquisa(f, 0, "70021");  // the browser shows one order
  ASSERT_EQ(f.MainTable->RecordCount(), 1);
  QString romaneio;
  Abre(f, [&](TF_AdicionaPedidoRomaneioCarregamento &r) {
    EXPECT_EQ(r.Caption(), "-");
    EXPECT_EQ(r.b_Enviar->Name(), "b_Enviar");
    EXPECT_FALSE(r.chkMeusPedidos->Visible());
    // whatever the browser shows, the team's orders of the period that are not cancelled
    EXPECT_EQ(Coluna(r.Q_Pedidos, "NUMERO_PEDIDO"), (QStringList{"70021", "70022", "70023"}));
    r.Q_Pedidos->Locate("NUMERO_PEDIDO", 70022);
    EXPECT_EQ(r.Q_Pedidos->FieldByName("FRETE")->AsString(), "FOB");
    EXPECT_EQ(r.DBGrid1->ColumnByFieldName("DESCRICAO_COMPOSICAO"), nullptr);
    Seleciona(r.DBGrid1, {70021, 70022, 70023});
    Clica(r.b_Adiciona);
    romaneio = r.sequencial_romaneio;
    EXPECT_EQ(r.Label5->Caption(), "125,000 KG");
    EXPECT_FALSE(r.B_Sair->Enabled());
    EXPECT_TRUE(r.b_Enviar->Enabled());
    Grab(&r, "digitacao-pedido-romaneio-carregamento");
    // closing with the load list assembled does nothing, and says nothing
    TCloseAction acao = caHide;
    r.FormClose(&r, acao);
    EXPECT_EQ(acao, caNone);
    EXPECT_TRUE(r.Q_Pedido_Romaneio->Active());
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Posicoes(romaneio), "70021:1,70022:2,70023:3");

  // the same batch on a load list chosen in the dialog whose highest position is 5
  db.Exec("UPDATE kovra_ven.pedido SET sequencial_romaneio = NULL, ordem_carregamento = 0"
          " WHERE sequencial_romaneio = " + romaneio);
  RomaneioPendente(79001, 5);
  db.Exec("UPDATE kovra_rh.funcionario SET alterar_pedidos = 1 WHERE username = 'FATURISTA'");
  Abre(f, [&](TF_AdicionaPedidoRomaneioCarregamento &r) {
    dialogs.Answer(mrNo, "Deseja gerar um novo romaneio?");
    dialogs.OnModal("F_DigitacaoPedidoSelecionaRomaneio", [](TForm &form) {
      auto &d = static_cast<TF_DigitacaoPedidoSelecionaRomaneio &>(form);
      d.NumEdit1->SetText("79001");
      TelaFixtureAcesso::Clica(d.B_Sair);
    });
    Seleciona(r.DBGrid1, {70021, 70022});
    Clica(r.b_Adiciona);
    EXPECT_EQ(r.sequencial_romaneio, "79001");
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  // the highest position 5 plus the two of the batch, for both
  EXPECT_EQ(Posicoes("79001"), "70021:7,70022:7,70023:5");
}

TEST_F(RomaneioCarregamento, AnOpenLoadListTakesBatchesBehindItsOrdersAndAllOfferedOneByOne) {
  TF_DigitacaoPedido &f = Filial();
  QString romaneio;
  Abre(f, [&](TF_AdicionaPedidoRomaneioCarregamento &r) {
    Seleciona(r.DBGrid1, {70021});
    Clica(r.b_Adiciona);
    romaneio = r.sequencial_romaneio;
    // a batch of two added to the load list made here: both at the new number of orders
    Seleciona(r.DBGrid1, {70022, 70023});
    Clica(r.b_Adiciona);
    EXPECT_EQ(r.Label4->Caption(), "3");
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Posicoes(romaneio), "70021:1,70022:3,70023:3");

  // ">>" into a pending load list reopened under "Romaneio": each its own next position
  db.Exec("UPDATE kovra_ven.pedido SET sequencial_romaneio = NULL, ordem_carregamento = 0"
          " WHERE sequencial_romaneio = " + romaneio);
  RomaneioPendente(79002, 2);
  Abre(f, [&](TF_AdicionaPedidoRomaneioCarregamento &r) {
    EXPECT_TRUE(r.b_Romaneio->Visible());
    dialogs.OnModal("F_PesquisaGlobal5", [](TForm &form) {
      auto &p = static_cast<TF_PesquisaGlobal5 &>(form);
      ASSERT_TRUE(p.Query->Locate("Romaneio", 79002));
      TelaFixtureAcesso::Clica(p.B_OK);
    });
    Clica(r.b_Romaneio);
    EXPECT_TRUE(r.existe_romaneio);
    Clica(r.b_Adiciona_Todos);
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Posicoes("79002"), "70021:3,70022:4,70023:2");
}

TEST_F(RomaneioCarregamento, AnotherCostObjectRefusesTheWholeBatchAndPickedOrdersStayOnTheLoadList) {
  db.Exec("UPDATE kovra_ven.categoria_pedido SET codigo_objeto_custo = 7 WHERE sequencial_categoria_pedido = 2");
  db.Exec("UPDATE kovra_ven.pedido SET sequencial_categoria_pedido = 2 WHERE sequencial_pedido = 70022");
  db.Exec("UPDATE kovra_rh.funcionario SET alterar_pedidos = 1 WHERE username = 'FATURISTA'");
  RomaneioPendente(79003, 1);
  TF_DigitacaoPedido &f = Filial();
  Abre(f, [&](TF_AdicionaPedidoRomaneioCarregamento &r) {
    // on a chosen load list the batch would write each order's position first: it writes none
    const auto escolhe = [this] {
      dialogs.Answer(mrNo, "Deseja gerar um novo romaneio?");
      dialogs.OnModal("F_DigitacaoPedidoSelecionaRomaneio", [](TForm &form) {
        auto &d = static_cast<TF_DigitacaoPedidoSelecionaRomaneio &>(form);
        d.NumEdit1->SetText("79003");
        TelaFixtureAcesso::Clica(d.B_Sair);
      });
    };
    escolhe();
    dialogs.Answer(mrOk, "A categoria do pedido (70022) não possui o mesmo objeto de custo do romaneio!");
    Seleciona(r.DBGrid1, {70021, 70022});
    Clica(r.b_Adiciona);
    EXPECT_EQ(Posicoes("79003"), "70023:1");
    EXPECT_EQ(Committed("SELECT string_agg(coalesce(ordem_carregamento, 0)::text, ',' ORDER BY sequencial_pedido)"
                        " FROM kovra_ven.pedido WHERE sequencial_pedido IN (70021, 70022)"),
              "0,0");
    // the load list was never opened: the next add chooses it again
    escolhe();
    Seleciona(r.DBGrid1, {70021});
    Clica(r.b_Adiciona);
    EXPECT_EQ(Coluna(r.Q_Pedido_Romaneio, "NUMERO_PEDIDO"), (QStringList{"70023", "70021"}));
    // 70021 has a picked batch: "<<" leaves it and still closes the view
    db.Exec("INSERT INTO kovra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_pedido,"
            " sequencial_produto, peso) VALUES (79001, 70022, 70021, 5, 40)");
    r.Q_Pedido_Romaneio->Close();
    r.Q_Pedido_Romaneio->Open();
    r.Q_Pedido_Romaneio->Locate("NUMERO_PEDIDO", 70021);
    EXPECT_FALSE(r.b_Remove->Enabled());
    r.Q_Pedido_Romaneio->Locate("NUMERO_PEDIDO", 70023);
    EXPECT_TRUE(r.b_Remove->Enabled());
    Clica(r.b_Remove_Todos);
    EXPECT_FALSE(r.Q_Pedido_Romaneio->Active());
    EXPECT_TRUE(r.B_Sair->Enabled());
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Posicoes("79003"), "70021:2");
}

TEST_F(RomaneioCarregamento, SendsWithoutReadingTheDeliveryOrderAndEmptyingDeletesTheLoadList) {
  // the positions are never reversed here, whatever the company's delivery order says
  db.Exec("UPDATE kovra_ven.parametros SET utiliza_ordem_entrega = 1 WHERE codigo_empresa = 3");
  TF_DigitacaoPedido &f = Filial();
  QString enviado, vazio;
  Abre(f, [&](TF_AdicionaPedidoRomaneioCarregamento &r) {
    Seleciona(r.DBGrid1, {70021, 70022});
    Clica(r.b_Adiciona);
    enviado = r.sequencial_romaneio;
    r.Edit1->SetText("Carga dos insumos");
    dialogs.Answer(mrOk, "enviado para a expedição!");
    Clica(r.b_Enviar);
    EXPECT_FALSE(r.Q_Pedido_Romaneio->Active());
    EXPECT_TRUE(r.Edit1->Text().isEmpty());
    EXPECT_TRUE(r.B_Sair->Enabled());
    // a load list emptied order by order goes, unless the expedition refers to it
    Seleciona(r.DBGrid1, {70023});
    Clica(r.b_Adiciona);
    vazio = r.sequencial_romaneio;
    Seleciona(r.DBGrid2, {70023});
    Clica(r.b_Remove);
    EXPECT_FALSE(r.Q_Pedido_Romaneio->Active());
  });
  ASSERT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT expedido || '|' || observacoes FROM kovra_ven.romaneio WHERE sequencial_romaneio = " + enviado),
            "1|Carga dos insumos");
  EXPECT_EQ(Posicoes(enviado), "70021:1,70022:2");
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.romaneio WHERE sequencial_romaneio = " + vazio), "0");
}

}  // namespace
