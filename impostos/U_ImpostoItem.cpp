/*
 * Computes an item's taxes and a note's totals from plain values, with no state between calls. The
 * small functions each give one base or amount, while CalculaValorTotal runs a whole item in a
 * fixed order: gross, discount, share of expenses, IPI, ICMS, then PIS and COFINS, each step using
 * the ones before it. CalculaTotaisNota sums the finished items and applies the note's own charges
 * and withholdings. Flags beginning with escreve tell the caller which results to write back.
 */
#include "U_ImpostoItem.h"

#include "U_ImpostoArredondamento.h"
#include "U_ImpostoDifal.h"
#include "U_ImpostoMonofasico.h"

#include <algorithm>
#include <cmath>

double ValorPercentual(double Aliquota, double Base) { return Aliquota * Base / 100; }

// A deferral of 50 on 18 % of 1000 leaves 90 of the 180.
double ValorIcmsItem(double Aliquota, double Base, double Diferido) {
  return (1 - Diferido / 100) * (Aliquota * Base / 100);
}

// ST at 18 % on 1400 is 252; own ICMS of 12 % on 1000 takes off 120, leaving 132. An Anulacao of
// 100 cancels that deduction and leaves the full 252.
double ValorIcmsSt(double AliquotaSt, double BaseSt, double AliquotaIcms, double BaseIcms, double Anulacao,
                   bool &Valido) {
  Valido = AliquotaSt > 0;
  if (!Valido) return 0;
  return AliquotaSt / 100 * BaseSt - (AliquotaIcms / 100 * BaseIcms) * (1 - Anulacao / 100);
}

