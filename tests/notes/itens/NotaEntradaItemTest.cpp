// The item screen of an incoming invoice, opened from its header's "Adiciona" and
// "Modifica": what the clerk types, what the taxes and the unit cost become, what is refused
// and what reaches the database; and the item arithmetic by table.
#include "CabecalhoNotaEntrada.h"
#include "C_PesquisaGlobal.h"
#include "C_PesquisaGlobal2.h"
#include "TelaFixture.h"
#include "U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "U_MsgRegraNaoLocalizada.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Novo.h"
#include "U_ImpostoArredondamento.h"
#include "U_ImpostoItem.h"
#include "U_ImpostoMonofasico.h"
#include "U_ImpostoDifal.h"
#include "U_ImpostoDesoneracao.h"
#include "U_ImpostoCusto.h"

#include <QPainter>

#include <functional>

namespace {

TEST(NotaEntradaItemCalculo, RoundingsAreTheOnesTheirCallersName) {
  struct Caso {
    double valor;
    int casas;
    // `redondaValores` has a meaning only in rows with two places. The rows with 0 and 4 places
    // hold a filler 0 there, which the loop skips.
    double redonda, redondaValores;
  };
  for (const Caso &c : std::initializer_list<Caso>{
           {0.125, 2, 0.13, 0.12},
           {-0.125, 2, -0.13, -0.12},
           {0.375, 2, 0.38, 0.38},
           {1.005, 2, 1.01, 1.00},  // a decimal 1.005, not the binary 1.00499…
           {1234.5, 0, 1235, 0},
           {900.00005, 4, 900.0001, 0},
           {80.004, 2, 80.00, 80.00},
       }) {
    // The comparison allows a few units in the last place of a double, so what is tested is the
    // decimal chosen and not the exact bits of the result.
    EXPECT_DOUBLE_EQ(Redonda(c.valor, c.casas), c.redonda) << c.valor;
    if (c.casas == 2) EXPECT_DOUBLE_EQ(RedondaValores(c.valor), c.redondaValores) << c.valor;
  }
}

// Each base is checked apart from the value taken on it, because the values are expected with all
// their decimals: 3.25 % of 1,025.00 stays 33.3125. A rounding added inside one of these functions
// would show here before it reached a stored item.
TEST(NotaEntradaItemCalculo, TaxBasesAndValuesStayUnrounded) {
  // goods 1,000.00, freight 10.00, IPI 100.00; shares of a 50.00 discount and 30.00 expenses
  EXPECT_DOUBLE_EQ(BaseIPIItem(true, 1000, 15, 10, 100, 25, false), 1000);
  // The last flag leaves the discount out of the base. The goods are half of the note, so their
  // shares are 15.00 of the expenses and 25.00 of the discount: 1,000 + 15 + 10 - 25 gives 1,000
  // without the flag, and 1,000 + 15 + 10 gives 1,025 with it.
  EXPECT_DOUBLE_EQ(BaseIPIItem(true, 1000, 15, 10, 100, 25, true), 1025);
  // With the first flag off, the expected base contains the IPI: 1,000.00 + 100.00. The two cases
  // above pass the same 100.00 and do not add it.
  EXPECT_DOUBLE_EQ(BaseIPIItem(false, 1000, 0, 0, 100, 0, false), 1100);
  EXPECT_DOUBLE_EQ(ValorPercentual(10, 1000), 100);
  EXPECT_DOUBLE_EQ(ValorPercentual(3.25, 1025), 33.3125);
  EXPECT_DOUBLE_EQ(ValorPercentual(1.65, 1000), 16.5);
  EXPECT_DOUBLE_EQ(ValorPercentual(7.6, 1000), 76);
  EXPECT_DOUBLE_EQ(BasePisCofinsItem(1000, 15, 25, 10), 1000);
  // The ISS base adds the expenses' share and takes off the discount's: 1,000 + 15 - 25 = 990, and
  // 5 % of that is 49.50. The freight is not among its arguments, unlike those of the PIS/COFINS
  // base above.
  EXPECT_DOUBLE_EQ(ValorPercentual(5, BaseISSItem(1000, 15, 25, false)), 49.5);
  // Quantity, unit price and percentage of discount: 3 x 10.50 = 31.50, less 5 % = 29.925. The
  // third decimal must survive, since rounding is left to the caller.
  EXPECT_DOUBLE_EQ(ValorMercadoriaItem(3, 10.5, 5), 29.925);
  // the injunction: ICMS highlighted 18.00 on 100.00, the PIS flag only; then the fund 2.00
  double pis = 0, cofins = 0;
  // The four flags go in pairs: the first two take the highlighted ICMS out of the PIS and the
  // COFINS base, the third takes the fund out of the PIS base. Here the PIS base falls to 100 - 18
  // = 82 and the COFINS base stays at 100.
  AjustaBasesPisCofins(100, 18, 0, {true, false, false, false}, pis, cofins);
  EXPECT_DOUBLE_EQ(pis, 82);
  EXPECT_DOUBLE_EQ(cofins, 100);
  // The same two variables are passed again on purpose. The result is 100 - 2 = 98 and not 82 - 2
  // = 80, so the function writes its outputs from the base it is given and adds nothing to what
  // they held.
  AjustaBasesPisCofins(100, 18, 2, {false, false, true, false}, pis, cofins);
  EXPECT_DOUBLE_EQ(pis, 98);
  // A highlighted ICMS larger than the base, 18.00 against 10.00, must give a base of 0 and not
  // -8.00.
  AjustaBasesPisCofins(10, 18, 0, {true, true, false, false}, pis, cofins);
  EXPECT_DOUBLE_EQ(pis, 0);
  EXPECT_DOUBLE_EQ(ValorTotalItem(1000, 100, 45.67), 1145.67);
}

// Covers the two cost formulas side by side. With no box marked the cost is goods, IPI, freight
// and expenses' share less the discount's share: 1,000 + 100 + 10 + 15 - 25 = 1,100. The cases
// then take credits off that figure or add ST and DIFAL to it, so a case that fails alone points
// at its own box.
TEST(NotaEntradaItemCalculo, ItemCostTakesTheCreditsItsBoxesAskFor) {
  // products 2,000.00, discount 50.00, expenses 30.00; goods 1,000.00, freight 10.00, IPI 100.00
  auto item = [] {
    TCustoItem i;
    i.ValorMercadoria = 1000;
    i.ValorIPI = 100;
    i.ValorFrete = 10;
    i.TotalProdutosNota = 2000;
    i.DescontosNota = 50;
    i.DespesasNota = 30;
    i.AliquotaIPI = 10;
    i.AliquotaICMS = 12;
    i.ValorPis = 16.5;
    i.ValorCofins = 76;
    return i;
  };
  struct Caso {
    const char *nome;
    // A function and not a set of values, so that a case names only the fields in which it differs
    // from the common item; the last one throws the common item away and starts from an empty one.
    std::function<void(TCustoItem &)> muda;
    double custo;
  };
  // The ICMS credit is taken on the goods less their share of the discount: 12 % of 975 = 117. All
  // credits together give 1,100 - 100 - 117 - 16.50 - 76 = 790.50. A reduction of 20 leaves 93.60
  // of the ICMS credit, so with the ST added the cost is 1,100 - 93.60 + 45.67 = 1,052.07.
  for (const Caso &c : std::initializer_list<Caso>{
           {"all credits", [](TCustoItem &i) { i.CreditaIPI = i.CreditaICMS = i.CreditaPis = i.CreditaCofins = true; }, 790.50},
           {"none", [](TCustoItem &) {}, 1100.00},
           {"ICMS reduced 20 and ST",
            [](TCustoItem &i) {
              i.CreditaICMS = i.CreditaICMSST = true;
              i.ReducaoICMS = 20;
              i.ValorICMSST = 45.67;
            },
            1052.07},
           {"reduction 100 credits the unreduced value",
            [](TCustoItem &i) {
              i.CreditaICMS = true;
              // A reduction of 100 would leave no credit if applied as the 20 above is. The
              // expected cost shows the whole credit instead: 1,100 - 117 = 983.
              i.ReducaoICMS = 100;
            },
            983.00},
           {"retained ST",
            [](TCustoItem &i) {
              i.CreditaICMSST = true;
              // Only the retained value is filled here, while the case with the reduction fills
              // `ValorICMSST`. The same box must bring either one into the cost.
              i.ValorICMSSTRetido = 12.34;
            },
            1112.34},
           {"DIFAL with DIF (+)",
            [](TCustoItem &i) {
              i.ValorDifal = 60;
              i.CreditaDifal = true;
            },
            1160.00},
           {"DIFAL without DIF (+)", [](TCustoItem &i) { i.ValorDifal = 60; }, 1100.00},
           {"goods after an item discount",
            [](TCustoItem &i) {
              // The goods already come net of the item's own discount. Their share of the note's
              // 20.00 is 990 / 1,990 x 20 = 9.95, the ICMS credit is 12 % of 980.05 = 117.61, and
              // the cost is 980.05 - 117.61 = 862.44. The same note under the earlier formula
              // gives 871.16 below.
              i = TCustoItem{};
              i.ValorMercadoria = 990;
              i.TotalProdutosNota = 1990;
              i.DescontosNota = 20;
              i.AliquotaICMS = 12;
              i.CreditaICMS = true;
            },
            862.44},
       }) {
    TCustoItem i = item();
    c.muda(i);
    // `CalculaCustoItem` returns the cost of the whole line in cents. Dividing it by the stock
    // quantity is the separate step of `CustoUnitario`, checked at the end of this test.
    EXPECT_DOUBLE_EQ(CalculaCustoItem(i), c.custo) << c.nome;
  }
  // the first generation's import: the goods before the item discount, its share cut to 50.25,
  // the IPI credit still on the goods after it
  struct CasoAnterior {
    const char *nome;
    double ipi;
    double custo;
  };
  for (const CasoAnterior &c : std::initializer_list<CasoAnterior>{{"ICMS credited", 0, 871.16},
                                                                   {"IPI 10 % credited on 990.00, not 1,000.00", 10, 871.16}}) {
    // The goods go back to 990 + 10 = 1,000. Their share is 1,000 / 1,990 = 50.251256 %, cut to
    // 50.25 %, so they bear 10.05 of the 20.00 discount. From 989.95 comes a credit of 118.79,
    // which leaves 871.16.
    TCustoItem i;
    i.ValorMercadoria = 990;
    i.ValorDescontoItem = 10;
    i.TotalProdutosNota = 1990;
    i.DescontosNota = 20;
    i.AliquotaICMS = 12;
    i.CreditaICMS = true;
    i.AliquotaIPI = c.ipi;
    // For a rate of 10 this is 99.00, the IPI on 990.00. It enters the cost and leaves it again as
    // a credit, so both rows expect the same 871.16. A credit taken on 1,000.00 would be 100.00
    // and the result 870.16.
    i.ValorIPI = c.ipi * 9.9;
    i.CreditaIPI = c.ipi > 0;
    EXPECT_DOUBLE_EQ(CalculaCustoItemAnterior(i), c.custo) << c.nome;
  }
  // `TotalProdutosNota` stays at zero, which would be the divisor of the share. The 5.00 discount
  // is then ignored and the cost is the goods with the item discount put back: 90 + 10.
  TCustoItem semTotal;
  semTotal.ValorMercadoria = 90;
  semTotal.ValorDescontoItem = 10;
  semTotal.DescontosNota = 5;
  EXPECT_DOUBLE_EQ(CalculaCustoItemAnterior(semTotal), 100);  // a note without products shares nothing
  for (auto [valor, cortado] : std::initializer_list<std::pair<double, double>>{
           {50.251256, 50.25}, {0.129, 0.12}, {0.29, 0.29}, {12.3, 12.3}, {-1.239, -1.23}})
    EXPECT_DOUBLE_EQ(TruncaDuasCasas(valor), cortado) << valor;

  // the note discount's share is rounded half away from zero here
  TCustoItem pequeno;
  // Half of the note's products bears half of 0.25, which is 0.125. Rounded to 0.13 it leaves
  // 12.37; rounding to the even cent would take 0.12 and leave 12.38.
  pequeno.ValorMercadoria = 12.5;
  pequeno.TotalProdutosNota = 25;
  pequeno.DescontosNota = 0.25;
  EXPECT_DOUBLE_EQ(CalculaCustoItem(pequeno), 12.37);
  EXPECT_DOUBLE_EQ(CustoUnitario(790.5, 100), 7.905);
  // Without a stock quantity there is nothing to divide by, and the cost of the whole line is
  // returned as the unit cost.
  EXPECT_DOUBLE_EQ(CustoUnitario(1100, 0), 1100);
}

// Drives the real screens over a seeded database. `Abre` opens the note's header from the browser,
// `Item` opens the item screen from the header, and the lambda handed to each runs while its
// window is open. Checks on the stored row come after `Abre` returns and go through `Linha`.
class NotaEntradaItem : public TelaFixture {
protected:
  void SetUp() override {
    TelaFixture::SetUp();
    // Entry dates are made relative to the day of the run. The range covers the notes 102000 to
    // 102499 alone, so tests on other notes, such as 120001 or 120005, set their own entry date
    // first.
    db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada between 102000 and 102499");
    // Created without an owner, so `TearDown` has to delete it.
    browser = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    browser->Q_Nota_Entrada->Open();
  }
  void TearDown() override {
    // Undone in the reverse order of `SetUp`: the form and its open query go while the base
    // fixture is still standing.
    delete browser;
    TelaFixture::TearDown();
  }
  // The note opened for change in its header (CabecalhoNotaEntrada.h).
  void Abre(double nota, std::function<void(TF_Nota_Entrada_Detalhe_Novo &)> trabalha) {
    // The callback receives the open header and may open several items in it, one after another,
    // before the header is left.
    AbreCabecalhoNotaEntrada(*browser, dialogs, nota, trabalha);
  }
  // The item screen opened by the header's button, worked in and left as the work leaves it.
  void Item(TF_Nota_Entrada_Detalhe_Novo &f, TSpeedButton *botao,
            std::function<void(TF_Nota_Entrada_Detalhe_Item_Novo_Tela &)> trabalha) {
    // The handler has to be registered before the click, since the click is what opens the modal
    // form. The form is recognised by its name, and the cast to the screen's class depends on that
    // name belonging to it. The callback is copied into the handler, so it does not depend on this
    // function's parameter.
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Item_Novo", [trabalha](TForm &form) {
      trabalha(static_cast<TF_Nota_Entrada_Detalhe_Item_Novo_Tela &>(form));
    });
    Clica(botao);
  }
  // A value typed into an edit as the clerk types it: entered, changed, left.
  static void Digita(TDBEdit *e, const QVariant &v) {
    // Run through the application object and not called directly, with the edit as the source. The
    // edit and the value are captured by copy.
    Application->Invoke(e, [e, v] {
      if (e->OnEnter) e->OnEnter(e);
      e->DataSource()->DataSet()->FieldByName(e->DataField())->SetValue(v);
      if (e->OnExit) e->OnExit(e);
    });
  }
  // A new item's material, purchase quantity, unit price, CFOP and ICMS situation, typed.
  static void DigitaItem(TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t, double material, double quantidade, double preco,
                         double cfop, const QString &situacao) {
    Digita(t.DBEdit1, material);
    Digita(t.DBEdit13, quantidade);
    Digita(t.edtValorUnitario, preco);
    Digita(t.DBEdit18, cfop);
    Digita(t.DBEdit20, situacao);
  }
  QString Linha(const QString &colunas, const QString &condicao) {
    // PostgreSQL's `concat_ws` skips nulls along with their separator, so a null column shortens
    // the string and the comparison fails instead of matching by luck. Numerics print with the
    // scale of their column, which is why quantities read "10.000" and amounts "500.00". The
    // condition should select a single row.
    return Committed("select concat_ws('|', " + colunas + ") from kovra_mat.item_entrada where " + condicao);
  }

  TF_Nota_Entrada_Novo *browser = nullptr;
};

}  // namespace

