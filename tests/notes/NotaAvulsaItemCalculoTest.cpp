// The arithmetic of a stand-alone note's items: the roundings, one item's values and the
// note totals, by table.
#include "U_Nota_Avulsa_Detalhe_Item_Calculo.h"

#include <gtest/gtest.h>

namespace {

TEST(CalculoItemAvulso, TheThreeRoundingsRoundAsTheirNamesSay) {
  struct {
    double valor, truncar, redonda, moeda;
  } casos[] = {
      {0.125, 0.13, 0.12, 0.13},  // an exact half: up, to even, away from zero
      {0.375, 0.38, 0.38, 0.38},
      {2.344, 2.34, 2.34, 2.34},
      // a half the double keeps just below: by the third decimal, by the binary value, by the decimal
      {18.005, 18.01, 18.0, 18.01},
      {-2.349, -2.34, -2.35, -2.35},  // Truncar cuts a negative value toward zero
  };
  for (const auto &c : casos) {
    EXPECT_DOUBLE_EQ(Truncar(c.valor), c.truncar) << c.valor;
    EXPECT_DOUBLE_EQ(RedondaValores(c.valor), c.redonda) << c.valor;
    EXPECT_DOUBLE_EQ(ArredondaValorMoeda(c.valor), c.moeda) << c.valor;
  }
  // the national currency of country 5860 has no decimals
  EXPECT_DOUBLE_EQ(ArredondaValorMoeda(12345.5, true), 12346);
  EXPECT_DOUBLE_EQ(ArredondaValorMoeda(12345.49, true), 12345);
}

TEST(CalculoItemAvulso, TheTotalFollowsUnitLineOfBusinessAndDiscountMode) {
  auto item = [](QString unidade, double q, double peso, double preco) {
    TEntradaValorItem e;
    e.unidade = unidade;
    e.quantidade = q;
    e.peso = peso;
    e.valorUnitario = preco;
    e.notaPdvZero = true;
    return e;
  };
  EXPECT_DOUBLE_EQ(CalculaValorTotal(item("kg", 9, 1, 2.345)).valorTotal, 2.35);
  EXPECT_DOUBLE_EQ(CalculaValorTotal(item("KG", 9, 1, 2.344)).valorTotal, 2.34);
  EXPECT_DOUBLE_EQ(CalculaValorTotal(item("UN", 1, 7, 2.345)).valorTotal, 2.345);
  TEntradaValorItem agri = item("KG", 3, 1, 10);
  agri.agri = true;
  EXPECT_DOUBLE_EQ(CalculaValorTotal(agri).valorTotal, 30);

  TEntradaValorItem perc = item("UN", 2, 0, 100);
  perc.campoDesconto = "PERC";
  perc.descontoPercentual = 10;
  perc.descontoValor = 99;
  TValoresItem r = CalculaValorTotal(perc);
  EXPECT_DOUBLE_EQ(r.descontoValor, 20);
  EXPECT_DOUBLE_EQ(r.valorTotal, 180);  // NOTA_PDV "0" stores the net value
  TEntradaValorItem valor = perc;
  valor.campoDesconto = "VALOR";
  valor.descontoValor = 30;
  valor.notaPdvZero = false;
  r = CalculaValorTotal(valor);
  EXPECT_DOUBLE_EQ(r.descontoPercentual, 15);
  EXPECT_DOUBLE_EQ(r.valorTotal, 200);  // any other NOTA_PDV keeps it gross
  // before any discount edit both discount fields go to 0
  TEntradaValorItem nenhum = perc;
  nenhum.campoDesconto.clear();
  r = CalculaValorTotal(nenhum);
  EXPECT_EQ(r.descontoPercentual + r.descontoValor, 0);
}

TEST(CalculoItemAvulso, ExpensesIpiAndIcmsBases) {
  TEntradaValorItem e;
  e.unidade = "UN";
  e.quantidade = 2;
  e.valorUnitario = 100;
  e.totalProdutosNota = 1000;
  e.despesasNota = 50;
  e.ipiValor = 7.5;  // typed, with no rate: survives
  e.icms = 12;
  e.reducaoBaseIcms = 10;
  TValoresItem r = CalculaValorTotal(e);
  EXPECT_DOUBLE_EQ(r.despesas, 10);
  EXPECT_DOUBLE_EQ(r.ipiValor, 7.5);
  EXPECT_DOUBLE_EQ(r.baseIpi, 210);
  EXPECT_DOUBLE_EQ(r.baseIcms, 189);
  EXPECT_DOUBLE_EQ(r.valorIcms, 22.68);
  e.ipi = 10;
  e.somaIpiBaseIcms = true;
  r = CalculaValorTotal(e);
  EXPECT_DOUBLE_EQ(r.ipiValor, 21);
  EXPECT_DOUBLE_EQ(r.baseCheia, 231);
  // deferral of 30 % lowers the amount, not the base
  e.ipi = 0;
  e.somaIpiBaseIcms = false;
  e.icmsDiferido = 30;
  r = CalculaValorTotal(e);
  EXPECT_DOUBLE_EQ(r.baseIcms, 189);
  EXPECT_NEAR(r.valorIcms, 15.88, 0.005);
}

TEST(CalculoItemAvulso, TheDestinationBaseOfAFinalConsumerIsGrossedUp) {
  TEntradaValorItem e;
  e.unidade = "UN";
  e.quantidade = 1;
  e.valorUnitario = 1000;
  e.icms = 12;
  e.aliquotaInternaDestino = 18;
  e.percentualPobreza = 2;
  e.mudouQuantidadeOuPreco = true;
  e.consumidorFinalContribuinte = true;
  const TValoresItem r = CalculaValorTotal(e);
  EXPECT_DOUBLE_EQ(r.baseUfDestino, 1100);  // (1000 - 120) / 0.80
  e.mudouQuantidadeOuPreco = false;
  EXPECT_DOUBLE_EQ(CalculaValorTotal(e).baseUfDestino, 0);
}

TEST(CalculoItemAvulso, NoteTotals) {
  auto item = [](double total, double irrf) {
    TItemTotais i;
    i.unidade = "UN";
    i.quantidade = 1;
    i.valorUnitario = total;
    i.valorTotal = total;
    i.irrf = irrf;
    return i;
  };
  struct {
    double irrf, total;
  } casos[] = {{1.0, 1000}, {1.001, 989.99}};  // IRRF 10.00 stays, 10.01 is withheld
  for (const auto &c : casos)
    EXPECT_NEAR(CalculaTotaisNota({item(1000, c.irrf)}, 0, 0, 0, 0, false, false).valorTotal, c.total, 1e-9) << c.irrf;
  TItemTotais iss = item(1000, 0);
  iss.iss = 5;
  EXPECT_DOUBLE_EQ(CalculaTotaisNota({iss}, 0, 0, 0, 0, true, false).valorTotal, 950);
  EXPECT_DOUBLE_EQ(CalculaTotaisNota({iss}, 0, 0, 0, 0, false, false).valorTotal, 1000);
  // items without value keep the typed products total; expenses and ST add up
  TItemTotais zero = item(0, 0);
  zero.valorIcmsSt = 4;
  const TTotaisNota t = CalculaTotaisNota({zero}, 300, 0, 0, 6, false, false);
  EXPECT_FALSE(t.escreveTotalProdutos);
  EXPECT_DOUBLE_EQ(t.valorTotal, 310);
  // a percentage discount applies to weight x price, so an item without weight has none
  TItemTotais un = item(100, 0);
  un.descontoPercentual = 10;
  EXPECT_DOUBLE_EQ(CalculaTotaisNota({un}, 0, 0, 0, 0, false, false).descontoValor, 0);
  un.peso = 2;
  EXPECT_DOUBLE_EQ(CalculaTotaisNota({un}, 0, 0, 0, 0, false, false).descontoValor, 20);
}

}  // namespace

