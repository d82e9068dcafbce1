// The items of an incoming invoice on its detail screen, keyed on a small item screen of
// the test's own behind the item screen's contract: what a post writes and refuses, the
// tax lines and other taxes, the discount spread over the items, the search and the ticks;
// and the tax-code routines the item screens share.
#include "CabecalhoNotaEntrada.h"
#include "TelaFixture.h"
#include "U_Imposto_Entrada.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Detalhe_Novo.h"
#include "U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "U_Nota_Entrada_Item.h"
#include "U_Nota_Entrada_Novo.h"
#include "cxGrid.h"
#include "U_ImpostoDesoneracao.h"

#include <libpq-fe.h>

#include <QScrollBar>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// The item screen as its contract states it: its edits bound to the detail screen's items,
// the unit cost from the goods less the item's discount, the assets and CIAP left alone.
class TelaItemTeste : public TF_Nota_Entrada_Detalhe_Item_Novo {
public:
  // AOwner has to be the detail screen itself: the cast below is unchecked, and the edits and the
  // category query both read from it. The form's name, F_Item_Teste, is the one Adiciona waits for
  // when it answers the modal dialog, so the two must change together.
  explicit TelaItemTeste(TComponent *AOwner) : TF_Nota_Entrada_Detalhe_Item_Novo(AOwner) {
    SetName("F_Item_Teste");
    SetCaption("Item da nota de entrada");
    SetBounds(0, 0, 400, 200);
    TDataSource *ds = static_cast<TF_Nota_Entrada_Detalhe_Novo *>(AOwner)->DS_Item_Entrada;
    // Builds one edit bound to the detail screen's item data source, so that what is shown here is
    // that dataset's current row. The y values step by 26 with a height of 22, which keeps the
    // three edits from overlapping.
    auto edit = [&](const char *nome, const char *campo, int y) {
      auto *e = CreateControl<TDBEdit>(this, this, nome);
      e->SetDataSource(ds);
      e->SetDataField(campo);
      e->SetBounds(8, y, 120, 22);
      return e;
    };
    DBEdit1 = edit("DBEdit1", "CODIGO_MATERIAL", 40);
    DBEdit11 = edit("DBEdit11", "CODIGO_ALMOXARIFADO", 66);
    DBEdit13 = edit("DBEdit13", "QUANTIDADE_CONVERSAO", 92);
    auto *detalhe = static_cast<TF_Nota_Entrada_Detalhe_Novo *>(AOwner);
    Q_Categoria = new TQuery(this);
    Q_Categoria->SetDatabaseName("Data_Base");
    // NVL turns a null flag into 0, so a category that says nothing reads as neither a complement
    // nor an ICMS transfer.
    Q_Categoria->SQL()->SetText("SELECT NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO, NVL(NOTA_TRANSFERENCIA_ICMS, 0) "
                                "NOTA_TRANSFERENCIA_ICMS FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA WHERE CATEGORIA = :C");
    // The category is read when the query opens and not when the screen is built, so a reopened
    // query follows the note's current category. A test that changes the category's row has to
    // close the query first, or the values already fetched stay in use.
    Q_Categoria->BeforeOpen = [detalhe](TDataSet *d) {
      static_cast<TQuery *>(d)->ParamByName("C")->SetValue(
          detalhe->MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value());
    };
  }
  bool configurarCampoDesconto(double, double, const QString &) override { return true; }
  // Works out the unit cost as goods less the item's own discount, over the quantity: goods of 500
  // with no discount over 10 units give 50. A quantity of zero divides by 1, so the result stays
  // finite and the post can go on to its own quantity check. A discount above the goods gives a
  // negative cost, which the "custo negativo" case relies on.
  void Valor_Unitario(TComponent *) override {
    TDataSet *d = MainTable;
    // The hook runs before any amount is read, so what it changes in the item counts in the cost
    // and is already in place for the checks that follow this call.
    if (aoCalcularCusto) aoCalcularCusto(d);
    const double quantidade = d->FieldByName("QUANTIDADE_UND")->AsFloat();
    d->FieldByName("VALOR_UNITARIO")
        ->SetAsFloat((d->FieldByName("VALOR_MERCADORIA")->AsFloat() - d->FieldByName("VALOR_DESCONTO_ITEM")->AsFloat()) /
                     (quantidade == 0 ? 1 : quantidade));
  }
  void CalculaValorUnitarioCusto(TComponent *) override {}
  void verifica_situacao(const QString &, const QString &, const QString &, bool, bool, bool, bool, bool, bool, bool,
                         bool, bool, bool, bool) override {}
  // The sum of the instalments passes whatever the item holds, so the refusal the tests expect for
  // 47 instalments has to come from a check outside this class.
  bool validaSomaParcelaCIAPBem() override { return true; }
  bool GerarBem() override { return true; }
  void atualizaDadosBemPatrimonio() override {}
  // Excludes nothing and just counts the calls, which lets the deletion test see that two deleted
  // items asked for it twice.
  void excluirCiapItem(double) override { ++ciapExcluidos; }
  void DBEdit18Exit(TComponent *) override {}
  int ciapExcluidos = 0;
  // Empty unless a test sets it, and Valor_Unitario tests it before the call. A test that sets it
  // clears it again before its next ordinary post, as it would otherwise change that item too.
  std::function<void(TDataSet *)> aoCalcularCusto;  // what a test's screen also changes in the item
};

class NotaEntradaItens : public TelaFixture {
protected:
  // The order matters. The base fixture comes first because the update needs its database, the
  // item screen is registered before any detail screen can be opened, and the notes' dates are
  // moved before the list is read.
  void SetUp() override {
    TelaFixture::SetUp();
    RegistraTelaItemEntrada([](TComponent *dono) { return new TelaItemTeste(dono); });
    // the tax-case notes, entered three months ago, come into the list's period
    db.Exec("update kovra_mat.nota_entrada set data_entrada = current_date - 1 where sequencial_nota_entrada between 102000 and 102499");
    browser = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    // Opened after the dates were changed; a list read earlier would still lack the notes numbered
    // 102000 to 102499 that most tests below open.
    browser->Q_Nota_Entrada->Open();
  }
  // The browser goes first, while the database and the registration it was built with are still
  // there. The unattended flag is a global, so it is put back here as well: a test that leaves
  // early by an exception would otherwise hand it on to the next one.
  void TearDown() override {
    delete browser;
    RegistraTelaItemEntrada({});
    vImportacaoAutomaticaMultiCTe = false;
    TelaFixture::TearDown();
  }
  // The note opened for change in its header (CabecalhoNotaEntrada.h).
  void Abre(double nota, std::function<void(TF_Nota_Entrada_Detalhe_Novo &)> trabalha) {
    AbreCabecalhoNotaEntrada(*browser, dialogs, nota, trabalha);
  }
  // The current item changed and posted as the item screen posts it.
  static void Posta(TF_Nota_Entrada_Detalhe_Novo &f, std::function<void(TDataSet *)> muda) {
    TQuery *i = f.Q_Item_Entrada;
    // Edit works on the current row, so the caller has to be on the right item beforehand. An
    // exception from Post goes straight through to the caller, and the row is not cancelled here.
    i->Edit();
    muda(i);
    i->Post();
  }
  // A new item keyed on the item screen and saved there.
  void Adiciona(TF_Nota_Entrada_Detalhe_Novo &f, std::function<void(TDataSet *)> digita) {
    // The answer is registered before the click, because the click opens the dialog modally and
    // does not return until it is closed. The keying function is captured by value since the
    // handler is kept by the dialogs object. The cast holds because SetUp registered TelaItemTeste
    // as the item screen.
    dialogs.OnModal("F_Item_Teste", [digita](TForm &form) {
      auto &tela = static_cast<TelaItemTeste &>(form);
      digita(tela.MainTable);
      tela.B_Grava->Click();
    });
    f.btnAddItem->Click();
  }
  // Fills an item that passes the checks: 10 units in warehouse 91001, CFOP 1102, taxed at 12 %. A
  // value of 500 gives a unit value of 50 and an ICMS of 60. Tests call it first and then
  // overwrite the fields they are about, so it must not be called after those changes.
  static void Item(TDataSet *d, double material, double valor) {
    for (auto [campo, v] : std::initializer_list<std::pair<const char *, QVariant>>{
             {"CODIGO_MATERIAL", material}, {"CODIGO_ALMOXARIFADO", 91001}, {"QUANTIDADE_UND", 10},
             {"QUANTIDADE_CONVERSAO", 10}, {"UNIDADE_ENTRADA", "KG"}, {"VALOR_UNITARIO_ITEM", valor / 10},
             {"VALOR_MERCADORIA", valor}, {"VALOR_TOTAL", valor}, {"CODIGO_NATUREZA_OPERACAO", 1102},
             {"CODIGO_SITUACAO_TRIBUTARIA", "000"}, {"ICMS", 12}, {"BASE_CALCULO_ICMS", valor},
             {"VALOR_ICMS_NFE", valor * 0.12}, {"SITUACAO_TRIBUTARIA_IPI", "03"}, {"SITUACAO_TRIBUTARIA_PIS", "70"},
             {"CODIGO_BASE_CREDITO", 0}, {"CODIGO_TIPO_CREDITO", 0}})
      d->FieldByName(campo)->SetValue(v);
  }
  // Gives the note's tax lines as "tax:taxation:origin:base", joined by commas in a fixed order,
  // such as "1:2:M:200.00" for a line keyed by hand. concat_ws leaves nulls out, hence the "-" for
  // a missing origin, which keeps the base in fourth place. A note without lines gives an empty
  // text and not a null.
  QString Linhas(double nota) const {
    return Committed(QString("select coalesce(string_agg(concat_ws(':', id_tipo_imposto, codigo_tipo_tributacao, "
                             "coalesce(origem, '-'), base_calculo), ',' order by id_tipo_imposto, codigo_tipo_tributacao, "
                             "origem), '') from kovra_mat.tributacao_entrada where sequencial_nota_entrada = %1")
                         .arg(nota));
  }