// The full path of a new item: the material fills the descriptive fields, quantity and price make
// the goods, the situations and rates make the taxes, and saving adds exactly one row. The fields
// are checked on the screen as they appear and once more in the database, since a right value on
// the screen does not prove a right row.
TEST_F(NotaEntradaItem, ANewItemIsKeyedTaxedAndSavedFromTheHeader) {
  // Counted before the header opens, because the seeded note already has an item. The proof of the
  // save is one row more and not a fixed total.
  const QString antes = Committed("select count(*) from kovra_mat.item_entrada where sequencial_nota_entrada = 102001");
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAddItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      EXPECT_TRUE(t.B_Grava->Enabled());
      EXPECT_FALSE(t.PageControl1->Visible());  // the lower tabs are not built into the screen yet
      Digita(t.DBEdit1, 103);
      // The warehouse is filled by the material's exit; nothing in this test types it.
      EXPECT_EQ(t.MainTable->FieldByName("CODIGO_ALMOXARIFADO")->AsInteger(), 91001);
      EXPECT_FALSE(t.MainTable->FieldByName("NOME_MATERIAL")->AsString().isEmpty());
      // the material's unit and fiscal classification show as soon as it is typed
      EXPECT_EQ(t.MainTable->FieldByName("DESC_UNIDADE_ENTRADA")->AsString(),
                Committed("select u.descricao from kovra_mat.material m join kovra_mat.unidade_medida u "
                          "on u.codigo_unidade_medida = m.codigo_unidade_medida where m.codigo_material = 103"));
      EXPECT_EQ(t.MainTable->FieldByName("CODIGO_NCM")->AsString(),
                Committed("select cf.codigo_ncm from kovra_mat.material m join kovra_fis.classificacao_fiscal cf "
                          "on cf.id_classificacao_fiscal = m.id_classificacao_fiscal where m.codigo_material = 103"));
      Digita(t.DBEdit13, 10);
      // The purchase unit is left as the material proposes it, so 10 bought are 10 in stock. The
      // conversion by a chosen unit has a test of its own further down.
      EXPECT_EQ(t.MainTable->FieldByName("QUANTIDADE_UND")->AsFloat(), 10);
      Digita(t.edtValorUnitario, 50);
      EXPECT_EQ(t.MainTable->FieldByName("VALOR_MERCADORIA")->AsFloat(), 500);
      Digita(t.DBEdit18, 1102);
      EXPECT_EQ(t.MainTable->FieldByName("CODIGO_BASE_CREDITO")->AsInteger(), 0);
      Digita(t.DBEdit20, "000");
      EXPECT_EQ(t.dbDescricaoSituacao->Caption(), "Tributada integralmente");  // the register's text of 000
      Digita(t.edtAliquotaICMS, 12);
      Digita(t.DBEdit38, "03");
      Digita(t.DBEdit51, "50");
      Digita(t.edtAliquotaPis, 1.65);
      Digita(t.edtAliquotaCofins, 7.6);
      Grab(&t, "nota-entrada-item-novo");
      // The list names the controls whose text does not fit. Comparing with an empty list, and not
      // checking a flag, makes a failure print the names.
      EXPECT_EQ(TextosCortados(t.Widget()), QStringList());
      Clica(t.B_Grava);
    });
  });
  // Errors raised inside the screens are gathered in `falhas` and do not stop the test by
  // themselves, so each test has to look at the list after the windows are closed.
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Committed("select count(*) from kovra_mat.item_entrada where sequencial_nota_entrada = 102001").toInt(),
            antes.toInt() + 1);
  // ICMS 12 % of 500.00; PIS and COFINS unrounded on the goods; the unit cost less the ICMS
  // credit its situation marks (PIS/COFINS "50" does not enter the average cost)
  EXPECT_EQ(Linha("codigo_almoxarifado, quantidade_und, valor_mercadoria, base_calculo_icms, valor_icms_nfe, "
                  "base_calculo_pis, valor_pis_nfe, valor_cofins_nfe, valor_total, round(valor_unitario, 4)",
                  "sequencial_nota_entrada = 102001 and codigo_material = 103"),
            "91001|10.000|500.00|500.00|60.00|500.00|8.25|38.00|500.00|44.0000");
}

// Every caption of the item screen against the control it names: an edit's caption is its label,
// a box, group, button or tab shows its own; a release box tells its job in its hint.
TEST_F(NotaEntradaItem, EveryCaptionOfTheItemScreenIsTheOneItsControlShows) {
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAddItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      struct Caso {
        const char *controle, *texto;
      };
      // Each row names a control, not its label. Names that begin with "lbl", such as
      // `lblCustoMedio`, are labels that stand alone and show their own text.
      const Caso legendas[] = {
          {"F_Nota_Entrada_Detalhe_Item_Novo", "Detalhes Item Entrada"},
          {"DBEdit1", "Código Produto"}, {"lblEdit1", "Código Fabricante"}, {"cbTipoAplicacao", "Aplicação Direta"},
          {"edtNotaRemessa", "Nota Remessa"}, {"DBEdit11", "Almoxarifado"},
          {"DBEdit19", "Quantidade Caixas / Peças"}, {"DBEdit13", "Quantidade Compra"},
          {"DBEdit21", "Quantidade Estoque"}, {"edtValorUnitario", "Valor Unitário"}, {"DBEdit12", "Desconto"},
          {"edtValorMercadoria", "Valor Total"}, {"edtFrete", "Frete"}, {"edtValorIPI", "Valor IPI"},
          {"gbTributacao", "Tributação"}, {"DBEdit18", "CFOP"},
          {"btnVisualizaRegrasImpostos", "Visualizar Regras de Impostos"},
          {"tsICMS", "ICMS"}, {"tsMonofasica", "Tributação Monofásica"}, {"tsICMSST", "ICMS ST"}, {"tsIPI", "IPI"},
          {"tsPisCofins", "PIS/COFINS"}, {"tsISS", "ISS"}, {"tsIVA", "IVA"}, {"tsDIFAL", "DIFAL"},
          {"tsPrevidencia", "Previdência"},
          // ICMS
          {"DBEdit20", "Sit. Tributária ICMS"}, {"edtAliquotaICMS", "Alíquota"}, {"DBEdit16", "Aliquota Redução"},
          {"edtBaseICMS", "Base Cálculo"}, {"edtValorICMS", "Valor Imposto"}, {"edtICMSDiferido", "ICMS Diferido"},
          {"edtAliquotaDesoneracao", "Alíq. Desoneração"}, {"edtValorDesoneracao", "Valor Desoneração"},
          {"edtICMSDestacado", "ICMS Destacado Nota"}, {"ckbBaseICMSPauta", "Base ICMS Calculada com Pauta"},
          {"dbCheckImprimeObsLivros", "Imprime na OBS. dos Livros"}, {"DBEditCSTOBS", "CST Nota"},
          {"gbDiferencialAliquota", "Diferencial de Alíquota"}, {"edtAliquotaOrigem", "Alíquota Origem"},
          {"DBEdit37", "Aliq. ICMS Interno"}, {"edtDiferencialAliquota", "Diferencial Aliquota"},
          {"edtBaseDifal", "Base Cálculo"}, {"edtValorDifal", "Valor Dif. Alíquota"},
          // monophasic
          {"gbRetencaoMonofasica", "ICMS sujeito a Retenção"}, {"edtQBCMonoReten", "Base Cálculo"},
          {"edtAdRemReten", "Valor ad rem"}, {"edtVICMSMonoReten", "Valor ICMS"},
          {"edtPercentualDestino", "Percentual Destino"}, {"gbRetidoMonofasica", "ICMS Retido Anteriormente"},
          {"edtQBCMonoRet", "Base Cálculo"}, {"edtAdRemRet", "Valor ad rem"}, {"edtVICMSMonoRet", "Valor ICMS"},
          {"RdG_MotivoReducaoAdRem", "Motivo Redução ad rem"},
          // ICMS ST
          {"gbAproveitamentoCredito", "Aproveitamento de Crédito"},
          {"gbSemAproveitamentoCredito", "Sem Aproveitamento de Crédito"}, {"rgFormatoST", "Formato"},
          {"ckbBaseICMSSTPauta", "Base ICMS ST Calculada com Pauta"},
          // IPI
          {"DBEdit38", "Sit. Tributária"}, {"edtAliquotaIPI", "Alíquota"}, {"edtBaseIPI", "Base Cálculo"},
          {"edtValorIPINFe", "Valor Imposto"},
          // PIS/COFINS
          {"DBEdit51", "Situação Tributária"}, {"edtBaseCredito", "Base de Crédito"},
          {"edtTipoCredito", "Tipo de Crédito"}, {"edtCreditoPresumido", "Crédito Presumido"},
          {"edtAliquotaPis", "Alíquota PIS"}, {"edtBasePis", "Base Cálculo Pis"}, {"edtValorPis", "Valor PIS"},
          {"edtAliquotaCofins", "Alíquota COFINS"}, {"edtBaseCofins", "Base Cálculo COFINS"},
          {"edtValorCofins", "Valor COFINS"},
          // ISS and IVA
          {"edtBaseISS", "Base de Cálculo"}, {"edtAliquotaISS", "Alíquota ISS"}, {"edtValorISS", "Valor ISS"},
          {"edtIvaRubro", "Rubro"}, {"edtIvaAliquota", "Alíquota"}, {"edtIvaBase", "Base Cálculo"},
          {"edtIvaValor", "Valor Imposto"}, {"edtIvaInciso", "Inciso"}, {"edtIvaCaixa", "Casilla"},
          // DIFAL sharing
          {"edtDifalBaseDestino", "Base Calc. UF Término"}, {"edtDifalAliquotaDestino", "Alíquota UF Término"},
          {"edtDifalPartilha", "Percentual Partilha"}, {"edtDifalReducaoDestino", "Alíq. Redução UF Término"},
          {"edtDifalInterestadual", "Alíquota InterEstadual"}, {"edtDifalValorInicio", "Valor ICMS Início"},
          {"edtDifalValorDestino", "Valor ICMS Término"}, {"edtDifalPobreza", "% Combate Pobreza"},
          {"edtDifalValorPobreza", "Valor Combate Pobreza"}, {"btnCalcularDifal", "Calcular"},
          {"chkPossuiContribuicao", "Possui Retenção da Contribuição Previdenciária"},
          // stock and footer
          {"gbEstoque", "Estoque"}, {"lblCustoMedio", "Custo Médio Unitário"}, {"chkCreditaICMS", "ICMS (-)"},
          {"chkCreditaIPI", "IPI (-)"}, {"chkCreditaPIS", "PIS (-)"}, {"chkCreditaCOFINS", "COFINS (-)"},
          {"chkCreditaICMSST", "ICMS ST (+)"}, {"chkCreditaDifal", "DIF (+)"},
          {"chkNaoConsideraDesconto", "Não Considerar Desconto nos Impostos"},
          {"lblDespesas", "Despesas Acessórias"}, {"lblDescontoNota", "Desconto Nota"},
          {"TabSheet2", "Distribuição Financeira"}, {"tsLote", "Lote Validade"}, {"tsPatrimonio", "Patrimônio"},
          {"tsImportacao", "Importação"},
      };
      for (const Caso &c : legendas) {
        // The lookup goes in three steps: a component called "lbl" plus the name, then the form
        // itself if the name is its own, then the control. For `DBEdit1` the first step finds its
        // label; for `gbEstoque` it finds nothing and the group's own caption is compared.
        TComponent *rotulo = t.FindComponent(QString("lbl") + c.controle);
        auto *controle = dynamic_cast<TControl *>(rotulo ? rotulo
                                                         : t.Name() == c.controle ? &t : t.FindComponent(c.controle));
        // An absent control ends the loop at this point, with its name in the message. The
        // assertion returns from this lambda only; the statements after `Abre` still run.
        ASSERT_NE(controle, nullptr) << c.controle;
        EXPECT_EQ(controle->Caption(), c.texto) << c.controle;
      }
      const Caso dicas[] = {
          {"chkLiberadoICMS", "Alterar o valor do imposto"},
          {"chkLiberadaBaseICMS", "Alterar o valor da base de cálculo"},
          {"chkLiberadaValorDesoneracao", "Alterar o valor da Desoneração"},
          {"chkLiberadoIPI", "Alterar o valor do imposto"}, {"chkLiberadoPIS", "Alterar o valor do imposto"},
          {"chkLiberadoCOFINS", "Alterar o valor do imposto"}, {"chkLiberadoISS", "Alterar o valor do imposto"},
          {"CKLIBERABASEDIF", "Alterar o valor da base de cálculo diferencial aliquota"},
          {"CkB_Libera_qBCMonoReten", "Alterar o valor da base de cálculo"},
          {"CkB_LiberavICMSMonoReten", "Alterar o valor do imposto"},
      };
      for (const Caso &c : dicas)
        EXPECT_EQ(static_cast<TControl *>(t.FindComponent(c.controle))->Hint(), c.texto) << c.controle;
      // the differential is computed, never typed
      EXPECT_FALSE(t.edtDiferencialAliquota->Enabled());
      // each tax tab this item shows, laid out whole
      for (TTabSheet *aba : {t.tsICMS, t.tsICMSST, t.tsIPI, t.tsPisCofins, t.tsISS}) {
        ASSERT_TRUE(aba->TabVisible()) << aba->Name().toStdString();
        // The page has to be the active one before the picture and the check for cut texts, or
        // they would look at the page shown before it.
        t.pgcImpostos->SetActivePage(aba);
        Grab(&t, "nota-entrada-item-aba-" + aba->Name());
        EXPECT_EQ(TextosCortados(t.Widget()), QStringList()) << aba->Name().toStdString();
      }
      // The answer is queued before the click that raises the question. Answering no discards the
      // new item, so this test leaves no row behind.
      dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");  // a new item, left unsaved
      Clica(t.B_Sair);
    });
  });
  EXPECT_EQ(falhas, QStringList());
}

