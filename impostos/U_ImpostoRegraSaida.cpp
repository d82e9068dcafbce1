/*
 * Prices one outbound item by handing its inputs to a database table function and copying the
 * returned row into a struct. No tax is worked out here; the flags for ST and DIFAL are merely
 * inferred from the row. An optional value that was not typed travels as null, distinct from a
 * typed zero. A refusal cuts the copy short, so callers must look at it before using an amount.
 */
#include "U_ImpostoRegraSaida.h"

#include "DBTables.h"

namespace {
// A rate typed as 0 is bound as 0; only an absent one becomes a null variant.
QVariant Opcional(const std::optional<double> &v) { return v ? QVariant(*v) : QVariant(); }
// Blanks alone count as not filled: " 060 " gives "060", three spaces give null.
QVariant Texto(const QString &v) { return v.trimmed().isEmpty() ? QVariant() : QVariant(v.trimmed()); }
}  // namespace

TImpostosSaida ImpostosSaida(const TEntradaRegraSaida &e) {
  TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL()->SetText(
      "SELECT * FROM TABLE(KOVRA_FIS.CALCULO_ITEM_SAIDA(:produto, :cliente, :categoria, :empresa, :quantidade, :peso,\n"
      "  :por_peso = 1, :unitario, :desconto, :desconto_valor, :frete, :seguro, :outras, :cst, :icms, :reducao, :ipi,\n"
      "  :ipi_valor, :cst_pis_cofins, :pis, :cofins, :pauta, :base_icms, :base_pis, :base_cofins, :aliquota_st, :reducao_st))");
  // Each name must match a placeholder of the SQL above; binding goes by name, so the order here
  // is free. por_peso travels as 1 or 0, and the comparison in the SQL turns it into the
  // function's condition.
  const std::pair<const char *, QVariant> parametros[] = {
      {"produto", e.produto}, {"cliente", e.cliente}, {"categoria", e.categoria}, {"empresa", e.empresa},
      {"quantidade", e.quantidade}, {"peso", e.peso}, {"por_peso", e.porPeso ? 1 : 0}, {"unitario", e.valorUnitario},
      {"desconto", e.descontoPercentual}, {"desconto_valor", Opcional(e.descontoValor)}, {"frete", e.frete},
      {"seguro", e.seguro}, {"outras", e.outras}, {"cst", Texto(e.cst)}, {"icms", Opcional(e.aliquotaIcms)},
      {"reducao", Opcional(e.reducao)}, {"ipi", Opcional(e.aliquotaIpi)}, {"ipi_valor", Opcional(e.valorIpi)},
      {"cst_pis_cofins", Texto(e.cstPisCofins)}, {"pis", Opcional(e.aliquotaPis)}, {"cofins", Opcional(e.aliquotaCofins)},
      {"pauta", Opcional(e.pauta)}, {"base_icms", Opcional(e.baseIcms)}, {"base_pis", Opcional(e.basePis)},
      {"base_cofins", Opcional(e.baseCofins)}, {"aliquota_st", Opcional(e.aliquotaSt)}, {"reducao_st", Opcional(e.reducaoSt)}};
  for (const auto &[nome, valor] : parametros) q.ParamByName(nome)->SetValue(valor);
  q.Open();
  TImpostosSaida r;
  auto texto = [&](const char *c) { return q.FieldByName(c)->AsString(); };
  auto valor = [&](const char *c) { return q.FieldByName(c)->AsFloat(); };
  r.recusa = texto("RECUSA");
  // Every other member keeps its default of zero, false or empty.
  if (!r.recusa.isEmpty()) return r;
  r.cst = texto("CST");
  r.cfop = texto("CFOP");
  r.cstIpi = texto("CST_IPI");
  r.modalidadeSt = texto("MODALIDADE_ST");
  r.cstPisCofins = texto("CST_PIS_COFINS");
  r.consumidorFinal = q.FieldByName("CONSUMIDOR_FINAL")->AsBoolean();
  r.tributaIcms = q.FieldByName("TRIBUTA_ICMS")->AsBoolean();
  r.st = !r.modalidadeSt.isEmpty();
  // Asked of the field itself, since the double read into baseDifal cannot tell a missing base
  // from a zero one.
  r.difal = !q.FieldByName("BASE_DIFAL")->IsNull();
  r.quantidade = valor("QUANTIDADE");
  r.valorProduto = valor("VALOR_PRODUTO");
  r.valorDesconto = valor("VALOR_DESCONTO");
  r.valorLiquido = valor("VALOR_LIQUIDO");
  r.despesas = valor("DESPESAS");
  r.baseIpi = valor("BASE_IPI");
  r.aliquotaIpi = valor("ALIQUOTA_IPI");
  r.valorIpi = valor("VALOR_IPI");
  r.baseCheia = valor("BASE_CHEIA");
  r.baseIcms = valor("BASE_ICMS");
  r.aliquotaIcms = valor("ALIQUOTA_ICMS");
  r.reducao = valor("REDUCAO");
  r.valorIcms = valor("VALOR_ICMS");
  r.mvaSt = valor("MVA_ST");
  r.baseSt = valor("BASE_ST");
  r.aliquotaSt = valor("ALIQUOTA_ST");
  r.reducaoSt = valor("REDUCAO_ST");
  r.valorSt = valor("VALOR_ST");
  r.basePis = valor("BASE_PIS");
  r.aliquotaPis = valor("ALIQUOTA_PIS");
  r.valorPis = valor("VALOR_PIS");
  r.baseCofins = valor("BASE_COFINS");
  r.aliquotaCofins = valor("ALIQUOTA_COFINS");
  r.valorCofins = valor("VALOR_COFINS");
  r.baseDifal = valor("BASE_DIFAL");
  r.aliquotaInternaDestino = valor("ALIQUOTA_INTERNA_DESTINO");
  r.aliquotaInter = valor("ALIQUOTA_INTER");
  r.fundoPobreza = valor("FUNDO_POBREZA");
  r.valorDifal = valor("VALOR_DIFAL");
  r.valorFcp = valor("VALOR_FCP");
  return r;
}
