/*
 * Works out the money of a note in plain arithmetic: an item's total, discount and taxes, the
 * note's totals, the DIFAL, the relieved ICMS and the single-phase ICMS. Each calculation takes
 * its inputs as arguments and hands back a result, touching neither screen nor database.
 * CalculaValorTotal handles one item and CalculaTotaisNota sums the items. A rate that would make
 * a divisor zero or negative comes back as a message in recusa, with the rest of the result
 * incomplete, so recusa has to be read before the values. Flags such as escreveBases and
 * escreveIpi say which values are meant to be written.
 */
#include "U_Nota_Avulsa_Detalhe_Item_Calculo.h"

#include "DecimalRound.h"

#include <cmath>
#include <cstdint>

// Rounds on the third decimal in spite of the name: 2.344 gives 2.34 and 2.345 gives 2.35. A
// negative value is cut toward zero, because its third digit never reaches 5.
double Truncar(double Valor) {
  const double fracao = Valor - std::trunc(Valor);
  const double inteiro = Valor - fracao;
  // The 0.0001 lifts a fraction that binary holds just under its decimal value, so .345 becomes
  // 34.5001 and its third digit reads as 5, not 4.
  const double c = fracao * 100 + 0.0001;
  const auto centavos = static_cast<int16_t>(std::trunc(c));
  const double terceira = std::trunc((c - std::trunc(c)) * 10);
  return inteiro + centavos / 100.0 + (terceira >= 5 ? 0.01 : 0);
}

double RedondaValores(double Valor) { return RoundStored(Valor, 2, arMetadePar); }

// the database rounds the decimal the double prints as, so a half that binary keeps just
// below stays a half
double ArredondaValorMoeda(double Valor, bool SemDecimais) { return RoundHalfAwayFromZero(Valor, SemDecimais ? 0 : 2); }

QString RecusaAliquotaDestino(double Aliquota) {
  return QString("A alíquota interna da UF de destino (%1%) deve ser menor que 100%.")
      .arg(QString::number(Aliquota, 'f', 2).replace('.', ','));
}

// Matches the full three-character code only; CalculaMonofasico works with the two-digit ending
// instead.
bool SituacaoMonofasica(const QString &Situacao) {
  return Situacao == "002" || Situacao == "015" || Situacao == "053" || Situacao == "061";
}

