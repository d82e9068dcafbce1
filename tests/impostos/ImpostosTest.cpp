// The item-tax rules by hand-worked cases: each expected value is worked out on paper from
// the rule its header states, not from the code.
#include "U_ImpostoArredondamento.h"
#include "U_ImpostoCusto.h"
#include "U_ImpostoDesoneracao.h"
#include "U_ImpostoDifal.h"
#include "U_ImpostoItem.h"
#include "U_ImpostoMonofasico.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(Impostos, EachRoundingKeepsItsOwnRule) {
  struct {
    double valor;
    double truncar, trunca, redondaValores, redonda;
  } casos[] = {
      {0.125, 0.13, 0.12, 0.12, 0.13},      // an exact half: up by the third decimal, cut, to even, away from zero
      {0.135, 0.14, 0.13, 0.14, 0.14},      // the double sits above the half: every rounding goes up but the cut
      {18.005, 18.01, 18.00, 18.00, 18.01}, // the double sits below the half, the decimal it prints as is one
      {1.005, 1.01, 1.00, 1.00, 1.01},
      {2.349, 2.35, 2.34, 2.35, 2.35},
      {-2.345, -2.34, -2.34, -2.35, -2.35}, // Truncar and the cut go toward zero, the roundings away from it
      {1172.832, 1172.83, 1172.83, 1172.83, 1172.83},
  };
  for (const auto &c : casos) {
    EXPECT_DOUBLE_EQ(Truncar(c.valor), c.truncar) << c.valor;
    EXPECT_DOUBLE_EQ(TruncaDuasCasas(c.valor), c.trunca) << c.valor;
    EXPECT_DOUBLE_EQ(RedondaValores(c.valor), c.redondaValores) << c.valor;
    EXPECT_DOUBLE_EQ(Redonda(c.valor, 2), c.redonda) << c.valor;
    EXPECT_DOUBLE_EQ(ArredondaValorMoeda(c.valor), c.redonda) << c.valor;
  }
  EXPECT_DOUBLE_EQ(Redonda(2.71828, 4), 2.7183);
  // the national currency of a company of country 5860 has no decimals
  EXPECT_DOUBLE_EQ(ArredondaValorMoeda(12345.5, true), 12346);
  EXPECT_DOUBLE_EQ(ArredondaValorMoeda(-12345.5, true), -12346);
  EXPECT_DOUBLE_EQ(ArredondaValorMoeda(12345.49, true), 12345);
}

TEST(Impostos, TheValuesOfOneItem) {
  // ICMS 18 % on 1000.00 less a deferral of 40 %
  EXPECT_DOUBLE_EQ(ValorIcmsItem(18, 1000, 0), 180);
  EXPECT_DOUBLE_EQ(ValorIcmsItem(18, 1000, 40), 108);
  // ST 18 % on 1500.00 less the own 12 % on 1000.00, half of it annulled in the second case
  bool valido = false;
  EXPECT_DOUBLE_EQ(ValorIcmsSt(18, 1500, 12, 1000, 0, valido), 150);
  EXPECT_TRUE(valido);
  EXPECT_DOUBLE_EQ(ValorIcmsSt(18, 1500, 12, 1000, 50, valido), 210);
  EXPECT_DOUBLE_EQ(ValorIcmsSt(0, 1500, 12, 1000, 0, valido), 0);
  EXPECT_FALSE(valido);
  // PIS 1.65 % and COFINS 7.6 % on 1000.00
  EXPECT_DOUBLE_EQ(ValorPercentual(1.65, 1000), 16.5);
  EXPECT_DOUBLE_EQ(ValorPercentual(7.6, 1000), 76);
  // goods 1000, expenses 50, freight 30, IPI 99, discount 20
  EXPECT_DOUBLE_EQ(BaseIPIItem(true, 1000, 50, 30, 99, 20, false), 1060);
  EXPECT_DOUBLE_EQ(BaseIPIItem(false, 1000, 50, 30, 99, 20, false), 1159);
  EXPECT_DOUBLE_EQ(BaseIPIItem(true, 1000, 50, 30, 99, 20, true), 1080);
  EXPECT_DOUBLE_EQ(BasePisCofinsItem(1000, 50, 20, 30), 1060);
  EXPECT_DOUBLE_EQ(BaseISSItem(1000, 50, 20, false), 1030);
  EXPECT_DOUBLE_EQ(ValorMercadoriaItem(10, 100, 5), 950);
  EXPECT_DOUBLE_EQ(ValorTotalItem(950, 95, 40), 1085);
  // a plant's weight item of 123.456 kg at 10.00 less 5 %: 1172.832, to even 1172.83
  EXPECT_DOUBLE_EQ(ValorTotalItemFaturado(true, 10, 123.456, 10, 5), 1172.83);
  EXPECT_DOUBLE_EQ(ValorTotalItemFaturado(false, 10, 123.456, 10, 5), 95);
  // relief of 40 % on 1000.00 at 12 %: ICMS 72.00 of 120.00, 48.00 relieved
  double icms = 0, desonerado = 0;
  CalculaICMSDesonerado(icms, desonerado, 1000, 12, 40);
  EXPECT_DOUBLE_EQ(icms, 72);
  EXPECT_DOUBLE_EQ(desonerado, 48);
}

