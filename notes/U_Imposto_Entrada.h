#pragma once
// The tax routines of incoming items that other screens share: which DIFAL form an item's
// rules give, and the DIFAL base and value the database works out. Each call runs its own
// query on "Data_Base".
#include <QDate>
#include <QString>

// The DIFAL form of an incoming item ("U" single base, "D" double base; "U" when no rule
// speaks, empty when the rule that speaks has none): the entry-tax ICMS rules when entry
// taxes are worked out automatically (the most specific first), then a fiscal
// classification that keeps its own form, then the supplier's form. A zero or empty value
// given matches any rule.
QString RetornaFormaCalculoDifal(const QString &Situacao, const QString &UfOrigem, const QString &UfDestino,
                                 double Fornecedor, double Material, double CategoriaEntrada, double NaturezaEstabelecimento,
                                 double Enquadramento, double ClassificacaoFiscal, double NaturezaOperacao,
                                 const QDate &Data);
// The absolute difference of the two rates, a missing rate counting as 0.
double CalculaDiferencialAliquota(double Aliquota, double AliquotaOrigem);
// The DIFAL base (0 when the database gives none).
double CalculaBaseDifal(const QString &Forma, double ValorMercadoria, double Diferencial, double AliquotaOrigem,
                        double AliquotaInterna, int LiberaBase, double Base);
// The DIFAL value on that base (0 when the database gives none).
double CalculaValorDifal(const QString &Forma, double ValorMercadoria, double Diferencial, double AliquotaOrigem,
                         double AliquotaInterna, double Base);