namespace {

TEST(CalculoItemAvulso, DifalByRecipientAndIcmsGroup) {
  TEntradaDifal base;
  base.icms = 12;
  base.valorIcms = 120;
  base.baseIcms = 1000;
  base.valorTotal = 1000;
  base.aliquotaDestino = 18;
  base.percentualPobreza = 2;
  struct Caso {
    const char *nome;
    bool naoContribuinte, consumidorFinal;
    int indicador;
    const char *forma;
    double destino, remetente, pobreza, baseDestino;
    const char *formaFinal;
    bool semDifalPorGrupo;
  } casos[] = {
      // a non-contributor: single base; with the whole share at destination the remitter gets 0
      {"nao contribuinte", true, false, 9, "N", 60, 0, 20, 1000, "U", false},
      // a contributor final consumer with a registration under a dual-base group
      {"dupla", false, true, 1, "D", 80, 0, 20, 1100, "D", false},
      {"simples", false, true, 1, "U", 60, 0, 20, 1000, "U", false},
      // exempt ("ISENTO", indicator 2): no DIFAL, and the group "N" is told
      {"isento", false, true, 2, "N", 0, 0, 0, 0, "N", true},
  };
  for (const Caso &c : casos) {
    TEntradaDifal e = base;
    e.naoContribuinte = c.naoContribuinte;
    e.consumidorFinal = c.consumidorFinal;
    e.indicador = c.indicador;
    e.forma = c.forma;
    const TDifal r = CalculaDifal(e);
    EXPECT_DOUBLE_EQ(r.valorDestino, c.destino) << c.nome;
    EXPECT_DOUBLE_EQ(r.valorRemetente, c.remetente) << c.nome;
    EXPECT_DOUBLE_EQ(r.valorPobreza, c.pobreza) << c.nome;
    EXPECT_DOUBLE_EQ(r.baseDestino, c.baseDestino) << c.nome;
    EXPECT_EQ(r.forma, c.formaFinal) << c.nome;
    EXPECT_EQ(r.semDifalPorGrupo, c.semDifalPorGrupo) << c.nome;
  }
  // a destination share that comes to 0 turns the form to "N"
  TEntradaDifal zero = base;
  zero.naoContribuinte = true;
  zero.aliquotaDestino = 12;
  zero.percentualPobreza = 0;
  EXPECT_EQ(CalculaDifal(zero).forma, "N");
  // a destination rate of 100 % would divide by zero: refused, naming the rate
  TEntradaDifal cem = base;
  cem.naoContribuinte = true;
  cem.aliquotaDestino = 100;
  EXPECT_EQ(CalculaDifal(cem).recusa, "A alíquota interna da UF de destino (100,00%) deve ser menor que 100%.");
  TEntradaValorItem item;
  item.unidade = "UN";
  item.quantidade = 1;
  item.valorUnitario = 1000;
  item.icms = 12;
  item.aliquotaInternaDestino = 100;
  item.mudouQuantidadeOuPreco = item.consumidorFinalContribuinte = true;
  EXPECT_FALSE(CalculaValorTotal(item).recusa.isEmpty());
}

TEST(CalculoItemAvulso, TheRecipientsIndicator) {
  EXPECT_EQ(IndicadorDestinatario(true, "GO", "J", "123"), 9);
  EXPECT_EQ(IndicadorDestinatario(false, "EX", "J", "123"), 9);
  EXPECT_EQ(IndicadorDestinatario(false, "GO", "J", " isento "), 2);
  EXPECT_EQ(IndicadorDestinatario(false, "GO", "F", ""), 2);
  EXPECT_EQ(IndicadorDestinatario(false, "GO", "J", "10.123.456-7"), 1);
  EXPECT_EQ(IndicadorDestinatario(false, "GO", "E", "123"), 9);
}

}  // namespace
