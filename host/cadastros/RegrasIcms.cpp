// The ICMS groups (KOVRA_VEN.GRUPO_ICMS) a product is registered under, and their rules:
// KOVRA_VEN.ITEM_GRUPO_ICMS, one row per ICMS group, order category and
// destination state, as the invoicing run, the order and the stand-alone note read it. The
// row is written for a sale inside the destination state (its CST, its CFOP, the state's
// internal rate for the goods); the rule of the sale derives the interstate rate, the CFOP of
// the 6 series or of a consumer, the adjusted ST margin and the DIFAL from it.
#include "Cadastro.h"
#include "U_KOVRA.h"

namespace {

// The trimmed text of a field, kept as text because leading zeros count: CST 000 read as a number
// would become 0.
QString Numero(TDataSet *l, const char *campo) { return l->FieldByName(campo)->AsString().trimmed(); }

// A rate in percent: empty, or from 0 to below 100.
TCampoCadastro Percentual(const QString &campo, const QString &rotulo) {
  // campo and rotulo are captured by value because the check lives on in the static description,
  // while the parameters are references that may end with this call; captured by reference, they
  // would be read after destruction.
  return {.Campo = campo,
          .Rotulo = rotulo,
          .Largura = 90,
          .Verifica = [campo, rotulo](TDataSet *l) {
            const double v = l->FieldByName(campo)->AsFloat();
            return v < 0 || v >= 100 ? QString("%1 deve estar entre 0 e 100%.").arg(rotulo) : QString();
          }};
}

// An empty code passes, since Obrigatorio decides whether a field may be blank and the final
// consumer's CST may be. Any other code is looked up whole, origin digit included.
QString VerificaCst(const QString &cst, const QString &rotulo) {
  if (cst.isEmpty()) return {};
  return ExisteLinha("SELECT 1 FROM KOVRA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST", {{"CST", cst}})
             ? QString()
             : QString("%1 inexistente: %2 (origem e dois dígitos, como 000 ou 010).").arg(rotulo, cst);
}

// Tells whether a situation charges ICMS-ST. The first digit is the origin, so the two after it
// are tested: 010 and 110 both give 10 and count, 060 gives 60 and does not. 201, 202 and 203 are
// compared whole, as their last digits would read 01, 02 and 03. An empty code gives false.
bool CstComSt(const QString &cst) {
  const QString c = cst.mid(1, 2);
  return c == "10" || c == "30" || c == "70" || cst == "201" || cst == "202" || cst == "203";
}

}  // namespace

