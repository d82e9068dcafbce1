// The automatic entry-tax rules of IPI (KOVRA_FIS.PARAMETRO_IMP_ENT_IPI) as the incoming
// invoices and the MultiCTe's CT-e read them once the automatic rules are on: per entry
// category, optionally per supplier (his entity) and fiscal classification, valid from an
// initial to a final day (either open), the IPI situation and rate the item takes, and whether
// the IPI is credited or debited. Kept by the registers' keepers, like the ICMS rules.
#include "Cadastro.h"
#include "U_KOVRA.h"

namespace {

// A blank field and one holding only spaces both come out empty, which the optional fields below
// take as not filled in.
QString Texto(TDataSet *l, const char *campo) { return l->FieldByName(campo)->AsString().trimmed(); }

}  // namespace

// Built by the lambda on the first call and shared afterwards; the checks read the row they
// receive, so nothing of one rule is carried over to the next.
const TDescricaoCadastro &CadastroRegrasImpostoEntrada() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_Regras_Imposto_Entrada";
    c.Titulo = "Regras de Imposto de Entrada (IPI)";
    c.Singular = "a regra de IPI de entrada";
    c.Tabela = "KOVRA_FIS.PARAMETRO_IMP_ENT_IPI";
    c.Chave = "ID_PARAMETRO_IMP_ENT_IPI";
    // The supplier's name comes from a subquery with MIN, which gives one name even when several
    // suppliers share an entity; a join would then repeat the rule once for each. The LEFT JOINs
    // keep rules without a classification, which apply to all of them, and rules whose category is
    // missing.
    c.Sql = "SELECT I.*, I.SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || C.DESCRICAO CATEGORIA,\n"
            "       (SELECT MIN(F.RAZAO_SOCIAL) FROM KOVRA_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = I.ID_ENTIDADE) FORNECEDOR,\n"
            "       CF.CODIGO_NCM NCM\n"
            "  FROM KOVRA_FIS.PARAMETRO_IMP_ENT_IPI I\n"
            "  LEFT JOIN KOVRA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.CATEGORIA = I.SEQUENCIAL_CATEGORIA_ENTRADA\n"
            "  LEFT JOIN KOVRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = I.ID_CLASSIFICACAO_FISCAL";
    // The four user and date columns have no field on the form; Normaliza fills them.
    c.Gravadas = {"ID_PARAMETRO_IMP_ENT_IPI", "SEQUENCIAL_CATEGORIA_ENTRADA", "ID_ENTIDADE",      "DATA_INICIAL",
                  "DATA_FINAL",               "CODIGO_SITUACAO_TRIBUTARIA",   "ALIQUOTA",         "ID_CLASSIFICACAO_FISCAL",
                  "CREDITA_IPI",              "DEBITA_IPI",                   "USUARIO_CRIACAO",  "DATA_CRIACAO",
                  "USUARIO_ALTERACAO",        "DATA_ALTERACAO"};
    c.Colunas = {{"ID_PARAMETRO_IMP_ENT_IPI", "Código", 60},
                 {"CATEGORIA", "Categoria de entrada", 200},
                 {"FORNECEDOR", "Fornecedor", 160},
                 {"NCM", "NCM", 70},
                 {"DATA_INICIAL", "Data inicial", 80},
                 {"DATA_FINAL", "Data final", 80},
                 {"CODIGO_SITUACAO_TRIBUTARIA", "CST IPI", 50},
                 {"ALIQUOTA", "Alíquota", 60}};
    c.Campos = {
        {.Campo = "SEQUENCIAL_CATEGORIA_ENTRADA",
         .Rotulo = "Categoria de entrada",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT CATEGORIA CODIGO, CATEGORIA || ' - ' || DESCRICAO NOME\n"
                     "  FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA ORDER BY DESCRICAO",
         .Obrigatorio = true},
        {.Campo = "ID_ENTIDADE",
         .Rotulo = "Entidade do fornecedor",
         .Largura = 160,
         .Verifica = [](TDataSet *l) {
           // An empty entity makes the rule valid for all suppliers, so it passes before the
           // lookup runs. The text serves the blank test and the message, the number serves the
           // query.
           const QString entidade = Texto(l, "ID_ENTIDADE");
           return entidade.isEmpty() || ExisteLinha("SELECT 1 FROM KOVRA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :ENTIDADE",
                                                    {{"ENTIDADE", l->FieldByName("ID_ENTIDADE")->AsFloat()}})
                      ? QString()
                      : QString("Entidade do fornecedor %1 não é de um fornecedor (cadastre-o em Cadastros › "
                                "Fornecedores; vazio vale para todos).")
                            .arg(entidade);
         }},
        {.Campo = "ID_CLASSIFICACAO_FISCAL",
         .Rotulo = "Classificação fiscal",
         .Largura = 160,
         .Verifica = [](TDataSet *l) {
           // What is typed is the classification's id, not its NCM, though the grid shows the NCM.
           // Empty stands for all classifications and skips the lookup.
           const QString classificacao = Texto(l, "ID_CLASSIFICACAO_FISCAL");
           return classificacao.isEmpty() ||
                          ExisteLinha("SELECT 1 FROM KOVRA_FIS.CLASSIFICACAO_FISCAL WHERE ID_CLASSIFICACAO_FISCAL = :ID",
                                      {{"ID", l->FieldByName("ID_CLASSIFICACAO_FISCAL")->AsFloat()}})
                      ? QString()
                      : QString("Classificação fiscal %1 não cadastrada (cadastre-a em Cadastros › Classificações "
                                "Fiscais; vazio vale para todas).")
                            .arg(classificacao);
         }},
        {.Campo = "DATA_INICIAL", .Rotulo = "Data inicial", .Largura = 90, .Mascara = "!99/99/9999;1;_"},
        {.Campo = "DATA_FINAL",
         .Rotulo = "Data final",
         .Largura = 90,
         .Mascara = "!99/99/9999;1;_",
         .Verifica = [](TDataSet *l) {
           TField *inicial = l->FieldByName("DATA_INICIAL"), *final = l->FieldByName("DATA_FINAL");
           // A missing date on either side passes. Only the days are compared, so a time of day
           // cannot make equal dates fail, and a rule of a single day, 01/03 to 01/03, is
           // accepted. Moving the initial day can break the order too, hence VerificaComMudancaDe.
           if (inicial->IsNull() || final->IsNull() || final->AsDateTime().date() >= inicial->AsDateTime().date())
             return QString();
           return QString("Data final (%1) anterior à data inicial (%2).")
               .arg(final->AsDateTime().date().toString("dd/MM/yyyy"), inicial->AsDateTime().date().toString("dd/MM/yyyy"));
         },
         .VerificaComMudancaDe = {"DATA_INICIAL"}},
        {.Campo = "CODIGO_SITUACAO_TRIBUTARIA",
         .Rotulo = "CST do IPI",
         .Largura = 90,
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) {
           // the situations of an entry: 00 to 05 and 49
           const QString cst = Texto(l, "CODIGO_SITUACAO_TRIBUTARIA");
           // The match is on the exact two-digit text: 05 passes, while 5, an empty code or 50, a
           // situation for outgoing goods, is refused.
           static const QStringList entrada = {"00", "01", "02", "03", "04", "05", "49"};
           return entrada.contains(cst) ? QString()
                                        : QString("CST do IPI inválido para uma entrada: %1 (00 a 05 ou 49).").arg(cst);
         }},
        {.Campo = "ALIQUOTA",
         .Rotulo = "Alíquota do IPI (%)",
         .Largura = 130,
         .Verifica = [](TDataSet *l) {
           // Zero, the rate Novo gives, passes; a negative one is refused.
           return l->FieldByName("ALIQUOTA")->AsFloat() < 0 ? QString("Alíquota do IPI (%) não pode ser negativa.")
                                                             : QString();
         }},
        {.Campo = "CREDITA_IPI", .Rotulo = "Credita o IPI", .Largura = 200, .Tipo = TTipoCampo::Marca},
        {.Campo = "DEBITA_IPI", .Rotulo = "Debita o IPI", .Largura = 200, .Tipo = TTipoCampo::Marca},
    };
    // Both marks start as 0 rather than null, so a rule saved without touching them says outright
    // that the IPI is neither credited nor debited.
    c.Novo = [](TDataSet *l) {
      l->FieldByName("ALIQUOTA")->SetAsFloat(0);
      l->FieldByName("CREDITA_IPI")->SetAsInteger(0);
      l->FieldByName("DEBITA_IPI")->SetAsInteger(0);
    };
    c.Normaliza = [](TDataSet *l) {
      l->FieldByName("CODIGO_SITUACAO_TRIBUTARIA")->SetValue(TextoOuNulo(l, "CODIGO_SITUACAO_TRIBUTARIA"));
      // who made the rule and who changed it last, as the rule viewer shows them
      auto agora = AbreConsulta("SELECT UPPER(SESSION_USER) U, ORACLE.SYSDATE() D FROM DUAL");
      // The row's state tells a new rule from a changed one. An insertion fills the creation pair;
      // an edit fills the change pair and leaves the creation pair alone, so the rule's author
      // survives later edits.
      const bool novo = l->State() == dsInsert;
      // User and time come from the one database query above, so the stamp does not depend on the
      // workstation's clock. Name and date must follow the same flag, or they would describe
      // different events.
      l->FieldByName(novo ? "USUARIO_CRIACAO" : "USUARIO_ALTERACAO")->SetAsString(agora->FieldByName("U")->AsString());
      l->FieldByName(novo ? "DATA_CRIACAO" : "DATA_ALTERACAO")->SetValue(agora->FieldByName("D")->Value());
    };
    return c;
  }();
  return d;
}
