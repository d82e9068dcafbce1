// The commitment term of the ticked notes' load lists, and the logo of the manager's reports.
#include "U_ImprimeDocumento.h"
#include "U_RelatoriosDocumentos.h"
#include "U_eDoc_Nativo.h"

#include <ReportComponents.h>
#include <SysUtils.h>

void TF_eDoc_Nativo::ligarTermoCompromisso() {
  btnTermoCompromisso->OnClick = [this](TComponent *s) { btnTermoCompromissoClick(s); };
}

void TF_eDoc_Nativo::btnTermoCompromissoClick(TComponent *) {
  if (!Q_ParametrosVendas->Active()) {
    // The company comes from the dataset of the first visible tab, tried in the order load lists,
    // notes, purchase orders.
    TDataSet *aba = TabSheetRomaneio->TabVisible() ? static_cast<TDataSet *>(Q_Romaneio)
                    : TabSheetNFe->TabVisible()    ? static_cast<TDataSet *>(Q_NFe)
                                                   : static_cast<TDataSet *>(Q_OrdemCompra);
    TField *empresa = aba->FindField("codigo_empresa");
    // A dataset without a codigo_empresa field gives company 0 instead of an error.
    Q_ParametrosVendas->ParamByName("CODIGO_EMPRESA")->SetAsFloat(empresa ? empresa->AsFloat() : 0);
    Q_ParametrosVendas->Open();
  }
  if (Q_ParametrosVendas->FieldByName("ID_DOCUMENTO_TERMO_COMPROMISSO")->IsNull()) {
    MessageDlg("É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais aba "
               "Faturamento. Verifique!",
               mtWarning, {mbOK}, 0);
    // Leaves the click without a further message, before the notes are selected or anything is
    // printed.
    Abort();
  }
  // The selection has to come before the print call, which is given only the document's id and no
  // notes.
  selecionarNFe();
  ImprimeTermoCompromissoRomaneios(Q_ParametrosVendas->FieldByName("ID_DOCUMENTO_TERMO_COMPROMISSO")->AsFloat());
}

// Shared by the BeforePrint handlers of the voucher, the load-list report and the pallet voucher.
void TF_eDoc_Nativo::logoRelatorioBeforePrint(TppImage *imagem) { LogoDocumento(imagem); }
