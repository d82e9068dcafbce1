-- Trip monitoring: the provider's registry columns, the load list's and its orders' trip
-- keys, the vehicle's and driver's provider ids, and the company's provider parameters.
ALTER TABLE kovra_mat.integracao_api
  ADD COLUMN IF NOT EXISTS dominio        varchar(100),   -- the provider's operation code
  ADD COLUMN IF NOT EXISTS token          text,           -- kept encrypted (db/seguranca/segredos.sql)
  ADD COLUMN IF NOT EXISTS validade_token oracle.date;

-- The trip's log labels carry the whole outcome ("... Concluído INCLUSÃO").
ALTER TABLE kovra_mat.integracao_log ALTER COLUMN identificador TYPE varchar(200);

ALTER TABLE kovra_ven.romaneio
  ADD COLUMN IF NOT EXISTS id_viagem_trafegus    numeric(15),
  ADD COLUMN IF NOT EXISTS polyline_roteirizador text;

ALTER TABLE kovra_ven.pedido
  ADD COLUMN IF NOT EXISTS rota_monitoramento_id  varchar(60),   -- the provider's route, set outside
  ADD COLUMN IF NOT EXISTS rota_monitoramento_poi varchar(60);   -- the order's point on that route

ALTER TABLE kovra_fro.equipamento
  ADD COLUMN IF NOT EXISTS id_integracao_trafegus numeric(15),
  ADD COLUMN IF NOT EXISTS tipo_rodado            varchar(2);

ALTER TABLE kovra_rh.funcionario ADD COLUMN IF NOT EXISTS id_motorista_trafegus numeric(15);

ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS codigo_pgr_padrao         numeric(10),
  ADD COLUMN IF NOT EXISTS id_api_apisul             numeric(10),
  ADD COLUMN IF NOT EXISTS cnpj_embarcador_apisullog varchar(18);

ALTER TABLE kovra_mat.nota_saida ADD COLUMN IF NOT EXISTS uf_dest varchar(2);

-- The SMP the cargo-risk service registered for a load list: its number, a slash, its year.
ALTER TABLE kovra_ven.romaneio ADD COLUMN IF NOT EXISTS id_integracao_apisul varchar(30);

-- Where the customer is, for the trips that pass by it.
ALTER TABLE kovra_fin.cliente
  ADD COLUMN IF NOT EXISTS latitude  varchar(20),
  ADD COLUMN IF NOT EXISTS longitude varchar(20);
