#pragma once
// The tax routines of incoming items that other screens share: which DIFAL form an item's
// rules give, and the DIFAL base and value the database works out. Each call runs its own
// query on "Data_Base".
#include <DBTables.h>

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

// ---- Checks of an incoming item's tax codes and the editors they lock or release.
// The editors are the calling screen's data controls, bound to the item's fields; the
// routines write those fields and set the editors' state. A release box may be null: its
// part is then skipped. With Valida true a taxed code needs its rate and value; the
// messages are shown here and the result says whether the item may be posted.
class TDBEdit;
class TDBCheckBox;
class TDBText;

// The value edit open for typing when the box is ticked; always true.
bool LiberaCampoImposto(TDBEdit *Valor, TDBCheckBox *Libera);
// The box only when base and rate are above zero; the value edit open when it is ticked.
bool LiberaCampoImpostoComBase(TDBEdit *Base, TDBEdit *Aliquota, TDBEdit *Valor, TDBCheckBox *Libera);
bool ValidaSituacaoTributariaICMS(const QString &Situacao, bool Valida, TDBEdit *Aliquota, double TransferenciaICMS,
                                  TDBEdit *Valor, TDBCheckBox *Libera, const QString &Categoria, double RegimeEspecial);
bool ValidaSituacaoTributariaIPI(const QString &Situacao, bool Valida, TDBEdit *Aliquota, TDBEdit *Valor,
                                 TDBCheckBox *Libera);
bool ValidaSituacaoTributariaPisCofins(const QString &Situacao, bool Valida, TDBEdit *AliquotaPis, TDBEdit *ValorPis,
                                       TDBEdit *AliquotaCofins, TDBEdit *ValorCofins, TDBCheckBox *LiberaPis,
                                       TDBCheckBox *LiberaCofins);
// False, after a warning, when the supplier is an individual and the code does not allow one.
bool ValidaPisCofinsPessoaFisica(const QString &Situacao, double Fornecedor);
bool ValidaCFOPEntrada(double CFOP);
// The credit type (or base) allowed for the CFOP: its description goes into the label's field.
bool ValidaTipoCreditoPisCofins(TDBText *Descricao, double CFOP, double Codigo);
bool ValidaBaseCreditoPisCofins(TDBText *Descricao, double CFOP, double Codigo);
// The reads the checks above make for one item (CFOP, its credit base and type, the note's
// category, the ICMS, IPI and PIS/COFINS codes, the supplier), added to a read-ahead: checks
// run while it lives then take their rows without a round trip each.
void LeituraValidacoesImpostoEntrada(TDatabase::ReadAhead &Leitura, double CFOP, double Base, double Tipo,
                                     const QString &Categoria, const QString &ICMS, const QString &IPI,
                                     const QString &PisCofins, double Fornecedor);
// The DIFAL base, then its value on that base.
void CalculaBaseEValorDifal(const QString &Forma, double &Valor, double &Base, double ValorMercadoria,
                            double Diferencial, double AliquotaOrigem, double AliquotaInterna, int LiberaBase,
                            double BaseInformada);
