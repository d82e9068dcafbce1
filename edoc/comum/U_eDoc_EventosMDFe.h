#pragma once
// What the events of an authorised manifest (cancellation, closing) do alike in both
// managers: the selection check, the justification dialog, the situation check and the
// transaction the event's writes share. The managers keep how they reach the authority.
#include "Graphics.h"
#include "U_eDocCancelamento.h"

#include <functional>

class TDatabase;

// Cancellation: every manifest authorised or closed, and at least one.
void VerificaSelecaoCancelamentoMDFe(TQuery *Selecao);
// The cancellation dialog (the reprint offered as ValidaReimpressao says); what the clerk
// decides goes back through Dados.
void MostraCancelamentoEdoc(const QString &ValidaReimpressao,
                            const decltype(TF_eDocCancelamento::dadosCancelamento) &Dados);
// False, after the warning that only an authorised manifest can be Acao ("cancelar",
// "encerrar"), when the manifest's row (situacao_mdfe) is not "A".
bool MDFeAutorizada(TQuery *Manifesto, const QString &Acao);
// Runs Evento in a transaction of its own unless one is open (Evento commits what it
// keeps). A failure rolls back, shows Aviso when there is one, runs AposFalha when given
// and comes back as an Exception with its text; the silent abort rolls back and passes.
// The driver of code Codigo into Condutor (id_entidade, cpf_cnpj, nome); false, told in red
// through Log, when there is none.
bool AbreCondutorMDFe(TQuery *Condutor, const QVariant &Codigo, const std::function<void(const QString &, TColor)> &Log);
// The form of the inclusion of Condutor in the manifest of Evento's row (its key, the event
// time in the issuer's zone, the authorisation protocol), every value encoded.
QString CorpoCondutorMDFe(TQuery *Evento, TDataSet *Condutor);
// The included driver among the manifest's (none without a driver's row).
void GravaCondutorMDFe(TDataSet *Condutor, double IdMdfe);
// The warning of a failed closing.
extern const char *const AvisoEncerramentoMDFe;
void EventoMDFe(TDatabase *Db, const std::function<void()> &Evento, const QString &Aviso = {},
                const std::function<void()> &AposFalha = {});
