#pragma once
// The ICMS relief (desoneração) of an item, as plain functions: the stand-alone note's under
// SEFAZ resolution 33, the outbound and incoming items' by the company's billing method.
#include <QString>

// The refusal of a relief rate of 100 % or more, which would divide by zero.
QString RecusaAliquotaDesoneracao(double Aliquota);
// The gross value relief is worked on: the item total for a complement or an uncut point-of-sale item, else weight or quantity × price.
double BaseDesoneracao(bool Complemento, bool PontoVendaSemCupom, double DescontoValor, const QString &Unidade, double Peso,
                       double Quantidade, double ValorUnitario, double ValorTotal);
// The ICMS of a relieved item and the relieved part, each to the cent, halves to even.
void CalculaICMSDesonerado(double &ValorICMS, double &ValorDesonerado, double Base, double Aliquota, double Desoneracao);

// The stand-alone item's relief under resolution 33 (CalculaDesoneracaoResolucao33); qualifica: the company requires
// the benefit fields, the rate is above 0 and the company holds a benefit for the situation.
struct TEntradaDesoneracao {
  double base = 0, aliquota = 0, reducao = 0, valorTotal = 0;
  int tipoTributacao = 0, tipoReducao = 0, diferimento = 0;
  bool qualifica = false, resolucao33 = false;
};
struct TDesoneracao {
  enum Acao { Mantem, Define, Limpa } acao = Mantem;
  double valor = 0;  // unrounded
  QString recusa;    // a relief rate that leaves no divisor: nothing is written
};
// Untaxed or deferred: B / (1 - a) × a; taxed with a reduction: B (1 - a (1 - R)) / (1 - a) - B; unqualified: cleared.
TDesoneracao CalculaDesoneracaoResolucao33(const TEntradaDesoneracao &e);

// The outbound item's relief by the billing method (calculo_faturamento), CalculaDesoneracao.
struct TEntradaDesoneracaoItem {
  QString metodo;
  int tipoTributacao = 0, diferimento = 0, tipoReducao = 0, resolucao33 = 0;
  bool beneficio = false;  // the company requires it, the rate is above 0 and it holds the benefit
  double aliquota = 0, preco = 0, base = 0, reducao = 0;
  bool suframa = false;         // the note carries a SUFRAMA registration
  bool suframaAplica = false;   // SUFRAMA valid on the exit date outside operation 'B', or a public body
  bool orgaoPublico = false;
};
struct TDesoneracaoItem {
  enum Acao { Mantem, Define, Limpa } acao = Mantem;
  double valor = 0;    // Define: unrounded
  int motivo = 0;      // Define: the reason when the value is above 0
  bool codigo = false; // Define: the benefit's adjustment code goes with the reason
  QString recusa;      // a relief rate that leaves no divisor: nothing is written
};
// SUFRAMA (M, H): rate × base, reason 7 (8 a public body); else by method, taxed and resolution: on the price, reduced, or kept.
TDesoneracaoItem CalculaDesoneracaoItem(const TEntradaDesoneracaoItem &e, double ValorAtual);

// The stand-alone item's relief on the outbound form, one rule for every billing method.
struct TEntradaDesoneracaoAvulsa {
  bool suframaAplica = false, exigeBeneficio = false, beneficio = false;
  int resolucao33 = 0, tipoTributacao = 0, diferimento = 0, tipoReducao = 0;
  double aliquota = 0, valorTotal = 0, baseValor = 0, reducao = 0;
};
// Under SUFRAMA or without resolution 33 the rate on the total (no reason); with it resolution 33's rule, 0 or less clearing the reason.
TDesoneracaoItem CalculaDesoneracaoAvulsa(const TEntradaDesoneracaoAvulsa &e);

// The incoming item's relief by the company's billing method ("METODO_M", "_E", "_H", "_O", "_P"): R, T, M and B below.
struct TDadosDesoneracaoEntrada {
  QString Metodo;
  bool TemSuframa = false, SuframaValido = false, OrgaoPublico = false, Beneficio = false;
  int TipoTributacao = 0, Diferimento = 0, TipoReducao = 0, Resolucao = 0;
  double Aliquota = 0, Reducao = 0, Mercadoria = 0, Base = 0;  // R, T, M, B
};
enum class TAcaoDesoneracaoEntrada {
  Nada,            // the item keeps its relief
  Limpa,           // a relief above 0 becomes 0, its reason and code null
  Grava,           // value, and when above 0 reason 9 and the adjustment code
  GravaSemCodigo,  // the same, the code left as it is
  GravaMotivo      // value, and when above 0 the reason given (7 SUFRAMA, 8 public agency)
};
struct TDesoneracaoEntrada {
  TAcaoDesoneracaoEntrada Acao = TAcaoDesoneracaoEntrada::Nada;
  double Valor = 0;
  int Motivo = 9;
};
// What to do with the item's relief, unrounded; a rate of 100 % or more is the caller's to refuse.
TDesoneracaoEntrada CalculaDesoneracaoEntrada(const TDadosDesoneracaoEntrada &Dados);
