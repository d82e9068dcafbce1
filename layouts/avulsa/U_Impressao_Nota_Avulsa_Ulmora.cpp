// Ulmora's form for stand-alone notes.
#include "U_Impressao_Nota_Avulsa_Ulmora.h"

#include "U_Impressao_Nota_Avulsa_Estrova.h"

namespace {

// Describes the sheet as row and column settings, lets FormularioEstrova build the full layout
// once at start-up, and has the entry point print with it. A row of 0 leaves that block out, as
// with linhaXX, tabela and classificacao.
const TFormularioAvulsa Ulmora = FormularioEstrova({
    .numero = {7, 106, "@NUMERO", "", 0, ajTexto, comp12}, .linhaXX = 0,
    .natureza = 13, .cliente = 17, .saida = 19, .endereco = 20, .cidade = 22,
    .parcelas = 27, .itens = 33, .totais1 = 60, .totais2 = 63,
    .transportadora = 67, .colunaFrete = 99, .colunaPlaca = 104, .enderecoTransportadora = 70,
    .volumes = 72, .colunaEspecie = 45, .adicionais = 79, .tabela = 0, .classificacao = 0,
    .colunasUlmora = true,
});

}  // namespace

void impressao_nota_avulsa_ulmora(TComponent *Chamador, TRDprint *RDprint) {
  ImprimeFormularioEstrova(Chamador, RDprint, Ulmora);
}
