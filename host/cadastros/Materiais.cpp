// The stores (KOVRA_MAT.ALMOXARIFADO, each of a company) and the materials
// (KOVRA_MAT.MATERIAL) with the stores they may be kept in (KOVRA_MAT.ESTOQUE, "aba Estoque"
// of the incoming items' refusal): what a product is made of. A stand-alone note finds its
// product's ICMS group through the material, an incoming item takes its store from it.
#include "Cadastro.h"
#include "U_KOVRA.h"
#include "Verificacoes.h"

#include <DBTables.h>

#include <QRegularExpression>

namespace {

// The stores typed ("91001, 91002"), the default one first, without repeats.
QStringList AlmoxarifadosDoMaterial(TDataSet *Linha) {
  // Both the check of the stores field and Grava read the list through here, so the stores checked
  // are the same ones that are written. The default store is always put in, even when the user did
  // not type it among the others.
  QStringList lista;
  const QString padrao = Linha->FieldByName("CODIGO_ALMOXARIFADO")->AsString();
  // The code goes through qint64 so that it comes out as plain digits, in the form the user types
  // it: the repeats are found by comparing text, not numbers.
  if (!padrao.isEmpty()) lista << QString::number(qint64(Linha->FieldByName("CODIGO_ALMOXARIFADO")->AsFloat()));
  // Any run of commas, semicolons and blanks separates two codes, so the ", " that the query's
  // STRING_AGG puts between them reads back too. With 91001 as the default, "91002; 91001 91002"
  // gives 91001, 91002.
  for (const QString &a : Linha->FieldByName("ALMOXARIFADOS")->AsString().split(QRegularExpression("[,;\\s]+"), Qt::SkipEmptyParts))
    if (!lista.contains(a)) lista << a;
  return lista;
}

}  // namespace

const TDescricaoCadastro &CadastroAlmoxarifados() {
  // Built once, at the first call, and handed out by reference from then on. The lambdas capture
  // nothing and work only on the row or key they are given, so no state passes from one record to
  // another.
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_Almoxarifados";
    c.Titulo = "Almoxarifados";
    c.Singular = "o almoxarifado";
    c.Tabela = "KOVRA_MAT.ALMOXARIFADO";
    c.Chave = "CODIGO_ALMOXARIFADO";
    // The LEFT JOIN keeps a store in the list even when its company is not found. EMPRESA is there
    // for the grid only, which is why it is not among the columns of Gravadas.
    c.Sql = "SELECT A.*, E.RAZAO_SOCIAL EMPRESA FROM KOVRA_MAT.ALMOXARIFADO A\n"
            "  LEFT JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = A.CODIGO_EMPRESA";
    c.Gravadas = {"CODIGO_ALMOXARIFADO", "NOME", "CODIGO_EMPRESA", "ATIVO"};
    c.Colunas = {{"CODIGO_ALMOXARIFADO", "Código", 80}, {"NOME", "Nome", 260}, {"EMPRESA", "Empresa", 300}};
    c.Campos = {
        {.Campo = "NOME", .Rotulo = "Nome", .Largura = 320, .Obrigatorio = true},
        {.Campo = "CODIGO_EMPRESA",
         .Rotulo = "Empresa",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT CODIGO_EMPRESA CODIGO, CODIGO_EMPRESA || ' - ' || RAZAO_SOCIAL NOME FROM KOVRA_FIS.EMPRESA ORDER BY 1",
         .Obrigatorio = true},
        {.Campo = "ATIVO", .Rotulo = "Ativo", .Largura = 200, .Tipo = TTipoCampo::Marca},
    };
    // The ESTOQUE query filters neither quantity nor ATIVO, so a material that merely has the
    // store among its permitted ones, with nothing in it, already counts as a reference.
    c.Referencias = {
        {"materiais", "SELECT CODIGO_MATERIAL FROM KOVRA_MAT.ESTOQUE WHERE CODIGO_ALMOXARIFADO = :CHAVE ORDER BY 1"},
        {"itens de notas de entrada",
         "SELECT DISTINCT SEQUENCIAL_NOTA_ENTRADA FROM KOVRA_MAT.ITEM_ENTRADA WHERE CODIGO_ALMOXARIFADO = :CHAVE ORDER BY 1"},
    };
    c.Novo = [](TDataSet *l) { l->FieldByName("ATIVO")->SetAsInteger(1); };
    // Names are kept trimmed and in capitals: " Central " becomes "CENTRAL".
    c.Normaliza = [](TDataSet *l) { l->FieldByName("NOME")->SetAsString(l->FieldByName("NOME")->AsString().trimmed().toUpper()); };
    return c;
  }();
  return d;
}

