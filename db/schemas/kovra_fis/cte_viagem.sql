CREATE SEQUENCE kovra_fis.sq_cte_viagem START WITH 25900;
CREATE TABLE kovra_fis.cte_viagem (
  id_cte_viagem             numeric(10) PRIMARY KEY,
  codigo_empresa            numeric(6),
  id_emitente               numeric(10),   -- KOVRA_VEN.ENTIDADE issuing the trip's CT-e
  data_viagem               oracle.date,
  sequencial_romaneio       numeric(10),
  placa                     varchar(8),
  observacao                varchar(2000),
  subcontratacao            numeric(1) DEFAULT 0,
  subcontratado_id_entidade numeric(10),   -- an entity code
  veiculo1_codigo           numeric(10),   -- Up to four vehicles of a trip (KOVRA_FRO.EQUIPAMENTO).
  veiculo2_codigo           numeric(10),
  veiculo3_codigo           numeric(10),
  veiculo4_codigo           numeric(10)
);