// The discount depends on three things: a parameter row for the company, its automatic flag and
// the product's PIS/COFINS substitution. Material 101 is marked as substituted and 103 is not, so
// each pair of results reads as an ordinary product followed by a substituted one.
TEST_F(NotaEntradaItem, ANewItemTakesTheCompanysCostDiscountButNotOnAProductOfPisCofinsSubstitution) {
  db.Exec("update kovra_ven.produto set substituicao_pis_cofins = 1 where codigo_material = 101");
  const auto desconto = [this](const char *parametros) {
    // The table is emptied in the same command that fills it, so a run does not inherit the
    // parameters of the run before.
    db.Exec(QString("delete from kovra_mat.parametro_materiais; %1").arg(parametros));
    QList<double> descontos;
    Abre(102001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
      Item(f, f.btnAddItem, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
        for (int material : {103, 101}) {
          // Both materials are typed into the same new item. The 2.5 that 103 received must be
          // taken back when 101 replaces it, so the 0 expected second also proves that nothing is
          // left over from the first.
          Digita(t.DBEdit1, material);
          descontos << t.MainTable->FieldByName("PERCENTUAL_DESCONTO")->AsFloat();
        }
        dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
        Clica(t.B_Sair);
      });
    });
    return descontos;
  };
  EXPECT_EQ(desconto("insert into kovra_mat.parametro_materiais (codigo_empresa, desconto_automatico_custo, "
                     "percentual_desconto_custo) values (1, 1, 2.5)"),
            (QList<double>{2.5, 0}));
  // The percentage is filled but the automatic flag is 0: the flag decides, and neither material
  // gets a discount.
  EXPECT_EQ(desconto("insert into kovra_mat.parametro_materiais (codigo_empresa, desconto_automatico_custo, "
                     "percentual_desconto_custo) values (1, 0, 2.5)"),
            (QList<double>{0, 0}));
  EXPECT_EQ(desconto(""), (QList<double>{0, 0}));
  EXPECT_EQ(falhas, QStringList());
}

// Each refusal is provoked and then mended by a valid value, so that the next one is reached with
// a single fault on the screen. Every expected message is queued just before the typing or the
// click that raises it.
TEST_F(NotaEntradaItem, RefusalsKeepTheFocusAndWriteNothing) {
  const QString antes = Committed("select count(*) from kovra_mat.item_entrada");
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAddItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      dialogs.Answer(mrOk, "Código Informado não é um material cadastrado!");
      Digita(t.DBEdit1, 999999);
      Digita(t.DBEdit1, 101);
      // This note's supplier is in the company's state, so a CFOP starting with 2, for purchases
      // from other states, is refused and 1102 is accepted.
      dialogs.Answer(mrOk, "Não pode utilizar este CFOP, pois não é de Dentro do Estado!");
      Digita(t.DBEdit18, 2102);
      Digita(t.DBEdit18, 1102);
      Digita(t.DBEdit13, 3);
      Digita(t.edtValorUnitario, 10);
      dialogs.Answer(mrOk, "O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços.");
      // The goods are 3 x 10.00 = 30.00, and a discount of 50.00 would make them negative. The
      // refused value must not stay in the item: the discount is back at 0 and the goods still at
      // 30.00.
      Digita(t.DBEdit17, 50);
      EXPECT_EQ(t.MainTable->FieldByName("VALOR_DESCONTO_ITEM")->AsFloat(), 0);
      EXPECT_EQ(t.MainTable->FieldByName("VALOR_MERCADORIA")->AsFloat(), 30);
      // The relief grosses the goods up by one minus the rate: at 10 % it divides by 0.90. At 100
      // % the divisor would be zero, so the rate is refused before the calculation.
      dialogs.Answer(mrOk, "A alíquota de desoneração do ICMS (100,00%) deve ser menor que 100%.");
      Digita(t.edtAliquotaDesoneracao, 100);
      Digita(t.edtAliquotaDesoneracao, 0);
      dialogs.Answer(mrOk, "Código Situação Tributária de ICMS não cadastrado");
      Digita(t.DBEdit20, "999");
      // The refused situation is on the ICMS tab, which must be the page in view so that the clerk
      // can see the field to correct.
      EXPECT_EQ(t.pgcImpostos->ActivePage(), t.tsICMS);
      Digita(t.DBEdit20, "000");
      Digita(t.DBEdit38, "03");
      // a retention without its service type is refused at the save
      t.MainTable->FieldByName("PREV_POSSUI_CONTRIBUICAO")->SetAsInteger(1);
      // These two are written straight to the dataset, which skips the edits' events. The check
      // under test belongs to the save and must find the missing service type by itself.
      t.MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsInteger(901);
      dialogs.Answer(mrOk, "Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço");
      Clica(t.B_Grava);
      dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
      Clica(t.B_Sair);
    });
  });
  // The whole table is counted and not just this note, so a row saved under any other note would
  // also be noticed.
  EXPECT_EQ(Committed("select count(*) from kovra_mat.item_entrada"), antes);
}

// A note in situation 'F' opens its item for reading. The buttons and the edit are checked first;
// then the dataset is changed behind the read-only edit, and leaving must throw that change away
// without a question. No answer is queued for one.
TEST_F(NotaEntradaItem, AClosedNoteOpensItsItemReadOnlyAndLeavingDiscards) {
  db.Exec("update kovra_mat.nota_entrada set situacao = 'F' where sequencial_nota_entrada = 102001");
  const QString antes = Linha("valor_mercadoria, valor_icms_nfe", "sequencial_item_entrada = 102001");
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAltItem, [](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      EXPECT_FALSE(t.B_Grava->Enabled());
      EXPECT_FALSE(t.B_Novo->Enabled());
      EXPECT_TRUE(t.edtValorMercadoria->ReadOnly());
      t.MainTable->FieldByName("VALOR_MERCADORIA")->SetAsFloat(1);
      Clica(t.B_Sair);
    });
  });
  EXPECT_EQ(Linha("valor_mercadoria, valor_icms_nfe", "sequencial_item_entrada = 102001"), antes);
}

// An item as the screen saved it: opened and left, nothing to ask and nothing written.
TEST_F(NotaEntradaItem, LeavingAnItemAsItWasOpenedAsksNothingAndAChangeAsksToSave) {
  const QString colunas = "quantidade_und, valor_mercadoria, icms, base_calculo_icms, valor_icms_nfe, valor_pis_nfe, "
                          "valor_icms_destacado_nfe, credita_icms, credita_pis, credita_cofins, valor_unitario";
  // Counts the questions raised since the start of the test. It is read again after each visit:
  // still 0 after a plain opening and leaving, then 1 after a changed quantity.
  const auto perguntas = [this] { return dialogs.Texts().filter("Dados alterados").size(); };
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAltItem, [](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) { Clica(t.B_Grava); });
  });
  ASSERT_EQ(falhas, QStringList());
  const QString gravado = Linha(colunas, "sequencial_item_entrada = 102001");
  Abre(102001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAltItem, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) { Clica(t.B_Sair); });
    EXPECT_EQ(perguntas(), 0);
    Item(f, f.btnAltItem, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      // The quantity is enough to make the item count as changed. The answer is no, so the row
      // must still equal the one saved at the start, recomputed columns included.
      Digita(t.DBEdit13, 50);
      dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
      Clica(t.B_Sair);
    });
    EXPECT_EQ(perguntas(), 1);
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha(colunas, "sequencial_item_entrada = 102001"), gravado);
}

// A tax value is either computed or released to the clerk by its box. The test releases the ICMS,
// shows that an edit left unchanged respects it, and then that a new quantity takes it back, since
// a value typed for 100 units no longer describes 50.
TEST_F(NotaEntradaItem, ChangingAnItemRecomputesWhatItsBoxesLeaveToTheComputation) {
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAltItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      EXPECT_TRUE(t.edtValorICMS->ReadOnly());
      // a released ICMS value is the clerk's and shown in yellow
      t.MainTable->FieldByName("LIBERADO_VALOR_ICMS_NFE1")->SetAsInteger(1);
      // The field was set from code, so the box's click handler is called by hand to make the edit
      // follow: writable and yellow.
      t.chkLiberadoICMSClick(t.chkLiberadoICMS);
      EXPECT_FALSE(t.edtValorICMS->ReadOnly());
      EXPECT_EQ(t.edtValorICMS->Color(), RGB(255, 255, 174));
      t.MainTable->FieldByName("VALOR_ICMS_NFE")->SetAsFloat(99);
      Digita(t.DBEdit16, 0);  // unchanged: nothing given back
      EXPECT_EQ(t.MainTable->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 99);
      Grab(&t, "nota-entrada-item-liberado");
      // a new quantity gives the value back to the computation
      Digita(t.DBEdit13, 50);
      EXPECT_EQ(t.MainTable->FieldByName("LIBERADO_VALOR_ICMS_NFE1")->AsInteger(), 0);
      // 50 units at the item's price of 10.00 make 500.00, and 12 % of that is 60.00. The 99.00
      // typed a moment ago must be gone together with the release flag.
      EXPECT_EQ(t.MainTable->FieldByName("VALOR_MERCADORIA")->AsFloat(), 500);
      EXPECT_EQ(t.MainTable->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 60);
      Clica(t.B_Grava);
    });
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("quantidade_und, valor_mercadoria, base_calculo_icms, valor_icms_nfe, valor_pis_nfe",
                  "sequencial_item_entrada = 102001"),
            "50.000|500.00|500.00|60.00|8.25");
}

// The cost of a material split over an invoice and its complements is the sum of their items over
// the quantity received. The chain is followed through the number and series of the complemented
// note, which are typed data and can point back at themselves, so the walk has to recognise a note
// it has already visited.
TEST_F(NotaEntradaItem, UnitCostWalksTheComplementChainAndStopsOnACycle) {
  // note 102008 complements 102001 (6101/1) with 50.00 more of the same material
  db.Exec("insert into kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
          "codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, "
          "situacao, origem, codigo_indice, importada, nota_complemento, serie_complemento) values "
          "(102008, 1, 6108, '1', 'NF', 100001, 102001, current_date - 2, current_date - 1, 50, 50, 'A', 'M', 1, 0, 6101, '1');"
          "insert into kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
          "codigo_almoxarifado, quantidade, quantidade_und, quantidade_conversao, unidade_entrada, valor_unitario_item, "
          "valor_total, valor_mercadoria, codigo_natureza_operacao, codigo_situacao_tributaria, situacao_tributaria_ipi, "
          "situacao_tributaria_pis, situacao_tributaria_cofins, utilizacao) values "
          "(102008, 102008, 101, 91001, 0, 0, 0, 'KG', 0, 50, 50, 1102, '040', '03', '70', '70', 'C')");
  // Opens the item and saves it untouched: saving alone recomputes the unit cost, so no field has
  // to be changed to bring in the complement.
  auto salva = [this](double nota) {
    Abre(nota, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
      Item(f, f.btnAltItem, [](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) { Clica(t.B_Grava); });
    });
  };
  // from either note: both items over the first note's stock quantity
  salva(102001);
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("round(valor_unitario, 4)", "sequencial_item_entrada = 102001"), "10.5000");

  // a note that complements its own complement would never end: refused naming the notes
  db.Exec("update kovra_mat.nota_entrada set nota_complemento = 6108, serie_complemento = '1' "
          "where sequencial_nota_entrada = 102001");
  const QString antes = Linha("valor_unitario", "sequencial_item_entrada = 102001");
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAltItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      Clica(t.B_Grava);
      // Guards the index in the next check: without a recorded failure there would be no first
      // element to read.
      ASSERT_FALSE(falhas.isEmpty());
      EXPECT_TRUE(falhas[0].contains("As notas complementares formam um ciclo (notas 102001, 102008"))
          << falhas[0].toStdString();
      // The expected failure is taken off the list, so that the check after the windows close
      // speaks of the closing alone.
      falhas.clear();
      Clica(t.B_Sair);
    });
  });
  EXPECT_EQ(falhas, QStringList());
  // The cost was read after the first save and before the refused one. Finding it unchanged shows
  // that the refusal came before the write.
  EXPECT_EQ(Linha("valor_unitario", "sequencial_item_entrada = 102001"), antes);
}

// An import uses the item screen's calculations on rows of the header's dataset without showing
// the screen. The instance the header owns is pointed at that dataset, and the test calls the two
// generations of the cost formula on the same row to show that each keeps its own result.
TEST_F(NotaEntradaItem, AMappingImportCostsTheHeadersItemRowsWithoutTheScreen) {
  // goods 990.00 after an item discount of 10.00; products 1,990.00, note discount 20.00, ICMS 12 credited
  db.Exec("update kovra_mat.nota_entrada set total_produtos = 1990, descontos = 20 where sequencial_nota_entrada = 102001;"
          "update kovra_mat.item_entrada set valor_mercadoria = 990, valor_desconto_item = 10, credita_icms = 1, "
          "credita_ipi = 0, credita_pis = 0, credita_cofins = 0, credita_icms_st = 0, reducao_icms = 0, valor_ipi = 0, "
          "valor_frete = 0 where sequencial_item_entrada = 102001");
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    TF_Nota_Entrada_Detalhe_Item_Novo *tela = F_Nota_Entrada_Detalhe_Item_Novo;  // the header's own
    ASSERT_TRUE(tela);
    TDataSet *i = f.Q_Item_Entrada;
    // The calculations read and write through `MainTable`. Without this assignment they would work
    // on the screen's own table and not on the header's rows.
    tela->MainTable = f.Q_Item_Entrada;
    ASSERT_TRUE(i->Locate("SEQUENCIAL_ITEM_ENTRADA", 102001));
    // A row that is being browsed must be left alone: the call may neither fail nor put the
    // dataset into edit. The caller decides when a row is open for change.
    tela->CalculaValorUnitarioCusto(&f);  // browsed, not edited: nothing
    EXPECT_EQ(i->State(), dsBrowse);
    i->Edit();
    tela->CalculaValorUnitarioCusto(&f);
    // 871.16 comes from the goods before the item discount, with the share of the note's discount
    // cut; 862.44 below comes from the goods after it, with the share rounded. Over 100 units they
    // differ by almost nine cents, so the two calls cannot stand in for each other.
    EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_UNITARIO")->AsFloat(), 8.7116);  // 871.16 over 100
    // The row receives the note's product total along with the cost. It is the divisor of the
    // discount's share.
    EXPECT_DOUBLE_EQ(i->FieldByName("TOTAL_PRODUTOS_NOTA")->AsFloat(), 1990);
    tela->Valor_Unitario(&f);
    EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_UNITARIO")->AsFloat(), 8.6244);  // the second generation's 862.44
    // The edit is dropped, so neither cost reaches the database.
    i->Cancel();
  });
  EXPECT_EQ(falhas, QStringList());
}

