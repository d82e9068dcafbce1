#pragma once
// The trips of the load lists a document manager has just had authorised (key list 14 of
// KOVRA.CLAUSULA_IN), sent to the company's monitoring provider ("T" or "A") through a
// hidden trip-monitoring screen each: only load lists of companies that use the monitoring,
// without a note still pending and in state "P" or 0. Every screen line goes to the
// manager's log while the manager shows; a failed load list is logged and the next one is
// sent. The screens are owned by the manager.
#include <Graphics.h>

#include <QString>
#include <functional>

class TForm;
class TQuery;
class TRichEdit;

void EnviaMonitoramentoRomaneios(TForm *Gerenciador, TQuery *&Q_RomaneioEnvioMonitoramentoViagem,
                                 double CodigoEmpresa, const std::function<void(const QString &, TColor)> &Log);

// The load lists of the selected notes (key list 1) with what the SOAP trip send of layout "R"
// needs to know: the carrier's monitoring flag, the notes still pending and the authorised
// ones, the monitoring state ("P" when none) and the trip id; a transshipment goes under its
// master load list, whose carrier, state and notes (its children's) are the trip's.
extern const char *const SQLRomaneioEnvioXMLMonitoramento;

// Reopens Q (of SQLRomaneioEnvioXMLMonitoramento) and sends the trip of each load list whose
// carrier uses monitoring, with no note pending and in state "P", for the company; each outcome
// is a line of Log, a failure red and the next load list goes on.
void EnviaViagensMonitoramento(TQuery *Q, double CodigoEmpresa, TRichEdit *Log);
// The same for the cancellation of the trips of load lists in state "A" or "M" with no note
// left authorised.
void CancelaViagensMonitoramento(TQuery *Q, double CodigoEmpresa, TRichEdit *Log);
// The traceability documents of each load list of Romaneios (reopened; column
// SEQUENCIAL_ROMANEIO) sent for the company, each framed by its start and completion lines in
// the manager's log; a failed load list is named in red (its situation and e-mail are the
// send's own) and the next one is sent.
// Romaneios of both managers: the load lists of the selected notes (key list 1) authorised
// ("I") for a customer taking part in the traceability service.
extern const char *const SQLRomaneioXMLSafeTrace;
void EnviaRomaneiosSafeTrace(TQuery *Romaneios, double CodigoEmpresa, TRichEdit *Log);
