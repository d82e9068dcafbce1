// What a category decides about the incoming-invoice header, read from the categories of the
// demo: the tied document, the locked totals of a fixed-asset credit, and transport.
#include "TelaFixture.h"
#include "U_KOVRA.h"
#include "U_Nota_Entrada_Categoria_Regras.h"

#include <DBTables.h>

namespace {

// Checks the rules that turn a category of the incoming note into decisions for the header,
// without opening any form. Each test reads real category rows through Le, passes them to
// DecideCategoriaEntrada or DecideNumeracaoEntrada with a context built by hand, and compares the
// returned decision field by field. The cases sit in tables, so a new rule usually means a new
// row. Changes a case makes to a category stay in the copy in memory, while the lookups that
// numbering needs are replaced by a double that records its questions.
class NotaEntradaCategoria : public TelaFixture {
protected:
  // The category's row and the model a new note takes from it.
  static std::pair<TCategoriaEntrada, QString> Le(double categoria) {
    // The LEFT JOIN keeps the row of a category that has no document model; an inner join would
    // make such a category look missing.
    auto q = NovaConsulta("SELECT T.*, EF.CODIGO CODIGO_MODELO FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA T\n"
                          "  LEFT JOIN KOVRA_FIS.MODELO_DOCUMENTO_EFD EF ON EF.ID_MODELO_DOCUMENTO_EFD = T.ID_MODELO_DOCUMENTO_EFD\n"
                          "WHERE T.CATEGORIA = :CATEGORIA");
    q->ParamByName("CATEGORIA")->SetAsFloat(categoria);
    q->Open();
    // A missing category fails here with its number, but the check does not stop the method, so
    // the comparisons that follow may fail as well.
    EXPECT_FALSE(q->IsEmpty()) << categoria;
    return {CategoriaEntradaDe(*q), q->FieldByName("CODIGO_MODELO")->AsString()};
  }
};

// Three outcomes, not two: mantem expects the decision to say nothing about a control, which is
// not equal to nao, an explicit order to hide it. Swapping one for the other in a table makes the
// case fail.
const TMostra sim = true, nao = false, mantem = std::nullopt;

}  // namespace

// Runs the categories that compete for the tied document and checks every candidate on each of
// them, so a category that shows the right one but forgets to hide another still fails. Category
// 100011 shows the precedence: it expects the cattle order shown, and both the report and its
// request flag off.
TEST_F(NotaEntradaCategoria, TheTiedDocumentFollowsItsPrecedence) {
  struct Caso {
    double categoria;
    const char *quando;
    TMostra boletim, regraFinanceira, ordemCompra, abastecimento, contrato, cartaFrete, animais;
    int solicitaBoletim, exigeAbastecimento;
    // Empty means the decision leaves the value alone, which differs from 0. In the table it goes
    // with the contract column: nao pairs with 0, sim with 1 and mantem with no value.
    std::optional<int> contratoAtivo;
  };
  const std::vector<Caso> casos = {
      {100001, "goods: a purchase order", nao, nao, sim, nao, nao, mantem, nao, 0, 0, 0},
      {100010, "a return with reports", sim, nao, nao, nao, mantem, mantem, nao, 1, 0, std::nullopt},
      {100011, "reports asked for, cattle orders win", nao, nao, nao, nao, mantem, mantem, sim, 0, 0, std::nullopt},
      {100015, "a supply order", nao, nao, nao, sim, mantem, mantem, nao, 0, 1, std::nullopt},
      {100012, "an expense contract hides every other", nao, nao, nao, nao, sim, nao, nao, 0, 0, 1},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.quando);
    const auto [categoria, modelo] = Le(c.categoria);
    // The null third value means no start date for the financial rule, which is why that column is
    // nao in every row, the return 100010 included; the next test varies it.
    const TDecisaoCategoriaEntrada d = DecideCategoriaEntrada(categoria, {modelo, CurrentDate(), QVariant()});
    EXPECT_EQ(d.boletimOcorrencia, c.boletim);
    EXPECT_EQ(d.regraFinanceira, c.regraFinanceira);
    EXPECT_EQ(d.ordemCompra, c.ordemCompra);
    EXPECT_EQ(d.ordemAbastecimento, c.abastecimento);
    EXPECT_EQ(d.contratoDespesa, c.contrato);
    EXPECT_EQ(d.cartaFrete, c.cartaFrete);
    EXPECT_EQ(d.ordemCompraAnimais, c.animais);
    EXPECT_EQ(d.solicitaBoletimOcorrencia, c.solicitaBoletim);
    EXPECT_EQ(d.exigeOrdemAbastecimento, c.exigeAbastecimento);
    EXPECT_EQ(d.contratoDespesaAtivo, c.contratoAtivo);
  }
}

