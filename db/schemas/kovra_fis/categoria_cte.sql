CREATE TABLE kovra_fis.categoria_cte (
  id_categoria_cte               numeric(10) PRIMARY KEY,
  descricao                      varchar(100),
  documento_manual               numeric(1) DEFAULT 0,   -- 1: typed from a paper bill, never sent
  -- 1: the category's CT-e are issued elsewhere; cancelling one touches only the database.
  documento_emitido_fora_sistema numeric(1) DEFAULT 0
);
