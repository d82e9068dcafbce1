// An order spread over the stores of its client's network or over delivery dates, from the
// editor's boxes, tab and dialogs, and the child orders its closing makes.
#include "DigitacaoPedidoFixture.h"
#include "U_DigitacaoPedidoDetalhe.h"
#include "U_DigitacaoPedidoDetalheDistribuicaoFilho.h"
#include "U_DigitacaoPedidoDetalhesRedeLojas.h"

#include <cxGrid.h>

namespace {

class Distribuicao : public DigitacaoPedido {
protected:

  static void AbreAba(TF_DigitacaoPedidoDetalhe &d) {
    d.PageControl1->SetActivePage(d.tabDistribuicaoRede);
    Application->Invoke(d.PageControl1, [&] { d.PageControl1Change(d.PageControl1); });
  }
  // Ticks or unticks the store as the clerk clicks its box.
  static void Marca(TF_DigitacaoPedidoDetalhesRedeLojas &r, int loja) {
    ASSERT_TRUE(r.Q_RedesLojas->Locate("CODIGO_CLIENTE", loja)) << loja;
    const int linha = r.Q_RedesLojas->RecNo() - 1;
    Application->Invoke(&r, [&] { r.cxGridRedesLojasDBTV->UserClicked(linha, 0); });
  }
  // The lojas dialog opened by "Destinos", driven by `passos`, confirmed.
  void Destinos(TF_DigitacaoPedidoDetalhe &d, std::function<void(TF_DigitacaoPedidoDetalhesRedeLojas &)> passos) {
    dialogs.OnModal("F_DigitacaoPedidoDetalhesRedeLojas", [passos](TForm &form) {
      auto &r = static_cast<TF_DigitacaoPedidoDetalhesRedeLojas &>(form);
      passos(r);
      Clica(r.B_Adicionar);
    });
    Clica(d.btnDestinos);
  }
  // A quantity typed into the grid's cell of item row `linha` and distribution column `n`.
  static void Digita(TF_DigitacaoPedidoDetalhe &d, int linha, int n, const QString &valor) {
    TcxGridDBBandedTableView *g = d.cxGridDistribuicaoRede;
    int coluna = 0;
    for (TColumn *c : g->VisibleColumns()) {
      if (c->FieldName() == "QUANTIDADE_" + QString::number(n)) break;
      ++coluna;
    }
    g->UserEdited(linha, coluna, valor);
  }
  // The text the grid shows in item row `linha`, column of `campo`.
  static QString Mostrado(TF_DigitacaoPedidoDetalhe &d, int linha, const QString &campo) {
    return d.cxGridDistribuicaoRede->RowText(linha, d.cxGridDistribuicaoRede->ColumnByFieldName(campo));
  }
  QString Colunas(const QString &item) const {
    return Committed("SELECT concat_ws('|', codigo_cliente_1, quantidade_1, codigo_cliente_2, quantidade_2,"
                     " codigo_cliente_3, quantidade_3, codigo_cliente_4) FROM kovra_ven.pedido_distribuicao_rede"
                     " WHERE sequencial_item_pedido = " + item);
  }
};

// Network order 73001 of the head office: its stores chosen (the blocked one refused), its
// picanha of 10 kg split 4 + 6 with a further 1 refused, an item added later taking the
// same columns; closing makes one child order per store with a quantity, reopening takes
// them back.
TEST_F(Distribuicao, ANetworkOrderIsDistributedClosedIntoChildOrdersAndReopened) {
  db.Exec("UPDATE kovra_rh.funcionario SET permite_reabrir_pedido = 1 WHERE username = 'FATURISTA'");
  Pedido(73001, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_TRUE(d.ckbDistribuicaoRede->Checked());
    EXPECT_TRUE(d.tabDistribuicaoRede->TabVisible());
    AbreAba(d);
    EXPECT_TRUE(d.btnDestinos->Visible());
    EXPECT_FALSE(d.btnEntregas->Visible());
    Destinos(d, [&](TF_DigitacaoPedidoDetalhesRedeLojas &r) {
      EXPECT_EQ(Coluna(r.Q_RedesLojas, "CODIGO_CLIENTE"), QStringList({"73001", "73002", "73003", "73004"}));
      EXPECT_EQ(r.Q_RedesLojas->Lookup("CODIGO_CLIENTE", 73004, "DESC_SIT_CLIENTE").toString(), "Bloqueado");
      dialogs.Answer(mrOk, "ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.");
      Marca(r, 73004);
      EXPECT_EQ(r.Q_RedesLojas->Lookup("CODIGO_CLIENTE", 73004, "SELECIONADO").toInt(), 0);
      for (int loja : {73002, 73003, 73001}) Marca(r, loja);
      Grab(&r, "pedido-distribuicao-lojas");
    });
    // one column per store, in the dialog's order, the same in every row
    EXPECT_EQ(Colunas("73001"), "73001|73002|73003");
    EXPECT_EQ(Colunas("73002"), "73001|73002|73003");
    TColumn *primeira = d.cxGridDistribuicaoRede->ColumnByFieldName("QUANTIDADE_1");
    EXPECT_TRUE(primeira->Visible());
    EXPECT_EQ(primeira->Caption(), "73001\rREDE BOA MA");
    EXPECT_FALSE(d.cxGridDistribuicaoRede->ColumnByFieldName("QUANTIDADE_4")->Visible());
    Digita(d, 0, 1, "4");
    Digita(d, 0, 2, "6");
    // what is typed is in the item's unit, which the cells name: 4 of the 10 kg are 4 kg
    EXPECT_EQ(Mostrado(d, 0, "QUANTIDADE_1"), "4,000 KG");
    Digita(d, 0, 3, "1");
    EXPECT_EQ(falhas, QStringList({"Operação não permitida! A quantidade total distribuída não pode ultrapassar a "
                                   "quantidade do pedido. Por favor verifique."}));
    falhas.clear();
    d.PostaDistribuicaoRede();
    EXPECT_EQ(Mostrado(d, 0, "TOTAL_DISTRIBUIDO"), "10,000 KG");
    // the row as a whole is checked again when it is written
    dialogs.Answer(mrOk, "A quantidade total distribuída não pode ultrapassar a quantidade do pedido.");
    Application->Invoke(&d, [&] {
      d.Q_ItemDistribuicaoRede->Edit();
      d.Q_ItemDistribuicaoRede->FieldByName("QUANTIDADE_3")->SetAsFloat(0.5);
      d.Q_ItemDistribuicaoRede->Post();
    });
    d.Q_ItemDistribuicaoRede->Cancel();
    EXPECT_EQ(Committed("SELECT concat_ws('|', quantidade_1, quantidade_2, quantidade_3) FROM"
                        " kovra_ven.pedido_distribuicao_rede WHERE sequencial_item_pedido = 73001"),
              "4.000|6.000");
    // an item another workstation added meanwhile takes the order's columns
    db.Exec("INSERT INTO kovra_ven.item_pedido SELECT (jsonb_populate_record(NULL::kovra_ven.item_pedido, to_jsonb(i)"
            " || '{\"sequencial_item_pedido\": 73099, \"sequencial_produto\": 1, \"tipo_unidade_medida\": \"U\"}'::jsonb)).*"
            " FROM kovra_ven.item_pedido i WHERE sequencial_item_pedido = 73002");
    AbreAba(d);
    EXPECT_EQ(Colunas("73099"), "73001|73002|73003");
    EXPECT_EQ(d.Q_ItemDistribuicaoRede->RecordCount(), 3);
    EXPECT_EQ(Mostrado(d, 2, "TOTAL_DISTRIBUIDO"), "0,000 UN");  // a unit item's quantities are units
    Grab(&d, "pedido-distribuicao-aba");
    Clica(d.B_FecharPedido);
  });
  EXPECT_EQ(Committed("SELECT string_agg(codigo_cliente || ':' || (SELECT string_agg(i.sequencial_produto || '=' ||"
                      " i.quantidade, ',') FROM kovra_ven.item_pedido i WHERE i.sequencial_pedido = p.sequencial_pedido),"
                      " ' ' ORDER BY codigo_cliente) FROM kovra_ven.pedido p WHERE sequencial_pedido_origem = 73001"),
            "73001:3=4.0000 73002:3=6.0000");
  // the alcatra and the added item are not distributed: the parent stays
  EXPECT_EQ(Committed("SELECT situacao || fechado FROM kovra_ven.pedido WHERE sequencial_pedido = 73001"), "A1");
  Pedido(73001, [&](TF_DigitacaoPedidoDetalhe &d) {
    Clica(d.B_FecharPedido);
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Fechar");
    dialogs.Answer(mrNo, "Dados alterados");
  });
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.pedido WHERE sequencial_pedido_origem = 73001"), "0");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// The dialog's writes: a store unticked frees its column and its quantities, the next
// store ticked takes the first free column; fifty stores at most, unticking and ticking
// counted; confirming with none ticked removes the whole distribution.
TEST_F(Distribuicao, StoresTakeTheFirstFreeColumnUpToFiftyAndNoneRemovesTheDistribution) {
  // 48 more stores of the network: 51 that may be ticked
  db.Exec("INSERT INTO kovra_fin.cliente SELECT (jsonb_populate_record(NULL::kovra_fin.cliente, to_jsonb(c) ||"
          " jsonb_build_object('codigo_cliente', 73100 + n, 'cgc', '33.444.555/' || lpad((100 + n)::text, 4, '0') || '-00',"
          " 'nome_fantazia', 'REDE BOA ' || n))).* FROM kovra_fin.cliente c, generate_series(1, 48) n"
          " WHERE c.codigo_cliente = 73002");
  db.Exec("INSERT INTO kovra_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido,"
          " codigo_cliente_1, quantidade_1, codigo_cliente_2, quantidade_2, codigo_cliente_3, quantidade_3)"
          " VALUES (73101, 73001, 73002, 2, 73003, 3, 73001, 1)");
  Pedido(73001, [&](TF_DigitacaoPedidoDetalhe &d) {
    AbreAba(d);
    Destinos(d, [&](TF_DigitacaoPedidoDetalhesRedeLojas &r) {
      Marca(r, 73003);  // out: column 2 is free
      Marca(r, 73101);  // takes column 2
    });
    EXPECT_EQ(Colunas("73001"), "73002|2.000|73101|73001|1.000");
    Destinos(d, [&](TF_DigitacaoPedidoDetalhesRedeLojas &r) {
      for (int n = 2; n <= 48; ++n) Marca(r, 73100 + n);  // the fiftieth is 73148
      dialogs.Answer(mrOk, "ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição.");
      Marca(r, 73003);
      Marca(r, 73148);  // unticked: forty-nine
      Marca(r, 73003);  // ticked: fifty again
    });
    EXPECT_EQ(Committed("SELECT count(DISTINCT c) FROM kovra_ven.pedido_distribuicao_rede d,"
                        " LATERAL (SELECT unnest(ARRAY[" + [] {
                          QStringList c;
                          for (int n = 1; n <= 50; ++n) c << QString("d.codigo_cliente_%1").arg(n);
                          return c.join(",");
                        }() + "]) c) x WHERE d.sequencial_item_pedido = 73002"),
              "50");
    Destinos(d, [&](TF_DigitacaoPedidoDetalhesRedeLojas &r) {
      for (r.Q_RedesLojas->First(); !r.Q_RedesLojas->Eof(); r.Q_RedesLojas->Next())
        if (r.Q_RedesLojas->FieldByName("SELECIONADO")->AsInteger() == 1) {
          const int linha = r.Q_RedesLojas->RecNo() - 1;
          Application->Invoke(&r, [&] { r.cxGridRedesLojasDBTV->UserClicked(linha, 0); });
        }
    });
    EXPECT_FALSE(d.cxGridDistribuicaoRede->Bands()->Items(1)->Visible());
  });
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.pedido_distribuicao_rede d JOIN kovra_ven.item_pedido i"
                      " USING (sequencial_item_pedido) WHERE i.sequencial_pedido = 73001"),
            "2");  // the rows stay, empty, as every load completes them
  EXPECT_EQ(Colunas("73001"), "");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Order 73002, split 12 + 8 over two dates: the network box is refused while the split is
