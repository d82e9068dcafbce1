#pragma once
// The laser bank slips of open receivable titles: one slip per row of the slip
// query, each title numbered by the bank before its slip is composed on the
// slip component and printed. The invoicing screen and the invoiced-note print
// dialog share it; what differs between them is an option.
#include <DBTables.h>

#include <functional>
#include <memory>

#include "CobreBemX.h"
#include "Febraban.h"
#include "gbBoleto.h"

// The slip query, the design text each form keeps and reloads before a print.
extern const QString SqlImpressaoBoletoLaser;
// The joins of a title (TR, its species E, bank B) to its payer, company, accounts, wallet
// and the payer's instruction, which the slip queries share.
extern const char *const SqlJuncoesBoleto;
// The form's supporting queries, created on the form with their design texts
// (Chamado: the work ticket the form's statements are marked with).
TQuery *CriaQueryDadosCedente(TComponent *Owner, const QString &Chamado);
TQuery *CriaQueryAgenciaBoleto(TComponent *Owner);
TQuery *CriaQueryObservacaoBanco(TComponent *Owner, const QString &Chamado);
// The slip form's: the account's own observation when it uses one, with its
// switch of the standard variables.
TQuery *CriaQueryObservacaoBancoBoleto(TComponent *Owner);
TQuery *CriaQueryParametrosFinanceiro(TComponent *Owner);
TQuery *CriaQueryParametrosVenda(TComponent *Owner, const QString &Chamado);
// The slip component with the form's design values.
TgbTitulo *CriaBoleto(TComponent *Owner);

struct TBoletoLaser {
  bool Dialogo = false;  // the print dialog's rules; the invoicing screen's otherwise
  QString Chamado;       // "4405" the screen, "4493" the dialog
  TQuery *Q_Impressao_Boleto_Laser = nullptr;  // open, on its first row
  TQuery *Q_DadosCedente = nullptr, *Q_AgenciaBoleto = nullptr, *Q_Observacao_Banco = nullptr;
  TQuery *Q_ParametrosFinanceiro = nullptr;
  // The sales parameters row: the screen's own open row, or the dialog's query
  // that is reopened for each title's company.
  TQuery *Q_Parametros = nullptr;
  TgbTitulo *gbBoleto = nullptr;
  QString Metodo_Faturamento, Calculo_Mora;
  // The dialog prints the titles of accounts marked for CobreBemX through it;
  // the printer its slips go to is the slip component's.
  std::function<void(const QString &NossoNumero, double SequencialConta)> ImprimeCobreBemX;
  // The form's range check (AcabouFaixaNN).
  std::function<bool(double Banco, double SequencialConta)> AcabouFaixaNN;
  // Composes a CobreBemX title and checks it, without its number and without printing.
  std::function<void(double SequencialConta)> VerificaCobreBemX;
  // The slip form's rules (its title query, the value option of its run).
  bool Formulario = false;
  int OpcaoValor = 0;
  QString Calculo_Multa;
};

// What the slip form stores of a composed slip, and what its homologation
// check reads.
struct TBoletoComposto {
  QString LinhaDigitavel, LocalPagamento;
  QStringList Linhas;  // the eight instruction lines, at most 70 characters each
  QString DadosAgencia, PostoAgencia;
  QString Observacao;         // the account's or bank's, as written
  QVariant ObservacaoTexto;   // its placeholders replaced; null without one
};
// The current row of the slip form's title query on the slip component with
// its bank number; throws EBoletoError for a field the bank refuses.
void CompoeBoletoFormulario(TBoletoLaser &b, const QString &NossoNumero, const QString &BancoCorrespondente,
                            double SequencialConta, TBoletoComposto &Composto);
// The current row's slip printed through the CobreBemX component, or only checked
// (SoVerifica) before any title draws its number; the object stays in CobreBemX and
// the image folder in CaminhoExe. Falha reports a refusal and does not return.
void ImprimeBoletoCobreBemX(TBoletoLaser &b, std::unique_ptr<TCobreBemXContaCorrente> &CobreBemX, QString &CaminhoExe,
                            const QString &NumeroBoletoTitulo, double SequencialConta, bool SoVerifica,
                            const std::function<void(const QString &)> &Falha);
// Gives the title its bank number, in the session's open transaction.
void NumeraTitulo(double Titulo);
// "O boleto do título 22001-1 não pode ser impresso: <field> "<value>" <rule>.\n<consequence>"
QString MensagemRecusa(const QString &Titulo, const EBoletoError &e, const QString &Consequencia);

// Checks the first row's account and the note's slip homologation, then every
// row's slip: one the bank would refuse stops the run with a message naming
// the title, the field, the value and the rule, before any title is numbered.
// Then each row in turn is numbered, composed and printed; its number is kept
// only once its slip is printed. A title whose range is used up or that got no
// bank number stops the run with a message, its slip not printed, as does a
// number the bank's rules refuse (the title keeps no number); any other
// failure gives the title's number back and is raised.
void ImprimeBoletosLaser(TBoletoLaser &b);

// The instruction text with the title's note, order, customer, agent, abatement
// and fine put in for their placeholders; Abatimento tells whether the abatement
// placeholder was there.
QString SubstituiMarcadores(const QString &Texto, TQuery *Boleto, const QString &Chamado, bool *Abatimento = nullptr);
// The slip observation of the bank for the account (the account's own when it
// has visible text) with its placeholders filled in; null when there is none.
QVariant ObservacaoBanco(TQuery *Q_Observacao_Banco, double Banco, double SequencialConta, TQuery *Boleto,
                         const QString &Chamado, bool *Abatimento = nullptr);
