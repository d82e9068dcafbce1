/*
 * Works out the interstate ICMS difference of an item through CalculaDifal, CalculaDifalItem and
 * CalculaPartilhaDifal, which choose a single or a double base by the form and, in the first two,
 * the recipient. All three send the double base through DifalBaseDupla, but each has its own
 * single-base arithmetic, so a change to one does not reach the others. Nothing is kept between
 * calls: results return in a struct, and a rate that leaves no divisor returns as a refusal text
 * or false.
 */
#include "U_ImpostoDifal.h"

#include "U_ImpostoArredondamento.h"

QString RecusaAliquotaDestino(double Aliquota) {
  return QString("A alíquota interna da UF de destino (%1%) deve ser menor que 100%.")
      .arg(QString::number(Aliquota, 'f', 2).replace('.', ','));
}

int IndicadorDestinatario(bool NaoContribuinte, const QString &Uf, const QString &TipoEntidade, const QString &Inscricao) {
  // Tested first, so a buyer in "EX" gets 9 even with a registration filled in.
  if (NaoContribuinte || Uf == "EX") return 9;
  if (TipoEntidade == "J" || TipoEntidade == "F")
    return Inscricao.trimmed().isEmpty() || Inscricao.trimmed().toUpper() == "ISENTO" ? 2 : 1;
  return 9;
}

bool OperacaoComDifal(const QString &Cfop) {
  const QString c = Cfop.trimmed();
  return c.startsWith('6') || c.startsWith('7');
}

// Total 1000, ICMS 120 at 12 %, destination rate 18, fund 2, share 100: 880 / 0.80 gives a base of
// 1100, and 220 - 120 leaves 100, split into fund 20, destination 80 and origin 0.
void DifalBaseDupla(double ValorTotal, double ValorIcms, double AliquotaInter, double Reducao, double AliquotaDestino,
                    double Pobreza, double Partilha, double &BaseDestino, double &ValorPobreza, double &ValorDestino,
                    double &ValorRemetente) {
  auto R = RedondaValores;
  double b = R(ValorTotal - ValorIcms);
  if (Reducao > 0) b = R(b - Reducao * b / 100);
  double k = (AliquotaDestino + Pobreza) / 100;
  // Rate and fund together may reach 100 % while the rate alone does not; dropping the fund keeps
  // the divisor above zero.
  if (k >= 1) k = AliquotaDestino / 100;
  BaseDestino = R(b / (1 - k));
  const double d = R(BaseDestino * k) - R(AliquotaInter * ValorTotal / 100);
  // The fund is taken on the full total, not on the grossed-up base, and comes out of the
  // difference before the share is applied.
  ValorPobreza = Pobreza > 0 ? R(ValorTotal * Pobreza / 100) : 0;
  ValorDestino = R(Partilha * (d - ValorPobreza) / 100);
  // Taken as the remainder, so that fund, destination and origin add up to the difference to the
  // cent.
  ValorRemetente = R((d - ValorPobreza) - ValorDestino);
}

TDifal CalculaDifal(const TEntradaDifal &e) {
  TDifal r;
  r.forma = e.forma;
  r.baseDestino = e.baseDestino;
  r.percentualPartilha = e.percentualPartilha > 0 ? e.percentualPartilha : 100;
  r.percentualPobreza = e.percentualPobreza;
  r.aliquotaInter = e.icms;
  // Without both rates the given form and base go back unchanged, with every computed value at 0.
  if (e.aliquotaDestino <= 0 || e.icms <= 0) return r;
  if (e.aliquotaDestino >= 100) {
    r.recusa = RecusaAliquotaDestino(e.aliquotaDestino);
    return r;
  }
  if (r.percentualPobreza <= 0) r.percentualPobreza = 0;
  enum { Nenhum, Simples, Dupla } metodo = Nenhum;
  // A non-contributor gets the single base whatever the group's form says.
  if (e.naoContribuinte) {
    metodo = Simples;
    r.forma = "U";
  } else if (e.indicador == 1 && e.consumidorFinal && (e.forma == "U" || e.forma == "D")) {
    metodo = e.forma == "U" ? Simples : Dupla;
  }
  auto R = RedondaValores;
  if (metodo == Nenhum) {
    r.baseDestino = r.valorDestino = r.valorRemetente = r.valorPobreza = 0;
    r.semDifalPorGrupo = e.forma.isEmpty() || e.forma == "N";
    r.forma = "N";
  } else if (metodo == Simples) {
    double base = e.baseIcms;
    if (e.reducaoDestino > 0) base = R(base - e.reducaoDestino * base / 100);
    r.baseDestino = base;
    // The ICMS actually charged is subtracted: 18 % of 1000 less 120 gives 60. Unlike in the
    // double base, the fund is not taken out of this.
    const double d = R(e.aliquotaDestino / 100 * base) - e.valorIcms;
    r.valorDestino = R(r.percentualPartilha / 100 * d);
    r.valorRemetente = R((100 - r.percentualPartilha) / 100 * d);
    r.valorPobreza = r.percentualPobreza == 0 ? 0 : R(base * r.percentualPobreza / 100);
  } else {
    DifalBaseDupla(e.valorTotal, e.valorIcms, r.aliquotaInter, e.reducaoDestino, e.aliquotaDestino, r.percentualPobreza,
                   r.percentualPartilha, r.baseDestino, r.valorPobreza, r.valorDestino, r.valorRemetente);
  }
  // Form "N" follows from a zero destination value, even when a fund or an origin share was
  // computed.
  if (r.valorDestino == 0) r.forma = "N";
  return r;
}

