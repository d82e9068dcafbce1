#pragma once
// The interstate DIFAL of an item to a final consumer, as plain functions: the stand-alone
// note's, the outbound item forms' and the incoming item's share on the DIFAL tab.
#include <QString>

// The refusal of a destination rate of 100 % or more, which would divide by zero.
QString RecusaAliquotaDestino(double Aliquota);
// The recipient's indicator: 9 not a contributor or abroad, 2 exempt (no or "ISENTO" registration), 1 with a registration.
int IndicadorDestinatario(bool NaoContribuinte, const QString &Uf, const QString &TipoEntidade, const QString &Inscricao);
// The DIFAL is for inter-state and foreign operations only (a CFOP starting with 6 or 7).
bool OperacaoComDifal(const QString &Cfop);
// The double base: goods less ICMS, less the reduction, grossed up by rate and fund (the rate alone at 100 %), halves to even.
// The base, fund, destination and origin values go to the last four; the caller refuses a rate of 100 % or more.
void DifalBaseDupla(double ValorTotal, double ValorIcms, double AliquotaInter, double Reducao, double AliquotaDestino,
                    double Pobreza, double Partilha, double &BaseDestino, double &ValorPobreza, double &ValorDestino,
                    double &ValorRemetente);

// The stand-alone note item's DIFAL (CalculaDifal): the recipient (a non-contributor, or its indicator and
// final-consumer flag) and the ICMS group's form "N", "U" or "D".
struct TEntradaDifal {
  bool naoContribuinte = false, consumidorFinal = false;
  int indicador = 0;
  QString forma;
  double icms = 0, valorIcms = 0, baseIcms = 0, valorTotal = 0;
  double aliquotaDestino = 0, reducaoDestino = 0, percentualPartilha = 0, percentualPobreza = 0;
  double baseDestino = 0;
};
struct TDifal {
  double baseDestino = 0, aliquotaInter = 0, percentualPartilha = 0, percentualPobreza = 0;
  double valorDestino = 0, valorRemetente = 0, valorPobreza = 0;
  QString forma;
  bool semDifalPorGrupo = false;  // a contributor final consumer under a group "N"
  QString recusa;                 // a rate that leaves no divisor: nothing is written
};
// Single base for a non-contributor or form "U" (the fund on the reduced base), double for "D", none otherwise.
TDifal CalculaDifal(const TEntradaDifal &e);

// The outbound item's DIFAL, from its DIFAL tab, its ICMS and the recipient.
struct TEntradaDifalItem {
  bool naoContribuinte = false, consumidorFinal = false;
  int indicador = 0;
  QString forma;                       // the group's form
  double aliquotaIcms = 0, valorIcms = 0, baseIcms = 0, valorTotal = 0;
  double aliquotaDestino = 0, reducaoDestino = 0, pobreza = 0;
  bool partilhaNula = true;
  double partilha = 0;
};
struct TDifalItem {
  double partilha = 0, pobreza = 0, aliquotaInter = 0, baseDestino = 0;
  double valorDestino = 0, valorRemetente = 0, valorPobreza = 0;
  bool calculou = false;     // rates were there: fund, inter-state rate and base are written
  bool escreveBase = false;  // the destination base changed
  QString forma;
  bool semDifalPorGrupo = false;  // a contributor final consumer under a group that computes none
  QString recusa;                 // an internal rate that leaves no divisor: nothing is written
};
// Single base for a non-contributor or form "U" (the fund on the unreduced base), double for "D", none otherwise.
TDifalItem CalculaDifalItem(const TEntradaDifalItem &e);

// The DIFAL an incoming item shares between the states on "Calcular", from the database's DIFAL base and value.
struct TPartilhaDifal {
  double BaseDestino = 0, ValorDestino = 0, ValorInicio = 0, Fundo = 0, Difal = 0;
};
// Halves to even throughout; false when the double base would be grossed up by a rate of 100 or more (the caller names it).
bool CalculaPartilhaDifal(const QString &Forma, double BaseICMS, double BaseDifal, double ValorDifal,
                          double AliquotaDestino, double AliquotaInterestadual, double ReducaoDestino,
                          double Partilha, double Pobreza, TPartilhaDifal &Resultado);