TValoresItem CalculaValorTotal(const TEntradaValorItem &e) {
  TValoresItem r;
  double totalProdutos = e.totalProdutosNota;
  // The gross value. Only an item in KG outside the agri case is priced by weight, and only that
  // product is rounded here.
  const double g = e.agri || e.unidade.toUpper() != "KG" ? e.quantidade * e.valorUnitario : Truncar(e.peso * e.valorUnitario);
  r.valorTotal = g;
  r.monofasica = SituacaoMonofasica(e.situacaoIcms);
  double p = 0, d = 0;
  // The field the clerk typed rules and the other is derived: 10.00 off a gross of 200.00 gives
  // 5%, and 5% gives 10.00 back. With neither mode set, both become zero.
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
  // Replaces this item's gross by its net in the note's total. With 960 in the note, gross 200 and
  // discount 10, it becomes 950. A zero result falls back to the gross, so the share below has a
  // divisor.
  totalProdutos = totalProdutos + n - g;
  if (totalProdutos == 0) totalProdutos = g;
  r.totalProdutosNota = totalProdutos;
  // The item's share of the note's expenses: net 190 of 950 is 20%, so expenses of 50 put 10 on
  // this item.
  const double s = n != 0 && totalProdutos != 0 ? n * 100 / totalProdutos : 0;
  const double despesas = e.despesasNota * s / 100;
  // A rate recomputes the IPI; without one, the amount already in the item stands.
  const double ipi = e.ipi != 0 ? e.ipi / 100 * (g + despesas - d) : e.ipiValor;
  if (e.notaPdvZero) r.valorTotal = g - d;
  r.baseIcms = e.baseIcms;
  r.basePis = e.basePis;
  r.baseCofins = e.baseCofins;
  r.baseUfDestino = e.baseUfDestino;
  r.aliquotaInternaDestino = e.aliquotaInternaDestino;
  r.percentualPobreza = e.percentualPobreza;
  r.ipiValor = e.ipiValor;
  const double ipiNaBase = e.somaIpiBaseIcms ? ipi : 0;
  const double cheia = g - d + despesas + ipiNaBase;
  // A complement note keeps the bases it came with; only the other notes derive them from quantity
  // and price.
  if (!e.complemento) {
    r.escreveIpi = r.escreveBases = true;
    r.baseIpi = g + despesas - d;
    r.ipiValor = ipi;
    r.baseCheia = cheia;
    if (!e.baseIcmsManual) r.baseIcms = cheia - RedondaValores(e.reducaoBaseIcms * cheia / 100);
    r.valorIcms = e.icms * r.baseIcms / 100;
    if (!e.basePisManual) r.basePis = g - d;
    r.valorPis = e.aliquotaPis * r.basePis / 100;
    if (!e.baseCofinsManual) r.baseCofins = g - d;
    r.valorCofins = e.aliquotaCofins * r.baseCofins / 100;
    if ((r.baseUfDestino > 0 || r.aliquotaInternaDestino > 0) && e.mudouQuantidadeOuPreco) {
      r.baseUfDestino = r.baseCheia;
      // Checked before the division by 1 - t. The early return skips the currency rounding and the
      // PIS and COFINS deductions below.
      if (e.consumidorFinalContribuinte && r.aliquotaInternaDestino >= 100) {
        r.recusa = RecusaAliquotaDestino(r.aliquotaInternaDestino);
        return r;
      }
      if (e.consumidorFinalContribuinte) {
        // Grosses the base up so that it contains the destination tax: (1000 - 120) / (1 - 0.20) =
        // 1100 for 18% plus 2%. If the two rates together reach 100%, the poverty rate is left
        // out, which keeps the divisor positive.
        double t = (r.aliquotaInternaDestino + r.percentualPobreza) / 100;
        if (t >= 1 && r.aliquotaInternaDestino < 100) t = r.aliquotaInternaDestino / 100;
        r.baseUfDestino = (r.baseUfDestino - r.valorIcms) / (1 - t);
      }
    }
    // This result lasts for single-phase situations only. For the others the block below computes
    // valorIcms afresh and applies the deferral itself, so it is never taken twice.
    if (e.icmsDiferido > 0) r.valorIcms = r.valorIcms * (1 - e.icmsDiferido / 100);
  }
  if (!r.monofasica) {
    if (e.icms != 0 && (!e.complemento || g > 0)) {
      double iva = 0;
      if (e.iva) {
        const double fi = g - d + despesas + ipi;
        iva = ArredondaValorMoeda(e.icms * (fi - RedondaValores(e.reducaoBaseIcms * fi / 100)) / 100, e.ivaSemDecimais);
      }
      if (e.baseIcmsManual) {
        r.valorIcms = ArredondaValorMoeda(r.baseIcms * e.icms, e.ivaSemDecimais) / 100;
      } else {
        // The stored base loses the iva, but the tax is still taken on b: with b = 1000, 10% and
        // an iva of 100, the base is 900 and the ICMS 100.
        const double b = cheia - RedondaValores(e.reducaoBaseIcms * cheia / 100);
        r.baseIcms = ArredondaValorMoeda(b - iva, e.ivaSemDecimais);
        r.valorIcms = ArredondaValorMoeda(e.icms * b / 100, e.ivaSemDecimais);
      }
      if (e.icmsDiferido > 0) r.valorIcms = r.valorIcms * (1 - e.icmsDiferido / 100);
      r.baseCheia = cheia;
    } else if (e.icms == 0) {
      r.valorIcms = 0;
      if (!e.baseIcmsManual)
        r.baseIcms = ArredondaValorMoeda(cheia - RedondaValores(e.reducaoBaseIcms * cheia / 100), e.ivaSemDecimais);
      r.baseCheia = cheia;
    }
  }
  // Must follow the ICMS steps, since it deducts the final, already deferred valorIcms. A base
  // typed by hand is not reduced, though its tax is computed again.
  const double xp = (e.deduzIcmsPis ? r.valorIcms : 0) + (e.deduzFecpPis ? e.valorCombatePobreza : 0);
  const double xc = (e.deduzIcmsCofins ? r.valorIcms : 0) + (e.deduzFecpCofins ? e.valorCombatePobreza : 0);
  if (xp > 0) {
    if (!e.basePisManual) r.basePis -= xp;
    r.valorPis = e.aliquotaPis * r.basePis / 100;
    // Set here as well because a complement note has not raised the flag earlier.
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
                              double DescontosNota, double DespesasNota, bool IncideIss, bool ComplementoPorTotal) {
  double produtos = 0, desconto = DescontosNota, peso = 0, quantidade = 0, inss = 0, irrf = 0, iss = 0, ipi = 0, st = 0,
         mono = 0;
  for (const TItemTotais &i : Itens) {
    const bool kg = i.unidade == "KG";
    // A complement by total adds the stored item totals; otherwise each item is priced again and
    // rounded before it is added, so the sum matches rounded lines.
    if (ComplementoPorTotal) produtos += i.valorTotal;
    else if (!kg) produtos += RoundStored(i.quantidade * i.valorUnitario, 2, arMetadePar);
    else produtos += Truncar(i.peso * i.valorUnitario);
    // The amount wins over the percentage, so an item's discount is not counted twice.
    if (i.descontoValor > 0) desconto += i.descontoValor;
    else if (i.descontoPercentual > 0) desconto += i.descontoPercentual * Truncar(i.peso * i.valorUnitario) / 100;
    peso += i.peso;
    quantidade += i.quantidade;
    if (i.inss > 0) inss += i.valorTotal * i.inss / 100;
    if (i.irrf > 0) irrf += i.valorTotal * i.irrf / 100;
    if (i.iss > 0) iss += i.valorTotal * i.iss / 100;
    if (i.ipi > 0) ipi += i.ipi / 100 * ((kg ? i.peso : i.quantidade) * i.valorUnitario);
    else ipi += i.ipiValor;
    st += i.valorIcmsSt;
    mono += i.vIcmsMonoReten;
  }
  TTotaisNota t;
  // When the items add up to nothing, the total the clerk typed is kept and the flag stays false.
  t.escreveTotalProdutos = produtos > 0;
  t.totalProdutos = produtos > 0 ? produtos : TotalProdutosDigitado;
  t.escreveIpi = ipi >= 0;
  t.valorIpi = ipi >= 0 ? ipi : IpiAtual;
  // an IRRF of 10.00 or less is not withheld
  double total = irrf > 10.00 ? t.totalProdutos + ipi - inss - desconto - irrf : t.totalProdutos + t.valorIpi - inss - desconto;
  if (IncideIss) total -= iss;
  if (st > 0) total += st;
  if (DespesasNota > 0) total += DespesasNota;
  t.vIcmsMonoReten = mono;
  if (mono > 0) total += mono;
  // Deductions larger than the products end in zero, never in a negative note.
  t.valorTotal = total < 0 ? 0 : total;
  t.escreveDesconto = desconto > 0;
  t.descontoValor = desconto;
  t.peso = peso;
  t.quantidade = quantidade;
  t.valorIcmsSt = st;
  return t;
}

// Non-contributor and foreign state are tested first, so a registration number cannot change their
// 9. For types J and F, a blank registration or ISENTO in any case gives 2, any other text 1.
int IndicadorDestinatario(bool NaoContribuinte, const QString &Uf, const QString &TipoEntidade, const QString &Inscricao) {
  if (NaoContribuinte || Uf == "EX") return 9;
  if (TipoEntidade == "J" || TipoEntidade == "F")
    return Inscricao.trimmed().isEmpty() || Inscricao.trimmed().toUpper() == "ISENTO" ? 2 : 1;
  return 9;
}

// Example: total 1000, ICMS 120 at 12%, destination 18%, poverty 2%, share 100%. The base is 880 /
// 0.80 = 1100, the difference 220 - 120 = 100, the poverty part 20, the destination's 80 and the
// sender's 0. AliquotaDestino must be under 100, which CalculaDifal checks beforehand.
void DifalBaseDupla(double ValorTotal, double ValorIcms, double AliquotaInter, double Reducao, double AliquotaDestino,
                    double Pobreza, double Partilha, double &BaseDestino, double &ValorPobreza, double &ValorDestino,
                    double &ValorRemetente) {
  auto R = RedondaValores;
  double b = R(ValorTotal - ValorIcms);
  if (Reducao > 0) b = R(b - Reducao * b / 100);
  double k = (AliquotaDestino + Pobreza) / 100;
  if (k >= 1) k = AliquotaDestino / 100;
  BaseDestino = R(b / (1 - k));
  const double d = R(BaseDestino * k) - R(AliquotaInter * ValorTotal / 100);
  ValorPobreza = Pobreza > 0 ? R(ValorTotal * Pobreza / 100) : 0;
  ValorDestino = R(Partilha * (d - ValorPobreza) / 100);
  // Taken as the remainder, so both shares add up to the difference without a stray cent.
  ValorRemetente = R((d - ValorPobreza) - ValorDestino);
}

TDifal CalculaDifal(const TEntradaDifal &e) {
  TDifal r;
  r.forma = e.forma;
  r.baseDestino = e.baseDestino;
  r.percentualPartilha = e.percentualPartilha > 0 ? e.percentualPartilha : 100;
  r.percentualPobreza = e.percentualPobreza;
  r.aliquotaInter = e.icms;
  // Without both rates nothing is computed, and the form and base go back as they came.
  if (e.aliquotaDestino <= 0 || e.icms <= 0) return r;
  if (e.aliquotaDestino >= 100) {
    r.recusa = RecusaAliquotaDestino(e.aliquotaDestino);
    return r;
  }
  if (r.percentualPobreza <= 0) r.percentualPobreza = 0;
  enum { Nenhum, Simples, Dupla } metodo = Nenhum;
  // A non-contributor gets the simple method whatever form was given. A contributor needs
  // indicator 1, final consumer and form U or D.
  if (e.naoContribuinte) {
    metodo = Simples;
    r.forma = "U";
  } else if (e.indicador == 1 && e.consumidorFinal && (e.forma == "U" || e.forma == "D")) {
    metodo = e.forma == "U" ? Simples : Dupla;
  }
  auto R = RedondaValores;
  if (metodo == Nenhum) {
    r.baseDestino = r.valorDestino = r.valorRemetente = r.valorPobreza = 0;
    // Reads the form as given, since r.forma becomes N here for every reason.
    r.semDifalPorGrupo = e.forma.isEmpty() || e.forma == "N";
    r.forma = "N";
  } else if (metodo == Simples) {
    double base = e.baseIcms;
    if (e.reducaoDestino > 0) base = R(base - e.reducaoDestino * base / 100);
    r.baseDestino = base;
    // Base 1000 at 18% with ICMS 120 leaves 60 to share. The poverty amount comes on top here,
    // whereas the double-base method takes it out of the difference.
    const double d = R(e.aliquotaDestino / 100 * base) - e.valorIcms;
    r.valorDestino = R(r.percentualPartilha / 100 * d);
    r.valorRemetente = R((100 - r.percentualPartilha) / 100 * d);
    r.valorPobreza = r.percentualPobreza == 0 ? 0 : R(base * r.percentualPobreza / 100);
  } else {
    DifalBaseDupla(e.valorTotal, e.valorIcms, r.aliquotaInter, e.reducaoDestino, e.aliquotaDestino, r.percentualPobreza,
                   r.percentualPartilha, r.baseDestino, r.valorPobreza, r.valorDestino, r.valorRemetente);
  }
  if (r.valorDestino == 0) r.forma = "N";
  return r;
}

QString RecusaAliquotaDesoneracao(double Aliquota) {
  return QString("A alíquota de desoneração do ICMS (%1%) deve ser menor que 100%.")
      .arg(QString::number(Aliquota, 'f', 2).replace('.', ','));
}

double BaseDesoneracao(bool Complemento, bool PontoVendaSemCupom, double DescontoValor, const QString &Unidade, double Peso,
                       double Quantidade, double ValorUnitario, double ValorTotal) {
  if (Complemento || (PontoVendaSemCupom && DescontoValor == 0)) return ValorTotal;
  return (Unidade.toUpper() == "KG" ? Peso : Quantidade) * ValorUnitario;
}

TDesoneracao CalculaDesoneracaoResolucao33(const TEntradaDesoneracao &e) {
  TDesoneracao r;
  if (e.valorTotal <= 0) return r;
  // A qualifying item without the resolution leaves before acao is decided; a non-qualifying one
  // goes on and ends in Limpa.
  if (e.qualifica && !e.resolucao33) return r;
  const double a = e.aliquota / 100, B = e.base;
  bool define = false;
  double valor = 0;
  if (e.qualifica) {
    if (e.tipoTributacao == 2) {
      define = true;
      // Adds the tax back into a base that lacks it: 820 at 18% gives 820 / 0.82 * 0.18 = 180.
      valor = B / (1 - a) * a;
    } else if (e.tipoTributacao == 1 && e.diferimento == 0 && e.tipoReducao > 0) {
      define = e.aliquota > 0 && e.reducao > 0;
      // With a reduction only part of the rate was charged: 820 at 18% reduced by 50% gives 820 *
      // 0.91 / 0.82 - 820 = 90.
      valor = B * (1 - a * (1 - e.reducao / 100)) / (1 - a) - B;
    } else if (e.tipoTributacao == 1) {
      define = e.aliquota > 0 && e.diferimento == 1;
      valor = B / (1 - a) * a;
    } else {
      define = e.aliquota > 0;
      valor = B / (1 - a) * a;
    }
  }
  // Comes after the divisions, but a floating-point result from a rate of 100% or more is dropped
  // here and never returned. A rate that defines nothing is not refused.
  if (define && e.aliquota >= 100) {
    r.recusa = RecusaAliquotaDesoneracao(e.aliquota);
    return r;
  }
  r.acao = define ? TDesoneracao::Define : TDesoneracao::Limpa;
  r.valor = define ? valor : 0;
  return r;
}

// 2500 KG become 2.5 TON or 2500000 G. Unit pairs not listed pass the quantity through
// unconverted.
double QuantidadeTributavel(const QString &UnidadeItem, const QString &UnidadeTributavel, double Quantidade) {
  const QString item = UnidadeItem.toUpper(), tributavel = UnidadeTributavel.toUpper();
  if (tributavel == "TON" && item == "KG") return Quantidade > 0 ? Quantidade / 1000 : 0;
  if (tributavel == "G" && item == "KG") return Quantidade > 0 ? Quantidade * 1000 : 0;
  if (tributavel == "KG" && item == "MC") return 0;
  return Quantidade;
}

QString RecusaIndiceMistura(double Indice) {
  return QString("O índice de mistura (%1%) deve ser menor que 100%.").arg(QString::number(Indice, 'f', 2).replace('.', ','));
}

// Works on its own copy of m; a suffix outside the four returns it unchanged.
TMonofasico CalculaMonofasico(TMonofasico m) {
  const double q = m.quantidadeTributavel;
  const auto r = [&m](int casas, double v) {
    if (m.arredonda) return m.arredonda(casas, v);
    return RoundStored(v, casas, arMetadePar);
  };
  if (m.sufixo == "02") {
    if (!m.baseManual) m.base = q;
    m.valorIcms = r(2, m.adRem * m.base);
  } else if (m.sufixo == "15") {
    // Guards the division by 1 - mix below.
    if (m.indiceMistura >= 100) {
      m.recusa = RecusaIndiceMistura(m.indiceMistura);
      return m;
    }
    const double mix = m.indiceMistura / 100;
    if (!m.baseManual) m.base = r(m.casasBase, q - q * mix);
    m.valorIcms = r(2, m.adRem * m.base);
    // Recovers the mixed-in part from the base: 1000 at 20% leaves a base of 800, and 800 / 0.8 *
    // 0.2 = 200.
    m.qBCMonoReten = r(2, m.base / (1 - mix) * mix);
    m.vICMSMonoReten = r(2, m.adRemReten * m.qBCMonoReten);
    const QString anp = m.codigoAnp.trimmed();
    // percentualDestino may arrive as a fraction or a percentage: above 2 it is divided by 100, so
    // 40 and 0.4 give the same tax.
    if (m.percentualDestino > 0 && (anp == "420102004" || anp == "420102005" || anp == "420105001"))
      m.vICMSMonoReten = r(2, m.vICMSMonoReten * m.percentualDestino / (m.percentualDestino > 2 ? 100 : 1));
  } else if (m.sufixo == "53") {
    if (!m.baseManual) m.base = q;
    m.vICMSMonoOp = r(2, m.adRem * m.base);
    // The deferred part is rounded before it is subtracted, so operation, deferred and due amounts
    // agree to the cent: 1500 less 10% is 1500 - 150 = 1350.
    m.vICMSMonoDif = m.icmsDiferido > 0 ? r(2, m.icmsDiferido / 100 * m.vICMSMonoOp) : 0;
    m.valorIcms = r(2, m.vICMSMonoOp - m.vICMSMonoDif);
  } else if (m.sufixo == "61") {
    // The tax was retained earlier, so the item owes none itself and only the retained quantity
    // and amount are filled.
    m.base = 0;
    m.valorIcms = 0;
    m.qBCMonoRet = q;
    m.vICMSMonoRet = r(2, m.adRemRet * m.qBCMonoRet);
  }
  return m;
}
