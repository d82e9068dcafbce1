// Benvira's transit guide: the padded sheet of its certificate (22 item lines from line 15,
// rows of 150), "CONTINUA..." on a full grid's last item line before the observation,
// and the dialog's Benvira guide blocks.
#include "U_ImpressaoCertificadoAvulsoTesmoro.h"

#include "U_ContextoImpressao.h"

void impressao_guia_transito_benvira(TComponent **F) {
  TContextoCertificadoNota &f = ContextoCertificadoNota(**F);
  const auto guia = [&f] { f.ImprimeTotaisGuiaTransitoBenvira(); };
  FolhaAcolchoada::TMembro m{15, 22, 7, 93, 113, 130, 150, 7, 120, 0, guia, guia, guia};
  m.quebraAntesDaObservacao = true;
  FolhaAcolchoada::Imprime(F, m);
}