TEST(Impostos, TheStandAloneItemFromWhatTheClerkTyped) {
  // 10 units at 100.00 less 10 %, the note's only item: IPI 10 %, ICMS 18 %, PIS 1.65 %, COFINS 7.6 %
  const TValoresItem r = CalculaValorTotal({.unidade = "UN", .quantidade = 10, .valorUnitario = 100,
                                            .campoDesconto = "PERC", .descontoPercentual = 10, .totalProdutosNota = 1000,
                                            .ipi = 10, .icms = 18, .aliquotaPis = 1.65, .aliquotaCofins = 7.6,
                                            .situacaoIcms = "000"});
  EXPECT_DOUBLE_EQ(r.valorTotal, 1000);
  EXPECT_DOUBLE_EQ(r.descontoValor, 100);
  EXPECT_DOUBLE_EQ(r.totalProdutosNota, 900);
  EXPECT_DOUBLE_EQ(r.baseIpi, 900);
  EXPECT_DOUBLE_EQ(r.ipiValor, 90);
  EXPECT_DOUBLE_EQ(r.baseIcms, 900);
  EXPECT_DOUBLE_EQ(r.valorIcms, 162);
  EXPECT_DOUBLE_EQ(r.valorPis, 14.85);
  EXPECT_DOUBLE_EQ(r.valorCofins, 68.4);
  EXPECT_TRUE(r.recusa.isEmpty());
}

