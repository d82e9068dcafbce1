// The Nebrisa plant's form for stand-alone notes.
#include "U_ImpressaoNotaAvulsaNebrisa.h"

#include "U_Impressao_Nota_Avulsa_Estrova.h"

namespace {

// Builds the whole layout once, at program start, by giving FormularioEstrova this form's rows and
// columns; the entry point then hands the finished constant to Estrova's shared printer, so a
// field is moved here and not in code.
const TFormularioAvulsa Nebrisa = FormularioEstrova({
    .numero = {1, 127, "@NUMERO", "", 0, ajTexto, expandido}, .linhaXX = 0,
    .natureza = 11, .cliente = 15, .saida = 18, .endereco = 18, .cidade = 20,
    .parcelas = 23, .itens = 31, .totais1 = 58, .totais2 = 61,
    .transportadora = 65, .colunaFrete = 102, .colunaPlaca = 107, .enderecoTransportadora = 67,
    .volumes = 70, .colunaEspecie = 28, .adicionais = 76, .tabela = 75, .classificacao = 82,
});

}  // namespace

void ImpressaoNotaAvulsaNebrisa(TComponent *Chamador, TRDprint *RDprint) {
  ImprimeFormularioEstrova(Chamador, RDprint, Nebrisa);
}
