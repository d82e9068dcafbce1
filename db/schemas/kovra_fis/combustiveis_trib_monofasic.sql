-- Ad rem ICMS of single-phase fuels, by ANP product code and validity.
CREATE TABLE kovra_fis.combustiveis_trib_monofasic (
  id_combustivel     numeric(10) PRIMARY KEY,
  codigo_produto_anp varchar(9) NOT NULL,
  descricao          varchar(100),
  adrem_icms         numeric(15,4),   -- currency per taxable unit
  inicio_vigencia    oracle.date,
  fim_vigencia       oracle.date
);
CREATE INDEX combustiveis_trib_monofasic_anp ON kovra_fis.combustiveis_trib_monofasic (codigo_produto_anp);
