// The products: KOVRA_VEN.PRODUTO with what the orders and the notes read of it (its material,
// unit, NCM through its fiscal classification, ICMS group, IPI rate, weights, sales line). The
// stand-alone notes find the product's ICMS group through its material, the incoming items
// its store. The list shows the product's price in its first price table, the one the order
// screen offers; the prices are the commercial department's (Cadastros › Preços das Tabelas).
#include "Cadastro.h"
#include "U_KOVRA.h"
#include "Verificacoes.h"

namespace {

// An empty result means the value passes; any other text is the refusal. Both ends of the range
// are accepted: with a maximum of 100, 0 and 100 pass while -1 and 100.5 are refused. Test and
// message take the same maximum, so they cannot disagree.
QString VerificaNumero(TDataSet *l, const char *campo, const QString &rotulo, double maximo) {
  const double valor = l->FieldByName(campo)->AsFloat();
  return valor < 0 || valor > maximo ? QString("%1 fora da faixa: de 0 a %2.").arg(rotulo).arg(maximo) : QString();
}

}  // namespace

// The lambda runs once, on the first call, and later calls get a reference to the same constant
// object. No product may be kept in it: the checks and hooks capture nothing and work on the row
// passed to them.
const TDescricaoCadastro &CadastroProdutos() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_Produtos";
    c.Titulo = "Produtos";
    c.Singular = "o produto";
    c.Tabela = "KOVRA_VEN.PRODUTO";
    c.Chave = "SEQUENCIAL_PRODUTO";
    // Both subqueries take the product's lowest table number, so price and table belong together:
    // with prices in tables 3 and 7, the row carries 3 and its price. LIMIT 1 is needed because a
    // subquery in the select list must give a single value. Products without prices or without a
    // fiscal classification are still listed, with those columns empty.
    c.Sql = "SELECT P.*, CF.CODIGO_NCM,\n"
            "  (SELECT MIN(IP.SEQUENCIAL_TABELA_PRECO) FROM KOVRA_VEN.ITEM_PRECO IP\n"
            "    WHERE IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO) SEQUENCIAL_TABELA_PRECO,\n"
            "  (SELECT IP.PRECO FROM KOVRA_VEN.ITEM_PRECO IP WHERE IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
            "    ORDER BY IP.SEQUENCIAL_TABELA_PRECO LIMIT 1) PRECO\n"
            "  FROM KOVRA_VEN.PRODUTO P\n"
            "  LEFT JOIN KOVRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL";
    // CODIGO_NCM and the price columns come from other tables and are not written. The clerk types
    // the NCM, but what is saved is ID_CLASSIFICACAO_FISCAL, which Normaliza derives from it.
    c.Gravadas = {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "CODIGO_MATERIAL", "CODIGO_UNIDADE_MEDIDA", "ID_CLASSIFICACAO_FISCAL",
                  "ID_GRUPO_ICMS", "ALIQUOTA_IPI", "PESO_LIQUIDO", "PESO_BRUTO", "SEQUENCIAL_LINHA",
                  "TIPO_UNIDADE_EXPEDICAO"};
    c.Colunas = {{"SEQUENCIAL_PRODUTO", "Sequencial", 80}, {"CODIGO_PRODUTO", "Código", 90},
                 {"DESCRICAO", "Descrição", 280}, {"CODIGO_UNIDADE_MEDIDA", "Unidade", 60},
                 {"CODIGO_NCM", "NCM", 90}, {"ALIQUOTA_IPI", "% IPI", 60}, {"PRECO", "Preço", 80}};
    // IS DISTINCT FROM in the material list keeps materials whose type is null, which a plain
    // inequality would drop. In the sales line list, UNION gives a line once even when both tables
    // have it, and one missing from LINHA still gets a name, such as LINHA 12. Opcoes and Valores
    // pair by position.
    c.Campos = {
        {.Campo = "CODIGO_PRODUTO",
         .Rotulo = "Código",
         .Largura = 120,
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) {
           // The product's own row is excluded by its key; otherwise saving it with an unchanged
           // code would be refused as a duplicate.
           return ExisteLinha("SELECT 1 FROM KOVRA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO AND SEQUENCIAL_PRODUTO <> :SEQ",
                              {{"CODIGO", l->FieldByName("CODIGO_PRODUTO")->AsString()},
                               {"SEQ", l->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat()}})
                      ? QString("Código já usado por outro produto: %1.").arg(l->FieldByName("CODIGO_PRODUTO")->AsString())
                      : QString();
         }},
        {.Campo = "DESCRICAO", .Rotulo = "Descrição", .Largura = 320, .Obrigatorio = true},
        {.Campo = "CODIGO_MATERIAL",
         .Rotulo = "Material",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT CODIGO_MATERIAL CODIGO, CODIGO_MATERIAL || ' - ' || DESCRICAO NOME FROM KOVRA_MAT.MATERIAL\n"
                     " WHERE TIPO_MATERIAL IS DISTINCT FROM 'S' ORDER BY 2",
         .Verifica = [](TDataSet *l) {
           return l->FieldByName("CODIGO_MATERIAL")->IsNull()
                      ? QString("Informe o campo Material (cadastre o material e seus almoxarifados em Cadastros › Materiais).")
                      : QString();
         }},
        {.Campo = "CODIGO_UNIDADE_MEDIDA",
         .Rotulo = "Unidade",
         .Largura = 240,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT CODIGO_UNIDADE_MEDIDA CODIGO, CODIGO_UNIDADE_MEDIDA || COALESCE(' - ' || DESCRICAO, '') NOME\n"
                     "  FROM KOVRA_VEN.UNIDADE_MEDIDA ORDER BY 1",
         .Obrigatorio = true},
        {.Campo = "CODIGO_NCM",
         .Rotulo = "NCM",
         .Largura = 120,
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) { return VerificaNcmOficial(l->FieldByName("CODIGO_NCM")->AsString()); }},
        {.Campo = "ID_GRUPO_ICMS",
         .Rotulo = "Grupo de ICMS",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT ID_GRUPO_ICMS CODIGO, CODIGO_GRUPO_ICMS || COALESCE(' - ' || DESCRICAO, '') NOME\n"
                     "  FROM KOVRA_VEN.GRUPO_ICMS ORDER BY CODIGO_GRUPO_ICMS",
         .Obrigatorio = true},
        {.Campo = "ALIQUOTA_IPI",
         .Rotulo = "% IPI",
         .Largura = 80,
         .Verifica = [](TDataSet *l) { return VerificaNumero(l, "ALIQUOTA_IPI", "% IPI", 100); }},
        {.Campo = "PESO_LIQUIDO",
         .Rotulo = "Peso Líquido (kg)",
         .Largura = 120,
         .Verifica = [](TDataSet *l) { return VerificaNumero(l, "PESO_LIQUIDO", "Peso Líquido", 1e6); }},
        {.Campo = "PESO_BRUTO",
         .Rotulo = "Peso Bruto (kg)",
         .Largura = 120,
         .Verifica = [](TDataSet *l) { return VerificaNumero(l, "PESO_BRUTO", "Peso Bruto", 1e6); }},
        {.Campo = "SEQUENCIAL_LINHA",
         .Rotulo = "Linha de Venda",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         // the lines registered and the ones released to some agent (those an order can sell)
         .ListaSql = "SELECT X.SEQUENCIAL_LINHA CODIGO, COALESCE(L.DESCRICAO, 'LINHA ' || X.SEQUENCIAL_LINHA) NOME\n"
                     "  FROM (SELECT SEQUENCIAL_LINHA FROM KOVRA_VEN.LINHA\n"
                     "        UNION SELECT SEQUENCIAL_LINHA FROM KOVRA_VEN.LINHA_REPRESENTANTE) X\n"
                     "  LEFT JOIN KOVRA_VEN.LINHA L ON L.SEQUENCIAL_LINHA = X.SEQUENCIAL_LINHA ORDER BY 2"},
        {.Campo = "TIPO_UNIDADE_EXPEDICAO",
         .Rotulo = "Expedição",
         .Largura = 320,
         .Tipo = TTipoCampo::Opcoes,
         .Opcoes = {"Por quilo", "Por unidade"},
         .Valores = {"P", "U"}},
    };
    // Invoice items are matched by product code, so that query goes back through PRODUTO to turn
    // the key in :CHAVE into the code. DISTINCT gives an order or invoice once even when several
    // of its items carry the product.
    c.Referencias = {
        {"pedidos", "SELECT DISTINCT P.NUMERO_PEDIDO FROM KOVRA_VEN.ITEM_PEDIDO I\n"
                    "  JOIN KOVRA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO\n"
                    " WHERE I.SEQUENCIAL_PRODUTO = :CHAVE ORDER BY 1"},
        {"notas fiscais", "SELECT DISTINCT N.NUMERO FROM KOVRA_NFE.ITEM_NOTA_FISCAL I\n"
                          "  JOIN KOVRA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL\n"
                          "  JOIN KOVRA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO\n"
                          " WHERE P.SEQUENCIAL_PRODUTO = :CHAVE ORDER BY 1"},
    };
    // P is the value paired with "Por quilo" in the shipping options.
    c.Novo = [](TDataSet *l) {
      l->FieldByName("ALIQUOTA_IPI")->SetAsFloat(0);
      l->FieldByName("TIPO_UNIDADE_EXPEDICAO")->SetAsString("P");
    };
    c.Normaliza = [](TDataSet *l) {
      // the NCM typed finds its fiscal classification; a new NCM gets one, with the product's IPI
      const QString ncm = SoDigitos(l->FieldByName("CODIGO_NCM")->AsString());
      // An empty answer means the NCM is accepted. A refused one leaves the row as typed and
      // registers no classification; the field's own Verifica calls the same function and returns
      // the reason.
      if (VerificaNcmOficial(l->FieldByName("CODIGO_NCM")->AsString()).isEmpty()) {
        l->FieldByName("CODIGO_NCM")->SetAsString(ncm);
        const QVariant classificacao = ClassificacaoDoNcm(ncm);
        double id = classificacao.toDouble();
        if (classificacao.isNull()) {
          // The new key is one above the highest: 41 gives 42, and an empty table, where MAX is
          // null, gives 1.
          id = AbreConsulta("SELECT COALESCE(MAX(ID_CLASSIFICACAO_FISCAL), 0) + 1 ID FROM KOVRA_FIS.CLASSIFICACAO_FISCAL")
                   ->FieldByName("ID")
                   ->AsFloat();
          // Description, unit and IPI rate are read from the row being saved, so they must be
          // filled in by now. A classification already registered is left alone, even if its rate
          // differs from the product's.
          ExecutaComando("INSERT INTO KOVRA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM, DESCRICAO,\n"
                         "  UNIDADE_TRIBUTAVEL, ALIQUOTA_IPI) VALUES (:ID, :NCM, :DESCRICAO, :UNIDADE, :IPI)",
                         {{"ID", id},
                          {"NCM", ncm},
                          {"DESCRICAO", l->FieldByName("DESCRICAO")->AsString()},
                          {"UNIDADE", l->FieldByName("CODIGO_UNIDADE_MEDIDA")->AsString()},
                          {"IPI", l->FieldByName("ALIQUOTA_IPI")->AsFloat()}});
        }
        // Needed on both paths: CODIGO_NCM is not among the written columns, so without this id a
        // changed NCM would leave the product on its former classification.
        l->FieldByName("ID_CLASSIFICACAO_FISCAL")->SetAsFloat(id);
      }
    };
    return c;
  }();
  return d;
}
