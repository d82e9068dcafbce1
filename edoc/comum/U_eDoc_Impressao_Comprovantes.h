#pragma once
// Which receipts to print for the selected notes, and whether to preview them. The
// caller prints on mrOk by the two boxes, previewing when vVisualiza is set.
#include "C_Print_Form5.h"

class TF_eDoc_Impressao_Comprovantes : public TF_Print_Form5 {
public:
  explicit TF_eDoc_Impressao_Comprovantes(TComponent *AOwner);

  TCheckBox *cbxComprovanteEntrega, *cbxRelacaoCanhotos;
  bool vVisualiza = false;

  void FormShow(TComponent *Sender) override;
  void B_VisualizaClick(TComponent *Sender) override;
  void B_ImprimeClick(TComponent *Sender) override;
  void B_SairClick(TComponent *Sender) override;

private:
  void confirma(bool visualiza);
};