  // Created in SetUp and deleted in TearDown; the tests borrow it through Abre.
  TF_Nota_Entrada_Novo *browser = nullptr;
};

}  // namespace

// Runs the shared routines on a bare form, with edits bound to one real item held in edit state.
// The steps build on one another: the ICMS rate of 12 has to survive the first code before the
// second one zeroes it, so they can't be reordered freely. Nothing is posted, and the final Cancel
// drops every change to the item.
TEST_F(NotaEntradaItens, TaxCodeRoutinesLockTheirEditorsAndRefuseWhatTheyMust) {
  // Makes 100005 the credit-refund category, the exception that a later step compares with 100001.
  db.Exec("update kovra_mat.categoria_nota_entrada set ressarcimento_st = 1 where categoria = 100005");
  std::unique_ptr<TForm> form(new TForm(nullptr));
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText("SELECT * FROM KOVRA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = 102001");
  q.SetCachedUpdates(true);
  q.Open();
  TDataSource ds;
  ds.SetDataSet(&q);
  auto edit = [&](const char *nome, const char *campo) {
    auto *e = CreateControl<TDBEdit>(form.get(), form.get(), nome);
    e->SetDataSource(&ds);
    e->SetDataField(campo);
    return e;
  };
  TDBEdit *base = edit("base", "BASE_CALCULO_ISS"), *aliquota = edit("aliquota", "ICMS"),
          *valor = edit("valor", "VALOR_ICMS_NFE"), *pis = edit("pis", "ALIQUOTA_PERCENTUAL_PIS"),
          *vpis = edit("vpis", "VALOR_PIS_NFE"), *cofins = edit("cofins", "ALIQUOTA_PERCENTUAL_COFINS"),
          *vcofins = edit("vcofins", "VALOR_COFINS_NFE");
  auto *caixa = CreateControl<TDBCheckBox>(form.get(), form.get(), "caixa");
  // The routines zero fields of this row, which a dataset accepts only in edit or insert state, so
  // the row stays in edit until the end of the test.
  q.Edit();

  // a base of 10 at rate 0 leaves nothing to release
  q.FieldByName("BASE_CALCULO_ISS")->SetAsFloat(10);
  // A separate edit on ALIQUOTA_ISS, since the edit called aliquota is bound to ICMS, whose 12 the
  // next steps still need.
  TDBEdit *aliquotaZero = edit("aliquotaZero", "ALIQUOTA_ISS");
  q.FieldByName("ALIQUOTA_ISS")->SetAsFloat(0);
  // Ticked beforehand, so that finding it unticked afterwards shows the routine cleared it and not
  // that it started that way.
  caixa->SetChecked(true);
  EXPECT_TRUE(LiberaCampoImpostoComBase(base, aliquotaZero, valor, caixa));
  EXPECT_FALSE(caixa->Enabled());
  EXPECT_FALSE(caixa->Checked());
  EXPECT_TRUE(valor->ReadOnly());

  // "090" on an ICMS transfer keeps its rate and may be released; another untaxed code is zeroed
  EXPECT_TRUE(ValidaSituacaoTributariaICMS("090", false, aliquota, 1, valor, caixa, "100013", 0));
  EXPECT_TRUE(aliquota->Enabled());
  EXPECT_TRUE(caixa->Enabled());
  EXPECT_EQ(q.FieldByName("ICMS")->AsFloat(), 12);
  // Same category and same arguments as the call for "090"; the code alone makes the difference.
  // The rate was still 12 just before, so the zero found below was written by this call.
  EXPECT_TRUE(ValidaSituacaoTributariaICMS("040", false, aliquota, 1, valor, caixa, "100013", 0));
  EXPECT_FALSE(aliquota->Enabled());
  EXPECT_EQ(q.FieldByName("ICMS")->AsFloat(), 0);
  EXPECT_EQ(q.FieldByName("VALOR_ICMS_NFE")->AsFloat(), 0);

  // a taxed code needs its rate, except on a credit-refund category; unknown codes are named
  dialogs.Answer(mrOk, "A alíquota de ICMS deve ser maior que zero");
  // Each expected message is registered before the call that raises it, with the button that
  // closes it. This call and the next differ in their category alone, 100001 against 100005, which
  // shows that the refund category lifts the demand for a rate.
  EXPECT_FALSE(ValidaSituacaoTributariaICMS("000", true, aliquota, 0, valor, nullptr, "100001", 0));
  EXPECT_TRUE(ValidaSituacaoTributariaICMS("000", true, aliquota, 0, valor, nullptr, "100005", 0));
  dialogs.Answer(mrOk, "Código Situação Tributária de ICMS não cadastrado");
  EXPECT_FALSE(ValidaSituacaoTributariaICMS("999", true, aliquota, 0, valor, nullptr, "100001", 0));
  dialogs.Answer(mrOk, "Código Situação Tributária de IPI informado não é de operações de entrada");
  EXPECT_FALSE(ValidaSituacaoTributariaIPI("50", true, aliquota, valor, nullptr));

  // PIS/COFINS without credit zeroes its four fields even in the save's check
  EXPECT_TRUE(ValidaSituacaoTributariaPisCofins("70", true, pis, vpis, cofins, vcofins, nullptr, nullptr));
  for (const char *c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"})
    EXPECT_EQ(q.FieldByName(c)->AsFloat(), 0) << c;
  EXPECT_FALSE(pis->Enabled());

  // an individual supplier may not take a credit code
  dialogs.Answer(mrOk, "Situação Tributária 50 de Pis/Cofins não permitida para pessoa física!");
  // It takes both the code and the supplier to refuse: supplier 102001 passes with code 70, and
  // supplier 100001 passes with code 50.
  EXPECT_FALSE(ValidaPisCofinsPessoaFisica("50", 102001));
  EXPECT_TRUE(ValidaPisCofinsPessoaFisica("70", 102001));
  EXPECT_TRUE(ValidaPisCofinsPessoaFisica("50", 100001));
  dialogs.Answer(mrOk, "O CFOP informado não é de Entrada! Por favor, verifique! ");
  // A CFOP starting with 5 is an outgoing operation, one starting with 1 an incoming one.
  EXPECT_FALSE(ValidaCFOPEntrada(5101));
  EXPECT_TRUE(ValidaCFOPEntrada(1102));
  dialogs.Answer(mrOk, "Base de Crédito não permitido para o CFOP 1102! ");
  EXPECT_FALSE(ValidaBaseCreditoPisCofins(nullptr, 1102, 7));

  // relief of 33.33 % on 1000 at 12 %: 80.004 and 39.996, each to the cent
  double icms = 0, desonerado = 0;
  // The full tax is 1000 x 12 % = 120. The relieved part is 33.33 % of that, 39.996, rounded to
  // 40.00, and what remains, 80.004, is rounded to 80.00. The two rounded parts still add up to
  // 120. The results come back through the first two arguments.
  CalculaICMSDesonerado(icms, desonerado, 1000, 12, 33.33);
  EXPECT_DOUBLE_EQ(icms, 80.00);
  EXPECT_DOUBLE_EQ(desonerado, 40.00);

  // the entry-tax rules speak only while entry taxes are worked out automatically
  db.Exec("update kovra_mat.fornecedor set forma_calculo_difal = 'U' where codigo_fornecedor = 100001;"
          "insert into kovra_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, "
          "uf_origem, uf_destino, difal_forma_calculo) values (102001, 100001, 'SP', 'GO', 'D');"
          "update kovra.config_kovra set inicio_imposto_entrada_auto = null");
  // One lambda for both calls, so that the start date in the configuration is all that changes
  // between them. With no start date the supplier's own "U" is returned; with one in the past, the
  // "D" of the parameter for category 100001 from SP to GO wins over it.
  auto forma = [] {
    return RetornaFormaCalculoDifal("000", "SP", "GO", 100001, 101, 100001, 0, 0, 0, 1102, CurrentDate());
  };
  EXPECT_EQ(forma(), "U");
  db.Exec("update kovra.config_kovra set inicio_imposto_entrada_auto = '01/01/2020'");
  EXPECT_EQ(forma(), "D");
  q.Cancel();
}

// Follows two added items through the item screen, the post's recalculations and the tables. The
// second has no unit value, to tell apart what is summed into the header from what triggers a
// rebuild of the tax lines.
TEST_F(NotaEntradaItens, AnItemPostedOnTheItemScreenIsWrittenThroughAndRebuildsTheTaxLines) {
  Abre(102001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    EXPECT_EQ(f.Q_Item_Entrada->RecordCount(), 1);
    Adiciona(f, [](TDataSet *d) {
      // The insert has already run when the keying function is called, so the defaults and the
      // values copied from the latest item can be checked before Item overwrites them.
      EXPECT_EQ(d->FieldByName("SITUACAO_TRIBUTARIA_PIS")->AsString(), "70");  // a new item's defaults
      EXPECT_EQ(d->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsInteger(), 1102);  // copied from the latest item
      EXPECT_EQ(d->FieldByName("MOTREDADREM")->AsInteger(), 9);
      Item(d, 102, 500);
      d->FieldByName("VALOR_ICMS_ST")->SetAsFloat(0);
      d->FieldByName("VALOR_FRETE")->SetAsFloat(25);
    });
    EXPECT_EQ(f.Q_Item_Entrada->RecordCount(), 2);
    EXPECT_EQ(f.MainTable->FieldByName("FRETE")->AsFloat(), 25);  // the items' sums reach the header
    Grab(&f, "nota_entrada_itens");
    f.PageControl1->SetActivePage(f.tbsImpostos);
    Grab(&f, "nota_entrada_impostos");

    // an item without unit value reaches no header sum, but the lines are rebuilt with it
    const QString chamadas = Committed("select count(*) from kovra_mat.pkg_nota_entrada_chamada");
    Adiciona(f, [](TDataSet *d) {
      Item(d, 103, 300);
      // Set after Item, which had just put 30 here. With the unit value at zero the item's freight
      // of 10 is left out, so the header's FRETE stays at 25 instead of going to 35.
      d->FieldByName("VALOR_UNITARIO_ITEM")->SetAsFloat(0);
      d->FieldByName("VALOR_FRETE")->SetAsFloat(10);
    });
    EXPECT_EQ(Committed("select count(*) from kovra_mat.pkg_nota_entrada_chamada").toInt(), chamadas.toInt() + 1);
    EXPECT_EQ(f.MainTable->FieldByName("FRETE")->AsFloat(), 25);
  });
  EXPECT_EQ(Committed("select string_agg(codigo_material || ':' || valor_total || ':' || codigo_almoxarifado, ',' order "
                      "by sequencial_item_entrada) from kovra_mat.item_entrada where sequencial_nota_entrada = 102001"),
            "101:1000.00:91001,102:500.00:91001,103:300.00:91001");
  // the post rebuilt the lines before the item screen saved the item
  EXPECT_EQ(Linhas(102001), "1:1:A:1500.00,3:1:A:1000.00,4:1:A:1000.00");
  EXPECT_EQ(Committed("select frete from kovra_mat.nota_entrada where sequencial_nota_entrada = 102001"), "25.00");
}

