/*
 * Decides how an item's single-phase ICMS is valued and which changes of its situation are
 * refused. The calculation multiplies an already converted taxable quantity by a rate per unit, so
 * the conversion has to come first. Refusals travel as text, with empty meaning accepted. Nothing
 * is kept between calls: the calculation fills its own copy of the values and returns it.
 */
#include "U_ImpostoMonofasico.h"

#include "DecimalRound.h"

#include "U_ImpostoArredondamento.h"

#include <cmath>

bool SituacaoMonofasica(const QString &Situacao) {
  return Situacao == "002" || Situacao == "015" || Situacao == "053" || Situacao == "061";
}

QString RecusaTrocaSituacaoICMS(const QString &Original, const QString &Nova) {
  const bool era = SituacaoMonofasica(Original.trimmed()), e = SituacaoMonofasica(Nova.trimmed());
  if (era && !e)
    return "Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação Monofásica e não pode ser"
           " modificada para outra que não seja do mesmo tipo!";
  if (!era && e)
    return "Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação Monofásica e não pode"
           " ser modificada para uma que seja do tipo Monofásico. A alteração deve ser feita para uma situação"
           " tributária do mesmo tipo.";
  // Reached only when both situations are single-phase or neither is, so "002" to "053" passes
  // while "002" to "015" is refused.
  if (era && (Original.trimmed() == "015") != (Nova.trimmed() == "015"))
    return "Não é permitido alterar a situação Tributária do item quando ela reflete no Valor Total da Nota!.";
  return {};
}

double QuantidadeTributavel(const QString &UnidadeItem, const QString &UnidadeTributavel, double Quantidade) {
  const QString item = UnidadeItem.toUpper(), tributavel = UnidadeTributavel.toUpper();
  // Units match in either case but are not trimmed. 2500 KG become 2.5 TON; a negative quantity
  // gives 0 here, yet passes unchanged through the last return.
  if (tributavel == "TON" && item == "KG") return Quantidade > 0 ? Quantidade / 1000 : 0;
  if (tributavel == "G" && item == "KG") return Quantidade > 0 ? Quantidade * 1000 : 0;
  if (tributavel == "KG" && item == "MC") return 0;
  return Quantidade;
}

double QuantidadeTributavelEntrada(const QString &UnidadeItem, const QString &UnidadeTributavel, double Quantidade) {
  if (UnidadeTributavel.toUpper() == "KG" && UnidadeItem.toUpper() == "MC") return Quantidade > 0 ? Quantidade : 0;
  return QuantidadeTributavel(UnidadeItem, UnidadeTributavel, Quantidade);
}

QString RecusaIndiceMistura(double Indice) {
  return QString("O índice de mistura (%1%) deve ser menor que 100%.").arg(QString::number(Indice, 'f', 2).replace('.', ','));
}

TMonofasico CalculaMonofasico(TMonofasico m) {
  const double q = m.quantidadeTributavel;
  // The caller's hook takes the decimals first, RoundStored the value first.
  const auto r = [&m](int casas, double v) {
    if (m.arredonda) return m.arredonda(casas, v);
    return RoundStored(v, casas, arMetadePar);
  };
  if (m.sufixo == "02") {
    if (!m.baseManual) m.base = q;
    m.valorIcms = r(2, m.adRem * m.base);
  } else if (m.sufixo == "15") {
    if (m.indiceMistura >= 100) {
      m.recusa = RecusaIndiceMistura(m.indiceMistura);
      return m;
    }
    const double mix = m.indiceMistura / 100;
    if (!m.baseManual) m.base = r(m.casasBase, q - q * mix);
    m.valorIcms = r(2, m.adRem * m.base);
    // With q 1000 and an index of 12, mix is 0.12 and the base 880; 880 / 0.88 × 0.12 gives back
    // the 120 left out of it.
    m.qBCMonoReten = r(2, m.base / (1 - mix) * mix);
    m.vICMSMonoReten = r(2, m.adRemReten * m.qBCMonoReten);
    const QString anp = m.codigoAnp.trimmed();
    // 60 and 0.6 both keep 60 % of the retention: above 2 the share is read as a percentage, else
    // as a fraction.
    if (m.percentualDestino > 0 && (anp == "420102004" || anp == "420102005" || anp == "420105001"))
      m.vICMSMonoReten = r(2, m.vICMSMonoReten * m.percentualDestino / (m.percentualDestino > 2 ? 100 : 1));
  } else if (m.sufixo == "53") {
    if (!m.baseManual) m.base = q;
    m.vICMSMonoOp = r(2, m.adRem * m.base);
    // 200 with 30 % deferred gives 60 here and 140 due.
    m.vICMSMonoDif = m.icmsDiferido > 0 ? r(2, m.icmsDiferido / 100 * m.vICMSMonoOp) : 0;
    m.valorIcms = r(2, m.vICMSMonoOp - m.vICMSMonoDif);
  } else if (m.sufixo == "61") {
    // Zeroed even when baseManual is set.
    m.base = 0;
    m.valorIcms = 0;
    m.qBCMonoRet = q;
    m.vICMSMonoRet = r(2, m.adRemRet * m.qBCMonoRet);
  }
  return m;
}
