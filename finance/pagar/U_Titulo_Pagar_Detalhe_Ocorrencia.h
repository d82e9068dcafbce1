#pragma once
// One occurrence of a payable title: its type, complement and observation, on the detail's
// occurrence rows (F_Titulo_Pagar_Detalhe->Q_HistoricoOcorrencia), whose dataset events
// hold the checks.
#include "C_DetailGrid2.h"

#include <DBCtrls.h>
#include <Mask.h>
#include <StdCtrls.h>

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
public:
  explicit TF_Titulo_Pagar_Detalhe_Ocorrencia(TComponent *AOwner);

  TDBDateEdit *DBDateEdit1;
  TDBEdit *DBEdit1;
  TSpeedButton *b_ocorrencia;
  TMaskEdit *edtComplemento;
  TDBMemo *DBMemo1;

  void FormShow(TComponent *Sender) override;
  void Grava() override;
  void B_NovoClick(TComponent *Sender) override;
  void b_ocorrenciaClick(TComponent *Sender);
  void DBEdit1Exit(TComponent *Sender);

private:
  // The type the complement was prepared for: leaving the edit again keeps what was typed.
  QVariant tipoPreparado;
};

extern TF_Titulo_Pagar_Detalhe_Ocorrencia *F_Titulo_Pagar_Detalhe_Ocorrencia;

// The refusal of an occurrence type the session user may not use ("" when he may).
QString RecusaOcorrenciaPagar(const QVariant &Tipo, bool ComDescricao);