// Sets up three items of different tax codes and compares what the grid displays, not just what
// the dataset holds, so number formats, column bindings and band layout are covered too. A column
// that is moved, renamed or put in another band has to be changed in the expected text as well.
TEST_F(NotaEntradaItens, TheGridShowsWhatTheBooksTakeOfEachItemInItsBand) {
  // the note's first cost-distribution row names the items' account
  db.Exec("insert into kovra_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, valor, "
          "codigo_conta_contabil) values (102102, 102001, 1, 4102), (102101, 102001, 1, 4101)");
  // Overwrites the tax fields that Item filled and takes the PIS and COFINS bases from
  // VALOR_TOTAL, so Item has to run before it. The amounts passed in match the rates: 400 at 1.65
  // % is 6.60 and at 7.6 % is 30.40; 300 gives 4.95 and 22.80.
  const auto tributos = [](TDataSet *d, const char *icms, const char *ipi, const char *pisCofins, int credito,
                           double pis, double cofins) {
    for (auto [campo, v] : std::initializer_list<std::pair<const char *, QVariant>>{
             {"CODIGO_SITUACAO_TRIBUTARIA", icms}, {"ICMS", 0}, {"BASE_CALCULO_ICMS", 0}, {"VALOR_ICMS_NFE", 0},
             {"SITUACAO_TRIBUTARIA_IPI", ipi}, {"SITUACAO_TRIBUTARIA_PIS", pisCofins},
             {"SITUACAO_TRIBUTARIA_COFINS", pisCofins}, {"ALIQUOTA_PERCENTUAL_PIS", 1.65},
             {"ALIQUOTA_PERCENTUAL_COFINS", 7.6}, {"BASE_CALCULO_PIS", d->FieldByName("VALOR_TOTAL")->AsFloat()},
             {"BASE_CALCULO_COFINS", d->FieldByName("VALOR_TOTAL")->AsFloat()}, {"VALOR_PIS_NFE", pis},
             {"VALOR_COFINS_NFE", cofins}, {"CODIGO_BASE_CREDITO", 1}, {"CODIGO_TIPO_CREDITO", credito}})
      d->FieldByName(campo)->SetValue(v);
  };
  Abre(102001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    // the taxed item's base reduced by a third; an exempt one whose credit goes to untaxed
    // revenue; one of other ICMS and IPI whose credit goes to exports
    Posta(f, [](TDataSet *d) {
      // With 33.33 % off a base of 1000, 666.70 stays taxed and yields 80.00 at 12 %. The 333.30
      // taken off is what the grid is expected to show as exempt.
      d->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("020");
      d->FieldByName("REDUCAO_ICMS")->SetAsFloat(33.33);
      d->FieldByName("BASE_CALCULO_ICMS")->SetAsFloat(666.70);
      d->FieldByName("VALOR_ICMS_NFE")->SetAsFloat(80);
    });
    Adiciona(f, [&](TDataSet *d) {
      Item(d, 102, 400);
      tributos(d, "040", "02", "51", 201, 6.60, 30.40);
    });
    Adiciona(f, [&](TDataSet *d) {
      Item(d, 103, 300);
      tributos(d, "090", "49", "50", 301, 4.95, 22.80);
    });
    auto *grade = static_cast<TcxGridDBBandedTableView *>(f.dbgItens);
    TcxGridDataController *linhas = grade->DataController();
    // Finds the row by its material code, so the expectations don't depend on the grid's order,
    // and joins the displayed texts with blanks. If no row matches it returns a sentence naming
    // the material, and the comparison then fails with a readable message instead of reading a
    // wrong row.
    const auto mostra = [&](int material, std::initializer_list<const char *> campos) {
      for (int r = 0; r < linhas->RecordCount(); ++r) {
        if (linhas->Values(r, grade->ColumnByFieldName("CODIGO_MATERIAL")->Index()).toInt() != material) continue;
        QStringList textos;
        for (const char *campo : campos) textos << linhas->DisplayTexts(r, grade->ColumnByFieldName(campo)->Index());
        return textos.join(" ");
      }
      return QString("no item %1").arg(material);
    };
    // The expected texts are in the grid's own format, with a decimal comma and a point for
    // thousands. In the first row the credit is 1000 x 1.65 % = 16,50 for PIS and 1000 x 7.6 % =
    // 76,00 for COFINS. The same credit lands in a different one of the three columns MI, NT and
    // EX for each item, while the last two columns repeat its base and value.
    struct Caso {
      int material;
      const char *icms, *ipi, *pis, *cofins;
    } casos[] = {
        // isentas, outras | isentas, outras | MI, NT, EX, base and value of the credit
        {101, "333,30 0,00", "0,00 1.000,00", "16,50 0,00 0,00 1.000,00 16,50", "76,00 0,00 0,00 1.000,00 76,00"},
        {102, "400,00 0,00", "400,00 0,00", "0,00 6,60 0,00 400,00 6,60", "0,00 30,40 0,00 400,00 30,40"},
        {103, "0,00 300,00", "0,00 300,00", "0,00 0,00 4,95 300,00 4,95", "0,00 0,00 22,80 300,00 22,80"},
    };
    for (const Caso &c : casos) {
      EXPECT_EQ(mostra(c.material, {"VALOR_ICMS_ISENTAS", "VALOR_ICMS_OUTRAS"}), c.icms) << c.material;
      EXPECT_EQ(mostra(c.material, {"VALOR_IPI_ISENTAS", "VALOR_IPI_OUTRAS"}), c.ipi) << c.material;
      EXPECT_EQ(mostra(c.material, {"VALOR_PIS_MI", "VALOR_PIS_NT", "VALOR_PIS_EX", "BASE_CREDITO_PIS", "VALOR_CREDITO_PIS"}),
                c.pis)
          << c.material;
      EXPECT_EQ(mostra(c.material, {"VALOR_COFINS_MI", "VALOR_COFINS_NT", "VALOR_COFINS_EX", "BASE_CREDITO_COFINS",
                                    "VALOR_CREDITO_COFINS"}),
                c.cofins)
          << c.material;
      // The cost-distribution row belongs to the note, so the three items show the same account;
      // the rate shows that 101 kept its 12 while the other two were set to 0.
      EXPECT_EQ(mostra(c.material, {"CODIGO_CONTA_CONTABIL", "ICMS"}), c.material == 101 ? "4101 12,0000" : "4101 0,0000");
    }
    // the columns of each band as the clerk reads them
    QStringList bandas;
    // Goes through the bands in order and, within each, through the columns that point to it, so
    // the text fixes the columns' order as well as their titles. The empty pieces in the expected
    // text are real: one column of the first band has no caption, nor has the second band itself.
    for (int b = 0; b < grade->Bands()->Count(); ++b) {
      QStringList titulos;
      for (int i = 0; i < grade->ColumnCount(); ++i)
        if (grade->Columns(i)->Position()->BandIndex == b) titulos << grade->Columns(i)->Caption();
      bandas << grade->Bands()->Items(b)->Caption() + ": " + titulos.join(", ");
    }
    // Compared as std::string so that a failure prints the differing lines as readable text.
    EXPECT_EQ(bandas.join("\n").toStdString(),
              "Produto: , Código, Cód. Fabricante, Nome\n"
              ": Almox., Nota Remessa, Quantidade, Und, Unitário, Valor Total, % Desconto, Desconto, % Acréscimo, "
              "Acréscimo, Custo Médio, CFOP, Conta Contábil\n"
              "ICMS: CST, Base Cálculo, Alíquota, Redução, Valor Imposto, Isentas, Outras\n"
              "ST: Base Cálculo, Alíquota Interna, Redução, Valor Imposto\n"
              "IPI: CST, Base Cálculo, Alíquota, Valor Imposto, Isentas, Outras\n"
              "DIFAL: Base Cálculo, Alíquota Interna, Redução, Alíquota ICMS, Valor Remetente, Valor Destinatário, "
              "Fundo Combate Pobreza\n"
              "PIS/PASEP: CST, Base Cálculo, Alíquota, MI, NT, EX, Base Crédito, Valor Crédito\n"
              "COFINS: CST, Base Cálculo, Alíquota, MI, NT, EX, Base Crédito, Valor Crédito");
    // the taxes' bands, then the DIFAL, PIS and COFINS ones, beside the fixed product band
    QScrollBar *rolagem = grade->View()->horizontalScrollBar();
    rolagem->setValue(grade->ColumnByFieldName("CODIGO_SITUACAO_TRIBUTARIA")->Index());  // the view scrolls by column
    Grab(&f, "nota_entrada_itens_livros");
    rolagem->setValue(rolagem->maximum());
    Grab(&f, "nota_entrada_itens_livros_pis_cofins");
  });
}

