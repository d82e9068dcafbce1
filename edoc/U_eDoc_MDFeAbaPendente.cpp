// Built only while the MDF-e tab's unit is not in the tree: the send and resolve of that
// tab stop at its selection naming what is missing, and go on without its service status.
#include "U_eDoc.h"

TQuery *TF_eDoc::selecionarMDFe() { EdocNaoDisponivel("A seleção de MDF-e (aba MDFe)"); }

void TF_eDoc::atualizarStatusMDFe() {
  exibirLog("A consulta de status do serviço de MDF-e ainda não está disponível", clRed);
}