// Keeps category 100010 fixed and moves only the start date around today. The start day itself
// counts: midnight today gives true, midnight tomorrow gives false, and a missing or empty start
// never turns the rule on.
TEST_F(NotaEntradaCategoria, AReturnsFinancialRuleStartsOnItsDay) {
  // Read once, so the dates in the cases and the day given to the decision agree even if midnight
  // passes during the test.
  const QDate hoje = CurrentDate();
  struct Caso {
    const char *quando;
    QVariant inicio;
    bool regra;
  };
  for (const Caso &c : std::initializer_list<Caso>{
           {"no start configured", QVariant(), false},
           {"an empty start", QVariant(QString()), false},
           {"started today", QVariant(QDateTime(hoje, QTime(0, 0))), true},
           {"starts tomorrow", QVariant(QDateTime(hoje.addDays(1), QTime(0, 0))), false}}) {
    SCOPED_TRACE(c.quando);
    const auto [categoria, modelo] = Le(100010);
    // Wrapping the bool demands an explicit false before the start day; a decision that left the
    // rule undecided would not match.
    EXPECT_EQ(DecideCategoriaEntrada(categoria, {modelo, hoje, c.inicio}).regraFinanceira, TMostra(c.regra));
  }
}

// Two categories appear twice, once with their own model and once with a typed one, to show that
// the model alone can change the result. Goods 100001 gain transport, freight modes and controls
// with model 63; freight 100004 with model 01 loses transport but keeps the modes and gains the
// panel.
TEST_F(NotaEntradaCategoria, TotalsAndTransport) {
  struct Caso {
    double categoria;
    const char *modelo;  // null: the category's own
    const char *quando;
    bool totaisLivres, transporte, volumes, painel, modalidades;
    // Three-state on purpose: goods leave the transport controls untouched, while the freight note
    // without a transport model must hide them.
    TMostra controles;
  };
  const std::vector<Caso> casos = {
      {100001, nullptr, "goods: nothing of transport", true, false, false, false, false, mantem},
      {100007, nullptr, "a fixed-asset credit locks the totals", false, false, false, false, false, mantem},
      {100004, nullptr, "a CT-e carries transport", true, true, false, false, true, sim},
      {100014, nullptr, "an import carries its volumes", true, true, true, false, true, sim},
      {100001, "63", "a transport model typed on goods", true, true, false, false, true, sim},
      {100004, "01", "a freight note without a transport model: panel, no carrier", true, false, false, true, true, nao},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.quando);
    const auto [categoria, modelo] = Le(c.categoria);
    // A typed model replaces the category's own before the decision is made, as the context
    // carries only one model.
    const TDecisaoCategoriaEntrada d =
        DecideCategoriaEntrada(categoria, {c.modelo ? QString(c.modelo) : modelo, CurrentDate(), QVariant()});
    EXPECT_EQ(d.totaisLivres, c.totaisLivres);
    EXPECT_EQ(d.transporte, c.transporte);
    EXPECT_EQ(d.quantidadeVolumes, c.volumes);
    EXPECT_EQ(d.painelTransporte, c.painel);
    EXPECT_EQ(d.modalidadesFrete, c.modalidades);
    EXPECT_EQ(d.controlesTransporte, c.controles);
  }
}