// "U" is the single base and "D" the double base. The function receives the base and value already
// computed elsewhere and splits the value between destination and origin, recomputing it when a
// reduction or a fund applies. It returns false when the rates leave no base to compute.
TEST(NotaEntradaItemCalculo, DifalSharingOnTheDestinationsRates) {
  // goods 1,000.00, interstate 12, destination 18; the database's single base 1,000.00 and
  // value 60.00, double base 1,073.17 and value 73.17
  struct Caso {
    const char *nome, *forma;
    // The first two numbers are inputs computed beforehand. The second line of numbers holds the
    // results in the order in which the checks below read them.
    double base, valor, destino, reducao, partilha, pobreza;
    double baseDestino, valorDestino, valorInicio, fundo, difal;
  };
  // A reduction of 10 turns the destination's 180 into 162, and 162 - 120 = 42; the fund is 2 % of
  // the reduced 900, or 18, and stays outside the single form's total. In the double form 880 /
  // 0.80 = 1,100, 20 % of it is 220, less 120 is 100, of which 20 are the fund and 80 the
  // destination's. Destination 99 plus fund 2 would pass 100, so the expected base divides by 0.01
  // alone: 88,000.
  for (const Caso &c : std::initializer_list<Caso>{
           {"single, all to the destination", "U", 1000, 60, 18, 0, 100, 0, 1000, 60, 0, 0, 60},
           {"single, 60 % share", "U", 1000, 60, 18, 0, 60, 0, 1000, 36, 24, 0, 60},
           {"single, reduction and fund", "U", 1000, 60, 18, 10, 100, 2, 1000, 42, 0, 18, 42},
           {"double without reduction or fund", "D", 1073.17, 73.17, 18, 0, 100, 0, 1073.17, 73.17, 0, 0, 73.17},
           {"double with fund", "D", 1073.17, 73.17, 18, 0, 100, 2, 1100, 80, 0, 20, 100},
           {"double, destination 99", "D", 1073.17, 73.17, 99, 0, 100, 2, 88000, 86980, 0, 20, 87000},
       }) {
    TPartilhaDifal r;
    ASSERT_TRUE(CalculaPartilhaDifal(c.forma, 1000, c.base, c.valor, c.destino, 12, c.reducao, c.partilha, c.pobreza, r))
        << c.nome;
    EXPECT_DOUBLE_EQ(r.BaseDestino, c.baseDestino) << c.nome;
    EXPECT_DOUBLE_EQ(r.ValorDestino, c.valorDestino) << c.nome;
    EXPECT_DOUBLE_EQ(r.ValorInicio, c.valorInicio) << c.nome;
    EXPECT_DOUBLE_EQ(r.Fundo, c.fundo) << c.nome;
    EXPECT_DOUBLE_EQ(r.Difal, c.difal) << c.nome;
  }
  // a destination rate of 100 leaves the double base nothing to gross up
  TPartilhaDifal r;
  // The divisor would be 1 - 1.00 = 0. The false result is what lets the screen refuse the rate
  // with a message and not store an infinite base.
  EXPECT_FALSE(CalculaPartilhaDifal("D", 1000, 1073.17, 73.17, 100, 12, 0, 100, 2, r));
}

// The supplier of this note is outside the state, which is what lets CFOP 2102 through and shows
// the DIFAL tab. The test follows the differential from the two rates to the cost, and then the
// sharing that "Calcular" works out on its own tab.
TEST_F(NotaEntradaItem, AnOutOfStateItemTakesItsDifalIntoTheCostOnlyWithDifPlus) {
  db.Exec("insert into kovra_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
          "codigo_fornecedor, sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, valor_total, "
          "situacao, origem, codigo_indice, importada) values "
          "(102009, 1, 6109, '1', 'NF', 102500, 102001, current_date - 2, current_date - 1, 1000, 1000, 'A', 'M', 1, 0);"
          "update kovra_mat.material set id_classificacao_fiscal = 1 where codigo_material = 101");
  Abre(102009, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAddItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      TDataSet *i = t.MainTable;
      Digita(t.DBEdit1, 101);
      Digita(t.DBEdit13, 100);
      Digita(t.edtValorUnitario, 10);
      Digita(t.DBEdit18, 2102);
      EXPECT_TRUE(t.tsDIFAL->TabVisible());
      Digita(t.DBEdit20, "000");
      Digita(t.edtAliquotaICMS, 12);
      Digita(t.DBEdit38, "03");
      Digita(t.DBEdit51, "70");
      Digita(t.DBEdit37, 18);
      Digita(t.edtAliquotaOrigem, 12);
      // 18 - 12 = 6 points, taken on the goods of 1,000.00: 60.00. The typed rates are enough and
      // no button is pressed for this part.
      EXPECT_EQ(i->FieldByName("DIFERENCIAL_ALIQUOTA")->AsFloat(), 6);
      EXPECT_EQ(i->FieldByName("BASE_DIFERENCIAL_ALIQUOTA")->AsFloat(), 1000);
      EXPECT_EQ(i->FieldByName("VALOR_DIFERENCIAL_ALIQUOTA")->AsFloat(), 60);
      // 1,000.00 less the ICMS credit; the DIFAL only once "DIF (+)" asks for it
      EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_UNITARIO")->AsFloat(), 8.8);
      // The box is clicked through its widget and not set through its field, so the handler that
      // recomputes the cost runs as it does for a clerk. 1,000 - 120 + 60 = 940 over 100 units
      // gives 9.40.
      qobject_cast<QAbstractButton *>(t.chkCreditaDifal->Widget())->click();
      EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_UNITARIO")->AsFloat(), 9.4);
      // the differential on the ICMS tab, shown and never typed
      EXPECT_FALSE(t.edtDiferencialAliquota->Enabled());
      Grab(&t, "nota-entrada-item-icms-diferencial");
      EXPECT_EQ(TextosCortados(t.Widget()), QStringList());
      // the destination's share
      t.pgcImpostos->SetActivePage(t.tsDIFAL);
      i->FieldByName("DIFAL_ALIQUOTA_ICMS_DESTINO")->SetAsFloat(100);
      i->FieldByName("DIFAL_ALIQUOTA_INTERESTADUAL")->SetAsFloat(12);
      i->FieldByName("DIFAL_PERCENTUAL_POBREZA")->SetAsFloat(2);
      // The supplier's form is changed while the item is open. The button must therefore read it
      // at the click: under 'D' the rate of 100 is refused, and after the return to 'U' the same
      // button computes.
      db.Exec("update kovra_mat.fornecedor set forma_calculo_difal = 'D' where codigo_fornecedor = 102500");
      dialogs.Answer(mrOk, "A alíquota interna da UF de destino (100,00%) deve ser menor que 100%.");
      Clica(t.btnCalcularDifal);
      db.Exec("update kovra_mat.fornecedor set forma_calculo_difal = 'U' where codigo_fornecedor = 102500");
      i->FieldByName("DIFAL_ALIQUOTA_ICMS_DESTINO")->SetAsFloat(18);
      i->FieldByName("DIFAL_PERCENTUAL_POBREZA")->SetAsFloat(0);
      // With a share of 60 the 60.00 of differential splits into 36.00 for the destination and
      // 24.00 for the origin.
      i->FieldByName("DIFAL_PERCENTUAL_PARTILHA")->SetAsFloat(60);
      Clica(t.btnCalcularDifal);
      EXPECT_EQ(i->FieldByName("DIFAL_VALOR_ICMS_DESTINO")->AsFloat(), 36);
      EXPECT_EQ(i->FieldByName("DIFAL_VALOR_ICMS_INICIO")->AsFloat(), 24);
      Grab(&t, "nota-entrada-item-difal");
      EXPECT_EQ(TextosCortados(t.Widget()), QStringList());
      Clica(t.B_Grava);
    });
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("base_diferencial_aliquota, valor_diferencial_aliquota, credita_diferencial_aliquota, "
                  "difal_valor_icms_destino, difal_valor_icms_inicio, round(valor_unitario, 4)",
                  "sequencial_nota_entrada = 102009"),
            "1000.00|60.00|1|36.00|24.00|9.4000");
}

// Under a category asking for occurrence reports the item keeps its stored DIFAL form (and its
// report's return reason is read); elsewhere the form comes from the rules (here the supplier's).
TEST_F(NotaEntradaItem, AnOccurrenceReportsItemKeepsItsDifalForm) {
  db.Exec("update kovra_mat.material set id_classificacao_fiscal = 1 where codigo_material = 101;"
          "update kovra_mat.fornecedor set forma_calculo_difal = 'U' where codigo_fornecedor ="
          " (select codigo_fornecedor from kovra_mat.nota_entrada where sequencial_nota_entrada = 102001);"
          // the report the item's material comes back on
          "update kovra_ven.produto set codigo_material = 101 where sequencial_produto = 1;"
          "update kovra_ven.boletim_ocorrencia_dev set sequencial_nota_entrada = 102001 where id_boletim_ocorrencia_dev = 100001");
  // a return's note names its customer
  for (const auto &[categoria, cliente, forma] : {std::tuple{102001, "null", "U"}, {100010, "1002", "D"}}) {
    SCOPED_TRACE(categoria);
    // The stored form is put back to 'D' in each round, because the first round saves 'U' over it.
    // The customer is needed for the second category and cleared for the first.
    db.Exec(QString("update kovra_mat.nota_entrada set sequencial_categoria_entrada = %1, codigo_cliente = %2"
                    " where sequencial_nota_entrada = 102001;"
                    "update kovra_mat.item_entrada set forma_calculo_difal = 'D' where sequencial_item_entrada = 102001")
                .arg(categoria)
                .arg(cliente));
    Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
      Item(f, f.btnAltItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
        // Typing the two rates makes the screen work out the differential, the step in which the
        // form could be replaced.
        Digita(t.DBEdit37, 18);
        Digita(t.edtAliquotaOrigem, 12);
        Clica(t.B_Grava);
      });
    });
    EXPECT_EQ(falhas, QStringList());
    // Emptied so that a failure of one category is not reported again under the next.
    falhas.clear();
    EXPECT_EQ(Linha("forma_calculo_difal", "sequencial_item_entrada = 102001"), forma);
  }
}

// The PIS/COFINS credit base is the clerk's to choose among those the item's CFOP allows.
TEST_F(NotaEntradaItem, TheCreditBaseIsChosenAmongThoseTheCfopAllows) {
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAltItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      t.pgcImpostos->SetActivePage(t.tsPisCofins);
      ASSERT_TRUE(t.edtBaseCredito->Enabled());
      // Lives in the item's lambda and is filled by reference from the lookup's handler. That is
      // sound because the lookup is modal and ends before this scope does.
      int oferecidas = 0;
      dialogs.OnModal("F_PesquisaGlobal2", [&oferecidas](TForm &f) {
        auto &l = static_cast<TF_PesquisaGlobal2 &>(f);
        oferecidas = l.Query->RecordCount();
        ASSERT_TRUE(l.Query->Locate("Código", 1));
        l.B_OK->Click();
      });
      t.edtBaseCredito->SetFocus();
      // F3 works on the focused edit, so the focus is given first. The key press returns once the
      // lookup is closed, and the checks after it see its choice.
      QTest::keyClick(t.edtBaseCredito->Widget(), Qt::Key_F3);
      EXPECT_EQ(oferecidas, 2);  // 0 and 1 for CFOP 1102
      EXPECT_EQ(t.MainTable->FieldByName("DESCRICAO_BASE_CREDITO")->AsString(), "Aquisição de bens para revenda");
      dialogs.Answer(mrOk, "Base de Crédito não permitido para o CFOP 1102! ");
      Digita(t.edtBaseCredito, 3);
      // A refused code keeps the clerk in the field, so the active control is still the edit
      // although its exit event has run.
      EXPECT_EQ(t.ActiveControl(), t.edtBaseCredito);
      Digita(t.edtBaseCredito, 0);
      EXPECT_EQ(t.MainTable->FieldByName("DESCRICAO_BASE_CREDITO")->AsString(), "Sem crédito");
      Digita(t.edtCreditoPresumido, 50);
      Clica(t.B_Grava);
    });
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("codigo_base_credito, credito_presumido_pis_cofins", "sequencial_item_entrada = 102001"), "0|50.0000");
}

// A material that comes back on the note's occurrence report is named as it was invoiced.
TEST_F(NotaEntradaItem, AMaterialOnTheNotesOccurrenceReportTakesItsInvoicedName) {
  db.Exec("update kovra_ven.produto set codigo_material = 101, descricao_faturamento = 'PICANHA DEVOLVIDA' "
          "where sequencial_produto = 1;"
          "update kovra_ven.boletim_ocorrencia_dev set sequencial_nota_entrada = 102001 where id_boletim_ocorrencia_dev = 100001");
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAddItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      Digita(t.DBEdit1, 101);
      EXPECT_EQ(t.MainTable->FieldByName("NOME_MATERIAL")->AsString(), "PICANHA DEVOLVIDA");
      Digita(t.DBEdit1, 103);  // not on the report
      EXPECT_EQ(t.MainTable->FieldByName("NOME_MATERIAL")->AsString(),
                Committed("select descricao from kovra_mat.material where codigo_material = 103"));
      dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
      Clica(t.B_Sair);
    });
  });
  EXPECT_EQ(falhas, QStringList());
}

// The guideline-price box only reads the item's modality, and only where occurrence reports apply.
TEST_F(NotaEntradaItem, TheGuidelinePriceBoxShowsTheItemsModalityOnlyUnderOccurrenceReports) {
  db.Exec("update kovra_mat.item_entrada set modalidade_icms = 1, modalidade_icms_st = 0 where sequencial_item_entrada = 102001");
  for (const int boletim : {0, 1}) {
    SCOPED_TRACE(boletim);
    db.Exec(QString("update kovra_mat.categoria_nota_entrada set solicitar_boletim_ocorrencia = %1 where "
                    "sequencial_categoria_entrada = (select sequencial_categoria_entrada from kovra_mat.nota_entrada "
                    "where sequencial_nota_entrada = 102001)")
                .arg(boletim));
    Abre(102001, [this, boletim](TF_Nota_Entrada_Detalhe_Novo &f) {
      Item(f, f.btnAltItem, [this, boletim](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
        // The flag of the category decides whether the boxes are seen and nothing more. Caption,
        // mark and read-only state are the same in both rounds.
        EXPECT_EQ(t.ckbBaseICMSPauta->Visible(), boletim == 1);
        EXPECT_EQ(t.ckbBaseICMSPauta->Caption(), "Base ICMS Calculada com Pauta");
        EXPECT_TRUE(t.ckbBaseICMSPauta->Checked());
        EXPECT_TRUE(t.ckbBaseICMSPauta->ReadOnly());
        // the ST base's own box, beside the ST values
        EXPECT_EQ(t.ckbBaseICMSSTPauta->Visible(), boletim == 1);
        EXPECT_EQ(t.ckbBaseICMSSTPauta->Caption(), "Base ICMS ST Calculada com Pauta");
        EXPECT_FALSE(t.ckbBaseICMSSTPauta->Checked());
        EXPECT_TRUE(t.ckbBaseICMSSTPauta->ReadOnly());
        // The pictures are taken only in the round where the boxes are visible.
        if (boletim == 1) {
          t.pgcImpostos->SetActivePage(t.tsICMS);
          Grab(&t, "nota-entrada-item-icms-pauta");
          EXPECT_EQ(TextosCortados(t.Widget()), QStringList());
          t.pgcImpostos->SetActivePage(t.tsICMSST);
          Grab(&t, "nota-entrada-item-icms-st-pauta");
          EXPECT_EQ(TextosCortados(t.Widget()), QStringList());
        }
        dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
        Clica(t.B_Sair);
      });
    });
  }
  EXPECT_EQ(Linha("modalidade_icms", "sequencial_item_entrada = 102001"), "1");
}

