/*
 * Works out the relieved ICMS of an item and tells the caller what to do with it: set a value,
 * clear it, keep what is there or refuse the rate. The results depend on the arguments alone. Two
 * formulas recur, one for the tax contained in a price given without it and one for the same with
 * a reduced base. CalculaDesoneracaoAvulsa hands its main case to CalculaDesoneracaoResolucao33
 * and translates the answer, while the item and entry calculations choose their formula by the
 * method's name.
 */
#include "U_ImpostoDesoneracao.h"

#include "U_ImpostoArredondamento.h"

// QString::number ignores the locale, hence the replaced point: 100 is shown as "100,00%".
QString RecusaAliquotaDesoneracao(double Aliquota) {
  return QString("A alíquota de desoneração do ICMS (%1%) deve ser menor que 100%.")
      .arg(QString::number(Aliquota, 'f', 2).replace('.', ','));
}

double BaseDesoneracao(bool Complemento, bool PontoVendaSemCupom, double DescontoValor, const QString &Unidade, double Peso,
                       double Quantidade, double ValorUnitario, double ValorTotal) {
  // The total stands in for quantity times price on a complement, and on a point-of-sale item
  // without coupon when there is no discount.
  if (Complemento || (PontoVendaSemCupom && DescontoValor == 0)) return ValorTotal;
  // The unit is compared without regard to case: "kg" with a weight of 2.5 at 10 gives 25,
  // whatever the quantity.
  return (Unidade.toUpper() == "KG" ? Peso : Quantidade) * ValorUnitario;
}

TDesoneracao CalculaDesoneracaoResolucao33(const TEntradaDesoneracao &e) {
  TDesoneracao r;
  if (e.valorTotal <= 0) return r;
  // A qualifying item without resolucao33 returns here undecided; one that does not qualify goes
  // on with define false and ends as Limpa.
  if (e.qualifica && !e.resolucao33) return r;
  const double a = e.aliquota / 100, B = e.base;
  bool define = false;
  double valor = 0;
  if (e.qualifica) {
    if (e.tipoTributacao == 2) {
      define = true;
      // B is the price without the tax: 820 at 18 % is 1000 with it, so the relieved tax is 180.
      valor = B / (1 - a) * a;
    } else if (e.tipoTributacao == 1 && e.diferimento == 0 && e.tipoReducao > 0) {
      define = e.aliquota > 0 && e.reducao > 0;
      // The same on a reduced base: 820 at 18 % with a reduction of 50 gives 820 * 0.91 / 0.82 -
      // 820 = 90.
      valor = B * (1 - a * (1 - e.reducao / 100)) / (1 - a) - B;
    } else if (e.tipoTributacao == 1) {
      // Reached with a deferral or without a reduction type; a diferimento other than 1 clears the
      // value.
      define = e.aliquota > 0 && e.diferimento == 1;
      valor = B / (1 - a) * a;
    } else {
      define = e.aliquota > 0;
      valor = B / (1 - a) * a;
    }
  }
  // At 100 % the formulas above divide by zero, which in floating point does not stop the program;
  // their result is dropped here and only the refusal is returned.
  if (define && e.aliquota >= 100) {
    r.recusa = RecusaAliquotaDesoneracao(e.aliquota);
    return r;
  }
  r.acao = define ? TDesoneracao::Define : TDesoneracao::Limpa;
  r.valor = define ? valor : 0;
  return r;
}

void CalculaICMSDesonerado(double &ValorICMS, double &ValorDesonerado, double Base, double Aliquota, double Desoneracao) {
  const double reduzida = Base - Base * Desoneracao / 100;
  const double icms = reduzida * Aliquota / 100;
  // Taken from the unrounded tax, each result being rounded once at the end: base 1000, rate 18
  // and relief 40 give 108 of tax and 72 relieved.
  const double desonerado = Base * Aliquota / 100 - icms;
  ValorICMS = RedondaValores(icms);
  ValorDesonerado = RedondaValores(desonerado);
}

