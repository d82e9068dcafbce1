-- The notes whose goods a bill carries: one species per bill ("55" NF-e, "1A" paper).
CREATE SEQUENCE kovra_pec.sq_frete_ctrc_nota;
CREATE TABLE kovra_pec.frete_ctrc_nota (
  id_frete_ctrc_nota       numeric(10) PRIMARY KEY,
  id_frete_ctrc            numeric(10) NOT NULL REFERENCES kovra_pec.frete_ctrc(id_frete_ctrc) ON DELETE CASCADE,
  sequencial_nota_saida    numeric(10),
  nota_fiscal_propria      numeric(1),
  serie                    varchar(5),
  numero_documento         numeric(10),
  data_emissao             oracle.date,
  base_calculo_icms        numeric(15,2),
  valor_icms               numeric(15,2),
  base_calculo_icms_st     numeric(15,2),
  valor_icms_st            numeric(15,2),
  valor_produtos           numeric(15,2),
  valor_total_nf           numeric(15,2),
  codigo_natureza_operacao numeric(10),
  modelo_nf                varchar(2),
  chave_acesso_nfe         varchar(44)
);
CREATE INDEX frete_ctrc_nota_id_frete ON kovra_pec.frete_ctrc_nota (id_frete_ctrc);
