// The price tables (KOVRA_VEN.TABELA_PRECO) and their items (KOVRA_VEN.ITEM_PRECO): the
// tables an order is typed under, and for each product the price the order proposes, with
// the floor and ceiling it may be sold between. They are the commercial department's: the
// clerks' role reads them only.
#include "Cadastro.h"
#include "U_KOVRA.h"

#include <DBTables.h>

namespace {
// Writes a value for the messages with two decimals and a comma, without a thousands separator:
// 1234.5 gives "1234,50". QString::number ignores the locale, so the point is always there to be
// replaced.
QString Moeda(double valor) { return QString::number(valor, 'f', 2).replace('.', ','); }
}  // namespace

const TDescricaoCadastro &CadastroTabelasPreco() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_TabelasPreco";
    c.Titulo = "Tabelas de Preço";
    c.Singular = "a tabela de preço";
    c.Tabela = "KOVRA_VEN.TABELA_PRECO";
    c.Chave = "SEQUENCIAL_TABELA_PRECO";
    // PRECO_FIXO is worked out from the table's type: it is 1 only when the type says 0 in
    // PERMITIR_ALTERAR_PRECO, so a null there, or a table without a type, shows as not fixed. The
    // LEFT JOINs keep the tables that have no company, which are those valid for all.
    c.Sql = "SELECT T.*, E.RAZAO_SOCIAL EMPRESA,\n"
            "  (SELECT COUNT(*) FROM KOVRA_VEN.ITEM_PRECO I WHERE I.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO) ITENS,\n"
            "  CASE WHEN TT.PERMITIR_ALTERAR_PRECO = 0 THEN 1 ELSE 0 END PRECO_FIXO\n"
            "  FROM KOVRA_VEN.TABELA_PRECO T LEFT JOIN KOVRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
            "  LEFT JOIN KOVRA_VEN.TIPO_TABELA TT ON TT.ID_TIPO_TABELA = T.ID_TIPO_TABELA";
    // PRECO_FIXO is not written as such: what is stored is the ID_TIPO_TABELA that Normaliza
    // chooses from it. EMPRESA and ITENS are for the grid only.
    c.Gravadas = {"SEQUENCIAL_TABELA_PRECO", "DESCRICAO", "NUMERO_TABELA", "CODIGO_EMPRESA", "TIPO_PRECO", "CODIGO_INDICE",
                  "CANCELADO", "ID_TIPO_TABELA"};
    c.Colunas = {{"SEQUENCIAL_TABELA_PRECO", "Código", 70}, {"DESCRICAO", "Descrição", 260},
                 {"EMPRESA", "Empresa", 260},                 {"ITENS", "Produtos", 70}};
    c.Campos = {
        {.Campo = "DESCRICAO", .Rotulo = "Descrição", .Largura = 320, .Obrigatorio = true},
        {.Campo = "CODIGO_EMPRESA",
         .Rotulo = "Empresa (nenhuma: todas)",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT CODIGO_EMPRESA CODIGO, CODIGO_EMPRESA || ' - ' || RAZAO_SOCIAL NOME FROM KOVRA_FIS.EMPRESA ORDER BY 1"},
        {.Campo = "TIPO_PRECO",
         .Rotulo = "Condições de Pagamento",
         .Largura = 320,
         .Tipo = TTipoCampo::Opcoes,
         .Opcoes = {"Qualquer", "Da tabela", "Do preço"},
         .Valores = {"UN", "CA", "CO"}},
        // the order proposes the table's price only when its clerk may not change it
        {.Campo = "PRECO_FIXO",
         .Rotulo = "Preço fixo: o pedido usa o preço da tabela",
         .Largura = 320,
         .Tipo = TTipoCampo::Marca},
        {.Campo = "CANCELADO", .Rotulo = "Cancelada", .Largura = 200, .Tipo = TTipoCampo::Marca},
    };
    // The prices are reported by the product's code, which the user knows, hence the join:
    // ITEM_PRECO itself holds only the product's sequential.
    c.Referencias = {
        {"pedidos", "SELECT NUMERO_PEDIDO FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_TABELA_PRECO = :CHAVE ORDER BY 1"},
        {"preços", "SELECT P.CODIGO_PRODUTO FROM KOVRA_VEN.ITEM_PRECO I JOIN KOVRA_VEN.PRODUTO P\n"
                   "    ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO WHERE I.SEQUENCIAL_TABELA_PRECO = :CHAVE ORDER BY 1"},
    };
    // CODIGO_INDICE has no field in the form, so its value for a new table comes from here.
    // ID_TIPO_TABELA is left alone because Normaliza fills it from PRECO_FIXO.
    c.Novo = [](TDataSet *l) {
      l->FieldByName("TIPO_PRECO")->SetAsString("UN");
      l->FieldByName("CODIGO_INDICE")->SetAsInteger(1);
      l->FieldByName("CANCELADO")->SetAsInteger(0);
      l->FieldByName("PRECO_FIXO")->SetAsInteger(0);
    };
    c.Normaliza = [](TDataSet *l) {
      l->FieldByName("DESCRICAO")->SetAsString(l->FieldByName("DESCRICAO")->AsString().trimmed().toUpper());
      // the table's type says whether an order may change its price: one type of each
      const int permite = l->FieldByName("PRECO_FIXO")->AsInteger() == 1 ? 0 : 1;
      // A null PERMITIR_ALTERAR_PRECO counts as permission, in step with the PRECO_FIXO of the
      // list's query. With types 3 (0), 5 (null) and 7 (1), a fixed price takes type 3 and a free
      // one takes 5, the lowest that matches.
      auto tipo = AbreConsulta("SELECT MIN(ID_TIPO_TABELA) ID FROM KOVRA_VEN.TIPO_TABELA WHERE NVL(PERMITIR_ALTERAR_PRECO, 1) = :P",
                               {{"P", permite}});
      // MIN returns a row in any case, so a null ID means that no type of this kind exists yet. It
      // is then created, and the next table of the same kind finds it.
      if (tipo->FieldByName("ID")->IsNull()) {
        // COALESCE makes the first number 1 when TIPO_TABELA is empty, as MAX is null there.
        const double id =
            AbreConsulta("SELECT COALESCE(MAX(ID_TIPO_TABELA), 0) + 1 ID FROM KOVRA_VEN.TIPO_TABELA")->FieldByName("ID")->AsFloat();
        // PERMITIR_ALTERAR_PRECO gets the very value searched for above. Were the two to differ,
        // the search would keep missing the type and a new one would be inserted each time.
        ExecutaComando("INSERT INTO KOVRA_VEN.TIPO_TABELA (ID_TIPO_TABELA, DESCRICAO, PERMITIR_ALTERAR_PRECO) VALUES (:ID, :D, :P)",
                       {{"ID", id}, {"D", permite == 0 ? "PRECO FIXO DA TABELA" : "PRECO DIGITADO NO PEDIDO"}, {"P", permite}});
        l->FieldByName("ID_TIPO_TABELA")->SetAsFloat(id);
      } else {
        l->FieldByName("ID_TIPO_TABELA")->SetAsFloat(tipo->FieldByName("ID")->AsFloat());
      }
    };
    // The update goes by key, so it has an effect only once the table's row is in the database.
    // The test for null leaves a number already given untouched.
    c.Grava = [](TDataSet *l) {
      // a new table is numbered as its key
      ExecutaComando("UPDATE KOVRA_VEN.TABELA_PRECO SET NUMERO_TABELA = SEQUENCIAL_TABELA_PRECO\n"
                     " WHERE SEQUENCIAL_TABELA_PRECO = :T AND NUMERO_TABELA IS NULL",
                     {{"T", l->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsFloat()}});
    };
    return c;
  }();
  return d;
}