// Covers the quantities and the formulas of the single-phase ICMS without a screen. The tax here
// is a quantity times a rate in money per unit, not a percentage of the goods, so the unit
// conversion comes first: 2,500 kilos of a product taxed by the ton are 2.5. Unit names match in
// either case.
TEST(NotaEntradaItemCalculo, FuelIcmsBySituationRoundsHalfAwayFromZero) {
  EXPECT_DOUBLE_EQ(QuantidadeTributavel("kg", "TON", 2500), 2.5);
  // an incoming item in cubic metres of a product taxed by the kilo keeps its quantity
  EXPECT_DOUBLE_EQ(QuantidadeTributavelEntrada("mc", "KG", 40), 40);
  // A negative quantity gives 0 and not a negative taxable base.
  EXPECT_DOUBLE_EQ(QuantidadeTributavelEntrada("MC", "KG", -1), 0);
  EXPECT_DOUBLE_EQ(QuantidadeTributavelEntrada("KG", "TON", 2500), 2.5);
  struct Caso {
    const char *nome, *sufixo;
    double quantidade, adRem, mistura, adRemReten, destino, diferido, adRemRet;
    const char *anp;
    double base, valor, qBCReten, vICMSReten, op, dif, qBCRet, vICMSRet;
  };
  // For 015 the blend splits the quantity: 10 % of 1,000 leaves 900 at 1.20 = 1,080 and 100 at
  // 1.3456 = 134.56. A destination of 0.5 and one of 50 both mean half, 67.28. For 053, 1,200 of
  // operation less 30 % deferred is 840. For 061 the own base is zero and 1,000 x 1.10 is reported
  // as retained before.
  for (const Caso &c : std::initializer_list<Caso>{
           {"002 by the litre", "02", 1000, 1.2345, 0, 0, 0, 0, 0, "", 1000, 1234.50, 0, 0, 0, 0, 0, 0},
           {"002 by the ton", "02", 2.5, 150, 0, 0, 0, 0, 0, "", 2.5, 375, 0, 0, 0, 0, 0, 0},
           {"002 half a cent up", "02", 10, 0.1005, 0, 0, 0, 0, 0, "", 10, 1.01, 0, 0, 0, 0, 0, 0},
           {"015 with a blend", "15", 1000, 1.2, 10, 1.3456, 0, 0, 0, "", 900, 1080, 100, 134.56, 0, 0, 0, 0},
           {"015 destination 0.5", "15", 1000, 1.2, 10, 1.3456, 0.5, 0, 0, "420102004", 900, 1080, 100, 67.28, 0, 0, 0, 0},
           {"015 destination 50", "15", 1000, 1.2, 10, 1.3456, 50, 0, 0, "420102004", 900, 1080, 100, 67.28, 0, 0, 0, 0},
           {"053 deferred 30", "53", 1000, 1.2, 0, 0, 0, 30, 0, "", 1000, 840, 0, 0, 1200, 360, 0, 0},
           {"061 retained before", "61", 1000, 0, 0, 0, 0, 0, 1.1, "", 0, 0, 0, 0, 0, 0, 1000, 1100},
       }) {
    TMonofasico m;
    m.sufixo = c.sufixo;
    m.quantidadeTributavel = c.quantidade;
    m.casasBase = 4;
    // The rounding is handed in by the caller. With `Redonda` the third row's 10 x 0.1005 = 1.005
    // becomes 1.01; rounding to the even cent would give 1.00.
    m.arredonda = [](int casas, double v) { return Redonda(v, casas); };
    m.adRem = c.adRem;
    m.indiceMistura = c.mistura;
    m.adRemReten = c.adRemReten;
    m.percentualDestino = c.destino;
    m.icmsDiferido = c.diferido;
    m.adRemRet = c.adRemRet;
    m.codigoAnp = c.anp;
    // The input is left as it was and the results are read from the returned structure, which has
    // the same type. Reading them from `m` would show the fields as they were before the
    // calculation.
    const TMonofasico r = CalculaMonofasico(m);
    EXPECT_DOUBLE_EQ(r.base, c.base) << c.nome;
    EXPECT_DOUBLE_EQ(r.valorIcms, c.valor) << c.nome;
    EXPECT_DOUBLE_EQ(r.qBCMonoReten, c.qBCReten) << c.nome;
    EXPECT_DOUBLE_EQ(r.vICMSMonoReten, c.vICMSReten) << c.nome;
    EXPECT_DOUBLE_EQ(r.vICMSMonoOp, c.op) << c.nome;
    EXPECT_DOUBLE_EQ(r.vICMSMonoDif, c.dif) << c.nome;
    EXPECT_DOUBLE_EQ(r.qBCMonoRet, c.qBCRet) << c.nome;
    EXPECT_DOUBLE_EQ(r.vICMSMonoRet, c.vICMSRet) << c.nome;
  }
}

// A fuel item keyed from the start under 015. Its own rate comes from the register; the rate of
// the retained part, the destination's percentage and the reason are typed. Each of them
// recomputes the tax at once, so the values are checked after each step.
TEST_F(NotaEntradaItem, AFuelItemUnderSituation015TakesTheAdRemRatesOfItsEntryDate) {
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAddItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      TDataSet *i = t.MainTable;
      DigitaItem(t, 91101, 1000, 4, 1102, "015");  // biodiesel B100, blend 12 %, ANP 420105001
      EXPECT_TRUE(t.tsMonofasica->TabVisible());
      EXPECT_EQ(i->FieldByName("ICMS")->AsFloat(), 1.2);
      Digita(t.edtAdRemReten, 1.3456);
      // The blend of 12 % is taken from 1,000 litres: 880 at 1.20 is 1,056.00, and the other 120
      // at 1.3456 is 161.472, stored as 161.47.
      EXPECT_EQ(i->FieldByName("BASE_CALCULO_ICMS")->AsFloat(), 880);
      EXPECT_EQ(i->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 1056);
      EXPECT_EQ(i->FieldByName("QBCMONORETEN")->AsFloat(), 120);
      EXPECT_EQ(i->FieldByName("VICMSMONORETEN")->AsFloat(), 161.47);
      Digita(t.edtPercentualDestino, 50);
      // The half is taken on the unrounded product: 161.472 / 2 = 80.736, or 80.74. The same half
      // of 161.47 is 80.735, which sits on a tie and would leave the cent to the rounding rule.
      EXPECT_EQ(i->FieldByName("VICMSMONORETEN")->AsFloat(), 80.74);
      // the reduction's reason, "Outros" unless the clerk says otherwise
      EXPECT_TRUE(t.RdG_MotivoReducaoAdRem->Enabled());
      EXPECT_EQ(t.RdG_MotivoReducaoAdRem->ItemIndex(), 1);
      // The index in the group is not the stored code: choosing index 0 saves 1 in `motredadrem`,
      // as the row checked below shows.
      t.RdG_MotivoReducaoAdRem->ButtonClicked(0);
      Digita(t.DBEdit38, "03");
      Digita(t.DBEdit51, "70");
      t.pgcImpostos->SetActivePage(t.tsMonofasica);
      Grab(&t, "nota-entrada-item-combustivel-15");
      Clica(t.B_Grava);
    });
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe, qbcmonoreten, adremicmsreten, "
                  "vicmsmonoreten, percentual_indice_mistura, motredadrem",
                  "sequencial_nota_entrada = 102001 and codigo_material = 91101"),
            "015|1.2000|880.00|1056.00|120.0000|1.3456|80.74|12.0000|1");
}

// Runs one fuel product through three situations and checks two things for each: which fields are
// open to the clerk and which columns are stored. Situation 015, which opens the reason, has its
// own test above, so no row here expects the reason enabled.
TEST_F(NotaEntradaItem, EachFuelSituationOpensTheFieldsItTakesAndComputesItsIcms) {
  // biodiesel, 1,000 litres at the entry date's ad rem rate 1.2000; 053 is registered as deferred
  db.Exec("update kovra_fis.situacao_tributaria set diferimento = 1 where codigo_situacao_tributaria = '053'");
  struct Caso {
    const char *situacao;
    // Types whatever the situation asks for beyond the common fields: nothing for 002, the
    // deferred percentage for 053, the rate retained before for 061.
    std::function<void(TF_Nota_Entrada_Detalhe_Item_Novo_Tela &)> digita;
    bool diferido, adRemRet, motivo;
    const char *colunas, *gravado;
  };
  for (const Caso &c : std::initializer_list<Caso>{
           {"002", [](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &) {}, false, false, false,
            "icms, valor_icms_nfe, qbcmonoret, vicmsmonoret", "1.2000|1200.00|0.0000|0.00"},
           {"053", [](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) { Digita(t.edtICMSDiferido, 30); }, true, false, false,
            "icms, icms_diferido, vicmsmonoop, vicmsmonodif, valor_icms_nfe", "1.2000|30.0000|1200.00|360.00|840.00"},
           {"061", [](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) { Digita(t.edtAdRemRet, 1.1); }, false, true, false,
            "adremicmsret, qbcmonoret, vicmsmonoret, valor_icms_nfe", "1.1000|1000.0000|1100.00|0.00"},
       }) {
    SCOPED_TRACE(c.situacao);
    // Removes the item the round before saved. The final check selects by note and material and
    // would otherwise find more than one row.
    db.Exec("delete from kovra_mat.item_entrada where sequencial_nota_entrada = 102001 and codigo_material = 91101");
    Abre(102001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
      Item(f, f.btnAddItem, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
        DigitaItem(t, 91101, 1000, 4, 1102, c.situacao);
        EXPECT_TRUE(t.tsMonofasica->TabVisible());
        EXPECT_EQ(t.edtICMSDiferido->Enabled(), c.diferido);
        EXPECT_EQ(t.edtAdRemRet->Enabled(), c.adRemRet);
        EXPECT_EQ(t.RdG_MotivoReducaoAdRem->Enabled(), c.motivo);
        EXPECT_FALSE(t.edtAliquotaDesoneracao->Enabled());
        // Placed after the checks on the enabled fields, so that those see the state left by the
        // situation alone, and before the save, so that the typed rate enters the stored values.
        c.digita(t);
        Digita(t.DBEdit38, "03");
        Digita(t.DBEdit51, "70");
        t.pgcImpostos->SetActivePage(t.tsMonofasica);
        // The pointer is moved one character on to drop the leading zero: "002" names its picture
        // with "02".
        Grab(&t, QString("nota-entrada-item-combustivel-") + (c.situacao + 1));
        EXPECT_EQ(TextosCortados(t.Widget()), QStringList());
        Clica(t.B_Grava);
      });
    });
    EXPECT_EQ(falhas, QStringList());
    falhas.clear();
    EXPECT_EQ(Linha(c.colunas, "sequencial_nota_entrada = 102001 and codigo_material = 91101"), c.gravado);
  }
}

// A new fuel item moved from one single-phase situation to another keeps only what the new one
// uses; the tab follows the product, whatever the situation typed.
TEST_F(NotaEntradaItem, AFuelItemMovedToAnotherSituationKeepsOnlyTheColumnsItUses) {
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAddItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      DigitaItem(t, 91101, 1000, 4, 1102, "061");
      Digita(t.edtAdRemRet, 1.1);
      EXPECT_EQ(t.MainTable->FieldByName("VICMSMONORET")->AsFloat(), 1100);
      Digita(t.DBEdit20, "002");
      EXPECT_TRUE(t.tsMonofasica->TabVisible());
      Digita(t.DBEdit20, "000");
      EXPECT_TRUE(t.tsMonofasica->TabVisible());  // biodiesel stays a single-phase product
      Digita(t.DBEdit20, "002");
      Digita(t.DBEdit38, "03");
      Digita(t.DBEdit51, "70");
      Clica(t.B_Grava);
    });
    // A second item in the same opening of the header. It uses a fuel situation on a material that
    // is no fuel, the reverse of the first item's "000" on biodiesel, and the tab stays hidden.
    Item(f, f.btnAddItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      DigitaItem(t, 103, 10, 50, 1102, "002");
      EXPECT_FALSE(t.tsMonofasica->TabVisible());  // not a fuel
      dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
      Clica(t.B_Sair);
    });
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("icms, base_calculo_icms, valor_icms_nfe, adremicmsret, qbcmonoret, vicmsmonoret, motredadrem",
                  "sequencial_nota_entrada = 102001 and codigo_material = 91101"),
            "1.2000|1000.00|1200.00|0.0000|0.0000|0.00|9");
}

// Two switches have to agree: the supplier's injunction and the company's deduction for each tax.
// The PIS deduction is on and the COFINS one is off, so the same highlighted 120.00 changes one
// base, 1,000 - 120 = 880 and 1.65 % of it 14.52, and leaves the other at 1,000.
TEST_F(NotaEntradaItem, TheSuppliersInjunctionTakesTheHighlightedIcmsOutOfThePisBase) {
  db.Exec("update kovra_mat.fornecedor set liminar_excluir_icms_base_pis = 1 where codigo_fornecedor = 100001;"
          "update kovra_fis.empresa set deduz_icms_pis = 1, deduz_icms_cofins = 0 where codigo_empresa = 1");
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAltItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      Digita(t.edtICMSDestacado, 120);
      Clica(t.B_Grava);
    });
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("base_calculo_pis, valor_pis_nfe, base_calculo_cofins, valor_cofins_nfe",
                  "sequencial_item_entrada = 102001"),
            "880.00|14.52|1000.00|76.00");
}

// Under the injunction the poverty fund "Calcular" works out leaves the PIS base with the highlighted ICMS.
TEST_F(NotaEntradaItem, ThePovertyFundOfAnOutOfStateItemLeavesThePisBaseUnderTheInjunction) {
  // The CFOP is written directly to the row, because typing 2102 for this supplier within the
  // state would be refused. It is there to bring up the DIFAL tab, whose button computes the fund.
  db.Exec("update kovra_mat.fornecedor set liminar_excluir_icms_base_pis = 1 where codigo_fornecedor = 100001;"
          "update kovra_fis.empresa set deduz_icms_pis = 1, deduz_icms_cofins = 0, deduz_fecp_base_pis = 1, "
          "deduz_fecp_base_cofins = 0 where codigo_empresa = 1;"
          "update kovra_mat.item_entrada set codigo_natureza_operacao = 2102 where sequencial_item_entrada = 102001");
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAltItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      Digita(t.edtICMSDestacado, 120);
      // Checked before the fund exists, so that the two deductions can be told apart: 880 with the
      // highlighted ICMS alone and 860 once the fund of 2 % on 1,000.00 is taken off as well.
      EXPECT_EQ(t.MainTable->FieldByName("BASE_CALCULO_PIS")->AsFloat(), 880);
      ASSERT_TRUE(t.tsDIFAL->TabVisible());
      t.pgcImpostos->SetActivePage(t.tsDIFAL);
      Digita(t.edtDifalAliquotaDestino, 18);
      Digita(t.edtDifalInterestadual, 12);
      Digita(t.edtDifalPobreza, 2);
      // The fund is known only after this click. The PIS base must be recomputed by it or by the
      // save; a base worked out when the ICMS was typed would still be 880.
      Clica(t.btnCalcularDifal);
      Clica(t.B_Grava);
    });
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("difal_valor_combate_pobreza, base_calculo_pis, valor_pis_nfe, base_calculo_cofins, valor_cofins_nfe",
                  "sequencial_item_entrada = 102001"),
            "20.00|860.00|14.19|1000.00|76.00");
}

