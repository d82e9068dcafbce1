// The arithmetic of a stand-alone note's items: the roundings, one item's values and the
// note totals, by table.
#include "U_ImpostoArredondamento.h"
#include "U_ImpostoItem.h"
#include "U_ImpostoMonofasico.h"
#include "U_ImpostoDifal.h"
#include "U_ImpostoDesoneracao.h"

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

TEST(CalculoItemAvulso, TheResolution33ReliefByIcmsType) {
  auto entrada = [](int tipo, int tipoReducao, int diferimento, double reducao) {
    TEntradaDesoneracao e;
    e.base = 1000;
    e.valorTotal = 1000;
    e.aliquota = 12;
    e.reducao = reducao;
    e.tipoTributacao = tipo;
    e.tipoReducao = tipoReducao;
    e.diferimento = diferimento;
    e.qualifica = e.resolucao33 = true;
    return e;
  };
  struct {
    TEntradaDesoneracao e;
    TDesoneracao::Acao acao;
    double valor;
  } casos[] = {
      {entrada(2, 0, 0, 0), TDesoneracao::Define, 1000 / 0.88 * 0.12},           // about 136.36, unrounded
      {entrada(1, 1, 0, 20), TDesoneracao::Define, 1000 * (1 - 0.12 * 0.8) / 0.88 - 1000},
      {entrada(1, 1, 0, 0), TDesoneracao::Limpa, 0},                             // a reduction type without a reduction
      {entrada(1, 0, 1, 0), TDesoneracao::Define, 1000 / 0.88 * 0.12},           // deferred
      {entrada(1, 0, 0, 0), TDesoneracao::Limpa, 0},
      {entrada(4, 0, 0, 0), TDesoneracao::Define, 1000 / 0.88 * 0.12},
  };
  for (const auto &c : casos) {
    const TDesoneracao r = CalculaDesoneracaoResolucao33(c.e);
    EXPECT_EQ(r.acao, c.acao) << c.e.tipoTributacao << " " << c.e.reducao;
    EXPECT_DOUBLE_EQ(r.valor, c.valor) << c.e.tipoTributacao << " " << c.e.reducao;
  }
  TEntradaDesoneracao semResolucao = entrada(2, 0, 0, 0);
  semResolucao.resolucao33 = false;  // a qualifying item without the flag keeps what it has
  EXPECT_EQ(CalculaDesoneracaoResolucao33(semResolucao).acao, TDesoneracao::Mantem);
  TEntradaDesoneracao naoQualifica = semResolucao;
  naoQualifica.qualifica = false;  // clears a stored relief
  EXPECT_EQ(CalculaDesoneracaoResolucao33(naoQualifica).acao, TDesoneracao::Limpa);
  TEntradaDesoneracao semValor = entrada(2, 0, 0, 0);
  semValor.valorTotal = 0;
  EXPECT_EQ(CalculaDesoneracaoResolucao33(semValor).acao, TDesoneracao::Mantem);
  TEntradaDesoneracao cem = entrada(2, 0, 0, 0);
  cem.aliquota = 100;
  EXPECT_EQ(CalculaDesoneracaoResolucao33(cem).recusa, "A alíquota de desoneração do ICMS (100,00%) deve ser menor que 100%.");
  // the base: gross by weight for KG, by quantity else; the total for a complement or a
  // point-of-sale note without coupon or discount
  EXPECT_DOUBLE_EQ(BaseDesoneracao(false, false, 5, "kg", 10, 2, 25, 245), 250);
  EXPECT_DOUBLE_EQ(BaseDesoneracao(false, false, 5, "UN", 10, 2, 25, 45), 50);
  EXPECT_DOUBLE_EQ(BaseDesoneracao(true, false, 5, "UN", 10, 2, 25, 45), 45);
  EXPECT_DOUBLE_EQ(BaseDesoneracao(false, true, 0, "UN", 10, 2, 25, 45), 45);
  EXPECT_DOUBLE_EQ(BaseDesoneracao(false, true, 5, "UN", 10, 2, 25, 45), 50);
}

TEST(CalculoItemAvulso, TheMonophasicFuelIcmsBySituation) {
  EXPECT_DOUBLE_EQ(QuantidadeTributavel("kg", "TON", 2500), 2.5);
  EXPECT_DOUBLE_EQ(QuantidadeTributavel("KG", "G", 2.5), 2500);
  EXPECT_DOUBLE_EQ(QuantidadeTributavel("KG", "TON", -1), 0);
  EXPECT_DOUBLE_EQ(QuantidadeTributavel("MC", "KG", 40), 0);
  EXPECT_DOUBLE_EQ(QuantidadeTributavel("L", "", 40), 40);
  auto item = [](const char *sufixo) {
    TMonofasico m;
    m.sufixo = sufixo;
    m.quantidadeTributavel = 1000;
    m.adRem = 1.2345;
    return m;
  };
  const TMonofasico m02 = CalculaMonofasico(item("02"));
  EXPECT_DOUBLE_EQ(m02.base, 1000);
  EXPECT_DOUBLE_EQ(m02.valorIcms, 1234.5);
  TMonofasico e15 = item("15");
  e15.indiceMistura = 12;
  e15.adRemReten = 1.5;
  const TMonofasico m15 = CalculaMonofasico(e15);
  EXPECT_EQ(QString("%1 %2 %3 %4").arg(m15.base).arg(m15.valorIcms).arg(m15.qBCMonoReten).arg(m15.vICMSMonoReten), "880 1086.36 120 180");
  // three ANP products share the retention with the destination: 60 as a percentage, 0.6 as a fraction
  e15.codigoAnp = "420105001";
  for (double destino : {60.0, 0.6}) {
    e15.percentualDestino = destino;
    EXPECT_DOUBLE_EQ(CalculaMonofasico(e15).vICMSMonoReten, 108) << destino;
  }
  e15.codigoAnp = "820101034";
  EXPECT_DOUBLE_EQ(CalculaMonofasico(e15).vICMSMonoReten, 180);
  e15.indiceMistura = 100;
  EXPECT_EQ(CalculaMonofasico(e15).recusa, "O índice de mistura (100,00%) deve ser menor que 100%.");
  TMonofasico e53 = item("53");
  e53.adRem = 1;
  e53.icmsDiferido = 30;
  const TMonofasico m53 = CalculaMonofasico(e53);
  EXPECT_EQ(QString("%1 %2 %3").arg(m53.vICMSMonoOp).arg(m53.vICMSMonoDif).arg(m53.valorIcms), "1000 300 700");
  TMonofasico e61 = item("61");
  e61.base = 50;
  e61.adRemRet = 0.5;
  const TMonofasico m61 = CalculaMonofasico(e61);
  EXPECT_EQ(QString("%1 %2 %3 %4").arg(m61.base).arg(m61.valorIcms).arg(m61.qBCMonoRet).arg(m61.vICMSMonoRet), "0 0 1000 500");
  // a manual base is kept, the value follows it
  TMonofasico manual = item("02");
  manual.baseManual = true;
  manual.base = 20;
  EXPECT_DOUBLE_EQ(CalculaMonofasico(manual).valorIcms, 24.69);
  EXPECT_DOUBLE_EQ(CalculaMonofasico(manual).base, 20);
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
