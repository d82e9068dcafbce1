CREATE TABLE kovra_ven.transp_parametros_parcelas (
  id_transp_parametros_parcelas numeric(10) PRIMARY KEY,
  id_transp_parametros_regras   numeric(10) NOT NULL REFERENCES kovra_ven.transp_parametros_regras(id_transp_parametros_regras),
  numero                        numeric(3) NOT NULL,
  percentual                    numeric(7,4) NOT NULL,
  dias_vencimento               numeric(4) NOT NULL,
  CONSTRAINT transp_parametros_parcelas_id_transp_parametros_regras_nume_key UNIQUE (id_transp_parametros_regras, numero)
);
