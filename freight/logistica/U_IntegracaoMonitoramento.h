#pragma once
// The trip of a load list sent to, and cancelled at, the trip-monitoring provider's SOAP service
// (companies whose monitoring layout is "R"), with readable copies of request and reply and the
// load list's monitoring state kept in its row; and the coloured log line the e-document
// managers write their outcome with.
#include <Graphics.h>
#include <QString>

class TRichEdit;

namespace wsravex { class Viagem; }

// The operation a copy stands for; its name is the copy's operation element.
enum class TServico { ImportarViagem, CancelarViagem };

// Time-out of each call, in milliseconds, connection and reply alike.
extern int TempoLimiteMonitoramento;

// Sends the load list's trip (ImportarViagem). codigo is the trip id the service gave, -1 when
// nothing went or the call failed before a reply; mensagem its id, " - " and its text, or
// "Falha no envio do XML. Erro: " and the failure. Monitoring off or another layout: nothing,
// -1, no message. A missing address, user or password: its message, nothing sent. With grava
// the outcome goes into the load list: "A" with the trip id when codigo ≥ 1, else "P". The
// request copy is handed over before the call, so it is there when the call fails; neither copy
// carries the password. Only a failure to read the company's parameters raises.
void EnviaViagemMonitoramento(QString &xmlEnvio, QString &xmlRetorno, int &codigo, double empresa, double romaneio,
                              bool grava, QString &mensagem);

// Cancels the trip idViagem (CancelarViagem) of the load list numbered identificador, sending
// the company's cancellation code as Anomalia. Gate, checks, codes and messages as the send;
// with grava an accepted cancellation (codigo ≥ 1) marks the load list "C"; a refused one
// leaves it as it was.
void CancelaViagemMonitoramento(int idViagem, const QString &identificador, const QString &cnpj, double empresa,
                                QString &xmlRetorno, int &codigo, bool grava, QString &mensagem);

// Appends a line in the colour (bold unless black), takes the focus when it can, and lets the
// screen show it before the next step.
void AdicionaLogMonitoramento(TRichEdit *memo, const QString &texto, TColor cor);

// Fills the trip with the load list's deliveries, notes and items (the orders of its
// transshipment children when it has them). A load list the header query does not find leaves
// the trip empty. Date-times go as their UTC instant; a null date as 30/12/1899 00:00.
void PreencheViagemMonitoramento(wsravex::Viagem &viagem, double romaneio);
