// The incoming invoices' categories (KOVRA_MAT.CATEGORIA_NOTA_ENTRADA, made by the
// installation) as far as the registers' keepers set them from the host: whether a category is
// a freight one, whose invoice from a carrier with a payment plan is billed by that plan.
#include "Cadastro.h"

#include <DBTables.h>

const TDescricaoCadastro &CadastroCategoriasEntrada() {
  static const TDescricaoCadastro d = [] {
    TDescricaoCadastro c;
    c.Nome = "F_Cadastro_CategoriasEntrada";
    c.Titulo = "Categorias das Notas de Entrada";
    c.Singular = "a categoria";
    c.Tabela = "KOVRA_MAT.CATEGORIA_NOTA_ENTRADA";
    c.Chave = "CATEGORIA";
    c.ChaveDigitada = true;
    c.SoAltera = true;
    c.Sql = "SELECT C.CATEGORIA, C.DESCRICAO, C.FRETE FROM KOVRA_MAT.CATEGORIA_NOTA_ENTRADA C";
    c.Gravadas = {"FRETE"};
    c.Colunas = {{"CATEGORIA", "Categoria", 80}, {"DESCRICAO", "Descrição", 320}, {"FRETE", "Frete", 50}};
    c.Campos = {
        {.Campo = "FRETE",
         .Rotulo = "Frete (os títulos pelo plano de pagamento da transportadora)",
         .Largura = 440,
         .Tipo = TTipoCampo::Marca},
    };
    c.Identifica = [](TDataSet *l) { return QString::number(qint64(l->FieldByName("CATEGORIA")->AsFloat())); };
    return c;
  }();
  return d;
}