// One table of fields serves two items: the one that carries every code must show each name, and
// the one that carries none must show nothing. The second item is a new one, so the test also
// shows that these codes are not taken over from the latest item.
TEST_F(NotaEntradaItens, TheGridNamesWhatAnItemCarriesAndLeavesItBlankForOneThatCarriesNothing) {
  // the note's item as an asset, bought abroad through an intermediary, remitted by an outgoing
  // note and serviced: every name the grid looks up for it
  db.Exec("update kovra_mat.item_entrada set id_categoria_bem = 121001, id_marca_bem = 121002, id_modelo_bem = 121002, "
          "codigo_objeto_custo_bem = 36001, id_local_bem = 91101, imprime_obs_cst_icms_nota = '000', "
          "sequencial_nota_saida = 1, codigo_tipo_servico = 100000001, uf_desembaraco = 'PR', "
          "id_entidade_exportador = 170003, import_id_entidade_inter = 1 where sequencial_item_entrada = 102001");
  Abre(102001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    Adiciona(f, [&](TDataSet *d) { Item(d, 102, 400); });
    TQuery *i = f.Q_Item_Entrada;
    const struct {
      const char *campo, *nome;
    } casos[] = {{"DESC_CATEGORIA", "MÁQUINAS E EQUIPAMENTOS INDUSTRIAIS"},
                 {"DESC_MARCA_BEM", "TOLEDO"},
                 {"DESC_MODELO_BEM", "BALANÇA AÉREA TOLEDO 2180"},
                 {"DESC_OBJETO_CUSTO", "ABATE"},
                 {"DESC_LOCAL", "SALA DE ABATE"},
                 {"DESC_CST_OBS_ICMS", "Tributada integralmente"},
                 {"NOTA_REMESSA", "1234"},
                 {"DESCRICAO_TIPO_SERVICO", "Limpeza, conservação ou zeladoria"},
                 {"UF_DESEMBARACO_DESCRICAO", "PARANA"},
                 {"CODIGO_FORNECEDOR_EXPORTADOR", "121002"},
                 {"RAZAO_FORNECEDOR_EXPORTADOR", "URUGUAY MEAT EQUIPMENT S.A."},
                 {"NOME_INTERMEDIADOR", "SUPERMERCADO BOA COMPRA LTDA"}};
    // An assertion that ends the function, because after a failed search the checks would be
    // reading whichever row happened to be current.
    ASSERT_TRUE(i->Locate("CODIGO_MATERIAL", 101));
    for (const auto &c : casos) EXPECT_EQ(i->FieldByName(c.campo)->AsString(), c.nome) << c.campo;
    ASSERT_TRUE(i->Locate("CODIGO_MATERIAL", 102));
    // Null is demanded and not merely an empty text, so a lookup that finds nothing must leave its
    // field unset.
    for (const auto &c : casos) EXPECT_TRUE(i->FieldByName(c.campo)->IsNull()) << c.campo;
  });
}

// Runs a table of single changes against one item. A refused post has to show its message, raise
// EAbort and leave the row in edit; an accepted one is undone in the database before the next
// case. The row read at the end must match the one read at the start.
TEST_F(NotaEntradaItens, ChecksRefuseAPostWithTheirMessageAndWriteNothing) {
  struct Caso {
    const char *nome;
    QString mensagem;  // empty: the post passes
    std::function<void(TDataSet *)> muda;
  };
  // Limits are tested on both sides: a deferral of 100 passes while 100.01 and -0.01 are refused.
  // The CIAP pair has equal base and original values of 500, which is accepted with 48 instalments
  // and refused with 47, where the original must be the greater. Each change touches just what its
  // message is about, so no other check speaks first.
  const std::vector<Caso> casos = {
      {"diferimento 100", {}, [](TDataSet *d) { d->FieldByName("ICMS_DIFERIDO")->SetAsFloat(100); }},
      {"diferimento 100.01", "O Porcentagem de ICMS Diferido não pode ser maior 100%",
       [](TDataSet *d) { d->FieldByName("ICMS_DIFERIDO")->SetAsFloat(100.01); }},
      {"diferimento -0.01", "não pode ser Menor que 0(zero)%",
       [](TDataSet *d) { d->FieldByName("ICMS_DIFERIDO")->SetAsFloat(-0.01); }},
      {"quantidade zero", "Quantidade de estoque deve ser maior que ZERO!",
       [](TDataSet *d) { d->FieldByName("QUANTIDADE_UND")->SetAsFloat(0); }},
      {"almoxarifado inativo", "Operação não permitida! Almoxarifado 91001 desativado para o Material 104!",
       [](TDataSet *d) { d->FieldByName("CODIGO_MATERIAL")->SetAsFloat(104); }},
      {"almoxarifado de outra empresa", "ATENÇÃO: O almoxarifado 91002 não pertence a empresa 1",
       [](TDataSet *d) { d->FieldByName("CODIGO_ALMOXARIFADO")->SetAsFloat(91002); }},
      {"custo negativo", "O Custo Médio Unitário não pode ficar negativo!",
       [](TDataSet *d) { d->FieldByName("VALOR_DESCONTO_ITEM")->SetAsFloat(2000); }},
      {"ciap 48 parcelas", {},
       [](TDataSet *d) {
         d->FieldByName("GERAR_CIAP_BEM")->SetAsInteger(1);
         d->FieldByName("NUMERO_PARCELA_CIAP_BEM")->SetAsInteger(48);
         d->FieldByName("VALOR_BASE_CIAP_BEM")->SetAsFloat(500);
         d->FieldByName("VALOR_ORIGINAL_CIAP_BEM")->SetAsFloat(500);
       }},
      {"ciap 47 parcelas", "O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap",
       [](TDataSet *d) {
         d->FieldByName("GERAR_CIAP_BEM")->SetAsInteger(1);
         d->FieldByName("NUMERO_PARCELA_CIAP_BEM")->SetAsInteger(47);
         d->FieldByName("VALOR_BASE_CIAP_BEM")->SetAsFloat(500);
         d->FieldByName("VALOR_ORIGINAL_CIAP_BEM")->SetAsFloat(500);
       }},
      {"cst sem redução", "é necessário informar a Aliquota de Redução",
       [](TDataSet *d) { d->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("020"); }},
  };
  // The columns the cases put at risk, read before the screen opens and compared again once it has
  // closed.
  const QString antes = Committed("select concat_ws('|', codigo_material, icms_diferido, quantidade_und, "
                                  "codigo_almoxarifado) from kovra_mat.item_entrada where sequencial_item_entrada = 102001");
  Abre(102001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    // The global points to the item screen of the detail screen now open, so it is read inside
    // Abre and not kept beyond it. The cast relies on the registration made in SetUp.
    auto *tela = static_cast<TelaItemTeste *>(F_Nota_Entrada_Detalhe_Item_Novo);
    tela->controle_patrimonial = 1;
    tela->vOperacaoControlePatrimonial = "T";
    for (const Caso &c : casos) {
      SCOPED_TRACE(c.nome);
      f.Q_Item_Entrada->Edit();
      c.muda(f.Q_Item_Entrada);
      if (c.mensagem.isEmpty()) {
        EXPECT_NO_THROW(f.Q_Item_Entrada->Post());
        // An accepted post has really been written, so the changed fields are put back directly in
        // the table. Reopening the dataset then discards its old copy; without that the next case
        // would start from a deferral of 100 or an active CIAP.
        db.Exec("update kovra_mat.item_entrada set icms_diferido = 0, gerar_ciap_bem = 0 where sequencial_item_entrada = 102001");
        ReabreDataSet(f.Q_Item_Entrada);
        continue;
      }
      dialogs.Answer(mrOk, c.mensagem);
      // EAbort is the silent exception: the clerk has already read the message, and the exception
      // is there just to stop the post.
      EXPECT_THROW(f.Q_Item_Entrada->Post(), EAbort);
      EXPECT_EQ(f.Q_Item_Entrada->State(), dsEdit);  // the row stays on the item screen
      // The refused values are still in the row, so it is cancelled before the next case starts
      // from the stored item.
      f.Q_Item_Entrada->Cancel();
    }
    // a code the item screen changes on the way is checked as it then stands, not as it stood
    // when the checks began
    tela->aoCalcularCusto = [](TDataSet *d) { d->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("020"); };
    f.Q_Item_Entrada->Edit();
    dialogs.Answer(mrOk, "é necessário informar a Aliquota de Redução");
    EXPECT_THROW(f.Q_Item_Entrada->Post(), EAbort);
    f.Q_Item_Entrada->Cancel();
    tela->aoCalcularCusto = nullptr;
    // a complement note takes an item without stock quantity
    db.Exec("update kovra_mat.categoria_nota_entrada set nota_complemento = 1 where categoria = 102001");
    // Forgets the flags fetched before the update, so that the next opening sees the category as a
    // complement one.
    tela->Q_Categoria->Close();
    Posta(f, [](TDataSet *d) { d->FieldByName("QUANTIDADE_UND")->SetAsFloat(0); });
    EXPECT_EQ(Committed("select quantidade_und from kovra_mat.item_entrada where sequencial_item_entrada = 102001"), "0.000");
    // The zero quantity was stored, so the 100 is put back for the comparison with the first
    // reading, and the dataset is reopened to match.
    db.Exec("update kovra_mat.item_entrada set quantidade_und = 100 where sequencial_item_entrada = 102001");
    ReabreDataSet(f.Q_Item_Entrada);
    // unattended, a negative cost raises the import's error and asks nothing
    vImportacaoAutomaticaMultiCTe = true;
    f.Q_Item_Entrada->Edit();
    f.Q_Item_Entrada->FieldByName("VALOR_DESCONTO_ITEM")->SetAsFloat(2000);
    try {
      f.Q_Item_Entrada->Post();
      ADD_FAILURE() << "the post went through";
    } catch (const EAbort &) {
      ADD_FAILURE() << "a silent abort instead of the import's error";
    } catch (const Exception &e) {
      EXPECT_STREQ(e.what(), "Multi CTe importado com inconsistências.");
    }
    f.Q_Item_Entrada->Cancel();
    vImportacaoAutomaticaMultiCTe = false;
  });
  EXPECT_EQ(Committed("select concat_ws('|', codigo_material, icms_diferido, quantidade_und, codigo_almoxarifado) from "
                      "kovra_mat.item_entrada where sequencial_item_entrada = 102001"),
            antes);
}

