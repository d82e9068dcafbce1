#pragma once
// What the DACTE conference reports of both managers share (a CT-e not yet authorised, or a
// manual one, printed for checking, "SEM VALOR FISCAL"): the statements' set-up and the band
// events over them, the group that puts each CT-e on its page, and the split of a selection
// between the manager's DACTE and the conference. The managers keep their layouts.
#include "U_ControleTipoDocumento.h"

#include <functional>

// The managers' members that hold the report's statements.
struct TConsultasDacte {
  TQuery *&conferencia, *&documentos, *&servicos, *&transportador;
};
// Creates the statements at the first use; the amounts of the CT-e show as "#,0.00".
void CriaConsultasDacte(TComponent *Dono, const TConsultasDacte &q, const QString &SQLConferencia,
                        const QString &SQLDocumentos, const QString &SQLServicos, const QString &SQLTransportador);
// The header's before-print: the current CT-e's documents and services, and "1/n", n
// counting the pages laid out.
void CabecalhoDacte(const TConsultasDacte &q, int &Paginas, TppLabel *Pagina);
// The vehicles of the current CT-e.
void TransportadorDacte(const TConsultasDacte &q);
// A document without an NF-e key shows its description and CPF, one with a key the key.
void ChaveDacte(const TConsultasDacte &q, TReportItem *Descricao, TReportItem *Cpf, TReportItem *Chave);
// The group on ID_CTE, each CT-e on a new page, and its header band (named as the report
// kind's) of the height given.
struct TGrupoDacte {
  TppGroup *grupo;
  TppGroupHeaderBand *cabecalho;
};
TGrupoDacte GrupoDacte(TppReport *Relatorio, bool Manual, double Altura);
// The conference rows of the CT-e put aside for it (key lists 5, manual 25).
void AbreConferenciaDacte(TQuery *Conferencia, bool Manual);
// A selected CT-e neither authorised nor cancelled nor in contingency form 5 goes to the
// conference: into key list 25 when manual (Manual set), else 5 (Conferencia set); true then.
bool SeparaDacteConferencia(TQuery *Selecao, bool &Conferencia, bool &Manual);

// The DACTE preview of the selection up to its conference reports, the screen's buttons off
// meanwhile (Botoes false, then true however it ends): key lists 5 and 25 cleared,
// the selection made (Seleciona); none selected warns "Nenhum Documento Selecionado para ser
// Impresso!" and gives false. Each CT-e goes to the conference (SeparaDacteConferencia) or
// gives its PDF (Pdf, the manager's own), the PDFs merged into "Dactes<ddMMyyyyhhmmss>.pdf" and
// opened. A failure ends the PDFs and is told to Falha; the conference reports still follow.
bool DactesDaSelecao(const std::function<TQuery *()> &Seleciona, const std::function<QString(TQuery *)> &Pdf,
                     const std::function<void(const QString &)> &Falha, const std::function<void(bool)> &Botoes,
                     bool &Conferencia, bool &Manual);
