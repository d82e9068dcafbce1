#pragma once
// Calvisa's loose sheets, the transit guide and the sanitary certificate: the products the
// clerk typed, one a line from the sheet's first product line, a row of asterisks under them,
// the observation voided with "X" to the end of its area, and a closing block of the typed
// texts with the sheet's own sums. Every text prints as typed; nothing is read or written in
// the database.
#include "RDprint.h"

#include <vector>

class TEdit;
class TContextoCertificadoAvulso;

namespace LayoutsVendix {

// A cell of a closing block: an edit's text, else a value of the run ("@PESO", "@VOLUME",
// "@GRAUS", "@LACRE", "@CIDADE", "@DIA", "@MES", "@ANO", or a fixed text without "@").
struct TCelulaAvulsa {
  short linha, coluna;
  TEdit *TContextoCertificadoAvulso::*edit;
  const char *valor;
  TFonte fonte = comp17;
};

struct TFolhaAvulsa {
  int primeiraLinha, linhasProdutos;
  int colunaDescricao, colunaPeso, colunaVolume, larguraVolume, colunaNatureza;
  int colunaAsteriscos, larguraAsteriscos;
  int colunaObservacao, linhasObservacao;  // the observation's area, in product-area lines
  std::vector<TCelulaAvulsa> fecho;
  const char *mascaraAno;
  bool certificado;  // the certificate's steps ("CONTINUA...", its observation), else the guide's
};

void ImprimeFolhaAvulsa(TContextoCertificadoAvulso &F, const TFolhaAvulsa &Folha);

}  // namespace LayoutsVendix
