// Ferunda's sanitary certificate on a loose sheet: sixteen item lines from line 14, rows of
// 132, "CONTINUA..." on line 33 when the observation breaks it; a blank brand prints the
// plant's SIF.
#include "U_ImpressaoCertificadoAvulsoTesmoro.h"

#include "U_ContextoImpressao.h"

namespace {

const FolhaAcolchoada::TBlocoAvulso Totais{
    {31, 22}, {31, 53}, {31, 76}, {31, 97}, {31, 110}, {34, 34}, {34, 90}, {35, 34}, {35, 90}, {36, 34}, {36, 90},
    {38, 34}, {38, 90}, {39, 34}, {39, 90}, {40, 61}, {0, 0}, {44, 76}, {44, 100}, {44, 120},
    true, "sif_planta_ferunda"};

}  // namespace

void impressao_certificado_sanitario_ferunda(TComponent **F) {
  ContextoCertificadoNota(**F).VerificaProdutoComestivelNaoComestivel();
  FolhaAcolchoada::ImprimeAvulso(F, {14, 16, 5, 76, 97, 110, 132, 5, 125, 33}, Totais, true);
}
