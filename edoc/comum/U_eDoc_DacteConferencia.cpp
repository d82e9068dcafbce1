/*
 * Prints the DACTE of a selection of CT-e and serves the band events of the conference report.
 * DactesDaSelecao sends each row through SeparaDacteConferencia, which either puts the key on a
 * key list and raises a flag or leaves the row to the manager's PDF. The band events need the
 * statements of CriaConsultasDacte, with conferencia open on the CT-e being printed, since its
 * ID_CTE drives the detail statements.
 */
#include "U_eDoc_DacteConferencia.h"

#include "DBTables.h"
#include "Dialogs.h"
#include "SysUtils.h"
#include "U_KOVRA.h"

#include <QCoreApplication>

namespace {

void Reabre(TQuery *q, double idCte) {
  q->Close();
  q->ParamByName("id_cte")->SetAsFloat(idCte);
  q->Open();
}

}  // namespace

// The members of q are references to the manager's pointers, so these assignments reach the
// manager even through a const q. The first pointer answers for all four: it must start null.
void CriaConsultasDacte(TComponent *Dono, const TConsultasDacte &q, const QString &SQLConferencia,
                        const QString &SQLDocumentos, const QString &SQLServicos, const QString &SQLTransportador) {
  if (q.conferencia) return;
  q.conferencia = NovaQueryEdoc(Dono, "Q_DacteConferencia", SQLConferencia);
  q.documentos = NovaQueryEdoc(Dono, "Q_DocDacte", SQLDocumentos);
  q.servicos = NovaQueryEdoc(Dono, "Q_ServicoDacte", SQLServicos);
  q.transportador = NovaQueryEdoc(Dono, "Q_DacteTransportador", SQLTransportador);
  q.conferencia->AfterOpen = [](TDataSet *d) {
    // FindField gives null for a column the statement lacks, and that column is then passed over.
    for (const char *campo :
         {"ICMS_BASE_CALCULO", "ICMS_ALIQUOTA", "ICMS_ALIQUOTA_REDUCAO", "ICMS_VALOR", "VALOR_TOTAL_CARGA",
          "CTESUB_VALOR_DOCUMENTO", "VALOR_PRESTACAO_SERV_RECEBER", "VALOR_PREST_SERVICO_TOTAL"})
      if (TField *f = d->FindField(campo)) f->SetDisplayFormat("#,0.00");
  };
}

void CabecalhoDacte(const TConsultasDacte &q, int &Paginas, TppLabel *Pagina) {
  const double idCte = q.conferencia->FieldByName("ID_CTE")->AsFloat();
  Reabre(q.documentos, idCte);
  Reabre(q.servicos, idCte);
  // The counter belongs to the caller and is not reset here: starting from 0, the third call
  // writes "1/3".
  ++Paginas;
  Pagina->SetCaption("1/" + QString::number(Paginas));
}

void TransportadorDacte(const TConsultasDacte &q) {
  Reabre(q.transportador, q.conferencia->FieldByName("ID_CTE")->AsFloat());
}

void ChaveDacte(const TConsultasDacte &q, TReportItem *Descricao, TReportItem *Cpf, TReportItem *Chave) {
  const bool semChave = q.documentos->FieldByName("NFE_CHAVE_ACESSO")->AsString().isEmpty();
  Descricao->SetVisible(semChave);
  Cpf->SetVisible(semChave);
  Chave->SetVisible(!semChave);
}

TGrupoDacte GrupoDacte(TppReport *Relatorio, bool Manual, double Altura) {
  auto *grupo = new TppGroup(Relatorio);
  grupo->SetBreakName("ID_CTE");
  grupo->SetNewPage(true);
  auto *cabecalho = new TppGroupHeaderBand(Relatorio);
  cabecalho->SetName(Manual ? "ppHeaderBand7" : "ppHeaderBand1");
  grupo->SetHeaderBand(cabecalho);
  cabecalho->SetHeight(Altura);
  return {grupo, cabecalho};
}

void AbreConferenciaDacte(TQuery *Conferencia, bool Manual) {
  Conferencia->Close();
  Conferencia->ParamByName("manual")->SetAsInteger(Manual ? 1 : 0);
  Conferencia->Open();
}

// The flags are only ever raised, so the caller starts them as false. Situation "E", form 1 and
// documento_manual 0 put the key on list 5 and set Conferencia.
bool SeparaDacteConferencia(TQuery *Selecao, bool &Conferencia, bool &Manual) {
  const QString situacao = Selecao->FieldByName("situacao")->AsString();
  if (situacao == "A" || situacao == "C" || Selecao->FieldByName("forma_emissao")->AsInteger() == 5) return false;
  const bool manual = Selecao->FieldByName("documento_manual")->AsInteger() != 0;
  InsereClausulaIn(manual ? 25 : 5, Selecao->FieldByName("id_cte")->AsFloat());
  (manual ? Manual : Conferencia) = true;
  return true;
}

bool DactesDaSelecao(const std::function<TQuery *()> &Seleciona, const std::function<QString(TQuery *)> &Pdf,
                     const std::function<void(const QString &)> &Falha, const std::function<void(bool)> &Botoes,
                     bool &Conferencia, bool &Manual) {
  Botoes(false);
  // The destructor turns the buttons on again on every way out, including an exception from
  // Seleciona, which is outside the try and does not reach Falha.
  struct TReliga {
    const std::function<void(bool)> &botoes;
    ~TReliga() { botoes(true); }
  } religa{Botoes};
  LimpaClausulaIn(5);
  LimpaClausulaIn(25);
  TQuery *selecao = Seleciona();
  if (selecao->IsEmpty()) {
    MessageDlg("Nenhum Documento Selecionado para ser Impresso!", mtWarning, {mbOK}, 0);
    return false;
  }
  try {
    QStringList pdfs;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
      if (SeparaDacteConferencia(selecao, Conferencia, Manual)) continue;
      pdfs << Pdf(selecao);
      // Lets the screen repaint between PDFs while clicks and keys wait, so the user cannot act
      // halfway through the loop.
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (!pdfs.isEmpty())
      AbreArquivo(MesclaPDFs(pdfs, "Dactes" + DateTimeToQDateTime(Now()).toString("ddMMyyyyhhmmss") + ".pdf"));
  } catch (const EAbort &) {
    // An abort goes on to the caller without being told to Falha.
    throw;
  } catch (const std::exception &E) {
    Falha(QString::fromUtf8(E.what()));
  }
  return true;
}
