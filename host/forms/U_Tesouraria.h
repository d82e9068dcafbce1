#pragma once
// The host's treasury ("Financeiro > Tesouraria"): the approval and payment of payables belong
// to the ERP, not to the modules. It lists one company's open payables whose species the
// login holds an approval level for (kovra_ger.alcada_hierarquia): "&Visto" and "&Aprovar"
// give the title the login's visto or approval, "&Desfazer" takes it back to pending, and
// "Pa&gar" pays the current title by one of its payment modalities from an account of the
// company (a slip only by its own typed line). Every step is the database's routine
// (kovra_fin.vista_titulo_pagar and the others), which checks the login's level; the screen
// shows each routine's refusal as it came.
#include "ListaDaEmpresa.h"

class HostSession;
class TEdit;

class TF_Tesouraria : public TF_ListaDaEmpresa {
public:
  explicit TF_Tesouraria(TComponent *AOwner);

  TSpeedButton *b_Aprovar, *b_Desfazer, *b_Pagar;
  TQuery *Q_Modalidade, *Q_Conta;
  TDataSource *DS_Modalidade, *DS_Conta;
  TPanel *Panel_Pagamento;
  TDBLookupComboBox *combo_modalidade, *combo_conta;
  TEdit *edt_linha;

  void FormShow(TComponent *Sender) override;
  // "&Visto" on the selected titles.
  void Executa() override;
  void Atualiza();

private:
  // One approval step on the selected titles: the routine, what the message says was done.
  void Passo(const QString &Rotina, const QString &Feito);
  void Paga();
  // The current title's modalities, and the company's account at the chosen one's bank.
  void AbreModalidades();
  void ContaDaModalidade();
};

// Shows the screen modally on the session's connection.
void AbreTesouraria(HostSession &session);