const TDescricaoCadastro &CadastroPrecos() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_Precos";
    c.Titulo = "Preços das Tabelas";
    c.Singular = "o preço";
    c.Tabela = "KOVRA_VEN.ITEM_PRECO";
    // A price is identified by the pair of table and product, and both halves are picked in the
    // form instead of being numbered. Code that looks for one price has to use both: the first
    // alone matches every product of the table.
    c.Chave = "SEQUENCIAL_TABELA_PRECO";
    c.ChaveSegunda = "SEQUENCIAL_PRODUTO";
    c.ChaveDigitada = true;
    // The joins are inner ones, since a price has no meaning without its table and its product.
    // I.* brings the key and the prices, and the other columns only give them names in the grid.
    c.Sql = "SELECT I.*, T.DESCRICAO TABELA, P.CODIGO_PRODUTO, P.DESCRICAO PRODUTO FROM KOVRA_VEN.ITEM_PRECO I\n"
            "  JOIN KOVRA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = I.SEQUENCIAL_TABELA_PRECO\n"
            "  JOIN KOVRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO";
    c.Gravadas = {"SEQUENCIAL_TABELA_PRECO", "SEQUENCIAL_PRODUTO", "PRECO", "PRECO_MINIMO", "PRECO_MAXIMO", "VENDA_LIBERADA"};
    c.Colunas = {{"TABELA", "Tabela", 200},   {"CODIGO_PRODUTO", "Produto", 80}, {"PRODUTO", "Descrição", 240},
                 {"PRECO", "Preço", 80},      {"PRECO_MINIMO", "Mínimo", 80},    {"PRECO_MAXIMO", "Máximo", 80}};
    // Makes the two fields that differ only in column and label. The check outlives this call, so
    // it captures the pointers by value: they point to string literals, which last as long as the
    // program, while references to the parameters would dangle.
    const auto preco = [](const char *campo, const char *rotulo) {
      return TCampoCadastro{.Campo = campo, .Rotulo = rotulo, .Largura = 120, .Verifica = [campo, rotulo](TDataSet *l) {
                              return l->FieldByName(campo)->AsFloat() < 0 ? QString("O %1 não pode ser negativo.").arg(rotulo)
                                                                           : QString();
                            }};
    };
    c.Campos = {
        {.Campo = "SEQUENCIAL_TABELA_PRECO",
         .Rotulo = "Tabela de Preço",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT SEQUENCIAL_TABELA_PRECO CODIGO, SEQUENCIAL_TABELA_PRECO || ' - ' || DESCRICAO NOME\n"
                     "  FROM KOVRA_VEN.TABELA_PRECO WHERE NVL(CANCELADO, 0) = 0 ORDER BY 1",
         .Obrigatorio = true},
        {.Campo = "SEQUENCIAL_PRODUTO",
         .Rotulo = "Produto",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT SEQUENCIAL_PRODUTO CODIGO, CODIGO_PRODUTO || ' - ' || DESCRICAO NOME FROM KOVRA_VEN.PRODUTO\n"
                     " ORDER BY CODIGO_PRODUTO",
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) {
           // Asks for the pair of keys, so the same product may have a price in several tables. A
           // saved row would find itself here, so the check only makes sense when the table or the
           // product has changed; the table is therefore named below as a field that calls for it
           // again.
           return ExisteLinha("SELECT 1 FROM KOVRA_VEN.ITEM_PRECO WHERE SEQUENCIAL_TABELA_PRECO = :T AND SEQUENCIAL_PRODUTO = :P",
                              {{"T", l->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsFloat()},
                               {"P", l->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat()}})
                      ? QString("O produto já tem preço nesta tabela: altere-o na lista.")
                      : QString();
         },
         .VerificaComMudancaDe = {"SEQUENCIAL_TABELA_PRECO"}},
        preco("PRECO", "Preço"),
        preco("PRECO_MINIMO", "Preço Mínimo"),
        {.Campo = "PRECO_MAXIMO",
         .Rotulo = "Preço Máximo",
         .Largura = 120,
         .Verifica = [](TDataSet *l) {
           // Keeps minimum <= price <= maximum, equal values being accepted. The minimum and the
           // maximum need no comparison of their own, as each is held against the price. This
           // field also does without the negative check of the other two: a maximum not below a
           // price that is not negative cannot be negative.
           const double p = l->FieldByName("PRECO")->AsFloat(), minimo = l->FieldByName("PRECO_MINIMO")->AsFloat();
           TField *maximo = l->FieldByName("PRECO_MAXIMO");
           // The minimum comes first, so it is the one reported when both limits are wrong. A
           // price of 10 with a minimum of 12 gives "O Preço Mínimo (12,00) é maior que o Preço
           // (10,00)."
           if (minimo > p) return QString("O Preço Mínimo (%1) é maior que o Preço (%2).").arg(Moeda(minimo), Moeda(p));
           // An empty maximum means no ceiling and must be told apart from zero: read as a number
           // it would seem to be below the price.
           return !maximo->IsNull() && maximo->AsFloat() < p
                      ? QString("O Preço Máximo (%1) é menor que o Preço (%2).").arg(Moeda(maximo->AsFloat()), Moeda(p))
                      : QString();
         },
         .VerificaComMudancaDe = {"PRECO", "PRECO_MINIMO"}},
        {.Campo = "VENDA_LIBERADA", .Rotulo = "Venda liberada", .Largura = 200, .Tipo = TTipoCampo::Marca},
    };
    c.Novo = [](TDataSet *l) { l->FieldByName("VENDA_LIBERADA")->SetAsInteger(1); };
    // PRECO is not a required field, so one left blank is stored as 0 and not as null. The minimum
    // and the maximum are not touched, and an empty maximum keeps its meaning of no ceiling.
    c.Normaliza = [](TDataSet *l) {
      TField *p = l->FieldByName("PRECO");
      if (p->IsNull()) p->SetAsFloat(0);
    };
    // The row's key holds the product's sequential, so the code the user knows is fetched for the
    // text, as in "do produto 1050 na tabela 3". The qint64 keeps the table's number free of
    // decimals or an exponent.
    c.Identifica = [](TDataSet *l) {
      auto q = AbreConsulta("SELECT CODIGO_PRODUTO FROM KOVRA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :P",
                            {{"P", l->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat()}});
      return QString("do produto %1 na tabela %2")
          .arg(q->FieldByName("CODIGO_PRODUTO")->AsString())
          .arg(qint64(l->FieldByName("SEQUENCIAL_TABELA_PRECO")->AsFloat()));
    };
    return c;
  }();
  return d;
}
