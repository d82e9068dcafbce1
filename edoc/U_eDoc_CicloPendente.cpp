// Built only while the NF-e cycle unit (U_eDoc_NFeCiclo.cpp) is not in the tree: the
// buttons still come back, and the cycle's actions stop naming what is missing.
#include "U_eDoc.h"

void TF_eDoc::habilitarBotoes(bool habilitar) {
  for (TButton *b : {btnEnvia, btnResolve, btnCancela, btnImprime, btnPreview, btnReenviaEmail, btnExportaXML,
                     btnInutiliza, btnEncerra, btnAtualiza})
    b->SetEnabled(habilitar);
}

void TF_eDoc::btnEnviaClick(TComponent *) { EdocNaoDisponivel("O envio de NF-e"); }
void TF_eDoc::enviarNFeFacade(TQuery *) { EdocNaoDisponivel("O envio de NF-e"); }
void TF_eDoc::resolverNFeFacade(TQuery *) { EdocNaoDisponivel("A resolução de NF-e"); }
void TF_eDoc::consultarStatusServico() { EdocNaoDisponivel("A consulta de status do serviço de NF-e"); }
void TF_eDoc::alterarModoNFe(const QString &) { EdocNaoDisponivel("A troca de modo de NF-e"); }
void TF_eDoc::gerenciaReenvioemails(TQuery *) { EdocNaoDisponivel("O reenvio de e-mail de NF-e"); }
