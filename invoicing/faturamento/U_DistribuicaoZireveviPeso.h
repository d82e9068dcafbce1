#pragma once
// The representative's split by weight: the shares also carry a charge type, and each item
// its weight, worked out from the average weight the clerk picks.
#include <ExtCtrls.h>

#include "U_DistribuicaoZirevevi.h"

class TF_DistribuicaoZireveviPeso : public TF_DistribuicaoZirevevi {
public:
  explicit TF_DistribuicaoZireveviPeso(TComponent *AOwner);

  TEdit *Edit_Especie;
  TSpeedButton *B_especie;
  TLabel *Label_especie;
  TRadioGroup *cxRadioGroup1;  // 0 product's average, 1 shipped average, 2 average still to share

  void FormShow(TComponent *Sender) override;
  void Grava() override;
  void Aviso(const QString &Texto) override;
  void Edit_ClienteExit(TComponent *Sender) override;
  void Edit_CondicaoExit(TComponent *Sender) override;
  void b_distribuicaoClick(TComponent *Sender) override;
  void Edit_DistribuicaoExit(TComponent *Sender) override;
  void b_executaClick(TComponent *Sender) override;
  void b_adicionaClick(TComponent *Sender) override;
  void Q_ItemDistribuicaoBeforePost(TDataSet *DataSet) override;
  void B_especieClick(TComponent *Sender);
  void Edit_EspecieExit(TComponent *Sender);
  void Q_DistribuicaoBeforePost(TDataSet *DataSet);
  // The average weight of one unit of the product by the clerk's choice.
  double PesoMedio(double SequencialProduto);

protected:
  QString FiltroRepresentantes() const override;

private:
  void MostraDistribuicao(bool Mostra);
};

extern TF_DistribuicaoZireveviPeso *F_DistribuicaoZireveviPeso;
