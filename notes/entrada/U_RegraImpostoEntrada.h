#pragma once
// The automatic entry-tax rules: whether they are on (from a start date in KOVRA.CONFIG_KOVRA,
// its first row) and, for one incoming item, which ICMS, IPI and PIS/COFINS rule of
// KOVRA_FIS applies. The rules are kept elsewhere; these routines only read them, one query
// each on "Data_Base", nothing cached.
#include <QDateTime>
#include <QVariant>
#include <QVariantList>

// A rule found: one value per column of its table, in the order below (null stays null).
// No rule: one element, the integer 0. Element 0 above 0 is the rule's identifier.
using TRetornaRegra = QVariantList;

// Whether the configuration holds a start of automatic entry taxes (false without a row).
// Database errors reach the caller.
bool VerificaImpostoEntradaAutomatico();
// That start as a date (a day, or a month "MM/yyyy" meaning its first day); Null without a
// row or a readable date. Database errors reach the caller.
QVariant RetornaInicioImpostoEntradaAutomatico();

// Positions read back by the callers; the rest of each table's columns follow the rule row.
enum TPosicaoRegraICMS {
  riID = 0, riCategoria = 1, riUfOrigem = 2, riUfDestino = 3, riNatureza = 4, riEnquadramento = 5,
  riDataInicial = 6, riDataFinal = 7, riCFOP = 8, riCST = 9, riAliquota = 10, riReducao = 11,
  riSTInterno = 12, riSTMVA = 13, riSTReducao = 14, riDiferimento = 15, riClassificacao = 20,
  riDiferencial = 21, riCreditaICMS = 22, riCreditaICMSST = 23, riCreditaDifal = 24, riFormatoSTRetido = 25,
  riAliquotaOrigem = 26, riAliquotaInterno = 27, riMotivoAdRem = 28, riAdRemReten = 29, riAdRemRet = 30,
  riPercentualDestino = 31
};
enum TPosicaoRegraIPI { rpID = 0, rpEntidade = 2, rpCST = 5, rpAliquota = 6, rpClassificacao = 11, rpCreditaIPI = 12, rpDebitaIPI = 13 };
enum TPosicaoRegraPisCofins {
  rcID = 0, rcEnquadramento = 2, rcEntidade = 3, rcBaseCredito = 6, rcTipoCredito = 7, rcCST = 8, rcAliquotaPis = 9,
  rcAliquotaCofins = 10, rcCreditoPresumido = 11, rcClassificacao = 16, rcCreditaPis = 17, rcCreditaCofins = 18
};

// The most specific rule valid on the entry's day (32 values). The caller passes the issuer's
// and the company's states, the issuer's establishment nature, the regime (the customer's
// for a return category, else the supplier's) and the material's classification (0: none).
// A failing query raises an error naming the rule table; only "no row" means no rule.
TRetornaRegra BuscaRegraImpostoEntradaICMS(double Categoria, const QString &UfOrigem, const QString &UfDestino,
                                           double NaturezaEstabelecimento, double EnquadramentoEstabelecimento,
                                           double IdClassificacaoFiscal, const QDateTime &DataEntrada);
// The IPI rule (14 values), the same way; IdEntidade is the supplier's entity.
TRetornaRegra BuscaRegraImpostoEntradaIPI(double Categoria, double IdClassificacaoFiscal, double IdEntidade,
                                          const QDateTime &DataEntrada);
// The PIS/COFINS rule (19 values), the same way.
TRetornaRegra BuscaRegraImpostoEntradaPisCofins(double Categoria, double IdClassificacaoFiscal,
                                                double EnquadramentoEstabelecimento, double IdEntidade,
                                                const QDateTime &DataEntrada);
// Whether a lookup found a rule.
bool RegraEncontrada(const TRetornaRegra &Regra);
