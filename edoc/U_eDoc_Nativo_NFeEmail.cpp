// The e-mail of the notes to their recipients. Not offered by this manager yet: it says so in red.
#include "U_eDoc_Nativo.h"

void TF_eDoc_Nativo::verificaSelecaoReenviarEmail(TQuery *, bool) {}

void TF_eDoc_Nativo::gerenciaReenvioemails(TQuery *, bool) {
  exibirLog("O e-mail das NFe aos destinatários ainda não está disponível no Gerenciador e-Doc.", clRed);
}