double BaseIPIItem(bool Tributado, double Mercadoria, double Despesas, double Frete, double ValorIPI, double Desconto,
                   bool IgnoraDesconto) {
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

double ValorTotalItemFaturado(bool PesoDeFrigorifico, double Quantidade, double Peso, double ValorUnitario,
                              double Desconto) {
  return RedondaValores((PesoDeFrigorifico ? Peso : Quantidade) * ValorUnitario * (1 - Desconto / 100));
}

// Each tax has its own pair of switches, so the two bases can differ for the same item.
void AjustaBasesPisCofins(double Bruto, double IcmsDestacado, double Fundo, const TDeducaoPisCofins &Deduz,
                          double &BasePis, double &BaseCofins) {
  auto base = [&](bool icms, bool fundo) {
    return std::max(0.0, Bruto - (icms ? IcmsDestacado : 0) - (fundo ? Fundo : 0));
  };
  BasePis = base(Deduz.IcmsPis, Deduz.FundoPis);
  BaseCofins = base(Deduz.IcmsCofins, Deduz.FundoCofins);
}

double AliquotaCreditoPisCofins(double PresumidoPercentual, double AliquotaObservacao) {
  const double presumido = PresumidoPercentual / 100;
  // A presumed share of 0 or less means none was given, and the full rate applies.
  return presumido > 0 ? presumido * AliquotaObservacao / 100 : AliquotaObservacao / 100;
}

TValoresItem CalculaValorTotal(const TEntradaValorItem &e) {
  TValoresItem r;
  double totalProdutos = e.totalProdutosNota;
  // Only "KG" items outside agri are priced by weight, and only they pass through Truncar.
  const double g = e.agri || e.unidade.toUpper() != "KG" ? e.quantidade * e.valorUnitario : Truncar(e.peso * e.valorUnitario);
  r.valorTotal = g;
  r.monofasica = SituacaoMonofasica(e.situacaoIcms);
  double p = 0, d = 0;
  // campoDesconto names the field that rules and the other is derived from it: 30 off a gross of
  // 200 gives 15 %. With any other text both become 0.
  if (e.campoDesconto == "VALOR") {
    d = e.descontoValor;
    p = d > 0 && g != 0 ? d * 100 / g : 0;
  } else if (e.campoDesconto == "PERC") {
    p = e.descontoPercentual;
    d = p > 0 ? p * g / 100 : 0;
  }
  r.descontoPercentual = p;
  r.descontoValor = d;
  const double n = g - d;
  // Adding n and removing g lowers the note's total by this item's discount. With a total of 1020,
  // a gross of 200 and a discount of 20, the item is 180 of 1000, or 18 %, and carries 9 of
  // expenses of 50.
  totalProdutos = totalProdutos + n - g;
  // A note whose total is still 0 takes this item's gross, which avoids a division by zero.
  if (totalProdutos == 0) totalProdutos = g;
  r.totalProdutosNota = totalProdutos;
  const double s = n != 0 && totalProdutos != 0 ? n * 100 / totalProdutos : 0;
  const double despesas = e.despesasNota * s / 100;
  // With a zero rate the typed IPI amount stands.
  const double ipi = e.ipi != 0 ? e.ipi / 100 * (g + despesas - d) : e.ipiValor;
  // valorTotal is otherwise the gross; here alone the discount comes off it.
  if (e.notaPdvZero) r.valorTotal = g - d;
  // Stored values are copied first, so whatever is not recalculated below goes back unchanged.
  r.baseIcms = e.baseIcms;
  r.basePis = e.basePis;
  r.baseCofins = e.baseCofins;
  r.baseUfDestino = e.baseUfDestino;
  r.aliquotaInternaDestino = e.aliquotaInternaDestino;
  r.percentualPobreza = e.percentualPobreza;
  r.ipiValor = e.ipiValor;
  const double ipiNaBase = e.somaIpiBaseIcms ? ipi : 0;
  const double cheia = g - d + despesas + ipiNaBase;
  if (!e.complemento) {
    r.escreveIpi = r.escreveBases = true;
    r.baseIpi = g + despesas - d;
    r.ipiValor = ipi;
    r.baseCheia = cheia;
    if (!e.baseIcmsManual) r.baseIcms = cheia - RedondaValores(e.reducaoBaseIcms * cheia / 100);
    // For an item that is not monofasica this ICMS is replaced further down; until then it serves
    // the destination base.
    r.valorIcms = e.icms * r.baseIcms / 100;
    if (!e.basePisManual) r.basePis = g - d;
    r.valorPis = e.aliquotaPis * r.basePis / 100;
    if (!e.baseCofinsManual) r.baseCofins = g - d;
    r.valorCofins = e.aliquotaCofins * r.baseCofins / 100;
    if ((r.baseUfDestino > 0 || r.aliquotaInternaDestino > 0) && e.mudouQuantidadeOuPreco) {
      r.baseUfDestino = r.baseCheia;
      // Returns with r partly filled, so recusa must be checked before any other result is used.
      if (e.consumidorFinalContribuinte && r.aliquotaInternaDestino >= 100) {
        r.recusa = RecusaAliquotaDestino(r.aliquotaInternaDestino);
        return r;
      }
      if (e.consumidorFinalContribuinte) {
        double t = (r.aliquotaInternaDestino + r.percentualPobreza) / 100;
        if (t >= 1 && r.aliquotaInternaDestino < 100) t = r.aliquotaInternaDestino / 100;
        // With a rate of 18 and a fund of 2, 1000 less ICMS of 120 becomes 880 / 0.80 = 1100.
        r.baseUfDestino = (r.baseUfDestino - r.valorIcms) / (1 - t);
      }
    }
    // Applied after the destination base, which therefore uses the ICMS before deferral.
    if (e.icmsDiferido > 0) r.valorIcms = r.valorIcms * (1 - e.icmsDiferido / 100);
  }
  if (!r.monofasica) {
    if (e.icms != 0 && (!e.complemento || g > 0)) {
      double iva = 0;
      if (e.iva) {
        // The IVA is worked on a base that includes the IPI even when somaIpiBaseIcms is off.
        const double fi = g - d + despesas + ipi;
        iva = ArredondaValorMoeda(e.icms * (fi - RedondaValores(e.reducaoBaseIcms * fi / 100)) / 100, e.ivaSemDecimais);
      }
      // A typed base is kept and no IVA is taken out of it.
      if (e.baseIcmsManual) {
        r.valorIcms = ArredondaValorMoeda(r.baseIcms * e.icms, e.ivaSemDecimais) / 100;
      } else {
        const double b = cheia - RedondaValores(e.reducaoBaseIcms * cheia / 100);
        // The IVA lowers the base but not the tax: at 18 % on 1000 without IPI or reduction, the
        // base becomes 820 and the ICMS stays 180.
        r.baseIcms = ArredondaValorMoeda(b - iva, e.ivaSemDecimais);
        r.valorIcms = ArredondaValorMoeda(e.icms * b / 100, e.ivaSemDecimais);
      }
      // Not a second deferral, since valorIcms has just been computed afresh.
      if (e.icmsDiferido > 0) r.valorIcms = r.valorIcms * (1 - e.icmsDiferido / 100);
      r.baseCheia = cheia;
    } else if (e.icms == 0) {
      r.valorIcms = 0;
      if (!e.baseIcmsManual)
        r.baseIcms = ArredondaValorMoeda(cheia - RedondaValores(e.reducaoBaseIcms * cheia / 100), e.ivaSemDecimais);
      r.baseCheia = cheia;
    }
  }
  // Must follow the ICMS steps, because the deduction uses the final amount, after any deferral.
  const double xp = (e.deduzIcmsPis ? r.valorIcms : 0) + (e.deduzFecpPis ? e.valorCombatePobreza : 0);
  const double xc = (e.deduzIcmsCofins ? r.valorIcms : 0) + (e.deduzFecpCofins ? e.valorCombatePobreza : 0);
  if (xp > 0) {
    // A typed base is not lowered, but the tax is still recomputed from it.
    if (!e.basePisManual) r.basePis -= xp;
    r.valorPis = e.aliquotaPis * r.basePis / 100;
    r.escreveBases = true;
  }
  if (xc > 0) {
    if (!e.baseCofinsManual) r.baseCofins -= xc;
    r.valorCofins = e.aliquotaCofins * r.baseCofins / 100;
    r.escreveBases = true;
  }
  r.despesas = despesas;
  return r;
}

TTotaisNota CalculaTotaisNota(const std::vector<TItemTotais> &Itens, double TotalProdutosDigitado, double IpiAtual,
                              double DescontosNota, double DespesasNota, bool IncideIss, bool ComplementoPorTotal,
                              double FreteNota) {
  // desconto starts from the note's own discount, so the result holds that and the items'
  // together.
  double produtos = 0, desconto = DescontosNota, peso = 0, quantidade = 0, inss = 0, irrf = 0, iss = 0, ipi = 0, st = 0,
         mono = 0;
  for (const TItemTotais &i : Itens) {
    const bool kg = i.unidade == "KG";
    // Here the stored item totals count, and quantity, weight and price play no part.
    if (ComplementoPorTotal) produtos += i.valorTotal;
    else if (!kg) produtos += RedondaValores(i.quantidade * i.valorUnitario);
    else produtos += Truncar(i.peso * i.valorUnitario);
    // An amount wins over a percentage, so an item with both is discounted once.
    if (i.descontoValor > 0) desconto += i.descontoValor;
    else if (i.descontoPercentual > 0) desconto += i.descontoPercentual * Truncar(i.peso * i.valorUnitario) / 100;
    peso += i.peso;
    quantidade += i.quantidade;
    if (i.inss > 0) inss += i.valorTotal * i.inss / 100;
    if (i.irrf > 0) irrf += i.valorTotal * i.irrf / 100;
    if (i.iss > 0) iss += i.valorTotal * i.iss / 100;
    ipi += i.ipiValor;
    st += i.valorIcmsSt;
    mono += i.vIcmsMonoReten;
  }
  TTotaisNota t;
  // When the items add up to nothing, the typed product total is used and not overwritten.
  t.escreveTotalProdutos = produtos > 0;
  t.totalProdutos = produtos > 0 ? produtos : TotalProdutosDigitado;
  // An IPI sum of 0 is also written; only a negative one keeps the current value.
  t.escreveIpi = ipi >= 0;
  t.valorIpi = ipi >= 0 ? ipi : IpiAtual;
  // an IRRF of 10.00 or less is not withheld
  double total = irrf > 10.00 ? t.totalProdutos + ipi - inss - desconto - irrf : t.totalProdutos + t.valorIpi - inss - desconto;
  // Products 1000 plus IPI 50, less INSS 110, discount 40 and IRRF 15, give 885; an ISS of 50
  // brings it to 835 before ST, expenses, freight and mono are added.
  if (IncideIss) total -= iss;
  if (st > 0) total += st;
  if (DespesasNota > 0) total += DespesasNota;
  if (FreteNota > 0) total += FreteNota;
  t.vIcmsMonoReten = mono;
  if (mono > 0) total += mono;
  // Withholdings and discounts above the products give 0, not a negative total.
  t.valorTotal = total < 0 ? 0 : total;
  t.escreveDesconto = desconto > 0;
  t.descontoValor = desconto;
  t.peso = peso;
  t.quantidade = quantidade;
  t.valorIcmsSt = st;
  return t;
}