TEST(Impostos, TheDifalOfEachNoteKind) {
  // goods 1000.00 with ICMS 12 % (120.00) to a destination of 18 % with a fund of 2 %
  double base = 0, fundo = 0, destino = 0, remetente = 0;
  DifalBaseDupla(1000, 120, 12, 0, 18, 2, 100, base, fundo, destino, remetente);
  // 880.00 grossed up by 20 %: 1100.00; 220.00 less the origin's 120.00 less the fund 20.00
  EXPECT_DOUBLE_EQ(base, 1100);
  EXPECT_DOUBLE_EQ(fundo, 20);
  EXPECT_DOUBLE_EQ(destino, 80);
  EXPECT_DOUBLE_EQ(remetente, 0);

  struct {
    double reducao;
    double baseAvulsa, pobrezaAvulsa, baseSaida, pobrezaSaida, destino;
  } simples[] = {
      {0, 1000, 20, 1000, 20, 60},
      // a reduction of 10 %: 162.00 less 120.00; the stand-alone note's fund on the reduced base,
      // the outbound item's on the base it writes (the ICMS base)
      {10, 900, 18, 1000, 20, 42},
  };
  for (const auto &c : simples) {
    const TDifal a = CalculaDifal({.naoContribuinte = true, .forma = {}, .icms = 12, .valorIcms = 120, .baseIcms = 1000,
                                   .valorTotal = 1000, .aliquotaDestino = 18, .reducaoDestino = c.reducao,
                                   .percentualPobreza = 2});
    const TDifalItem s = CalculaDifalItem({.naoContribuinte = true, .forma = {}, .aliquotaIcms = 12, .valorIcms = 120,
                                           .baseIcms = 1000, .valorTotal = 1000, .aliquotaDestino = 18,
                                           .reducaoDestino = c.reducao, .pobreza = 2});
    EXPECT_EQ(a.forma, "U");
    EXPECT_EQ(s.forma, "U");
    const std::pair<double, double> valores[] = {
        {a.baseDestino, c.baseAvulsa}, {a.valorPobreza, c.pobrezaAvulsa}, {a.valorDestino, c.destino},
        {a.valorRemetente, 0},         {s.baseDestino, c.baseSaida},      {s.valorPobreza, c.pobrezaSaida},
        {s.valorDestino, c.destino},   {s.valorRemetente, 0}};
    for (const auto &[obtido, esperado] : valores) EXPECT_DOUBLE_EQ(obtido, esperado) << c.reducao;
  }

  // the incoming item's share: the database's base 1000.00 and value 60.00, single and double
  TPartilhaDifal p;
  ASSERT_TRUE(CalculaPartilhaDifal("U", 1000, 1000, 60, 18, 12, 0, 100, 2, p));
  EXPECT_DOUBLE_EQ(p.BaseDestino, 1000);
  EXPECT_DOUBLE_EQ(p.ValorDestino, 60);
  EXPECT_DOUBLE_EQ(p.ValorInicio, 0);
  EXPECT_DOUBLE_EQ(p.Fundo, 20);
  ASSERT_TRUE(CalculaPartilhaDifal("D", 1000, 1000, 60, 18, 12, 0, 100, 2, p));
  EXPECT_DOUBLE_EQ(p.BaseDestino, 1100);
  EXPECT_DOUBLE_EQ(p.ValorDestino, 80);
  EXPECT_DOUBLE_EQ(p.Fundo, 20);
  EXPECT_DOUBLE_EQ(p.Difal, 100);
  EXPECT_FALSE(CalculaPartilhaDifal("D", 1000, 1000, 60, 100, 12, 0, 100, 2, p));

  TEntradaDifal recusada;
  recusada.naoContribuinte = true;
  recusada.icms = 12;
  recusada.aliquotaDestino = 100;
  EXPECT_EQ(CalculaDifal(recusada).recusa, "A alíquota interna da UF de destino (100,00%) deve ser menor que 100%.");

  EXPECT_EQ(IndicadorDestinatario(false, "GO", "J", "10.123.456-7"), 1);
  EXPECT_EQ(IndicadorDestinatario(false, "GO", "F", " isento "), 2);
  EXPECT_EQ(IndicadorDestinatario(false, "GO", "J", ""), 2);
  EXPECT_EQ(IndicadorDestinatario(true, "GO", "J", "10.123.456-7"), 9);
  EXPECT_EQ(IndicadorDestinatario(false, "EX", "J", "10.123.456-7"), 9);
  EXPECT_TRUE(OperacaoComDifal("6101"));
  EXPECT_TRUE(OperacaoComDifal(" 7101"));
  EXPECT_FALSE(OperacaoComDifal("5101"));
}

