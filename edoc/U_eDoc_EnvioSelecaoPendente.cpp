// Built only while the NF-e selection unit (U_eDoc_Selecao.cpp) is not in the tree: the send
// and resolve check refuses, naming what is missing.
#include "U_eDoc.h"

bool TF_eDoc::verificaSelecaoEnvio(const QString &) {
  exibirLog("A verificação da seleção para envio ainda não está disponível", clRed);
  return false;
}
