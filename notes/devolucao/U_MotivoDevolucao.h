#pragma once
// "Motivo Devolução": the reasons a goods return is recorded with, active or inactive, each
// possibly a weight loss and possibly to be confirmed at the physical reception of the goods.
#include "C_EntryGrid2.h"

#include <DBGrids.h>
#include <ExtCtrls.h>

class TF_MotivoDevolucaoDetalhe;

class TF_MotivoDevolucao : public TF_EntryGrid2 {
public:
  explicit TF_MotivoDevolucao(TComponent *AOwner);
  ~TF_MotivoDevolucao() override;

  TQuery *Q_MotivoDevolucao;
  TUpdateSQL *UpdateSQL1;
  TDataSource *DS_MotivoDevolucao;
  TRadioGroup *RadioGroup1;  // "Ativo" (1) / "Inativo" (0)
  TDBGrid *DBGrid1;
  TF_MotivoDevolucaoDetalhe *F_MotivoDevolucaoDetalhe = nullptr;

  // The reasons of the active or inactive list, as the radio group says.
  void Reabre();

  void FormCreate(TComponent *Sender) override;
  void FormShow(TComponent *Sender) override;
  void FormDestroy(TComponent *Sender) override;
  void B_NovoClick(TComponent *Sender) override;
  void B_AlteraClick(TComponent *Sender) override;
  void B_ExcluiClick(TComponent *Sender) override;
  void RadioGroup1Click(TComponent *Sender);
  void Q_MotivoDevolucaoAfterInsert(TDataSet *DataSet);
  void Q_MotivoDevolucaoBeforePost(TDataSet *DataSet);
};

extern TF_MotivoDevolucao *F_MotivoDevolucao;