const TDescricaoCadastro &CadastroRegrasIcms() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_Regras_Icms";
    c.Titulo = "Regras de ICMS";
    c.Singular = "a regra de ICMS";
    c.Tabela = "KOVRA_VEN.ITEM_GRUPO_ICMS";
    c.Chave = "ID_ITEM_GRUPO_ICMS";
    c.Sequencia = "KOVRA_VEN.SQ_ITEM_GRUPO_ICMS";
    // The LEFT JOIN still lists a rule whose category is missing, with an empty name. A null
    // description makes the whole concatenation null, which COALESCE turns into empty text, so the
    // group then shows its code alone.
    c.Sql = "SELECT I.*, G.CODIGO_GRUPO_ICMS || COALESCE(' - ' || G.DESCRICAO, '') GRUPO, C.DESCRICAO CATEGORIA\n"
            "  FROM KOVRA_VEN.ITEM_GRUPO_ICMS I JOIN KOVRA_VEN.GRUPO_ICMS G ON G.ID_GRUPO_ICMS = I.ID_GRUPO_ICMS\n"
            "  LEFT JOIN KOVRA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = I.SEQUENCIAL_CATEGORIA_PEDIDO";
    // CODIGO_NATUREZA_OPERACAO and TIPO_FUNDO_POBREZA_DIFAL have no field on the form; Normaliza
    // derives them from the CFOP and the poverty fund rate. GRUPO and CATEGORIA belong to the
    // joined tables and are not written.
    c.Gravadas = {"ID_ITEM_GRUPO_ICMS",        "ID_GRUPO_ICMS",      "SEQUENCIAL_CATEGORIA_PEDIDO", "DESTINO",
                  "CODIGO_SITUACAO_TRIBUTARIA", "CFOP",               "CODIGO_NATUREZA_OPERACAO",    "ALIQUOTA_ICMS",
                  "ALIQUOTA_REDUCAO",           "MARGEM_LUCRO",       "REDUCAO_SUBSTITUICAO",        "ICMS_INTERNO",
                  "ALIQUOTA_INTERNA_DEST_DIFAL", "TIPO_FUNDO_POBREZA_DIFAL", "ALIQUOTA_FUNDO_POBREZA_DIFAL",
                  "CST_CONSUMIDOR_FINAL",       "AGREGAR_IPI_ICMS",   "OBSERVACAO"};
    c.Colunas = {{"GRUPO", "Grupo de ICMS", 170},  {"CATEGORIA", "Categoria", 170},
                 {"DESTINO", "Destino", 55},       {"CODIGO_SITUACAO_TRIBUTARIA", "CST", 40},
                 {"CFOP", "CFOP", 50},             {"ALIQUOTA_ICMS", "Alíquota", 60},
                 {"MARGEM_LUCRO", "MVA", 55},      {"ALIQUOTA_INTERNA_DEST_DIFAL", "Interna DIFAL", 80}};
    // The category list offers the active ones, counting a null ATIVA as active. Sql does not
    // filter on it, so a rule of an inactive category is still returned for the grid.
    c.Campos = {
        {.Campo = "ID_GRUPO_ICMS",
         .Rotulo = "Grupo de ICMS",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT ID_GRUPO_ICMS CODIGO, CODIGO_GRUPO_ICMS || COALESCE(' - ' || DESCRICAO, '') NOME\n"
                     "  FROM KOVRA_VEN.GRUPO_ICMS ORDER BY CODIGO_GRUPO_ICMS",
         .Obrigatorio = true},
        {.Campo = "SEQUENCIAL_CATEGORIA_PEDIDO",
         .Rotulo = "Categoria do pedido",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT SEQUENCIAL_CATEGORIA_PEDIDO CODIGO, SEQUENCIAL_CATEGORIA_PEDIDO || ' - ' || DESCRICAO NOME\n"
                     "  FROM KOVRA_VEN.CATEGORIA_PEDIDO WHERE NVL(ATIVA, 1) = 1 ORDER BY DESCRICAO",
         .Obrigatorio = true},
        {.Campo = "DESTINO",
         .Rotulo = "UF de destino",
         .Largura = 50,
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) {
           const QString uf = Numero(l, "DESTINO");
           // The state is checked before the duplicate, so an unknown one gets its own message. EX
           // is refused even where ESTADO has it.
           if (!ExisteLinha("SELECT 1 FROM KOVRA_MAT.ESTADO WHERE UF = :UF AND UF <> 'EX'", {{"UF", uf}}))
             return QString("UF de destino inexistente: %1.").arg(uf);
           // One rule per group, category and destination; the rule's own id is excluded so that
           // it can be saved again. The answer depends on three fields, hence
           // VerificaComMudancaDe: moving a rule for SP from category 1 to 2 can create a
           // duplicate although DESTINO did not change.
           return ExisteLinha("SELECT 1 FROM KOVRA_VEN.ITEM_GRUPO_ICMS WHERE ID_GRUPO_ICMS = :GRUPO AND DESTINO = :UF\n"
                              "   AND SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA AND ID_ITEM_GRUPO_ICMS <> :ID",
                              {{"GRUPO", l->FieldByName("ID_GRUPO_ICMS")->AsFloat()},
                               {"UF", uf},
                               {"CATEGORIA", l->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->AsFloat()},
                               {"ID", l->FieldByName("ID_ITEM_GRUPO_ICMS")->AsFloat()}})
                      ? QString("Já existe uma regra de ICMS deste grupo e desta categoria para o destino %1.").arg(uf)
                      : QString();
         },
         .VerificaComMudancaDe = {"ID_GRUPO_ICMS", "SEQUENCIAL_CATEGORIA_PEDIDO"}},
        {.Campo = "CODIGO_SITUACAO_TRIBUTARIA",
         .Rotulo = "CST",
         .Largura = 50,
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) { return VerificaCst(Numero(l, "CODIGO_SITUACAO_TRIBUTARIA"), "CST"); }},
        {.Campo = "CFOP",
         .Rotulo = "CFOP",
         .Largura = 60,
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) {
           const QString cfop = Numero(l, "CFOP");
           return ExisteLinha("SELECT 1 FROM KOVRA_MAT.NATUREZA_OPERACAO WHERE CFOP = :CFOP", {{"CFOP", cfop}})
                      ? QString()
                      : QString("Natureza de Operação inexistente para o CFOP %1!").arg(cfop);
         }},
        Percentual("ALIQUOTA_ICMS", "Alíquota interna (%)"),
        Percentual("ALIQUOTA_REDUCAO", "Redução da base (%)"),
        {.Campo = "MARGEM_LUCRO",
         .Rotulo = "MVA original (%)",
         .Largura = 90,
         .Verifica = [](TDataSet *l) {
           const double mva = l->FieldByName("MARGEM_LUCRO")->AsFloat();
           if (mva < 0) return QString("MVA original (%) não pode ser negativa.");
           // A zero margin is refused when the CST charges ST and no product of the group has a
           // positive price in the table named by TABELA_PAUTA. CST 010 with margin 0 fails
           // without such a price, but a single priced product is enough for the whole group. CST
           // 000 with margin 0 passes without running the query. The result depends on the CST,
           // hence VerificaComMudancaDe.
           return CstComSt(Numero(l, "CODIGO_SITUACAO_TRIBUTARIA")) && mva <= 0 &&
                          !ExisteLinha("SELECT 1 FROM KOVRA.CONFIG_KOVRA C, KOVRA_VEN.ITEM_PRECO IP, KOVRA_VEN.PRODUTO P\n"
                                       " WHERE IP.SEQUENCIAL_TABELA_PRECO = C.TABELA_PAUTA AND IP.PRECO > 0\n"
                                       "   AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO AND P.ID_GRUPO_ICMS = :GRUPO",
                                       {{"GRUPO", l->FieldByName("ID_GRUPO_ICMS")->AsFloat()}})
                      ? QString("MVA original (%) é obrigatória para o CST com substituição tributária.")
                      : QString();
         },
         .VerificaComMudancaDe = {"CODIGO_SITUACAO_TRIBUTARIA"}},
        Percentual("REDUCAO_SUBSTITUICAO", "Redução da base ST (%)"),
        Percentual("ICMS_INTERNO", "Alíquota interna ST (%)"),
        Percentual("ALIQUOTA_INTERNA_DEST_DIFAL", "Alíquota interna DIFAL (%)"),
        Percentual("ALIQUOTA_FUNDO_POBREZA_DIFAL", "Fundo de pobreza (%)"),
        {.Campo = "CST_CONSUMIDOR_FINAL",
         .Rotulo = "CST consumidor final",
         .Largura = 50,
         .Verifica = [](TDataSet *l) {
           const QString cst = Numero(l, "CST_CONSUMIDOR_FINAL");
           // An unknown code is reported first. Blank passes both tests, 000 passes if registered,
           // and 010 is stopped by the ST test even if registered.
           if (QString erro = VerificaCst(cst, "CST consumidor final"); !erro.isEmpty()) return erro;
           return CstComSt(cst) ? QString("CST consumidor final não pode cobrar ICMS-ST: o consumidor final não o paga.")
                                : QString();
         }},
        {.Campo = "AGREGAR_IPI_ICMS", .Rotulo = "IPI na base do ICMS", .Largura = 200, .Tipo = TTipoCampo::Marca},
        {.Campo = "OBSERVACAO", .Rotulo = "Observação na nota", .Largura = 420},
    };
    c.Novo = [](TDataSet *l) {
      // 000 is goods of national origin taxed in full and 5101 a sale of own production inside the
      // state, so a new rule starts in the in-state form that rules are written in.
      l->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString("000");
      l->FieldByName("CFOP")->SetAsString("5101");
      l->FieldByName("AGREGAR_IPI_ICMS")->SetAsInteger(0);
    };
    c.Normaliza = [](TDataSet *l) {
      TField *uf = l->FieldByName("DESTINO");
      // The DESTINO check compares states exactly, so sp and SP would count as two destinations if
      // stored as typed.
      uf->SetAsString(uf->AsString().trimmed().toUpper());
      // the nature of operation the stand-alone note proposes is the rule's CFOP
      l->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsString(Numero(l, "CFOP"));
      // The type follows the rate: 2 stores G, 0 stores null, so clearing the rate does not leave
      // a type behind.
      l->FieldByName("TIPO_FUNDO_POBREZA_DIFAL")
          ->SetValue(l->FieldByName("ALIQUOTA_FUNDO_POBREZA_DIFAL")->AsFloat() > 0 ? QVariant("G") : QVariant());
    };
    return c;
  }();
  return d;
}

