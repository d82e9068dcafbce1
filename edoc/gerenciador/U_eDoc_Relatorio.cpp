// The manager's NF-e conference report ("Relatorio"): the notes of key list 5 that the
// document manager has no DANFE of, or cancelled notes printed with their mark.
#include "U_KOVRA.h"
#include "U_eDoc.h"
#include "U_RelatoriosDocumentos.h"

// Builds the conference report on the first call to abrirConferencia, keeps its queries and
// controls in the form, and reloads the notes on each later call. The band handlers set there hand
// the invoice and item queries, with the note query, to ReabreDaNota before their band prints.
void TF_eDoc::RelatorioBeforePrint() { LogoDocumento(ppImageLogo); }

void TF_eDoc::ppGroupHeaderBand2BeforePrint() { ReabreDaNota(Q_DanfeConferenciaFatura, Q_DanfeConferencia); }

void TF_eDoc::ppDetailBand2BeforePrint() { ReabreDaNota(Q_DanfeConferenciaItem, Q_DanfeConferencia); }

bool TF_eDoc::abrirConferencia(const QString &para, const QString &conferencia) {
  // Later calls skip the building and reuse the same report, with its handlers still bound to this
  // form.
  if (!Relatorio) {
    const TDanfeConferencia d = MontaDanfeConferencia(this);
    Relatorio = d.relatorio;
    Q_DanfeConferencia = d.notas;
    Q_DanfeConferenciaItem = d.itens;
    Q_DanfeConferenciaFatura = d.faturas;
    ppImageLogo = d.conferencia.logo;
    ppLabelDocumento = d.conferencia.documento;
    ppLabelPara = d.conferencia.para;
    ppLabelConferencia = d.conferencia.conferencia;
    Relatorio->BeforePrint = [this](TCustomReport *) { RelatorioBeforePrint(); };
    d.conferencia.cabecalhoNota->BeforePrint = [this](TReportBand *, bool &) { ppGroupHeaderBand2BeforePrint(); };
    d.detalhe->BeforePrint = [this](TReportBand *, bool &) { ppDetailBand2BeforePrint(); };
  }
  Q_DanfeConferencia->Close();
  Q_DanfeConferencia->Open();
  // On false the captions keep the text of the previous run.
  if (Q_DanfeConferencia->IsEmpty()) return false;
  ppLabelDocumento->SetCaption("Documento");
  ppLabelPara->SetCaption(para);
  ppLabelConferencia->SetCaption(conferencia);
  ppImageLogo->SetTag(0);
  return true;
}
