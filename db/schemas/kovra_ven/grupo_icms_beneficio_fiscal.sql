-- The fiscal benefits of an ICMS group line ('ID' relief, 'CP' presumed credit) and the
-- companies that hold a benefit for a situation.
CREATE TABLE kovra_ven.grupo_icms_beneficio_fiscal (
  id_grupo_icms_beneficio_fiscal numeric(10) PRIMARY KEY,
  sequencial_item_grupo_icms     numeric(10) NOT NULL,
  beneficio_fiscal               varchar(2) NOT NULL,
  possui_resolucao_sefaz_33      numeric(1) DEFAULT 0,
  aliquota_beneficio_fiscal      numeric(7,4),
  reducao_beneficio_fiscal       numeric(7,4),
  codigo_ajuste                  varchar(10),
  codigo_empresa                 numeric(6),
  uf                             varchar(2),
  decreto                        varchar(60),
  aliquota_credito_presumido     numeric(7,4),
  aliquota_custo_icms            numeric(7,4),
  aliquota_retencao              numeric(7,4),
  gerar_titulo_pagar_retencao    numeric(1),
  codigo_ajuste_apuracao         varchar(10),
  id_historico_icms              numeric(10),
  observacao                     varchar(500)
);
