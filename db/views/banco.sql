CREATE VIEW kovra_fin.v_config_boleto AS
  SELECT c.*, CASE c.tipo WHEN 0 THEN 'Código Barra' WHEN 1 THEN 'Linha Digitável' END::varchar(20) descricao_tipo
    FROM kovra_fin.config_boleto c;

-- The columns of the ERP's tables, as the database's dictionary lists them by owner
-- (beside the other Oracle names, so that an unqualified name finds it).
CREATE VIEW oracle.all_tab_columns AS
  SELECT upper(c.table_schema)::varchar(128) owner, upper(c.table_name)::varchar(128) table_name,
         upper(c.column_name)::varchar(128) column_name, c.ordinal_position::numeric column_id
    FROM information_schema.columns c
   WHERE c.table_schema LIKE 'kovra%';
