ALTER TABLE kovra_ger.alcada_hierarquia DROP COLUMN id_alcada;
DROP TABLE kovra_ger.alcada;
DROP TABLE kovra_ger.tipo_alcada;
