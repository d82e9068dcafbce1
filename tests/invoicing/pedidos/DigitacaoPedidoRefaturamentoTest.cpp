// An occurrence report's goods invoiced again: the order put on the report's load list and
// filled with what is still to be invoiced, an item replaced by its composition, and the
// order undone when its link fails. The report screen is the test's own.
#include "DigitacaoPedidoFixture.h"
#include "U_BoletimOcorrenciaRefaturamento.h"
#include "U_DigitacaoPedidoDetalhe.h"

namespace {

// The report screen: report 73001 of the head office, a vehicle and the indicator.
class TBoletimTeste : public TBoletimOcorrenciaTela {
public:
  explicit TBoletimTeste(const QString &veiculo) {
    boletim.reset(Consulta(nullptr, "SELECT ID_BOLETIM_OCORRENCIA_DEV, PENDENTE_REFATURAMENTO,"
                                    " CAST(NULL AS VARCHAR(3)) DESC_RAFATURAMENTO FROM KOVRA_VEN.BOLETIM_OCORRENCIA_DEV"
                                    " WHERE ID_BOLETIM_OCORRENCIA_DEV = 73001"));
    boletim->SetCachedUpdates(true);
    boletim->Open();
    this->veiculo.reset(Consulta(nullptr, "SELECT " + veiculo + " FROM DUAL"));
    this->veiculo->Open();
  }
  TDataSet *Boletim() override { return boletim.get(); }
  TDataSet *Veiculo() override { return veiculo.get(); }
  bool IndicadorVisivel() override { return indicador; }
  bool indicador = false;

private:
  std::unique_ptr<TQuery> boletim, veiculo;
};

const QString Veiculo = "'ABC1234' PLACA_VEICULO, 'SP' UF_PLACA, 'XYZ98' PLACA_CARRETA, NULL PLACA_CARRETA2,"
                        " NULL CODIGO_VEICULO, '55' NUMERO_LACRE, NULL SEQUENCIAL_TRANSPORTADORA";

class Refaturamento : public DigitacaoPedido {
protected:
  void SetUp() override {
    DigitacaoPedido::SetUp();
    // the head office returned one box of front quarter (80 kg, shipped by the reader) and
    // two boxes of offal (50 kg, shipped by hand); the plant traces re-invoiced goods
    db.Exec("UPDATE kovra_ven.parametros SET rastreabilidade_refaturamento = 1 WHERE codigo_empresa = 1");
    db.Exec("UPDATE kovra_ven.item_pedido SET modo_embarque = 'B', quantidade_faturamento = 2"
            " WHERE sequencial_item_pedido = 73005");
    db.Exec("INSERT INTO kovra_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_empresa, codigo_cliente,"
            " operacao, refaturamento, pendente_refaturamento, tipo_refaturamento) VALUES (73001, 1, 73001, 'D', 1, 1, 'T')");
    db.Exec("INSERT INTO kovra_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev,"
            " sequencial_pedido, sequencial_produto, codigo_unidade_medida, peso, quantidade, valor_unitario,"
            " sequencial_item_pedido) VALUES (73001, 73001, 70005, 1, 'KG', 80, 1, 21.5, 70006),"
            " (73002, 73001, 73003, 23001, 'CX', 50, 2, 80, 73005)");
  }
  void TearDown() override {
    F_BoletimOcorrencia = nullptr;
    DigitacaoPedido::TearDown();
  }

