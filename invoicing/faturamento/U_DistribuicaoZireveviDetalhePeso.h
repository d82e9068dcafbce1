#pragma once
// One item of a share by weight: its quantity cut to what is left, and its weight the
// quantity times the average the split screen's clerk picked, once the product already has
// weight in the order's shares.
#include "U_DistribuicaoZireveviDetalhe.h"

class TF_DistribuicaoZireveviPeso;

class TF_DistribuicaoZireveviDetalhePeso : public TF_DistribuicaoZireveviDetalhe {
public:
  explicit TF_DistribuicaoZireveviDetalhePeso(TF_DistribuicaoZireveviPeso *AOwner);

  TQuery *Q_valida_distribuicao;

  void DBEdit1Exit(TComponent *Sender) override;
  void DBEdit2Exit(TComponent *Sender) override;

protected:
  QString SqlRestante(bool UmProduto) const override;

private:
  TF_DistribuicaoZireveviPeso *TelaPeso;
};

extern TF_DistribuicaoZireveviDetalhePeso *F_DistribuicaoZireveviDetalhePeso;
