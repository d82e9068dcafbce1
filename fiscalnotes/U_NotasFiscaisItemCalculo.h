#pragma once
// The item-tax rules the outbound item forms share, as plain functions over the values the
// form reads of its row: each form maps its own column names and writes the results back.
#include <QString>

// What the tax tables say of an ICMS situation: 0 for each without a row.
struct TSituacaoIcms {
  int tipoTributacao = 0, diferimento = 0, tipoReducao = 0, substituicao = 0;
};
TSituacaoIcms LeSituacaoIcms(const QString &Situacao);
// The tax type of a PIS/COFINS situation (0 without a row); 1 and 3 take rates.
int TipoTributacaoPisCofins(const QString &Situacao);

// ICMS of the item: rate x base / 100, less the deferred share.
double ValorIcmsItem(double Aliquota, double Base, double Diferido);
// ICMS ST: the ST rate on its base, less the own operation's ICMS not annulled. Valid is false
// (the value stays) when the ST rate is not positive.
double ValorIcmsSt(double AliquotaSt, double BaseSt, double AliquotaIcms, double BaseIcms, double Anulacao,
                   bool &Valido);
// PIS or COFINS: rate x base / 100.
double ValorPisCofins(double Aliquota, double Base);
// Why the ICMS situation may not change from the one the item had when the form was shown
// (empty when it may).
QString RecusaTrocaSituacaoICMS(const QString &Original, const QString &Nova);
// The DIFAL tab is for inter-state and foreign operations only.
bool OperacaoComDifal(const QString &Cfop);
// The item total: the weight for a weight item of a plant, the quantity otherwise; two
// decimals, halves to even.
double ValorTotalItemFaturado(bool PesoDeFrigorifico, double Quantidade, double Peso, double ValorUnitario,
                              double Desconto);
// Why the item's batches do not match its quantity (empty when they do): their count for a
// unit item, their weight otherwise.
QString RecusaPesagens(bool Unidade, double Linhas, double SomaPeso, double Quantidade);
