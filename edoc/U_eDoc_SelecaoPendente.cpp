// Built only while the NF-e selection unit (U_eDoc_Selecao.cpp) is not in the tree: its
// checks and the XML export stop naming what is missing.
#include "U_eDoc.h"

void TF_eDoc::verificaSelecaoExportaXml(TQuery *) { EdocNaoDisponivel("A exportação de XML de NF-e"); }
void TF_eDoc::verificaSelecaoReenviarEmail(TQuery *) { EdocNaoDisponivel("O reenvio de e-mail de NF-e"); }
void TF_eDoc::gerenciaExportacao(TQuery *, const QString &) { EdocNaoDisponivel("A exportação de XML de NF-e"); }