// An import note's item must carry its import declaration and clearance, and its import
// amounts; each one missing refuses the post with its own message.
TEST_F(NotaEntradaItens, AnImportNotesItemIsRefusedForEachMissingDeclarationField) {
  // Turns the test note's category into an import one, which is what makes the declaration fields
  // compulsory.
  db.Exec("update kovra_mat.categoria_nota_entrada set importacao = 1 where categoria = 102001");
  // A complete and accepted declaration. Each case writes it whole and then spoils one field, so
  // the refusal can come from that field alone.
  const std::vector<std::pair<const char *, QVariant>> declarado = {
      {"TIPO_DI", 1}, {"NUMERO_DI", "26/0012345-6"}, {"DATA_REGISTRO_DI", QDate(2026, 11, 3)},
      {"ID_ENTIDADE_EXPORTADOR", 5}, {"UF_DESEMBARACO", "SP"}, {"LOCAL_DESEMBARACO", "PORTO DE SANTOS"},
      {"DATA_DESEMBARACO", QDate(2026, 11, 9)}, {"BASE_CALCULO_IMPORTACAO", 1000}, {"DESPESAS_ADUANEIRAS", 35},
      {"IOF", 4.2}};
  struct Caso {
    const char *campo;
    QVariant valor;
    QString mensagem;  // empty: the post passes
  };
  // A number made of blanks counts as missing. Zero is refused for the import base but accepted
  // for the customs expenses and the IOF, where just a missing value is refused. The two accepted
  // cases stand last because they are stored: a refused case after them would no longer find the
  // row as first read.
  const std::vector<Caso> casos = {
      {"TIPO_DI", {}, "Para nota de importação é necessário informar o Tipo DI!"},
      {"NUMERO_DI", "  ", "Para nota de importação é necessário informar o Número DI!"},
      {"DATA_REGISTRO_DI", {}, "Para nota de importação é necessário informar a Data Registro DI!"},
      {"ID_ENTIDADE_EXPORTADOR", {}, "Código do exportador incorreto ou não informado!"},
      {"UF_DESEMBARACO", {}, "Para nota de importação é necessário informar a UF Desembaraço!"},
      {"LOCAL_DESEMBARACO", {}, "Para nota de importação é necessário informar o Local Desembaraço!"},
      {"DATA_DESEMBARACO", {}, "Para nota de importação é necessário informar a Data Desembaraco!"},
      {"BASE_CALCULO_IMPORTACAO", 0, "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!"},
      {"DESPESAS_ADUANEIRAS", {}, "Para nota de importação é necessário informar o valor de despesas aduaneiras!"},
      {"IOF", {}, "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!"},
      {"DESPESAS_ADUANEIRAS", 0, {}},  // no customs expenses is an amount
      {"IOF", 0, {}},
  };
  const QString item = "select concat_ws('|', numero_di, base_calculo_importacao, despesas_aduaneiras, iof) "
                       "from kovra_mat.item_entrada where sequencial_item_entrada = 102001";
  const QString antes = Committed(item);
  Abre(102001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    TQuery *i = f.Q_Item_Entrada;
    for (const Caso &c : casos) {
      SCOPED_TRACE(std::string(c.campo) + " " + c.valor.toString().toStdString());
      i->Edit();
      for (const auto &[campo, valor] : declarado) i->FieldByName(campo)->SetValue(valor);
      // An empty QVariant means the field is cleared to null. Zero and the blanks are values of
      // their own and go through SetValue, which keeps "missing" and "zero" as separate cases.
      if (c.valor.isNull()) i->FieldByName(c.campo)->Clear();
      else i->FieldByName(c.campo)->SetValue(c.valor);
      if (c.mensagem.isEmpty()) {
        EXPECT_NO_THROW(i->Post());
        continue;
      }
      dialogs.Answer(mrOk, c.mensagem);
      EXPECT_THROW(i->Post(), EAbort);
      EXPECT_EQ(i->State(), dsEdit);
      i->Cancel();
      EXPECT_EQ(Committed(item), antes);
    }
    // unattended, the first missing field raises the import's error and asks nothing
    vImportacaoAutomaticaMultiCTe = true;
    i->Edit();
    // The rest of the declaration is still in the row from the last accepted post, so the number
    // is the one thing missing.
    i->FieldByName("NUMERO_DI")->Clear();
    try {
      i->Post();
      ADD_FAILURE() << "the post went through";
    } catch (const EAbort &) {
      ADD_FAILURE() << "a silent abort instead of the import's error";
    } catch (const Exception &e) {
      EXPECT_STREQ(e.what(), "Multi CTe importado com inconsistências.");
    }
    i->Cancel();
    vImportacaoAutomaticaMultiCTe = false;
  });
  EXPECT_EQ(Committed(item), "26/0012345-6|1000.00|35.00|0.00");  // the last case that passed, IOF 0
}

// Three deletions are compared: an imported note without the company's parameter, a note without a
// title added for it, and a note with both the parameter and a title. The first part has to run
// before the parameter is inserted, as that is what it shows the absence of.
TEST_F(NotaEntradaItens, DeletingItemsOfAnImportedNoteTakesAllOrNoneAndTheLastTakesTheDifalTitles) {
  // Marks the note as imported, gives it a second item, and adds a DIFAL line with a payable title
  // tied to it, so that a wrongly deleted title would be noticed.
  db.Exec("update kovra_mat.nota_entrada set importada = 1 where sequencial_nota_entrada = 102001;"
          "insert into kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
          "codigo_almoxarifado, valor_total) values (102101, 102001, 102, 91001, 10);"
          "insert into kovra_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, id_tipo_imposto, "
          "codigo_tipo_tributacao, diferencial_aliquota, origem) values (102101, 102001, 1, 4, 6, 'M');"
          "insert into kovra_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada, "
          "sequencial_tributacao_entrada) values (102101, 102001, 102101)");
  Abre(102001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    f.Q_Item_Entrada->First();
    // One of two items is ticked, which is what an imported note refuses; its items go together or
    // not at all.
    Posta(f, [](TDataSet *d) { d->FieldByName("SELECIONADO")->SetAsInteger(1); });
    dialogs.Answer(mrOk, "Não é permitido excluir itens individuais quando a Nota Fiscal for importada por XML");
    f.btnDelItem->Click();
    EXPECT_EQ(f.Q_Item_Entrada->RecordCount(), 2);
    // without the company's parameter the DIFAL title stays
    f.b_MarcarTodos->Click();
    dialogs.Answer(mrYes, "Deseja excluir todos os registros selecionados?");
    f.btnDelItem->Click();
    EXPECT_EQ(f.Q_Item_Entrada->RecordCount(), 0);
    // The CIAP exclusion is asked for once per deleted item, even though a single question was
    // answered for both.
    EXPECT_EQ(static_cast<TelaItemTeste *>(F_Nota_Entrada_Detalhe_Item_Novo)->ciapExcluidos, 2);
  });
  EXPECT_EQ(Committed("select count(*) from kovra_mat.item_entrada where sequencial_nota_entrada = 102001"), "0");
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_pagar where sequencial_titulo_pagar = 102101"), "1");

  // The insert turns into an update when the company already has a parameter row, so the parameter
  // is on in either case.
  db.Exec("insert into kovra_mat.parametro_materiais (codigo_empresa, gerar_titulo_pagar_difal) values (1, 1) "
          "on conflict (codigo_empresa) do update set gerar_titulo_pagar_difal = 1;"
          "update kovra_mat.nota_entrada set importada = 0 where sequencial_nota_entrada = 102002");
  Abre(102002, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    // With nothing ticked there is a message and no question; the items are deleted in the second
    // attempt.
    dialogs.Answer(mrOk, "Não há ítens selecionados!");
    f.btnDelItem->Click();
    f.b_MarcarTodos->Click();
    dialogs.Answer(mrYes, "Deseja excluir todos os registros selecionados?");
    f.btnDelItem->Click();
  });
  // The title is tied to the note's lowest tax line, and the note's lines are then made DIFAL ones
  // with an amount of 6. With the parameter on, deleting the last item is expected to take this
  // title along.
  db.Exec("insert into kovra_fin.titulo_pagar (sequencial_titulo_pagar, sequencial_nota_entrada, "
          "sequencial_tributacao_entrada) values (102102, 102003, (select min(id_tributacao_entrada) from "
          "kovra_mat.tributacao_entrada where sequencial_nota_entrada = 102003));"
          "update kovra_mat.tributacao_entrada set codigo_tipo_tributacao = 4, diferencial_aliquota = 6 "
          "where sequencial_nota_entrada = 102003");
  Abre(102003, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    f.b_MarcarTodos->Click();
    dialogs.Answer(mrYes, "Deseja excluir todos os registros selecionados?");
    f.btnDelItem->Click();
  });
  EXPECT_EQ(Committed("select count(*) from kovra_fin.titulo_pagar where sequencial_titulo_pagar = 102102"), "0");
}

