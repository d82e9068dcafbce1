#pragma once
// The supervisor's justification of a truck weighing that diverges from the
// load: stored on every load list of the weighing, then mailed to the
// supervisor's superiors.
#include "C_Form5.h"

#include <Grids.h>

struct TDadosJustificativa {
  double codigoEmpresa = 0;
  QChar tipo;
  double idPesagem = 0;
  TDateTime ultimaPesagem = 0;
  QString placa;
  double pesagem1 = 0, pesagem2 = 0, diferenca = 0, limiteMenor = 0, limiteMaior = 0;
  QString romaneio, strMensagem, usuario, strJustificativa;
};

class TF_PesagemJustificativaDivergenciaCarregamento : public TF_Single_Form5 {
 public:
  explicit TF_PesagemJustificativaDivergenciaCarregamento(TComponent *AOwner);

  TDadosJustificativa dadosJustificativa;
  QChar tipoJustificativa;
  double idPesagem = 0;

  TPanel *pnlMensagem;
  TStringGrid *grdPesos;
  TLabel *lblJustifique;
  TMemo *Justificativa;
  TSpeedButton *btnGravar;

  void FormShow(TComponent *Sender) override;
  void btnGravarClick(TComponent *Sender);

 private:
  void EnviaEmail();
};
extern TF_PesagemJustificativaDivergenciaCarregamento *F_PesagemJustificativaDivergenciaCarregamento;