// on; a date before the issue or already used is refused; a new date, confirmed, clears
// the quantities and lays the columns out in date order; a visit left by "&Sair" changes
// nothing; a 51st date is refused.
TEST_F(Distribuicao, DeliveryDatesAreCheckedAndTheirColumnsFollowTheDateOrder) {
  Pedido(73002, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_TRUE(d.ckbDistribuirPedidoFilho->Checked());
    EXPECT_EQ(d.tabDistribuicaoRede->Caption(), "Distribuição Pedido");
    d.ckbDistribuicaoRede->SetEnabled(true);
    dialogs.Answer(mrOk, "Para ativar a Distribuição de Rede o parâmetro Dividir em pedidos filhos");
    Application->Invoke(d.ckbDistribuicaoRede, [&] { d.ckbDistribuicaoRede->SetChecked(true); });
    EXPECT_FALSE(d.ckbDistribuicaoRede->Checked());
    AbreAba(d);
    EXPECT_TRUE(d.btnEntregas->Visible());
    const QDate hoje = CurrentDate();
    EXPECT_EQ(d.cxGridDistribuicaoRede->ColumnByFieldName("QUANTIDADE_2")->Caption(),
              hoje.addDays(3).toString("dd/MM/yyyy"));
    const auto data = [](TF_DigitacaoPedidoDetalheDistribuicaoFilho &e, const QDate &dia) {
      Application->Invoke(&e, [&] {
        e.B_Adiciona->Click();
        e.Q_Entregas->FieldByName("DATA_ENTREGA")->SetAsDateTime(QDateTime(dia, QTime()));
        e.Q_Entregas->Post();
      });
    };
    dialogs.OnModal("F_DigitacaoPedidoDetalheDistribuicaoFilho", [&](TForm &form) {
      auto &e = static_cast<TF_DigitacaoPedidoDetalheDistribuicaoFilho &>(form);
      dialogs.Answer(mrOk, "não pode ser menor que a data de Emissão " + hoje.toString("dd/MM/yyyy"));
      data(e, hoje.addDays(-1));
      Application->Invoke(&e, [&] { e.Q_Entregas->Cancel(); });
      dialogs.Answer(mrOk, "Atenção! A Data de Entrega " + hoje.addDays(3).toString("dd/MM/yyyy") + " já foi cadastrada.");
      data(e, hoje.addDays(3));
      Application->Invoke(&e, [&] { e.Q_Entregas->Cancel(); });
      data(e, hoje.addDays(2));
      EXPECT_EQ(Coluna(e.Q_Entregas, "ORDEM_ENTREGA"), QStringList({"1", "2", "3"}));
      Grab(&e, "pedido-distribuicao-entregas");
      dialogs.Answer(mrYes, "Este processo irá limpar as quantidades anteriores.");
      Clica(e.B_Confirma);
    });
    Clica(d.btnEntregas);
    EXPECT_EQ(Colunas("73003"), "73002|73002|73002");
    EXPECT_EQ(d.cxGridDistribuicaoRede->ColumnByFieldName("QUANTIDADE_2")->Caption(),
              hoje.addDays(2).toString("dd/MM/yyyy"));
    // a visit left without confirming
    dialogs.OnModal("F_DigitacaoPedidoDetalheDistribuicaoFilho", [&](TForm &form) {
      auto &e = static_cast<TF_DigitacaoPedidoDetalheDistribuicaoFilho &>(form);
      data(e, hoje.addDays(9));
      Clica(e.B_Sair);
    });
    Clica(d.btnEntregas);
    EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.pedido_distrib_rede_entrega WHERE sequencial_pedido = 73002"),
              "3");
    db.Exec("INSERT INTO kovra_ven.pedido_distrib_rede_entrega (id_pedido_distr_rede_entrega, sequencial_pedido,"
            " data_entrega) SELECT 73100 + n, 73002, trunc(oracle.sysdate()) + 10 + n FROM generate_series(1, 47) n");
    dialogs.OnModal("F_DigitacaoPedidoDetalheDistribuicaoFilho", [&](TForm &form) {
      auto &e = static_cast<TF_DigitacaoPedidoDetalheDistribuicaoFilho &>(form);
      dialogs.Answer(mrOk, "Atenção! É permitido gerar no máximo 50 entregas por pedido");
      Clica(e.B_Adiciona);
      Clica(e.B_Sair);
    });
    Clica(d.btnEntregas);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

}  // namespace
