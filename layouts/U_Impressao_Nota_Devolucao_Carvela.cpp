// Carvela's return note: the place of every field and the block of a continued sheet.
#include "U_Impressao_Nota_Devolucao_Carvela.h"
#include "U_Impressao_Nota_Devolucao_Carvela_Quimica.h"

#include "U_ImpressaoNotaDevolucao.h"

#include <SysUtils.h>

namespace {

// Holds the return note's form as one constant table and chooses between it and the chemical
// products' form. The entry point first asks FormularioDasDevolucoes which form the returns need;
// only when the answer is not 6 does it pass Tela, the printer and the table Carvela to
// ImprimeNotasDevolucao, which does the printing. The table covers both a note that fits one sheet
// and one that runs over several, whose intermediate sheets print the band .folhas.continua. M is
// the mask the amounts share.
const char *const M = "###,###,##0.00";

const TFormularioDevolucao Carvela = {
    .linhas = 66, .colunas = 96, .lpp = Seis,
    .cabecalho = {TextoFixo(4, 123, "XX"),
                  {4, 144, "@NUMERO", "", 0, ajTexto, expandido},
                  {9, 2, "DESCRICAO_NATUREZA_OPERACAO", "", 40, ajCorta, comp17},
                  {9, 49, "CODIGO_NATUREZA_OPERACAO"},
                  {12, 2, "RAZAO_SOCIAL_CLIENTE"},
                  {12, 104, "@CNPJ"},
                  {12, 148, "DATA_EMISSAO"},
                  {14, 4, "ENDERECO_CLIENTE"},
                  {14, 90, "BAIRRO_CLIENTE"},
                  {14, 124, "CEP_CLIENTE"},
                  {14, 148, "DATA_ENTRADA"},
                  {16, 4, "CIDADE_CLIENTE"},
                  {16, 66, "FONE_CLIENTE"},
                  {16, 95, "UF_CLIENTE"},
                  {16, 106, "INSCRICAO_ESTADUAL_CLIENTE"}},
    .linhaItens = 20,
    .itens = {{0, 2, "CODIGO_PRODUTO", "#######", 7, ajDireita},
              {0, 12, "DESCRICAO_PRODUTO", "", 40, ajCorta},
              {0, 55, "PESO", "#,###,###.000", 12, ajDireita},
              {0, 75, "CODIGO_SITUACAO_TRIBUTARIA"},
              {0, 81, "CODIGO_UNIDADE_MEDIDA", "", 3, ajCorta},
              {0, 87, "QUANTIDADE", "00#.###", 7, ajDireita},
              {0, 100, "VALOR_UNITARIO", M, 10, ajDireita},
              {0, 120, "VALOR_TOTAL_PRODUTO", M, 10, ajDireita},
              {0, 136, "ALIQUOTA_ICMS", "#0.0"}},
    .colunaDesconto = 12, .colunaValorDesconto = 120, .colunaObservacao = 2,
    .colunaPecas = 0, .larguraPecas = 130, .limite = 0,
    .rodape = {{39, 12, "BASE_ICMS", M},
               {39, 44, "IMPOSTO_ICMS", M},
               TextoFixo(39, 80, "0,00"),
               TextoFixo(39, 110, "0,00"),
               {39, 138, "TOTAL_PRODUTOS", M},
               {41, 12, "FRETE", M},
               TextoFixo(41, 44, "0,00"),
               {41, 80, "DESPESAS_ACESSORIAS", M},
               {41, 110, "VALOR_TOTAL_IPI", M},
               {41, 138, "VALOR_TOTAL", M},
               {44, 2, "RAZAO_SOCIAL_TRANSPORTADORA"},
               {44, 98, "TIPO_FRETE"},
               {44, 102, "PLACA_VEICULO", "", 0, ajTexto, comp12},
               {44, 128, "CGC_TRANSPORTADORA"},
               {46, 2, "ENDERECO_TRANSPORTADORA"},
               {46, 82, "CIDADE_TRANSPORTADORA"},
               {46, 120, "UF_TRANSPORTADORA"},
               {46, 128, "INSCRICAO_ESTADUAL_TRANSP"},
               {48, 12, "QUANTIDADE_VOLUMES"},
               {48, 20, "ESPECIE_VOLUMES"},
               TextoFixo(48, 50, "CARVELA"),
               {48, 96, "PESO_BRUTO", "#,##0.000", 9, ajDireita},
               {48, 118, "PESO_LIQUIDO", "#,##0.000", 9, ajDireita}},
    .linhaNotas = 53, .ultimaLinhaNotas = 57, .colunaNotas = 23,
    .canhoto = {{62, 144, "@NUMERO", "", 0, ajTexto, expandido}},
    .folhas = {.linhas = 14, .linhaCorpo = 19, .linhaCorpoContinuada = 20,
               .continua = {TextoFixo(36, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"),
                            TextoFixo(39, 12, "******"), TextoFixo(39, 44, "******"), TextoFixo(39, 80, "******"),
                            TextoFixo(39, 110, "******"), TextoFixo(39, 138, "******"), TextoFixo(41, 12, "******"),
                            TextoFixo(41, 44, "******"), TextoFixo(41, 80, "******"), TextoFixo(41, 110, "******"),
                            TextoFixo(41, 138, "******"), TextoFixo(44, 2, "****************"),
                            TextoFixo(44, 98, "**"), TextoFixo(44, 102, "********"), TextoFixo(44, 128, "********"),
                            TextoFixo(46, 2, "****************"), TextoFixo(46, 82, "****************"),
                            TextoFixo(46, 120, "***"), TextoFixo(46, 128, "*********"), TextoFixo(48, 12, "***"),
                            TextoFixo(48, 20, "*****"), TextoFixo(48, 116, "*******"), TextoFixo(48, 142, "*******"),
                            {56, 2, "@FOLHA"},
                            {62, 144, "@NUMERO", "", 0, ajTexto, expandido}},
               .ultimaFolha = {56, 2, "@FOLHA"}},
    .dialogo = true, .marcaPelaNota = true,
};

}  // namespace

// The chemical products' form is chosen by the companies of the returns to print; a mix is refused.
void impressao_nota_devolucao_carvela(TComponent *Tela, TRDprint *RDprint) {
  // The pair {6, 6} makes 6 the answer that stands for the chemical form. The question comes
  // before any printing, so a refused mix leaves nothing half printed by this function.
  if (FormularioDasDevolucoes(Tela, {{6, 6}}, "Carvela ou produtos químicos") == 6) {
    impressao_nota_devolucao_carvela_quimica(Tela, RDprint);
    // Abort raises the silent exception, so the Carvela call below is not reached and the caller's
    // code after this function is skipped too. A plain return would let the caller carry on as it
    // does after a Carvela run.
    Abort();
  }
  ImprimeNotasDevolucao(Tela, RDprint, Carvela);
}
