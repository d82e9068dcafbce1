/*
 * Computes an incoming item's tax bases, stock cost, DIFAL split and ICMS relief from the values
 * passed in, with no state kept between calls. Both cost functions go through CustoItem and differ
 * only in the goods value and the share of the note they give it. CalculaPartilhaDifal and
 * CalculaDesoneracaoEntrada also tell the caller whether, or how, to use the figures.
 */
#include "U_Nota_Entrada_Detalhe_Item_Novo_Calculo.h"

#include "DecimalRound.h"
#include "U_Nota_Avulsa_Detalhe_Item_Calculo.h"

#include <algorithm>
#include <cmath>

double Redonda(double Valor, int Casas) { return RoundHalfAwayFromZero(Valor, Casas); }

double ValorPercentual(double Aliquota, double Base) { return Aliquota * Base / 100; }

double BaseIPIItem(bool Tributado, double Mercadoria, double Despesas, double Frete, double ValorIPI, double Desconto,
                   bool IgnoraDesconto) {
  // Goods 100, expenses 10, freight 5, IPI 8 and discount 15 give 100 when taxed and 108 when not.
  double base = Mercadoria + Despesas + Frete + (Tributado ? 0 : ValorIPI);
  if (!IgnoraDesconto) base -= Desconto;
  return base;
}

double BasePisCofinsItem(double Mercadoria, double Despesas, double Desconto, double Frete) {
  return Despesas + Mercadoria - Desconto + Frete;
}

double BaseISSItem(double Mercadoria, double Despesas, double Desconto, bool IgnoraDesconto) {
  return Despesas + Mercadoria - (IgnoraDesconto ? 0 : Desconto);
}

double ValorMercadoriaItem(double Quantidade, double ValorUnitario, double PercentualDesconto) {
  const double bruto = Quantidade * ValorUnitario;
  return bruto - bruto * PercentualDesconto / 100;
}

double ValorTotalItem(double Mercadoria, double ValorIPI, double ValorICMSST) {
  return Mercadoria + ValorIPI + ValorICMSST;
}

double TruncaDuasCasas(double Valor) { return Truncate(Valor, 2); }

namespace {

// The cost on the given goods value and share of the note; the IPI credit always on the
// goods after the item discount.
double CustoItem(const TCustoItem &i, double vm, double parte) {
  auto r2 = [](double v) { return Redonda(v, 2); };
  // parte is a percentage: at 25, a note discount of 40.00 takes 10.00 off this item. Freight is
  // not shared out, being already the item's own.
  const double desconto = r2(i.DescontosNota * parte / 100);
  const double despesas = r2(i.DespesasNota * parte / 100);
  const double frete = r2(i.ValorFrete);
  const double ipi = i.CreditaIPI ? r2(i.AliquotaIPI * i.ValorMercadoria / 100) : 0;
  double icms = 0;
  if (i.CreditaICMS) {
    const double liquido = r2(vm) - desconto;
    const double base = r2(liquido - liquido * r2(i.ReducaoICMS) / 100);
    // A net of 1000 with a 20 % reduction and a rate of 18 gives a base of 800 and a credit of
    // 144. When the base comes to 0 the rate is applied to the unreduced net instead.
    icms = base != 0 ? r2(r2(i.AliquotaICMS) * base / 100) : r2(liquido * r2(i.AliquotaICMS) / 100);
  }
  const double pis = i.CreditaPis ? r2(i.ValorPis) : 0;
  const double cofins = i.CreditaCofins ? r2(i.ValorCofins) : 0;
  const double st = i.CreditaICMSST ? r2(i.ValorICMSST) : 0;
  // The retained ST enters only when the item has no ST of its own, so the two are never added
  // together.
  const double retido = i.CreditaICMSST && i.ValorICMSSTRetido > 0 && i.ValorICMSST == 0 ? r2(i.ValorICMSSTRetido) : 0;
  const double difal = i.CreditaDifal ? r2(i.ValorDifal) : 0;
  // Each part is already in cents, so the outer rounding only removes the binary residue of the
  // sum.
  return r2(r2(vm) + r2(i.ValorIPI) - ipi - icms - pis - cofins - desconto + despesas + frete + st + retido + difal);
}

}  // namespace

double CalculaCustoItem(const TCustoItem &i) {
  const double vm = i.ValorMercadoria;
  // Goods of 250 in a note of 1000 carry a share of 25. A note total of 0 gives share 0, hence no
  // note discount or expenses, instead of a division by zero.
  return CustoItem(i, vm, i.TotalProdutosNota != 0 ? vm * 100 / i.TotalProdutosNota : 0);
}

double CalculaCustoItemAnterior(const TCustoItem &i) {
  const double bruto = i.ValorMercadoria + i.ValorDescontoItem;
  // Goods of 90 with a discount of 10 count as 100; in a note of 300 the share is cut to 33.33.
  return CustoItem(i, bruto, i.TotalProdutosNota != 0 ? TruncaDuasCasas(bruto * 100 / i.TotalProdutosNota) : 0);
}

double CustoUnitario(double Total, double Quantidade) { return Total / (Quantidade == 0 ? 1 : Quantidade); }