  // The order typed from the report screen.
  void Boletim(int numero, std::function<void(TF_DigitacaoPedidoDetalhe &)> passos) { Pedido(numero, passos, "BO"); }
  QString Itens(int pedido) const {
    return Committed(QString("SELECT string_agg(sequencial_produto || ':' || quantidade || modo_embarque || '/' ||"
                             " trava_qtde_item_refaturado || '/' || quantidade_expedido || '/' || quantidade_peso || '/' ||"
                             " coalesce(quantidade_faturamento::text, '-'), ' ' ORDER BY sequencial_produto)"
                             " FROM kovra_ven.item_pedido WHERE sequencial_pedido = %1 AND sequencial_produto <> 3")
                         .arg(pedido));
  }
};

// Order 73005 (the head office's, with 5 kg of picanha): its tax-authority situation could
// not be checked and the clerk goes on; the order goes on a new load list with the plates
// spaced, is closed, and gets the two products: the traced one locked and unshipped, the
// one shipped by hand with its figures. Again: nothing more. A second order joins the load
// list; once the first is invoiced, a third gets a new one.
TEST_F(Refaturamento, AReportsProductsGoOnItsLoadListAndItsOrder) {
  TBoletimTeste boletim(Veiculo);
  F_BoletimOcorrencia = &boletim;
  Boletim(73005, [&](TF_DigitacaoPedidoDetalhe &d) {
    EXPECT_TRUE(d.gbAdicionaItensBO->Visible());
    ASSERT_TRUE(d.B_AdicionaItens->Enabled());
    d.MainTable->FieldByName("SITUACAO_SINTEGRA")->SetAsString("N");
    dialogs.Answer(IDYES, "Não foi possível consultar o Cliente na Sefaz.");
    Clica(d.B_AdicionaItens);
    EXPECT_EQ(d.MainTable->FieldByName("SITUACAO_SINTEGRA")->AsString(), "F");
    Clica(d.B_AdicionaItens);
    Grab(&d, "pedido-boletim-itens");
  });
  const QString romaneio = Committed("SELECT sequencial_romaneio FROM kovra_ven.pedido WHERE sequencial_pedido = 73005");
  EXPECT_EQ(Committed("SELECT concat_ws('|', placa_veiculo, uf_placa, placa_carreta, numero_lacre, liberado, expedido,"
                      " usuario_visto) FROM kovra_ven.romaneio WHERE sequencial_romaneio = " + romaneio),
            "ABC 1234|SP|XYZ98|55|1|1|FATURISTA");
  EXPECT_EQ(Committed("SELECT fechado || '/' || ordem_carregamento FROM kovra_ven.pedido WHERE sequencial_pedido = 73005"),
            "1/0");
  EXPECT_EQ(Itens(73005), "1:80.0000L/1/0.0000/0.000/- 23001:2.0000B/0/2.0000/50.000/2.0000");
  GeraRomaneioRefaturamento(&boletim, 73001, 73001);
  EXPECT_EQ(Committed("SELECT sequencial_romaneio FROM kovra_ven.pedido WHERE sequencial_pedido = 73001"), romaneio);
  db.Exec("UPDATE kovra_ven.pedido SET situacao = 'F' WHERE sequencial_pedido IN (73001, 73005)");
  GeraRomaneioRefaturamento(&boletim, 73002, 73001);
  EXPECT_NE(Committed("SELECT sequencial_romaneio FROM kovra_ven.pedido WHERE sequencial_pedido = 73002"), romaneio);
  EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.boletim_pedido_refaturado WHERE id_boletim_ocorrencia_dev = 73001"),
            "3");
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

TEST(Placa, ASevenCharacterPlateIsSpacedAfterTheThird) {
  for (auto [placa, gravada] : {std::pair{"ABC1234", "ABC 1234"}, {" ABC1D23 ", "ABC 1D23"}, {"AB1234", "AB1234"},
                                {"ABC 1234", "ABC 1234"}, {"", ""}})
    EXPECT_EQ(FormataPlaca(placa), gravada) << placa;
}

// A load list that cannot be made undoes the order with the clerk's message; with the
// report's indicator shown the report stays pending, without it the report is no longer.
TEST_F(Refaturamento, AnOrderWhoseLinkFailsIsUndone) {
  for (bool indicador : {true, false}) {
    db.Exec("UPDATE kovra_ven.boletim_ocorrencia_dev SET pendente_refaturamento = 1 WHERE id_boletim_ocorrencia_dev = 73001");
    TBoletimTeste boletim("'ABC1234' PLACA_VEICULO, 'SP' UF_PLACA, 'X' PLACA_CARRETA, NULL PLACA_CARRETA2,"
                          " 'SEM CODIGO' CODIGO_VEICULO, NULL NUMERO_LACRE, NULL SEQUENCIAL_TRANSPORTADORA");
    boletim.indicador = indicador;
    F_BoletimOcorrencia = &boletim;
    const int pedido = indicador ? 73005 : 73001;
    Boletim(pedido, [&](TF_DigitacaoPedidoDetalhe &d) {
      dialogs.Answer(mrOk, "Não foi possível incluir o pedido. \nProblemas ao Gerar o Romaneio! \r");
      Clica(d.B_AdicionaItens);
    });
    EXPECT_EQ(Committed(QString("SELECT count(*) FROM kovra_ven.pedido WHERE sequencial_pedido = %1").arg(pedido)), "0");
    EXPECT_EQ(Committed("SELECT pendente_refaturamento FROM kovra_ven.boletim_ocorrencia_dev"
                        " WHERE id_boletim_ocorrencia_dev = 73001"),
              indicador ? "1" : "0");
    EXPECT_EQ(Committed("SELECT count(*) FROM kovra_ven.romaneio WHERE placa_veiculo = 'ABC 1234'"), "0");
    delete F_DigitacaoPedido;
    F_DigitacaoPedido = nullptr;
  }
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// An item replaced by its composition: the kit's products with no quantity nor price, sold
// as the kit was; a product without composition stays with the message.
TEST_F(Refaturamento, AnItemIsReplacedByTheProductsOfItsComposition) {
  db.Exec("UPDATE kovra_ven.item_pedido SET sequencial_produto = 72007, tipo_unidade_medida = 'U'"
          " WHERE sequencial_item_pedido = 73008");
  db.Exec("INSERT INTO kovra_ven.item_pedido SELECT (jsonb_populate_record(NULL::kovra_ven.item_pedido, to_jsonb(i)"
          " || '{\"sequencial_item_pedido\": 73099, \"sequencial_produto\": 1}'::jsonb)).*"
          " FROM kovra_ven.item_pedido i WHERE sequencial_item_pedido = 73008");
  TBoletimTeste boletim(Veiculo);
  F_BoletimOcorrencia = &boletim;
  Boletim(73005, [&](TF_DigitacaoPedidoDetalhe &d) {
    ASSERT_TRUE(d.Q_Item_Pedido->Locate("SEQUENCIAL_ITEM_PEDIDO", 73099));
    dialogs.Answer(mrOk, "Este produto não possui composição!");
    Clica(d.b_Composicao);
    ASSERT_TRUE(d.Q_Item_Pedido->Locate("SEQUENCIAL_ITEM_PEDIDO", 73008));
    Clica(d.b_Composicao);
    EXPECT_EQ(Committed("SELECT string_agg(sequencial_produto || ':' || quantidade || '/' || valor_unitario || '/' ||"
                        " tipo_unidade_medida || modo_embarque, ' ' ORDER BY sequencial_produto)"
                        " FROM kovra_ven.item_pedido WHERE sequencial_pedido = 73005"),
              "1:5.0000/59.90000/UL 72001:0.0000/0.00000/UB 72002:0.0000/0.00000/UB");
    EXPECT_EQ(d.Q_Item_Pedido->RecordCount(), 3);
    // the children have no price yet: leaving gives the order up
    dialogs.Answer(mrYes, "Há produto(s) com valor unitário zerado!");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
}

// Closing the order typed from the report hands the report back for re-invoicing: the order
// holds goods shipped by hand (the offal), so the report is pending again.
TEST_F(Refaturamento, ClosingFromTheReportLeavesItPendingReinvoicing) {
  TBoletimTeste boletim(Veiculo);
  F_BoletimOcorrencia = &boletim;
  const auto pendente = [this] {
    return Committed("SELECT pendente_refaturamento FROM kovra_ven.boletim_ocorrencia_dev"
                     " WHERE id_boletim_ocorrencia_dev = 73001");
  };
  Boletim(73005, [&](TF_DigitacaoPedidoDetalhe &d) {
    ASSERT_TRUE(d.gbAdicionaItensBO->Visible());
    Clica(d.B_AdicionaItens);
    db.Exec("UPDATE kovra_ven.boletim_ocorrencia_dev SET pendente_refaturamento = 0 WHERE id_boletim_ocorrencia_dev = 73001");
    ASSERT_EQ(d.B_FecharPedido->Caption(), "&Fechar");
    Clica(d.B_FecharPedido);
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(pendente(), "1");
}

// The report's load list got its plates and seal when the order went on it; the order closed
// from the report is reopened there all the same (outside the report a sealed load list keeps
// its orders closed).
TEST_F(Refaturamento, AnOrderClosedFromTheReportReopensThereThoughItsLoadListIsSealed) {
  TBoletimTeste boletim(Veiculo);
  F_BoletimOcorrencia = &boletim;
  db.Exec("UPDATE kovra_rh.funcionario SET permite_reabrir_pedido = 1 WHERE username = 'FATURISTA'");
  Boletim(73005, [&](TF_DigitacaoPedidoDetalhe &d) {
    Clica(d.B_AdicionaItens);
    Clica(d.B_FecharPedido);
  });
  ASSERT_EQ(Committed("SELECT p.fechado || '|' || r.numero_lacre FROM kovra_ven.pedido p JOIN kovra_ven.romaneio r"
                      " ON r.sequencial_romaneio = p.sequencial_romaneio WHERE p.sequencial_pedido = 73005"),
            "1|55");
  Boletim(73005, [&](TF_DigitacaoPedidoDetalhe &d) {
    ASSERT_TRUE(d.gbAdicionaItensBO->Visible());
    ASSERT_EQ(d.B_FecharPedido->Caption(), "&Reabrir");
    Clica(d.B_FecharPedido);
    EXPECT_EQ(d.B_FecharPedido->Caption(), "&Fechar");
    dialogs.Answer(mrNo, "Dados alterados");
  });
  EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
  EXPECT_EQ(Committed("SELECT fechado FROM kovra_ven.pedido WHERE sequencial_pedido = 73005"), "0");
  EXPECT_EQ(dialogs.Unexpected(), QStringList{});
}

}  // namespace