// An item stored with bases that ignore its highlighted ICMS: the screen's own check on showing,
// which asks for no recomputation, still adjusts them under the injunction.
TEST_F(NotaEntradaItem, TheHighlightedIcmsAdjustsThePisBaseEvenWhenNothingAsksForIt) {
  // The row is stored on purpose in a state that contradicts the switches: the highlighted ICMS is
  // 120.00, yet both bases are still 1,000.00.
  db.Exec("update kovra_mat.fornecedor set liminar_excluir_icms_base_pis = 1 where codigo_fornecedor = 100001;"
          "update kovra_fis.empresa set deduz_icms_pis = 1, deduz_icms_cofins = 0 where codigo_empresa = 1;"
          "update kovra_mat.item_entrada set valor_icms_destacado_nfe = 120, base_calculo_pis = 1000, "
          "base_calculo_cofins = 1000 where sequencial_item_entrada = 102001");
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    // Nothing is typed between opening and saving. The 880.00 found afterwards can come only from
    // the screen's own handling of the item, with no edit event to set it off.
    Item(f, f.btnAltItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) { Clica(t.B_Grava); });
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("base_calculo_pis, base_calculo_cofins", "sequencial_item_entrada = 102001"), "880.00|1000.00");
}

// Situation 010 charges the ST on this invoice and 060 says that it was charged before. They open
// opposite groups of fields, so each check has its counterpart in the second half: a field left
// enabled by mistake would let a clerk fill values that do not belong to the situation.
TEST_F(NotaEntradaItem, StChargedBeforeTakesItsFormatAndStWithCreditDoesNot) {
  Abre(102003, [this](TF_Nota_Entrada_Detalhe_Novo &f) {  // "010": ST with credit
    Item(f, f.btnAltItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      EXPECT_TRUE(t.DBEditBaseST->Enabled());
      EXPECT_FALSE(t.rgFormatoST->Enabled());
      EXPECT_FALSE(t.edtBaseSTRetido->Enabled());
      EXPECT_TRUE(t.gbAproveitamentoCredito->Enabled());
      EXPECT_FALSE(t.gbSemAproveitamentoCredito->Enabled());
      // the substitution base's reduction is the clerk's to type
      ASSERT_TRUE(t.DBEditReducaoST->Enabled());
      Digita(t.DBEditReducaoST, 30);
      Clica(t.B_Grava);
    });
  });
  Abre(102004, [this](TF_Nota_Entrada_Detalhe_Novo &f) {  // "060": charged before
    Item(f, f.btnAltItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      EXPECT_FALSE(t.DBEditBaseST->Enabled());
      EXPECT_FALSE(t.DBEditReducaoST->Enabled());
      EXPECT_TRUE(t.rgFormatoST->Enabled());
      EXPECT_FALSE(t.edtBaseSTRetido->Enabled());
      EXPECT_FALSE(t.gbAproveitamentoCredito->Enabled());
      EXPECT_TRUE(t.gbSemAproveitamentoCredito->Enabled());
      // The format is set through the field and its handler called by hand. The retained base
      // stays closed until a format is chosen, which is why it is checked just before and just
      // after.
      t.MainTable->FieldByName("FORMATO_ICMS_ST_RETIDO")->SetAsInteger(1);
      t.rgFormatoST->OnClick(t.rgFormatoST);
      EXPECT_TRUE(t.edtBaseSTRetido->Enabled());
      Digita(t.edtValorSTRetido, 12.34);
      t.pgcImpostos->SetActivePage(t.tsICMSST);
      Grab(&t, "nota-entrada-item-st-retido");
      Clica(t.B_Grava);
    });
  });
  EXPECT_EQ(falhas, QStringList());
  // The typed 12.34 is expected in two columns: the retained value and the item's general ST
  // value.
  EXPECT_EQ(Linha("formato_icms_st_retido, valor_icms_st_retido, valor_icms_st", "sequencial_item_entrada = 102004"),
            "1|12.34|12.34");
  EXPECT_EQ(Linha("aliquota_reducao_icms_st", "sequencial_item_entrada = 102003"), "30.0000");
}

// The method decides how a relief is treated and the item's data decide the amount. The result
// pairs an action with a value: write it, write it without the code, write it with a reason, clear
// what was there, or leave the item alone. Clearing and leaving both carry a value of 0 and differ
// in what happens to an old relief.
TEST(NotaEntradaItemCalculo, ReliefByTheBillingMethod) {
  struct Caso {
    const char *nome, *metodo;
    int tipo, resolucao, diferimento, tipoReducao;
    double aliquota, reducao, mercadoria, base;
    bool beneficio, suframa, suframaValido, orgao;
    TAcaoDesoneracaoEntrada acao;
    double valor;
    int motivo;
  };
  using A = TAcaoDesoneracaoEntrada;
  // An exempt item grosses its goods up: 900 / 0.90 x 10 % = 100. A taxed one without a resolution
  // takes 10 % of its base of 880, or 88. A reduced one takes the part cut from the base, 900 -
  // 720 = 180, and grosses that up to 200, giving 20. The SUFRAMA row also has the public agency
  // flag set, and its reason 7 shows which of the two wins.
  for (const Caso &c : std::initializer_list<Caso>{
           {"E, exempt, resolution", "METODO_E", 2, 1, 0, 0, 10, 0, 900, 900, true, false, false, false, A::Grava, 100, 9},
           {"E, no resolution", "METODO_E", 2, 0, 0, 0, 10, 0, 900, 900, true, false, false, false, A::Nada, 0, 9},
           {"M, taxed, no resolution", "METODO_M", 1, 0, 0, 0, 10, 0, 900, 880, true, false, false, false,
            A::GravaSemCodigo, 88, 9},
           {"M, reduced", "METODO_M", 1, 1, 0, 1, 10, 20, 900, 720, true, false, false, false, A::Grava, 20, 9},
           {"M, reduced without a reduction", "METODO_M", 1, 1, 0, 1, 10, 0, 900, 900, true, false, false, false,
            A::Limpa, 0, 9},
           {"M, deferred", "METODO_M", 1, 1, 1, 0, 10, 0, 900, 900, true, false, false, false, A::Grava, 100, 9},
           {"M, no benefit", "METODO_M", 2, 1, 0, 0, 10, 0, 900, 900, false, false, false, false, A::Limpa, 0, 9},
           {"H, public agency", "METODO_H", 1, 0, 0, 0, 12, 0, 1000, 1000, false, false, false, true, A::GravaMotivo,
            120, 8},
           {"M, SUFRAMA", "METODO_M", 1, 0, 0, 0, 12, 0, 1000, 1000, false, true, true, true, A::GravaMotivo, 120, 7},
           {"O, SUFRAMA out of date", "METODO_O", 2, 1, 0, 0, 10, 0, 900, 900, true, true, false, false, A::Nada, 0, 9},
           {"N: none", "N", 2, 1, 0, 0, 10, 0, 900, 900, true, false, false, false, A::Nada, 0, 9},
       }) {
    TDadosDesoneracaoEntrada d;
    d.Metodo = c.metodo;
    d.TipoTributacao = c.tipo;
    d.Resolucao = c.resolucao;
    d.Diferimento = c.diferimento;
    d.TipoReducao = c.tipoReducao;
    d.Aliquota = c.aliquota;
    d.Reducao = c.reducao;
    d.Mercadoria = c.mercadoria;
    d.Base = c.base;
    d.Beneficio = c.beneficio;
    d.TemSuframa = c.suframa;
    d.SuframaValido = c.suframaValido;
    d.OrgaoPublico = c.orgao;
    const TDesoneracaoEntrada r = CalculaDesoneracaoEntrada(d);
    // The cast makes a failure print the action as a number; the scoped enumeration has no printed
    // form of its own here.
    EXPECT_EQ(int(r.Acao), int(c.acao)) << c.nome;
    // A tolerance is used in place of the usual comparison because the grossed-up values come from
    // a division by a decimal such as 0.90, which a double does not hold exactly.
    EXPECT_NEAR(r.Valor, c.valor, 1e-9) << c.nome;
    // The reason belongs to `GravaMotivo`. In the other rows the 9 in the table is a filler and is
    // not compared.
    if (c.acao == A::GravaMotivo) EXPECT_EQ(r.Motivo, c.motivo) << c.nome;
  }
  // the credit rate the header stores: presumed 50 % of 1.65, else the rate itself
  EXPECT_DOUBLE_EQ(AliquotaCreditoPisCofins(50, 1.65) * 100, 0.825);
  EXPECT_DOUBLE_EQ(AliquotaCreditoPisCofins(0, 1.65) * 100, 1.65);
}

// Joins on the screen what the table above checks in isolation. Goods of 900.00 with 10 % of
// relief give 100.00 under METODO_E. The adjustment code expected in the item is not the benefit
// code inserted for the company: the two are different registers.
TEST_F(NotaEntradaItem, AReliefUnderTheCompanysBenefitTakesTheBillingMethodsFormAndTheStatesCode) {
  db.Exec("update kovra.config_kovra set calculo_faturamento = 'METODO_E';"
          "update kovra_fis.empresa set exige_beneficio_fiscal_icms = 1 where codigo_empresa = 1;"
          "insert into kovra_fis.empresa_beneficio_icms values (1, '040', 'GO800001');"
          "update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada = 120003;"
          "update kovra_mat.item_entrada set valor_mercadoria = 900, valor_unitario_item = 90, valor_total = 900, "
          "possui_resolucao_icms_sefaz = 1, motivo_desoneracao_icms = 9 where sequencial_item_entrada = 120003");
  Abre(120003, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAltItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      // The rate is the only thing typed. The value and the code must both follow from its exit
      // event, before the save.
      Digita(t.edtAliquotaDesoneracao, 10);
      TDataSet *i = t.MainTable;
      EXPECT_NEAR(i->FieldByName("VALOR_DESONERACAO")->AsFloat(), 100, 1e-9);
      EXPECT_EQ(i->FieldByName("COD_AJUSTE_ICMS_DESONERADO")->AsString(), "GO40000029");
      Clica(t.B_Grava);
    });
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("aliquota_desoneracao, valor_desoneracao, motivo_desoneracao_icms, cod_ajuste_icms_desonerado",
                  "sequencial_item_entrada = 120003"),
            "10.0000|100.00|9|GO40000029");
}

// Two conversions meet in one item: boxes into stock units, and the situation's rates into the
// credit rates stored with the item. The new fiscal classification carries a presumed credit of
// 50, so the stored rates are half of the ones shown on the screen: 0.825 for 1.65 and 3.80 for
// 7.60.
TEST_F(NotaEntradaItem, APurchaseUnitChosenFromTheListConvertsTheStockAndIsStoredWithTheCreditRates) {
  db.Exec("update kovra_fis.situacao_tributaria_pis_cofins set incide_custo_medio = 1 where codigo_situacao_pis_cofins = '50';"
          "insert into kovra_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, credito_presumido_pis_cofins) "
          "values (120001, '02013000', 50);"
          "update kovra_mat.material set id_classificacao_fiscal = 120001 where codigo_material = 103");
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAddItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      TDataSet *i = t.MainTable;
      Digita(t.DBEdit1, 103);
      // The list holds the material's own unit first and then the box. The choice that follows is
      // by position, so this check also fixes what index 1 means.
      EXPECT_EQ(Coluna(t.Q_Unidade, "CODIGO_UNIDADE_MEDIDA"), (QStringList{"KG", "CX"}));
      Application->Invoke(t.DBLookupComboBox1, [&t] { t.DBLookupComboBox1->Choose(1); });
      Digita(t.DBEdit13, 10);
      // Ten boxes became 120 in stock, twelve to a box. Goods and price stay in the purchase unit:
      // 10 x 60.00 = 600.00, whose 12 % is the 72.00 checked below.
      EXPECT_EQ(i->FieldByName("QUANTIDADE_UND")->AsFloat(), 120);
      Digita(t.edtValorUnitario, 60);
      Digita(t.DBEdit18, 1102);
      Digita(t.DBEdit20, "000");
      Digita(t.edtAliquotaICMS, 12);
      Digita(t.DBEdit38, "03");
      Digita(t.DBEdit51, "50");
      // the situation's rates for a non-cumulative company, and its cost boxes
      EXPECT_EQ(i->FieldByName("ALIQUOTA_PERCENTUAL_PIS")->AsFloat(), 1.65);
      EXPECT_EQ(i->FieldByName("ALIQUOTA_PERCENTUAL_COFINS")->AsFloat(), 7.6);
      // The box follows the flag set on the situation at the top of this test. With the seeded
      // situation the same "50" stays out of the cost, as the first screen test shows.
      EXPECT_EQ(i->FieldByName("CREDITA_PIS")->AsInteger(), 1);
      // a taxed item's highlighted ICMS is its ICMS
      EXPECT_EQ(i->FieldByName("VALOR_ICMS_DESTACADO_NFE")->AsFloat(), 72);
      Clica(t.B_Grava);
    });
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("codigo_unidade_medida, quantidade_und, valor_icms_nfe, valor_icms_destacado_nfe, aliquota_pis, "
                  "aliquota_cofins",
                  "sequencial_nota_entrada = 102001 and codigo_material = 103"),
            "CX|120.000|72.00|72.00|0.8250|3.8000");
}

// A failure to read a rate must not pass for a rate of zero. The permission on the table is
// withdrawn, so the query raises an error during the save, and the item must stay open with
// nothing stored and a message that names the rate.
TEST_F(NotaEntradaItem, ACreditRateThatCannotBeReadStopsTheSaveNamingIt) {
  db.Exec("update kovra_fis.situacao_tributaria_pis_cofins set incide_custo_medio = 1 where codigo_situacao_pis_cofins = '50';"
          "revoke select on kovra_mat.observacao_imposto from kovra_user");
  const QString antes = Committed("select count(*) from kovra_mat.item_entrada");
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAddItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      Digita(t.DBEdit1, 103);
      Digita(t.DBEdit13, 10);
      Digita(t.edtValorUnitario, 60);
      Digita(t.DBEdit18, 1102);
      Digita(t.DBEdit20, "000");
      Digita(t.edtAliquotaICMS, 12);
      Digita(t.DBEdit38, "03");
      Digita(t.DBEdit51, "50");
      Clica(t.B_Grava);
      // Still in insert or edit after the failed save: what the clerk typed is kept and the
      // question on leaving appears as for any unsaved item.
      EXPECT_TRUE(t.MainTable->State() == dsInsert || t.MainTable->State() == dsEdit);
      dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
      Clica(t.B_Sair);
    });
  });
  // Exactly one failure is expected, and the assertion stops the test before the first element is
  // read if there is none.
  ASSERT_EQ(falhas.size(), 1);
  EXPECT_TRUE(falhas[0].startsWith("Não foi possível ler a alíquota de crédito de PIS do item da nota de entrada")) << falhas[0].toStdString();
  EXPECT_EQ(Committed("select count(*) from kovra_mat.item_entrada"), antes);
}