// Each row lists all thirteen flags in the order of the struct, so a page that appears where it
// should not fails as clearly as one that is absent. The first two rows share category 100001 and
// differ only in objetoCusto, which moves the accounting flag from 0 to 1.
TEST_F(NotaEntradaCategoria, TheOtherPagesAndTheIssuerFollowTheCategory) {
  struct Caso {
    double categoria;
    const char *quando;
    bool objetoCusto;  // the configuration's cost objects on entries
    bool fisco, rateio, abaImpostos, grupoImpostos, outrosImpostos, bem, invoices, contabil, relacionados, recepcaoFisica,
        cat108, cliente, complemento;
  };
  const std::vector<Caso> casos = {
      {100001, "goods: related documents only", false, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
      {100001, "entries with cost objects: the accounting page", true, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0},
      {100013, "an ICMS transfer: the authority's information", false, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {100004, "a freight note: its apportionment", false, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
      {102001, "the fiscal book with a debit account: every tax group", false, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {103300, "the asset's history", false, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
      {103301, "export expenses: invoices", false, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0},
      {103306, "a physical reception", false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
      {100010, "a return with reports: the customer, the reception group", false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0},
      {100014, "a CAT 108 import", false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0},
      {121002, "an import outside CAT 108", false, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {100005, "a return's complement names its note", false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.quando);
    const auto [categoria, modelo] = Le(c.categoria);
    const TDecisaoCategoriaEntrada d = DecideCategoriaEntrada(categoria, {modelo, CurrentDate(), QVariant(), c.objetoCusto});
    EXPECT_EQ(d.informacoesFisco, c.fisco);
    EXPECT_EQ(d.rateioFrete, c.rateio);
    EXPECT_EQ(d.abaImpostos, c.abaImpostos);
    EXPECT_EQ(d.grupoImpostos, c.grupoImpostos);
    EXPECT_EQ(d.outrosImpostos, c.outrosImpostos);
    EXPECT_EQ(d.historicoBem, c.bem);
    EXPECT_EQ(d.invoices, c.invoices);
    EXPECT_EQ(d.contabil, c.contabil);
    EXPECT_EQ(d.documentosRelacionados, c.relacionados);
    EXPECT_EQ(d.recepcaoFisica, c.recepcaoFisica);
    EXPECT_EQ(d.importacaoCat108, c.cat108);
    EXPECT_EQ(d.emitenteCliente, c.cliente);
    EXPECT_EQ(d.complemento, c.complemento);
    // Holds for every row, so the true side of this flag needs the separate check after the loop.
    EXPECT_FALSE(d.numeroRecepcao);
  }
  // a category that asks for the reception's number (none of the demo does)
  auto [categoria, modelo] = Le(100001);
  // Changes the copy only, which is why the binding above is not const; the database row stays as
  // it was.
  categoria.solicitaNumeroRecepcao = true;
  EXPECT_TRUE(DecideCategoriaEntrada(categoria, {modelo, CurrentDate(), QVariant()}).numeroRecepcao);
}

namespace {

// The numbering's lookups, answered by the case; what they were asked is kept.
class ConsultasNumeracao : public TConsultasNumeracao {
public:
  // Empty stands for a model that offers no defaults at all, unlike a value whose species is
  // filled and whose series is null.
  std::optional<TEspecieSerie> especieSerie;
  // Stays empty until a return's number is asked for, so a case can also prove that the question
  // was never put.
  std::optional<std::pair<QString, QString>> devolucaoPedida;
  QString tipoNFe;
  std::optional<TEspecieSerie> EspecieSerie() override { return especieSerie; }
  QVariant ProximoNumeroDevolucao(const QString &Especie, const QString &Serie) override {
    devolucaoPedida = {Especie, Serie};
    // Differs from the 5001 of the NF-e lookup, so the number in a decision tells which of the two
    // supplied it.
    return 88;
  }
  QVariant ProximoNumeroNFe(const QString &Tipo) override {
    tipoNFe = Tipo;
    return 5001;
  }
};

}  // namespace

// Each case adjusts a loaded category, a fresh numbering input and the lookup double, then checks
// both the decision and the questions put to the double. The second part matters because asking
// for a next number when none is needed would not show in the decision alone.
TEST_F(NotaEntradaCategoria, SeriesSpeciesAndNumberOfReturnsAndOwnNotes) {
  const QVariant nada;
  // The values start with species and series. For formatado the expected series is 001, its last
  // value, and not the plain 1.
  const TConsultasNumeracao::TEspecieSerie modelo{"NF", "1", nada, nada}, formatado{"NF", "1", "000", "001"},
      semSerie{"NF", nada, nada, nada};
  struct Caso {
    double categoria;
    const char *quando;
    // Runs before the decision and may change all three arguments, which is why they are passed by
    // reference.
    std::function<void(TCategoriaEntrada &, TNumeracaoEntrada &, ConsultasNumeracao &)> muda;
    QVariant serie, especie, numero;  // null QVariant: kept
    const char *origem;               // null: kept
    bool livre;
    const char *tipoNFe;                          // the kind of the next number asked, "" none
    std::optional<std::pair<QString, QString>> devolucao;  // the species and series a return's number was asked by
  };
  // Sets up a note being inserted with no number yet, and gives every source of a series its own
  // value, so the result names the source that won: 9 is the category, 2 raw material, 3 outbound
  // returns and 920 the rural producer. Cases for an existing note skip this call.
  auto nova = [](TNumeracaoEntrada &n) {
    n.inserindo = true;
    n.numeroVazio = true;
    n.seriePadraoCategoria = "9";
    n.serieMateriaPrima = "2";
    n.especieMateriaPrima = "NFP";
    n.serieDevolucaoSaida = "3";
    n.especieDevolucaoSaida = "NFD";
    n.serieProdutorRural = "920";
    n.especieProdutorRural = "NFPR";
  };
  const std::vector<Caso> casos = {
      {100001, "a new purchase typed: its model's series and species",
       [&](TCategoriaEntrada &, TNumeracaoEntrada &n, ConsultasNumeracao &q) {
         nova(n);
         q.especieSerie = modelo;
       },
       "1", "NF", nada, "M", true, "", std::nullopt},
      {100001, "a model that formats its series",
       [&](TCategoriaEntrada &, TNumeracaoEntrada &n, ConsultasNumeracao &q) {
         nova(n);
         q.especieSerie = formatado;
       },
       "001", "NF", nada, "M", true, "", std::nullopt},
      {100001, "a model without defaults: the category's series",
       [&](TCategoriaEntrada &, TNumeracaoEntrada &n, ConsultasNumeracao &) { nova(n); }, "9", nada, nada, "M", true, "",
       std::nullopt},
      {100001, "an edited note keeps its species and origin",
       [&](TCategoriaEntrada &, TNumeracaoEntrada &n, ConsultasNumeracao &q) { q.especieSerie = modelo; }, "1", nada,
       nada, nullptr, true, "", std::nullopt},
      {100001, "a closed note keeps its series",
       [&](TCategoriaEntrada &, TNumeracaoEntrada &n, ConsultasNumeracao &q) {
         // Closing the note is what blocks the series: the case before it, also without nova,
         // takes series 1 from the same model.
         n.fechada = true;
         q.especieSerie = modelo;
       },
       nada, nada, nada, nullptr, true, "", std::nullopt},
      {100001, "a rural producer's note: the parameters' species and series",
       [&](TCategoriaEntrada &, TNumeracaoEntrada &n, ConsultasNumeracao &q) {
         nova(n);
         // The producer's 920 and NFPR must win over the 1 and NF that the model still offers.
         n.produtorRural = true;
         q.especieSerie = modelo;
       },
       "920", "NFPR", nada, "M", true, "", std::nullopt},
      {100001, "a purchase the company issues as NF-e: raw-material series, the next number",
       [&](TCategoriaEntrada &c, TNumeracaoEntrada &n, ConsultasNumeracao &q) {
         nova(n);
         c.imprimeNotaDevolucao = true;
         n.utilizaNfe = true;
         q.especieSerie = modelo;
       },
       "2", "NFP", 5001, "D", false, "NE", std::nullopt},
      {100001, "a rural producer's own NF-e",
       [&](TCategoriaEntrada &c, TNumeracaoEntrada &n, ConsultasNumeracao &) {
         nova(n);
         c.imprimeNotaDevolucao = true;
         // With both switches on, the company's own NF-e wins over the producer's parameters: the
         // series is 2 and not 920, and only the kind asked for changes, from NE to NEP.
         n.utilizaNfe = n.produtorRural = true;
       },
       "2", "NFP", 5001, "D", false, "NEP", std::nullopt},
      {100003, "a return the company issues as NF-e: the outbound returns' series",
       [&](TCategoriaEntrada &, TNumeracaoEntrada &n, ConsultasNumeracao &q) {
         nova(n);
         n.utilizaNfe = true;
         q.especieSerie = modelo;
       },
       "3", "NFD", 5001, "D", false, "DS", std::nullopt},
      {100003, "an own NF-e edited: nothing taken, nothing typed",
       [&](TCategoriaEntrada &, TNumeracaoEntrada &n, ConsultasNumeracao &q) {
         // Without nova the note is not being inserted, so no number is requested and series,
         // species and origin are kept, yet the numbering remains locked.
         n.utilizaNfe = true;
         q.especieSerie = modelo;
       },
       nada, nada, nada, nullptr, false, "", std::nullopt},
      {100003, "a printed return under numbering control: the number after the last of its species and series",
       [&](TCategoriaEntrada &, TNumeracaoEntrada &n, ConsultasNumeracao &q) {
         nova(n);
         // Control together with an empty number triggers the lookup, which answers 88. It is
         // asked with NFP and 2, while the species decided is the model's NF.
         n.controlaNumeracao = true;
         q.especieSerie = semSerie;
       },
       "2", "NF", 88, "M", true, "", std::pair<QString, QString>("NFP", "2")},
      {100003, "a printed return with its number typed keeps it",
       [&](TCategoriaEntrada &, TNumeracaoEntrada &n, ConsultasNumeracao &q) {
         nova(n);
         n.controlaNumeracao = true;
         // Must follow nova, which marks the number as empty; set earlier, it would be overwritten
         // and the lookup would run.
         n.numeroVazio = false;
         q.especieSerie = semSerie;
       },
       "2", "NF", nada, "M", true, "", std::nullopt},
      {100003, "a printed return without numbering control: its model's formatted series",
       [&](TCategoriaEntrada &, TNumeracaoEntrada &n, ConsultasNumeracao &q) {
         nova(n);
         q.especieSerie = formatado;
       },
       "001", "NF", nada, "M", true, "", std::nullopt},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.quando);
    auto [categoria, modeloCategoria] = Le(c.categoria);
    TNumeracaoEntrada n;
    // Created anew for each case, so a question recorded by one case cannot satisfy or break the
    // next.
    ConsultasNumeracao q;
    c.muda(categoria, n, q);
    const TDecisaoNumeracao d = DecideNumeracaoEntrada(categoria, n, q);
    // Turns the table's null into no decision: nada becomes an empty optional, while 5001 becomes
    // an optional holding 5001.
    auto mantido = [](const QVariant &v) { return v.isNull() ? std::optional<QVariant>() : std::optional<QVariant>(v); };
    EXPECT_EQ(d.serie, mantido(c.serie));
    EXPECT_EQ(d.especie, mantido(c.especie));
    EXPECT_EQ(d.numero, mantido(c.numero));
    // The null pointer is tested first because a QString built from it would still fill the
    // optional and would not equal a decision that keeps the origin.
    EXPECT_EQ(d.origem, c.origem ? std::optional<QString>(c.origem) : std::nullopt);
    EXPECT_EQ(d.numeracaoLivre, c.livre);
    EXPECT_EQ(q.tipoNFe, c.tipoNFe);
    EXPECT_EQ(q.devolucaoPedida, c.devolucao);
  }
}
