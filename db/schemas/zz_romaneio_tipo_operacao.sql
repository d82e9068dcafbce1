-- The carrier operation types of the transport-management integration: a load list of a
-- company that integrates MultiCTe (or works with the trip-monitoring layout 'A') carries
-- one (KOVRA_VEN.ROMANEIO.ID_TIPO_OPERACAO_TRANSP). The list is the administrator's.
CREATE TABLE kovra_ven.tipo_operacao_transp (
  id_tipo_operacao_transp    numeric(10) PRIMARY KEY,
  codigo_integracao_multicte varchar(30),    -- the operation's code at the transport-management service
  descricao                  varchar(100) NOT NULL
);

-- A company's export parameters: the edit masks of its sanitary certificates and of the
-- container numbers of its load lists.
CREATE TABLE kovra_ven.parametro_exportacao (
  codigo_empresa                numeric(6) PRIMARY KEY,
  mascara_certificado_sanitario varchar(60),
  mascara_numero_container      varchar(60)
);
