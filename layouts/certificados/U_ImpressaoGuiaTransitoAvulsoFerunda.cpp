// Ferunda's transit guide on the loose sheet of its certificate, with the shipping city on the
// date line; a blank brand prints the plant's SIF.
#include "U_ImpressaoCertificadoAvulsoTesmoro.h"

#include "U_ContextoImpressao.h"

namespace {

const FolhaAcolchoada::TBlocoAvulso Totais{
    {31, 22}, {31, 53}, {31, 76}, {31, 97}, {31, 110}, {34, 34}, {34, 90}, {35, 34}, {35, 90}, {36, 34}, {36, 90},
    {38, 34}, {38, 90}, {39, 34}, {39, 90}, {40, 61}, {44, 39}, {44, 84}, {44, 105}, {44, 130},
    false, "sif_planta_ferunda"};

}  // namespace

void impressao_guia_transito_ferunda(TComponent **F) {
  ContextoCertificadoNota(**F).VerificaProdutoComestivelNaoComestivel();
  FolhaAcolchoada::ImprimeAvulso(F, {14, 16, 5, 76, 97, 110, 132, 5, 125, 0}, Totais, false);
}
