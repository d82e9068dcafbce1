-- Print layouts of notes on pre-printed paper: one report template per row, found by
-- its name (DESCRICAO) and kept as text in LAYOUT (the template text of the report engine).
CREATE SEQUENCE kovra_fis.sq_layout_nota_fiscal;
CREATE TABLE kovra_fis.layout_nota_fiscal (
  id_layout_nota_fiscal numeric(10) PRIMARY KEY,
  descricao             varchar(40) NOT NULL,
  layout                text
);