bool CalculaPartilhaDifal(const QString &Forma, double BaseICMS, double BaseDifal, double ValorDifal,
                          double AliquotaDestino, double AliquotaInterestadual, double ReducaoDestino, double Partilha,
                          double Pobreza, TPartilhaDifal &r) {
  auto r2 = [](double v) { return RedondaValores(v); };
  r = TPartilhaDifal{};
  const double origem = r2(BaseICMS * AliquotaInterestadual / 100);
  double d = ValorDifal;
  if (Forma == "U") {
    r.BaseDestino = BaseDifal;
    double reduzida = BaseDifal;
    // The reduction replaces the value received: base 1000 on both sides, reduction 20, rates 18
    // and 12 give 144 on 800 less 120, so 24. BaseDestino stays at 1000, but the fund is taken on
    // the 800.
    if (ReducaoDestino > 0) {
      reduzida = Redonda(BaseDifal - ReducaoDestino * BaseDifal / 100, 2);
      d = r2(AliquotaDestino / 100 * reduzida) - origem;
    }
    r.ValorDestino = r2(Partilha / 100 * d);
    r.ValorInicio = r2(d * (100 - Partilha) / 100);
    r.Fundo = Pobreza > 0 ? r2(Pobreza / 100 * reduzida) : 0;
  } else {
    if (ReducaoDestino <= 0 && Pobreza <= 0) {
      r.BaseDestino = BaseDifal;
      r.ValorDestino = r2(d * Partilha / 100);
      // Taken as the remainder so the two shares add up to the whole: 10.01 at 33 % splits into
      // 3.30 and 6.71.
      r.ValorInicio = r2(d - r.ValorDestino);
    } else {
      // Tested before the gross-up; on false the result holds only the zeros set at the start.
      if (AliquotaDestino >= 100) return false;
      DifalBaseDupla(BaseICMS, origem, AliquotaInterestadual, ReducaoDestino, AliquotaDestino, Pobreza, Partilha,
                     r.BaseDestino, r.Fundo, r.ValorDestino, r.ValorInicio);
      // Here the fund is part of the total, while form "U" reports it apart from Difal.
      d = r.ValorDestino + r.ValorInicio + r.Fundo;
    }
  }
  r.Difal = d;
  return true;
}

void AjustaBasesPisCofins(double Bruto, double IcmsDestacado, double Fundo, const TDeducaoPisCofins &Deduz,
                          double &BasePis, double &BaseCofins) {
  auto base = [&](bool icms, bool fundo) {
    return std::max(0.0, Bruto - (icms ? IcmsDestacado : 0) - (fundo ? Fundo : 0));
  };
  // Each base has its own flags: gross 100, ICMS 18 and fund 2, with only IcmsPis set, give 82 for
  // PIS and 100 for COFINS.
  BasePis = base(Deduz.IcmsPis, Deduz.FundoPis);
  BaseCofins = base(Deduz.IcmsCofins, Deduz.FundoCofins);
}

TDesoneracaoEntrada CalculaDesoneracaoEntrada(const TDadosDesoneracaoEntrada &d) {
  const double r = d.Aliquota / 100;
  const double base = r * d.Base;
  // Grosses up goods that come without the tax: 80 at 20 % stand for 100, so the relief is 20.
  // Being a lambda, it divides only on the paths that use it.
  auto bruta = [&] { return d.Mercadoria / (1 - r) * r; };
  // The same goods with a 50 % reduction give 0.9 × 100 − 80, so 10.
  auto reduzida = [&] { return (1 - r * (1 - d.Reducao / 100)) * d.Mercadoria / (1 - r) - d.Mercadoria; };
  auto grava = [](double v) { return TDesoneracaoEntrada{TAcaoDesoneracaoEntrada::Grava, v, 9}; };
  auto semCodigo = [](double v) { return TDesoneracaoEntrada{TAcaoDesoneracaoEntrada::GravaSemCodigo, v, 9}; };
  const TDesoneracaoEntrada nada, limpa{TAcaoDesoneracaoEntrada::Limpa, 0, 9};
  const QString &m = d.Metodo;
  const bool metodoM = m == "METODO_M", grupoE = m == "METODO_E" || m == "METODO_H" || m == "METODO_O" || m == "METODO_P";
  // Comes before the Beneficio test, so these notes get their relief even without it. Reason 8
  // needs a public agency without SUFRAMA; otherwise it is 7.
  if ((metodoM || m == "METODO_H") && (d.SuframaValido || d.OrgaoPublico))
    return {TAcaoDesoneracaoEntrada::GravaMotivo, base, d.OrgaoPublico && !d.TemSuframa ? 8 : 7};
  if ((m == "METODO_O" || m == "METODO_P") && d.TemSuframa) return nada;
  // Must precede the Beneficio test: an item under another method keeps its relief instead of
  // having it cleared.
  if (!metodoM && !grupoE) return nada;
  if (!d.Beneficio) return limpa;
  // a taxed item relieved by a deferral or without a base reduction, else on its reduced base
  auto tributado = [&]() -> TDesoneracaoEntrada {
    // In this branch only a Diferimento of 1 with a positive rate earns relief; a Diferimento of
    // 2, or none with TipoReducao 0, clears it.
    if (d.Diferimento != 0 || d.TipoReducao < 1) return d.Aliquota <= 0 || d.Diferimento != 1 ? limpa : grava(bruta());
    return d.Aliquota <= 0 || d.Reducao <= 0 ? limpa : grava(reduzida());
  };
  if (metodoM) {
    if (d.TipoTributacao == 1) return d.Resolucao == 0 ? semCodigo(base) : tributado();
    return d.Resolucao != 0 ? grava(bruta()) : semCodigo(base);
  }
  // Stricter than METODO_M, which accepts any Resolucao other than 0: here a 2 leaves the item as
  // it is.
  if (d.Resolucao != 1) return nada;
  return d.TipoTributacao == 1 ? tributado() : grava(bruta());
}

double AliquotaCreditoPisCofins(double PresumidoPercentual, double AliquotaObservacao) {
  const double presumido = PresumidoPercentual / 100;
  // Without a presumed share, a rate of 1.65 gives 0.0165.
  return presumido > 0 ? presumido * AliquotaObservacao / 100 : AliquotaObservacao / 100;
}
