// The follow-ups of a send: slips, expedition file, carrier e-mail, the card service's
// steps and the trip monitoring. Not offered by this manager yet: each says so in red.
#include "U_eDoc_Nativo.h"

namespace {
// Writes one red line and returns normally, so a caller carries on with its next step. passo opens
// the sentence and is followed by "está", so it must be a singular phrase with a capital, such as
// "O envio do XML da Safe Trace".
void Indisponivel(TF_eDoc_Nativo *f, const QString &passo) {
  f->exibirLog(passo + " ainda não está disponível no Gerenciador e-Doc.", clRed);
}
}  // namespace

// The query argument is not read, so the caller's cursor stays where it was.
void TF_eDoc_Nativo::gerenciarBoletosAposAutorizacao(TQuery *) { Indisponivel(this, "A geração dos boletos das NFe autorizadas"); }
void TF_eDoc_Nativo::enviarArquivoExpedicaoEmail(TQuery *) { Indisponivel(this, "O envio do arquivo da expedição por e-mail"); }
void TF_eDoc_Nativo::EnviarEmailTransportadora(TQuery *) { Indisponivel(this, "O e-mail das NFe à transportadora"); }
void TF_eDoc_Nativo::validaPreAutorizacaoSupplier() { Indisponivel(this, "Supplier Pay - a validação das pré-autorizações"); }
void TF_eDoc_Nativo::enviaFaturamentoSupplier() { Indisponivel(this, "Supplier Pay - o envio do faturamento"); }
void TF_eDoc_Nativo::solicitaBoletosSupplier() { Indisponivel(this, "Supplier Pay - a solicitação de boletos"); }
// The note id is ignored and nothing is cancelled. The log line is the only sign of that, since no
// result or exception reaches the caller.
void TF_eDoc_Nativo::cancelaFaturamentoSupplier(double) { Indisponivel(this, "Supplier Pay - o cancelamento do faturamento"); }
void TF_eDoc_Nativo::enviaXMLMonitoramento() { Indisponivel(this, "O envio do XML da viagem ao monitoramento"); }
void TF_eDoc_Nativo::enviaXMLSafeTrace() { Indisponivel(this, "O envio do XML da Safe Trace"); }
void TF_eDoc_Nativo::enviarIntegracaoMonitoramentoRomaneios() { Indisponivel(this, "A integração do monitoramento dos romaneios"); }
void TF_eDoc_Nativo::cancelaIntegracaoMonitoramento() { Indisponivel(this, "O cancelamento da integração do monitoramento"); }
