CREATE SEQUENCE kovra_fis.sq_tributacao_saida;
CREATE TABLE kovra_fis.tributacao_saida (
  id_tributacao_saida      numeric(12) PRIMARY KEY,
  id_item_saida_produto    numeric(12),
  imposto                  varchar(10) NOT NULL,
  base_calculo             numeric(15,2),
  aliquota                 numeric(7,4),
  imposto_debitado         numeric(15,2),
  -- Taxation kind of a tax row: 1 taxed, 2 exempt, 3 other, 4 difference, 5 substitution.
  codigo_tipo_tributacao   numeric(1) DEFAULT 1,
  -- A stand-alone note's taxes hang on the note itself (its items are services, not products):
  -- tax type 11 is the ISS, taxation type 1 the taxed one.
  sequencial_nota_saida    numeric(10),
  codigo_tipo_imposto      numeric(3),
  codigo_natureza_operacao numeric(10,2),
  observacao               varchar(400),
  -- PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA: the note's generated lines (ORIGEM 'A'),
  -- replaced on each run, one per CFOP and tax: ICMS (1) and IPI (2) of the items' amounts, ISS
  -- (11) of the service items, PIS (6) and COFINS (7) where the items carry them. Lines typed by the clerk stay.
  origem                   varchar(1),
  aliquota_icms_corresp    numeric(7,4)
);
CREATE INDEX tributacao_saida_item ON kovra_fis.tributacao_saida (id_item_saida_produto);
CREATE INDEX tributacao_saida_nota ON kovra_fis.tributacao_saida (sequencial_nota_saida);
