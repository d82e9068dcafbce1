// Vantero's transit guide: eighteen item lines from line 17 for edible products, seventeen
// for others, with the closing block moved up a line; series "1" prints "3".
#include "U_Impressao_Certificado_Avulso_Vantero.h"

namespace {

const FolhaVantero::TMembro Vantero{
    {17, 18, 80, 103, 122,
     {36, 30}, {36, 60}, {36, 80}, {36, 103}, {36, 122}, {38, 37}, {38, 107}, {40, 37}, {40, 107}, {42, 49}, {42, 107},
     {44, 37}, {44, 107}, {46, 49}, {46, 107}, {49, 104}, {51, 64}, {51, 101}, {51, 115}, {51, 150}},
    {17, 17, 80, 103, 122,
     {35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 107}, {39, 37}, {39, 107}, {42, 49}, {42, 107},
     {44, 36}, {44, 107}, {46, 49}, {46, 107}, {48, 104}, {50, 64}, {50, 101}, {50, 115}, {50, 150}},
    FolhaVantero::TObservacao::Guia, true};

}  // namespace

void impressao_guia_transito_vantero(TComponent **F) { FolhaVantero::Imprime(F, Vantero); }