TDifalItem CalculaDifalItem(const TEntradaDifalItem &e) {
  TDifalItem r;
  // Only a null share means 100; a stored 0 stops the calculation in the test below.
  r.partilha = e.partilhaNula ? 100 : e.partilha;
  r.forma = e.forma;
  if (!(e.aliquotaDestino > 0 && e.aliquotaIcms > 0 && r.partilha > 0)) {
    r.forma = "N";
    return r;
  }
  r.calculou = true;
  r.pobreza = e.pobreza > 0 ? e.pobreza : 0;
  r.aliquotaInter = e.aliquotaIcms;
  const bool simples = e.naoContribuinte || (e.forma == "U" && e.indicador == 1 && e.consumidorFinal);
  const bool dupla = !simples && e.forma == "D" && e.indicador == 1 && e.consumidorFinal;
  // Set before the method is chosen, so a recipient without DIFAL has its base overwritten with 0.
  r.escreveBase = true;
  if (simples) {
    r.forma = "U";
    // The base returned stays unreduced and the fund is worked on it; only the difference uses the
    // reduced b.
    r.baseDestino = e.baseIcms;
    const double b = e.reducaoDestino > 0 ? RedondaValores(e.baseIcms - e.baseIcms * e.reducaoDestino / 100) : e.baseIcms;
    const double d = RedondaValores(e.aliquotaDestino / 100 * b) - e.valorIcms;
    r.valorDestino = RedondaValores(r.partilha / 100 * d);
    r.valorRemetente = RedondaValores(d * (100 - r.partilha) / 100);
    r.valorPobreza = r.pobreza > 0 ? RedondaValores(r.pobreza / 100 * r.baseDestino) : 0;
  } else if (dupla) {
    // the gross-up divides by what the internal rate leaves of 100 %
    if ((e.aliquotaDestino + r.pobreza) / 100 >= 1 && e.aliquotaDestino >= 100) {
      // calculou and escreveBase are already true here, so the caller must look at recusa before
      // them.
      r.recusa = RecusaAliquotaDestino(e.aliquotaDestino);
      return r;
    }
    DifalBaseDupla(e.valorTotal, e.valorIcms, r.aliquotaInter, e.reducaoDestino, e.aliquotaDestino, r.pobreza, r.partilha,
                   r.baseDestino, r.valorPobreza, r.valorDestino, r.valorRemetente);
  } else {
    r.semDifalPorGrupo = e.forma.isEmpty() || e.forma == "N";
    r.forma = "N";
  }
  if (r.valorDestino == 0) r.forma = "N";
  return r;
}

bool CalculaPartilhaDifal(const QString &Forma, double BaseICMS, double BaseDifal, double ValorDifal,
                          double AliquotaDestino, double AliquotaInterestadual, double ReducaoDestino, double Partilha,
                          double Pobreza, TPartilhaDifal &r) {
  auto r2 = [](double v) { return RedondaValores(v); };
  // Cleared first, so a false return leaves zeros and no values of an earlier item.
  r = TPartilhaDifal{};
  const double origem = r2(BaseICMS * AliquotaInterestadual / 100);
  double d = ValorDifal;
  if (Forma == "U") {
    r.BaseDestino = BaseDifal;
    double reduzida = BaseDifal;
    // Without a reduction the given ValorDifal is shared as it stands; with one it is worked out
    // again on the reduced base.
    if (ReducaoDestino > 0) {
      reduzida = Redonda(BaseDifal - ReducaoDestino * BaseDifal / 100, 2);
      d = r2(AliquotaDestino / 100 * reduzida) - origem;
    }
    r.ValorDestino = r2(Partilha / 100 * d);
    r.ValorInicio = r2(d * (100 - Partilha) / 100);
    r.Fundo = Pobreza > 0 ? r2(Pobreza / 100 * reduzida) : 0;
  } else {
    // With neither reduction nor fund there is nothing to gross up, so the given value is only
    // split. This branch takes every form other than "U".
    if (ReducaoDestino <= 0 && Pobreza <= 0) {
      r.BaseDestino = BaseDifal;
      r.ValorDestino = r2(d * Partilha / 100);
      r.ValorInicio = r2(d - r.ValorDestino);
    } else {
      if (AliquotaDestino >= 100) return false;
      DifalBaseDupla(BaseICMS, origem, AliquotaInterestadual, ReducaoDestino, AliquotaDestino, Pobreza, Partilha,
                     r.BaseDestino, r.Fundo, r.ValorDestino, r.ValorInicio);
      // The given value no longer applies after the gross-up, so the total is rebuilt from its
      // three parts.
      d = r.ValorDestino + r.ValorInicio + r.Fundo;
    }
  }
  r.Difal = d;
  return true;
}
