// Nebrisa's single-sheet outbound note (100 x 165 at eight lines per inch): the place of
// every field.
#include "U_ImpressaoNotaSaidaNebrisa.h"

#include "U_ImpressaoNotaSaida.h"
#include "U_ImpressaoNotaSaidaEstrova.h"

namespace {

// Estrova's body, totals and lists three rows higher; its own header, installments and carrier.
const TLayoutNotaSaida &FormularioNebrisa() {
  // Built once, on the first call, from a copy, so the changes below leave Estrova's own form as
  // it is. Whatever is not set here keeps Estrova's value.
  static const TLayoutNotaSaida Nebrisa = [] {
    TLayoutNotaSaida l = FormularioEstrova();
    l.cabecalho = {{1, 127, "@NUMERO", "", 0, ajTexto, expandido},
                   {11, 12, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta},
                   {11, 58, "@CFOP"},
                   {15, 12, "NOME_CLIENTE"},
                   {15, 110, "@CNPJ"},
                   {15, 149, "DATA_EMISSAO"},
                   {18, 12, "ENDERECO_CLIENTE"},
                   {18, 86, "BAIRRO_CLIENTE"},
                   {18, 120, "CEP_CLIENTE"},
                   {18, 149, "DATA_SAIDA"},
                   {20, 12, "CIDADE_CLIENTE"},
                   {20, 66, "FONE_CLIENTE"},
                   {20, 97, "UF_CLIENTE"},
                   {20, 104, "@IE"}};
    // Given outright, unlike the rows lowered by 3 below: a change to Estrova's totals moves
    // Nebrisa's too, but not the start of its items.
    l.linhaItens = 32;
    l.titulos = {BandaParcela(23, 59, 1), BandaParcela(23, 85, 1), BandaParcela(23, 113, 1), BandaParcela(23, 139, 1)};
    // The reference matters, since a plain copy would leave the layout unmoved; a field on row 50
    // ends up on 47.
    for (TCampoNota &c : l.impostos) c.linha -= 3;
    l.transporte = {{65, 12, "RAZAO_SOCIAL_TRANSPORTADORA"},
                    {65, 102, "TIPO_FRETE"},
                    {65, 107, "PLACA_VEICULO", "", 0, ajTexto, comp12},
                    {65, 133, "CGC_TRANSPORTADORA"},
                    {67, 12, "ENDERECO_TRANSPORTADORA"},
                    {67, 87, "CIDADE_TRANSPORTADORA"},
                    {67, 127, "UF_TRANSPORTADORA"},
                    {67, 133, "INSCRICAO_ESTADUAL_TRANSP"},
                    {70, 15, "@VOLUMES"},
                    {70, 28, "ESPECIE_VOLUMES"},
                    {70, 59, "MARCA"},
                    {70, 120, "PESO_BRUTO", "###.00"},
                    {70, 141, "PESO_LIQUIDO", "###.00"}};
    // The field name is empty, so the table gives just the fixed label and its place.
    l.pedido = {71, 43, "", "", 0, ajTexto, {}, "Pedido No. - "};
    l.suframa.linha -= 3;
    // These rows move by the same 3 as the totals, which keeps the distances between them.
    l.linhaResumo -= 3;
    l.linhaPauta -= 3;
    l.linhaClassificacao -= 3;
    l.tituloResumo.linha -= 3;
    return l;
  }();
  return Nebrisa;
}

}  // namespace

// The form is only data; ImprimeNotasSaida does the printing from it.
void ImpressaoNotaSaidaNebrisa(TComponent **F) { ImprimeNotasSaida(ContextoNotaFaturada(**F), FormularioNebrisa()); }
