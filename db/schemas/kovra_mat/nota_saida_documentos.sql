CREATE TABLE kovra_mat.nota_saida_documentos (
  id_nota_saida_documentos    numeric(12) PRIMARY KEY,
  sequencial_nota_saida       numeric(10) NOT NULL,
  id_nota_fiscal_referenciada numeric(10),
  chave_acesso                varchar(44)
);