TEST(Impostos, TheReliefOfEachNoteKind) {
  // 12 % on 1000.00: untaxed or deferred 1000 / 0.88 × 0.12 = 136.36…; taxed with half the base
  // reduced 1000 × (1 − 0.06) / 0.88 − 1000 = 68.18…
  const double bruta = 1000 / 0.88 * 0.12, reduzida = 940 / 0.88 - 1000;
  TEntradaDesoneracao a;
  a.base = a.valorTotal = 1000;
  a.aliquota = 12;
  a.qualifica = a.resolucao33 = true;
  a.tipoTributacao = 2;
  TDesoneracao r = CalculaDesoneracaoResolucao33(a);
  EXPECT_EQ(r.acao, TDesoneracao::Define);
  EXPECT_NEAR(r.valor, bruta, 1e-9);
  a.tipoTributacao = 1;
  a.tipoReducao = 1;
  a.reducao = 50;
  r = CalculaDesoneracaoResolucao33(a);
  EXPECT_NEAR(r.valor, reduzida, 1e-9);
  a.aliquota = 100;
  EXPECT_EQ(CalculaDesoneracaoResolucao33(a).recusa, "A alíquota de desoneração do ICMS (100,00%) deve ser menor que 100%.");

  // the outbound and incoming items by the billing method, on the same hand-worked cases
  struct {
    const char *metodo;
    int tipo, diferimento, tipoReducao;
    bool suframa, orgao;
    double valor;
    int motivo;
  } casos[] = {
      {"METODO_M", 1, 0, 1, false, false, reduzida, 9},
      {"METODO_M", 1, 1, 0, false, false, bruta, 9},
      {"METODO_M", 2, 0, 0, false, false, bruta, 9},
      {"METODO_E", 2, 0, 0, false, false, bruta, 9},
      {"METODO_H", 1, 0, 1, false, false, reduzida, 9},
      {"METODO_P", 2, 0, 0, false, false, bruta, 9},
      // SUFRAMA: the rate on the base value (12 % of 1000.00), reason 7; a public body 8
      {"METODO_M", 1, 0, 1, true, false, 120, 7},
      {"METODO_H", 1, 0, 1, false, true, 120, 8},
  };
  for (const auto &c : casos) {
    const TDesoneracaoItem i = CalculaDesoneracaoItem(
        {.metodo = c.metodo, .tipoTributacao = c.tipo, .diferimento = c.diferimento, .tipoReducao = c.tipoReducao,
         .resolucao33 = 1, .beneficio = true, .aliquota = 12, .preco = 1000, .base = 1000, .reducao = 50,
         .suframa = c.suframa, .suframaAplica = c.suframa || c.orgao, .orgaoPublico = c.orgao},
        0);
    EXPECT_EQ(i.acao, TDesoneracaoItem::Define) << c.metodo << c.tipo;
    EXPECT_NEAR(i.valor, c.valor, 1e-9) << c.metodo << c.tipo;
    EXPECT_EQ(i.motivo, c.motivo) << c.metodo << c.tipo;

    const TDesoneracaoEntrada e = CalculaDesoneracaoEntrada(
        {.Metodo = c.metodo, .TemSuframa = c.suframa, .SuframaValido = c.suframa, .OrgaoPublico = c.orgao,
         .Beneficio = true, .TipoTributacao = c.tipo, .Diferimento = c.diferimento, .TipoReducao = c.tipoReducao,
         .Resolucao = 1, .Aliquota = 12, .Reducao = 50, .Mercadoria = 1000, .Base = 1000});
    EXPECT_NE(e.Acao, TAcaoDesoneracaoEntrada::Nada) << c.metodo << c.tipo;
    EXPECT_NEAR(e.Valor, c.valor, 1e-9) << c.metodo << c.tipo;
    EXPECT_EQ(e.Motivo, c.motivo) << c.metodo << c.tipo;
  }

  // the gross value the stand-alone item's relief is worked on
  EXPECT_DOUBLE_EQ(BaseDesoneracao(false, false, 0, "kg", 123.5, 10, 2, 0), 247);
  EXPECT_DOUBLE_EQ(BaseDesoneracao(false, false, 0, "UN", 123.5, 10, 2, 0), 20);
  EXPECT_DOUBLE_EQ(BaseDesoneracao(true, false, 0, "UN", 123.5, 10, 2, 15), 15);
}

