-- Trip monitoring with the route planner of layouts "X" and "R": the ids the provider gave
-- each object (an object is known to it while its id is not null), the vehicles' owners,
-- the routes that came back as load lists, and the copies of the load list's SOAP trip.
ALTER TABLE kovra_ven.romaneio
  ADD COLUMN IF NOT EXISTS id_viagem_monitoramento      varchar(30),
  ADD COLUMN IF NOT EXISTS id_integracao_ravex          varchar(30),   -- the route it came from
  ADD COLUMN IF NOT EXISTS id_retorno_roteirizador      numeric(10),
  ADD COLUMN IF NOT EXISTS km_inicial                   numeric(12,2),
  ADD COLUMN IF NOT EXISTS km_final                     numeric(12,2),
  ADD COLUMN IF NOT EXISTS vale                         numeric(1),
  ADD COLUMN IF NOT EXISTS sobra                        numeric(1),
  ADD COLUMN IF NOT EXISTS em_expedicao                 numeric(1),
  ADD COLUMN IF NOT EXISTS impresso_faturamento         numeric(1),
  ADD COLUMN IF NOT EXISTS impresso_estoque             numeric(1),
  ADD COLUMN IF NOT EXISTS nao_possui_bo                numeric(1),
  ADD COLUMN IF NOT EXISTS nao_possui_cheque            numeric(1),
  ADD COLUMN IF NOT EXISTS expedicao_palm               numeric(1),
  ADD COLUMN IF NOT EXISTS xml_envio_monitoramento      text,
  ADD COLUMN IF NOT EXISTS xml_retorno_monitoramento    text,
  ADD COLUMN IF NOT EXISTS data_envio_monitoramento     oracle.date,
  ADD COLUMN IF NOT EXISTS usuario_envio_monitoramento  varchar(30),
  ADD COLUMN IF NOT EXISTS protocolo_envio_moni         numeric(15),
  ADD COLUMN IF NOT EXISTS data_cancelamento_moni       oracle.date,
  ADD COLUMN IF NOT EXISTS usuario_cancelamento_moni    varchar(30);

ALTER TABLE kovra_ven.pedido
  ADD COLUMN IF NOT EXISTS id_entrega_monitoramento     varchar(30),
  ADD COLUMN IF NOT EXISTS id_integracao_ravex          varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_inclusao_romaneio    varchar(30),
  ADD COLUMN IF NOT EXISTS data_inclusao_romaneio       oracle.date;
ALTER TABLE kovra_ven.item_pedido ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(30);
ALTER TABLE kovra_ven.produto
  ADD COLUMN IF NOT EXISTS id_integracao_ravex          varchar(30),
  ADD COLUMN IF NOT EXISTS unidade_medida_indea         varchar(6);
ALTER TABLE kovra_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS id_integracao_monitoramento varchar(30);
ALTER TABLE kovra_nfe.item_nota
  ADD COLUMN IF NOT EXISTS id_integracao_monitoramento  varchar(30),
  ADD COLUMN IF NOT EXISTS valor_unitario               numeric(15,6),
  ADD COLUMN IF NOT EXISTS quantidade_volumes           numeric(15,4);
ALTER TABLE kovra_fin.cliente
  ADD COLUMN IF NOT EXISTS id_integracao_ravex          varchar(30),
  ADD COLUMN IF NOT EXISTS id_cidade_ravex              varchar(30),
  ADD COLUMN IF NOT EXISTS id_uf_ravex                  varchar(30),
  ADD COLUMN IF NOT EXISTS e_mail                       varchar(100),
  ADD COLUMN IF NOT EXISTS contato                      varchar(60);
ALTER TABLE kovra_fin.tipo_cliente ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(30);
ALTER TABLE kovra_fin.local_entrega
  ADD COLUMN IF NOT EXISTS id_integracao_ravex          varchar(30),
  ADD COLUMN IF NOT EXISTS id_cidade_ravex              varchar(30),
  ADD COLUMN IF NOT EXISTS id_uf_ravex                  varchar(30),
  ADD COLUMN IF NOT EXISTS latitude                     varchar(20),
  ADD COLUMN IF NOT EXISTS longitude                    varchar(20);
ALTER TABLE kovra_fro.tipo_frota
  ADD COLUMN IF NOT EXISTS id_integracao_ravex          varchar(30),
  ADD COLUMN IF NOT EXISTS capacidade_m3                numeric(12,3);