// Picks the branch by metodo. A path that reaches neither define nor limpa, an unknown method
// included, returns r as it was constructed, so the caller's stored value is kept.
TDesoneracaoItem CalculaDesoneracaoItem(const TEntradaDesoneracaoItem &e, double ValorAtual) {
  TDesoneracaoItem r;
  const double a = e.aliquota / 100, P = e.preco;
  enum Formula { Base, Preco, Reducao };
  // a formula that divides by what the rate leaves of 100 % refuses 100 % or more
  const auto define = [&](Formula f, int motivo, bool codigo) {
    // Base only multiplies, so it accepts a rate of 100 % or more.
    if (f != Base && e.aliquota >= 100) {
      r.recusa = RecusaAliquotaDesoneracao(e.aliquota);
      return;
    }
    r.acao = TDesoneracaoItem::Define;
    r.valor = f == Base ? a * e.base : f == Preco ? P / (1 - a) * a : (1 - a * (1 - e.reducao / 100)) * P / (1 - a) - P;
    r.motivo = motivo;
    r.codigo = codigo;
  };
  const auto limpa = [&] { r.acao = TDesoneracaoItem::Limpa; };
  const auto diferimento = [&] {
    // With a deferral, or without a reduction type, only diferimento 1 sets a value; otherwise the
    // reduction has to be above 0. What fails these tests is cleared, not kept.
    if (e.diferimento != 0 || e.tipoReducao < 1) {
      if (e.diferimento == 1) define(Preco, 9, true);
      else limpa();
    } else if (e.reducao > 0) {
      define(Reducao, 9, true);
    } else {
      limpa();
    }
  };
  const auto suframa = [&] {
    if (!e.suframaAplica) return false;
    // Reason 8 is for a public body without suframa; with both, 7 is given. Returning true ends
    // the calculation, so this case goes before the benefit tests.
    define(Base, e.orgaoPublico && !e.suframa ? 8 : 7, false);
    return true;
  };
  // "METODO_E" and the methods that follow it
  const auto metodoE = [&] {
    if (e.tipoTributacao == 1) {
      // A benefit with a resolucao33 other than 1 matches no branch here, which keeps the stored
      // value.
      if (!e.beneficio) limpa();
      else if (e.resolucao33 == 1) diferimento();
    } else if (!e.beneficio) {
      limpa();
    } else if (e.resolucao33 == 1) {
      define(Preco, 9, true);
    }
  };
  // This method takes any resolucao33 but 0, where the others ask for exactly 1, and falls back on
  // the plain rate over the base when it is 0.
  if (e.metodo == "METODO_M") {
    if (suframa()) return r;
    if (e.tipoTributacao == 1) {
      if (!e.beneficio) limpa();
      else if (e.resolucao33 != 0) diferimento();
      else define(Base, 9, false);
    } else if (!e.beneficio) {
      limpa();
    } else if (e.resolucao33 != 0) {
      define(Preco, 9, true);
    } else {
      define(Base, 9, false);
    }
  } else if (e.metodo == "METODO_E") {
    metodoE();
  } else if (e.metodo == "METODO_H") {
    if (suframa()) return r;
    if (e.tipoTributacao != 1) {
      metodoE();
    } else if (!e.beneficio) {
      limpa();
    } else if (e.resolucao33 == 1) {
      if (e.diferimento == 0 && e.tipoReducao >= 1) {
        if (e.reducao > 0) define(Reducao, 9, true);
        else limpa();
      } else {
        // Unlike the diferimento helper, this branch does not clear when diferimento is not 1.
        if (e.diferimento == 1) define(Preco, 9, true);
        // the reason follows a value kept from before as well
        if (r.acao == TDesoneracaoItem::Mantem && ValorAtual > 0) {
          r.acao = TDesoneracaoItem::Define;
          r.valor = ValorAtual;
          r.motivo = 9;
          r.codigo = true;
        }
      }
    }
  } else if (e.metodo == "METODO_O" || e.metodo == "METODO_P") {
    // With suframa set, these two methods leave the item as it is.
    if (!e.suframa) metodoE();
  }
  return r;
}

