// The carriers: KOVRA_VEN.TRANSPORTADORA with its entity (the freight documents read the
// carrier's address from it), its RNTRC, and the vehicle owner it stands for, so that the
// vehicle register can give it its vehicles.
#include "Cadastro.h"
#include "Campos.h"
#include "Entidade.h"
#include "U_KOVRA.h"
#include "Verificacoes.h"

const TDescricaoCadastro &CadastroTransportadoras() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_Transportadoras";
    c.Titulo = "Transportadoras";
    c.Singular = "a transportadora";
    c.Tabela = "KOVRA_VEN.TRANSPORTADORA";
    c.Chave = "SEQUENCIAL_TRANSPORTADORA";
    c.Sql = "SELECT T.* FROM KOVRA_VEN.TRANSPORTADORA T";
    c.Gravadas = {"SEQUENCIAL_TRANSPORTADORA", "ID_ENTIDADE", "TIPO_PESSOA", "CGC", "RAZAO_SOCIAL", "INSCRICAO_ESTADUAL",
                  "UF", "CIDADE", "ENDERECO", "NUMERO", "BAIRRO", "CEP", "RNTRC"};
    c.Colunas = {{"SEQUENCIAL_TRANSPORTADORA", "Código", 70}, {"RAZAO_SOCIAL", "Razão Social", 280},
                 {"CGC", "CNPJ/CPF", 130}, {"UF", "UF", 30}, {"RNTRC", "RNTRC", 90}};
    c.Campos = {
        CampoPessoa(),
        CampoCnpjCpf(),
        {.Campo = "RAZAO_SOCIAL", .Rotulo = "Razão Social", .Largura = 320, .Obrigatorio = true},
        {.Campo = "RNTRC",
         .Rotulo = "RNTRC",
         .Largura = 120,
         .Verifica = [](TDataSet *l) {
           const QString rntrc = l->FieldByName("RNTRC")->AsString();
           return rntrc.trimmed().isEmpty() ? QString() : VerificaRntrc(rntrc);
         }},
        CampoUF(),
        CampoInscricaoEstadual(),
        CampoCep(),
        {.Campo = "CIDADE", .Rotulo = "Cidade", .Largura = 240},
        {.Campo = "ENDERECO", .Rotulo = "Endereço", .Largura = 320, .Obrigatorio = true},
        {.Campo = "NUMERO", .Rotulo = "Número", .Largura = 80},
        {.Campo = "BAIRRO", .Rotulo = "Bairro", .Largura = 240},
    };
    c.Referencias = {
        {"romaneios", "SELECT SEQUENCIAL_ROMANEIO FROM KOVRA_VEN.ROMANEIO WHERE SEQUENCIAL_TRANSPORTADORA = :CHAVE ORDER BY 1"},
        {"pedidos", "SELECT NUMERO_PEDIDO FROM KOVRA_VEN.PEDIDO WHERE SEQUENCIAL_TRANSPORTADORA = :CHAVE ORDER BY 1"},
        {"conhecimentos de frete",
         "SELECT NUMERO_CTRC FROM KOVRA_PEC.FRETE_CTRC WHERE TRANSPORTADORA = :CHAVE ORDER BY 1"},
    };
    c.Novo = [](TDataSet *l) { l->FieldByName("TIPO_PESSOA")->SetAsString("J"); };
    c.Normaliza = NormalizaEntidadeComEndereco;
    c.Grava = [](TDataSet *l) {
      // with the address the notes' transport block and the CT-e print
      GravaEntidadeComEndereco(l);
      // the owner of the carrier's vehicles, found by its tax number
      const QString cgc = l->FieldByName("CGC")->AsString();
      if (ExisteLinha("SELECT 1 FROM KOVRA_FRO.PROPRIETARIO WHERE CNPJ_CPF = :CGC", {{"CGC", cgc}}))
        ExecutaComando("UPDATE KOVRA_FRO.PROPRIETARIO SET DESCRICAO = SUBSTR(:NOME, 1, 60) WHERE CNPJ_CPF = :CGC",
                       {{"NOME", l->FieldByName("RAZAO_SOCIAL")->AsString()}, {"CGC", cgc}});
      else
        ExecutaComando("INSERT INTO KOVRA_FRO.PROPRIETARIO (CODIGO_PROPRIETARIO, DESCRICAO, CNPJ_CPF)\n"
                       "SELECT COALESCE(MAX(CODIGO_PROPRIETARIO), 0) + 1, SUBSTR(:NOME, 1, 60), :CGC FROM KOVRA_FRO.PROPRIETARIO",
                       {{"NOME", l->FieldByName("RAZAO_SOCIAL")->AsString()}, {"CGC", cgc}});
    };
    return c;
  }();
  return d;
}