// Three items are enough to tell a search that moves from one that stays, and the third is the
// current one when the ticks are set, so a loop that ended on another row would be noticed.
TEST_F(NotaEntradaItens, SearchMovesToTheItemAndTicksKeepThePosition) {
  db.Exec("insert into kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
          "codigo_almoxarifado, valor_total) values (102102, 102001, 102, 91001, 10), (102103, 102001, 103, 91001, 20)");
  Abre(102001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    TQuery *i = f.Q_Item_Entrada;
    f.cbCampoPesq->SetItemIndex(0);
    // Setting the text is enough to search; no button is pressed. Index 0 looks for a material
    // code, which is why "ab" is refused below, and index 1 accepts a piece of text.
    f.edtPesq->SetText("102");
    EXPECT_EQ(i->FieldByName("CODIGO_MATERIAL")->AsInteger(), 102);
    f.edtPesq->SetText("999");
    EXPECT_EQ(i->FieldByName("CODIGO_MATERIAL")->AsInteger(), 102);  // no such item: the position stays
    dialogs.Answer(mrOk, "O valor inserido não é válido");
    f.edtPesq->SetText("ab");
    f.cbCampoPesq->SetItemIndex(1);
    f.edtPesq->SetText("pica");
    EXPECT_EQ(i->FieldByName("CODIGO_MATERIAL")->AsInteger(), 103);
    f.b_MarcarTodos->Click();
    // Ticking goes through every item, yet the current row is still the third, the one the search
    // had found.
    EXPECT_EQ(i->RecNo(), 3);
    EXPECT_EQ(f.ContaItensSelecionados(), 3);
    f.b_DesmarcarTodos->Click();
    EXPECT_EQ(f.ContaItensSelecionados(), 0);
    // coming back to the items the search starts afresh
    f.PageControl1->SetActivePage(f.tbsImpostos);
    // The change handler is called by the test after each change of page, as the reset of the
    // search belongs to it.
    f.PageControl1Change(f.PageControl1);
    f.PageControl1->SetActivePage(f.TabSheetItens);
    f.PageControl1Change(f.PageControl1);
    EXPECT_EQ(f.edtPesq->Text(), "");
  });
  // ticking wrote nothing and wrote no tax line
  EXPECT_EQ(Committed("select count(*) from kovra_mat.item_entrada where sequencial_nota_entrada = 102001"), "3");
}

// Covers the two kinds of lines side by side: those the rebuild replaces and those the clerk
// keyed. The second opening depends on the first, because the manual line saved there must still
// be present after the failed rebuild.
TEST_F(NotaEntradaItens, ProcessarKeepsAManualLineAndOtherTaxesAreChecked) {
  Abre(102001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    f.PageControl1->SetActivePage(f.tbsImpostos);
    f.Edit1->SetText("1102");
    f.Edit1Exit(f.Edit1);
    // The handler waits for the click on b_adiciona_tributacao further down; its checks run inside
    // that click.
    dialogs.OnModal("F_Nota_Entrada_Detalhe_Tributacao_Novo", [&](TForm &form) {
      auto &t = static_cast<TF_Nota_Entrada_Detalhe_Tributacao_Novo &>(form);
      EXPECT_EQ(t.MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->AsInteger(), 1);
      EXPECT_EQ(t.MainTable->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger(), 2);  // a new line is exempt
      EXPECT_FALSE(t.cx->Buttons(0)->Enabled());
      t.MainTable->FieldByName("BASE_CALCULO")->SetAsFloat(200);
      // Leaving the control is what fills in the remarks, so the exit handler is called before the
      // field is read.
      t.cxExit(t.cx);
      EXPECT_EQ(t.MainTable->FieldByName("OBSERVACOES")->AsString(), "ICMS isento conforme RICMS/GO, anexo IX");
      Grab(&t, "nota_entrada_tributacao");
      t.B_Grava->Click();
    });
    f.b_adiciona_tributacao->Click();
    f.b_gera_tributacao->Click();
    // Three automatic lines and the manual one: the rebuild replaced the first three and did not
    // count the fourth among its own.
    EXPECT_EQ(f.Q_Grid_Tributacao->RecordCount(), 4);
  });
  EXPECT_EQ(Linhas(102001), "1:1:A:1000.00,1:2:M:200.00,3:1:A:1000.00,4:1:A:1000.00");

  // a rebuild the database refuses (the ICMS bases overflow the line) keeps the old lines
  db.Exec("update kovra_mat.item_entrada set base_calculo_icms = 9000000000000 where sequencial_nota_entrada = 102001;"
          "insert into kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
          "codigo_almoxarifado, codigo_situacao_tributaria, codigo_natureza_operacao, base_calculo_icms) "
          "values (102104, 102001, 102, 91001, '000', 1102, 9000000000000)");
  Abre(102001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    f.Edit1->SetText("1102");
    f.Edit1Exit(f.Edit1);
    try {
      f.b_gera_tributacao->Click();
      ADD_FAILURE() << "the rebuild went through";
    } catch (const Exception &e) {
      // Just the start of the message is compared, since the rest depends on the reason for the
      // failure. It names the note by its number, 6101, and not by its key, 102001.
      EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith("Não foi possível gerar a tributação da nota de entrada 6101"))
          << e.what();
    }
  });
  // Same lines as before the attempt, so whatever the rebuild had removed was put back when it
  // failed.
  EXPECT_EQ(Linhas(102001), "1:1:A:1000.00,1:2:M:200.00,3:1:A:1000.00,4:1:A:1000.00");

  // a freight note takes ISS among its other taxes; the base may reach the total, not pass it
  db.Exec("update kovra_mat.nota_entrada set sequencial_categoria_entrada = 100004, total_produtos = 450, valor_total = 450 "
          "where sequencial_nota_entrada = 102004");
  Abre(102004, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    struct Caso {
      int tipo;
      double base;
      QString mensagem;
    };
    // Tax 1 is refused as not being one of the other taxes. For tax 11 the limit is the note's
    // total: 450.01 is too much, 450 passes. Tax 902 passes with 9000, twenty times the total, so
    // the limit is not applied to it.
    for (const Caso &c : {Caso{1, 10, "Tipo imposto inválido !"}, Caso{11, 450.01, "está maior que o total da nota"},
                          Caso{11, 450, {}}, Caso{902, 9000, {}}}) {
      SCOPED_TRACE(c.tipo);
      dialogs.OnModal("F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo", [&](TForm &form) {
        auto &t = static_cast<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo &>(form);
        t.MainTable->FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsInteger(c.tipo);
        t.MainTable->FieldByName("BASE_CALCULO")->SetAsFloat(c.base);
        t.MainTable->FieldByName("ALIQUOTA")->SetAsFloat(5);
        if (!c.mensagem.isEmpty()) {
          dialogs.Answer(mrOk, c.mensagem);
          // Posted on the dataset and not through the save button, so that the exception reaches
          // this check directly. The line is then cancelled and the screen closed by its exit
          // button, or the modal dialog would stay open.
          EXPECT_THROW(t.MainTable->Post(), EAbort);
          t.MainTable->Cancel();
          t.B_Sair->Click();
          return;
        }
        if (c.tipo == 11) Grab(&t, "nota_entrada_outra_tributacao");
        t.B_Grava->Click();
      });
      f.b_add_tributacao->Click();
    }
  });
  // Taxes above 4 leave the automatic lines out; the two accepted cases are expected and neither
  // of the refused ones.
  EXPECT_EQ(Committed("select string_agg(id_tipo_imposto || ':' || base_calculo, ',' order by id_tipo_imposto) from "
                      "kovra_mat.tributacao_entrada where sequencial_nota_entrada = 102004 and id_tipo_imposto > 4"),
            "11:450.00,902:9000.00");
}