TEST_F(NotaEntradaItem, ACountry5860CompanyKeysItsItemOnTheIvaTab) {
  db.Exec("update kovra.config_kovra set codigo_pais_empresa = 5860;"
          "update kovra_fis.empresa set id_pais = 100058 where codigo_empresa = 1");
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    // the new item's IPI situation of such a company is none of the Brazilian table: said, and passed over
    dialogs.Answer(mrOk, "Código Situação Tributária de IPI não cadastrado");
    Item(f, f.btnAddItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      TDataSet *i = t.MainTable;
      EXPECT_TRUE(t.tsIVA->TabVisible());
      EXPECT_FALSE(t.tsICMS->TabVisible());
      EXPECT_EQ(t.pgcImpostos->ActivePage(), t.tsIVA);
      EXPECT_FALSE(t.chkCreditaICMS->Visible());
      // The material alone brings the operation, the code of the "Casilla" and the rate, and the
      // rate's edit is closed: it comes from the parameters and is not typed.
      Digita(t.DBEdit1, 120001);  // the yerba's IVA parameters: CFOP 1102, "Rubro" 000, 10 %
      EXPECT_EQ(i->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsInteger(), 1102);
      EXPECT_EQ(i->FieldByName("IVA_CAIXA")->AsString(), "10");
      EXPECT_FALSE(t.edtIvaAliquota->Enabled());
      Digita(t.DBEdit13, 100);
      Digita(t.edtValorUnitario, 10);
      // the tax inside the value, to the national currency's whole units
      EXPECT_EQ(i->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 91);
      EXPECT_EQ(i->FieldByName("BASE_CALCULO_ICMS")->AsFloat(), 909);
      Grab(&t, "nota-entrada-item-iva");
      EXPECT_EQ(TextosCortados(t.Widget()), QStringList());
      Clica(t.B_Grava);
    });
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("codigo_situacao_tributaria, iva_inciso, iva_caixa, icms, base_calculo_icms, valor_icms_nfe",
                  "sequencial_nota_entrada = 102001 and codigo_material = 120001"),
            "000|a|10|10.0000|909.00|91.00");
  // reading: the stored base 909 is net, so 909 + 91 = 1000 is taxed again (91), not 909 (83 of 826)
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    dialogs.Answer(mrOk, "Código Situação Tributária de IPI não cadastrado");
    // The header's item dataset is positioned first, because the change button opens its current
    // row and the note has another item as well.
    f.Q_Item_Entrada->Locate("CODIGO_MATERIAL", 120001);
    Item(f, f.btnAltItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      // The same price is typed again to set off the recomputation. An item that took its stored
      // base for the gross value would shrink a little with each visit.
      Digita(t.edtValorUnitario, 10);
      Clica(t.B_Grava);
    });
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("base_calculo_icms, valor_icms_nfe", "sequencial_nota_entrada = 102001 and codigo_material = 120001"),
            "909.00|91.00");
}

// The installation's own company of that country, with its "EX" state and its own warehouse.
TEST_F(NotaEntradaItem, TheCountry5860CompanysNoteTaxesTheYerbaAtItsRate) {
  db.Exec("update kovra.config_kovra set codigo_pais_empresa = 5860");
  Abre(100013, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    dialogs.Answer(mrOk, "Código Situação Tributária de IPI não cadastrado");
    Item(f, f.btnAddItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      TDataSet *i = t.MainTable;
      Digita(t.DBEdit1, 120001);
      EXPECT_EQ(i->FieldByName("CODIGO_ALMOXARIFADO")->AsInteger(), 120058);
      EXPECT_EQ(i->FieldByName("ICMS")->AsFloat(), 10);
      Digita(t.DBEdit13, 100);
      Digita(t.edtValorUnitario, 10);
      // The text shows a decimal comma and four places. It is compared as displayed, while the
      // field above it is compared as a number.
      EXPECT_EQ(t.edtIvaAliquota->Text(), "10,0000");
      EXPECT_EQ(i->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 91);
      EXPECT_EQ(i->FieldByName("BASE_CALCULO_ICMS")->AsFloat(), 909);
      Clica(t.B_Grava);
    });
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("icms, base_calculo_icms, valor_icms_nfe", "sequencial_nota_entrada = 100013 and codigo_material = 120001"),
            "10.0000|909.00|91.00");
}

// Each edit has a button that opens its lookup and F3 does the same. The test chooses a code in
// three lookups and checks that the edit's usual consequences follow, since a code written without
// running its exit would leave the description empty.
TEST_F(NotaEntradaItem, TheCodeEditsLookupsOpenOnF3AndWriteTheChosenCode) {
  db.Exec("update kovra_mat.material set situacao = 'B' where codigo_material = 103");
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAddItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      TDataSet *i = t.MainTable;
      // the materials, a blocked one in red
      QMap<QString, TColor> cores;
      dialogs.OnModal("F_PesquisaGlobal2", [&](TForm &form) {
        auto &p = static_cast<TF_PesquisaGlobal2 &>(form);
        TDBGrid *grade = p.DBGrid1;
        ASSERT_TRUE(grade->OnDrawColumnCell);
        // The handler the item screen installed is kept and wrapped: it is called first, so that
        // it sets the font colour, and the colour is then noted under the code of the row being
        // drawn. The code is read from the query, so the note is right only while the query stands
        // on that row.
        auto daTela = grade->OnDrawColumnCell;
        grade->OnDrawColumnCell = [&](TComponent *s, const TRect &r, int c, TColumn *col, TGridDrawState e) {
          daTela(s, r, c, col, e);
          cores[p.Query->FieldByName("Código")->AsString()] = grade->Canvas()->Font()->Color();
        };
        // The cells are painted into an image so that the drawing event runs for each row whether
        // or not the window is drawn. Forty rows of 20 pixels are the limit and the image is sized
        // to them.
        QImage imagem(200, 40 * 20, QImage::Format_RGB32);
        QPainter pintor(&imagem);
        for (int linha = 0; linha < std::min(grade->RowCount(), 40); ++linha)
          grade->PaintCell(&pintor, QRect(0, linha * 20, 60, 20), linha, 1, false, false);
        // The wrapper refers to variables of this handler and of the item's lambda, and the lookup
        // form outlives both. The screen's own handler must be back before the lookup closes.
        grade->OnDrawColumnCell = daTela;
        ASSERT_TRUE(p.Query->Locate("Código", 101));
        p.B_OK->Click();
      });
      t.DBEdit1->SetFocus();
      QTest::keyClick(t.DBEdit1->Widget(), Qt::Key_F3);
      EXPECT_EQ(cores.value("103"), clRed);
      EXPECT_EQ(cores.value("101"), clWindowText);
      EXPECT_EQ(i->FieldByName("CODIGO_MATERIAL")->AsInteger(), 101);
      EXPECT_FALSE(i->FieldByName("NOME_MATERIAL")->AsString().isEmpty());  // the material's exit ran
      EXPECT_FALSE(F_PesquisaGlobal2->DBGrid1->OnDrawColumnCell);  // the colours were the material's only
      // the warehouses of the company holding the material
      dialogs.OnModal("F_PesquisaGlobal", [&](TForm &form) {
        auto &p = static_cast<TF_PesquisaGlobal &>(form);
        EXPECT_EQ(Coluna(p.Query, "Código"), QStringList({"91001"}));
        // Accepted without a search: the list holds a single warehouse and the lookup opens on it.
        p.B_OK->Click();
      });
      // Emptied because the material's exit has already filled the same code. Without this the
      // check could not tell the lookup's choice from the old value.
      i->FieldByName("CODIGO_ALMOXARIFADO")->Clear();
      Clica(t.b_almoxarifado);
      EXPECT_EQ(i->FieldByName("CODIGO_ALMOXARIFADO")->AsInteger(), 91001);
      EXPECT_FALSE(i->FieldByName("NOME_ALMOXARIFADO")->AsString().isEmpty());
      // entry CFOPs within the state only: the supplier is of the company's state
      dialogs.OnModal("F_PesquisaGlobal2", [&](TForm &form) {
        auto &p = static_cast<TF_PesquisaGlobal2 &>(form);
        const QStringList oferecidos = Coluna(p.Query, "Código");
        EXPECT_TRUE(oferecidos.contains("1102"));
        for (const QString &c : oferecidos) EXPECT_TRUE(c.startsWith('1')) << c.toStdString();
        ASSERT_TRUE(p.Query->Locate("Código", 1102));
        p.B_OK->Click();
      });
      t.DBEdit18->SetFocus();
      QTest::keyClick(t.DBEdit18->Widget(), Qt::Key_F3);
      EXPECT_EQ(i->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsInteger(), 1102);
      EXPECT_FALSE(i->FieldByName("DESCRICAO_NATUREZA_OPERACAO")->AsString().isEmpty());
      // a lookup whose button is disabled is not opened by F3
      t.b_fornecedor->SetEnabled(false);
      t.DBEdit1->SetFocus();
      QTest::keyClick(t.DBEdit1->Widget(), Qt::Key_F3);
      dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
      Clica(t.B_Sair);
    });
  });
  EXPECT_EQ(falhas, QStringList());
}

TEST_F(NotaEntradaItem, AReturnFromStorageNamesTheShipmentItComesBackAgainst) {
  // This note lies outside the range whose entry dates the fixture moves, so it is done here.
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada = 120005");
  Abre(120005, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAddItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      TDataSet *i = t.MainTable;
      EXPECT_TRUE(t.pnlNotaRemessa->Visible());
      // The edit must begin after the panel's last pixel. The panel is shown for this category
      // only, and the controls beside it must make room.
      EXPECT_GT(t.Edit1->Left(), t.pnlNotaRemessa->Left() + t.pnlNotaRemessa->Width() - 1);
      DigitaItem(t, 101, 100, 10, 1102, "040");
      Digita(t.DBEdit38, "03");
      Digita(t.DBEdit51, "70");
      // no shipment of that number to this supplier: said, the key cleared
      dialogs.Answer(mrOk, "Atenção! Nota Remessa não localizada. Por favor verifique.");
      // A number that matches no shipment leaves the link null, so the item cannot be stored
      // pointing at a shipment that was not found.
      Digita(t.edtNotaRemessa, 99999);
      EXPECT_TRUE(i->FieldByName("SEQUENCIAL_NOTA_SAIDA")->IsNull());
      // The refused number is emptied before the lookup, so the key found afterwards can come only
      // from the row chosen there.
      Digita(t.edtNotaRemessa, QVariant());
      // the supplier's storage shipments carrying the material
      dialogs.OnModal("F_PesquisaGlobal2", [&](TForm &form) {
        auto &p = static_cast<TF_PesquisaGlobal2 &>(form);
        // The lookup shows the shipment's number, 12005, while the item stores its sequence,
        // 120005. The link is made through the sequence.
        EXPECT_EQ(Coluna(p.Query, "Nota Saída"), QStringList({"12005"}));
        p.B_OK->Click();
      });
      t.edtNotaRemessa->SetFocus();
      QTest::keyClick(t.edtNotaRemessa->Widget(), Qt::Key_F3);
      EXPECT_EQ(i->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger(), 120005);
      Grab(&t, "nota-entrada-item-nota-remessa");
      EXPECT_EQ(TextosCortados(t.Widget()), QStringList());
      Clica(t.B_Grava);
    });
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("sequencial_nota_saida", "sequencial_nota_entrada = 120005"), "120005");
  // a category that records no returns hides the panel
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAltItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      EXPECT_FALSE(t.pnlNotaRemessa->Visible());
      dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
      Clica(t.B_Sair);
    });
  });
}

// The tab normally depends on the CFOP being of another state. A freight document that owes the
// differential is the exception, and the note of the state opened afterwards confirms that the tab
// stays hidden without that condition.
TEST_F(NotaEntradaItem, ACteThatOwesDifalShowsItsDifalTabOnACfopOfTheState) {
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada = 120004");
  Abre(120004, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAltItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      EXPECT_TRUE(t.V_CteDifal);
      EXPECT_TRUE(t.tsDIFAL->TabVisible());
      EXPECT_TRUE(t.edtBaseDifal->Enabled());
      dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
      Clica(t.B_Sair);
    });
  });
  Abre(120003, [this](TF_Nota_Entrada_Detalhe_Novo &f) {  // a note of the state
    Item(f, f.btnAltItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      EXPECT_FALSE(t.tsDIFAL->TabVisible());
      dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
      Clica(t.B_Sair);
    });
  });
  EXPECT_EQ(falhas, QStringList());
}

TEST_F(NotaEntradaItem, ANewlyTaxedSituationOpensTheBookObservationsAndAnEmptyPriceFollowsTheGoods) {
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAddItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      TDataSet *i = t.MainTable;
      EXPECT_FALSE(t.DBEditCSTOBS->Enabled());  // a new item's observations start closed
      Digita(t.DBEdit1, 101);
      Digita(t.DBEdit13, 4);
      // Goods of 80.00 are what remains after 20 %, so the price is worked backwards: 80 / 0.80 =
      // 100 over 4 units, 25.00. Leaving the discount out would give 20.00.
      i->FieldByName("PERCENTUAL_DESCONTO_ITEM")->SetAsFloat(20);
      Digita(t.edtValorMercadoria, 80);
      EXPECT_DOUBLE_EQ(i->FieldByName("VALOR_UNITARIO_ITEM")->AsFloat(), 25);
      Digita(t.DBEdit18, 1102);
      Digita(t.DBEdit20, "040");
      EXPECT_TRUE(t.edtICMSDestacado->Enabled());  // exempt: the supplier's ICMS is typed
      // Passing from exempt to taxed changes three things together: the printing flag is set, the
      // observation's situation opens, and the highlighted ICMS closes because it now follows the
      // computed one.
      Digita(t.DBEdit20, "000");
      EXPECT_EQ(i->FieldByName("IMPRIME_OBS_LIVROS")->AsInteger(), 1);
      EXPECT_TRUE(t.DBEditCSTOBS->Enabled());
      EXPECT_FALSE(t.edtICMSDestacado->Enabled());
      Digita(t.DBEditCSTOBS, "040");
      EXPECT_FALSE(i->FieldByName("DESC_CST_OBS_ICMS")->AsString().isEmpty());
      dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
      Clica(t.B_Sair);
    });
  });
  EXPECT_EQ(falhas, QStringList());
}

TEST_F(NotaEntradaItem, AValueTheClerkGivesBackByItsBoxIsComputedAgain) {
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAltItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      TDataSet *i = t.MainTable;
      // A real click on the widget, with the focus moved to the box first as a mouse would do. The
      // box's handler then sees the same active control as in use, which setting the field from
      // code would not give it.
      auto clica = [&t](TDBCheckBox *caixa) {
        Application->Invoke(caixa, [&t, caixa] {
          t.SetActiveControl(caixa);
          qobject_cast<QAbstractButton *>(caixa->Widget())->click();
        });
      };
      // Read before the first click. The expected value is whatever the item held when it opened,
      // so the test does not depend on the seeded amount.
      const double calculado = i->FieldByName("VALOR_ICMS_NFE")->AsFloat();
      clica(t.chkLiberadoICMS);
      EXPECT_FALSE(t.edtValorICMS->ReadOnly());
      i->FieldByName("VALOR_ICMS_NFE")->SetAsFloat(99);
      clica(t.chkLiberadoICMS);
      EXPECT_TRUE(t.edtValorICMS->ReadOnly());
      // Unmarking the box is the second way to give a value back, besides changing the quantity.
      // The 99.00 is lost without a question.
      EXPECT_EQ(i->FieldByName("VALOR_ICMS_NFE")->AsFloat(), calculado);
      dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
      Clica(t.B_Sair);
    });
  });
  EXPECT_EQ(falhas, QStringList());
}

