// Murtello's transit guide on a loose sheet, of one design for edible products (twelve item
// lines from line 16, on 63 x 140 at eight lines per inch) and one for others (nine from line
// 15, on 44 x 136 at six), as the dialog decided before the call; rows of 128.
#include "U_ImpressaoCertificadoAvulsoTesmoro.h"

#include "U_ContextoImpressao.h"

namespace {

const FolhaAcolchoada::TBlocoAvulso TotaisNaoComestivel{
    {25, 25}, {25, 57}, {25, 70}, {25, 90}, {25, 110}, {27, 32}, {27, 92}, {28, 30}, {28, 97}, {29, 37}, {29, 95},
    {31, 30}, {31, 90}, {32, 39}, {32, 92}, {34, 78}, {36, 50}, {36, 95}, {36, 108}, {36, 134}};
const FolhaAcolchoada::TBlocoAvulso TotaisComestivel{
    {29, 32}, {29, 63}, {29, 70}, {29, 90}, {29, 114}, {31, 27}, {31, 98}, {33, 26}, {33, 103}, {35, 35}, {35, 102},
    {37, 28}, {37, 97}, {39, 36}, {39, 100}, {41, 75}, {49, 50}, {49, 92}, {49, 103}, {49, 134}};

}  // namespace

void impressao_guia_transito_avulso_murtello(TComponent **F) {
  if (ContextoCertificadoNota(**F).layout_comestivel != 0)
    FolhaAcolchoada::ImprimeAvulso(F, {16, 12, 8, 70, 90, 114, 128, 8, 125, 0}, TotaisComestivel, false);
  else
    FolhaAcolchoada::ImprimeAvulso(F, {15, 9, 8, 70, 90, 110, 128, 8, 125, 0}, TotaisNaoComestivel, false);
}