const TDescricaoCadastro &CadastroMateriais() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_Materiais";
    c.Titulo = "Materiais";
    c.Singular = "o material";
    c.Tabela = "KOVRA_MAT.MATERIAL";
    c.Chave = "CODIGO_MATERIAL";
    // ALMOXARIFADOS is no column of the material: it is put together from the ESTOQUE rows, a null
    // ATIVO counting as active. The default store has its own row there, so it normally shows up
    // in this text as well, and AlmoxarifadosDoMaterial drops the repeat.
    c.Sql = "SELECT M.*, CF.CODIGO_NCM,\n"
            "  (SELECT STRING_AGG(CAST(E.CODIGO_ALMOXARIFADO AS VARCHAR), ', ' ORDER BY E.CODIGO_ALMOXARIFADO) FROM KOVRA_MAT.ESTOQUE E\n"
            "    WHERE E.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND NVL(E.ATIVO, 1) = 1) ALMOXARIFADOS\n"
            "  FROM KOVRA_MAT.MATERIAL M\n"
            "  LEFT JOIN KOVRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL";
    // Two fields of the form are missing here on purpose: CODIGO_NCM is stored as the
    // ID_CLASSIFICACAO_FISCAL that Normaliza finds, and ALMOXARIFADOS as the ESTOQUE rows that
    // Grava writes.
    c.Gravadas = {"CODIGO_MATERIAL", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "TIPO_MATERIAL", "ID_CLASSIFICACAO_FISCAL",
                  "CODIGO_TIPO_ITEM_EFD", "HABILITA_FATURAMENTO", "SITUACAO", "CODIGO_ALMOXARIFADO", "PESO_LIQUIDO",
                  "PESO_BRUTO", "UTILIZA_LOTE_VALIDADE"};
    c.Colunas = {{"CODIGO_MATERIAL", "Código", 70},   {"DESCRICAO", "Descrição", 260}, {"CODIGO_UNIDADE_MEDIDA", "Unidade", 60},
                 {"CODIGO_NCM", "NCM", 90},          {"ALMOXARIFADOS", "Almoxarifados", 160}};
    c.Campos = {
        {.Campo = "DESCRICAO", .Rotulo = "Descrição", .Largura = 320, .Obrigatorio = true},
        {.Campo = "CODIGO_UNIDADE_MEDIDA",
         .Rotulo = "Unidade",
         .Largura = 240,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT CODIGO_UNIDADE_MEDIDA CODIGO, CODIGO_UNIDADE_MEDIDA || COALESCE(' - ' || DESCRICAO, '') NOME\n"
                     "  FROM KOVRA_MAT.UNIDADE_MEDIDA ORDER BY 1",
         .Obrigatorio = true},
        {.Campo = "TIPO_MATERIAL",
         .Rotulo = "Tipo",
         .Largura = 320,
         .Tipo = TTipoCampo::Opcoes,
         .Opcoes = {"Produto", "Material", "Serviço"},
         .Valores = {"P", "M", "S"},
         .Obrigatorio = true},
        {.Campo = "CODIGO_NCM",
         .Rotulo = "NCM",
         .Largura = 120,
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) {
           // The NCM itself is checked first, so a mistyped code gets its own message and not the
           // advice to register a classification for it.
           if (QString erro = VerificaNcmOficial(l->FieldByName("CODIGO_NCM")->AsString()); !erro.isEmpty()) return erro;
           // Relies on Normaliza having looked up the NCM now in the row: a null ID here means
           // that the lookup found no classification. Without that step the ID would still be the
           // one of the NCM held before.
           return l->FieldByName("ID_CLASSIFICACAO_FISCAL")->IsNull()
                      ? QString("Não há classificação fiscal do NCM %1: cadastre-a em Cadastros › Classificações Fiscais.")
                            .arg(l->FieldByName("CODIGO_NCM")->AsString())
                      : QString();
         }},
        {.Campo = "CODIGO_TIPO_ITEM_EFD",
         .Rotulo = "Tipo do Item (EFD)",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT CODIGO_TIPO_ITEM_EFD CODIGO, CODIGO_TIPO_ITEM_EFD || ' - ' || DESCRICAO NOME\n"
                     "  FROM KOVRA_FIS.TIPO_ITEM_EFD ORDER BY 1",
         .Obrigatorio = true},
        {.Campo = "CODIGO_ALMOXARIFADO",
         .Rotulo = "Almoxarifado Padrão",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT A.CODIGO_ALMOXARIFADO CODIGO, A.CODIGO_ALMOXARIFADO || ' - ' || A.NOME || ' (empresa ' ||\n"
                     "  A.CODIGO_EMPRESA || ')' NOME FROM KOVRA_MAT.V_ALMOXARIFADO A ORDER BY 1",
         .Obrigatorio = true},
        {.Campo = "ALMOXARIFADOS",
         .Rotulo = "Outros Almoxarifados Permitidos",
         .Largura = 320,
         .Verifica = [](TDataSet *l) {
           // The list includes the default store, so it goes through the same test as the others.
           // The first code that fails ends the check and is the one named in the message.
           for (const QString &a : AlmoxarifadosDoMaterial(l)) {
             bool numero = false;
             const double codigo = a.toDouble(&numero);
             // The order matters: a text such as "A12" is refused by the conversion alone and
             // never reaches the query, whose parameter is a number.
             if (!numero || !ExisteLinha("SELECT 1 FROM KOVRA_MAT.V_ALMOXARIFADO WHERE CODIGO_ALMOXARIFADO = :A", {{"A", codigo}}))
               return QString("Outros Almoxarifados Permitidos: o almoxarifado %1 não está cadastrado ou está inativo "
                              "(cadastre-o em Cadastros › Almoxarifados).")
                   .arg(a);
           }
           // a store that holds some of the material stays allowed
           auto comEstoque = AbreConsulta("SELECT MIN(CODIGO_ALMOXARIFADO) A FROM KOVRA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = :M\n"
                                          "   AND NVL(QUANTIDADE, 0) <> 0 AND NOT (CAST(CODIGO_ALMOXARIFADO AS VARCHAR) = ANY (STRING_TO_ARRAY(:LISTA, ',')))",
                                          {{"M", l->FieldByName("CODIGO_MATERIAL")->AsFloat()},
                                           {"LISTA", AlmoxarifadosDoMaterial(l).join(',')}});
           // MIN gives one row even when nothing matches, so the null is what says that no stock
           // is left out. With 91001 and 91002 in the list and 5 units in 91003, it returns 91003
           // and the change is refused. A negative balance holds the store too, as the test is for
           // any quantity other than zero.
           return comEstoque->FieldByName("A")->IsNull()
                      ? QString()
                      : QString("O almoxarifado %1 tem estoque do material: não pode deixar de ser permitido.")
                            .arg(qint64(comEstoque->FieldByName("A")->AsFloat()));
         },
         .VerificaComMudancaDe = {"CODIGO_ALMOXARIFADO"}},
        {.Campo = "PESO_LIQUIDO", .Rotulo = "Peso Líquido (kg)", .Largura = 120},
        {.Campo = "PESO_BRUTO", .Rotulo = "Peso Bruto (kg)", .Largura = 120},
        {.Campo = "HABILITA_FATURAMENTO", .Rotulo = "Habilitado para faturamento", .Largura = 240, .Tipo = TTipoCampo::Marca},
    };
    // ESTOQUE is not among the references, though each material has rows there: Exclui removes
    // them along with the material.
    c.Referencias = {
        {"produtos", "SELECT CODIGO_PRODUTO FROM KOVRA_VEN.PRODUTO WHERE CODIGO_MATERIAL = :CHAVE ORDER BY 1"},
        {"notas de entrada",
         "SELECT DISTINCT SEQUENCIAL_NOTA_ENTRADA FROM KOVRA_MAT.ITEM_ENTRADA WHERE CODIGO_MATERIAL = :CHAVE ORDER BY 1"},
    };
    // SITUACAO and UTILIZA_LOTE_VALIDADE have no field in the form, so a new material gets them
    // from here alone. "P" must remain one of the Valores of TIPO_MATERIAL.
    c.Novo = [](TDataSet *l) {
      l->FieldByName("TIPO_MATERIAL")->SetAsString("P");
      l->FieldByName("HABILITA_FATURAMENTO")->SetAsInteger(1);
      l->FieldByName("SITUACAO")->SetAsString("D");
      l->FieldByName("UTILIZA_LOTE_VALIDADE")->SetAsString("N");
    };
    c.Normaliza = [](TDataSet *l) {
      l->FieldByName("DESCRICAO")->SetAsString(l->FieldByName("DESCRICAO")->AsString().trimmed().toUpper());
      // the NCM typed finds its fiscal classification
      l->FieldByName("ID_CLASSIFICACAO_FISCAL")->SetValue(ClassificacaoDoNcm(l->FieldByName("CODIGO_NCM")->AsString()));
    };
    // Brings the ESTOQUE rows in line with the list in two steps: the empty rows of stores no
    // longer listed go away, then each listed store gets its row. With 91001 and 91002 listed and
    // empty rows for 91002 and 91003, 91003 is deleted, 91002 stays and 91001 is inserted.
    c.Grava = [](TDataSet *l) {
      const double material = l->FieldByName("CODIGO_MATERIAL")->AsFloat();
      const QStringList lista = AlmoxarifadosDoMaterial(l);
      // Only rows without a balance are deleted, so no quantity is lost here. The codes are joined
      // by a bare comma because STRING_TO_ARRAY splits on exactly that: with ", " the second code
      // would carry a blank and match no store.
      ExecutaComando("DELETE FROM KOVRA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = :M AND NVL(QUANTIDADE, 0) = 0\n"
                     "   AND NOT (CAST(CODIGO_ALMOXARIFADO AS VARCHAR) = ANY (STRING_TO_ARRAY(:LISTA, ',')))",
                     {{"M", material}, {"LISTA", lista.join(',')}});
      // A new row starts at zero, while one that exists keeps its QUANTIDADE and is only made
      // active again: a store with 7 units still has 7 after saving. The conversion to a number
      // counts on the field's check having refused anything else.
      for (const QString &a : lista)
        ExecutaComando("INSERT INTO KOVRA_MAT.ESTOQUE (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO, QUANTIDADE, ATIVO)\n"
                       "VALUES (:M, :A, 0, 1) ON CONFLICT (CODIGO_MATERIAL, CODIGO_ALMOXARIFADO) DO UPDATE SET ATIVO = 1",
                       {{"M", material}, {"A", a.toDouble()}});
    };
    c.Exclui = [](double material) {
      ExecutaComando("DELETE FROM KOVRA_MAT.ESTOQUE WHERE CODIGO_MATERIAL = :M", {{"M", material}});
    };
    return c;
  }();
  return d;
}
