// The suppliers: KOVRA_MAT.FORNECEDOR on an entity of its own (KOVRA_VEN.ENTIDADE, whose tax
// number the incoming invoices find the supplier by, with its address), and the bank account
// its payables are paid to (bank, branch, account and their digits, kind of account, PIX key).
// The register is purchasing's: the clerks' role reads it only.
#include "Cadastro.h"
#include "Campos.h"
#include "Entidade.h"
#include "U_KOVRA.h"
#include "Verificacoes.h"

#include <DBTables.h>

// A supplier lives in two places. Name, tax number, state and street are kept both in FORNECEDOR
// and in the entity, while city, number, district, CEP and state registration are kept only with
// the entity and come back through the join. Normaliza and Grava are what hold the two together:
// without Grava, those five fields would be shown and checked but not saved.
const TDescricaoCadastro &CadastroFornecedores() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_Fornecedores";
    c.Titulo = "Fornecedores";
    c.Singular = "o fornecedor";
    c.Tabela = "KOVRA_MAT.FORNECEDOR";
    c.Chave = "CODIGO_FORNECEDOR";
    // RG_INSCRICAO is renamed to INSCRICAO_ESTADUAL because the entity writers look the column up
    // by that name. The left joins keep suppliers without an entity or a bank in the list.
    c.Sql = "SELECT F.*, E.RG_INSCRICAO INSCRICAO_ESTADUAL, E.CIDADE, E.NUMERO, E.BAIRRO, E.CEP, B.NOME NOME_BANCO\n"
            "  FROM KOVRA_MAT.FORNECEDOR F LEFT JOIN KOVRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
            "  LEFT JOIN KOVRA_FIN.BANCO B ON B.CODIGO_BANCO = F.CODIGO_BANCO";
    // ID_ENTIDADE is among the written columns so that the id Normaliza gives a new supplier is
    // stored as its link to the entity.
    c.Gravadas = {"CODIGO_FORNECEDOR", "ID_ENTIDADE", "TIPO_PESSOA", "CGC", "RAZAO_SOCIAL", "NOME_FANTASIA", "UF",
                  "ENDERECO", "SITUACAO", "CODIGO_BANCO", "CODIGO_AGENCIA", "DIGITO_AGENCIA", "CONTA_CORRENTE",
                  "DIGITO_CONTA", "TIPO_CONTA", "TIPO_CHAVE", "CHAVE_PIX"};
    c.Colunas = {{"CODIGO_FORNECEDOR", "Código", 70}, {"RAZAO_SOCIAL", "Razão Social", 260}, {"CGC", "CNPJ/CPF", 130},
                 {"UF", "UF", 30}, {"CIDADE", "Cidade", 140}, {"NOME_BANCO", "Banco", 140}};
    c.Campos = {
        CampoPessoa(),
        {.Campo = "CGC",
         .Rotulo = "CNPJ/CPF",
         .Largura = 180,
         .Obrigatorio = true,
         .Verifica = [](TDataSet *l) {
           // The number is first checked against the kind of person, and a change of TIPO_PESSOA
           // therefore repeats the check. Only a valid number is searched for among the other
           // suppliers, with both sides passed through SO_NUMERO so that punctuation does not hide
           // a match.
           const QString cgc = l->FieldByName("CGC")->AsString();
           if (QString erro = VerificaCnpjCpf(cgc, l->FieldByName("TIPO_PESSOA")->AsString()); !erro.isEmpty()) return erro;
           // the incoming invoices find one supplier by the issuer's number
           auto outro = AbreConsulta("SELECT MIN(CODIGO_FORNECEDOR) CODIGO FROM KOVRA_MAT.FORNECEDOR\n"
                                     " WHERE KOVRA.SO_NUMERO(CGC) = KOVRA.SO_NUMERO(:CGC) AND CODIGO_FORNECEDOR <> :CODIGO",
                                     {{"CGC", cgc}, {"CODIGO", l->FieldByName("CODIGO_FORNECEDOR")->AsFloat()}});
           // MIN returns one row even when nothing matches, so no duplicate shows as a NULL code
           // and not as an empty result. With several matches the lowest supplier code is named.
           return outro->FieldByName("CODIGO")->IsNull()
                      ? QString()
                      : QString("CNPJ/CPF %1 já cadastrado no fornecedor %2.")
                            .arg(cgc)
                            .arg(qint64(outro->FieldByName("CODIGO")->AsFloat()));
         },
         .VerificaComMudancaDe = {"TIPO_PESSOA"}},
        {.Campo = "RAZAO_SOCIAL", .Rotulo = "Razão Social", .Largura = 320, .Obrigatorio = true},
        {.Campo = "NOME_FANTASIA", .Rotulo = "Nome Fantasia", .Largura = 320},
        CampoUF(),
        CampoInscricaoEstadual(),
        CampoCep(),
        {.Campo = "CIDADE", .Rotulo = "Cidade", .Largura = 240, .Obrigatorio = true},
        {.Campo = "ENDERECO", .Rotulo = "Endereço", .Largura = 320, .Obrigatorio = true},
        {.Campo = "NUMERO", .Rotulo = "Número", .Largura = 80},
        {.Campo = "BAIRRO", .Rotulo = "Bairro", .Largura = 240},
        // the account the payables are paid to
        {.Campo = "CODIGO_BANCO",
         .Rotulo = "Banco",
         .Largura = 320,
         .Tipo = TTipoCampo::Lista,
         .ListaSql = "SELECT CODIGO_BANCO CODIGO, LPAD(CAST(CODIGO_BANCO AS VARCHAR), 3, '0') || ' - ' || NOME NOME\n"
                     "  FROM KOVRA_FIN.BANCO ORDER BY CODIGO_BANCO"},
        {.Campo = "CODIGO_AGENCIA",
         .Rotulo = "Agência",
         .Largura = 80,
         .Verifica = [](TDataSet *l) {
           const QString agencia = l->FieldByName("CODIGO_AGENCIA")->AsString().trimmed();
           // Bank and branch are both given or both left out. A bank without a branch makes the
           // left side true and the right side false, and the message is returned.
           if (agencia.isEmpty() != l->FieldByName("CODIGO_BANCO")->IsNull())
             return QString("Informe o Banco e a Agência da conta de pagamento juntos.");
           // The check digit has its own field: 1234-5 is refused here, because its digits alone,
           // 12345, differ from what was typed.
           return agencia.isEmpty() || SoDigitos(agencia) == agencia ? QString()
                                                                     : QString("Agência inválida: %1 (só dígitos).").arg(agencia);
         },
         .VerificaComMudancaDe = {"CODIGO_BANCO"}},
        {.Campo = "DIGITO_AGENCIA", .Rotulo = "Dígito da Agência", .Largura = 40},
        {.Campo = "CONTA_CORRENTE",
         .Rotulo = "Conta",
         .Largura = 140,
         .Verifica = [](TDataSet *l) {
           const QString conta = l->FieldByName("CONTA_CORRENTE")->AsString().trimmed();
           // The account is tied to the branch as the branch is to the bank, so the three are
           // filled together or not at all. Each check is repeated when the field before it in
           // this chain changes.
           if (conta.isEmpty() != l->FieldByName("CODIGO_AGENCIA")->AsString().trimmed().isEmpty())
             return QString("Informe a Agência e a Conta da conta de pagamento juntas.");
           // As with the branch, only digits are taken and the check digit goes in DIGITO_CONTA.
           return conta.isEmpty() || SoDigitos(conta) == conta ? QString() : QString("Conta inválida: %1 (só dígitos).").arg(conta);
         },
         .VerificaComMudancaDe = {"CODIGO_AGENCIA"}},
        {.Campo = "DIGITO_CONTA", .Rotulo = "Dígito da Conta", .Largura = 40},
        {.Campo = "TIPO_CONTA",
         .Rotulo = "Tipo de Conta",
         .Largura = 320,
         .Tipo = TTipoCampo::Opcoes,
         .Opcoes = {"Corrente", "Poupança"},
         .Valores = {"1", "2"}},
        // as the payables' PIX modality reads them
        {.Campo = "TIPO_CHAVE",
         .Rotulo = "Tipo da Chave PIX",
         .Largura = 320,
         .Tipo = TTipoCampo::Opcoes,
         .Opcoes = {"Telefone", "E-mail", "CPF/CNPJ", "Aleatória"},
         .Valores = {"01", "02", "03", "04"}},
        {.Campo = "CHAVE_PIX",
         .Rotulo = "Chave PIX",
         .Largura = 320,
         .Verifica = [](TDataSet *l) {
           const bool chave = !l->FieldByName("CHAVE_PIX")->AsString().trimmed().isEmpty();
           // Equal when both are filled or both are blank. A key without a kind compares true with
           // false and returns the message, and so does a kind without a key.
           return chave == !l->FieldByName("TIPO_CHAVE")->AsString().isEmpty()
                      ? QString()
                      : QString("Informe a Chave PIX e o Tipo da Chave PIX juntos.");
         },
         .VerificaComMudancaDe = {"TIPO_CHAVE"}},
        {.Campo = "SITUACAO",
         .Rotulo = "Situação",
         .Largura = 320,
         .Tipo = TTipoCampo::Opcoes,
         .Opcoes = {"Ativo", "Inativo"},
         .Valores = {"A", "I"}},
    };
    // Incoming invoices and payables that name the supplier whose code is bound to :CHAVE, in
    // order of their numbers.
    c.Referencias = {
        {"notas de entrada", "SELECT NUMERO_NOTA FROM KOVRA_MAT.NOTA_ENTRADA WHERE CODIGO_FORNECEDOR = :CHAVE ORDER BY 1"},
        {"títulos a pagar", "SELECT NUMERO_TITULO FROM KOVRA_FIN.TITULO_PAGAR WHERE CODIGO_FORNECEDOR = :CHAVE ORDER BY 1"},
    };
    // A new supplier starts active and with a current account, the options' values A and 1.
    // TIPO_PESSOA needs a value from the start because the CNPJ/CPF check reads it.
    c.Novo = [](TDataSet *l) {
      l->FieldByName("TIPO_PESSOA")->SetAsString("J");
      l->FieldByName("SITUACAO")->SetAsString("A");
      l->FieldByName("TIPO_CONTA")->SetAsString("1");
    };
    // The two functions work as a pair: this one fills ID_ENTIDADE before the supplier's row is
    // written, and the one in Grava uses it to write the entity and then its address. Replacing
    // either one means keeping that order.
    c.Normaliza = NormalizaEntidadeComEndereco;
    c.Grava = GravaEntidadeComEndereco;
    c.ExcluiEntidade = true;
    return c;
  }();
  return d;
}
