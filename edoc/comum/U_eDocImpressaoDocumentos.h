#pragma once
// The documents that go with the CT-e of key list 16: the service contract of a trip
// subcontracted to a carrier that is not one of the companies, the carrier's declarations
// for the CT-e's taker, the freight letter and the trip's fuelling sheet. Contracts and
// declarations are document models merged over the CT-e put alone in key list 17.
#include "U_ImprimeDocumento.h"

#include <functional>

// What the dialog runs for the freight letter and the fuelling sheet (true: straight to the
// printer); left empty, neither can be printed from the dialog.
struct TAcoesImpressaoDocumentos {
  std::function<void(bool)> cartaFrete, abastecimento;
};

class TF_eDocImpressaoDocumentos : public TF_Print_Form5 {
public:
  explicit TF_eDocImpressaoDocumentos(TComponent *AOwner);

  TCheckBox *chkContrato, *chkDeclaracao, *chkCartaFrete, *chkAbastecimento;
  TQuery *ppQ_Reports;
  QString DiretorioTemp;
  bool Software = false;
  TppReport *CurrentReport = nullptr;
  int cont = 0;
  // The merged copies of the last run, in order.
  QStringList DocOffice;
  std::unique_ptr<TModeloDocumentoMotor> Motor;
  TAcoesImpressaoDocumentos Acoes;

  void FormShow(TComponent *Sender) override;
  void B_VisualizaClick(TComponent *Sender) override;
  void B_ImprimeClick(TComponent *Sender) override;

private:
  void processa(bool Visualiza);
  void advertencia(const QString &Texto, int Icone);
};

extern TF_eDocImpressaoDocumentos *F_eDocImpressaoDocumentos;
// The caller's part: key list 16 holds the CT-e; the dialog shows modally and is released.
void ExibeImpressaoDocumentosCTe(const QList<double> &IdsCTe, const TAcoesImpressaoDocumentos &Acoes = {});