namespace {

// A note of several items whose discount the clerk changes in the header.
class NotaEntradaRateio : public NotaEntradaItens {
protected:
  // Three items of 33.33, 33.34 and 33.33 add up to 100, so a discount of 10 can't be split evenly
  // to the cent, and there is a single largest item to take the residue. That item has two cost
  // objects, 20 and 13.34, which add up to its 33.34.
  void SetUp() override {
    NotaEntradaItens::SetUp();
    db.Exec("update kovra_mat.nota_entrada set total_produtos = 100, valor_total = 100 where sequencial_nota_entrada = 102006;"
            "update kovra_mat.item_entrada set valor_total = 33.33, valor_mercadoria = 33.33 where sequencial_item_entrada = 102006;"
            "insert into kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
            "codigo_almoxarifado, valor_total, valor_mercadoria, codigo_situacao_tributaria, icms, valor_unitario_item, "
            "quantidade_und) values (102201, 102006, 101, 91001, 33.34, 33.34, '000', 12, 3.334, 10), "
            "(102202, 102006, 102, 91001, 33.33, 33.33, '000', 12, 3.333, 10);"
            "insert into kovra_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
            "codigo_material, codigo_almoxarifado, valor) values (102201, 102006, 101, 91001, 20), "
            "(102202, 102006, 101, 91001, 13.34)");
  }
  // A share that was not written reads "0", while a stored zero reads "0.00", because the column
  // keeps its two decimals and the coalesced 0 has none. The tests use this to tell items left
  // untouched from items given no discount.
  QString Partes() const {
    return Committed("select string_agg(sequencial_item_entrada || ':' || coalesce(desconto_nota, 0), ',' order by "
                     "sequencial_item_entrada) from kovra_mat.item_entrada where sequencial_nota_entrada = 102006");
  }
  // Does what the clerk does by typing the discount and leaving the edit; the exit handler starts
  // the spread.
  static void Desconto(TF_Nota_Entrada_Detalhe_Novo &f, double valor) {
    f.MainTable->FieldByName("DESCONTOS")->SetAsFloat(valor);
    f.DBEdit8Exit(f.DBEdit8);
  }
};

}  // namespace

// Each share is a tenth of its item, 3.333 or 3.334, and rounds to 3.33. That makes 9.99, and the
// missing cent goes to the item of 33.34, which ends with 3.34.
TEST_F(NotaEntradaRateio, ADiscountIsSpreadWithItsResidueOnTheLargestItemAndItsCostObjects) {
  Abre(102006, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    // only the products total changed, with nothing to spread: nothing happens
    const QString chamadas = Committed("select count(*) from kovra_mat.pkg_nota_entrada_chamada");
    f.MainTable->FieldByName("TOTAL_PRODUTOS")->SetAsFloat(100.01);
    f.DBEdit7Exit(f.DBEdit7);
    EXPECT_EQ(Committed("select count(*) from kovra_mat.pkg_nota_entrada_chamada"), chamadas);
    f.MainTable->FieldByName("TOTAL_PRODUTOS")->SetAsFloat(100);
    f.DBEdit7Exit(f.DBEdit7);
    Desconto(f, 10);
    EXPECT_EQ(f.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 90);
    // the grid shows what the spread stored, the residue included
    QStringList grade;
    // Read from the screen's dataset while it is open; the same shares are read from the table
    // afterwards, so a dataset not refreshed after the spread would show up here.
    for (f.Q_Item_Entrada->First(); !f.Q_Item_Entrada->Eof(); f.Q_Item_Entrada->Next())
      grade << f.Q_Item_Entrada->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->AsString() + ":" +
                   QString::number(f.Q_Item_Entrada->FieldByName("DESCONTO_NOTA")->AsFloat());
    EXPECT_EQ(grade.join(","), "102006:3.33,102201:3.34,102202:3.33");
  });
  EXPECT_EQ(Partes(), "102006:3.33,102201:3.34,102202:3.33");
  // the largest item's cost objects follow its value (33.34 - 3.34)
  EXPECT_EQ(Committed("select sum(valor) from kovra_mat.objeto_custo_item_entrada where sequencial_nota_entrada = 102006"),
            "30.00");
  EXPECT_EQ(Committed("select count(*) from kovra_mat.pkg_nota_entrada_chamada where rotina = 'ATUALIZAR_DISTRIBUICAO_FINANC'"),
            "3");
  // each unit cost carries its material's share of the discount: (33.33 - 3.333) / 15 and so on
  EXPECT_EQ(Committed("select string_agg(sequencial_item_entrada || ':' || valor_unitario, ',' order by "
                      "sequencial_item_entrada) from kovra_mat.item_entrada where sequencial_nota_entrada = 102006"),
            "102006:1.999800,102201:3.000600,102202:2.999700");
}

// Two items of one material: the material's cost after the discount, (33.33 - 3.333) * 2, is each
// one's cost, over its own quantity (15 and 10); each item shows its material's average cost
// (material 101's closed notes: 8.8).
TEST_F(NotaEntradaRateio, ItemsOfOneMaterialTakeItsCostEachOverItsOwnQuantity) {
  // Gives 102202 the same material as 102006. Their joint cost is 29.997 x 2 = 59.994, which over
  // 15 units gives 3.9996 and over 10 gives 5.9994.
  db.Exec("update kovra_mat.item_entrada set codigo_material = 103 where sequencial_item_entrada = 102202");
  Abre(102006, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    QStringList custos;
    for (f.Q_Item_Entrada->First(); !f.Q_Item_Entrada->Eof(); f.Q_Item_Entrada->Next())
      custos << f.Q_Item_Entrada->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->AsString() + ":" +
                    QString::number(f.Q_Item_Entrada->FieldByName("CUSTO_MEDIO")->AsFloat());
    EXPECT_EQ(custos.join(","), "102006:0,102201:8.8,102202:0");
    Desconto(f, 10);
  });
  EXPECT_EQ(Committed("select string_agg(sequencial_item_entrada || ':' || valor_unitario, ',' order by "
                      "sequencial_item_entrada) from kovra_mat.item_entrada where sequencial_nota_entrada = 102006"),
            "102006:3.999600,102201:3.000600,102202:5.999400");
}

// Two ways for an item to get no proportional share: the clerk refuses the spread, or an item
// already has a discount of its own. In the first case nothing is written, in the second the whole
// discount is written on one item.
TEST_F(NotaEntradaRateio, NoToTheManualTaxesQuestionRestoresTheHeaderAndAnItemsOwnDiscountIsNotSpread) {
  db.Exec("update kovra_mat.item_entrada set tributacao_alterada_manual = 1 where sequencial_item_entrada = 102201");
  Abre(102006, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    dialogs.Answer(mrNo, "Existem tributações que foram alteradas manualmente");
    Desconto(f, 10);
    // Both header amounts are checked, as the refusal must bring back the state before the edit
    // and not leave a discount that no item carries.
    EXPECT_EQ(f.MainTable->FieldByName("DESCONTOS")->AsFloat(), 0);
    EXPECT_EQ(f.MainTable->FieldByName("TOTAL_PRODUTOS")->AsFloat(), 100);
  });
  EXPECT_EQ(Partes(), "102006:0,102201:0,102202:0");
  db.Exec("update kovra_mat.item_entrada set tributacao_alterada_manual = 0, valor_desconto_item = 1 "
          "where sequencial_item_entrada = 102201");
  Abre(102006, [&](TF_Nota_Entrada_Detalhe_Novo &f) { Desconto(f, 10); });
  // no share is worked out: what the note's discount misses goes to the largest item
  EXPECT_EQ(Partes(), "102006:0.00,102201:10.00,102202:0.00");
}

// Inside a transaction the flow had already begun, the database refuses the second item's
// share: the first item's share is undone too, the clerk reads the reason, and what the
// transaction wrote before the spread is still committed with it.
TEST_F(NotaEntradaRateio, AnItemRefusedInsideAnOpenTransactionUndoesTheWholeSpreadAndNothingBefore) {
  // The trigger refuses an update when another item of the note already has a share. The first
  // item therefore passes and the second fails, whichever order the spread takes, which puts the
  // failure in the middle of the work.
  db.Exec("create function public.um_item() returns trigger language plpgsql as $$ begin "
          "if exists (select 1 from kovra_mat.item_entrada where sequencial_nota_entrada = new.sequencial_nota_entrada "
          "and sequencial_item_entrada <> new.sequencial_item_entrada and desconto_nota is not null) "
          "then raise exception 'item bloqueado'; end if; return new; end $$; "
          "create trigger um_item before update of desconto_nota on kovra_mat.item_entrada "
          "for each row execute function public.um_item()");
  Abre(102006, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    TDatabase *banco = DataModule_Library->Database1;
    banco->StartTransaction();
    // A write made before the spread, as a marker: it must survive the failure and be committed
    // with the outer transaction.
    NovaConsulta("UPDATE KOVRA_MAT.OBJETO_CUSTO_ITEM_ENTRADA SET VALOR = 21 WHERE ID_OBJETO_CUSTO_ITEM_ENTRADA = 102201")
        ->ExecSQL();
    f.MainTable->FieldByName("DESCONTOS")->SetAsFloat(10);
    QString erro;
    try {
      f.DBEdit8Exit(f.DBEdit8);
    } catch (const Exception &e) {
      erro = e.Message();
    }
    EXPECT_TRUE(erro.contains("os itens ficaram como estavam") && erro.contains("item bloqueado")) << erro.toStdString();
    // The spread may undo its own writes but must not end a transaction it did not begin. The test
    // stops here if it did, since the Commit below would have nothing to commit.
    ASSERT_TRUE(banco->InTransaction());
    // Counted from within the open transaction, so a share left behind would be seen before the
    // commit and not just after it.
    auto itens = NovaConsulta("SELECT COUNT(*) N FROM KOVRA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 102006 "
                              "AND DESCONTO_NOTA IS NOT NULL");
    itens->Open();
    EXPECT_EQ(itens->FieldByName("N")->AsInteger(), 0);
    banco->Commit();
    EXPECT_EQ(f.MainTable->FieldByName("DESCONTOS")->AsFloat(), 0);
  });
  EXPECT_EQ(Partes(), "102006:0,102201:0,102202:0");
  EXPECT_EQ(Committed("select valor from kovra_mat.objeto_custo_item_entrada where id_objeto_custo_item_entrada = 102201"),
            "21.00");
}