TDesoneracaoItem CalculaDesoneracaoAvulsa(const TEntradaDesoneracaoAvulsa &e) {
  TDesoneracaoItem r;
  if (e.valorTotal <= 0) return r;
  // With suframaAplica and a resolucao33 other than 0, nothing is decided; the plain rate over the
  // total is used only when resolucao33 is 0 and a benefit is required.
  if (e.suframaAplica || e.resolucao33 == 0) {
    if (e.resolucao33 == 0 && e.exigeBeneficio) {
      r.acao = TDesoneracaoItem::Define;
      r.valor = RedondaValores(e.aliquota * e.valorTotal / 100);
    }
    return r;
  }
  const TDesoneracao v = CalculaDesoneracaoResolucao33({.base = e.baseValor,
                                                        .aliquota = e.aliquota,
                                                        .reducao = e.reducao,
                                                        .valorTotal = e.valorTotal,
                                                        .tipoTributacao = e.tipoTributacao,
                                                        .tipoReducao = e.tipoReducao,
                                                        .diferimento = e.diferimento,
                                                        .qualifica = e.beneficio,
                                                        .resolucao33 = e.resolucao33 == 1});
  r.recusa = v.recusa;
  if (v.acao == TDesoneracao::Define && v.valor > 0) {
    r.acao = TDesoneracaoItem::Define;
    r.valor = v.valor;
    r.motivo = 9;
  } else if (v.acao != TDesoneracao::Mantem) {
    // a failed test or a result of 0 or less is stored as 0, the reason cleared
    r.acao = TDesoneracaoItem::Limpa;
  }
  return r;
}

TDesoneracaoEntrada CalculaDesoneracaoEntrada(const TDadosDesoneracaoEntrada &d) {
  const double r = d.Aliquota / 100;
  const double base = r * d.Base;
  auto bruta = [&] { return d.Mercadoria / (1 - r) * r; };
  auto reduzida = [&] { return (1 - r * (1 - d.Reducao / 100)) * d.Mercadoria / (1 - r) - d.Mercadoria; };
  auto grava = [](double v) { return TDesoneracaoEntrada{TAcaoDesoneracaoEntrada::Grava, v, 9}; };
  auto semCodigo = [](double v) { return TDesoneracaoEntrada{TAcaoDesoneracaoEntrada::GravaSemCodigo, v, 9}; };
  const TDesoneracaoEntrada nada, limpa{TAcaoDesoneracaoEntrada::Limpa, 0, 9};
  const QString &m = d.Metodo;
  const bool metodoM = m == "METODO_M", grupoE = m == "METODO_E" || m == "METODO_H" || m == "METODO_O" || m == "METODO_P";
  // Comes before the benefit test, so for these two methods the SUFRAMA or public body case
  // applies even to an item without a benefit.
  if ((metodoM || m == "METODO_H") && (d.SuframaValido || d.OrgaoPublico))
    return {TAcaoDesoneracaoEntrada::GravaMotivo, base, d.OrgaoPublico && !d.TemSuframa ? 8 : 7};
  if ((m == "METODO_O" || m == "METODO_P") && d.TemSuframa) return nada;
  if (!metodoM && !grupoE) return nada;
  if (!d.Beneficio) return limpa;
  // a taxed item relieved by a deferral or without a base reduction, else on its reduced base
  auto tributado = [&]() -> TDesoneracaoEntrada {
    if (d.Diferimento != 0 || d.TipoReducao < 1) return d.Aliquota <= 0 || d.Diferimento != 1 ? limpa : grava(bruta());
    return d.Aliquota <= 0 || d.Reducao <= 0 ? limpa : grava(reduzida());
  };
  if (metodoM) {
    // Resolucao 0 takes the rate over the base, stored without the code; any other value takes the
    // price formulas.
    if (d.TipoTributacao == 1) return d.Resolucao == 0 ? semCodigo(base) : tributado();
    return d.Resolucao != 0 ? grava(bruta()) : semCodigo(base);
  }
  // Tested after the benefit, so an item without one is cleared whatever its Resolucao.
  if (d.Resolucao != 1) return nada;
  return d.TipoTributacao == 1 ? tributado() : grava(bruta());
}
