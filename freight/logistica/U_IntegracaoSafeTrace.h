#pragma once
// Traceability: for a load list, the document of each shipped order of a participating
// customer, built from the production and slaughter records, stored (KOVRA_VEN.SAFETRACE,
// SAFETRACE_PEDIDO) and handed to the provider's library ("DLLSafeTrace.dll"); the load
// list's situation records the outcome, and a failure queues an e-mail to the company's
// recipient before it is raised.
#include "WSIntegracaoSafeTrace.h"

#include <Graphics.h>
#include <QString>
#include <memory>

class TRichEdit;

// Sends the load list's documents when the company takes part (else returns at once).
// Raises the missing parameter's message before anything happens; any later failure sets the
// situation "P", queues the e-mail and raises "Falha no envio do XML. Erro: " + its message.
// Log, when given, is told of each order stored but not sent (its customer not taking part
// itself).
void EnviaRomaneioSafeTrace(QString &Documento, bool Grava, double SequencialRomaneio, double CodigoEmpresa,
                            TRichEdit *Log = nullptr);
// A line in that colour, bold unless black, painted at once.
void AdicionaLogSafeTrace(TRichEdit *Log, const QString &Texto, TColor Cor);

// The document of one order (0: every qualifying order) of the load list; the caller owns
// it. A failure while filling raises "Erro na geração dos dados de Integração Safe Trace: "
// + its message.
std::unique_ptr<romaneio> CriaRomaneioSafeTrace(double SequencialPedido, double SequencialRomaneio);
void MontaRomaneioSafeTrace(romaneio &Documento, double SequencialPedido, double SequencialRomaneio);
// The XML text of a load list (its "pedidos" element) or of one order (its "pedido").
void GeraXMLSafeTrace(const TObjetoSafeTrace &Objeto, QString &Texto);

// The steps of the send, for the managers' tests.
void GravaXMLSafeTrace(const romaneio &Documento, double SequencialRomaneio);
void EnviaXMLPedidoSafeTrace(const QString &Endereco, const QString &Usuario, const QString &Senha, QString &Retorno,
                             double SequencialPedido, double SequencialRomaneio);
void ChamaDLLSafeTrace(const QString &Endereco, const QString &Documento, const QString &Usuario, QString &Retorno,
                       const QString &Senha);
void AtualizaSituacaoSafeTrace(const QString &Situacao, double SequencialRomaneio);
void NotificaFalhaSafeTrace(const QString &Destinatario, const QString &Retorno, double CodigoEmpresa,
                            double IdAutoTexto, double SequencialRomaneio);
// The statements of the filling, to measure them alone: an order's boxes (parameter
// SEQUENCIAL_PEDIDO), and the slaughter entries of production tables (a list of ids) with the
// branch read over a link (empty: none).
QString SQLCaixasSafeTrace();
QString SQLEntradasSafeTrace(const QString &Tabelas, const QString &Vinculo);
// The box weight's text: three decimals, "." before them and "," between thousands.
QString FormataPesoSafeTrace(double Peso);
