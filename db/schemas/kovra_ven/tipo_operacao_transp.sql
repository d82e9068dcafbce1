-- The carrier operation types of the transport-management integration: a load list of a
-- company that integrates MultiCTe (or works with the trip-monitoring layout 'A') carries
-- one (KOVRA_VEN.ROMANEIO.ID_TIPO_OPERACAO_TRANSP). The list is the administrator's.
CREATE TABLE kovra_ven.tipo_operacao_transp (
  id_tipo_operacao_transp     numeric(10) PRIMARY KEY,
  codigo_integracao_multicte  varchar(30),   -- the operation's code at the transport-management service
  descricao                   varchar(100) NOT NULL,
  -- The cargo-risk service's SMP of a trip: the operation type's code at the service and the
  -- tractor's tracker (its number, maker and communication type as the service numbers them).
  codigo_integracao_apisullog numeric(5)
);