TEST(Impostos, SinglePhaseFuelByTheSituationsEnd) {
  struct {
    const char *sufixo;
    double indice, diferido;
    double base, valorIcms, qBCMonoReten, vICMSMonoReten, vICMSMonoOp, vICMSMonoDif, vICMSMonoRet;
  } casos[] = {
      {"02", 0, 0, 1000, 1200, 0, 0, 0, 0, 0},        // 1000 l at 1.20
      {"15", 25, 0, 750, 900, 250, 200, 0, 0, 0},     // a quarter blended: 750 l taxed, 250 l retained at 0.80
      {"53", 0, 40, 1000, 720, 0, 0, 1200, 480, 0},   // 40 % of 1200.00 deferred
      {"61", 0, 0, 0, 0, 0, 0, 0, 0, 500},            // retained before at 0.50
  };
  // 1000 l at an ad rem of 1.20, retained at 0.80, retained before at 0.50
  TMonofasico litros;
  litros.quantidadeTributavel = 1000;
  litros.adRem = 1.2;
  litros.adRemReten = 0.8;
  litros.adRemRet = 0.5;
  for (const auto &c : casos) {
    TMonofasico m = litros;
    m.sufixo = c.sufixo;
    m.indiceMistura = c.indice;
    m.icmsDiferido = c.diferido;
    const TMonofasico r = CalculaMonofasico(m);
    const std::pair<double, double> valores[] = {
        {r.base, c.base},           {r.valorIcms, c.valorIcms},     {r.qBCMonoReten, c.qBCMonoReten},
        {r.vICMSMonoReten, c.vICMSMonoReten}, {r.vICMSMonoOp, c.vICMSMonoOp}, {r.vICMSMonoDif, c.vICMSMonoDif},
        {r.vICMSMonoRet, c.vICMSMonoRet}};
    for (const auto &[obtido, esperado] : valores) EXPECT_DOUBLE_EQ(obtido, esperado) << c.sufixo;
  }
  TMonofasico cheio;
  cheio.sufixo = "15";
  cheio.indiceMistura = 100;
  EXPECT_EQ(CalculaMonofasico(cheio).recusa, "O índice de mistura (100,00%) deve ser menor que 100%.");

  EXPECT_DOUBLE_EQ(QuantidadeTributavel("kg", "TON", 2500), 2.5);
  EXPECT_DOUBLE_EQ(QuantidadeTributavel("KG", "G", 2.5), 2500);
  EXPECT_DOUBLE_EQ(QuantidadeTributavel("MC", "KG", 3), 0);
  EXPECT_DOUBLE_EQ(QuantidadeTributavel("UN", "UN", 3), 3);
  EXPECT_TRUE(RecusaTrocaSituacaoICMS("015", "015").isEmpty());
  EXPECT_FALSE(RecusaTrocaSituacaoICMS("015", "002").isEmpty());  // it reflects on the note's total
  EXPECT_FALSE(RecusaTrocaSituacaoICMS("000", "002").isEmpty());
  EXPECT_FALSE(RecusaTrocaSituacaoICMS("053", "000").isEmpty());
}

TEST(Impostos, TheStockCostOfAnIncomingItem) {
  // goods 1000.00, half the note's 2000.00: half its discount 100.00 and expenses 40.00;
  // IPI 100.00 credited, ICMS 12 % on 950.00 (114.00), PIS 16.50 and COFINS 76.00 credited, freight 30.00
  const double custo = CalculaCustoItem({.ValorMercadoria = 1000, .ValorIPI = 100, .ValorFrete = 30,
                                          .TotalProdutosNota = 2000, .DescontosNota = 100, .DespesasNota = 40,
                                          .AliquotaIPI = 10, .AliquotaICMS = 12, .ValorPis = 16.5, .ValorCofins = 76,
                                          .CreditaIPI = true, .CreditaICMS = true, .CreditaPis = true,
                                          .CreditaCofins = true});
  EXPECT_DOUBLE_EQ(custo, 793.5);
  EXPECT_DOUBLE_EQ(CustoUnitario(custo, 10), 79.35);
  EXPECT_DOUBLE_EQ(CustoUnitario(custo, 0), 793.5);
}

}  // namespace
