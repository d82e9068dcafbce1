#pragma once
// The warning that a bank account's slip-number range runs out, and the check
// that raises it before a slip is composed.
#include "C_Form5.h"

class TF_MensagemNossoNumero : public TF_Single_Form5 {
 public:
  explicit TF_MensagemNossoNumero(TComponent *AOwner);
  TLabel *lblMensagem, *Label1;
};
extern TF_MensagemNossoNumero *F_MensagemNossoNumero;

// True when the next slip number of the bank (or of the account, when the bank
// counts per account) lies past the account's range end; warns modally when
// the range is used up or, if the account asks for it, about to be. Chamado is
// the work ticket the query is marked with, so the caller shows in the
// database's session log. A database error is raised, never read as "range
// left": a slip must not be printed on a number nobody checked. Avisa false: the
// check alone, without the warning (a run that already warned about the account).
bool AcabouFaixaNN(double CodigoBanco, double SeqContaCorrente, const QString &Chamado, bool Avisa = true);