-- Who owns a vehicle: the provider knows the owner as the trip's carrier.
CREATE TABLE IF NOT EXISTS kovra_fro.proprietario (
  codigo_proprietario  numeric(10) PRIMARY KEY,
  descricao            varchar(60) NOT NULL,
  cnpj_cpf             varchar(18),
  id_integracao_ravex  varchar(30)
);
ALTER TABLE kovra_fro.equipamento
  ADD COLUMN IF NOT EXISTS codigo_proprietario numeric(10) REFERENCES kovra_fro.proprietario,
  ADD COLUMN IF NOT EXISTS id_integracao_ravex varchar(30),
  ADD COLUMN IF NOT EXISTS tara_kg             numeric(12,2);
-- The fleet register as the route planner reads it: the vehicle's asset number as its fleet number.
CREATE OR REPLACE VIEW kovra_fro.v_equipamento AS
  SELECT e.codigo_equipamento, e.descricao, e.numero_placa, e.id_tipo_frota, e.codigo_proprietario, e.tara_kg,
         e.tipo_rodado, e.id_integracao_ravex, e.ativo_inativo, COALESCE(e.id_bem, e.codigo_equipamento) frota
    FROM kovra_fro.equipamento e;

-- Each import of planned routes, the orders it placed on their load lists, and the routes
-- whose vehicle the fleet register lacks.
CREATE TABLE IF NOT EXISTS kovra_ven.retorno_roteirizador (
  id_retorno_roteirizador  numeric(10) PRIMARY KEY,
  codigo_empresa           numeric(4) NOT NULL,
  data_importacao          oracle.date,
  nome_arquivo             varchar(100),
  situacao                 varchar(1)
);
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_retorno_roteirizador;
CREATE TABLE IF NOT EXISTS kovra_ven.retorno_roteirizador_pedido (
  id_retorno_roteirizador_pedido  numeric(10) PRIMARY KEY,
  id_retorno_roteirizador         numeric(10) NOT NULL REFERENCES kovra_ven.retorno_roteirizador,
  codigo_empresa                  numeric(4) NOT NULL,
  placa                           varchar(10),
  ordem_carregamento              numeric(5),
  sequencial_pedido               numeric(15)
);
ALTER TABLE kovra_ven.retorno_roteirizador_pedido
  ADD COLUMN IF NOT EXISTS placa                  varchar(10),
  ADD COLUMN IF NOT EXISTS ordem_carregamento     numeric(5);
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_retorno_roteirizador_pedido;
CREATE TABLE IF NOT EXISTS kovra_ven.retorno_roteirizador_inconsis (
  id_inconsistencia         numeric(10) PRIMARY KEY,
  sequencial_romaneio       numeric(15),
  descricao_inconsistencia  varchar(200),
  codigo_empresa            numeric(4),
  data_importacao           oracle.date,
  sequencial_pedido         numeric(15),
  placa                     varchar(10)
);
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_retorno_roteirizador_incon;

-- The SOAP trip service of layout "R": its address, account and cancellation reason, and
-- the trip's temperature band.
ALTER TABLE kovra_ven.parametros
  ADD COLUMN IF NOT EXISTS web_service_url          varchar(200),
  ADD COLUMN IF NOT EXISTS web_service_usuario      varchar(60),
  ADD COLUMN IF NOT EXISTS web_service_senha        text,
  ADD COLUMN IF NOT EXISTS codigo_cancelamento      numeric(10),
  ADD COLUMN IF NOT EXISTS temperatura_minima       numeric(6,2),
  ADD COLUMN IF NOT EXISTS temperatura_maxima       numeric(6,2),
  ADD COLUMN IF NOT EXISTS tipo_monitoramento       varchar(1),
  ADD COLUMN IF NOT EXISTS caminho_exportacao_xml   varchar(200);

-- An order whose master data and items reached the route planner.
CREATE TABLE IF NOT EXISTS kovra_ven.pedido_integracao (
  id_pedido_integracao  numeric(10) PRIMARY KEY,
  sequencial_pedido     numeric(15) NOT NULL,
  situacao_pedido       varchar(1),
  situacao_integracao   varchar(1),
  nome_arquivo          varchar(100)
);
ALTER TABLE kovra_ven.pedido_integracao
  ADD COLUMN IF NOT EXISTS situacao_pedido     varchar(1),
  ADD COLUMN IF NOT EXISTS nome_arquivo        varchar(100);
CREATE SEQUENCE IF NOT EXISTS kovra_ven.sq_pedido_integracao;

-- What the SOAP trip of layout "R" reads besides: a delivery place's own code, and the sales
-- representative's phone and e-mail on each note.
ALTER TABLE kovra_fin.local_entrega ADD COLUMN IF NOT EXISTS codigo_local varchar(30);
ALTER TABLE kovra_fin.representante
  ADD COLUMN IF NOT EXISTS fone    varchar(20),
  ADD COLUMN IF NOT EXISTS e_mail  varchar(100);