TEST_F(NotaEntradaItem, AReleasedFuelRetentionKeepsWhatTheClerkTypedUntilGivenBack) {
  // the distributor as an active partner, so that its note opens
  db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada = 120001;"
          "update kovra_mat.fornecedor set id_entidade = 5 where codigo_fornecedor = 82001");
  Abre(120001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {  // biodiesel under 015
    Item(f, f.btnAltItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      TDataSet *i = t.MainTable;
      auto clica = [&t](TDBCheckBox *caixa) {
        Application->Invoke(caixa, [&t, caixa] {
          t.SetActiveControl(caixa);
          qobject_cast<QAbstractButton *>(caixa->Widget())->click();
        });
      };
      // Under a fuel situation the ICMS field holds money per unit and not a percentage, so its
      // label changes with it.
      EXPECT_EQ(static_cast<TLabel *>(t.FindComponent("lbledtAliquotaICMS"))->Caption(), "Valor ad rem");
      EXPECT_TRUE(t.CkB_LiberavICMSMonoReten->Enabled());
      EXPECT_FALSE(t.CkB_LiberavICMSMonoRet->Enabled());  // retained before: situation 061 only
      EXPECT_FALSE(t.edtVICMSMonoReten->Enabled());
      t.pgcImpostos->SetActivePage(t.tsMonofasica);
      Grab(&t, "nota-entrada-item-aba-tsMonofasica");
      EXPECT_EQ(TextosCortados(t.Widget()), QStringList());
      clica(t.CkB_LiberavICMSMonoReten);
      EXPECT_TRUE(t.edtVICMSMonoReten->Enabled());
      EXPECT_FALSE(t.edtVICMSMonoReten->ReadOnly());
      Digita(t.edtVICMSMonoReten, 150);
      Digita(t.edtAdRemReten, 1.5);
      // The base stays at 120, the blend's part of the quantity, because the release covers the
      // value alone.
      EXPECT_EQ(i->FieldByName("QBCMONORETEN")->AsFloat(), 120);
      EXPECT_EQ(i->FieldByName("VICMSMONORETEN")->AsFloat(), 150);
      Grab(&t, "nota-entrada-item-combustivel-liberado");
      clica(t.CkB_LiberavICMSMonoReten);  // given back: 1.5 on 120 litres
      EXPECT_EQ(i->FieldByName("VICMSMONORETEN")->AsFloat(), 180);
      Clica(t.B_Grava);
    });
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Linha("adremicmsreten, vicmsmonoreten, libera_vicmsmonoreten", "sequencial_item_entrada = 120001"),
            "1.5000|180.00|0");
}

TEST_F(NotaEntradaItem, APisCofinsSituationProposesTheRatesOfTheCompanysIncidence) {
  struct Caso {
    int incidencia;
    double pis, cofins;
  };
  for (const Caso &c : {Caso{1, 1.65, 7.6}, Caso{2, 0.65, 3}}) {
    // The incidence is changed before the header opens, so that each round starts from a screen
    // that has not seen the other regime.
    db.Exec(QString("update kovra_fis.empresa set incidencia_trib_pis_cofins = %1 where codigo_empresa = 1").arg(c.incidencia));
    Abre(102001, [this, c](TF_Nota_Entrada_Detalhe_Novo &f) {
      Item(f, f.btnAddItem, [this, c](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
        TDataSet *i = t.MainTable;
        Digita(t.DBEdit1, 103);
        Digita(t.DBEdit51, "50");
        EXPECT_EQ(i->FieldByName("ALIQUOTA_PERCENTUAL_PIS")->AsFloat(), c.pis) << c.incidencia;
        EXPECT_EQ(i->FieldByName("ALIQUOTA_PERCENTUAL_COFINS")->AsFloat(), c.cofins) << c.incidencia;
        // the same situation left again keeps rates the clerk typed
        Digita(t.edtAliquotaPis, 1);
        // Entering and leaving the edit with the same code must not count as a new choice. Without
        // that distinction a clerk who merely passes through the field would lose the rate of 1
        // just typed.
        Digita(t.DBEdit51, "50");
        EXPECT_EQ(i->FieldByName("ALIQUOTA_PERCENTUAL_PIS")->AsFloat(), 1);
        dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
        Clica(t.B_Sair);
      });
    });
  }
  EXPECT_EQ(falhas, QStringList());
}

// With automatic rules an item needs one rule for each of ICMS, IPI and PIS/COFINS. The test has
// three parts: all found, one missing, and one table that cannot be read. Only the first may save;
// the other two leave the tax fields empty and must be told apart by their messages.
TEST_F(NotaEntradaItem, AutomaticEntryTaxRulesFillAndLockTheTaxFieldsOrSayWhichIsMissing) {
  // The start date lies well before any entry date used here, so the rules hold. The ICMS rule is
  // for goods within one state, from GO to GO, which matches this note's supplier.
  db.Exec("update kovra.config_kovra set inicio_imposto_entrada_auto = '01/01/2020';"
          "insert into kovra_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, "
          "uf_origem, uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, credita_icms) "
          "values (110951, 102001, 'GO', 'GO', 1102, '000', 12, 1);"
          "insert into kovra_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, "
          "codigo_situacao_tributaria) values (110952, 102001, '03');"
          "insert into kovra_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, "
          "sequencial_categoria_entrada, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins, credita_pis, "
          "credita_cofins) values (110953, 102001, '50', 1.65, 7.6, 0, 0)");
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAddItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      // The material is the one thing the clerk has to give: CFOP, situations, rates and the
      // credit box are all filled by its exit.
      Digita(t.DBEdit1, 103);
      TDataSet *i = t.MainTable;
      EXPECT_EQ(i->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsInteger(), 1102);
      EXPECT_EQ(i->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), "000");
      EXPECT_EQ(i->FieldByName("ICMS")->AsFloat(), 12);
      EXPECT_EQ(i->FieldByName("SITUACAO_TRIBUTARIA_IPI")->AsString(), "03");
      EXPECT_EQ(i->FieldByName("ALIQUOTA_PERCENTUAL_COFINS")->AsFloat(), 7.6);
      EXPECT_EQ(i->FieldByName("CREDITA_ICMS")->AsInteger(), 1);
      // what a rule decides is not the clerk's to type
      for (TControl *c : std::initializer_list<TControl *>{t.DBEdit18, t.b_cfop, t.DBEdit20, t.edtAliquotaICMS,
                                                            t.DBEdit38, t.DBEdit51, t.edtAliquotaPis, t.chkCreditaICMS})
        EXPECT_FALSE(c->Enabled()) << c->Name().toStdString();
      Digita(t.DBEdit13, 10);
      Digita(t.edtValorUnitario, 50);
      EXPECT_EQ(i->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 60);
      ASSERT_TRUE(t.btnVisualizaRegrasImpostos->Visible());
      Grab(&t, "nota-entrada-item-regras");
      EXPECT_EQ(TextosCortados(t.Widget()), QStringList());
      dialogs.OnModal("F_Nota_Entrada_Detalhe_Item_RegrasImposto", [this](TForm &v) {
        auto &r = static_cast<TF_Nota_Entrada_Detalhe_Item_RegrasImposto &>(v);
        EXPECT_EQ(r.Q_ICMS->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsInteger(), 1102);
        EXPECT_EQ(r.Q_IPI->FieldByName("ID_PARAMETRO_IMP_ENT_IPI")->AsInteger(), 110952);
        EXPECT_EQ(r.Q_PISCOFINS->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), "50");
        Clica(r.B_Sair);
      });
      Clica(t.btnVisualizaRegrasImpostos);
      Grab(&t, "nota-entrada-item-regras-automaticas");
      Clica(t.B_Grava);
    });
  });
  EXPECT_EQ(falhas, QStringList());
  // The keys of the three rules are stored with the item, so it can be traced later which rules
  // taxed it. The cost is 44.00, as in the item keyed by hand: the ICMS rule gives credit and the
  // PIS/COFINS rule does not.
  EXPECT_EQ(Linha("id_parametro_imp_ent_icms, id_parametro_imp_ent_ipi, id_parametro_imp_ent_piscofins, "
                  "codigo_natureza_operacao, valor_icms_nfe, valor_pis_nfe, valor_cofins_nfe, round(valor_unitario, 4)",
                  "sequencial_nota_entrada = 102001 and codigo_material = 103"),
            "110951|110952|110953|1102.0|60.00|8.25|38.00|44.0000");

  // without the PIS/COFINS rule the item's material is refused that way, its taxes cleared
  db.Exec("delete from kovra_fis.parametro_imp_ent_piscofins where id_parametro_imp_ent_piscofins = 110953");
  const QString antes = Committed("select count(*) from kovra_mat.item_entrada");
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAddItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      dialogs.OnModal("F_MsgRegraNaoLocalizada", [this](TForm &m) {
        auto &msg = static_cast<TF_MsgRegraNaoLocalizada &>(m);
        // The message shows the group of the missing rule alone. The other two were found and stay
        // hidden, so the clerk knows which one to ask for.
        EXPECT_FALSE(msg.gbICMS->Visible());
        EXPECT_FALSE(msg.gbIPI->Visible());
        EXPECT_TRUE(msg.gbPISCOFINS->Visible());
        EXPECT_EQ(static_cast<TDBEdit *>(m.FindComponent("edtRazaoSocialPISCOFINS"))->Text(),
                  "AGROPECUARIA SERRA AZUL LTDA");
        Grab(&m, "nota-entrada-item-regra-nao-localizada");
        msg.btnOK->Click();
      });
      Digita(t.DBEdit1, 103);
      // The ICMS rule does exist at this point, yet its CFOP and key are cleared too. A partly
      // taxed item is not offered, and the fields stay closed.
      EXPECT_TRUE(t.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->IsNull());
      EXPECT_TRUE(t.MainTable->FieldByName("ID_PARAMETRO_IMP_ENT_ICMS")->IsNull());
      EXPECT_FALSE(t.DBEdit18->Enabled());
      // a rule table that cannot be read is said so, never taken for a missing rule
      db.Exec("revoke select on kovra_fis.parametro_imp_ent_icms from kovra_user");
      dialogs.Answer(mrOk, "Ocorreu um erro ao buscar as Regras de Impostos de ICMS para entrada desse produto: \r"
                           "Erro ao consultar as regras de impostos de entrada em KOVRA_FIS.PARAMETRO_IMP_ENT_ICMS");
      Digita(t.DBEdit1, 102);
      EXPECT_TRUE(t.MainTable->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->IsNull());
      dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
      Clica(t.B_Sair);
    });
  });
  EXPECT_EQ(falhas, QStringList());
  EXPECT_EQ(Committed("select count(*) from kovra_mat.item_entrada"), antes);
}

// The automatic rules hold from their start day: an invoice entered the day before keeps its
// tax fields the clerk's, and one entered on that day takes the rules.
TEST_F(NotaEntradaItem, AutomaticEntryTaxRulesHoldOnlyFromTheirStartDay) {
  // The date is read back from the database, because the fixture set it from the server's
  // `current_date`. The clock of the machine running the test could give another day.
  const QDate entrada = QDate::fromString(
      Committed("select to_char(data_entrada, 'YYYY-MM-DD') from kovra_mat.nota_entrada where sequencial_nota_entrada = 102001"),
      Qt::ISODate);
  ASSERT_TRUE(entrada.isValid());
  // The boundary is tested from both sides: a start one day after the entry leaves the fields to
  // the clerk, and a start on the entry day itself already counts.
  for (const auto &[inicio, automaticas] : {std::pair{entrada.addDays(1), false}, std::pair{entrada, true}}) {
    // Stored as text with day, month and year, the same form as the '01/01/2020' used by the tests
    // around this one.
    db.Exec(QString("update kovra.config_kovra set inicio_imposto_entrada_auto = '%1'").arg(inicio.toString("dd/MM/yyyy")));
    Abre(102001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
      Item(f, f.btnAddItem, [&](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
        EXPECT_EQ(t.btnVisualizaRegrasImpostos->Visible(), automaticas) << inicio.toString().toStdString();
        EXPECT_EQ(t.DBEdit18->Enabled(), !automaticas) << inicio.toString().toStdString();
        dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
        Clica(t.B_Sair);
      });
    });
  }
  EXPECT_EQ(falhas, QStringList());
}

// The ICMS rule gives a single rate, 1.2, and for 015 it serves both the item's own part and the
// retained part. The blend of 12 % is not in the rule and comes from the product. The quantity is
// not typed, so only rates and percentages are checked.
TEST_F(NotaEntradaItem, AFuelRuleOfSituation015BringsTheAdRemRateAndTheBlendOfTheEntryDate) {
  db.Exec("update kovra.config_kovra set inicio_imposto_entrada_auto = '01/01/2020';"
          "insert into kovra_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, "
          "uf_origem, uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, motivo_reducao_ad_rem) "
          "values (110961, 102001, 'GO', 'GO', 1102, '015', 1.2, 9);"
          "insert into kovra_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, "
          "codigo_situacao_tributaria) values (110962, 102001, '03');"
          "insert into kovra_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, "
          "sequencial_categoria_entrada, codigo_situacao_tributaria) values (110963, 102001, '70')");
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAddItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      Digita(t.DBEdit1, 91101);  // biodiesel B100, blend 12 %
      TDataSet *i = t.MainTable;
      EXPECT_TRUE(t.V_TributacaoMonofasica);
      EXPECT_EQ(i->FieldByName("ICMS")->AsFloat(), 1.2);
      EXPECT_EQ(i->FieldByName("ADREMICMSRETEN")->AsFloat(), 1.2);  // the rule's rate for 015
      EXPECT_EQ(i->FieldByName("PERCENTUAL_INDICE_MISTURA")->AsFloat(), 12);
      EXPECT_EQ(i->FieldByName("MOTREDADREM")->AsInteger(), 9);
      dialogs.Answer(mrNo, "Dados alterados. Deseja gravar o registro?");
      Clica(t.B_Sair);
    });
  });
  EXPECT_EQ(falhas, QStringList());
}

TEST_F(NotaEntradaItem, AReleasedValueIsSavedWithItsBoxAndOpensReleased) {
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAltItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      // Focus and click go together inside one call, as in the other tests of the release boxes,
      // so the box's handler runs and opens the edit before the value is typed.
      Application->Invoke(t.chkLiberadoICMS, [&t] {
        t.SetActiveControl(t.chkLiberadoICMS);
        qobject_cast<QAbstractButton *>(t.chkLiberadoICMS->Widget())->click();
      });
      Digita(t.edtValorICMS, 55);
      Clica(t.B_Grava);
    });
  });
  EXPECT_EQ(falhas, QStringList());
  // The flag has to be stored with the value. A row with 55.00 and no flag would look computed,
  // and the next recomputation would replace it.
  EXPECT_EQ(Linha("valor_icms_nfe, liberado_valor_icms_nfe", "sequencial_item_entrada = 102001"), "55.00|1");
  Abre(102001, [this](TF_Nota_Entrada_Detalhe_Novo &f) {
    Item(f, f.btnAltItem, [this](TF_Nota_Entrada_Detalhe_Item_Novo_Tela &t) {
      EXPECT_TRUE(t.chkLiberadoICMS->Checked());
      EXPECT_FALSE(t.edtValorICMS->ReadOnly());
      EXPECT_EQ(t.MainTable->FieldByName("VALOR_ICMS_NFE")->AsFloat(), 55);
      // No answer is queued: opening a released item must restore its box and its writable edit
      // without marking the item as changed.
      Clica(t.B_Sair);
    });
  });
}