const TDescricaoCadastro &CadastroGruposIcms() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_Grupos_Icms";
    c.Titulo = "Grupos de ICMS";
    c.Singular = "o grupo de ICMS";
    c.Tabela = "KOVRA_VEN.GRUPO_ICMS";
    c.Chave = "ID_GRUPO_ICMS";
    // REGRAS is counted per row and not written; a group without rules shows 0.
    c.Sql = "SELECT G.*, (SELECT COUNT(*) FROM KOVRA_VEN.ITEM_GRUPO_ICMS I WHERE I.ID_GRUPO_ICMS = G.ID_GRUPO_ICMS) REGRAS\n"
            "  FROM KOVRA_VEN.GRUPO_ICMS G";
    c.Gravadas = {"ID_GRUPO_ICMS", "CODIGO_GRUPO_ICMS", "DESCRICAO"};
    c.Colunas = {{"CODIGO_GRUPO_ICMS", "Código", 90}, {"DESCRICAO", "Descrição", 320}, {"REGRAS", "Regras", 60}};
    c.Campos = {
        {.Campo = "CODIGO_GRUPO_ICMS",
         .Rotulo = "Código",
         .Largura = 120,
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) {
           // Both sides are upper-cased, so a1 clashes with a stored A1. The group's own id is
           // excluded, or it could not be saved again under its code.
           const QString codigo = Numero(l, "CODIGO_GRUPO_ICMS");
           return ExisteLinha("SELECT 1 FROM KOVRA_VEN.GRUPO_ICMS WHERE UPPER(CODIGO_GRUPO_ICMS) = UPPER(:CODIGO)\n"
                              "   AND ID_GRUPO_ICMS <> :ID",
                              {{"CODIGO", codigo}, {"ID", l->FieldByName("ID_GRUPO_ICMS")->AsFloat()}})
                      ? QString("Código já usado por outro grupo de ICMS: %1.").arg(codigo)
                      : QString();
         }},
        {.Campo = "DESCRICAO", .Rotulo = "Descrição", .Largura = 320, .Obrigatorio = true},
    };
    // a group that products or rules name stays
    c.Referencias = {
        {"produtos", "SELECT CODIGO_PRODUTO FROM KOVRA_VEN.PRODUTO WHERE ID_GRUPO_ICMS = :CHAVE ORDER BY 1"},
        {"regras de ICMS", "SELECT DESTINO FROM KOVRA_VEN.ITEM_GRUPO_ICMS WHERE ID_GRUPO_ICMS = :CHAVE ORDER BY 1"},
    };
    // The code is stored in the form its check compares, trimmed and in capitals; the description
    // gets the same treatment.
    c.Normaliza = [](TDataSet *l) {
      for (const char *campo : {"CODIGO_GRUPO_ICMS", "DESCRICAO"})
        l->FieldByName(campo)->SetAsString(l->FieldByName(campo)->AsString().trimmed().toUpper());
    };
    return c;
  }();
  return d;
}