// Ends the database session from a second connection while the spread is writing, and checks that
// no share was kept and that the screen goes on working with a new connection.
TEST_F(NotaEntradaRateio, ASessionKilledDuringTheSpreadLeavesEveryItemAsItWas) {
  QStringList valores;
  // Two hundred items of 1 are added to the three that make 100, giving the total of 300. The
  // number of items makes the spread long enough for the other thread to strike in the middle.
  for (int n = 0; n < 200; ++n)
    valores << QString("(%1, 102006, 101, 91001, 1, 1, '000', 12, 0.1, 10)").arg(102300 + n);
  db.Exec("update kovra_mat.nota_entrada set total_produtos = 300 where sequencial_nota_entrada = 102006;"
          "insert into kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
          "codigo_almoxarifado, valor_total, valor_mercadoria, codigo_situacao_tributaria, icms, valor_unitario_item, "
          "quantidade_und) values " + valores.join(","));
  const QString antes = Partes();
  // Taken beforehand on this thread: a libpq connection must not be used by two threads at once,
  // and from here on this one belongs to the spread.
  const int pid = PQbackendPID(host);
  std::atomic<bool> morto{false};
  Abre(102006, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    // the session dies once the spread has written its first item
    std::thread assassino([&] {
      PGconn *admin = db.ConnectAdmin();
      for (int i = 0; i < 20000 && !morto; ++i) {
        PGresult *r = PQexec(admin, QString("select pg_terminate_backend(pid) from pg_stat_activity where pid = %1 and "
                                            "backend_xid is not null").arg(pid).toUtf8().constData());
        if (PQntuples(r) > 0) morto = true;
        PQclear(r);
      }
      PQfinish(admin);
    });
    f.MainTable->FieldByName("DESCONTOS")->SetAsFloat(30);
    bool falhou = false;
    try {
      f.DBEdit8Exit(f.DBEdit8);
    } catch (const Exception &e) {
      falhou = true;
      EXPECT_TRUE(QString::fromUtf8(e.what()).contains("os itens ficaram como estavam")) << e.what();
    }
    // Records a failure and goes on. Leaving the function here would destroy a thread not yet
    // joined, which ends the whole program.
    EXPECT_TRUE(falhou) << "the session was not killed during the spread";
    // Stops the polling if the spread finished without being killed; otherwise join would wait for
    // the remaining rounds.
    morto = true;
    assassino.join();
    EXPECT_EQ(f.MainTable->FieldByName("DESCONTOS")->AsFloat(), 0);  // the header's old amounts are back
    // the host reconnects the clerk
    PGconn *velho = std::exchange(host, ConectaComoHost(db));
    DataModule_Library->Database1->SetHandle(host);
    PQfinish(velho);  // only once the database has let it go
    if (!f.MainTable->Active()) f.MainTable->Open();
  });
  EXPECT_EQ(Partes(), antes);
}

// Covers two rules: the total an import of this category came with is not worked out again from
// the products, and an item whose cost objects don't add up to its value raises a refusal. The
// four later openings change the category's rule and then the item's direct application, one at a
// time.
TEST_F(NotaEntradaItens, ACat108ImportKeepsItsTotalAndDivergentApportionmentsStopTheTitles) {
  // Item 101 of note 102001 is apportioned 999.99 against a value of 1000, one cent short, while
  // note 102002 has exactly 1000 and serves as the accepted case.
  db.Exec("update kovra_mat.nota_entrada set sequencial_categoria_entrada = 100014, valor_total = 777 "
          "where sequencial_nota_entrada = 102004;"
          "update kovra_mat.categoria_nota_entrada set objeto_custo_item_nota_entrada = 1 where categoria = 102001;"
          "insert into kovra_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
          "codigo_material, codigo_almoxarifado, valor) values (102301, 102001, 101, 91001, 999.99), "
          "(102302, 102002, 101, 91001, 1000)");
  Abre(102004, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    f.MainTable->FieldByName("TOTAL_PRODUTOS")->SetAsFloat(600);
    f.DBEdit7Exit(f.DBEdit7);
    EXPECT_EQ(f.MainTable->FieldByName("VALOR_TOTAL")->AsFloat(), 777);
  });
  Abre(102001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    dialogs.Answer(mrOk, "Existem os itens (101) com divergência de rateio de custo.");
    EXPECT_THROW(f.verificaDivergenciaRateioItem(), EAbort);
  });
  Abre(102002, [&](TF_Nota_Entrada_Detalhe_Novo &f) { EXPECT_NO_THROW(f.verificaDivergenciaRateioItem()); });
  // without the category's rule only an item of direct application is weighed
  db.Exec("update kovra_mat.categoria_nota_entrada set objeto_custo_item_nota_entrada = 0 where categoria = 102001");
  Abre(102001, [&](TF_Nota_Entrada_Detalhe_Novo &f) { EXPECT_NO_THROW(f.verificaDivergenciaRateioItem()); });
  // The cent is still missing; the direct application alone brings the refusal back with the
  // category's rule off.
  db.Exec("update kovra_mat.item_entrada set aplicacao_direta = 1 where sequencial_nota_entrada = 102001");
  Abre(102001, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    dialogs.Answer(mrOk, "Existem os itens (101) com divergência de rateio de custo.");
    EXPECT_THROW(f.verificaDivergenciaRateioItem(), EAbort);
  });
}

// The weights are set on the products and the quantities on the items, in two units: one item
// counted in kilos and one in boxes, which is multiplied by the weight of its product.
TEST_F(NotaEntradaItens, TheNotesWeightComesFromItsItemsProductsAndACompositionMarksItsItems) {
  // Clears whatever packaging and composition the products had, so that just the values given here
  // count. Material 101 gets null packaging weights, which must add nothing instead of spoiling
  // the sum.
  db.Exec("update kovra_ven.produto set quantidade_embalagem = 1, sequencial_embalagem = null, embalagem_individual = "
          "case codigo_material when 102 then 0.5 end, embalagem_coletiva = case codigo_material when 102 then 1 end, "
          "romaneio_composicao = 0 where codigo_material in (101, 102);"
          "delete from kovra_ven.composicao where sequencial_produto in (select sequencial_produto from kovra_ven.produto "
          "where codigo_material in (101, 102));"
          "update kovra_mat.item_entrada set unidade_entrada = 'CX', quantidade_caixa = 4 where sequencial_item_entrada = 102003;"
          "insert into kovra_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
          "codigo_almoxarifado, quantidade, unidade_entrada) values (102105, 102003, 101, 91001, 30, 'KG')");
  Abre(102003, [&](TF_Nota_Entrada_Detalhe_Novo &f) {
    f.PesoNota();
    // 30 kg of forequarter with no packaging; 4 boxes of 82 kg hindquarter with 1 x 0.5 + 1 kg of packaging
    EXPECT_DOUBLE_EQ(f.MainTable->FieldByName("PESO_LIQUIDO")->AsFloat(), 30 + 4 * 82);
    // Net 358, gross 359.5: the packaging of 1.5 is added once for the item and not for each of
    // its 4 boxes.
    EXPECT_DOUBLE_EQ(f.MainTable->FieldByName("PESO_BRUTO")->AsFloat(), 30 + 4 * 82 + 1.5);
    EXPECT_FALSE(f.existemItensCompostos());
    // Changed while the screen is open: the next call already gives the other answer, so the
    // products are asked again each time.
    db.Exec("update kovra_ven.produto set romaneio_composicao = 1 where codigo_material = 102");
    EXPECT_TRUE(f.existemItensCompostos());
  });
}

TEST_F(NotaEntradaItens, AnImportedNotesUnitCostsAreWorkedOutAgainOnlyWhenItsTaxesGiveCredit) {
  // Both costs start from zero, so a value found afterwards can only come from the recalculation.
  // Item 102001 gets 10, its 1000 over 100 units, and 102004 keeps its zero.
  db.Exec("update kovra_mat.item_entrada set valor_unitario = 0 where sequencial_nota_entrada in (102001, 102004)");
  Abre(102001, [&](TF_Nota_Entrada_Detalhe_Novo &f) { f.atualizaDadosCustoMedioUnitario(); });  // taxed ICMS
  Abre(102004, [&](TF_Nota_Entrada_Detalhe_Novo &f) { f.atualizaDadosCustoMedioUnitario(); });  // ST charged before, no credit
  EXPECT_EQ(Committed("select string_agg(sequencial_item_entrada || ':' || valor_unitario, ',' order by sequencial_item_entrada) from "
                      "kovra_mat.item_entrada where sequencial_nota_entrada in (102001, 102004)"),
            "102001:10.000000,102004:0.000000");
}
