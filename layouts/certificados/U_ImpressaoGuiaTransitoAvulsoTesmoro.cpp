// Tesmoro's transit guide on the padded sheet: ten item lines from line 15, rows of 133 from
// column 4, and its own closing block from line 26; the brand, or "SIF" and the plant's SIF
// when the note has none.
#include "U_ImpressaoCertificadoAvulsoTesmoro.h"

#include "U_ContextoImpressao.h"

namespace {

const FolhaAcolchoada::TBlocoAvulso Totais{
    {26, 19}, {26, 52}, {26, 76}, {26, 96}, {26, 113}, {28, 33}, {28, 89}, {29, 33}, {29, 89}, {30, 33}, {30, 89},
    {31, 33}, {31, 89}, {32, 33}, {32, 89}, {34, 69}, {0, 0}, {36, 94}, {36, 107}, {36, 130},
    false, "sif_planta_tesmoro"};

}  // namespace

void ImpressaoGuiaTransitoTesmoro(TComponent **F) {
  TContextoCertificadoNota &f = ContextoCertificadoNota(**F);
  f.VerificaProdutoComestivelNaoComestivel();
  const auto totais = [&f] { FolhaAcolchoada::ImprimeTotais(f, Totais); };
  // a full grid before the observation: "CONTINUA..." on its last item line, at the items' column
  FolhaAcolchoada::TMembro m{15, 10, 4, 76, 96, 113, 133, 4, 124, 0, totais, totais, totais};
  m.quebraAntesDaObservacao = true;
  FolhaAcolchoada::Imprime(F, m);
}
